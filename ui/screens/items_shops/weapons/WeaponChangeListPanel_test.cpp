// Tests of the weapon change list and weapon recycling against the development server: what a decision writes, favourites sent on closing, the decision callback, the recycle checks, the exchange and its writes.
#include "ui/screens/items_shops/weapons/WeaponChangeListPanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "economy/ItemData.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "master/MasterWeapon.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "server/user/User.h"
#include "server/user/UserServerFixture.h"
#include "server/user/UserTableWriteRequest.h"
#include "testing/SmallKingdom.h"
#include "ui/framework/lists/Filter.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/WeaponInfoDrawer.h"
#include "ui/screens/items_shops/items/ItemGetPanel.h"
#include "ui/screens/items_shops/weapons/WeaponRecycleListPanel.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::weapon_change_list_panel_test {
namespace {

// Drives the weapon change list, the recycle list and its confirmation by calling their click
// handlers directly, with a fixture server behind them. A test hands the user weapons through Own,
// opens a panel through the root, acts on it, and then compares three views: the device's records,
// the server's rows and the calls the server received. Own ends by clearing the received calls, so
// a write count covers what happened after it. Checks of a running save come before Idle, while
// checks of writes and server rows come after it, once the requests have finished.
constexpr uint32_t Sword = 101;  // Slash, 10 points
constexpr uint32_t Twins = 102;  // Slash, 10 points
constexpr uint32_t Royal = 901;  // Slash, no points: never recycled
constexpr uint32_t Club = 301;   // Blow, 10 points
// Taken from the panel itself, so the item row added in SetUp is the currency the recycle list
// pays out.
constexpr uint32_t Medal = WeaponRecycleListPanel::currencyId;

// Gives each test a fresh small kingdom with four master weapons and one currency item. The
// helpers that open panels return null on failure, so a test asserts on the result before using
// it.
class WeaponServerTest : public testing::UserServerFixture {
protected:
    // The class-level state of the user and of the three list panels outlives a single test, so it
    // is reset here before any panel opens. The master rows are added after the kingdom is made
    // and before any test hands out weapons by id.
    void SetUp() override
    {
        UserServerFixture::SetUp();
        User::ResetClassState();
        testing::MakeSmallKingdom(20261229);
        User::ResetUserData();
        WeaponListPanel::ResetClassState();
        WeaponChangeListPanel::ResetClassState();
        WeaponRecycleListPanel::ResetClassState();
        Weapon(Sword, "Slash", 10);
        Weapon(Twins, "Slash", 10);
        Weapon(Royal, "Slash", 0);
        Weapon(Club, "Blow", 10);
        // The name given here shows up again in the recycle list's currency label, which a test
        // expects to read "Medal: 0".
        AddItemRow(Medal, {{"name", "Medal"}, {"type", "Currency"}, {"attribute", "Bag"}});
        SystemTextExt::ClearCache();
        player = WorldData::PlayerData();
        // A fatal failure in SetUp keeps the test body from running, which is why the tests use
        // player and root without checking them again.
        ASSERT_NE(player, nullptr);
        root = AbstractRoot::Find();
        ASSERT_NE(root, nullptr);
    }
    // The user's state is dropped first, while the server fixture below it still stands.
    void TearDown() override
    {
        User::ResetClassState();
        UserServerFixture::TearDown();
    }
    // Numbers go into the row as strings: Weapon(101, "Slash", 10) makes the record "W101" with
    // the point "10". The assertion returns from this helper alone and does not end the caller.
    static void Weapon(uint32_t id, const char* attribute, int point)
    {
        auto row = MasterWeapon::FromJson({{"id", std::to_string(id)}, {"name", "W" + std::to_string(id)},
                                           {"attribute", attribute}, {"stance", "OneHand"}, {"rarity", "1"},
                                           {"point", std::to_string(point)}});
        ASSERT_TRUE(row);
        Master::AddWeaponRecord(*row);
    }
    // The user's weapons, held by the device and the server alike; the first is equipped.
    void Own(std::vector<uint32_t> ids, std::vector<uint32_t> favourites = {})
    {
        auto weapons = std::make_shared<std::vector<WeaponData>>();
        for (size_t i = 0; i < ids.size(); ++i) {
            WeaponData w(ids[i], 0, 0);
            // Position decides, not the id: Own({Club, Sword, Twins}) equips the Club and leaves
            // both Slash weapons free.
            w.SetEquipped(i == 0);
            w.SetFavorite(std::find(favourites.begin(), favourites.end(), ids[i]) != favourites.end());
            weapons->push_back(w);
        }
        User::SetWeapon(weapons);
        // Saving an empty list may report false, and that is accepted, because Own({}) is how a
        // test gets a user without weapons.
        ASSERT_TRUE(UserWeaponWriteRequest::SaveWeapon() || ids.empty());
        ASSERT_TRUE(Idle());
        // Forgets the write made just above, so that WeaponWrites starts from zero for the test.
        // It has to follow Idle, or that write could still arrive after the clearing.
        fixture.Server().ClearReceived();
    }
    // An id the user does not hold gives a shared default record, so callers need no null check.
    // The result refers into the user's list, so use it at once and do not keep it across a call
    // that replaces the list.
    static const WeaponData& Mine(uint32_t id)
    {
        static const WeaponData none;
        for (const WeaponData& w : *User::Weapon()) {
            if (w.WeaponId() == id) {
                return w;
            }
        }
        return none;
    }
    // The server's row of that weapon, or null.
    engine::JsonValue ServerRow(uint32_t id)
    {
        const engine::JsonValue rows = Stored("user_weapon");
        for (const auto& [key, row] : rows.items()) {
            // Ids are strings in the stored rows, so the number is converted before comparing. A
            // row without the key reads as an empty string and cannot match.
            if (row.value("weapon_id", std::string()) == std::to_string(id)) {
                return row;
            }
        }
        return nullptr;
    }
    // Counts requests and not rows, so one request that changes two weapons counts once. Call it
    // after Idle, when no request is still on its way.
    size_t WeaponWrites() { return Calls("write.php", "user_weapon").size(); }
    // Tells whether a save is running at this moment, so it is read straight after the click and
    // before Idle lets the save finish.
    bool Saving() { return fixture.Game().System()->IsNowSaving(); }
    // Opens the list through the root's own method, which is the route without a decision
    // callback.
    WeaponChangeListPanel* OpenChange()
    {
        engine::GameObject* object = root->AddWeaponChangeListPanel(nullptr);
        return object ? object->GetComponent<WeaponChangeListPanel>() : nullptr;
    }
    // Adds the panel by name and initializes it here, so the test picks the weapon on top and
    // receives the decision. The callback holds a reference to chosen, so that vector must outlive
    // the panel.
    WeaponChangeListPanel* OpenChoosing(const WeaponData& top, std::vector<uint32_t>& chosen)
    {
        engine::GameObject* object = root->AddPanel("WeaponChangeListPanel", true);
        auto* panel = object ? object->GetComponent<WeaponChangeListPanel>() : nullptr;
        if (panel) {
            panel->Initialize(top, "Choose", [&chosen](uint32_t id) { chosen.push_back(id); }, nullptr);
        }
        return panel;
    }
    WeaponRecycleListPanel* OpenRecycle()
    {
        engine::GameObject* object = root->AddWeaponRecycleListPanel(nullptr);
        return object ? object->GetComponent<WeaponRecycleListPanel>() : nullptr;
    }
    // Keeps the order of the list, so comparing the result checks the sorting as well as the
    // contents.
    static std::vector<uint32_t> Ids(const WeaponListPanel& panel)
    {
        std::vector<uint32_t> ids;
        for (const WeaponData& w : panel.List()) {
            ids.push_back(w.WeaponId());
        }
        return ids;
    }
    // Like Mine, but searches what the panel lists now. A weapon of another tab is not found and
    // gives the default record, so switch the tab first.
    static const WeaponData& Listed(const WeaponListPanel& panel, uint32_t id)
    {
        static const WeaponData none;
        for (const WeaponData& w : panel.List()) {
            if (w.WeaponId() == id) {
                return w;
            }
        }
        return none;
    }
    // Null while the list has no confirmation open, which lets a test tell whether a tap opened
    // one.
    WeaponRecycleConfirmPanel* Confirm(WeaponRecycleListPanel& list)
    {
        engine::GameObject* object = list.ConfirmPanel();
        return object ? object->GetComponent<WeaponRecycleConfirmPanel>() : nullptr;
    }
    // The world is past its start and the player has something to save.
    static void ReadyToSave()
    {
        // With something to save in place, a false Saving() shows that the panel asked for no
        // save, and not merely that there was nothing to write.
        WorldData::SaveData()->Today()->Set(WorldData::SaveData()->Today()->Value() + 16, 0);
        AnimalData::MarkChanged();
    }

    HumanData* player = nullptr;
    AbstractRoot* root = nullptr;
};

// The list opens with the equipped Sword already chosen, so a decision without a tap confirms what
// is in force. It closes the panel but causes neither a weapon write nor a quick save.
TEST_F(WeaponServerTest, DecidingOnTheEquippedWeaponWritesNothing)
{
    Own({Sword, Twins});
    ReadyToSave();
    WeaponChangeListPanel* panel = OpenChange();
    ASSERT_NE(panel, nullptr);
    panel->DecisionButtonClick();
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_FALSE(Saving());
    ASSERT_TRUE(Idle());
    EXPECT_EQ(WeaponWrites(), 0u);
    EXPECT_TRUE(Mine(Sword).IsEquipped());
}

TEST_F(WeaponServerTest, DecidingOnAnotherTabsWeaponEquipsItWithOneWriteAndOneQuickSave)
{
    Own({Sword, Twins, Club});
    ReadyToSave();
    WeaponChangeListPanel* panel = OpenChange();
    ASSERT_NE(panel, nullptr);
    // The second tab holds the Blow weapons, and of the three owned ones only the Club has that
    // attribute.
    panel->Tab2ButtonClick();
    ASSERT_EQ(Ids(*panel), (std::vector<uint32_t>{Club}));
    panel->SelectCell(panel->List()[0]);
    panel->DecisionButtonClick();
    EXPECT_TRUE(Saving()) << "the player is quick-saved";
    ASSERT_TRUE(Idle());
    EXPECT_EQ(WeaponWrites(), 1u);
    EXPECT_TRUE(Mine(Club).IsEquipped());
    EXPECT_FALSE(Mine(Sword).IsEquipped());
    EXPECT_FALSE(Mine(Twins).IsEquipped());
    EXPECT_EQ(User::EquippedWeapon().WeaponId(), Club);
    // The single write carries both sides of the change: the Club's flag becomes "1" and the
    // Sword's goes back to "0".
    EXPECT_EQ(ServerRow(Club).value("equip_flag", std::string()), "1");
    EXPECT_EQ(ServerRow(Sword).value("equip_flag", std::string()), "0");
}

// Favourites are sent when the list closes and not at each tap, so only the net change counts. Set
// and cleared again gives 0 writes, set and kept gives 1.
TEST_F(WeaponServerTest, AFavouriteSetAndClearedAgainSendsNothingButAKeptOneIsWritten)
{
    Own({Sword, Twins});
    WeaponChangeListPanel* panel = OpenChange();
    ASSERT_NE(panel, nullptr);
    // The Sword is equipped and shown on top, so the first listed weapon is Twins. It is copied so
    // that the second call does not depend on what the first one did to the list.
    const WeaponData twins = panel->List()[0];
    panel->SetFavorite(twins, true);
    panel->SetFavorite(twins, false);
    panel->CloseButtonClick();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(WeaponWrites(), 0u);

    panel = OpenChange();
    ASSERT_NE(panel, nullptr);
    panel->SetFavorite(panel->List()[0], true);
    panel->CloseButtonClick();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(WeaponWrites(), 1u);
    // Favourites share the column with the equipped state: "1" is equipped, "0" is neither, and
    // "2" is a favourite that is not equipped.
    EXPECT_EQ(ServerRow(Twins).value("equip_flag", std::string()), "2");
}

// With a callback the panel only reports the chosen id and leaves equipping to the caller, so the
// Sword stays equipped although Twins was chosen.
TEST_F(WeaponServerTest, ADecisionCallbackGetsTheChoiceAndTheFlagsStay)
{
    Own({Sword, Twins});
    std::vector<uint32_t> chosen;
    WeaponChangeListPanel* panel = OpenChoosing(User::EquippedWeapon(), chosen);
    ASSERT_NE(panel, nullptr);
    panel->SelectCell(panel->List()[0]);
    panel->DecisionButtonClick();
    EXPECT_EQ(chosen, (std::vector<uint32_t>{Twins}));
    EXPECT_TRUE(Mine(Sword).IsEquipped());
    EXPECT_FALSE(Mine(Twins).IsEquipped());

    // A user without weapons has nothing on top.
    Own({});
    // Drops the Twins recorded by the first panel, so the expected result below is the second
    // decision alone.
    chosen.clear();
    panel = OpenChoosing(User::EquippedWeapon(), chosen);
    ASSERT_NE(panel, nullptr);
    panel->DecisionButtonClick();
    // Deciding with nothing chosen still calls back, and the absent weapon is reported as id 0.
    EXPECT_EQ(chosen, (std::vector<uint32_t>{0}));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(WeaponWrites(), 0u);
}

TEST_F(WeaponServerTest, NothingOnTopAndNoCallbackLeavesTheFlagsAlone)
{
    Own({Sword, Twins});
    // Added by name, because Initialize must be given an empty weapon here while the user does
    // have one equipped.
    engine::GameObject* object = root->AddPanel("WeaponChangeListPanel", true);
    auto* panel = object ? object->GetComponent<WeaponChangeListPanel>() : nullptr;
    ASSERT_NE(panel, nullptr);
    panel->Initialize(WeaponData::None(), "Change", nullptr, nullptr);
    EXPECT_FALSE(panel->Selected().IsExist());
    panel->DecisionButtonClick();
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(Mine(Sword).IsEquipped()) << "no weapon chosen is no reason to unequip them all";
    EXPECT_EQ(WeaponWrites(), 0u);
}

// The equipped weapon can be tapped in the recycle list, and the refusal comes from the
// confirmation, through its message, its colour and its disabled button.
TEST_F(WeaponServerTest, TheEquippedWeaponIsListedForRecyclingButItsConfirmationRefuses)
{
    Own({Sword, Twins, Royal});
    WeaponRecycleListPanel* list = OpenRecycle();
    ASSERT_NE(list, nullptr);
    // The shop pause is held while the list is open, and closing the list releases it, as checked
    // further down.
    EXPECT_TRUE(WorldData::IsPauseShop());
    EXPECT_EQ(list->CurrentAttribute(), WeaponAttribute::Slash);
    EXPECT_EQ(list->GetFilter()->GetFilterType(), FilterType::Weapon_NotFavorite);
    EXPECT_EQ(Ids(*list), (std::vector<uint32_t>{Twins, Sword})) << "the weapon without points is never listed";
    list->SelectCell(Listed(*list, Sword));
    WeaponRecycleConfirmPanel* confirm = Confirm(*list);
    ASSERT_NE(confirm, nullptr);
    EXPECT_FALSE(confirm->IsCanRecycle());
    ASSERT_TRUE(confirm->MessageLabel() && confirm->DecisionButton());
    EXPECT_EQ(confirm->MessageLabel()->Text(), SystemTextExt::Text(SystemText::WarningWeaponEquipped));
    EXPECT_EQ(confirm->MessageLabel()->Color(), AbstractRoot::WarningTextColor);
    EXPECT_FALSE(confirm->DecisionButton()->IsEnabled());
    // The call goes past the disabled button, so this checks that the handler itself refuses and
    // leaves the confirmation open.
    confirm->DecisionButtonClick();
    EXPECT_FALSE(confirm->IsClosed());

    // A second tap while the confirmation is open opens nothing.
    const int32_t open = root->PanelCount();
    list->SelectCell(Listed(*list, Twins));
    EXPECT_EQ(root->PanelCount(), open);
    EXPECT_EQ(Confirm(*list), confirm);
    confirm->CloseButtonClick();
    list->CloseButtonClick();
    EXPECT_FALSE(WorldData::IsPauseShop());
    ASSERT_TRUE(Idle());
    EXPECT_EQ(WeaponWrites(), 0u);
    EXPECT_TRUE(Mine(Twins).IsExist()) << "a closed confirmation recycles nothing";
}

TEST_F(WeaponServerTest, PointsPastTheMedalsStackLimitAreRefused)
{
    Own({Sword, Twins});
    // The recycled weapon pays 10 points, so 995 medals would become 1005 and pass the stack
    // limit. The count asserted next shows that 995 alone still fits.
    player->AddItem(Medal, 995);
    ASSERT_EQ(player->CountItem(Medal), 995);
    WeaponRecycleListPanel* list = OpenRecycle();
    ASSERT_NE(list, nullptr);
    // Twins is not equipped, so the refusal can only come from the medal count, and the message
    // differs from the one for an equipped weapon.
    list->SelectCell(Listed(*list, Twins));
    WeaponRecycleConfirmPanel* confirm = Confirm(*list);
    ASSERT_NE(confirm, nullptr);
    EXPECT_FALSE(confirm->IsCanRecycle());
    EXPECT_EQ(confirm->MessageLabel()->Text(), SystemTextExt::Text(SystemText::WarningItemLimit));
    EXPECT_FALSE(confirm->DecisionButton()->IsEnabled());
}

// Follows one exchange from the tap to the server: the confirmation pays the points, marks the
// weapon deleted, closes, and has the list and its currency label refreshed. The Club has 10
// points, so the medals go from 0 to 10.
TEST_F(WeaponServerTest, ARecycledWeaponIsDeletedOnTheServerAndPaysItsPoints)
{
    Own({Sword, Twins, Club});
    ReadyToSave();
    WeaponRecycleListPanel* list = OpenRecycle();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->CurrencyLabel(), nullptr);
    EXPECT_EQ(list->CurrencyLabel()->Text(), "Medal: 0");
    list->Tab2ButtonClick();
    list->SelectCell(Listed(*list, Club));
    WeaponRecycleConfirmPanel* confirm = Confirm(*list);
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(confirm->IsCanRecycle());
    EXPECT_EQ(confirm->MessageLabel()->Color(), AbstractRoot::DefaultTextColor);
    EXPECT_TRUE(confirm->DecisionButton()->IsEnabled());
    confirm->DecisionButtonClick();
    EXPECT_TRUE(confirm->IsClosed());
    EXPECT_TRUE(Saving()) << "the reward is quick-saved with the deletion";
    EXPECT_EQ(player->CountItem(Medal), 10);
    EXPECT_EQ(list->CurrencyLabel()->Text(), "Medal: 10");
    // Looked at before Idle: the record is still among the user's weapons, but carries the
    // deletion mark that the write sends to the server.
    EXPECT_TRUE(Mine(Club).IsDelete());
    EXPECT_TRUE(list->List().empty()) << "the list is rebuilt without the recycled club";
    ItemGetPanel* gain = root->FindPanel<ItemGetPanel>();
    ASSERT_NE(gain, nullptr);
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(ServerRow(Club).is_null()) << "a weapon sent deleted is removed from the server";
    size_t recycles = 0;
    // Calls are picked by their action, so other reports sent to the same address do not disturb
    // the count.
    for (const auto& call : Calls("kpi.php")) {
        recycles += call.params.value("action", std::string()) == "Recycle" ? 1 : 0;
    }
    EXPECT_EQ(recycles, 1u);
    // The panel showing the gained item lies over the list, so it is closed first. The world's
    // pause must be gone once both are closed.
    gain->CloseButtonClick();
    list->CloseButtonClick();
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

// The Club is equipped here, so neither Slash weapon is held back by that rule.
TEST_F(WeaponServerTest, OnTheRecycleListFavouritesAreInertAndATappedKeptWeaponStaysListed)
{
    Own({Club, Sword, Twins});
    WeaponRecycleListPanel* list = OpenRecycle();
    ASSERT_NE(list, nullptr);
    list->SetFavorite(Listed(*list, Twins), true);
    EXPECT_FALSE(Mine(Twins).IsFavorite());
    list->SelectCell(Listed(*list, Twins));
    ASSERT_NE(Confirm(*list), nullptr);
    Confirm(*list)->CloseButtonClick();
    // Leaving the tab and returning builds the list anew, which would show whether the tapped
    // weapon had been taken out of it.
    list->Tab2ButtonClick();
    list->Tab1ButtonClick();
    EXPECT_EQ(Ids(*list), (std::vector<uint32_t>{Twins, Sword})) << "the tapped weapon is not held on top";
    list->CloseButtonClick();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(WeaponWrites(), 0u);
}

} // namespace
} // namespace kingdom::weapon_change_list_panel_test
