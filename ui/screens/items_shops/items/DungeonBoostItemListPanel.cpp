// DungeonBoostItemListPanel: the listed boosts and their order, the refusal of a boost as strong as the active one, the use on the run and the boost shop; the root's opener.
#include "ui/screens/items_shops/items/DungeonBoostItemListPanel.h"

#include <algorithm>
#include <compare>

#include "battle/DungeonData.h"
#include "battle/PartyManager.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "field/DungeonController.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/ItemListCell.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// The effect value as the list orders it: -1 after every other value.
std::pair<int, int32_t> boostOrderValue(const ItemData& item)
{
    // The pair's first half outranks the value: 20 becomes {0, 20} and -1 becomes {1, -1}, so -1
    // sorts last although it is the smaller number.
    const int32_t value = EngineUtility::FloatToInt(item.EffectValue());
    return {value == -1 ? 1 : 0, value};
}

} // namespace

bool DungeonBoostItemListPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<DungeonBoostItemListPanel> table{
        {"ShopButtonClick", [](DungeonBoostItemListPanel& p, const std::any&) { p.ShopButtonClick(); }},
        // The alert closes itself; the list has nothing more to do.
        {"alertCloseButtonClick", [](DungeonBoostItemListPanel&, const std::any&) {}},
    };
    // The base class sees a message only when this panel's own table did not handle it.
    return table.Dispatch(*this, name, argument) || ItemListPanel::HandleMessage(name, argument);
}

DungeonData* DungeonBoostItemListPanel::Data()
{
    // Only a successful lookup is kept. While there is no player, manager or party the pointer
    // stays null and the next call searches again; once found, the same run is returned for the
    // rest of the panel's life.
    if (!dungeonData) {
        const HumanData* player = playerData();
        const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys();
        const auto party = player && parties ? parties->Find(player->ManId()) : nullptr;
        dungeonData = party ? party->Data() : nullptr;
    }
    return dungeonData;
}

bool DungeonBoostItemListPanel::IsDimmed(const ItemData& item, const ItemData& active)
{
    if (!active.IsExist()) {
        return false;
    }
    switch (item.Type()) {
    case ItemType::StatusBoost:
    case ItemType::ExpBoost:
    case ItemType::Regenerate:
        // Equal strength counts as dimmed: with 20 active, a 20 stack is dimmed and a 30 stack
        // stays bright.
        return !(active.EffectValue() < item.EffectValue());
    default:
        // Other types ignore strength, so the brightness alone does not tell whether a tap is
        // refused; SelectCell asks IsAlreadyUsed for that. With an avoidance of 10 active, a 20
        // stack is dimmed yet can still be used.
        return true;
    }
}

bool DungeonBoostItemListPanel::IsAlreadyUsed(const ItemData& item, const ItemData& active)
{
    // A tie is refused too: 10 against an active 10 counts as already used, 20 against 10 does
    // not.
    return active.IsExist() && !(active.EffectValue() < item.EffectValue());
}

void DungeonBoostItemListPanel::Initialize()
{
    // The world pause taken here lasts until Close releases it, so each way out of the list has to
    // go through Close.
    pause.Hold(WorldData::PauseMode::Etc);
    addCommonParts(SystemTextExt::Text(SystemText::DungeonBoostItem), true, true);
    setNoCellLabelText(SystemTextExt::Text(SystemText::ItemSelectListNoCell));
    initialize();
    createCellList();
    refleshScrollView();
}

std::optional<std::vector<ItemData>> DungeonBoostItemListPanel::getItemList()
{
    const HumanData* player = playerData();
    if (!player) {
        return std::nullopt;
    }
    std::vector<ItemData> list = player->FindBagItemList([](const ItemData& item) {
        return item.IsExist() && item.Count() >= 1 && item.IsDungeonBoost() && item.Type() != ItemType::Regenerate;
    });
    // An empty bag selection is reported the same way as a missing player, as no list rather than
    // an empty vector.
    if (list.empty()) {
        return std::nullopt;
    }
    // Type decides first, by its enum number, then the value pair, then the id. Avoidances of 20,
    // -1 and 10 therefore come out as 10, 20, -1, and two items of equal type and value still have
    // a fixed order.
    std::stable_sort(list.begin(), list.end(), [](const ItemData& a, const ItemData& b) {
        const auto ta = static_cast<int32_t>(a.Type());
        const auto tb = static_cast<int32_t>(b.Type());
        if (ta != tb) {
            return ta < tb;
        }
        const auto va = boostOrderValue(a);
        const auto vb = boostOrderValue(b);
        if (va != vb) {
            return va < vb;
        }
        return a.Id() < b.Id();
    });
    return list;
}

void DungeonBoostItemListPanel::SelectCell(ItemListCell* cell)
{
    ItemListPanel::SelectCell(cell);
    const ItemData selected = SelectItem();
    const HumanData* player = playerData();
    AbstractRoot* root = Root();
    // The bag is counted again at the tap, because the row may show a stack that has since been
    // used up; in that case neither the alert nor the confirmation opens.
    if (!cell || !player || !root || player->CountItem(selected.Id()) < 1) {
        return;
    }
    const DungeonData* data = Data();
    // Only a boost of the selected type is compared, so an active experience boost never blocks an
    // avoidance. Without a run nothing is active and the confirmation opens.
    const ItemData active = data ? data->GetBoostItem(selected.Type()) : ItemData::None();
    if (IsAlreadyUsed(selected, active)) {
        root->AddAlertPanel(AbstractRoot::AlertType::Small, SystemTextExt::Text(SystemText::AlreadyUsedItem),
                            AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::Close), &GetGameObject(),
                                                    "alertCloseButtonClick", true, AtlasImage::button_foot_green, false,
                                                    true),
                            std::nullopt, false);
        return;
    }
    // The confirmation answers later, when this list may already be gone. The callback therefore
    // goes through the reference and does nothing if it yields null, instead of capturing the raw
    // pointer.
    const engine::Ref<DungeonBoostItemListPanel> self(this);
    root->AddItemUseConfirmPanel(
        cell->Item(),
        [self](const ItemData& item) {
            if (DungeonBoostItemListPanel* p = self.Get()) {
                p->useItem(item);
            }
        },
        selected.UseConfirmText(), selected.UseButtonText(), std::nullopt, nullptr, std::nullopt, nullptr);
}

void DungeonBoostItemListPanel::useItem(const ItemData& item)
{
    DungeonController* controller = DungeonController::Instance();
    // The sound plays only when the controller exists and accepts the item; the list closes in
    // either case.
    if (controller && controller->UseBoostItem(item.Id())) {
        playSE("se_weaponmake");
    }
    Close();
}

void DungeonBoostItemListPanel::ShopButtonClick()
{
    playSE("se_ok");
    if (AbstractRoot* root = Root()) {
        // The shop's close callback also runs later, so it uses the same guarded reference as the
        // use confirmation.
        const engine::Ref<DungeonBoostItemListPanel> self(this);
        root->AddShopPanel(BoostShopId, [self] {
            if (DungeonBoostItemListPanel* p = self.Get()) {
                p->shopCloseDelegate();
            }
        });
    }
}

// The cells reflect the bag as it was when they were built, so boosts bought in the shop appear
// only after this rebuild.
void DungeonBoostItemListPanel::shopCloseDelegate() { RefleshCellList(); }

void DungeonBoostItemListPanel::Close()
{
    // The hold is released before the base class closes the panel.
    pause.Release();
    ItemListPanel::Close();
}

engine::GameObject* AbstractRoot::AddDungeonBoostItemListPanel()
{
    return AddPlainPanel<DungeonBoostItemListPanel>("DungeonBoostItemListPanel");
}

} // namespace kingdom
