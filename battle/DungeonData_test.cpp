// Tests of a dungeon run record: its master values, steps, the event lottery, stage changes with the next-stage lottery, and its saved form.
#include "battle/DungeonData.h"

#include <array>

#include <gtest/gtest.h>

#include "battle/PartyManager.h"
#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "platform/codec/Json.h"
#include "testing/RecordFileFixture.h"
#include "testing/WorldFixture.h"

namespace kingdom::dungeon_data_test {
namespace {

using Event = DungeonData::Event;
// dungeon_1 is stored as 185, the bytes 0xB9 0x00 that open the hand-written record in the last
// test.
constexpr AreaName Area = AreaName::dungeon_1;
constexpr uint32_t DungeonId = 3;

// The Master tables and the party manager are shared through static calls, so each test fills them
// itself and TearDown resets them. Only the dungeon row is common to all; a test adds the stage,
// lottery and item rows it needs before it enters a stage.
class DungeonDataFixture : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        testing::WorldFixture::SetUp();
        Master::Initialize();
        // The row names stage 1 as the first stage, but no stage row exists until a test adds one.
        // IsEnableDungeon reads only this id, so it does not depend on the stage row.
        auto dungeon = MasterDungeon::FromJson({{"id", std::to_string(DungeonId)},
                                                {"area", "dungeon_1"},
                                                {"first_stage_id", "1"},
                                                {"dust_item_id", "700"}});
        Master::AddDungeonRecord(*dungeon);
    }
    void TearDown() override
    {
        // A failed ASSERT leaves a test before its own cleanup, so the party manager is dropped
        // here too, ahead of the base fixture's teardown.
        WorldData::SetDungeonPartys(nullptr);
        Master::Initialize();
        testing::WorldFixture::TearDown();
    }
    // fields is a copy, so the ids can be filled in without touching the caller's value.
    // ASSERT_TRUE needs a void function and leaves only this helper; the calling test goes on.
    static void Stage(uint32_t stageId, engine::JsonValue fields)
    {
        fields["dungeon_id"] = std::to_string(DungeonId);
        fields["stage_id"] = std::to_string(stageId);
        auto row = MasterDungeonStage::FromJson(fields);
        ASSERT_TRUE(row);
        Master::AddDungeonStageRecord(*row);
    }
    static void Lottery(uint32_t id, uint32_t lotteryId, uint32_t stageId, uint32_t flag = 0)
    {
        auto row = MasterDungeonLottery::FromJson({{"id", std::to_string(id)},
                                                   {"lottery_id", std::to_string(lotteryId)},
                                                   {"wait", "5"},
                                                   {"stage_id", std::to_string(stageId)},
                                                   {"flag", std::to_string(flag)}});
        ASSERT_TRUE(row);
        Master::AddDungeonLotteryRecord(*row);
    }
    // Dereferences the optional unchecked, so it suits a fresh run or one that entered a stage,
    // not a record loaded without counts.
    static int32_t Count(const DungeonData& d, Event e) { return (*d.EventCounts())[static_cast<size_t>(e)]; }
};

TEST_F(DungeonDataFixture, ValuesComeFromTheDungeonAndStageRows)
{
    Stage(1, {{"step", "12"}, {"next_stage_id", "2"}, {"boss_group_id", "9"}, {"clear_point", "30"},
              {"elapsed_time", "90.5"}, {"exit_rate", "7"}, {"name", "Roots"}, {"blank_wait", "4"},
              {"enemy_lottery_id", "21"}, {"enemy_wait", "30"}, {"enemy_limit", "3"}, {"reward_lottery_id", "22"},
              {"reward_wait", "20"}, {"reward_limit", "2"}, {"trap_lottery_id", "23"}, {"trap_wait", "10"},
              {"trap_limit", "1"}});
    DungeonData run(Area);
    EXPECT_TRUE(run.IsValid());
    EXPECT_TRUE(run.IsEnableDungeon());
    EXPECT_EQ(run.DungeonId(), DungeonId);
    EXPECT_EQ(run.FirstStageId(), 1u);
    EXPECT_EQ(run.DustItemId(), 700u);
    // The stage id is still 0 and has no row, so the limit reads 0 until ChangeStage.
    EXPECT_EQ(run.StepMax(), 0) << "no stage entered yet";
    ASSERT_TRUE(run.EventCounts());
    EXPECT_EQ(run.EventCounts()->size(), static_cast<size_t>(DungeonData::eventCountMax));

    // Entering also draws the first event. With blank, enemy, reward and trap weights of 4, 30, 20
    // and 10 its kind is left to chance, so this test checks no event of the run.
    run.ChangeStage(1, nullptr);
    EXPECT_EQ(run.StageId(), 1u);
    EXPECT_EQ(run.StepMax(), 12);
    EXPECT_EQ(run.NextStageId(), 2u);
    EXPECT_TRUE(run.IsExistBoss());
    EXPECT_EQ(run.ClearPoint(), 30u);
    // 90.5 seconds are cut to 90 by the integer cast, not rounded.
    EXPECT_EQ(run.UseSkipCount(), 90);
    EXPECT_EQ(run.ExitRate(), 7);
    // The next stage id 2 is enough here; no row for stage 2 was added.
    EXPECT_FALSE(run.IsFinalStage());
    // The fixture's row sets no category, so this is the value a row reports when the field is
    // left out.
    EXPECT_EQ(run.Category(), MasterDungeon::Categories::NorthForest);
    EXPECT_EQ(run.StageName(), "Roots");
    const std::array<uint32_t, 10> weights{run.BlankWait(),     run.EnemyLotteryId(), run.EnemyWait(),  run.EnemyLimit(),
                                           run.RewardLotteryId(), run.RewardWait(),   run.RewardLimit(), run.TrapLotteryId(),
                                           run.TrapWait(),      run.TrapLimit()};
    EXPECT_EQ(weights, (std::array<uint32_t, 10>{4, 21, 30, 3, 22, 20, 2, 23, 10, 1}));
    EXPECT_EQ(run.RewardEffectName(), std::nullopt) << "no effect row";

    DungeonData nowhere(AreaName::area_port1);
    EXPECT_FALSE(nowhere.IsValid());
    EXPECT_FALSE(nowhere.IsEnableDungeon());
    EXPECT_EQ(nowhere.DungeonId(), 0u);
    EXPECT_EQ(nowhere.Category(), MasterDungeon::Categories::None);
    EXPECT_EQ(nowhere.StageName(), "");
    EXPECT_EQ(nowhere.EnemyWait(), 0);
    // With StepMax 0 there is no step to draw on, yet the event still lands on step 1, one past
    // the party, and counts as a None.
    nowhere.LotteryNextEvent();
    EXPECT_EQ(nowhere.NextEvent(), Event::None) << "without rows the lottery gives None at step 1";
    EXPECT_EQ(nowhere.NextEventStep(), 1);
    EXPECT_EQ(Count(nowhere, Event::None), 1);
}

TEST_F(DungeonDataFixture, StepsStayWithinTheStage)
{
    Stage(1, {{"step", "4"}});
    DungeonData run(Area);
    run.ChangeStage(1, nullptr);
    // Pairs of the step set and the step kept with StepMax 4: -5 rises to 0, 7 falls to 4, and
    // both 2 and the limit itself stay.
    const std::pair<int32_t, int32_t> cases[] = {{-5, 0}, {2, 2}, {4, 4}, {7, 4}};
    for (const auto& [set, expected] : cases) {
        run.SetStep(set);
        EXPECT_EQ(run.Step(), expected) << set;
    }
    // The last case left the run at step 4, so this increment meets the upper limit.
    run.IncStep();
    EXPECT_EQ(run.Step(), 4);
    EXPECT_TRUE(run.IsStepMax());
    run.SetStep(0);
    run.DecStep();
    EXPECT_EQ(run.Step(), 0);
}

TEST_F(DungeonDataFixture, TheLotteryHonoursTheLimitsAndLeavesTheLastStepToTheBoss)
{
    // Only enemies weigh, two at most: the first two draws meet one on the next step.
    Stage(1, {{"step", "10"}, {"enemy_wait", "10"}, {"enemy_limit", "2"}, {"boss_group_id", "5"}});
    DungeonData run(Area);
    run.ChangeStage(1, nullptr);
    EXPECT_EQ(run.NextEvent(), Event::Enemy);
    EXPECT_EQ(run.NextEventStep(), 1);
    // The party has not moved from step 0, so this draw starts again at step 1 and brings the
    // enemy count from 1 to 2.
    run.LotteryNextEvent();
    EXPECT_EQ(run.NextEvent(), Event::Enemy);
    EXPECT_EQ(Count(run, Event::Enemy), 2);
    // The limit reached and nothing else weighs: the boss waits at the end, uncounted.
    run.LotteryNextEvent();
    EXPECT_EQ(run.NextEvent(), Event::Boss);
    EXPECT_EQ(run.NextEventStep(), 10);
    EXPECT_EQ(Count(run, Event::Enemy), 2);
    // The steps passed over on the way to the boss are not counted as None; only an event that is
    // settled on adds to the counts.
    EXPECT_EQ(Count(run, Event::None), 0);

    // The reward limit reached, traps alone remain; draws start after the step walked.
    Stage(2, {{"step", "10"}, {"reward_wait", "10"}, {"reward_limit", "1"}, {"trap_wait", "10"}});
    run.ChangeStage(2, nullptr);
    EXPECT_EQ(Count(run, Event::Enemy), 0) << "a new stage counts afresh";
    // Reward and trap weigh 10 each, so chance decides which comes first, perhaps already in the
    // draw made on entry. The loop repeats until one reward is counted, which uses up its limit of
    // 1.
    while (Count(run, Event::Reward) == 0) {
        run.LotteryNextEvent();
    }
    run.SetStep(4);
    // Step 4 puts the first candidate at 5, and the trap is the only kind left with weight and has
    // no limit, so repeated draws must all agree.
    for (int i = 0; i < 20; ++i) {
        run.LotteryNextEvent();
        EXPECT_EQ(run.NextEvent(), Event::Trap);
        EXPECT_EQ(run.NextEventStep(), 5);
    }

    // A stage of one step holds its event at step 1 at once; without a boss it is None.
    Stage(3, {{"step", "1"}, {"enemy_wait", "10"}});
    run.ChangeStage(3, nullptr);
    // Step 1 is also the last step, which is kept for the boss, so the enemy weight of 10 plays no
    // part. Unlike a boss, the None placed there is counted.
    EXPECT_EQ(run.NextEvent(), Event::None);
    EXPECT_EQ(run.NextEventStep(), 1);
    EXPECT_EQ(Count(run, Event::None), 1);
    run.ClearNextEvent();
    EXPECT_EQ(run.NextEventStep(), 0);
}

// Stage 1 has two ways on: the lottery row 70 to stage 7, for three members, and the plain next
// stage 2. Entry stores the drawn row's id, and the row's condition is tested again when the party
// leaves.
TEST_F(DungeonDataFixture, TheNextStageLotteryIsDrawnOnEntryAndTestedAgainOnTheWayOn)
{
    constexpr uint32_t L = 60;
    constexpr uint32_t Three = static_cast<uint32_t>(MasterDungeonLottery::dungeonFlags::onlyThreeMember);
    Stage(1, {{"step", "3"}, {"next_stage_id", "2"}, {"next_stage_lottery_id", std::to_string(L)}});
    Stage(2, {{"step", "3"}});
    Stage(7, {{"step", "3"}});
    Lottery(70, L, 7, Three);

    // Drawn without a party, the row passes; the way on re-tests it for the party.
    DungeonData run(Area);
    run.ChangeStage(1, nullptr);
    EXPECT_EQ(run.NextStageLotteryResultId(), 70u);
    EXPECT_NE(run.GetNextStageLotteryResult(nullptr), nullptr);
    EXPECT_FALSE(run.IsFinalStage());

    WorldData::SetDungeonPartys(std::make_shared<PartyManager>());
    auto lead = AddCitizen("Ada");
    MoveTo(*lead, Area);
    auto pd = WorldData::DungeonPartys()->CreateParty(Area, lead.get());
    ASSERT_NE(pd, nullptr);
    EXPECT_EQ(run.GetNextStageLotteryResult(pd.get()), nullptr) << "a party of one fails the row now";

    // This moves the party's own run, not the local one above, which stays on stage 1.
    pd->ChangeStage(1);
    EXPECT_EQ(pd->Data()->NextStageLotteryResultId(), 70u) << "the only row is drawn even when it fails";
    ASSERT_TRUE(pd->ChangeNextStage());
    EXPECT_EQ(pd->Data()->CurrentStageId(), 2u) << "a failing row leaves the way to the next stage";
    // Stage 2 has neither a lottery nor a next stage, so the drawn id is 0 again and the party
    // cannot go on.
    EXPECT_TRUE(pd->Data()->IsFinalStage());
    EXPECT_FALSE(pd->ChangeNextStage());

    // Two more members make three. The party still stands on stage 2, so the next ChangeStage(1)
    // is a real entry and draws row 70 anew.
    for (const char* name : {"Bo", "Cy"}) {
        auto man = AddCitizen(name);
        WorldData::DungeonPartys()->AddParty(lead.get(), man.get());
    }
    pd->ChangeStage(1);
    pd->Data()->SetStep(2);
    pd->ChangeStage(1);
    EXPECT_EQ(pd->Data()->Step(), 2) << "entering the current stage again changes nothing";
    ASSERT_TRUE(pd->ChangeNextStage());
    EXPECT_EQ(pd->Data()->CurrentStageId(), 7u) << "three humans pass the row";
    EXPECT_EQ(pd->Data()->Step(), 0);
    WorldData::SetDungeonPartys(nullptr);
}

TEST_F(DungeonDataFixture, BoostsReplaceTheirTypeAndSpendTheirCharges)
{
    // The effect value becomes the number of charges for the avoid items, so 3 gives three; for
    // the other boosts it is the strength.
    const auto item = [](uint32_t id, const char* type, const char* value) {
        auto row = MasterItem::FromJson({{"item_id", std::to_string(id)}, {"type", type}, {"effect_value", value}});
        ASSERT_TRUE(row);
        Master::AddItemRecord(*row);
    };
    item(300, "TrapAvoid", "3");
    item(301, "TrapAvoid", "5");
    item(302, "EnemyAvoid", "1");
    item(303, "ExpBoost", "1.5");
    item(304, "StatusBoost", "0.5"); // truncated to 0: only cancels
    item(305, "Food", "9");
    Stage(1, {{"step", "8"}});
    DungeonData run(Area);

    EXPECT_EQ(run.UseBoostItem(305), ItemData::None()) << "not a boost";
    EXPECT_EQ(run.UseBoostItem(999), ItemData::None()) << "no row";
    EXPECT_EQ(run.UseBoostItem(300), ItemData(300, 3));
    EXPECT_EQ(run.UseBoostItem(302), ItemData(302, 1));
    EXPECT_EQ(run.UseBoostItem(301), ItemData(301, 5)) << "a second trap boost replaces the first";
    EXPECT_EQ(run.GetBoostCount(ItemType::TrapAvoid), 5);
    EXPECT_EQ(run.UseBoostItem(303), ItemData(303, -1));
    EXPECT_FLOAT_EQ(run.GetBoostValue(ItemType::ExpBoost), 1.5f);
    EXPECT_TRUE(run.IsExpBoost());
    EXPECT_EQ(run.UseBoostItem(304), ItemData(304, 0));
    EXPECT_FALSE(run.IsStatusBoost());
    // Replacing removes the old entry and appends the new one: 300, 302 becomes 302, 301, then 303
    // joins. Item 304 has count 0 and never enters the list.
    EXPECT_EQ(*run.BoostItems(), (std::vector<ItemData>{{302, 1}, {301, 5}, {303, -1}}));

    EXPECT_FALSE(run.ExpendBoostItem(ItemType::TrapAvoid, 0));
    EXPECT_FALSE(run.ExpendBoostItem(ItemType::ExpBoost, 1)) << "a stage-long boost is never spent";
    EXPECT_FALSE(run.ExpendBoostItem(ItemType::StatusBoost, 1));
    EXPECT_TRUE(run.ExpendBoostItem(ItemType::TrapAvoid, 2));
    EXPECT_TRUE(run.ExpendBoostItem(ItemType::EnemyAvoid, 1));
    EXPECT_FALSE(run.IsEnemyAvoid());
    // Spending 2 of 5 leaves 3 and moves 301 behind 303; 302 loses its only charge and drops out.
    EXPECT_EQ(*run.BoostItems(), (std::vector<ItemData>{{303, -1}, {301, 3}})) << "the spent one moves to the end";

    // The boosts were used before any stage was entered, so the id changes from 0 to 1 and the
    // reset really runs.
    run.ChangeStage(1, nullptr);
    EXPECT_FALSE(run.BoostItems()) << "a new stage starts without boosts";
}

TEST_F(DungeonDataFixture, TheSavedFormRoundTripsWithBoostsAndWithoutCounts)
{
    Stage(1, {{"step", "8"}, {"enemy_wait", "1"}});
    DungeonData run(Area);
    run.ChangeStage(1, nullptr);
    run.SetStep(3);
    run.AddClearPoint(25);
    const std::vector<uint8_t> saved = SavedRecord(run);
    // In saved order: area, stage, drawn row, step, points, event kind, event step, the number of
    // counts, four counts of 4 bytes, the number of boosts. That makes 43 bytes.
    ASSERT_EQ(saved.size(), 2u + 4 + 4 + 4 + 4 + 1 + 4 + 2 + 16 + 2);
    SaveManagerTestAccess::OpenRead(saved);
    std::shared_ptr<DungeonData> back = DungeonData::Load5792();
    ASSERT_TRUE(SaveManager::Dispose());
    EXPECT_EQ(back->Area(), Area);
    EXPECT_EQ(back->CurrentStageId(), 1u);
    EXPECT_EQ(back->Step(), 3);
    EXPECT_EQ(back->ClearPointTotal(), 25);
    EXPECT_EQ(back->NextEvent(), Event::Enemy);
    // Setting the step to 3 does not draw again, so the event from entry still waits at step 1.
    EXPECT_EQ(back->NextEventStep(), 1);
    EXPECT_EQ(back->EventCounts(), run.EventCounts());
    EXPECT_FALSE(back->BoostItems());
    // An absent boost list is written as a count of 0 and read back as absent, so saving again
    // gives the same bytes.
    EXPECT_EQ(SavedRecord(*back), saved);

    // Saved counts of 0 read back as none; two boosts come back in order.
    const std::vector<uint8_t> withBoosts = {
        0xB9, 0x00,             // dungeon_1
        0x01, 0, 0, 0,          // stage 1
        0, 0, 0, 0,             // no drawn next stage
        0x02, 0, 0, 0,          // step 2
        0x05, 0, 0, 0,          // 5 points
        0x03,                   // Trap
        0x04, 0, 0, 0,          // at step 4
        0x00, 0x00,             // no counts
        0x02, 0x00,             // two boosts
        0x2C, 0x01, 0, 0, 0x03, 0, 0, 0,            // item 300, 3 charges
        0x2D, 0x01, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF,   // item 301, the whole stage
    };
    // Numbers are little-endian: 0x2C, 0x01 is 300, and four 0xFF bytes are -1, the stage-long
    // count.
    SaveManagerTestAccess::OpenRead(withBoosts);
    back = DungeonData::Load5792();
    ASSERT_TRUE(SaveManager::Dispose());
    EXPECT_FALSE(back->EventCounts());
    ASSERT_TRUE(back->BoostItems());
    EXPECT_EQ(*back->BoostItems(), (std::vector<ItemData>{{300, 3}, {301, -1}}));
    EXPECT_EQ(SavedRecord(*back), withBoosts);
}

} // namespace
} // namespace kingdom::dungeon_data_test
