// WeaponRecycleListPanel: the shop pause, the recyclable rows, the confirmation and the exchange itself; WeaponRecycleConfirmPanel: the check, its message and the decision; the root's openers.
#include "ui/screens/items_shops/weapons/WeaponRecycleListPanel.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "economy/ItemData.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "server/account/TovikKPI.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/WeaponInfoDrawer.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Exchanges weapons for a currency item. The list shows the recyclable weapons; a tapped row opens
// a confirmation panel, and its decision calls back into weaponRecycleStart, which removes the
// weapon, adds the reward, saves and redraws. The list holds the shop pause from Initialize until
// Close. The confirmation works on its own copy of the weapon and runs the same check when it
// opens and again when the button is pressed. The filter and sort types are class state, and
// constructing a list sets its sort type to attack order.
WeaponRecycleListPanel::WeaponRecycleListPanel() { SetCacheSortType(SortType::Weapon_AttackOrder); }

void WeaponRecycleListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    WeaponChangeListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "CurrencyLabel", currencyLabelPath);
}

// Resets only this class's pair of types; those of WeaponChangeListPanel have their own reset.
void WeaponRecycleListPanel::ResetClassState()
{
    recycleFilterType = FilterType::All;
    recycleSortType = SortType::Weapon_AttackOrder;
}

engine::UILabel* WeaponRecycleListPanel::CurrencyLabel() const { return part<engine::UILabel>(currencyLabelPath); }

std::vector<FilterType> WeaponRecycleListPanel::filterArray() const
{
    return {FilterType::All,          FilterType::Weapon_NotFavorite,      FilterType::Weapon_TwoHand,
            FilterType::Weapon_DuelWield, FilterType::Weapon_OneHandAndShield, FilterType::Weapon_OneHand};
}

void WeaponRecycleListPanel::addMaskCollider() { addMaskColliderWhite(nullptr); }

// Passes the empty weapon as the one on top, so no owned weapon is held out of the rows as
// selected. There is no decision callback either, because SelectCell here opens the confirmation
// itself.
void WeaponRecycleListPanel::Initialize(CloseDelegate closeDelegate)
{
    pause.Hold(WorldData::PauseMode::Shop);
    WeaponChangeListPanel::Initialize(WeaponData::None(), SystemTextExt::Text(SystemText::WeaponRecycle), nullptr,
                                      std::move(closeDelegate));
    updateCurrency();
}

// Without a player the count is 0, so the label can still be written.
int32_t WeaponRecycleListPanel::currencyCount() const
{
    const HumanData* player = WorldData::PlayerData();
    return player ? player->CountItem(currencyId) : 0;
}

// Looks the row up once and keeps the pointer. A failed lookup is not remembered, so a later call
// tries again.
const MasterItem* WeaponRecycleListPanel::currencyItem()
{
    if (!cashCurrencyItem) {
        cashCurrencyItem = Master::GetItemRecord(currencyId);
    }
    return cashCurrencyItem;
}

// Empty both when the currency has no master row and when the row has no name.
std::optional<std::string> WeaponRecycleListPanel::currencyName()
{
    const MasterItem* item = currencyItem();
    return item ? item->Name() : std::nullopt;
}

// The label does not follow the bag by itself, so this has to be called after each change to the
// currency; Initialize and weaponRecycleStart do so.
void WeaponRecycleListPanel::updateCurrency()
{
    if (engine::UILabel* label = CurrencyLabel()) {
        label->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::HaveCurrencyFormat),
                                             {currencyName(), std::to_string(currencyCount())}));
    }
}

// Narrows the change list's result, so the rules applied there still hold and the remaining
// weapons keep their order.
std::vector<WeaponData> WeaponRecycleListPanel::getWeaponList()
{
    std::vector<WeaponData> weapons = WeaponChangeListPanel::getWeaponList();
    std::erase_if(weapons, [](const WeaponData& w) { return !w.IsCanRecycle(); });
    return weapons;
}

// While confirmPanel is set further taps do nothing, so a second confirmation cannot be stacked on
// the first.
void WeaponRecycleListPanel::SelectCell(const WeaponData& data)
{
    // The tapped weapon is not kept as the one on top: the change list leaves that one out of the
    // rows, so a weapon tapped and then kept would vanish from the next rebuild.
    if (confirmPanel) {
        return;
    }
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    // The callback holds a reference that can turn null instead of a bare this: if the list is
    // gone when the decision arrives, nothing is exchanged.
    const engine::Ref<WeaponRecycleListPanel> self(this);
    confirmPanel = root->AddWeaponRecycleConfirmPanel(data, currencyItem(), [self](const WeaponData& weapon) {
        if (WeaponRecycleListPanel* p = self.Get()) {
            p->weaponRecycleStart(weapon);
        }
    });
}

void WeaponRecycleListPanel::SetFavorite(const WeaponData& /*data*/, bool /*flag*/) {}

// The exchange itself. A weapon whose Point() is 10 becomes an ItemData of 10 units of currencyId.
// With no player or an empty weapon it returns before anything is changed.
void WeaponRecycleListPanel::weaponRecycleStart(const WeaponData& weapon)
{
    HumanData* player = WorldData::PlayerData();
    if (!weapon.IsExist() || !player) {
        return;
    }
    const ItemData reward(currencyId, static_cast<int32_t>(weapon.Point()));
    // Removal and reward both come before the save, so one save holds the two halves of the
    // exchange.
    player->RemoveWeapon(weapon.WeaponId());
    player->AddItem(reward);
    // The deletion has reached the server already; the reward is saved at once so that a game
    // ended before the next save does not lose it.
    WorldData::SavePC(false, true);
    TovikKPI::SendRecycle(weapon.WeaponId(), reward.Id(), reward.Count());
    // Showing the reward is optional: without a root the exchange is already complete and saved.
    if (AbstractRoot* root = Root()) {
        root->AddItemGetPanel(reward, nullptr);
    }
    updateCurrency();
    // Drops the exchanged weapon from the rows but keeps the scroll position, so the player can go
    // on from the same place.
    RefleshCellList();
}

// The early return keeps a repeated call from releasing the pause a second time.
void WeaponRecycleListPanel::Close()
{
    if (isClosed) {
        return;
    }
    pause.Release();
    WeaponChangeListPanel::Close();
}

// ---- WeaponRecycleConfirmPanel ----

void WeaponRecycleConfirmPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "DecisionButton", decisionButtonPath);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
}

// The table is built once and shared by all instances, which is why the handler takes the panel as
// a parameter. Names it does not handle go on to AbstractPanel.
bool WeaponRecycleConfirmPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<WeaponRecycleConfirmPanel> table{
        {"DecisionButtonClick", [](WeaponRecycleConfirmPanel& p, const std::any&) { p.DecisionButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// Null for an empty path, a missing child or a child without the component, so callers must test
// the result.
engine::UIButton* WeaponRecycleConfirmPanel::DecisionButton() const
{
    engine::GameObject* o = decisionButtonPath.empty() ? nullptr : GetGameObject().FindChild(decisionButtonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

engine::UILabel* WeaponRecycleConfirmPanel::MessageLabel() const
{
    engine::GameObject* o = messageLabelPath.empty() ? nullptr : GetGameObject().FindChild(messageLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

// The limit is asked about the whole payout: for a weapon worth 10 the question is about 10 units,
// never a part of them. The null tests stand before the calls that need them, and their order must
// stay.
bool WeaponRecycleConfirmPanel::IsCanRecycle() const
{
    const HumanData* player = WorldData::PlayerData();
    // Without the currency's row nothing could be put into the bag.
    return weapon.IsExist() && weapon.IsCanRecycle() && !weapon.IsEquipped() && currency && player &&
           !player->IsLimitStackItem(currency->Id(), static_cast<int32_t>(weapon.Point()));
}

// The weapon, currency and callback are stored first because the later steps read the members,
// IsCanRecycle among them.
void WeaponRecycleConfirmPanel::Initialize(const WeaponData& target, const MasterItem* currencyItem,
                                           DecisionDelegate decision)
{
    weapon = target;
    currency = currencyItem;
    decisionDelegate = std::move(decision);
    initialize();
    if (WeaponInfoDrawer* drawer = GetGameObject().GetComponent<WeaponInfoDrawer>()) {
        drawer->Initialize(weapon);
    }
    // Evaluated once for both label and button, so the message and the button state cannot
    // disagree.
    const bool can = IsCanRecycle();
    if (engine::UILabel* label = MessageLabel()) {
        if (can) {
            // A true result implies that currency is set, so its name can be read here without
            // another test.
            label->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::WeaponRecycleConfirm),
                                                 {currency->Name(), std::to_string(weapon.Point())}));
            label->SetColor(AbstractRoot::DefaultTextColor);
        } else {
            // Being equipped has its own message; any other refusal shows the item limit text.
            label->SetText(SystemTextExt::Text(weapon.IsEquipped() ? SystemText::WarningWeaponEquipped
                                                                   : SystemText::WarningItemLimit));
            label->SetColor(AbstractRoot::WarningTextColor);
        }
    }
    if (engine::UIButton* button = DecisionButton()) {
        button->SetIsEnabled(can);
    }
}

// Checks again because the bag or the weapon's state may no longer be what it was when the panel
// opened. A refusal leaves the panel open and keeps the callback.
void WeaponRecycleConfirmPanel::DecisionButtonClick()
{
    if (!IsCanRecycle()) {
        return;
    }
    playSE("se_ok");
    if (decisionDelegate) {
        // The callback is moved out and the member cleared before the call, so a second press,
        // even one arriving during the call, finds none and the weapon is exchanged at most once.
        DecisionDelegate decision = std::move(decisionDelegate);
        decisionDelegate = nullptr;
        // Hands out a reference to this panel's own copy, so Close comes after the call.
        decision(weapon);
    }
    Close();
}

engine::GameObject* AbstractRoot::AddWeaponRecycleListPanel(AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<WeaponRecycleListPanel>("WeaponRecycleListPanel", std::move(closeDelegate));
}

// The confirmation keeps the currency pointer without copying the row, so the row has to outlive
// the panel. Null is accepted and leads to a refusal.
engine::GameObject* AbstractRoot::AddWeaponRecycleConfirmPanel(const WeaponData& weapon, const MasterItem* currency,
                                                               std::function<void(const WeaponData&)> decisionDelegate)
{
    return AddPlainPanel<WeaponRecycleConfirmPanel>("WeaponRecycleConfirmPanel", weapon, currency,
                                                    std::move(decisionDelegate));
}

} // namespace kingdom
