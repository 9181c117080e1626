// EnchantChangeListPanel: binding the layout, the rows and slot cells, the taps on them, the unlock and sphere shops, and the revoke and commit of the transaction; the root's opener.
#include "ui/screens/characters/enchant/EnchantChangeListPanel.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "economy/EnchantData.h"
#include "economy/ItemLabel.h"
#include "economy/ShopData.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/enchant/EnchantChangeListCell.h"
#include "ui/screens/characters/enchant/EnchantEquipCell.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

std::string enchText(SystemText id) { return SystemTextExt::Text(id); }
// The count of 1 is there just to build an item that can be asked for its name; an item without a
// name gives an empty text.
std::string enchItemName(uint32_t id) { return ItemData(id, 1).Name().value_or(""); }

} // namespace

EnchantChangeListPanel::EnchantChangeListPanel() = default;
EnchantChangeListPanel::~EnchantChangeListPanel() = default;

void EnchantChangeListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "lightweightGrid", gridPath);
    engine::Fields::Read(fields, "ScrollView", scrollViewPath);
    engine::Fields::Read(fields, "Cell", cellPath);
    engine::Fields::Read(fields, "microWindowLabel", microWindowLabelPath);
    engine::Fields::Read(fields, "backFooterButton", backFooterPath);
    engine::Fields::Read(fields, "revokeFooterButton", revokeFooterPath);
    engine::Fields::Read(fields, "decisionFooterButton", decisionFooterPath);
    engine::Fields::Read(fields, "messageLabel", messageLabelPath);
    std::vector<std::string> cells;
    // Paths past the fifth are ignored. With fewer than five the rest stay empty, EquipCell gives
    // null for them and Initialize closes the panel.
    if (engine::Fields::Read(fields, "EquipCells", cells)) {
        for (size_t i = 0; i < cells.size() && i < equipCellPaths.size(); ++i) {
            equipCellPaths[i] = cells[i];
        }
    }
}

bool EnchantChangeListPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // Maps the handler names given to openAlert to methods. A name the table does not handle, such
    // as "alertCloseButtonClick", goes on to the base class. A new alert button needs its entry
    // here unless the base knows the name.
    static const engine::MessageTable<EnchantChangeListPanel> table{
        {"decisionButton", [](EnchantChangeListPanel& p, const std::any&) { p.decisionButton(); }},
        {"addLimitShopButtonClick", [](EnchantChangeListPanel& p, const std::any&) { p.addLimitShopButtonClick(); }},
        {"addLimitUseButtonClick", [](EnchantChangeListPanel& p, const std::any&) { p.addLimitUseButtonClick(); }},
        {"sphereShopButtonClick", [](EnchantChangeListPanel& p, const std::any&) { p.sphereShopButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::GameObject* EnchantChangeListPanel::object(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

template <class T>
T* EnchantChangeListPanel::part(const std::string& path) const
{
    engine::GameObject* o = object(path);
    return o ? o->GetComponent<T>() : nullptr;
}

LightweightGrid* EnchantChangeListPanel::Grid() const { return part<LightweightGrid>(gridPath); }
engine::UILabel* EnchantChangeListPanel::MicroWindowLabel() const
{
    return part<engine::UILabel>(microWindowLabelPath);
}
FooterButton* EnchantChangeListPanel::BackFooterButton() const { return part<FooterButton>(backFooterPath); }
FooterButton* EnchantChangeListPanel::RevokeFooterButton() const { return part<FooterButton>(revokeFooterPath); }
FooterButton* EnchantChangeListPanel::DecisionFooterButton() const { return part<FooterButton>(decisionFooterPath); }
engine::UILabel* EnchantChangeListPanel::MessageLabel() const { return part<engine::UILabel>(messageLabelPath); }

EnchantEquipCell* EnchantChangeListPanel::EquipCell(int index) const
{
    // The range test comes before the array access, so an index of -1 or 5 gives null.
    return index >= 0 && index < EquipCellCount ? part<EnchantEquipCell>(equipCellPaths[static_cast<size_t>(index)])
                                                : nullptr;
}

bool EnchantChangeListPanel::isPartsMissing() const
{
    for (int i = 0; i < EquipCellCount; ++i) {
        if (!EquipCell(i)) {
            return true;
        }
    }
    return !Grid() || !MicroWindowLabel() || !BackFooterButton() || !RevokeFooterButton() || !DecisionFooterButton() ||
           !MessageLabel();
}

void EnchantChangeListPanel::Initialize(AnimalData* editTarget, int32_t editSlotNo, CloseDelegate closeDelegate)
{
    // Runs before anything is stored: a panel closed here has not registered the close delegate it
    // was given and has no enchantControl.
    if (isPartsMissing()) {
        CloseButtonClick();
        return;
    }
    target = editTarget;
    slotNo = editSlotNo;
    SetCloseDelegate(std::move(closeDelegate));
    initialize();
    addCommonParts(enchText(SystemText::EnchantChangeListTitle), true, true);
    MessageLabel()->SetText(enchText(SystemText::EnchantChangeListMessage));
    // Needs target and slotNo, and must exist before rebuild() below, because both the rows and
    // the slot cells are read through it.
    enchantControl = std::make_unique<EnchantControl>(target, slotNo);

    const engine::Ref<EnchantChangeListPanel> self(this);
    LightweightGrid* grid = Grid();
    engine::UILabel* empty = MicroWindowLabel();
    // The grid gets its scroll view, cell template and callback before rebuild() hands it the
    // number of rows.
    grid->BindScrollView(part<engine::UIScrollView>(scrollViewPath));
    grid->NonItemMessage = empty;
    grid->SetCellTemplate(object(cellPath));
    // Like the footer handlers below, the callback holds a Ref and does nothing once the panel is
    // gone.
    grid->onInitializeItem = [self](engine::GameObject* node, int index) {
        if (EnchantChangeListPanel* p = self.Get()) {
            p->nodeSet(node, index);
        }
    };
    empty->SetText(enchText(SystemText::ItemListNoCell));

    BackFooterButton()->SetButtonEvent(this, [self] {
        if (EnchantChangeListPanel* p = self.Get()) {
            p->CloseButtonClick();
        }
    });
    RevokeFooterButton()->SetButtonEvent(this, [self] {
        if (EnchantChangeListPanel* p = self.Get()) {
            p->revokeButtonClick();
        }
    });
    DecisionFooterButton()->SetButtonEvent(this, [self] {
        if (EnchantChangeListPanel* p = self.Get()) {
            p->decisionButtonClick();
        }
    });
    rebuild();
}

void EnchantChangeListPanel::nodeSet(engine::GameObject* node, int index)
{
    EnchantChangeListCell* cell = node ? node->GetComponent<EnchantChangeListCell>() : nullptr;
    if (!cell) {
        return;
    }
    // An index outside the list is answered with the empty item, which makes the cell hide its
    // children: with three rows, index 3 clears its node and does not read past the end.
    const bool inside = index >= 0 && static_cast<size_t>(index) < list.size();
    cell->Initialize(this, inside ? list[static_cast<size_t>(index)] : ItemData::None());
}

// ---- Rebuilding ----

void EnchantChangeListPanel::createList()
{
    list.clear();
    // Without valid enchant data there is no bag to read; the list then stays empty and the grid
    // is still told 0, so old rows do not remain counted.
    if (const std::vector<ItemData>* items = IsEnchantDataValid() ? bag() : nullptr) {
        for (const ItemData& item : *items) {
            if (item.IsSphere() || item.IsEnchant()) {
                list.push_back(item);
            }
        }
        // Orders the rows by item id. The stable sort keeps several stacks of the same id in their
        // bag order, so rows do not swap places between rebuilds.
        std::stable_sort(list.begin(), list.end(), [](const ItemData& a, const ItemData& b) { return a.id < b.id; });
    }
    if (LightweightGrid* grid = Grid()) {
        grid->SetAutoFocus(static_cast<int>(list.size()));
    }
}

// Packs the filled slots into the first cells while each cell is told its entry's own position in
// the record. With items at positions 0 and 2 and a limit of 3, cells 0 and 1 show positions 0 and
// 2, and cells 2, 3 and 4 are empty. The first flag is then true for cell 3 (equal to the limit),
// the second for all but cell 4 (up to the limit).
void EnchantChangeListPanel::equipList()
{
    const EnchantData* record = Enchant();
    if (!record) {
        return;
    }
    const int limit = record->LimitEquip();
    int filled = 0;
    for (int position = 0; position < EquipCellCount; ++position) {
        const EnchantData::EquipData* entry = record->GetEquip(position);
        // The cell is chosen by filled, but position is passed on: the remove, smelt and release
        // handlers hand cell->Index() back to enchantControl, which works on the record.
        if (entry && EnchantData::ItemExist(entry->Item)) {
            if (EnchantEquipCell* cell = EquipCell(filled)) {
                cell->Initialize(this, position, *entry, position == limit, position <= limit);
            }
            ++filled;
        }
    }
    // The remaining cells are initialized without an entry, which also clears what they showed
    // before the last edit.
    for (int number = filled; number < EquipCellCount; ++number) {
        if (EnchantEquipCell* cell = EquipCell(number)) {
            cell->Initialize(this, number, std::nullopt, number == limit, number <= limit);
        }
    }
    // A non-null record came from enchantControl, so the pointer can be used here. While an edit
    // is pending, back gives way to revoke and decision is enabled; otherwise back is shown and
    // decision stays visible but disabled.
    const bool pending = enchantControl->IsUpdate();
    if (FooterButton* back = BackFooterButton()) {
        back->SetActive(!pending);
    }
    if (FooterButton* revoke = RevokeFooterButton()) {
        revoke->SetActive(pending);
    }
    if (FooterButton* decision = DecisionFooterButton()) {
        decision->SetEnable(pending);
    }
}

// Has to follow each edit made through enchantControl: the rows, the slot cells and the footer are
// not updated by the edit itself.
void EnchantChangeListPanel::rebuild()
{
    createList();
    equipList();
}

// ---- What the cells ask ----

bool EnchantChangeListPanel::IsCanEquipItem(uint32_t itemId) const
{
    // An unknown id, or an item that is neither enchant nor sphere, is refused before the
    // character is considered.
    const MasterItem* row = Master::GetItemRecord(itemId);
    if (!row || !(row->IsEnchant() || row->IsSphere())) {
        return false;
    }
    // From slot 1 on, the item's Adult flag alone decides and target is not consulted. Below 1 the
    // target itself is asked, and a null target refuses everything.
    if (slotNo >= 1) {
        return row->TestFlag(MasterItem::Flags::Adult);
    }
    return target && target->TestItemFlag(itemId);
}

ItemData EnchantChangeListPanel::GetEquivalentEquipItemData(const ItemData& item) const
{
    const EnchantData* record = Enchant();
    const EnchantData::EquipData* entry = record ? record->Find(item.id) : nullptr;
    return entry ? entry->Item : ItemData::None();
}

bool EnchantChangeListPanel::IsEquipStackOver(const ItemData& item)
{
    // At a limit of 5, a stack of 4 can still grow and a stack of 5 is over. A sphere or the empty
    // item is never over.
    return item.IsExist() && item.IsEnchant() && item.count >= EnchantData::LimitStackEquip(item);
}

ItemData EnchantChangeListPanel::convertEnchantItem(const ItemData& item)
{
    // The sphere rows are gathered on the first call and kept for the panel's lifetime. The
    // pointers are borrowed from the master table, so its rows must outlive this list.
    if (!sphereMasterList) {
        sphereMasterList.emplace();
        for (const auto& row : Master::Item()) {
            if (row && row->IsSphere()) {
                sphereMasterList->push_back(row.get());
            }
        }
    }
    const int32_t limit = EnchantData::LimitStackEquip(item);
    // A limit of 1 or less means the item does not stack and cannot be smelted. With a limit of 5,
    // a count of 4 also ends here.
    if (sphereMasterList->empty() || limit <= 1 || item.count < limit) {
        return ItemData::None();
    }
    for (const MasterItem* sphere : *sphereMasterList) {
        // EffectValue2 of a sphere holds, as a float, the id of the enchant it is made from. The
        // bounds, 0 up to but not including 2 to the power of 32, are tested before the cast,
        // because converting a float outside the range of uint32_t is undefined; NaN fails the
        // comparisons too. The first sphere that matches is taken.
        const float from = sphere->EffectValue2();
        if (from >= 0.0f && from < 4294967296.0f && static_cast<uint32_t>(from) == item.id) {
            return ItemData(sphere->Id(), 1);
        }
    }
    return ItemData::None();
}

bool EnchantChangeListPanel::IsCanSmelt(const ItemData& item) { return convertEnchantItem(item).IsExist(); }

// ---- Taps ----

void EnchantChangeListPanel::SelectCell(const ItemData& item)
{
    AbstractRoot* root = Root();
    if (!item.IsExist() || !IsEnchantDataValid() || !root) {
        return;
    }
    const engine::Ref<EnchantChangeListPanel> self(this);
    // Handed to the confirm panel and run after this call has ended, so it captures just the Ref.
    // The two helpers below capture by reference and must not be kept beyond this call.
    const auto equip = [self](const ItemData& used) {
        if (EnchantChangeListPanel* p = self.Get()) {
            p->equipItem(used);
        }
    };
    // No use handler and no button labels are passed, so this panel can only inform.
    const auto refuse = [&](SystemText message) {
        root->AddItemUseConfirmPanel(item, nullptr, enchText(message), std::nullopt, std::nullopt, nullptr,
                                     std::nullopt, nullptr);
    };
    const auto ask = [&](SystemText message) {
        root->AddItemUseConfirmPanel(item, equip, enchText(message), enchText(SystemText::Yes),
                                     enchText(SystemText::No), nullptr, std::nullopt, nullptr);
    };
    if (!IsCanEquipItem(item.id)) {
        refuse(SystemText::EnchantNotEquipError);
        return;
    }
    const ItemData equipped = GetEquivalentEquipItemData(item);
    // Stacking is for enchants. A sphere that is already equipped passes on to the slot check, as
    // another one takes a slot of its own.
    if (equipped.IsExist() && equipped.IsEnchant()) {
        if (IsEquipStackOver(equipped)) {
            refuse(SystemText::EnchantAddLimitError);
        } else {
            ask(SystemText::EnchantAddConfirm);
        }
        return;
    }
    // Comes after the stacking case, because adding to an equipped stack needs no free slot and
    // must work when the slots are full.
    if (Enchant()->IsLimitEquip()) {
        addLimitConfirm();
        return;
    }
    ask(SystemText::EnchantEquipConfirm);
}

void EnchantChangeListPanel::equipItem(const ItemData& item)
{
    // Only the id is passed on; the count of the tapped row plays no part.
    if (enchantControl) {
        enchantControl->Equip(item.id);
    }
    rebuild();
}

// Each button is a label, the name of a handler and a flag that picks the red image over the green
// one. The name is sent to this panel's object and arrives in HandleMessage.
void EnchantChangeListPanel::openAlert(std::string message,
                                       std::vector<std::pair<std::string, std::pair<std::string, bool>>> buttons)
{
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    std::vector<AlertPanel::ButtonParam> params;
    for (auto& [label, handler] : buttons) {
        // The labels can be moved out because buttons was taken by value.
        params.emplace_back(std::move(label), &GetGameObject(), handler.first, true,
                            handler.second ? AtlasImage::button_foot_red : AtlasImage::button_foot_green, false, true);
    }
    root->AddAlertPanel(AbstractRoot::AlertType::Normal, std::move(message), std::move(params), std::nullopt, true);
}

void EnchantChangeListPanel::addLimitConfirm()
{
    const EnchantData* record = Enchant();
    // When the record cannot be expanded any further, the alert explains the limit and offers no
    // unlock.
    if (!record || !record->IsExpandLimitEquip()) {
        openAlert(enchText(SystemText::EnchantEquipLimitError),
                  {{enchText(SystemText::OK), {"alertCloseButtonClick", false}}});
        return;
    }
    // Without player data the count is 0, which leads to the shop branch below.
    const HumanData* player = WorldData::PlayerData();
    const int32_t held = player ? player->CountItem(EnchantControl::AddLimitItemId) : 0;
    std::string message = StringExt::FormatText(enchText(SystemText::EnchantAddLimitConfirm),
                                                {enchItemName(EnchantControl::AddLimitItemId), std::to_string(held)});
    // With none held the second button opens the shop; from one on it uses the item.
    if (held < 1) {
        openAlert(std::move(message), {{enchText(SystemText::Close), {"alertCloseButtonClick", false}},
                                       {enchText(SystemText::Shop), {"addLimitShopButtonClick", true}}});
    } else {
        openAlert(std::move(message), {{enchText(SystemText::Close), {"alertCloseButtonClick", false}},
                                       {enchText(SystemText::Use), {"addLimitUseButtonClick", false}}});
    }
}

void EnchantChangeListPanel::SelectAddLimit(EnchantEquipCell* cell)
{
    // An empty cell that is not the one offering the unlock ignores the tap.
    if (cell && cell->IsAddLimit()) {
        addLimitConfirm();
    }
}

void EnchantChangeListPanel::addLimitUseButtonClick()
{
    playSE("se_ok");
    // The result of AddLimitEquip decides: when it returns false, the cells are left as they are.
    if (IsEnchantDataValid() && enchantControl->AddLimitEquip()) {
        rebuild();
    }
}

void EnchantChangeListPanel::addLimitShopButtonClick()
{
    shopButton(ShopData::EnchantAddLimitChargesShopId, EnchantControl::AddLimitItemId);
}

void EnchantChangeListPanel::sphereShopButtonClick()
{
    shopButton(ShopData::SphereChargesShopId, EnchantControl::SmeltItemId);
}

void EnchantChangeListPanel::shopButton(uint32_t shopId, uint32_t itemId)
{
    playSE("se_ok");
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    const HumanData* player = WorldData::PlayerData();
    // The count before the shop opens is captured by value and compared with the count at closing.
    // Going from 2 to 5 passes 3 to enchantControl, whose working bag would otherwise not know of
    // the purchase; an unchanged count skips the rebuild.
    const int32_t before = player ? player->CountItem(itemId) : 0;
    const engine::Ref<EnchantChangeListPanel> self(this);
    root->AddShopPanel(shopId, [self, itemId, before] {
        EnchantChangeListPanel* p = self.Get();
        const HumanData* buyer = WorldData::PlayerData();
        // The panel or the player data may be gone by the time the shop closes.
        if (!p || !buyer) {
            return;
        }
        const int32_t after = buyer->CountItem(itemId);
        if (after != before && p->enchantControl) {
            p->enchantControl->AddItem(itemId, after - before);
            p->rebuild();
        }
    });
}

void EnchantChangeListPanel::SelectRemove(EnchantEquipCell* cell)
{
    if (!cell || !IsEnchantDataValid() || !cell->Item() || !EnchantData::ItemExist(cell->Item()->Item)) {
        return;
    }
    // A reference into the cell's own entry. rebuild() initializes the cells anew, so item must
    // not be read after it; the branch below returns right away.
    const ItemData& item = cell->Item()->Item;
    // The bag is asked whether it can take one more of the item before the slot is touched. If it
    // cannot, the enchant stays equipped and the alert names it.
    if (enchantControl->TestAddItem(item.id, 1)) {
        enchantControl->EquipRemove(cell->Index());
        rebuild();
        return;
    }
    openAlert(StringExt::FormatText(enchText(SystemText::NotRemoveEnchants), {enchItemName(item.id)}),
              {{enchText(SystemText::Close), {"alertCloseButtonClick", false}}});
}

void EnchantChangeListPanel::SelectSmelt(EnchantEquipCell* cell)
{
    AbstractRoot* root = Root();
    if (!cell || !IsEnchantDataValid() || !cell->Item() || !root) {
        return;
    }
    // Worked out before the confirmation is asked, so a stack that is not full, or has no matching
    // sphere, ends here without a message.
    const ItemData sphere = convertEnchantItem(cell->Item()->Item);
    if (!sphere.IsExist()) {
        return;
    }
    // Remembered before the check for the smelting item, so SmeltItem() gives this entry even when
    // the player is sent to the shop.
    smeltItem = cell->Item()->Item;
    // Counted through enchantControl, so what the pending edit has already used or gained is what
    // counts here.
    const int32_t held = enchantControl->CountItem(EnchantControl::SmeltItemId);
    if (held < 1) {
        openAlert(StringExt::FormatText(enchText(SystemText::DontHaveFormat),
                                        {enchItemName(EnchantControl::SmeltItemId)}),
                  {{enchText(SystemText::Close), {"alertCloseButtonClick", false}},
                   {enchText(SystemText::Shop), {"sphereShopButtonClick", true}}});
        return;
    }
    const engine::Ref<EnchantChangeListPanel> self(this);
    // The index and the sphere are copied into the callback, not the cell pointer: a rebuild may
    // give the cell another entry before the player answers.
    const int32_t index = cell->Index();
    root->AddItemUseConfirmPanel(
        ItemData(EnchantControl::SmeltItemId, held),
        [self, index, sphere](const ItemData&) {
            EnchantChangeListPanel* p = self.Get();
            if (!p) {
                return;
            }
            // The sound and the effect panel belong to a successful smelt; the rebuild after them
            // runs either way.
            if (p->enchantControl && p->enchantControl->Smelt(index, sphere)) {
                playSE("se_ok");
                if (AbstractRoot* r = Root()) {
                    r->AddSlideInParticleEffectPanel(AbstractRoot::SlideInParticleEffectType::EnchantSmelt, nullptr,
                                                     nullptr, false);
                }
            }
            p->rebuild();
        },
        enchText(SystemText::SmeltConfirm), enchText(SystemText::Yes), enchText(SystemText::No), nullptr, std::nullopt,
        nullptr);
}

void EnchantChangeListPanel::SelectRelease(EnchantEquipCell* cell)
{
    AbstractRoot* root = Root();
    if (!cell || !cell->Item() || !EnchantData::ItemExist(cell->Item()->Item) || !IsEnchantDataValid() || !root) {
        return;
    }
    const engine::Ref<EnchantChangeListPanel> self(this);
    const int32_t index = cell->Index();
    // Unlike SelectRemove, this makes no test for room in the bag before the entry is deleted. The
    // confirm panel shows the entry first, and the index is copied for the same reason as in
    // SelectSmelt.
    root->AddEnchantRemoveConfirmPanel(cell->Item()->Item, [self, index](const ItemData&) {
        if (EnchantChangeListPanel* p = self.Get(); p && p->enchantControl) {
            p->enchantControl->EquipDelete(index);
            p->rebuild();
        }
    });
}

// ---- Footer ----

void EnchantChangeListPanel::revokeButtonClick()
{
    if (!IsEnchantDataValid()) {
        return;
    }
    playSE("se_ok");
    // Drops the pending edits in enchantControl; the rebuild then reads IsUpdate() again and sets
    // the footer to match.
    enchantControl->Revoke();
    rebuild();
}

void EnchantChangeListPanel::decisionButtonClick()
{
    // Changes nothing itself: "Yes" sends the name "decisionButton", which HandleMessage routes to
    // the method below.
    openAlert(enchText(SystemText::EnchantChangeConfirm), {{enchText(SystemText::No), {"alertCloseButtonClick", false}},
                                                       {enchText(SystemText::Yes), {"decisionButton", false}}});
}

void EnchantChangeListPanel::decisionButton()
{
    // Tested again here because the player answers the alert some time after it was opened.
    if (!IsEnchantDataValid()) {
        return;
    }
    // The one place in this panel that commits the transaction. The rebuild after it shows the
    // record as it now stands and refreshes the footer.
    enchantControl->Update();
    rebuild();
}

engine::GameObject* AbstractRoot::AddEnchantChangeListPanel(AnimalData* target, int32_t slotNo,
                                                            AbstractPanel::CloseDelegate closeDelegate)
{
    // The last three arguments match the parameters of EnchantChangeListPanel::Initialize in type
    // and order, so a change to that signature has to be repeated here.
    return AddPlainPanel<EnchantChangeListPanel>("EnchantChangeListPanel", target, slotNo, std::move(closeDelegate));
}

} // namespace kingdom
