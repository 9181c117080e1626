// Tests of the player's dungeon run with a stand-in dungeon screen: entering, fights and boss rewards, the rewind and giving up, traps and healing items, the next stage, the results and the clear-message buckets.
#include "field/DungeonController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "battle/BattleMember.h"
#include "battle/DungeonData.h"
#include "battle/DungeonTrapAnalyze.h"
#include "battle/MatchData.h"
#include "battle/PartyManager.h"
#include "battle/PartyTestKit.h"
#include "core/system/LocalSaveData.h"
#include "field/DungeonScreen.h"
#include "field/cameras/AreaCamera.h"
#include "master/Master.h"
#include "master/MasterEffect.h"
#include "master/MasterEnemy.h"
#include "master/MasterEnemyGroup.h"
#include "master/MasterItem.h"
#include "master/MasterLimitedEvent.h"
#include "master/MasterTrap.h"
#include "master/MasterTrapLottery.h"
#include "core/resources/SystemTextExt.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "people/kinds/MonsterData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "testing/FieldFixture.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/dialogs/AnimatorPanel.h"
#include "ui/screens/items_shops/items/EquipItemSelectListPanel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/shops/ChargesShopListPanel.h"
#include "ui/screens/title_hud/dialogs/SlideInEffectPanel.h"
#include "app/UiHelper.h"
#include "testing/WorldFixture.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom::dungeon_controller_test {
namespace {

using States = DungeonController::States;
using Group = MatchData::Group;

// Records what the controller shows; fades finish at once.
class StandInDungeonScreen : public DungeonScreen {
public:
    // What one damage cell was asked to show. The transform and the last float are dropped, so
    // tests can't check them.
    struct Cell {
        int32_t value;
        int32_t memberNo;
        AtlasImage missImage;
    };
    void SetMainCamera(engine::Camera*) override {}
    void AddMainPanel() override { mainPanel = true; }
    bool HasMainPanel() const override { return mainPanel; }
    // Counted rather than flagged, so a test can tell results opened once from results opened
    // twice.
    void AddResultExpPanel() override { ++resultPanels; }
    void ShowMainPanel() override { shown = true; }
    void HideMainPanel() override { shown = false; }
    void InitializeStatusDrawer() override {}
    void UpdateBoostDrawers() override {}
    void TapIconEnabled(bool enabled) override { tapIcon = enabled; }
    void ShowAutoExploreObject() override {}
    void HideAutoExploreObject() override {}
    void SetTitleLabelText(const std::string& text) override { title = text; }
    void SetStepGauge(int32_t now, int32_t max, bool) override
    {
        gaugeNow = now;
        gaugeMax = max;
    }
    void ShowMicroAlert(const std::string& text) override { microAlerts.push_back(text); }
    // Because done runs inside the call, whatever the controller does behind a fade is finished
    // when the call returns, and tests need no frames for it.
    void StartFadeOut(std::function<void()> done) override { done(); }
    void StartFadeIn(std::function<void()> done) override { done(); }
    void EndFade() override {}
    void AddDamageCell(engine::Transform*, int32_t value, int32_t memberNo, AtlasImage missImage, float) override
    {
        cells.push_back({value, memberNo, missImage});
    }
    void ShowMemberMark(int32_t memberNo, AtlasImage mark) override { marks.emplace_back(memberNo, mark); }

    bool mainPanel = false;
    bool shown = false;
    bool tapIcon = false;
    int resultPanels = 0;
    std::string title;
    // -1 marks a gauge that was never set, which a real step 0 must not be mistaken for.
    int32_t gaugeNow = -1;
    int32_t gaugeMax = -1;
    std::vector<std::string> microAlerts;
    std::vector<Cell> cells;
    std::vector<std::pair<int32_t, AtlasImage>> marks;
};

// Opens the controller's inner steps to the tests.
class TestDungeonController : public DungeonController {
public:
    using DungeonController::enemyEvent;
    using DungeonController::endBossAppearEffect;
    using DungeonController::startBossAppearEffect;
    using DungeonController::trapEvent;
    // The camera decides whether nextStageTransition walks the party off: with null the stage
    // changes at once, whatever the animation mode.
    void SetCamera(AreaCamera* camera) { areaCamera = camera; }
};

// Ids shared by the fixture and its tests. The fixture's stage already names TrapLottery, but its
// rows come only from tests that want a trap.
constexpr uint32_t DungeonId = 3;
constexpr uint32_t EnemyAvoidItem = 302;
constexpr uint32_t TrapAvoidItem = 300;
constexpr uint32_t RewindItemId = 320;
constexpr uint32_t TrapId = 40;
constexpr uint32_t TrapLottery = 41;
constexpr uint32_t EnemyGroupId = 61;
constexpr uint32_t EnemyId = 10000;

// A failed ASSERT in a helper leaves only the helper. The failure is reported, yet the calling
// test goes on without the row.
void AddItem(uint32_t id, const char* type, const char* value)
{
    auto row = MasterItem::FromJson({{"item_id", std::to_string(id)}, {"type", type}, {"effect_value", value}, {"name", "Sand"}});
    ASSERT_TRUE(row);
    Master::AddItemRecord(*row);
}

// Prepares a small run: a dungeon with one stage of ten steps, one enemy in one group, and a party
// of the player alone that has already departed. StartDungeon is left to the tests, so they can
// change HP, rows or settings before the controller binds the party.
class DungeonRun : public testing::FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        Frame(0.01f); // the game system starts and empties the master tables first
        // A fixed seed makes the draws repeat from run to run.
        engine::Random::InitState(Seed);
        WorldData::SetDungeonPartys(std::make_shared<PartyManager>());
        testing::AddDungeon(AreaName::dungeon_1, DungeonId, 1);
        testing::AddStage(DungeonId, 1,
                          {{"step", "10"}, {"boss_group_id", "0"}, {"trap_lottery_id", std::to_string(TrapLottery)}});
        AddItem(EnemyAvoidItem, "EnemyAvoid", "2");
        AddItem(TrapAvoidItem, "TrapAvoid", "1");
        AddItem(RewindItemId, "Rewind", "1");
        Master::AddEnemyRecord(MasterEnemy::FromJson({{"id", std::to_string(EnemyId)}, {"name", "Slime"}, {"hp", "100"}}).value());
        engine::JsonValue group = {{"id", std::to_string(EnemyGroupId)}, {"reward_lottery_id", "0"}, {"exp", "10"}, {"date", "2024-01-01 00:00:00"}};
        // Only the second of the nine places holds an enemy, and 0 leaves a place empty. A fight
        // against this group therefore has exactly one enemy member.
        for (int i = 1; i <= 9; ++i) {
            group["enemy_id_" + std::to_string(i)] = i == 2 ? std::to_string(EnemyId) : "0";
        }
        Master::AddEnemyGroupRecord(MasterEnemyGroup::FromJson(group).value());
        AnimalDataTestAccess::SetNowPoint(*player, std::make_shared<GamePoint>(AreaName::dungeon_1));
        WorldData::SaveCurrentAreaName(AreaName::dungeon_1);
        // Every parameter stands at 50 of 255, which gives the player known values with room above
        // and below.
        for (const AnimalData::ParamCode code : AnimalData::ParamCodes) {
            AnimalData::Param p;
            p.Now = 50;
            p.Max = 255;
            AnimalDataTestAccess::SetParam(*player, code, p);
        }
        party = WorldData::DungeonPartys()->CreateParty(AreaName::dungeon_1, player);
        ASSERT_NE(party, nullptr);
        ASSERT_TRUE(WorldData::DungeonPartys()->Departure(party));
        controller = engine::GameObject::Create("AreaController")->AddComponent<TestDungeonController>();
        // The controller gets a plain pointer to the fixture's screen, so the screen has to live
        // as long as the controller uses it.
        controller->SetScreen(&screen);
    }
    void TearDown() override
    {
        // Automatic exploration and the dungeon parties are global, and tests switch them on. They
        // are reset here so that nothing carries over into the next test.
        GameSystem::SetDisableAutoExplore();
        WorldData::SetDungeonPartys(nullptr);
        FieldFixture::TearDown();
    }
    DungeonData& Run() { return *party->Data(); }
    // Lets the open banner finish its slide and taps it closed; false when none opened.
    bool CloseEffect()
    {
        Frame(0.1f);
        // The Ref becomes empty when the panel is destroyed, so the loop ends early for a banner
        // that closes by itself. The result is then false too, just as if none had opened.
        engine::Ref<SlideInEffectPanel> panel(engine::GameObject::FindObjectOfType<SlideInEffectPanel>());
        for (int i = 0; i < 15 && panel.Get(); ++i) {
            Frame(0.1f);
        }
        return panel.Get() && panel->MaskCollider() && testing::UiHelper::TapObject(*panel->MaskCollider());
    }
    // Looks the player up anew on each call. It may only be used while the player belongs to the
    // party, since the result of FindMember is dereferenced without a test.
    PartyManager::PartyData::PartyMember& Me() { return *party->FindMember(player->ManId()); }
    // Writes one trap and one lottery row that leads to it. With a single row the draw has no
    // choice, so the next trapEvent meets exactly this trap.
    void AddTrap(const char* type, const char* value, int count, ItemType guard = ItemType::None)
    {
        engine::JsonValue fields{{"id", std::to_string(TrapId)}, {"type", type},   {"value", value},
                                 {"count", std::to_string(count)}, {"paramator", "Unavoidable"}};
        // The guard type is written only when one is given. Without it trapEvent counts no
        // charges, whatever boosts the party has.
        if (guard != ItemType::None) {
            fields["guard_type"] = std::string(EnumUtility::GetName(guard));
        }
        auto trap = MasterTrap::FromJson(fields);
        ASSERT_TRUE(trap);
        Master::AddTrapRecord(*trap);
        auto lottery = MasterTrapLottery::FromJson(
            {{"id", "1"}, {"lottery_id", std::to_string(TrapLottery)}, {"trap_id", std::to_string(TrapId)}, {"wait", "10"}});
        ASSERT_TRUE(lottery);
        Master::AddTrapLotteryRecord(*lottery);
    }

    StandInDungeonScreen screen;
    std::shared_ptr<PartyManager::PartyData> party;
    // Not an owner: the controller belongs to its game object. A test that destroys the object
    // sets this to null.
    TestDungeonController* controller = nullptr;
};

// Alone in the party, the player is also its leader. The gauge must show 0 of 10, the ten being
// the step count of the fixture's stage row.
TEST_F(DungeonRun, EnteringBindsThePartyAndStandsIdle)
{
    controller->StartDungeon(party);
    EXPECT_EQ(controller->CurrentState(), States::Idle);
    EXPECT_EQ(controller->Player(), controller->Leader());
    ASSERT_NE(controller->Player(), nullptr);
    EXPECT_EQ(controller->Player()->Who(), player->ManId());
    EXPECT_TRUE(screen.mainPanel);
    EXPECT_EQ(screen.gaugeMax, 10);
    EXPECT_EQ(screen.gaugeNow, 0);

    // The first party stays bound. The tests that call StartDungeon again on the same controller
    // pass the same party, so the call changes nothing about the binding.
    auto other = std::make_shared<PartyManager::PartyData>(AreaName::dungeon_1, *player);
    controller->StartDungeon(other);
    EXPECT_EQ(controller->PartyDataOf(), party) << "a bound controller ignores a second party";
}

TEST_F(DungeonRun, APlayerWithoutHPEntersDeadWithTheRewindQuestion)
{
    // The HP must be gone before StartDungeon, because entering is what looks at them and chooses
    // Dead over Idle.
    Me().SetNowHP(0);
    controller->StartDungeon(party);
    EXPECT_EQ(controller->CurrentState(), States::Dead);
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(testing::UiHelper::TapAlertButton(SystemText::No)) << "the question offers No";
}

// The item's effect value of "2" gives two charges. Each call of enemyEvent takes one, from 2 to 1
// and then to 0, and neither starts a fight. The third call finds no charge left and takes the way
// of a real meeting.
TEST_F(DungeonRun, AnEnemyAvoidBoostOfTwoAvoidsTwoFights)
{
    controller->StartDungeon(party);
    ASSERT_EQ(Run().UseBoostItem(EnemyAvoidItem).count, 2);
    controller->enemyEvent();
    EXPECT_EQ(Run().GetBoostCount(ItemType::EnemyAvoid), 1);
    controller->enemyEvent();
    EXPECT_FALSE(Run().IsEnemyAvoid()) << "both charges are spent";
    EXPECT_NE(controller->CurrentState(), States::Battle);
    controller->enemyEvent();
    EXPECT_FALSE(Run().IsEnemyAvoid());
    // The third enemy appears; the stage has no enemy lottery, so the party stands.
    EXPECT_EQ(controller->CurrentState(), States::Idle);
}

TEST_F(DungeonRun, BackAtTheBossStepsBackAndTheBossShowsAgain)
{
    // Replaces the fixture's stage, which has no boss, with one whose boss group is 61, the value
    // of EnemyGroupId. It must be in place before the controller starts.
    testing::AddStage(DungeonId, 1, {{"step", "10"}, {"boss_group_id", "61"}});
    controller->StartDungeon(party);
    // Step 10 of 10 is where the boss stands. Back takes one step away, which leaves 9, so the
    // next step walked must meet the boss again.
    Run().SetStep(10);
    controller->startBossAppearEffect();
    EXPECT_EQ(controller->CurrentState(), States::Wait);
    ASSERT_TRUE(CloseEffect());
    ASSERT_EQ(AbstractRoot::Find()->FindPanels<AlertPanel>().size(), 1u);
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Back));
    EXPECT_EQ(Run().Step(), 9);
    EXPECT_EQ(controller->CurrentState(), States::Idle) << "after the fade the party stands";

    gs->SaveDataInfo()->SetExploreAnimationMode(LocalSaveData::AnimationMode::Skip);
    // The world stays paused while the alert closes, and the walk below should start only after
    // that. The limit of 20 frames keeps a pause that doesn't end from hanging the test.
    for (int i = 0; i < 20 && WorldData::IsPauseWorld(); ++i) {
        Frame(0.1f); // the closing alert
    }
    controller->ChangeState(States::Walking);
    for (int i = 0; i < 10 && Run().Step() < 10; ++i) {
        Frame(0.1f);
    }
    EXPECT_EQ(Run().Step(), 10);
    EXPECT_EQ(controller->CurrentState(), States::Wait) << "the boss appears again";
    EXPECT_TRUE(CloseEffect()) << "with its question";
    EXPECT_NE(testing::UiHelper::TopAlert(), nullptr);
}

// Each case walks with the poison of -10, which takes a tenth of the maximum HP. Full HP lose just
// that much, 3 HP stop at 1, and at 1 HP nothing is lost and no damage cell appears.
TEST_F(DungeonRun, PoisonNeverTakesTheLastHitPoint)
{
    AddItem(330, "Regenerate", "-10");
    gs->SaveDataInfo()->SetExploreAnimationMode(LocalSaveData::AnimationMode::Skip);
    controller->StartDungeon(party);
    ASSERT_TRUE(Run().UseBoostItem(330).IsExist());
    const int32_t max = Me().MaxHP();
    ASSERT_GE(max, 20);
    struct Case {
        int32_t hp, after;
        bool shown;
    };
    // Integer division, so a maximum of 125 would lose 12. The assert above keeps the loss at 2 or
    // more, which is enough to bring 3 HP down to 1.
    const int32_t loss = max / 10;
    for (const Case& c : {Case{max, max - loss, true}, Case{3, 1, true}, Case{1, 1, false}}) {
        SCOPED_TRACE(c.hp);
        Me().SetNowHP(c.hp);
        // The cells are emptied for each case, so their number speaks for this step alone.
        screen.cells.clear();
        controller->ChangeState(States::Walking);
        Frame(0.1f);
        EXPECT_EQ(Me().NowHP(), c.after);
        EXPECT_EQ(screen.cells.size(), c.shown ? 1u : 0u);
        // A walk still under way is ended first, so the next case begins a fresh step with its own
        // HP.
        if (controller->CurrentState() != States::Idle) {
            controller->CancelWalk();
            Frame(0.1f);
        }
    }
}

// Covers the way from the StageClear state to the results for a party of one. The two cases differ
// only in the elapsed time: 600 must move the world's clock and 0 must leave it alone, while the 7
// clear points are added in both.
TEST_F(DungeonRun, APlayerAloneAtTheEndGoesToTheResultsAndTheStageCostsItsTime)
{
    struct Case {
        const char* elapsed;
        bool advances;
    };
    engine::DestroyImmediate(&controller->GetGameObject()); // one controller per scene
    controller = nullptr;
    for (const Case& c : {Case{"600", true}, Case{"0", false}}) {
        SCOPED_TRACE(c.elapsed);
        testing::AddStage(DungeonId, 1, {{"step", "1"}, {"elapsed_time", c.elapsed}, {"clear_point", "7"}});
        auto* run = engine::GameObject::Create("AreaController")->AddComponent<TestDungeonController>();
        // Each case has a screen of its own, so the count of result panels starts at 0 again.
        StandInDungeonScreen own;
        run->SetScreen(&own);
        run->StartDungeon(party);
        // Step 1 of 1 with no next stage is what IsFinish asks for.
        Run().SetStep(1);
        // Both cases use the same party and the same run data, so the points pile up. The test
        // therefore compares with the total from before, not with 7.
        const int32_t points = Run().ClearPointTotal();
        const int32_t date = Today().Value();
        const float sec = Today().RunSec();
        GameSystem::Instance()->SetAutoExploreFinish(true); // the clear banner closes by itself
        run->ChangeState(States::StageClear);
        // Up to 100 frames cover the half-second wait, the banner and the way through stageClear.
        // The loop ends as soon as the results open.
        for (int i = 0; i < 100 && own.resultPanels == 0; ++i) {
            Frame(0.1f);
        }
        EXPECT_EQ(own.resultPanels, 1) << "no stage-clear panel for a party of one";
        EXPECT_EQ(Run().ClearPointTotal(), points + 7);
        // Either change counts as time having passed: a span may end on another day with the same
        // seconds, or on the same day with other ones.
        EXPECT_EQ(Today().Value() != date || Today().RunSec() != sec, c.advances);
        EXPECT_TRUE(run->IsFinish());
        // The controller is destroyed before its screen goes out of scope, since it still points
        // to that screen. This also makes room for the next case's controller.
        engine::DestroyImmediate(&run->GetGameObject());
    }
}

// DungeonGroup is static and goes by the saved current area, so changing that name is enough and
// no dungeon has to be started.
TEST_F(DungeonRun, BattleKindsFollowTheDungeon)
{
    struct Case {
        AreaName area;
        Group ordinary, boss;
    };
    // Each row gives an area and the two groups it must lead to, first for an ordinary fight and
    // then for a boss.
    const Case cases[] = {
        {AreaName::dungeon_1, Group::Dungeon, Group::DungeonBoss},
        {AreaName::dungeon_challenge1, Group::Pre1Dungeon, Group::Pre1DungeonBoss},
        {AreaName::dungeon_challenge3, Group::Pre3Dungeon, Group::Pre3DungeonBoss},
        {AreaName::dungeon_challenge4, Group::Pre4Dungeon, Group::Pre4DungeonBoss},
        {AreaName::dungeon_event_1, Group::EventDungeon, Group::EventDungeonBoss},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumUtility::GetName(c.area));
        WorldData::SaveCurrentAreaName(c.area);
        EXPECT_EQ(DungeonController::DungeonGroup(false), c.ordinary);
        EXPECT_EQ(DungeonController::DungeonGroup(true), c.boss);
    }
}

// One charge against three hits: the first hit shows 0 with the guard mark, the second and third
// do damage. The charge must not stretch over the whole trap, and the boost must be over
// afterwards.
TEST_F(DungeonRun, ATrapOfThreeHitsAgainstOneGuardChargeGuardsTheFirst)
{
    AddTrap("AddHPVal", "-25", 3, ItemType::TrapAvoid);
    controller->StartDungeon(party);
    ASSERT_EQ(Run().UseBoostItem(TrapAvoidItem).count, 1);
    // Full HP leave room for both hits, so the loss can be compared with the exact sum of the two
    // cells.
    Me().SetNowHP(Me().MaxHP());
    const int32_t hp = Me().NowHP();
    player->SetHappy(0);
    controller->trapEvent();
    ASSERT_EQ(screen.cells.size(), 3u);
    EXPECT_EQ(screen.cells[0].value, 0);
    EXPECT_EQ(screen.cells[0].missImage, AtlasImage::guard_mark);
    EXPECT_LT(screen.cells[1].value, 0);
    EXPECT_LT(screen.cells[2].value, 0);
    EXPECT_EQ(Me().NowHP(), hp + screen.cells[1].value + screen.cells[2].value);
    EXPECT_FALSE(Run().IsTrapAvoid()) << "three charges are spent, which ends the boost";
    EXPECT_TRUE(controller->IsHitTrap());
    EXPECT_EQ(controller->CurrentState(), States::Trap);
}

TEST_F(DungeonRun, DamageOfTwentyFiveCostsTwoHappinessAndAHealCostsNone)
{
    AddTrap("AddHPVal", "-25", 1);
    controller->StartDungeon(party);
    player->SetHappy(0);
    controller->trapEvent();
    ASSERT_EQ(screen.cells.size(), 1u);
    // The weapon's defence may soften the blow; happiness falls by ceil(value / 10).
    const int32_t value = screen.cells[0].value;
    EXPECT_EQ(player->Happy(), static_cast<int32_t>(std::ceil(static_cast<float>(value) * 0.1f)));
    // The line above follows the damage really shown. For an untouched -25 the result is fixed as
    // well: -2.5 rounds up to -2, whereas rounding down would give -3.
    if (value == -25) {
        EXPECT_EQ(player->Happy(), -2);
    }

    // Empties the master tables, so the lottery can draw only the heal added below. The dungeon
    // and its stage go with them and have to be entered again, while the controller and its party
    // stay as they are.
    Master::Initialize();
    testing::AddDungeon(AreaName::dungeon_1, DungeonId, 1);
    testing::AddStage(DungeonId, 1, {{"step", "10"}, {"trap_lottery_id", std::to_string(TrapLottery)}});
    AddTrap("AddHPVal", "30", 1);
    player->SetHappy(0);
    controller->trapEvent();
    // A tenth of a positive value is positive, and Trap passes only negative amounts on to the
    // happiness.
    EXPECT_EQ(player->Happy(), 0);
    EXPECT_EQ(controller->CurrentState(), States::Heal);
}

TEST_F(DungeonRun, TheTrapAnalyserLoadsEachTrapEffectOnceAndNothingWithoutSound)
{
    // Two effects that share one sound, so loading effects once and requesting sounds once can be
    // told apart: two names are expected in the one list and a single entry in the other.
    for (const auto& [id, name, se] : {std::tuple{"70", "ef_spike", "se_spike"}, std::tuple{"71", "ef_gas", "se_spike"}}) {
        auto row = MasterEffect::FromJson({{"id", id}, {"name", name}, {"se", se}});
        ASSERT_TRUE(row);
        Master::AddEffectRecord(*row);
    }
    auto trap = [](const char* id, const char* effect) {
        auto row = MasterTrap::FromJson({{"id", id}, {"type", "AddHPVal"}, {"value", "-5"}, {"count", "1"}, {"effect_id", effect}});
        ASSERT_TRUE(row);
        Master::AddTrapRecord(*row);
    };
    // Traps 50 and 51 have the same effect and 52 the other one. The lottery below also lists 50
    // twice, so repeats occur both between traps and between lottery rows: four rows for two
    // effects.
    trap("50", "70");
    trap("51", "70");
    trap("52", "71");
    int lotteryRow = 10;
    for (const char* id : {"50", "51", "52", "50"}) {
        // Each lottery row gets an id of its own, 11 to 14, even where the trap repeats.
        auto row = MasterTrapLottery::FromJson(
            {{"id", std::to_string(++lotteryRow)}, {"lottery_id", std::to_string(TrapLottery)}, {"trap_id", id}, {"wait", "1"}});
        ASSERT_TRUE(row);
        Master::AddTrapLotteryRecord(*row);
    }
    // The fixture's stage 1 names the same lottery, so going through the whole dungeon meets every
    // trap a second time.
    testing::AddStage(DungeonId, 2, {{"step", "5"}, {"trap_lottery_id", std::to_string(TrapLottery)}});

    // The volume has to be 0 before Set is called. The analyser must then load nothing at all,
    // neither effects nor sounds.
    gs->SaveDataInfo()->SetVolumeSE(0.0f);
    auto* silent = engine::GameObject::Create("Silent")->AddComponent<DungeonTrapAnalyze>();
    silent->Set(DungeonId);
    EXPECT_TRUE(silent->EffectCheck().empty());
    EXPECT_TRUE(silent->Cache().empty());

    gs->SaveDataInfo()->SetVolumeSE(1.0f);
    // A second analyser is used, so the expected names come from this one alone and the silent one
    // has no part in them.
    auto* analyser = engine::GameObject::Create("Analyser")->AddComponent<DungeonTrapAnalyze>();
    analyser->Set(DungeonId);
    EXPECT_EQ(analyser->EffectCheck(), (std::vector<std::string>{"ef_spike", "ef_gas"}));
    EXPECT_EQ(analyser->Cache().size(), 1u) << "a sound shared by two effects is requested once";
    // Effect 70 is the row of "ef_spike", so both calls ask for an effect already loaded, once by
    // name and once by id. The list must stay at two.
    analyser->effectLoad(std::string("ef_spike"));
    analyser->effectLoad(70u);
    EXPECT_EQ(analyser->EffectCheck().size(), 2u) << "by name or by id, an effect loads once";
}

// A lost fight rewound: the enemies keep their wounds but lose their SP, the allies stand up whole.
TEST_F(DungeonRun, ARematchRestoresTheAlliesAndKeepsTheEnemiesWounds)
{
    controller->StartDungeon(party);
    // Two items are given, so the 1 left at the end shows that exactly one was used.
    player->AddItem(RewindItemId, 2);
    ASSERT_TRUE(controller->CreateBattle(EnemyGroupId, false));
    const std::shared_ptr<BattleData> battle = controller->CurrentBattleData();
    ASSERT_EQ(battle->EnemyMembers().size(), 1u);
    ASSERT_EQ(battle->AllyMembers().size(), 1u);
    BattleMember& enemy = *battle->EnemyMembers().front();
    BattleMember& ally = *battle->AllyMembers().front();
    // The maximum must allow for 80, or the check at the end would look for a wound that could
    // never have been set.
    ASSERT_GE(enemy.MaxHP(), 80);
    enemy.SetNowHP(80);
    enemy.SetNowSP(20);
    ally.SetNowHP(0);
    ally.SetNowCP(3);
    // 3 lies below the maximum, so a refill of the CP can be told from CP left as they were.
    ASSERT_LT(3, ally.MaxCP());
    // Moves the turn off 0, so that the 0 expected after the rematch proves a reset.
    battle->NextTurn();
    battle->SetCurrentResult(BattleData::Result::Lose);

    controller->useRewindItemButtonClick();
    // The amulet choice comes first; the rematch starts when it closes.
    EquipItemSelectListPanel* amulets = AbstractRoot::Find()->FindPanel<EquipItemSelectListPanel>();
    ASSERT_NE(amulets, nullptr);
    EXPECT_EQ(battle->CurrentResult(), BattleData::Result::Lose) << "nothing is rewound before";
    // Closing the list starts the rematch at once, so the checks can follow without a frame in
    // between.
    amulets->Close();
    // The references to the enemy and the ally are still good because the battle is the same
    // object. A rematch that built a new one would leave the checks below looking at the old
    // members.
    EXPECT_EQ(controller->CurrentBattleData(), battle) << "the same fight goes on";
    EXPECT_EQ(enemy.NowHP(), 80);
    EXPECT_EQ(enemy.NowSP(), 0);
    EXPECT_EQ(ally.NowHP(), ally.MaxHP());
    EXPECT_EQ(ally.NowCP(), ally.MaxCP());
    EXPECT_EQ(battle->CurrentResult(), BattleData::Result::None);
    EXPECT_EQ(battle->Turn(), 0);
    EXPECT_EQ(player->FindBagItem(RewindItemId).Count(), 1);
    EXPECT_EQ(controller->CurrentState(), States::Battle);
}

// A death by a trap rewound: full HP, the SP before the last change, one step back (never below 0).
TEST_F(DungeonRun, ARevivalWithoutAFightStepsBackOnce)
{
    struct Case {
        int32_t step, after;
    };
    controller->StartDungeon(party);
    for (const Case& c : {Case{4, 3}, Case{0, 0}}) {
        SCOPED_TRACE(c.step);
        player->AddItem(RewindItemId, 1);
        Run().SetStep(c.step);
        // Leaves the SP at 0 with 30 remembered as the value before, which the assert confirms. A
        // revival that restores 30 can then be told from one that leaves 0.
        Me().SetHPSP(Me().NowHP(), 0, 30, 5);
        ASSERT_EQ(Me().PrevSP(), 30);
        controller->useRewindItemButtonClick();
        EXPECT_EQ(Me().NowHP(), Me().MaxHP());
        EXPECT_EQ(Me().NowSP(), 30);
        EXPECT_EQ(Run().Step(), c.after);
        EXPECT_EQ(screen.gaugeNow, c.after);
        // Each case adds one item and uses one, so the bag is empty again for the next.
        EXPECT_EQ(player->FindBagItem(RewindItemId).Count(), 0);
        EXPECT_EQ(controller->CurrentState(), States::Idle);
    }
}

// Giving up after a lost fight: a challenge dungeon takes everything, an ordinary one leaves the HP.
TEST_F(DungeonRun, GivingUpAfterALostFightLeavesTheDungeon)
{
    struct Case {
        AreaName area;
        bool emptied;
    };
    controller->StartDungeon(party);
    for (const Case& c : {Case{AreaName::dungeon_challenge3, true}, Case{AreaName::dungeon_1, false}}) {
        SCOPED_TRACE(EnumUtility::GetName(c.area));
        // Leaving clears this flag, so it is set again for each case. Otherwise the second case
        // would pass its check without the player having left.
        player->SetDungeonFlag(true);
        // The first case ends with HP and SP at 0, so both are refilled before the next fight is
        // made from the party.
        Me().SetNowHP(Me().MaxHP());
        Me().SetNowSP(Me().MaxSP());
        WorldData::SaveCurrentAreaName(c.area);
        ASSERT_TRUE(controller->CreateBattle(EnemyGroupId, false));
        BattleMember& ally = *controller->CurrentBattleData()->AllyMembers().front();
        // These values are set on the fighter, not on the party member. Finding 40 and 10 on the
        // member afterwards shows that the ordinary dungeon carries the fight's outcome over; the
        // challenge dungeon must end at 0 instead.
        ally.SetNowHP(40);
        ally.SetNowSP(10);
        controller->CurrentBattleData()->SetCurrentResult(BattleData::Result::Lose);

        controller->rewindConfirm();
        // Two alerts in a row: No turns down the rewind and brings up a warning, and the Yes of
        // that warning gives up. A missing button makes the tap fail, so the asserts check both
        // alerts as well.
        ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::No));
        ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes)) << "the warning's Yes";
        EXPECT_EQ(controller->CurrentBattleData(), nullptr) << "the fight is over";
        EXPECT_FALSE(player->IsDungeon()) << "the entrance is reached";
        if (c.emptied) {
            EXPECT_EQ(Me().NowHP(), 0);
            EXPECT_EQ(Me().NowSP(), 0);
            EXPECT_EQ(party->ActiveMemberCount(), 0);
        } else {
            EXPECT_EQ(Me().NowHP(), 40);
            EXPECT_EQ(Me().NowSP(), 10);
        }
        // Waits for closing alerts to disappear, because the next case taps whichever alert is on
        // top.
        for (int i = 0; i < 20 && testing::UiHelper::TopAlert(); ++i) {
            Frame(0.1f);
        }
    }
}

TEST_F(DungeonRun, WithoutARewindItemTheQuestionOffersTheShopThenYes)
{
    controller->StartDungeon(party);
    ASSERT_EQ(player->FindBagItem(RewindItemId).Count(), 0);
    controller->rewindConfirm();
    // The tap fails when the alert has no such button, which is how the test sees that Yes isn't
    // offered without an item.
    EXPECT_FALSE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    // The item arrives while the first question is still open. That question keeps its shop
    // button; only the one opened after the shop has a Yes.
    player->AddItem(RewindItemId, 1); // bought in the shop
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Shop));
    AbstractRoot* ui = AbstractRoot::Find();
    ASSERT_NE(ui, nullptr);
    auto* shop = ui->FindPanel<ChargesShopListPanel>();
    ASSERT_NE(shop, nullptr) << "the gem shop's list opens, empty here";
    shop->CloseButtonClick();
    ASSERT_NE(testing::UiHelper::TopAlert(), nullptr) << "the question comes back when the shop closes";
    // This Yes must act on the item received in the meantime, and the empty bag below shows that
    // it was used.
    EXPECT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    EXPECT_EQ(player->FindBagItem(RewindItemId).Count(), 0) << "the item rewinds the run";
}

// Healing while poisoned: a healing Regenerate item replaces the poison and exploration resumes.
TEST_F(DungeonRun, AHealingItemEndsThePoisonAndExplorationResumes)
{
    AddItem(330, "Regenerate", "-10");
    // The two items have the same type and differ in sign: -10 poisons and 20 heals.
    AddItem(331, "Regenerate", "20");
    controller->StartDungeon(party);
    ASSERT_TRUE(Run().UseBoostItem(330).IsExist());
    // Full HP rule out the verge of death, so poison alone decides whether exploration resumes.
    Me().SetNowHP(Me().MaxHP());
    player->AddItem(331, 1);
    // Switched off first, so that automatic exploration found running below can only have been
    // started by useHealItem.
    GameSystem::SetDisableAutoExplore();
    controller->useHealItem(player->FindBagItem(331));
    ASSERT_TRUE(Run().GetBoostItem(ItemType::Regenerate).IsExist());
    EXPECT_EQ(Run().GetBoostItem(ItemType::Regenerate).id, 331u) << "the poison is over";
    EXPECT_TRUE(GameSystem::IsAutoExplore());
    EXPECT_TRUE(controller->AutoExploreCancelMessage().empty());

    // Still poisoned (the same poison again): exploration stays off and the message is emptied.
    GameSystem::SetDisableAutoExplore();
    player->AddItem(330, 1);
    controller->useHealItem(player->FindBagItem(330));
    EXPECT_FALSE(GameSystem::IsAutoExplore());
    EXPECT_TRUE(controller->AutoExploreCancelMessage().empty());
}

TEST_F(DungeonRun, ATrapItemHealsThroughItsTrapAndIsTakenOnlyWithATrapRow)
{
    // The trap id written into the item's effect value. 45 has a trap row and 46 has none, so the
    // second item finds nothing to work through.
    struct Case {
        const char* trap;
        bool exists;
    };
    for (const Case& c : {Case{"45", true}, Case{"46", false}}) {
        SCOPED_TRACE(c.trap);
        // The same item id is written in both cases, and the row of the current case must be the
        // one that counts.
        AddItem(340, "Trap", c.trap);
        auto heal = MasterTrap::FromJson({{"id", "45"}, {"type", "AddHPVal"}, {"value", "30"}, {"count", "1"}, {"paramator", "Unavoidable"}});
        ASSERT_TRUE(heal);
        Master::AddTrapRecord(*heal);
        controller->StartDungeon(party);
        // Half of the HP leave room for the heal. At full HP it couldn't be seen.
        Me().SetNowHP(Me().MaxHP() / 2);
        const int32_t hp = Me().NowHP();
        // Starting from two items, 1 left means used and 2 left means refused.
        player->AddItem(340, 2);
        controller->useHealItem(player->FindBagItem(340));
        EXPECT_EQ(player->FindBagItem(340).Count(), c.exists ? 1 : 2);
        EXPECT_EQ(Me().NowHP() > hp, c.exists);
        if (c.exists) {
            EXPECT_EQ(controller->CurrentState(), States::Heal);
        }
        // Takes away whatever is left, so the next case starts from two items again.
        player->AddItem(340, -player->FindBagItem(340).Count());
    }
}

// An ambush: the mark over the member, the monster banner, then a fight against the trap's group.
TEST_F(DungeonRun, AnEncounterTrapFightsItsGroup)
{
    // The value of an Encounter trap is the id of the enemy group to fight. Its single hit gives
    // exactly one mark.
    AddTrap("Encounter", std::to_string(EnemyGroupId).c_str(), 1);
    controller->StartDungeon(party);
    controller->trapEvent();
    ASSERT_EQ(screen.marks.size(), 1u);
    EXPECT_EQ(screen.marks.front(), std::make_pair(0, AtlasImage::encount_mark));
    // This trap has no effect to wait for, so one frame is enough for trapProc to start the
    // monster's banner.
    Frame(0.1f);
    EXPECT_EQ(controller->CurrentState(), States::Wait) << "the monster appears";
    ASSERT_TRUE(CloseEffect());
    // The fight begins a few frames after the banner closes. The limit keeps a fight that doesn't
    // come from hanging the test.
    for (int i = 0; i < 5 && controller->CurrentState() == States::Wait; ++i) {
        Frame(0.1f);
    }
    EXPECT_EQ(controller->CurrentState(), States::Battle);
    const std::shared_ptr<BattleData> battle = controller->CurrentBattleData();
    ASSERT_NE(battle, nullptr);
    ASSERT_EQ(battle->EnemyMembers().size(), 1u);
    // The id of the monster behind the fighter shows that the enemies come from the trap's group
    // and not from some other draw.
    const auto monster = std::dynamic_pointer_cast<MonsterData>(battle->EnemyMembers().front()->Data());
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->EnemyId(), EnemyId);
}

// A poison trap with the health watch off poisons the party but lets exploration go on.
TEST_F(DungeonRun, APoisonTrapWithTheWatchOffKeepsExploring)
{
    AddItem(330, "Regenerate", "-10");
    AddTrap("BoostItem", "330", 1);
    // With Disable both the poison check and the health check answer false. No cancel message is
    // set, so trapProc goes on without its pause.
    gs->SaveDataInfo()->SetAutoExploreVibration(LocalSaveData::AutoExploreVibrationMode::Disable);
    controller->StartDungeon(party);
    GameSystem::SetEnableAutoExplore();
    controller->trapEvent();
    for (int i = 0; i < 5 && controller->CurrentState() == States::Trap; ++i) {
        Frame(0.1f);
    }
    // The poison is applied by trapProc and not by trapEvent, so it is there only after the frames
    // above.
    EXPECT_EQ(Run().GetBoostItem(ItemType::Regenerate).id, 330u) << "poisoned";
    EXPECT_TRUE(controller->AutoExploreCancelMessage().empty());
    EXPECT_TRUE(GameSystem::IsAutoExplore());
    EXPECT_NE(controller->CurrentState(), States::Idle);
}

// Moving on: Skip in the same scene stands at once; Normal into another scene walks off behind a black-out
// and asks for the new scene only after the black-out's second call.
TEST_F(DungeonRun, TheNextStageEntersByItsMode)
{
    struct Case {
        LocalSaveData::AnimationMode mode;
        const char* scene;
        bool blackOut;
    };
    const Case cases[] = {
        {LocalSaveData::AnimationMode::Skip, "", false},
        {LocalSaveData::AnimationMode::Normal, "dungeon_1_s2", true},
    };
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<AreaCamera>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // The rows are written again in each case because the scene of stage 2 changes.
        // ChangeStage then brings the party back to stage 1, since the first case leaves it on
        // stage 2.
        testing::AddStage(DungeonId, 1, {{"step", "10"}, {"next_stage_id", "2"}});
        testing::AddStage(DungeonId, 2, {{"step", "8"}, {"scene_name", c.scene}});
        party->ChangeStage(1);
        gs->SaveDataInfo()->SetExploreAnimationMode(c.mode);
        // The walk and the black-out need a camera, so only the case that expects them gets one.
        controller->SetCamera(c.blackOut ? camera : nullptr);
        controller->StartDungeon(party);
        Run().SetStep(10);
        const std::optional<std::string> before = gs->loadingSceneName();
        controller->ChangeNextStage();
        EXPECT_EQ(Run().StageId(), 2u);
        EXPECT_EQ(screen.gaugeMax, 8);
        EXPECT_EQ(controller->CurrentState(), States::Idle);
        // The flag is set before the walking routine starts, so it can be asked right after the
        // call, with no frame in between.
        EXPECT_EQ(controller->IsWalkEffect(), c.blackOut);
        if (!c.blackOut) {
            EXPECT_EQ(AbstractRoot::Find()->FindPanel<AnimatorPanel>(), nullptr);
            EXPECT_EQ(gs->loadingSceneName(), before) << "the same scene is kept";
            continue;
        }
        bool sawBlackOut = false;
        bool walkedWithCameraHeld = false;
        // Runs until another scene is asked for, at most 200 frames. The two flags gather what was
        // seen on the way: the black-out panel, and the camera switched off while the party
        // walked.
        for (int i = 0; i < 200 && gs->loadingSceneName() == before; ++i) {
            Frame(0.05f);
            walkedWithCameraHeld = walkedWithCameraHeld || !camera->Enabled();
            if (AbstractRoot::Find()->FindPanel<AnimatorPanel>()) {
                sawBlackOut = true;
            } else if (gs->loadingSceneName() == before) {
                // Before the panel appears the party must still be walking, so the walk can't stop
                // in plain view.
                EXPECT_TRUE(controller->IsWalkEffect() || sawBlackOut) << "the party walks until the screen is black";
            }
        }
        EXPECT_TRUE(sawBlackOut);
        EXPECT_TRUE(walkedWithCameraHeld);
        EXPECT_EQ(gs->loadingSceneName(), "dungeon_1_s2");
        EXPECT_FALSE(controller->IsWalkEffect());
        // The walking routine switches the camera on again after its step back. Seeing it on when
        // the new scene is asked for confirms that the two frames of waiting were enough.
        EXPECT_TRUE(camera->Enabled()) << "the camera follows again";
    }
}

TEST_F(DungeonRun, ARetiringMemberIsNamedInTheAlert)
{
    testing::AddStage(DungeonId, 1, {{"step", "10"}, {"next_stage_id", "2"}});
    testing::AddStage(DungeonId, 2, {{"step", "8"}});
    // Skip leaves out the black-out, so closing the alert leads straight to the new stage.
    gs->SaveDataInfo()->SetExploreAnimationMode(LocalSaveData::AnimationMode::Skip);
    auto man = AnimalData::Create<HumanData>(&Today());
    ASSERT_NE(man, nullptr);
    auto prof = std::make_shared<ProfileData>(man->ManId(), 0, "Tobias", GameDate(Today().Value() - 30 * 7 * 16),
                                              ProfileData::SexCode::Male, nullptr);
    man->SetProfile(prof);
    WorldData::DicProfiles().insert_or_assign(man->ManId(), prof);
    WorldData::AddAnimal(man);
    for (const AnimalData::ParamCode code : AnimalData::ParamCodes) {
        AnimalData::Param p;
        p.Now = 50;
        p.Max = 255;
        AnimalDataTestAccess::SetParam(*man, code, p);
    }
    // The companion joins before the controller starts, so the party has two active members and
    // can lose one.
    party->AddMember(*man);
    PartyManager::PartyData::PartyMember* tired = party->FindMember(man->ManId());
    ASSERT_NE(tired, nullptr);
    controller->StartDungeon(party);
    tired->SetNowHP(1);
    // The rate is worked out anew from the single HP left. The assert makes sure that it has
    // reached 100 before the test counts on his leaving.
    tired->UpdateRetireRate(false);
    ASSERT_GE(tired->RetireRate(), 100);
    // Copied before the change of stage, because the member may no longer be there to ask once he
    // has retired.
    const std::string name = tired->FullName().value_or("");
    ASSERT_FALSE(name.empty());

    controller->ChangeNextStage();
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->TitleText(), SystemTextExt::Text(SystemText::DungeonRetireTitle));
    EXPECT_NE(alert->MessageText().find(name), std::string::npos);
    EXPECT_EQ(party->ActiveMemberCount(), 1) << "only the player goes on";
    // The transition waits for this button. In Skip mode and without a change of scene it ends in
    // Idle at once.
    EXPECT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Close));
    EXPECT_EQ(controller->CurrentState(), States::Idle);
}

// A boss beaten before a blocked way down: the row's message, then the reward, and the drawn row is forgotten.
TEST_F(DungeonRun, ABossRewardBeforeABlockedWayShowsTheMessageAndForgetsTheRow)
{
    struct Case {
        const char* message;
        size_t alerts;
    };
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::RewardLottery, {{"id", "81"}, {"lottery_id", "80"}, {"wait", "10"},
                                                                    {"article_type", "Item"}, {"article_id", std::to_string(RewindItemId)},
                                                                    {"num", "1"}}));
    // A group of its own, with a reward lottery whose single row gives one rewind item. The
    // fixture's group has no lottery and so nothing to show.
    engine::JsonValue group = {{"id", "62"}, {"reward_lottery_id", "80"}, {"exp", "10"}, {"date", "2024-01-01 00:00:00"}};
    for (int i = 1; i <= 9; ++i) {
        group["enemy_id_" + std::to_string(i)] = i == 1 ? std::to_string(EnemyId) : "0";
    }
    Master::AddEnemyGroupRecord(MasterEnemyGroup::FromJson(group).value());
    for (const Case& c : {Case{"The way down has caved in.", 2u}, Case{"", 1u}}) {
        SCOPED_TRACE(c.message);
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::DungeonLottery,
                                          {{"id", "91"}, {"lottery_id", "90"}, {"wait", "10"}, {"stage_id", "0"}, {"message", c.message}}));
        // Stage 2 has no fixed next stage, only a lottery whose one row leads to stage 0. The way
        // down is thus blocked, and the row's message says so, or says nothing in the second case.
        testing::AddStage(DungeonId, 2, {{"step", "10"}, {"boss_group_id", "62"}, {"next_stage_lottery_id", "90"}});
        // Going to stage 1 and back to stage 2 enters the stage anew, so the next-stage row
        // forgotten by the first case is drawn again for the second. The assert below confirms row
        // 91.
        party->ChangeStage(1);
        party->ChangeStage(2);
        ASSERT_EQ(Run().NextStageLotteryResultId(), 91u);
        controller->StartDungeon(party);
        Run().SetStep(10);
        ASSERT_TRUE(controller->CreateBattle(62, true));
        const std::shared_ptr<BattleData> battle = controller->CurrentBattleData();
        // The win is set by hand, so no turns have to be played before the fight's end is tested.
        battle->EnemyMembers().front()->SetNowHP(0);
        battle->SetCurrentResult(BattleData::Result::Win);
        ASSERT_TRUE(battle->IsExistReward());
        controller->ChangeState(States::BattleEnd);
        EXPECT_EQ(Run().NextStageLotteryResultId(), 0u) << "the drawn row is forgotten";
        EXPECT_EQ(AbstractRoot::Find()->FindPanels<AlertPanel>().size(), c.alerts);
        if (c.alerts == 2) {
            // With two alerts the message comes first and the reward second. Without a message
            // only the reward is left.
            EXPECT_EQ(AbstractRoot::Find()->FindPanels<AlertPanel>().front()->MessageText(), c.message);
        }
        EXPECT_NE(controller->CurrentBattleData(), nullptr) << "the fight ends on the reward's OK";
        // Closes the alerts from the top one down. The inner loop waits until this very alert is
        // gone, or the next tap might go to one that is already closing.
        while (AlertPanel* alert = testing::UiHelper::TopAlert()) {
            ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::OK));
            for (int i = 0; i < 20 && testing::UiHelper::TopAlert() == alert; ++i) {
                Frame(0.1f);
            }
        }
        EXPECT_EQ(controller->CurrentBattleData(), nullptr);
        // Waits for the last panels to go, because the next case counts them.
        for (int i = 0; i < 20 && !AbstractRoot::Find()->FindPanels<AlertPanel>().empty(); ++i) {
            Frame(0.1f);
        }
    }
}

// The last boss of a dungeon completes the first boss kill; the final boss of the second challenge dungeon
// also raises the world's pending flag; a boss with a stage after it does neither.
TEST_F(DungeonRun, TheLastBossOfADungeonCountsAsTheFirstBossKill)
{
    struct Case {
        AreaName area;
        uint32_t group;
        const char* next;
        bool kill, volgo;
    };
    engine::JsonValue final = {{"id", "22149"}, {"reward_lottery_id", "0"}, {"exp", "10"}, {"date", "2024-01-01 00:00:00"}};
    for (int i = 1; i <= 9; ++i) {
        final["enemy_id_" + std::to_string(i)] = i == 1 ? std::to_string(EnemyId) : "0";
    }
    Master::AddEnemyGroupRecord(MasterEnemyGroup::FromJson(final).value());
    // The first two rows differ only in the next stage: with stage 2 to follow the kill doesn't
    // count, with 0 it does. The last two differ only in the group: the world's flag needs group
    // 22149 as well as the second challenge dungeon.
    const Case cases[] = {
        {AreaName::dungeon_1, EnemyGroupId, "2", false, false},
        {AreaName::dungeon_1, EnemyGroupId, "0", true, false},
        {AreaName::dungeon_challenge2, 22149, "0", true, true},
        {AreaName::dungeon_challenge2, EnemyGroupId, "0", true, false},
    };
    controller->StartDungeon(party);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << EnumUtility::GetName(c.area) << " " << c.group << " next " << c.next);
        // The achievement and the flag outlive a case, so both are reset first. Otherwise a later
        // case could pass on the result of an earlier one.
        WorldData::Achievement()->Cancel(AchievementData::Kind::FirstBossKill_1);
        WorldData::SetIsVolgo25F(false);
        WorldData::SaveCurrentAreaName(c.area);
        // Rewrites the stage that the bound party already stands on, so each case brings its own
        // boss and next stage without a new controller.
        testing::AddStage(DungeonId, 1, {{"step", "10"}, {"boss_group_id", std::to_string(c.group)}, {"next_stage_id", c.next}});
        Run().SetStep(10);
        Me().SetNowHP(Me().MaxHP());
        ASSERT_TRUE(controller->CreateBattle(c.group, true));
        const std::shared_ptr<BattleData> battle = controller->CurrentBattleData();
        battle->EnemyMembers().front()->SetNowHP(0);
        battle->SetCurrentResult(BattleData::Result::Win);
        controller->endBattle();
        EXPECT_EQ(controller->CurrentBattleData(), nullptr);
        if (c.area == AreaName::dungeon_1) {
            EXPECT_EQ(WorldData::Achievement()->IsCompleted(AchievementData::Kind::FirstBossKill_1), c.kill);
        }
        EXPECT_EQ(WorldData::IsVolgo25F(), c.volgo);
    }
    // The flag is global and the last case need not be the one that raised it, so it is put back
    // for the tests that follow.
    WorldData::SetIsVolgo25F(false);
}

// A fight won before the stage's end runs the health watch: a poisoned party stops exploring with the poison alert.
TEST_F(DungeonRun, AWonFightBeforeTheEndRunsTheHealthWatch)
{
    struct Case {
        bool poisoned;
        States after;
    };
    AddItem(330, "Regenerate", "-10");
    AddItem(331, "Regenerate", "20");
    controller->StartDungeon(party);
    for (const Case& c : {Case{false, States::Walking}, Case{true, States::Idle}}) {
        SCOPED_TRACE(c.poisoned);
        // The case without poison uses a healing Regenerate item instead of none at all. This
        // shows that the watch goes by the sign of the effect and not by the presence of the
        // boost.
        ASSERT_TRUE(Run().UseBoostItem(c.poisoned ? 330 : 331).IsExist());
        // Step 3 of 10 is far from the end, so winning leads back to the walk and not to the stage
        // clear.
        Run().SetStep(3);
        ASSERT_TRUE(controller->CreateBattle(EnemyGroupId, false));
        const std::shared_ptr<BattleData> battle = controller->CurrentBattleData();
        // Full HP keep the verge of death out of the result, so only the poison can stop the
        // party.
        battle->AllyMembers().front()->SetNowHP(battle->AllyMembers().front()->MaxHP());
        battle->EnemyMembers().front()->SetNowHP(0);
        battle->SetCurrentResult(BattleData::Result::Win);
        GameSystem::SetEnableAutoExplore();
        controller->endBattle();
        EXPECT_EQ(controller->CurrentState(), c.after);
        AlertPanel* alert = testing::UiHelper::TopAlert();
        EXPECT_EQ(alert != nullptr, c.poisoned);
        if (alert) {
            EXPECT_EQ(alert->MessageText(), SystemTextExt::Text(SystemText::Poisoned));
            EXPECT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Close));
        }
        // The case without poison ends while walking. The walk is cancelled and open alerts are
        // waited for, so the next fight starts from a standing party with no alert on top.
        controller->CancelWalk();
        for (int i = 0; i < 30 && (controller->CurrentState() != States::Idle || testing::UiHelper::TopAlert()); ++i) {
            Frame(0.1f);
        }
    }
}

// The results: event points in an event dungeon are kept with the dungeon and stage and sent before the field
// loads; no points, or an ordinary dungeon, return to the field at once.
TEST_F(DungeonRun, TheResultsKeepAndSendEventPointsOnlyInAnEventDungeon)
{
    struct Case {
        AreaName area;
        int32_t points;
        int32_t kept;
    };
    const Case cases[] = {
        {AreaName::dungeon_event_1, 25, 25},
        {AreaName::dungeon_event_1, 0, 0},
        {AreaName::dungeon_1, 25, 0},
    };
    testing::AddStage(DungeonId, 1, {{"step", "10"}});
    // Kept points belong to the limited event running when they were stored.
    Master::AddLimitedEventRecord(MasterLimitedEvent{41, "2000-01-01 00:00:00", "2999-12-31 00:00:00"});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << EnumUtility::GetName(c.area) << " " << c.points);
        // Points kept by the previous case would otherwise be read again here, and the two cases
        // that expect 0 could fail on them.
        GameSystem::ResetLocalEventPoint();
        // ResultFinished takes the player out of the dungeon, so the flag is set again to give
        // each case something to leave.
        player->SetDungeonFlag(true);
        WorldData::SaveCurrentAreaName(c.area);
        controller->StartDungeon(party);
        // The last step with no next stage makes this a finished dungeon, so the results close the
        // run as a finish and not as an early exit.
        Run().SetStep(10);
        ASSERT_TRUE(controller->IsFinish());
        controller->ResultFinished(c.points);
        EXPECT_FALSE(player->IsDungeon()) << "the player leaves the dungeon";
        EXPECT_EQ(GameSystem::LoadLocalEventPoint(), c.kept);
        if (c.kept > 0) {
            // The option joins the dungeon id and the stage id: DungeonId 3 and stage 1.
            EXPECT_EQ(GameSystem::LoadLocalEventOption(), "3,1");
            // Called directly, so the part that follows a successful request runs without waiting
            // for an answer.
            controller->pointRequestOK();
            EXPECT_EQ(GameSystem::LoadLocalEventPoint(), 0) << "sent: the kept points are cleared";
            EXPECT_EQ(WorldData::LoadCurrentAreaName(), player->NowArea());
        }
    }
}

// The cases sit on the edges of the buckets: 24 and 25 fall on either side of one, and 100 still
// belongs to "75". Only the presence of the "100" key counts, so the entries in the two objects
// can stay empty.
TEST(DungeonMessages, RetireRatesReadTheirBuckets)
{
    const nlohmann::ordered_json withTop = {{"75", {}}, {"100", {}}};
    const nlohmann::ordered_json withoutTop = {{"75", {}}};
    EXPECT_EQ(DungeonController::RetireRateKey(0, &withTop), "0");
    EXPECT_EQ(DungeonController::RetireRateKey(24, &withTop), "1");
    EXPECT_EQ(DungeonController::RetireRateKey(25, &withTop), "25");
    EXPECT_EQ(DungeonController::RetireRateKey(50, &withTop), "50");
    EXPECT_EQ(DungeonController::RetireRateKey(100, &withTop), "75");
    EXPECT_EQ(DungeonController::RetireRateKey(150, &withTop), "100");
    EXPECT_EQ(DungeonController::RetireRateKey(150, &withoutTop), "75") << "no top bucket for that kind";
}

} // namespace
} // namespace kingdom::dungeon_controller_test
