// WeaponFusionItemSelectPanel: the visit's free power-up pieces, adding and giving back chosen entries, the premium number input and the labels of cost, experience and level.
#include "ui/screens/items_shops/weapons/WeaponFusionItemSelectPanel.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "core/util/WidgetUtility.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "server/features/PremiumData.h"
#include "ui/framework/TutorialData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/WeaponInfoDrawer.h"
#include "ui/screens/items_shops/items/ItemListCell.h"
#include "ui/screens/items_shops/weapons/WeaponFusionPanel.h"
#include "ui/screens/items_shops/weapons/WeaponFusionSelectedItemPanel.h"
#include "ui/screens/title_hud/dialogs/NumInputPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Divides the bag's power-up items between the free pieces, kept here in items, and the chosen
// entries, kept by the selected-item panel. A tap on a row arrives in AddButtonClick, which takes
// one piece or opens a number input answered through inputFinished; both ways end in
// addSelectItem, and RemoveSelectItem is the way back. The bag is only read, when the list is
// first set up. The label values come from the fusion panel above, which asks this panel for the
// totals of the chosen list, so the labels have to be written after that list has changed.
void WeaponFusionItemSelectPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    ItemListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "SelectedWeaponInfo", selectedWeaponInfoPath);
    engine::Fields::Read(fields, "SelectedItemListPanel", selectedItemListPath);
    engine::Fields::Read(fields, "DecisionButton", decisionButtonPath);
    engine::Fields::Read(fields, "CostLabel", costLabelPath);
    engine::Fields::Read(fields, "ExpLabel", expLabelPath);
    engine::Fields::Read(fields, "LevelLabel", levelLabelPath);
}

bool WeaponFusionItemSelectPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<WeaponFusionItemSelectPanel> table{
        {"BackButtonClick", [](WeaponFusionItemSelectPanel& p, const std::any&) { p.BackButtonClick(); }},
        {"DecisionButtonClick", [](WeaponFusionItemSelectPanel& p, const std::any&) { p.DecisionButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || ItemListPanel::HandleMessage(name, argument);
}

template <class T>
T* WeaponFusionItemSelectPanel::part(const std::string& path) const
{
    // An unset path and a missing child both end as null, so users of this lookup have to test the
    // result.
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

WeaponFusionPanel* WeaponFusionItemSelectPanel::ParentPanel() const
{
    engine::GameObject* above = GetGameObject().Parent();
    return above ? above->GetComponentInParent<WeaponFusionPanel>() : nullptr;
}

WeaponFusionSelectedItemPanel* WeaponFusionItemSelectPanel::SelectedItemListPanel() const
{
    return part<WeaponFusionSelectedItemPanel>(selectedItemListPath);
}

WeaponInfoDrawer* WeaponFusionItemSelectPanel::SelectedWeaponInfo() const
{
    return part<WeaponInfoDrawer>(selectedWeaponInfoPath);
}

engine::UIButton* WeaponFusionItemSelectPanel::DecisionButton() const { return part<engine::UIButton>(decisionButtonPath); }

void WeaponFusionItemSelectPanel::OnEnable()
{
    // Only the first enabling reads the bag. Later ones redraw what items holds, because a new
    // reading would count pieces that are already chosen as free again.
    if (!setUp) {
        setUp = true;
        initialize();
    } else {
        RefleshCellList();
        if (WeaponFusionSelectedItemPanel* selected = SelectedItemListPanel()) {
            selected->RefleshCellList();
        }
    }
    // The weapon can have changed in the step before, so its display is filled at every enabling.
    if (WeaponInfoDrawer* drawer = SelectedWeaponInfo()) {
        drawer->Initialize(SelectedWeapon());
    }
}

void WeaponFusionItemSelectPanel::initialize()
{
    SetIsInitializedDepth(true);
    setNoCellLabelText(SystemTextExt::Text(SystemText::MaterialListNoCell));
    ItemListPanel::initialize();
    items.clear();
    if (const HumanData* player = playerData()) {
        // These are copies of the bag's entries: lowering a count here leaves the player's own
        // count alone. Without a player the list stays empty.
        items = player->FindBagItemList([](const ItemData& item) { return item.Type() == ItemType::Powerup; });
    }
    createCellList();
}

void WeaponFusionItemSelectPanel::Update()
{
    ItemListPanel::Update();
    // Asked again at each update, so the button follows additions, returns and the clearing after
    // a fusion without being told.
    WidgetUtility::ButtonSetEnabled(DecisionButton(), !SelectedItems().empty());
}

std::optional<std::vector<ItemData>> WeaponFusionItemSelectPanel::getItemList()
{
    // Adding and giving back put the changed entry at the end of items, and the sort restores the
    // order. After one piece of item 4801 is taken, {4801, 4803} has become {4803, 4801}, and the
    // rows still start with 4801.
    std::stable_sort(items.begin(), items.end(), [](const ItemData& a, const ItemData& b) { return a.id < b.id; });
    return items;
}

void WeaponFusionItemSelectPanel::createCellList()
{
    ItemListPanel::createCellList();
    updateLabel();
}

// ---- The chosen entries ----

std::vector<ItemData> WeaponFusionItemSelectPanel::SelectedItems() const
{
    const WeaponFusionSelectedItemPanel* selected = SelectedItemListPanel();
    return selected ? selected->SelectedItems() : std::vector<ItemData>{};
}

WeaponData WeaponFusionItemSelectPanel::SelectedWeapon() const
{
    const WeaponFusionPanel* parent = ParentPanel();
    return parent ? parent->SelectedWeapon() : WeaponData::None();
}

int32_t WeaponFusionItemSelectPanel::TotalGetExp() const
{
    const WeaponFusionSelectedItemPanel* selected = SelectedItemListPanel();
    // The weapon goes along because the experience of a piece depends on the weapon's rarity.
    return selected ? selected->TotalGetExp(SelectedWeapon()) : 0;
}

int32_t WeaponFusionItemSelectPanel::RarityBonusExp() const
{
    const WeaponFusionSelectedItemPanel* selected = SelectedItemListPanel();
    return selected ? selected->RarityBonusExp(SelectedWeapon()) : 0;
}

int32_t WeaponFusionItemSelectPanel::TotalCost() const
{
    const WeaponFusionSelectedItemPanel* selected = SelectedItemListPanel();
    return selected ? selected->TotalCost() : 0;
}

// ---- Adding and giving back ----

void WeaponFusionItemSelectPanel::AddButtonClick(ItemListCell* selectCell)
{
    const WeaponFusionPanel* parent = ParentPanel();
    // Once the chosen materials already carry the weapon to its top level, a tap does nothing, not
    // even select the row.
    if (!parent || !selectCell || parent->IsAfterLevelMax()) {
        return;
    }
    // The row must be selected before the number input opens, since inputFinished takes the item
    // id from SelectItem and addSelectItem redraws SelectedCell.
    ItemListPanel::SelectCell(selectCell);
    const ItemData tapped = selectCell->Item();
    // With a single piece left there is no number to ask for, so a premium member takes the short
    // way too.
    if (!PremiumData::IsPremium() || tapped.Count() <= 1) {
        addSelectItem(ItemData(tapped.id, 1));
        return;
    }
    const auto entry = std::find_if(items.begin(), items.end(), [&](const ItemData& i) { return i.id == tapped.id; });
    const MasterItem* row = Master::GetItemRecord(tapped.id);
    if (entry == items.end() || !row) {
        return;
    }
    // The experience of one piece on a weapon of this rarity; it is the divisor below, so a value
    // under 1 has to leave first.
    const int32_t per = row->GetPowerupTotalExp(1, SelectedWeapon().Rarity());
    const int32_t missing = parent->RamainLevelMaxExp();
    if (per < 1 || missing < 1) {
        return;
    }
    // Division rounded up, so the last piece may overshoot the top level but never fall short: 300
    // missing at 75 a piece gives 374 / 75 = 4, and 301 gives 375 / 75 = 5. The sum is made in 64
    // bits because it could pass the int32 range.
    const int64_t pieces = (static_cast<int64_t>(missing) + per - 1) / per;
    // No more than the free pieces are offered: 4 needed with 2 held gives 2. The inner max keeps
    // the upper bound at 0 or above, as std::clamp requires bounds in order.
    const int32_t max = static_cast<int32_t>(std::clamp<int64_t>(pieces, 0, std::max(entry->count, 0)));
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    // The input answers later, when this panel may be gone, so the callback holds a Ref and tests
    // it instead of capturing this.
    const engine::Ref<WeaponFusionItemSelectPanel> self(this);
    root->AddNumInputPanel(NumInputPanel::Mode::WeaponFusion, 0, 0, max, 0.0f, 0, nullptr, [self](int32_t num) {
        if (WeaponFusionItemSelectPanel* p = self.Get()) {
            p->inputFinished(num);
        }
    });
}

void WeaponFusionItemSelectPanel::inputFinished(int32_t num) { addSelectItem(ItemData(SelectItem().id, num)); }

void WeaponFusionItemSelectPanel::addSelectItem(const ItemData& selectItem)
{
    WeaponFusionSelectedItemPanel* selected = SelectedItemListPanel();
    // An answer of 0 from the number input ends here and changes neither list.
    if (!selectItem.IsExist() || selectItem.count < 1 || !selected) {
        return;
    }
    // The chosen list is asked first because it can refuse, as it does with a sixth entry without
    // premium. The free pieces are still untouched then, so no piece is lost.
    if (!selected->AddItem(ItemData(selectItem.id, selectItem.count))) {
        return;
    }
    const uint32_t id = selectItem.id;
    const auto entry = std::find_if(items.begin(), items.end(), [id](const ItemData& i) { return i.id == id; });
    if (entry == items.end()) {
        return;
    }
    // Worked out before the erase, which invalidates the iterator entry.
    const int32_t remainder = entry->count - selectItem.count;
    std::erase_if(items, [id](const ItemData& i) { return i.id == id; });
    // The last free piece is gone, so its row must disappear and the rows are built anew.
    if (remainder < 1) {
        RefleshCellList();
        return;
    }
    const ItemData rest(id, remainder);
    items.push_back(rest);
    // With pieces left only the tapped row is filled again, and the labels are brought up to date
    // separately.
    if (ItemListCell* cell = SelectedCell()) {
        cell->Initialize(this, rest);
    }
    updateLabel();
}

void WeaponFusionItemSelectPanel::RemoveSelectItem(const ItemData& removeItem)
{
    WeaponFusionSelectedItemPanel* selected = SelectedItemListPanel();
    // If the chosen list did not hold the entry, returning its pieces would create pieces the bag
    // does not have.
    if (!selected || !selected->RemoveItem(removeItem)) {
        return;
    }
    const uint32_t id = removeItem.id;
    const auto entry = std::find_if(items.begin(), items.end(), [id](const ItemData& i) { return i.id == id; });
    // Zero when all pieces of the item had been chosen and its entry was erased; the entry is then
    // made anew. With 9 free, giving back 1 makes 10.
    const int32_t before = entry != items.end() ? entry->count : 0;
    std::erase_if(items, [id](const ItemData& i) { return i.id == id; });
    items.emplace_back(id, before + removeItem.count);
    RefleshCellList();
}

void WeaponFusionItemSelectPanel::ClearSelectedList()
{
    // The loop runs over a copy because each RemoveSelectItem shortens the chosen list.
    const std::vector<ItemData> chosen = SelectedItems();
    for (const ItemData& entry : chosen) {
        RemoveSelectItem(entry);
    }
}

void WeaponFusionItemSelectPanel::updateLabel()
{
    const WeaponFusionPanel* parent = ParentPanel();
    if (!parent) {
        return;
    }
    if (engine::UILabel* cost = part<engine::UILabel>(costLabelPath)) {
        cost->SetText(StringExt::FormatText(costFormat, {std::to_string(parent->Money()), std::to_string(parent->AfterMoney())}));
    }
    if (engine::UILabel* exp = part<engine::UILabel>(expLabelPath)) {
        exp->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::WeaponFusionExpFormat),
                                           {std::to_string(parent->BeforeExp()), std::to_string(parent->AfterExp()),
                                            std::to_string(parent->RarityBonusExp())}));
    }
    if (engine::UILabel* level = part<engine::UILabel>(levelLabelPath)) {
        level->SetText(
            StringExt::FormatText(levelFormat, {std::to_string(parent->BeforeLevel()), std::to_string(parent->AfterLevel())}));
        // The warning colour goes with the state in which AddButtonClick takes no more materials.
        level->SetColor(parent->IsAfterLevelMax() ? AbstractRoot::WarningTextColor : AbstractRoot::DefaultTextColor);
    }
}

void WeaponFusionItemSelectPanel::BackButtonClick()
{
    playSE("se_cancel");
    if (WeaponFusionPanel* parent = ParentPanel()) {
        // The chosen materials stay chosen when going back.
        parent->ChangePrevState();
    }
}

void WeaponFusionItemSelectPanel::DecisionButtonClick()
{
    // The button's state is only refreshed in Update, so a tap can still come with nothing chosen
    // and is turned away here.
    if (SelectedItems().empty()) {
        return;
    }
    playSE("se_ok");
    if (WeaponFusionPanel* parent = ParentPanel()) {
        parent->ChangeNextState();
    }
    if (const std::shared_ptr<TutorialData>& tutorial = WorldData::TutorialInfo()) {
        tutorial->Panel(playerData(), TutorialData::ID::SurePowerup, nullptr, true);
    }
}

} // namespace kingdom
