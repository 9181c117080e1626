// ItemToAmberListPanel: set-up, the tradeable stacks, the trade limit by the amber's room, the pending amber and settling it on closing; the root's opener.
#include "ui/screens/items_shops/items/ItemToAmberListPanel.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "server/account/TovikKPI.h"
#include "server/user/UserItem.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/ItemDeliveryConfirmPanel.h"
#include "ui/screens/items_shops/items/ItemListCell.h"
#include "ui/screens/items_shops/items/ItemSelectList.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Trades bag stacks for amber, keeping the amber earned apart from the bag until the panel closes.
// Selecting a cell opens a confirmation with a limit, the confirmed pieces wait in exchangeItem
// while the get panel shows, and when that finishes they leave the bag and their worth is added to
// getCurrency. The limit and the currency label both count bag amber plus pending amber. Close
// then adds the pending amber to the bag and saves. Initialize must run first, since the list
// stays unavailable until it sets initFlag.
void ItemToAmberListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    ItemPageListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "CurrencyLabel", currencyLabelPath);
}

// Looks the label up on each call and gives null for an empty path, a missing object or a missing
// component; updateCurrencyInfo then skips the text.
engine::UILabel* ItemToAmberListPanel::CurrencyLabel() const
{
    engine::GameObject* o = currencyLabelPath.empty() ? nullptr : GetGameObject().FindChild(currencyLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

// Counts only what is in the bag, 0 without a player. Use currencyCount() where the pending amber
// matters.
int32_t ItemToAmberListPanel::currencyHaveCount() const
{
    const HumanData* player = playerData();
    return player ? player->CountItem(currencyId) : 0;
}

void ItemToAmberListPanel::Initialize(uint32_t currency, CloseDelegate closeDelegate)
{
    SetCloseDelegate(std::move(closeDelegate));
    // Held until Close releases it.
    pause.Hold(WorldData::PauseMode::Shop);
    currencyId = currency;
    // The pending stack starts at count 0 but already carries the currency's id, so the label
    // update below shows just the bag's amount.
    getCurrency = ItemData(currencyId, 0);
    updateCurrencyInfo();
    addCommonParts(SystemTextExt::Text(SystemText::AmberDeliveryTitle), true, true);
    setNoCellLabelText(SystemTextExt::Text(SystemText::ItemListNoCell));
    // The list's own filter and sort take the base list's pull-downs over.
    initializeTakingPullDowns(filterPull, sortPull);
    const engine::Ref<ItemToAmberListPanel> self(this);
    ItemSelectList::PullDowns pulls;
    pulls.filterPull = filterPull.Get();
    pulls.filterTypes = Filter::ItemToAmberFilterArray();
    pulls.filterInit = FilterType::All;
    pulls.sortPull = sortPull.Get();
    pulls.sortTypes = Sort::ItemToAmberSortArray();
    pulls.sortInit = SortType::None;
    // Set before the pull-downs are bound and the cells created: until then getItemList gives no
    // list and RefleshCellList does nothing, so a refresh during the set-up above has no effect.
    initFlag = true;
    ItemSelectList::BindPullDowns(filter, sort, pulls, [self] {
        if (ItemToAmberListPanel* p = self.Get()) {
            p->RefleshCellList();
        }
    });
    createCellList();
    refleshScrollView();
}

// The opening sound plays on the first update rather than in Initialize, and the flag keeps it to
// one time.
void ItemToAmberListPanel::Update()
{
    ItemPageListPanel::Update();
    if (!openSoundPlayed) {
        openSoundPlayed = true;
        playSE("se_winopen");
    }
}

void ItemToAmberListPanel::RefleshCellList()
{
    if (initFlag) {
        ItemPageListPanel::RefleshCellList();
    }
}

// No value means not set up yet, which differs from an empty list, where no stack qualifies.
std::optional<std::vector<ItemData>> ItemToAmberListPanel::getItemList()
{
    if (!initFlag) {
        return std::nullopt;
    }
    return ItemSelectList::BagList(
        [](const ItemData& item) { return item.IsCanDelivery(ItemPointType::Amber) && !item.IsCharges(); }, filter,
        sort);
}

void ItemToAmberListPanel::SelectCell(ItemListCell* cell)
{
    // The base selection runs even when no confirmation can follow. An open confirmation blocks a
    // second one, so only one trade is being chosen at a time.
    ItemListPanel::SelectCell(cell);
    AbstractRoot* root = Root();
    const HumanData* player = playerData();
    if (confirmPanel || !cell || !root || !player) {
        return;
    }
    const ItemData stack = cell->Item();
    int32_t most = player->CountItem(stack.Id());
    // The limit is the smaller of the pieces held and the pieces whose amber still fits. With 7
    // held, 10 points each and room for 45, 45 / 10 gives 4. Pending amber counts towards the
    // room, so earlier trades lower the limit. A stack worth 0 points skips the division and keeps
    // the held count.
    if (stack.Point() > 0) {
        const int32_t room = player->RemainingStackItem(currencyId, currencyCount());
        most = std::min(room / stack.Point(), most);
    }
    const engine::Ref<ItemToAmberListPanel> self(this);
    engine::GameObject* object = root->AddItemDeliveryConfirmPanel(
        stack, 1.0f, most, currencyCount(), 0,
        [self](const ItemData& item) {
            if (ItemToAmberListPanel* p = self.Get()) {
                p->confirmDeliveryFinished(item);
            }
        },
        false);
    confirmPanel = object ? object->GetComponent<ItemDeliveryConfirmPanel>() : nullptr;
}

// Nothing leaves the bag yet: the trade is parked in exchangeItem and the get panel shows its
// worth, such as 4 pieces at 10 points for 40 amber. Clearing confirmPanel lets SelectCell open a
// confirmation again.
void ItemToAmberListPanel::confirmDeliveryFinished(const ItemData& item)
{
    confirmPanel = nullptr;
    exchangeItem = item;
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    const engine::Ref<ItemToAmberListPanel> self(this);
    root->AddItemGetPanel(ItemData(currencyId, item.Point() * item.count), [self] {
        if (ItemToAmberListPanel* p = self.Get()) {
            p->itemGetFinished();
        }
    });
}

void ItemToAmberListPanel::itemGetFinished()
{
    if (!exchangeItem.IsExist()) {
        return;
    }
    // Copied and emptied before the bag changes, so a repeated call finds nothing to settle and
    // cannot trade the same pieces twice.
    const ItemData traded = exchangeItem;
    exchangeItem = ItemData();
    if (HumanData* player = playerData()) {
        player->AddItem(traded.Id(), -traded.count);
    }
    // Trades add up: 40 pending plus 3 pieces at 5 points makes 55. The list and the label are
    // refreshed after this, so they show the new state.
    getCurrency = ItemData(currencyId, getCurrency.count + traded.Point() * traded.count);
    RefleshCellList();
    updateCurrencyInfo();
}

void ItemToAmberListPanel::updateCurrencyInfo()
{
    if (engine::UILabel* l = CurrencyLabel()) {
        const std::string name = ItemData(currencyId, 1).Name().value_or("");
        l->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::HaveCurrencyFormat),
                                         {name, std::to_string(currencyCount())}));
    }
}

void ItemToAmberListPanel::Close()
{
    // A repeated call must not release the pause or settle the amber again.
    if (IsClosed()) {
        return;
    }
    pause.Release();
    if (getCurrency.count > 0) {
        WorldData::SavePC(true, false);
        if (HumanData* player = playerData()) {
            // Increase is enabled just around this one addition and switched off straight after
            // it.
            UserItem::SetIsEnableIncrease(true);
            player->AddItem(getCurrency, false);
            TovikKPI::SendRecycle(0, getCurrency.Id(), getCurrency.count);
            UserItem::SetIsEnableIncrease(false);
        }
        // Emptied only after the addition and the report have read the count.
        getCurrency = ItemData(currencyId, 0);
        // The server save may not start (one already busy): the amber is saved with the traded
        // pieces' removal, so neither is lost without the other.
        WorldData::SavePC(true, false);
        if (GameSystem* system = GameSystem::Instance()) {
            system->StartSaveProc([] {}, [] {}, true, true);
        }
    }
    ItemPageListPanel::Close();
}

// Fixes the currency to the amber item, whose label value serves as the item id throughout the
// panel.
engine::GameObject* AbstractRoot::AddItemToAmberListPanel(AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<ItemToAmberListPanel>("ItemToAmberListPanel", static_cast<uint32_t>(ItemLabel::Amber),
                                               std::move(closeDelegate));
}

} // namespace kingdom
