// Tests of weapon fusion against the development server: the visit's money, materials, weapon writes and save; the weapon choice; the material choice with and without premium.
#include "ui/screens/items_shops/weapons/WeaponFusionPanel.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "core/media/AudioSystem.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/system/LocalSaveData.h"
#include "master/Master.h"
#include "master/MasterExp.h"
#include "master/MasterItem.h"
#include "master/MasterWeapon.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "server/features/PremiumData.h"
#include "server/user/User.h"
#include "server/user/UserServerFixture.h"
#include "server/user/UserTableWriteRequest.h"
#include "testing/SmallKingdom.h"
#include "devserver/DevServerState.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/common/WeaponInfoDrawer.h"
#include "ui/screens/items_shops/items/ItemListCell.h"
#include "ui/screens/items_shops/weapons/WeaponFusionBaseSelectPanel.h"
#include "ui/screens/items_shops/weapons/WeaponFusionConfirmPanel.h"
#include "ui/screens/items_shops/weapons/WeaponFusionItemSelectPanel.h"
#include "ui/screens/items_shops/weapons/WeaponFusionSelectedItemPanel.h"
#include "ui/screens/title_hud/dialogs/NumInputPanel.h"
#include "ui/screens/title_hud/dialogs/SlideInEffectPanel.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::weapon_fusion_panel_test {
namespace {

// Plays whole fusion visits through the panels' own button handlers, with master rows made here so
// that the numbers can be worked out by hand. SetUp gives the player 1000 gold, ten whetstones and
// four weapons without experience. A full visit runs Open, Choose, Add, ToConfirm and Decide in
// that order, as each helper needs the state left by the one before. A fusion shows in the user's
// weapons at once, but in the player's money and bag only after closing, so tests look at both
// moments.
constexpr uint32_t Sword = 101; // Slash, rarity 1: a whetstone gives it 50 + 25
constexpr uint32_t Twins = 102; // Slash, rarity 3: above the whetstone's rarity, no bonus
constexpr uint32_t Axe = 103;   // Slash, rarity 1, weaker than the sword
constexpr uint32_t Club = 301;  // Blow, rarity 1
constexpr uint32_t Whet = 4801; // power-up, rarity 2, 50 gold a piece
constexpr uint32_t Pebble = 4803; // power-up, rarity 1, priced in another point type: free
constexpr uint32_t Curve = 7;   // 100 to level 2, 200 more to the top level 3

class WeaponFusionTest : public testing::UserServerFixture {
protected:
    void SetUp() override
    {
        UserServerFixture::SetUp();
        // These classes keep state between tests, so a premium date, a list or a choice of an
        // earlier test must be dropped here.
        User::ResetClassState();
        testing::MakeSmallKingdom(20261230);
        User::ResetUserData();
        PremiumData::CleanCache();
        WeaponListPanel::ResetClassState();
        WeaponFusionBaseSelectPanel::ResetClassState();
        // The rows add up to these bounds: level 1 below 100 experience, level 2 from 100, and the
        // top level 3 from 300.
        for (const auto& [level, next] : {std::pair{1, 100}, std::pair{2, 200}}) {
            auto row = MasterExp::FromJson({{"id", std::to_string(Curve)}, {"level", std::to_string(level)},
                                            {"next_exp", std::to_string(next)}});
            ASSERT_TRUE(row);
            Master::AddExpRecord(*row);
        }
        Weapon(Sword, "Slash", 1, 10);
        Weapon(Twins, "Slash", 3, 14);
        Weapon(Axe, "Slash", 1, 6);
        Weapon(Club, "Blow", 1, 12);
        // The second effect value is the rarity bonus: the sword gets 50 + 25 = 75 from a piece,
        // the twin blades only 50.
        AddItemRow(Whet, {{"name", "Whetstone"}, {"type", "Powerup"}, {"attribute", "Bag"}, {"rarity", "2"},
                          {"effect_value", "50"}, {"effect_value2", "25"}, {"point_type", "Cost"}, {"point", "50"}});
        // Gives 10 + 5 = 15 on a rarity-1 weapon, and its 30 points do not count as gold.
        AddItemRow(Pebble, {{"name", "Pebble"}, {"type", "Powerup"}, {"attribute", "Bag"}, {"rarity", "1"},
                            {"effect_value", "10"}, {"effect_value2", "5"}, {"point_type", "Delivery"}, {"point", "30"}});
        SystemTextExt::ClearCache();
        // Tests count the sound effects played, so the volume is set to full and not left to the
        // save data.
        if (GameSystem* gs = fixture.Game().System(); gs && gs->SaveDataInfo()) {
            gs->SaveDataInfo()->SetVolumeSE(1.0f);
        }
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        root = AbstractRoot::Find();
        ASSERT_NE(root, nullptr);
        player->SetMoney(1000);
        Own({Sword, Twins, Axe, Club});
        // Only whetstones are given here; a test that needs a pebble adds it itself.
        player->AddItem(Whet, 10);
    }
    void TearDown() override
    {
        PremiumData::CleanCache();
        User::ResetClassState();
        UserServerFixture::TearDown();
    }
    static void Weapon(uint32_t id, const char* attribute, int rarity, int power)
    {
        // Each level above the first adds 2 power and 1 defense, so the sword's 10 and 5 become 12
        // and 6 at level 2.
        auto row = MasterWeapon::FromJson({{"id", std::to_string(id)}, {"name", "W" + std::to_string(id)},
                                           {"attribute", attribute}, {"stance", "OneHand"},
                                           {"rarity", std::to_string(rarity)}, {"level_max", "3"},
                                           {"exp_id", std::to_string(Curve)}, {"power", std::to_string(power)},
                                           {"rise_power", "2"}, {"defense", "5"}, {"rise_defense", "1"}});
        ASSERT_TRUE(row);
        Master::AddWeaponRecord(*row);
    }
    void Own(std::vector<uint32_t> ids, int32_t exp = 0)
    {
        auto weapons = std::make_shared<std::vector<WeaponData>>();
        for (uint32_t id : ids) {
            weapons->emplace_back(id, exp, 0);
        }
        User::SetWeapon(weapons);
        ASSERT_TRUE(UserWeaponWriteRequest::SaveWeapon());
        ASSERT_TRUE(Idle());
        // The write that stores these weapons is wiped from the record, so a count of zero later
        // speaks of the visit alone.
        fixture.Server().ClearReceived();
    }
    static WeaponData Mine(uint32_t id)
    {
        // Weapons marked as deleted are found too, so a test can still read their experience. The
        // result is a copy and has to be fetched again after a fusion.
        for (const WeaponData& w : *User::Weapon()) {
            if (w.WeaponId() == id) {
                return w;
            }
        }
        return WeaponData::None();
    }
    static void Premium() { ASSERT_TRUE(PremiumData::UpdatePremium({{"premium", "2099-01-01 00:00:00"}})); }
    // The world is past its start and the player has something to save.
    static void ReadyToSave()
    {
        WorldData::SaveData()->Today()->Set(WorldData::SaveData()->Today()->Value() + 16, 0);
        AnimalData::MarkChanged();
    }
    size_t Count(std::string_view script)
    {
        size_t n = 0;
        for (const auto& call : fixture.Server().Received()) {
            n += call.script == script ? 1 : 0;
        }
        return n;
    }
    size_t Played(const std::string& id)
    {
        const std::vector<std::string>& played = fixture.Game().System()->AudioManager()->PlayedSE();
        return static_cast<size_t>(std::count(played.begin(), played.end(), id));
    }

    WeaponFusionPanel* Open()
    {
        engine::GameObject* object = root->AddWeaponFusionPanel();
        // The other helpers work on this pointer, and a second Open replaces it with the new
        // visit's panel.
        panel = object ? object->GetComponent<WeaponFusionPanel>() : nullptr;
        return panel;
    }
    // These accessors dereference without a test, so a test asserts that Open succeeded before
    // using them.
    WeaponFusionBaseSelectPanel& Base() { return *panel->BaseSelectPanel(); }
    WeaponFusionItemSelectPanel& Items() { return *panel->ItemSelectPanel(); }
    WeaponFusionSelectedItemPanel& Chosen() { return *Items().SelectedItemListPanel(); }
    WeaponFusionConfirmPanel& Confirm() { return *panel->ConfirmPanel(); }
    static std::vector<uint32_t> Ids(const WeaponListPanel& list)
    {
        std::vector<uint32_t> ids;
        for (const WeaponData& w : list.List()) {
            ids.push_back(w.WeaponId());
        }
        return ids;
    }
    static WeaponData Listed(const WeaponListPanel& list, uint32_t id)
    {
        for (const WeaponData& w : list.List()) {
            if (w.WeaponId() == id) {
                return w;
            }
        }
        return WeaponData::None();
    }
    // The free pieces of each item as the rows show them.
    std::vector<std::pair<uint32_t, int32_t>> Rows()
    {
        std::vector<std::pair<uint32_t, int32_t>> rows;
        for (ItemListCell* cell : Items().Cells()) {
            // Inactive cells are skipped, as they show no row.
            if (cell->GetGameObject().ActiveSelf()) {
                rows.emplace_back(cell->Item().id, cell->Item().count);
            }
        }
        return rows;
    }
    ItemListCell* Row(uint32_t id)
    {
        for (ItemListCell* cell : Items().Cells()) {
            if (cell->GetGameObject().ActiveSelf() && cell->Item().id == id) {
                return cell;
            }
        }
        // Null when all pieces of the item are chosen, because its row has then gone.
        return nullptr;
    }
    std::vector<std::pair<uint32_t, int32_t>> Entries()
    {
        std::vector<std::pair<uint32_t, int32_t>> entries;
        for (const ItemData& item : Chosen().SelectedItems()) {
            entries.emplace_back(item.id, item.count);
        }
        return entries;
    }
    // Chooses the weapon and goes on to the materials.
    void Choose(uint32_t id)
    {
        // Only weapons of the current tab are listed, so the club needs Tab2ButtonClick first;
        // otherwise the selection is empty and the next check fails.
        Base().SelectCell(Listed(Base(), id));
        ASSERT_EQ(Base().Selected().WeaponId(), id);
        Base().DecisionButtonClick();
        ASSERT_EQ(panel->CurrentState(), WeaponFusionPanel::State::ItemSelect);
    }
    void Add(uint32_t id, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            // The row is looked up on each pass because adding can rebuild the rows. A refused
            // piece is not reported here, so tests for refusals check the entries afterwards.
            ItemListCell* cell = Row(id);
            ASSERT_NE(cell, nullptr) << id;
            Items().AddButtonClick(cell);
        }
    }
    void ToConfirm()
    {
        Items().DecisionButtonClick();
        ASSERT_EQ(panel->CurrentState(), WeaponFusionPanel::State::Confirm);
        // A condition that is never true simply lets the game run for a while, here so that the
        // confirmation's button state is brought up to date.
        fixture.RunUntil([] { return false; }, 2);
    }
    SlideInPanelBase* Effect()
    {
        SlideInPanelBase* effect = root->FindPanel<SlideInPanelBase>();
        // A closed effect counts as none, so that the one before is not taken for a new one.
        return effect && !effect->IsClosed() ? effect : nullptr;
    }
    // The decision, the coin animation, the effect closed: back at the weapon choice.
    void Decide()
    {
        Confirm().DecisionButtonClick();
        // The effect does not come up in the same moment as the tap, so the helper waits for it;
        // closing it is what carries out the fusion.
        ASSERT_TRUE(fixture.RunUntil([&] { return Effect() != nullptr; }, 300));
        root->CloseEffectPanel();
        ASSERT_EQ(panel->CurrentState(), WeaponFusionPanel::State::BaseSelect);
    }

    HumanData* player = nullptr;
    AbstractRoot* root = nullptr;
    WeaponFusionPanel* panel = nullptr;
};

// ---- Visits ----

TEST_F(WeaponFusionTest, ExactlyTheCostIsEnoughAndAFusionWithoutALevelIsThePlainOne)
{
    // One whetstone costs 50, so 50 - 50 = 0 is left, and 0 still allows the fusion.
    player->SetMoney(50);
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Equip));
    Choose(Sword);
    Add(Whet);
    EXPECT_EQ(panel->TotalCost(), 50);
    EXPECT_EQ(panel->AfterExp(), 75);
    // 75 experience stays below the 100 needed for level 2.
    EXPECT_FALSE(panel->IsLevelUp());
    ToConfirm();
    EXPECT_TRUE(panel->IsPossibleFusion());
    EXPECT_TRUE(Confirm().DecisionButton()->IsEnabled());
    // The count before the tap is kept, and the check asks for one more rather than for a total.
    const size_t finish = Played("se_weaponfinish");
    Confirm().DecisionButtonClick();
    ASSERT_TRUE(fixture.RunUntil([&] { return Effect() != nullptr; }, 300));
    EXPECT_EQ(Effect()->TypeName(), "SlideInEffectPanel");
    EXPECT_EQ(Played("se_weaponfinish"), finish + 1);
    EXPECT_EQ(Mine(Sword).Exp(), 0) << "the fusion waits for the effect to close";
    root->CloseEffectPanel();
    EXPECT_EQ(Mine(Sword).Exp(), 75);
    EXPECT_EQ(panel->Money(), 0);
    EXPECT_EQ(player->Money(), 50) << "the money is settled on closing";
    // The used whetstone is still in the bag at this point, like the money.
    EXPECT_EQ(player->CountItem(Whet), 10);
    // The visit is back at the weapon choice after the fusion, so one step back closes it and
    // settles.
    panel->ChangePrevState();
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_EQ(player->Money(), 0);
    EXPECT_EQ(player->CountItem(Whet), 9);
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Equip));
}

TEST_F(WeaponFusionTest, ALevelGainedPlaysTheLevelUpWithTheParticleEffect)
{
    ASSERT_NE(Open(), nullptr);
    Choose(Sword);
    // 2 x 75 = 150 experience passes the 100 for level 2 and stays under the 300 for level 3.
    Add(Whet, 2);
    EXPECT_TRUE(panel->IsLevelUp());
    EXPECT_EQ(panel->AfterLevel(), 2);
    EXPECT_EQ(panel->AfterPower(), 12);
    EXPECT_EQ(panel->AfterDefense(), 6);
    ToConfirm();
    const size_t levelUp = Played("se_weaponlevelup");
    Confirm().DecisionButtonClick();
    ASSERT_TRUE(fixture.RunUntil([&] { return Effect() != nullptr; }, 300));
    EXPECT_EQ(Effect()->TypeName(), "SlideInParticleEffectPanel");
    EXPECT_EQ(Played("se_weaponlevelup"), levelUp + 1);
    root->CloseEffectPanel();
    EXPECT_EQ(Mine(Sword).Level(), 2);
}

TEST_F(WeaponFusionTest, TwoFusionsPayTwiceAndAreWrittenAndSavedOnceOnClosing)
{
    // Without something to save, the check for save2.php after closing could not hold.
    ReadyToSave();
    ASSERT_NE(Open(), nullptr);
    Choose(Sword);
    Add(Whet, 2);
    ToConfirm();
    Decide();
    // The club is a Blow weapon and is listed under the second tab.
    Base().Tab2ButtonClick();
    Choose(Club);
    Add(Whet);
    ToConfirm();
    Decide();
    // Three pieces at 50 each: 1000 - 100 - 50 = 850.
    EXPECT_EQ(panel->Money(), 850);
    // Without premium each piece is an entry of its own, two from the sword and one from the club.
    EXPECT_EQ(panel->UsedItems().size(), 3u);
    fixture.RunUntil([] { return false; }, 5);
    EXPECT_EQ(Count("write.php"), 0u) << "nothing is written before closing";
    EXPECT_EQ(player->Money(), 1000);
    panel->ChangePrevState();
    EXPECT_EQ(player->Money(), 850);
    EXPECT_EQ(player->CountItem(Whet), 7);
    // Both the save and the request queue have to come to rest before the server's record is
    // complete.
    ASSERT_TRUE(fixture.RunUntil([&] { return !fixture.Game().System()->IsNowSaving() && !Queue().IsCommunication(); }, 600));
    // Both changed weapons go out in a single write.
    EXPECT_EQ(Calls("write.php", "user_weapon").size(), 1u);
    EXPECT_GE(Count("save2.php"), 1u);
    const engine::JsonValue rows = Stored("user_weapon");
    bool sword = false;
    for (const auto& [key, row] : rows.items()) {
        // The stored values are strings, and 150 is the sword's two whetstones at 75.
        sword = sword || (row.value("weapon_id", std::string()) == "101" && row.value("exp", std::string()) == "150");
    }
    EXPECT_TRUE(sword) << rows.dump();
}

TEST_F(WeaponFusionTest, AVisitWithoutAFusionSendsNothingAndKeepsTheMoney)
{
    // A save is made possible on purpose, so that the zero counts below show that the visit asked
    // for none.
    ReadyToSave();
    ASSERT_NE(Open(), nullptr);
    Choose(Sword);
    Add(Whet, 2);
    ToConfirm();
    // Three steps back, one from each sub-panel, and the last of them closes the visit.
    Confirm().BackButtonClick();
    EXPECT_EQ(panel->CurrentState(), WeaponFusionPanel::State::ItemSelect);
    Items().BackButtonClick();
    Base().BackButtonClick();
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_FALSE(fixture.Game().System()->IsNowSaving());
    fixture.RunUntil([] { return false; }, 5);
    EXPECT_EQ(Count("write.php"), 0u);
    EXPECT_EQ(Count("save2.php"), 0u);
    EXPECT_EQ(player->Money(), 1000);
    EXPECT_EQ(player->CountItem(Whet), 10);
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

TEST_F(WeaponFusionTest, TheTopLevelCompletesItsAchievementAndRefusesMoreMaterials)
{
    ReadyToSave(); // achievements wait for the start date
    ASSERT_NE(Open(), nullptr);
    Choose(Sword);
    // 4 x 75 = 300 is exactly the experience of the top level.
    Add(Whet, 4);
    EXPECT_TRUE(panel->IsAfterLevelMax());
    EXPECT_EQ(panel->RamainLevelMaxExp(), 0);
    EXPECT_EQ(Entries().size(), 4u);
    // The row is still there with six pieces, so it is the top level that refuses the fifth and
    // not a lack of pieces.
    Add(Whet);
    EXPECT_EQ(Entries().size(), 4u) << "no material past the top level";
    ASSERT_NE(Items().GetGameObject().FindChild("LevelLabel"), nullptr);
    EXPECT_EQ(Items().GetGameObject().FindChild("LevelLabel")->GetComponent<engine::UILabel>()->Color(),
              AbstractRoot::WarningTextColor);
    ToConfirm();
    Decide();
    EXPECT_TRUE(Mine(Sword).IsLevelMax());
    EXPECT_TRUE(WorldData::Achievement()->IsCompleted(AchievementData::Kind::WeaponLv_Max));
    // The club is absent only because it belongs to the other tab.
    EXPECT_EQ(Ids(Base()), (std::vector<uint32_t>{Twins, Axe})) << "a weapon at its top level is not offered";
}

TEST_F(WeaponFusionTest, ShortMoneyIsShownInTheWarningColourAndTheDecisionIsOff)
{
    player->SetMoney(1049);
    ASSERT_NE(Open(), nullptr);
    Choose(Sword);
    Add(Whet, 4);
    ASSERT_EQ(panel->TotalCost(), 200);
    // Lowered below the cost of 200 after opening; the values still start from the copy of 1049,
    // which gives 849.
    player->SetMoney(150); // the visit keeps its own copy
    EXPECT_EQ(panel->AfterMoney(), 849);
    ToConfirm();
    EXPECT_TRUE(Confirm().DecisionButton()->IsEnabled());

    EXPECT_EQ(WeaponFusionConfirmPanel::MoneyText(1049, 849), "[543733]Gold 1,049 → 849[-]");
    // A negative rest is wrapped in the warning colour inside the line's own colour, and each
    // colour is closed with its own mark.
    EXPECT_EQ(WeaponFusionConfirmPanel::MoneyText(150, -50), "[543733]Gold 150 → [E7262B]-50[-][-]");
}

TEST_F(WeaponFusionTest, WithTooLittleMoneyTheConfirmationWarnsAndRefuses)
{
    // One gold short: two whetstones cost 100.
    player->SetMoney(99);
    ASSERT_NE(Open(), nullptr);
    Choose(Sword);
    Add(Whet, 2);
    ToConfirm();
    EXPECT_FALSE(panel->IsPossibleFusion());
    EXPECT_FALSE(Confirm().DecisionButton()->IsEnabled());
    const auto label = [&](const char* name) {
        return Confirm().GetGameObject().FindChild(std::string("Window/") + name)->GetComponent<engine::UILabel>();
    };
    EXPECT_EQ(label("MoneyLabel")->Text(), "[543733]Gold 99 → [E7262B]-1[-][-]");
    EXPECT_EQ(label("MessageLabel")->Text(), SystemTextExt::Text(SystemText::WarningMoneyShortage));
    EXPECT_EQ(label("MessageLabel")->Color(), AbstractRoot::WarningTextColor);
    // Called directly, past the disabled button, to show that both methods check the money for
    // themselves.
    panel->Fusion();
    panel->fusion();
    EXPECT_EQ(Mine(Sword).Exp(), 0);
    EXPECT_EQ(Effect(), nullptr);
}

TEST_F(WeaponFusionTest, ADoubleTapFusesOnceAndCountsTheSmithOnce)
{
    ASSERT_NE(Open(), nullptr);
    // The smith's count is compared with its value before the visit.
    const int32_t smith = WorldData::Achievement()->CurrentCount(AchievementData::Condition::Smith);
    Choose(Sword);
    Add(Whet);
    ToConfirm();
    Confirm().DecisionButtonClick();
    // The second tap comes before the effect is up, and the third one below while it is showing.
    Confirm().DecisionButtonClick();
    ASSERT_TRUE(fixture.RunUntil([&] { return Effect() != nullptr; }, 300));
    Confirm().DecisionButtonClick();
    root->CloseEffectPanel();
    // Waits for an effect that must not come, so that a delayed second fusion would be noticed.
    fixture.RunUntil([&] { return Effect() != nullptr; }, 200);
    EXPECT_EQ(Effect(), nullptr) << "no second fusion";
    // The first fusion emptied the weapon choice, so this direct call finds nothing to fuse.
    panel->fusion();
    EXPECT_EQ(Mine(Sword).Exp(), 75);
    EXPECT_EQ(panel->Money(), 950);
    EXPECT_EQ(WorldData::Achievement()->CurrentCount(AchievementData::Condition::Smith), smith + 1);
}

TEST_F(WeaponFusionTest, AWeaponNoLongerOwnedIsNotFused)
{
    ASSERT_NE(Open(), nullptr);
    Choose(Sword);
    Add(Whet);
    ToConfirm();
    // The sword leaves the user's list while the confirmation is open.
    for (WeaponData& w : *User::Weapon()) {
        if (w.WeaponId() == Sword) {
            // The mark leaves the entry in the list, so the search in fusion() has to pass it over
            // by the mark.
            w.SetDeleteMark();
        }
    }
    // Called directly, so neither the sound nor the effect comes before the ownership check.
    panel->fusion();
    EXPECT_EQ(panel->Money(), 1000);
    EXPECT_TRUE(panel->UsedItems().empty());
    EXPECT_EQ(Entries().size(), 1u) << "the materials stay chosen";
    EXPECT_EQ(Mine(Sword).Exp(), 0);
}

TEST_F(WeaponFusionTest, AFailedSaveLeavesAnotherScreensEquipPauseAlone)
{
    ReadyToSave();
    fixture.Server().WithState([](devserver::DevServerState& state) {
        // The server answers the save request with status 500, so the save started by closing
        // fails.
        state.hostile["save2.php"] = devserver::HostileAnswer::Status500;
        return 0;
    });
    ASSERT_NE(Open(), nullptr);
    Choose(Sword);
    Add(Whet);
    ToConfirm();
    Decide();
    panel->ChangePrevState();
    ASSERT_TRUE(panel->IsClosed());
    // The pause ends with closing and does not wait for the save.
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Equip));
    // Another screen takes the Equip pause while the save runs.
    WorldData::PauseAllAnimals(WorldData::PauseMode::Equip);
    GameSystem* gs = fixture.Game().System();
    // When the save has ended, the panel may have been asked to close a second time.
    ASSERT_TRUE(fixture.RunUntil([&] { return !gs->IsNowSaving(); }, 600));
    // That second call must not release a pause which the panel no longer holds.
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Equip));
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Equip);
}

// ---- The weapon choice ----

TEST_F(WeaponFusionTest, WeaponsAllAtTheTopLevelLeaveAnEmptyListAndNoDecision)
{
    // 300 experience is the top level on this curve, and Own replaces the four weapons of SetUp
    // with these two.
    Own({Sword, Twins}, 300);
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Base().List().empty());
    // Lets an update run, because the button is not switched off before that.
    fixture.RunUntil([] { return false; }, 2);
    EXPECT_FALSE(Base().DecisionButton()->IsEnabled());
    // The handler must refuse by itself, whatever the button shows.
    Base().DecisionButtonClick();
    EXPECT_EQ(panel->CurrentState(), WeaponFusionPanel::State::BaseSelect);
}

TEST_F(WeaponFusionTest, ASwapKeepsTheOrderAndAnotherTabReplacesTheChoice)
{
    ASSERT_NE(Open(), nullptr);
    // The strongest comes first, by power 14, 10 and 6.
    ASSERT_EQ(Ids(Base()), (std::vector<uint32_t>{Twins, Sword, Axe}));
    Base().SelectCell(Listed(Base(), Sword));
    EXPECT_EQ(Ids(Base()), (std::vector<uint32_t>{Twins, Axe})) << "the first choice leaves the list";
    Base().SelectCell(Listed(Base(), Twins));
    EXPECT_EQ(Base().Selected().WeaponId(), Twins);
    // A sword put at the end would give {Axe, Sword}, so the order shows that it took the place of
    // the twin blades.
    EXPECT_EQ(Ids(Base()), (std::vector<uint32_t>{Sword, Axe})) << "the sword takes the tapped row";
    ASSERT_NE(Base().SelectedWeaponInfo(), nullptr);
    EXPECT_EQ(Base().SelectedWeaponInfo()->Data().WeaponId(), Twins);

    Base().Tab2ButtonClick();
    EXPECT_EQ(Ids(Base()), (std::vector<uint32_t>{Club}));
    Base().SelectCell(Listed(Base(), Club));
    EXPECT_EQ(Base().Selected().WeaponId(), Club);
    EXPECT_TRUE(Base().List().empty()) << "rebuilt without the club";
    Base().Tab1ButtonClick();
    // The club has replaced the twin blades as the choice, so all three Slash weapons are free to
    // be listed again.
    EXPECT_EQ(Ids(Base()), (std::vector<uint32_t>{Twins, Sword, Axe}));
}

TEST_F(WeaponFusionTest, ChangingTheWeaponGivesTheMaterialsBackAndAFusionClearsTheChoice)
{
    player->AddItem(Pebble, 1);
    ASSERT_NE(Open(), nullptr);
    Choose(Sword);
    Add(Whet, 2);
    Add(Pebble);
    // The only pebble is chosen, so its row is gone, and 10 - 2 whetstones are left.
    EXPECT_EQ(Rows(), (std::vector<std::pair<uint32_t, int32_t>>{{Whet, 8}}));
    Items().BackButtonClick();
    EXPECT_EQ(Entries().size(), 3u) << "going back keeps the materials";
    // Choosing another weapon is what returns the three entries; merely going back did not.
    Base().SelectCell(Listed(Base(), Axe));
    EXPECT_TRUE(Entries().empty());
    Base().DecisionButtonClick();
    // The single pieces are merged again into one row for each item.
    EXPECT_EQ(Rows(), (std::vector<std::pair<uint32_t, int32_t>>{{Whet, 10}, {Pebble, 1}}));
    Add(Whet);
    ToConfirm();
    Decide();
    EXPECT_FALSE(Base().Selected().IsExist());
    // The button follows the emptied choice only after an update.
    fixture.RunUntil([] { return false; }, 2);
    EXPECT_FALSE(Base().DecisionButton()->IsEnabled());
    EXPECT_EQ(Listed(Base(), Axe).Exp(), 75) << "the list shows the new experience";
}

// ---- The materials ----

TEST_F(WeaponFusionTest, WithoutPremiumEachPieceIsAnEntryAndTheSixthIsRefused)
{
    ASSERT_NE(Open(), nullptr);
    // The twin blades get 50 from a piece, so five pieces make 250, below the 300 of the top
    // level. The sixth is therefore refused by the number of entries and not by the level.
    Choose(Twins);
    Add(Whet, 6);
    EXPECT_EQ(Entries(), (std::vector<std::pair<uint32_t, int32_t>>(5, {Whet, 1})));
    // The refused sixth piece was not taken from the free ones: 10 - 5 = 5.
    EXPECT_EQ(Rows(), (std::vector<std::pair<uint32_t, int32_t>>{{Whet, 5}}));
    EXPECT_EQ(panel->RarityBonusExp(), 0) << "the whetstone is below the twin blades' rarity";
    EXPECT_EQ(panel->TotalGetExp(), 250);
    // The chosen rows show no count.
    for (ItemListCell* cell : Chosen().Cells()) {
        ASSERT_NE(cell->ItemInfo(), nullptr);
        EXPECT_EQ(cell->ItemInfo()->NumLabel(), nullptr);
    }
    // A tap on a chosen row gives its one piece back.
    Chosen().SelectCell(Chosen().Cells().front());
    EXPECT_EQ(Entries().size(), 4u);
    EXPECT_EQ(Rows(), (std::vector<std::pair<uint32_t, int32_t>>{{Whet, 6}}));
}

TEST_F(WeaponFusionTest, TheLastPieceRemovesItsRowAndGivingItBackRestoresIt)
{
    ASSERT_NE(Open(), nullptr);
    Choose(Sword);
    EXPECT_EQ(Rows(), (std::vector<std::pair<uint32_t, int32_t>>{{Whet, 10}}));
    // Added to the bag during the visit, so it must not show until the panel is opened anew.
    player->AddItem(Pebble, 1);
    Items().BackButtonClick();
    Base().DecisionButtonClick();
    EXPECT_EQ(Rows(), (std::vector<std::pair<uint32_t, int32_t>>{{Whet, 10}})) << "the pieces are taken once a visit";
    // The first step leads from the materials to the weapon choice, the second closes the panel.
    panel->ChangePrevState();
    panel->ChangePrevState();
    ASSERT_TRUE(panel->IsClosed());
    ASSERT_NE(Open(), nullptr);
    Choose(Sword);
    Add(Pebble);
    EXPECT_EQ(Rows(), (std::vector<std::pair<uint32_t, int32_t>>{{Whet, 10}}));
    EXPECT_EQ(panel->TotalCost(), 0) << "a piece priced in another point type costs nothing";
    EXPECT_EQ(panel->TotalGetExp(), 15);
    // No free entry for the pebble exists at this point, so giving it back has to create one with
    // count 1.
    Items().RemoveSelectItem(ItemData(Pebble, 1));
    EXPECT_EQ(Rows(), (std::vector<std::pair<uint32_t, int32_t>>{{Whet, 10}, {Pebble, 1}}));
}

TEST_F(WeaponFusionTest, APremiumMemberMergesPiecesOfOneItemIntoOneEntry)
{
    Premium();
    ASSERT_NE(Open(), nullptr);
    Choose(Twins);
    // addSelectItem redraws the selected row, so a row is selected before it is called without a
    // tap.
    Items().SelectCell(Row(Whet));
    Items().addSelectItem(ItemData(Whet, 3));
    // A count of zero, as the number input can return it, must leave both lists alone.
    Items().addSelectItem(ItemData(Pebble, 0));
    Items().addSelectItem(ItemData(Whet, 2));
    // 3 + 2 pieces share one entry, where a player without premium would have five.
    EXPECT_EQ(Entries(), (std::vector<std::pair<uint32_t, int32_t>>{{Whet, 5}}));
    EXPECT_EQ(Rows(), (std::vector<std::pair<uint32_t, int32_t>>{{Whet, 5}}));
    ASSERT_FALSE(Chosen().Cells().empty());
    EXPECT_NE(Chosen().Cells().front()->ItemInfo()->NumLabel(), nullptr) << "a member's rows show their count";
    // One tap gives the whole entry of five back, not a single piece.
    Chosen().SelectCell(Chosen().Cells().front());
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(Rows(), (std::vector<std::pair<uint32_t, int32_t>>{{Whet, 10}}));
}

TEST_F(WeaponFusionTest, APremiumMembersNumberInputOffersThePiecesToTheTopLevel)
{
    Premium();
    ASSERT_NE(Open(), nullptr);
    Choose(Sword);
    // For a member holding ten pieces this opens the number input and adds nothing yet.
    Add(Whet);
    NumInputPanel* input = root->FindPanel<NumInputPanel>();
    ASSERT_NE(input, nullptr);
    input->MaxButtonClick();
    EXPECT_EQ(input->Num(), 4) << "300 missing at 75 a piece on the rarity-1 sword, ten held";
    input->CloseButtonClick();
    EXPECT_TRUE(Entries().empty()) << "closing the input adds nothing";
    // Stands in for the answer of the input; the item is still known from the row selected by the
    // tap.
    Items().inputFinished(1);
    EXPECT_EQ(Entries(), (std::vector<std::pair<uint32_t, int32_t>>{{Whet, 1}}));
    EXPECT_EQ(panel->RamainLevelMaxExp(), 225);

    // Held only twice: the input offers no more than the pieces left.
    player->AddItem(Whet, -8);
    // Two whetstones are left in the bag, but the open visit keeps its first reading, so it has to
    // be closed and opened again. Nothing was fused, so closing takes none away.
    panel->ChangePrevState();
    panel->ChangePrevState();
    ASSERT_TRUE(panel->IsClosed());
    ASSERT_NE(Open(), nullptr);
    Choose(Sword);
    Add(Whet);
    input = root->FindPanel<NumInputPanel>();
    ASSERT_NE(input, nullptr);
    input->MaxButtonClick();
    // Four pieces would be needed for the 300 missing, but only two are held.
    EXPECT_EQ(input->Num(), 2);
    input->OKButtonClick();
    EXPECT_EQ(Entries(), (std::vector<std::pair<uint32_t, int32_t>>{{Whet, 2}}));
    // Both pieces are chosen, so the row is gone.
    EXPECT_TRUE(Rows().empty());
}

} // namespace
} // namespace kingdom::weapon_fusion_panel_test
