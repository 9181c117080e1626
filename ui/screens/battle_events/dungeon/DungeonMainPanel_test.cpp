// Tests of the dungeon's heads-up panel over a real dungeon controller: taps by state, the shortcut items, automatic exploration, the numbers, the status drawer and the boost drawers.
#include "ui/screens/battle_events/dungeon/DungeonMainPanel.h"

#include <gtest/gtest.h>

#include "battle/DungeonData.h"
#include "battle/PartyManager.h"
#include "battle/PartyTestKit.h"
#include "core/system/GameSystem.h"
#include "field/Animal.h"
#include "field/DungeonController.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "master/MasterTrap.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/screens/title_hud/dialogs/FadePanel.h"
#include "server/features/PremiumData.h"
#include "server/user/User.h"
#include "server/user/UserItem.h"
#include "testing/AnimalModelTestAccess.h"
#include "testing/FieldFixture.h"
#include "testing/MasterRows.h"
#include "app/UiHelper.h"
#include "ui/framework/lists/AbstractGauge.h"
#include "ui/screens/battle_events/battle/DamageCell.h"
#include "ui/screens/battle_events/dungeon/DungeonBoostDrawer.h"
#include "ui/screens/battle_events/dungeon/DungeonRoot.h"
#include "ui/screens/battle_events/dungeon/DungeonStatusDrawer.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/items/ItemUseConfirmPanel.h"
#include "ui/screens/items_shops/shops/PremiumPanel.h"
#include "ui/screens/title_hud/widgets/SliderGauge.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom::dungeon_main_panel_test {
namespace {

using States = DungeonController::States;
using PartyMember = PartyManager::PartyData::PartyMember;

// Runs the panel inside a real controller, root and party, with small master tables written by the
// fixture. SetUp builds the tables, the party and the controller; a test adds its items and
// companions, calls Enter to load the models and reach the idle state, then drives the panel.
// Changes made directly to HP, the bag or the boosts do not reach the panel by themselves, so
// tests call TapIconEnabled(true) or UpdateBoostDrawers before looking. States are forced through
// a controller subclass where a tap has to meet one particular state.
constexpr uint32_t DungeonId = 3;
constexpr uint32_t HealTrap = 50;      // +30 HP, the player only
constexpr uint32_t BigHealTrap = 51;   // +80 HP, the player only
constexpr uint32_t HealAllTrap = 52;   // +20 HP, everyone
constexpr uint32_t SmallPotion = 4101; // HealTrap
constexpr uint32_t BigPotion = 4102;   // BigHealTrap
constexpr uint32_t GroupPotion = 4103; // HealAllTrap
constexpr uint32_t StrayPotion = 4104; // names no trap row
constexpr uint32_t PaidPotion = 4105;  // HealTrap, a charges item kept in the account's store
constexpr uint32_t Charm10 = 4201;     // trap avoid, 10 traps
constexpr uint32_t CharmEndless = 4202;
constexpr uint32_t Regen = 4301;

// Sets the state without running its start, so that each tap meets exactly that state.
class StateDungeonController : public DungeonController {
public:
    void ForceState(States s) { currentState = s; }
    void SetUserControlDisable(bool v) { SetIsUserControlDisable(v); }
};

// Writes one healing trap into the master tables, with the values as text as the rows hold them.
// The ASSERT leaves only this helper: a bad row fails the test, but the caller carries on.
void AddTrapRow(uint32_t id, const char* range, const char* value)
{
    auto trap = MasterTrap::FromJson({{"id", std::to_string(id)}, {"type", "AddHPVal"}, {"range", range},
                                      {"value", value}, {"count", "1"}, {"paramator", "Unavoidable"}});
    ASSERT_TRUE(trap);
    Master::AddTrapRecord(*trap);
}

// Holds what the tests share. The party, the companions and the model requests live here so that
// they last as long as the controller that works with them.
class DungeonMainPanelTest : public testing::FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        Frame(0.01f); // the game system empties the master tables on its first frame
        AnimalModelTestAccess::Capture(requests);
        // The party manager is set by hand, as CreateParty further down and Enter both go through
        // WorldData to reach it.
        WorldData::SetDungeonPartys(std::make_shared<PartyManager>());
        testing::AddDungeon(AreaName::dungeon_1, DungeonId, 1);
        testing::AddStage(DungeonId, 1, {{"step", "10"}, {"boss_group_id", "0"}, {"name", "Grotto"}});
        AddTrapRow(HealTrap, "PC", "30");
        AddTrapRow(BigHealTrap, "PC", "80");
        AddTrapRow(HealAllTrap, "All", "20");
        // The effect value is the trap's id written as text, which is the link trapOf follows from
        // the item to its row.
        testing::AddBagItemRow(SmallPotion, {{"type", "Trap"}, {"effect_value", std::to_string(HealTrap)}, {"name", "Small potion"}});
        testing::AddBagItemRow(BigPotion, {{"type", "Trap"}, {"effect_value", std::to_string(BigHealTrap)}, {"name", "Big potion"}});
        testing::AddBagItemRow(GroupPotion, {{"type", "Trap"}, {"effect_value", std::to_string(HealAllTrap)}, {"name", "Group potion"}});
        // 9999 matches none of the rows added above, so the lookup for this item finds nothing.
        testing::AddBagItemRow(StrayPotion, {{"type", "Trap"}, {"effect_value", "9999"}, {"name", "Stray potion"}});
        testing::AddBagItemRow(Charm10, {{"type", "TrapAvoid"}, {"effect_value", "10"}, {"name", "Charm"}});
        testing::AddBagItemRow(CharmEndless, {{"type", "TrapAvoid"}, {"effect_value", "-1"}, {"name", "Endless charm"}});
        testing::AddBagItemRow(Regen, {{"type", "Regenerate"}, {"effect_value", "5"}, {"name", "Regen"}});
        AnimalDataTestAccess::SetNowPoint(*player, std::make_shared<GamePoint>(AreaName::dungeon_1));
        WorldData::SaveCurrentAreaName(AreaName::dungeon_1);
        // All parameters get the same value, 50 of at most 255, so the player's strength does not
        // depend on what the base fixture made.
        for (const AnimalData::ParamCode code : AnimalData::ParamCodes) {
            AnimalData::Param p;
            p.Now = 50;
            p.Max = 255;
            AnimalDataTestAccess::SetParam(*player, code, p);
        }
        party = WorldData::DungeonPartys()->CreateParty(AreaName::dungeon_1, player);
        ASSERT_NE(party, nullptr);
        // The dungeon scene makes its own root on its UI root template.
        engine::DestroyImmediate(engine::GameObject::Find("UI Root"));
        controller = engine::GameObject::Create("AreaController")->AddComponent<StateDungeonController>();
        controller->Initialize();
        root = DungeonRoot::FindDungeonRoot();
        ASSERT_NE(root, nullptr);
        ASSERT_EQ(controller->Screen(), root);
    }
    // Automatic exploration, the premium data and the party manager are global state. They are
    // cleared here so that one test's settings do not reach the next, and before the base fixture
    // takes its own part down.
    void TearDown() override
    {
        GameSystem::SetDisableAutoExplore();
        PremiumData::CleanCache();
        AnimalModelTestAccess::Release();
        WorldData::SetDungeonPartys(nullptr);
        FieldFixture::TearDown();
    }
    // Enters with the party; the members' models load, and the party stands idle.
    DungeonMainPanel* Enter()
    {
        // EXPECT is used throughout this helper because ASSERT cannot be used in a function that
        // returns a value. Callers therefore test the returned panel for null themselves.
        EXPECT_TRUE(WorldData::DungeonPartys()->Departure(party));
        controller->StartDungeon(party);
        // Each round answers the model requests made so far and runs a frame, because loading can
        // ask for more. The limit of 20 rounds makes a stuck load fail the check below instead of
        // hanging the test.
        for (int i = 0; i < 20 && controller->isLoadingPartyMembers(); ++i) {
            AnimalModelTestAccess::AnswerWithBody(requests);
            Frame(0.05f);
        }
        EXPECT_FALSE(controller->isLoadingPartyMembers());
        // Waits until the world is no longer paused on entering, at most 10 frames.
        for (int i = 0; i < 10 && WorldData::IsPauseWorld(); ++i) {
            Frame(0.05f);
        }
        return root->MainPanel();
    }
    PartyMember& Me() { return *party->FindMember(player->ManId()); }
    // Adds a companion with the same parameters as the player, so that differences in HP come only
    // from what a test sets. Called before Enter, so that the member is there when the status
    // drawers are filled.
    PartyMember& Add(const std::string& name)
    {
        auto man = testing::AddKingdomCitizen(name, 20, ProfileData::SexCode::Male);
        AnimalDataTestAccess::SetNowPoint(*man, std::make_shared<GamePoint>(AreaName::dungeon_1));
        for (const AnimalData::ParamCode code : AnimalData::ParamCodes) {
            AnimalDataTestAccess::SetParam(*man, code, player->GetParam(code));
        }
        EXPECT_TRUE(WorldData::DungeonPartys()->AddParty(player, man.get()));
        // Keeps the citizen alive for the whole test; the local pointer ends with this function.
        companions.push_back(man);
        return *party->FindMember(man->ManId());
    }
    // Gives the id of the visible item, and 0 for a hidden or missing drawer alike, so a 0 means
    // that nothing is offered.
    static uint32_t Shown(ItemInfoDrawer* info)
    {
        return info && info->GetGameObject().ActiveSelf() ? info->Item().id : 0;
    }

    std::vector<AnimalModelTestAccess::Request> requests;
    std::shared_ptr<PartyManager::PartyData> party;
    std::vector<std::shared_ptr<HumanData>> companions;
    StateDungeonController* controller = nullptr;
    DungeonRoot* root = nullptr;
};

TEST_F(DungeonMainPanelTest, EnteringOpensTheMainPanelOnceWithTitleGaugeAndStatus)
{
    DungeonMainPanel* panel = Enter();
    ASSERT_NE(panel, nullptr);
    // A second request to open has to leave the first panel in place, which the pointer comparison
    // on the next line shows.
    root->AddMainPanel();
    EXPECT_EQ(root->MainPanel(), panel) << "the main panel opens once";
    EXPECT_EQ(panel->TitleLabel()->Text(), "Grotto");
    ASSERT_NE(panel->StepGauge(), nullptr);
    EXPECT_EQ(panel->StepGauge()->NowValue(), 0.0f);
    EXPECT_FALSE(panel->MenuPanel()->ActiveSelf());
    EXPECT_FALSE(panel->Fade()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel->TapIcon()->ActiveSelf()) << "the idle party invites a tap";
    EXPECT_TRUE(panel->StatusDrawer(0)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->StatusDrawer(1)->GetGameObject().ActiveSelf()) << "no second member";
    EXPECT_EQ(panel->StatusDrawer(0)->NameLabel()->Text(), Me().Name().value_or("?"));
}

TEST_F(DungeonMainPanelTest, ATapActsByTheControllersState)
{
    DungeonMainPanel* panel = Enter();
    ASSERT_NE(panel, nullptr);
    struct Case {
        States state;
        States after;
        bool autoExploreAfter;
    };
    // Exploration is switched on before each tap. The first four states switch it off and keep
    // their state; Battle and StageClear take the default branch, so it stays on.
    for (const Case c : {Case{States::Trap, States::Trap, false}, Case{States::Heal, States::Heal, false},
                         Case{States::Treasure, States::Treasure, false}, Case{States::Walking, States::Walking, false},
                         Case{States::Battle, States::Battle, true}, Case{States::StageClear, States::StageClear, true}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        controller->ForceState(c.state);
        GameSystem::SetEnableAutoExplore();
        panel->ScreenButtonClick();
        EXPECT_EQ(controller->CurrentState(), c.after);
        EXPECT_EQ(GameSystem::IsAutoExplore(), c.autoExploreAfter);
        GameSystem::SetDisableAutoExplore();
    }
    // Idle stands apart from the table because it is the one state the tap leaves, through a real
    // ChangeState.
    controller->ForceState(States::Idle);
    panel->ScreenButtonClick();
    EXPECT_EQ(controller->CurrentState(), States::Walking) << "an idle party walks";
}

TEST_F(DungeonMainPanelTest, ATapWhileWalkingStopsAtTheNextStep)
{
    DungeonMainPanel* panel = Enter();
    ASSERT_NE(panel, nullptr);
    panel->ScreenButtonClick();
    ASSERT_EQ(controller->CurrentState(), States::Walking);
    const int32_t step = party->Data()->Step();
    // The second tap only asks for a stop. The loop then allows up to 100 frames of 0.05 s, 5 s in
    // all, for the current step to finish.
    panel->ScreenButtonClick();
    for (int i = 0; i < 100 && controller->CurrentState() == States::Walking; ++i) {
        Frame(0.05f);
    }
    EXPECT_EQ(party->Data()->Step(), step + 1) << "one step, then the party stands";
    EXPECT_NE(controller->CurrentState(), States::Walking);
}

TEST_F(DungeonMainPanelTest, TapsAreRefusedWhileControlIsOffOrAnAlertOrGuideShows)
{
    DungeonMainPanel* panel = Enter();
    ASSERT_NE(panel, nullptr);
    controller->SetUserControlDisable(true);
    panel->ScreenButtonClick();
    EXPECT_EQ(controller->CurrentState(), States::Idle);
    // Control is given back before the loop; otherwise the refusals under the alert and the guide
    // would pass for the wrong reason.
    controller->SetUserControlDisable(false);
    for (const WorldData::PauseMode mode : {WorldData::PauseMode::Alert, WorldData::PauseMode::Guide}) {
        WorldData::PauseAllAnimals(mode);
        panel->ScreenButtonClick();
        EXPECT_EQ(controller->CurrentState(), States::Idle);
        // Each pause is lifted before the next begins, so the two modes are tested one at a time.
        WorldData::ResumeAllAnimals(mode);
    }
}

TEST_F(DungeonMainPanelTest, TheSingleHealIsHiddenAtFullHPAndOffersTheSmallestGain)
{
    player->AddItem(SmallPotion, 1);
    player->AddItem(BigPotion, 1);
    DungeonMainPanel* panel = Enter();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Me().IsMaxHP());
    EXPECT_EQ(Shown(panel->HealSingleItemInfo()), 0u) << "the player at full HP";
    EXPECT_EQ(Shown(panel->HealAllItemInfo()), 0u) << "everyone at full HP";
    // 100 HP are missing, more than either potion restores, so the gains stay apart at 30 and 80
    // and the small potion sorts first.
    Me().SetNowHP(Me().MaxHP() - 100);
    // Setting the HP does not tell the panel. Enabling the tap icon makes it choose the shortcuts
    // again.
    panel->TapIconEnabled(true);
    EXPECT_EQ(Shown(panel->HealSingleItemInfo()), SmallPotion) << "the smaller gain first";
}

TEST_F(DungeonMainPanelTest, HealAllTargetsTheLowestPercentageAndTheFirstOnATie)
{
    PartyMember& other = Add("Otto");
    player->AddItem(GroupPotion, 1);
    DungeonMainPanel* panel = Enter();
    ASSERT_NE(panel, nullptr);
    // Both at a half: the tie keeps the first position, the player's.
    Me().SetNowHP(Me().MaxHP() / 2);
    other.SetNowHP(other.MaxHP() / 2);
    // Checks the premise: unless both percentages are equal, the next line would not be testing a
    // tie.
    ASSERT_EQ(other.NowHPPersent(), Me().NowHPPersent());
    EXPECT_EQ(DungeonMainPanel::healAllTarget(*controller)->Who(), Me().Who()) << "a tie keeps the first";
    // One quarter against one half: the companion now has the lower percentage and replaces the
    // player although it stands later in the party.
    other.SetNowHP(other.MaxHP() / 4);
    EXPECT_EQ(DungeonMainPanel::healAllTarget(*controller)->Who(), other.Who()) << "the lowest percentage";
    panel->TapIconEnabled(true);
    EXPECT_EQ(Shown(panel->HealAllItemInfo()), GroupPotion);
    EXPECT_EQ(Shown(panel->HealSingleItemInfo()), 0u) << "an item for everyone is no single heal";
}

TEST_F(DungeonMainPanelTest, TrapAvoidOffersTheSmallestCountAndHidesWhileOneIsCarried)
{
    // The unlimited charm is added first, so the expected result cannot come from the order of
    // adding.
    player->AddItem(CharmEndless, 1);
    player->AddItem(Charm10, 1);
    DungeonMainPanel* panel = Enter();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Shown(panel->TrapAvoidItemInfo()), Charm10) << "10 before the unlimited one";
    // Uses the boost on the run's data directly, past the panel, which is why the shortcuts have
    // to be refilled before the check.
    ASSERT_TRUE(party->Data()->UseBoostItem(player, CharmEndless));
    panel->TapIconEnabled(true);
    EXPECT_EQ(Shown(panel->TrapAvoidItemInfo()), 0u);
}

TEST_F(DungeonMainPanelTest, HealItemsHealAndAreTakenButOnlyWhileHeldAndNamingATrap)
{
    player->AddItem(SmallPotion, 1);
    player->AddItem(StrayPotion, 1);
    DungeonMainPanel* panel = Enter();
    ASSERT_NE(panel, nullptr);
    Me().SetNowHP(Me().MaxHP() - 100);

    // The item is of type Trap and is held, but its row is missing, so useHealItem reaches neither
    // the healing nor the line that takes one.
    panel->useHealItem(ItemData(StrayPotion, 1));
    EXPECT_EQ(player->CountItem(StrayPotion), 1) << "an item naming no trap row is not used";

    panel->TapIconEnabled(true);
    ASSERT_EQ(Shown(panel->HealSingleItemInfo()), SmallPotion);
    // Used up elsewhere after the shortcut was filled: the shortcut heals nothing for free.
    player->AddItem(SmallPotion, -1);
    const int32_t hp = Me().NowHP();
    // The shortcut does nothing unless the controller is idle. Without this line the unchanged HP
    // could come from that check and not from the missing item.
    controller->ForceState(States::Idle);
    // The drawer still holds the potion but the bag has none, so the tap ends in a refill that
    // hides the drawer.
    panel->UseHealSingleItemButtonClick();
    EXPECT_EQ(Me().NowHP(), hp);
    EXPECT_EQ(Shown(panel->HealSingleItemInfo()), 0u) << "the shortcuts are filled again";

    player->AddItem(SmallPotion, 1);
    panel->TapIconEnabled(true);
    controller->ForceState(States::Idle);
    panel->UseHealSingleItemButtonClick();
    // The trap restores 30, and the one potion held goes from 1 to 0.
    EXPECT_EQ(Me().NowHP(), hp + 30);
    EXPECT_EQ(player->CountItem(SmallPotion), 0);
}

// A paid heal item lives in the account's store, not in the stored stacks: the single heal offers
// it, its tap asks first, and the answer heals and takes one from the store.
TEST_F(DungeonMainPanelTest, APaidHealItemIsUsedFromTheShortcutThroughItsConfirmation)
{
    testing::AddBagItemRow(PaidPotion, {{"type", "Trap"}, {"category", "Charges"},
                                        {"effect_value", std::to_string(HealTrap)}, {"name", "Paid potion"}});
    // Puts two of the item into the account's store, the place where charges items are counted.
    User::SetItem(std::make_shared<std::vector<std::shared_ptr<UserItem>>>(
        std::vector<std::shared_ptr<UserItem>>{std::make_shared<UserItem>(PaidPotion, 2)}));
    // Shows that CountItem does not see the store, so an ownership check built on it would refuse
    // this item.
    ASSERT_EQ(player->CountItem(PaidPotion), 0) << "no stored stack";
    DungeonMainPanel* panel = Enter();
    ASSERT_NE(panel, nullptr);
    Me().SetNowHP(Me().MaxHP() - 100);
    panel->TapIconEnabled(true);
    ASSERT_EQ(Shown(panel->HealSingleItemInfo()), PaidPotion);
    const int32_t hp = Me().NowHP();
    controller->ForceState(States::Idle);
    // Taps by path through the template, so the wiring from the button to the message table is
    // tested as well.
    ASSERT_TRUE(testing::UiHelper::Tap(testing::UiHelper::PathOf(panel->GetGameObject()) + "/MainPanel/HealSingle"));
    ItemUseConfirmPanel* confirm = root->FindPanel<ItemUseConfirmPanel>();
    ASSERT_NE(confirm, nullptr) << "a charges item asks first";
    // Opening the confirmation must not heal yet; HP changes only after the use button.
    EXPECT_EQ(Me().NowHP(), hp);
    ASSERT_TRUE(testing::UiHelper::Tap(testing::UiHelper::PathOf(confirm->GetGameObject()) + "/Buttons/UseButton"));
    EXPECT_EQ(Me().NowHP(), hp + 30);
    // One of the two is taken, and the bag listing and the store have to agree on the 1 that is
    // left.
    EXPECT_EQ(player->FindBagItem(PaidPotion).count, 1);
    ASSERT_EQ(User::Item()->size(), 1u);
    EXPECT_EQ(User::Item()->front()->Count(), 1) << "taken from the account's store";
}

TEST_F(DungeonMainPanelTest, ARegenerateItemFromThePickerIsUsedAsABoost)
{
    player->AddItem(Regen, 1);
    DungeonMainPanel* panel = Enter();
    ASSERT_NE(panel, nullptr);
    // The menu opens only while the party is idle, so the assertion below also confirms the state
    // Enter left behind.
    panel->MenuButtonClick();
    ASSERT_TRUE(panel->MenuPanel()->ActiveSelf());
    // Calls the method the picker's callback would call, without opening the picker.
    panel->useHealItem(ItemData(Regen, 1));
    EXPECT_TRUE(party->Data()->IsRegenerate());
    EXPECT_EQ(player->CountItem(Regen), 0);
    EXPECT_FALSE(panel->MenuPanel()->ActiveSelf()) << "the menu closes";
    // The drawer appears with no further call, because useBoostItem ends in closeMenu and that
    // updates the boost drawers.
    EXPECT_TRUE(panel->BoostDrawer(static_cast<int32_t>(DungeonBoostDrawer::BoostType::Regenerate))->GetGameObject().ActiveSelf());
}

TEST_F(DungeonMainPanelTest, AutomaticExplorationNeedsPremiumAndItsButtonTheFirstDungeon)
{
    DungeonMainPanel* panel = Enter();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->AutoExploreButton()->ActiveSelf()) << "hidden before the first dungeon";
    WorldData::Achievement()->SetComplete(AchievementData::Kind::FirstDungeon_1);
    // Called only to have the button evaluated again; completing the achievement does not do that
    // by itself.
    panel->HideAutoExploreObject();
    EXPECT_TRUE(panel->AutoExploreButton()->ActiveSelf());

    // Without premium the offer requires an idle party, so the same press opens nothing here and
    // the panel four lines later.
    controller->ForceState(States::Walking);
    panel->AutoExploreButtonClick();
    EXPECT_EQ(root->FindPanel<PremiumPanel>(), nullptr) << "not idle: nothing opens";
    controller->ForceState(States::Idle);
    panel->AutoExploreButtonClick();
    EXPECT_NE(root->FindPanel<PremiumPanel>(), nullptr) << "the premium offer";
    // Closes the offer and runs a frame before premium is granted, so that the following presses
    // meet the panel alone.
    root->FindPanel<PremiumPanel>()->Close();
    Frame(0.05f);

    ASSERT_TRUE(PremiumData::UpdatePremium({{"premium", "9999-12-31 00:00:00"}}));
    panel->AutoExploreButtonClick();
    EXPECT_TRUE(GameSystem::IsAutoExplore());
    // Set by hand so that the last check proves the stop clears the mark, not that it was never
    // set.
    DungeonController::setAutoExploreFinish(true);
    panel->AutoExploreButtonClick();
    EXPECT_FALSE(GameSystem::IsAutoExplore());
    EXPECT_FALSE(DungeonController::autoExploreFinished());
}

TEST_F(DungeonMainPanelTest, NumbersOfOneMemberStackByTheMissImageAndFlyToTheirAnchor)
{
    DungeonMainPanel* panel = Enter();
    ASSERT_NE(panel, nullptr);
    engine::GameObject* anchor = engine::GameObject::Create("Target");
    engine::GameObject* other = engine::GameObject::Create("Other");
    // Adds n numbers and returns the heights of those on the given target. No frame runs in
    // between, so all of them still count as starting and stack fully.
    const auto offsets = [&](AtlasImage miss, engine::GameObject* target, int n) {
        std::vector<float> ys;
        for (int i = 0; i < n; ++i) {
            panel->AddDamageCell(&target->GetTransform(), -5, 0, miss, 0);
        }
        for (engine::GameObject* cell : panel->DamageCells()) {
            const DamageCell* number = cell->GetComponent<DamageCell>();
            if (number && number->Target() == &target->GetTransform()) {
                ys.push_back(number->CorrectY());
            }
        }
        return ys;
    };
    // An image 46 high is below the minimum, so the step is 70 and three numbers stand at 0, 70
    // and 140.
    EXPECT_EQ(offsets(AtlasImage::miss_mark, anchor, 3), (std::vector<float>{0, 70, 140})) << "46 high: 70 apart";
    // The second target starts at 0 again although three numbers are already up, since the stack
    // is counted per target. Its step is the image's own 94.
    EXPECT_EQ(offsets(AtlasImage::encount_mark, other, 2), (std::vector<float>{0, 94})) << "94 high: its height";

    // Member 3 has no anchor of its own, so it takes the first one. The new cell is found at the
    // back because the list is in order of adding.
    panel->AddDamageCell(&anchor->GetTransform(), -5, 3, AtlasImage::None, 0);
    const DamageCell* last = panel->DamageCells().back()->GetComponent<DamageCell>();
    ASSERT_NE(last, nullptr);
    ASSERT_NE(last->Goal(), nullptr);
    EXPECT_EQ(last->Goal()->Name(), "DamageGoal");
    EXPECT_EQ(last->Goal()->Parent()->Name(), "Status1") << "member 3 flies to the first ally";
    panel->AddDamageCell(nullptr, -5, 0, AtlasImage::None, 0);
    // 3 + 2 + 1 = 6 numbers so far; the call with a null target adds none.
    EXPECT_EQ(panel->DamageCells().size(), 6u) << "nothing without a target";

}

// Enter is not called here, so the root has no main panel. Its requests have to pass without
// effect and must not open one.
TEST_F(DungeonMainPanelTest, WithoutAMainPanelTheRootShowsNothing)
{
    EXPECT_FALSE(root->HasMainPanel());
    EXPECT_FALSE(controller->IsEnableButton());
    root->ShowMicroAlert("nobody hears");
    root->SetTitleLabelText("nowhere");
    root->ShowMemberMark(0, AtlasImage::encount_mark);
    EXPECT_EQ(root->MainPanel(), nullptr);
}

TEST_F(DungeonMainPanelTest, TheStatusDrawerRisesAnimatedAndItsDamageGaugeTrailsThreeSeconds)
{
    DungeonMainPanel* panel = Enter();
    ASSERT_NE(panel, nullptr);
    DungeonStatusDrawer* status = panel->StatusDrawer(0);
    ASSERT_NE(status, nullptr);
    // The HP is lowered before the drawer is initialized, so 10 is its starting point and the 50
    // that follows counts as a rise.
    Me().SetNowHP(10);
    panel->InitializeStatusDrawer();
    const float max = static_cast<float>(Me().MaxHP());
    Me().SetNowHP(50);
    Frame(0.01f);
    EXPECT_EQ(status->HpGauge()->NowValue(), 50.0f);
    EXPECT_TRUE(status->HpGauge()->IsAnimation()) << "a rise animates";
    // 100 frames of 0.05 s give 5 s, enough for the rise to settle before the loss is measured.
    for (int i = 0; i < 100; ++i) {
        Frame(0.05f);
    }
    Me().SetNowHP(20);
    Frame(0.01f);
    EXPECT_EQ(status->HpGauge()->NowValue(), 20.0f);
    EXPECT_FALSE(status->HpGauge()->IsAnimation()) << "a loss jumps";
    EXPECT_EQ(status->HpDamageGauge()->NowValue(), 50.0f);
    // 0.01 s and 55 frames of 0.05 s make 2.76 s since the loss, just short of the delay. The 10
    // frames after the check bring it to 3.26 s.
    for (int i = 0; i < 55; ++i) {
        Frame(0.05f);
    }
    EXPECT_EQ(status->HpDamageGauge()->NowValue(), 50.0f) << "still 50 before 3 s";
    for (int i = 0; i < 10; ++i) {
        Frame(0.05f);
    }
    EXPECT_EQ(status->HpDamageGauge()->NowValue(), 20.0f) << "then it follows";
    EXPECT_EQ(status->HpLabel()->Text(), "20");
    // The target is a fraction of the maximum, while NowValue above is given in HP.
    EXPECT_EQ(status->HpGauge()->TargetValue(), 20.0f / max);
}

TEST_F(DungeonMainPanelTest, TheBannerShowsRegenerationBeforeTheStatusBoostAndSlidesOutWhenNeither)
{
    testing::AddBagItemRow(4401, {{"type", "StatusBoost"}, {"effect_value", "5"}, {"name", "Might"}});
    // Rows of strength 0 only cancel the boost of their type.
    testing::AddBagItemRow(4302, {{"type", "Regenerate"}, {"effect_value", "0"}});
    testing::AddBagItemRow(4402, {{"type", "StatusBoost"}, {"effect_value", "0"}});
    player->AddItem(Regen, 1);
    player->AddItem(4401, 1);
    DungeonMainPanel* panel = Enter();
    ASSERT_NE(panel, nullptr);
    DungeonStatusDrawer* status = panel->StatusDrawer(0);
    // Both boosts run at once, so the banner has to choose, and regeneration comes first.
    ASSERT_TRUE(party->Data()->UseBoostItem(player, Regen));
    ASSERT_TRUE(party->Data()->UseBoostItem(player, 4401));
    Frame(0.05f);
    ASSERT_NE(status->StatusLabelItemId(), nullptr);
    EXPECT_EQ(status->StatusLabelItemId()->Value(), Regen);
    EXPECT_EQ(status->StatusBackGround()->Color(), status->PoisonColor);
    EXPECT_TRUE(status->TweenObject()->ActiveSelf());
    // One second of frames lets the banner finish sliding in, so that the next change is seen on a
    // banner at rest.
    for (int i = 0; i < 20; ++i) {
        Frame(0.05f);
    }
    // Ends regeneration only. The status boost is still running and takes over the banner without
    // it sliding out.
    party->Data()->UseBoostItem(4302);
    Frame(0.05f);
    EXPECT_EQ(status->StatusLabelItemId()->Value(), 4401u);
    EXPECT_EQ(status->StatusBackGround()->Color(), status->CursedColor);
    EXPECT_TRUE(status->TweenObject()->ActiveSelf()) << "it changes in place";
    // Now neither boost is left. The second of frames that follows covers the slide out, after
    // which the object is hidden.
    party->Data()->UseBoostItem(4402);
    for (int i = 0; i < 20; ++i) {
        Frame(0.05f);
    }
    EXPECT_EQ(status->StatusLabelItemId()->Value(), 0u);
    EXPECT_FALSE(status->TweenObject()->ActiveSelf()) << "slid out and hidden";
}

TEST_F(DungeonMainPanelTest, AnUnlimitedEnemyAvoidBoostCountsInfinity)
{
    // As with the trap charms, -1 stands for a boost without a limit.
    testing::AddBagItemRow(4501, {{"type", "EnemyAvoid"}, {"effect_value", "-1"}, {"name", "Ward"}});
    player->AddItem(4501, 1);
    DungeonMainPanel* panel = Enter();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(party->Data()->UseBoostItem(player, 4501));
    // The boost was used on the run's data directly, so the drawers have to be updated by hand
    // before they are read.
    panel->UpdateBoostDrawers();
    DungeonBoostDrawer* ward = panel->BoostDrawer(static_cast<int32_t>(DungeonBoostDrawer::BoostType::EnemyAvoid));
    ASSERT_TRUE(ward->GetGameObject().ActiveSelf());
    EXPECT_EQ(ward->Label()->Text(), "\xE2\x88\x9E");
    EXPECT_TRUE(panel->BoostDrawer(0)->GetGameObject().ActiveSelf()) << "the treasure count always shows";
    EXPECT_FALSE(panel->BoostDrawer(static_cast<int32_t>(DungeonBoostDrawer::BoostType::ExpBoost))->GetGameObject().ActiveSelf());
}

} // namespace
} // namespace kingdom::dungeon_main_panel_test
