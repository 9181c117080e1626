// Tests of the achievement record: counters reaching their goal, completion rules, the derived lists, event ties and "ws_achievement".
#include "world/AchievementData.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "master/MasterDungeon.h"
#include "master/MasterDungeonStage.h"
#include "master/MasterEnemy.h"
#include "master/MasterEnemyGroup.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "server/account/TovikKPI.h"
#include "testing/RecordFileFixture.h"
#include "testing/WorldFixture.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaName.h"
#include "world/HistoryData.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom::achievement_data_test {
namespace {

namespace fs = std::filesystem;
using Kind = AchievementData::Kind;
using Condition = AchievementData::Condition;
using Bytes = std::vector<uint8_t>;
using Sex = ProfileData::SexCode;

// A small definition table: counted kinds, a kind shown only after another, list positions.
constexpr const char* kDefinitions = R"({
  "FishingMaster": {"title": "Angler", "description": "Fish ten times", "icon": "ico_fish", "sort_type": "Activity",
                    "index": "20", "view": "1", "target": "Fishing", "count": "10"},
  "Friend": {"target": "Friend", "view": "1", "index": "5"},
  "KissMaster": {"target": "Kiss", "count": "3"},
  "Rich": {"target": "Gold", "count": "1000", "guide": "12"},
  "Knight": {"view": "1", "index": "1", "sort_type": "Status"},
  "KnightSenior": {"view": "1", "index": "2", "finished": "Knight"},
  "BossHunter": {"target": "Boss", "count": "2"}
})";

// Gives each test its own resource directory with the small definition table, a fixed date and one
// citizen registered as the player. The resource root, the master rows, the calendar records and
// the player id are reached through static calls and so outlive a test, which is why SetUp and
// TearDown both go through the resets.
class AchievementDataTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first because Info() and AddCitizen, used further down, come from
        // it.
        testing::WorldFixture::SetUp();
        // The process id and the test name keep the directories of tests running in parallel
        // apart.
        root = fs::temp_directory_path() / ("achievement_test_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "Text");
        std::ofstream(root / "Text" / "AchievementData_en.txt") << kDefinitions;
        // The chronicle's texts and the area names come from the shipped tables.
        const fs::path shipped = engine::Resources::Root();
        for (const char* name : {"SystemText_en.txt", "AreaData_en.txt"}) {
            fs::copy_file(shipped / "Text" / name, root / "Text" / name);
        }
        // The root is switched only after the shipped path was read and its tables were copied.
        // The caches are cleared after the switch, so that later lookups read from the new
        // directory.
        engine::Resources::SetRoot(root.string());
        SystemTextExt::ClearCache();
        AreaData::Reset();
        Master::Initialize();
        // The definitions are refreshed before the calendar records are reset, so that the
        // achievement record in use afterwards follows this test's table. WithoutDefinitions
        // repeats the pair in the same order after removing the file.
        AchievementData::RefreshJson();
        WorldData::resetCalendarRecords();
        // The date has to lie past GameDate::InitializeDateValue, because SetComplete refuses
        // every kind while the calendar still stands there.
        Info().Today()->Set(GameDate(200, 5, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
        player = AddCitizen("Player", 0, 30 * 20, Sex::Male);
        // Counters read 0 and SetCompletes fails without a player, so the citizen is also
        // registered by id.
        HumanData::SetPlayerId(player->ManId());
    }
    void TearDown() override
    {
        AchievementData::RefreshJson();
        WorldData::resetCalendarRecords();
        Master::Initialize();
        engine::Resources::SetRoot("");
        SystemTextExt::ClearCache();
        AreaData::Reset();
        std::error_code ignored;
        // The error_code overload does not throw on file system errors, so a directory that cannot
        // be removed does not fail the test.
        fs::remove_all(root, ignored);
        testing::WorldFixture::TearDown();
    }

    // Looks the record up on every call instead of keeping it, so calls made after
    // resetCalendarRecords reach the record that is current then.
    AchievementData& Record() { return *WorldData::Achievement(); }

    // The chronicle's lines, in order.
    static std::vector<std::string> ChronicleLines()
    {
        std::vector<std::string> lines;
        for (const auto& entry : WorldData::History()->Entries()) {
            // An entry without lines adds nothing. value_or returns a vector by value, and the
            // loop keeps that vector alive until it ends.
            for (const std::string& line : entry->Lines().value_or(std::vector<std::string>{})) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    // Field values are passed as text. stageNum is the stage where the search for the boss begins,
    // not a number of stages: dungeon 10 below starts at stage 5.
    static void AddDungeon(uint32_t id, AreaName area, uint32_t stageNum)
    {
        auto row = MasterDungeon::FromJson({{"id", std::to_string(id)},
                                            {"area", std::string(EnumUtility::GetName(area))},
                                            {"stage_num", std::to_string(stageNum)}});
        // ASSERT_TRUE needs a function returning void and leaves only this helper. The calling
        // test carries on, so a refused row shows up as this failure and then as a missing boss
        // name.
        ASSERT_TRUE(row);
        Master::AddDungeonRecord(*row);
    }
    // The tests pass 0 as next for the last stage of a chain, and 0 as bossGroup for a stage
    // without a boss.
    static void AddStage(uint32_t dungeonId, uint32_t stageId, uint32_t next, uint32_t bossGroup)
    {
        auto row = MasterDungeonStage::FromJson({{"dungeon_id", std::to_string(dungeonId)},
                                                 {"stage_id", std::to_string(stageId)},
                                                 {"next_stage_id", std::to_string(next)},
                                                 {"boss_group_id", std::to_string(bossGroup)}});
        ASSERT_TRUE(row);
        Master::AddDungeonStageRecord(*row);
    }
    // An enemy group with the enemies in the first slots and a leader.
    static void AddGroup(uint32_t id, std::vector<uint32_t> slots, uint32_t leader)
    {
        // Pads with 0 up to nine slots and would cut off any beyond the ninth: {501, 0, 502}
        // becomes 501, 0, 502 and six zeros.
        slots.resize(9, 0);
        engine::JsonValue json{{"id", std::to_string(id)},
                               {"reward_lottery_id", "0"},
                               {"leader_enemy_id", std::to_string(leader)},
                               {"exp", "0"},
                               {"date", ""}};
        for (size_t i = 0; i < slots.size(); ++i) {
            // The keys count from 1, so slot index 0 is written as enemy_id_1 and index 8 as
            // enemy_id_9.
            json["enemy_id_" + std::to_string(i + 1)] = std::to_string(slots[i]);
        }
        auto row = MasterEnemyGroup::FromJson(json);
        ASSERT_TRUE(row);
        Master::AddEnemyGroupRecord(*row);
    }
    static void AddEnemy(uint32_t id, const std::string& name)
    {
        auto row = MasterEnemy::FromJson({{"id", std::to_string(id)}, {"name", name}});
        ASSERT_TRUE(row);
        Master::AddEnemyRecord(*row);
    }

    fs::path root;
    std::shared_ptr<HumanData> player;
};

TEST_F(AchievementDataTest, ACountedKindCompletesWhenItsCounterReachesTheCount)
{
    EXPECT_FALSE(Record().SetComplete(Kind::FishingMaster)) << "the counter is below its count";
    EXPECT_EQ(Record().NeedCount(Kind::FishingMaster), 10);
    // UpdateCount adds its amount and returns the new total: 0 + 9 = 9, one short of the 10
    // needed.
    EXPECT_EQ(Record().UpdateCount(Condition::Fishing, 9), 9);
    EXPECT_FALSE(Record().IsCompleted(Kind::FishingMaster));
    EXPECT_EQ(Record().CurrentCount(Kind::FishingMaster), 9);

    // Cleared here so that the flag seen after the next update can only come from that update and
    // not from the earlier one.
    Record().SetIsChanged(false);
    // 9 + 1 = 10 meets the count, and UpdateCount completes the kind by itself; no SetComplete
    // call is needed.
    EXPECT_EQ(Record().UpdateCount(Condition::Fishing, 1), 10);
    EXPECT_TRUE(Record().IsChanged());
    EXPECT_TRUE(Record().IsCompleted(Kind::FishingMaster));
    EXPECT_EQ(Record().WaitViewList(), (AchievementData::KindList{Kind::FishingMaster})) << "it has a view text";
    EXPECT_FALSE(Record().SetComplete(Kind::FishingMaster)) << "completed once only";

    // Without a count any positive counter completes; a kind without view or guide is not announced.
    EXPECT_EQ(Record().UpdateCount(Condition::Friend, 1), 1);
    EXPECT_TRUE(Record().IsCompleted(Kind::Friend));
    for (int i = 0; i < 3; ++i) {
        // The kiss counter is raised through the player, not through UpdateCount, yet it arrives
        // in the record and completes KissMaster at 3.
        player->IncCountKiss();
    }
    EXPECT_EQ(Record().CurrentCount(Condition::Kiss), 3);
    EXPECT_TRUE(Record().IsCompleted(Kind::KissMaster));
    EXPECT_EQ(Record().WaitViewList(), (AchievementData::KindList{Kind::FishingMaster, Kind::Friend}));
    // Taking a kind off the waiting list only ends its announcement. FishingMaster is still among
    // the completed kinds below.
    Record().RemoveWaitView(Kind::FishingMaster);
    EXPECT_EQ(Record().WaitViewList(), (AchievementData::KindList{Kind::Friend}));
    EXPECT_EQ(Record().CompletedList(),
              (AchievementData::KindList{Kind::FishingMaster, Kind::Friend, Kind::KissMaster}));
}

TEST_F(AchievementDataTest, LiveConditionsReadThePlayerAndStoreNothing)
{
    HumanDataTestAccess::money(*player) = 1500;
    // Gold is read from the player's money, so the amount passed in is ignored: the result is
    // 1500, not 2000. The call still checks the kinds that depend on gold, which is how Rich
    // completes.
    EXPECT_EQ(Record().UpdateCount(Condition::Gold, 500), 1500);
    EXPECT_TRUE(Record().SaveCount().empty());
    EXPECT_TRUE(Record().IsCompleted(Kind::Rich)) << "1500 gold reaches the count 1000";
    EXPECT_EQ(Record().WaitViewList(), (AchievementData::KindList{Kind::Rich})) << "queued for its guide";
    EXPECT_EQ(Record().GetGuide(Kind::Rich), 12u);

    // Without a player every counter reads 0.
    HumanData::SetPlayerId(0);
    EXPECT_EQ(Record().CurrentCount(Condition::Gold), 0);
    EXPECT_EQ(Record().CurrentCount(Condition::Fishing), 0);
}

TEST_F(AchievementDataTest, NothingCompletesBeforeTheStartOrWhileTheDeadPlayerIsShown)
{
    Info().Today()->Set(GameDate::InitializeDateValue, 0);
    EXPECT_FALSE(Record().SetComplete(Kind::Knight));
    Info().Today()->Set(GameDate(200, 5, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);

    // A dead player being shown blocks both the single and the list form of SetComplete, even for
    // Knight, which has no count to reach.
    HumanDataTestAccess::deadPlayer(*player) = ManID(77);
    ASSERT_TRUE(player->IsDeadViewPC());
    EXPECT_FALSE(Record().SetComplete(Kind::Knight));
    const Kind list[] = {Kind::Knight};
    EXPECT_FALSE(Record().SetCompletes(list));
    HumanDataTestAccess::deadPlayer(*player).reset();

    WorldData::SetIsMakingInitialData(true);
    // While the initial data is being made, an update returns 0 and leaves no counter entry
    // behind, as the empty SaveCount shows once the flag is off again.
    EXPECT_EQ(Record().UpdateCount(Condition::Fishing, 5), 0);
    WorldData::SetIsMakingInitialData(false);
    EXPECT_TRUE(Record().SaveCount().empty());

    EXPECT_FALSE(Record().SetComplete(Kind::None));
    // Knight completes at the first try now, so the refused attempts above left no trace. The next
    // call fails only because the kind is already completed.
    EXPECT_TRUE(Record().SetComplete(Kind::Knight));
    EXPECT_FALSE(Record().SetComplete(Kind::Knight));
}

TEST_F(AchievementDataTest, ListsOfKindsCompleteAndTestTogether)
{
    // Knight is defined without a count and Gunner has no definition at all; both can be completed
    // directly.
    const Kind both[] = {Kind::Knight, Kind::Gunner};
    EXPECT_FALSE(Record().IsCompleted(both));
    // An empty list counts as not completed, and SetCompletes likewise reports failure for it, so
    // callers cannot take "nothing to do" for success.
    EXPECT_FALSE(Record().IsCompleted(std::span<const Kind>{}));
    EXPECT_TRUE(Record().SetCompletes(both));
    EXPECT_TRUE(Record().IsCompleted(both));
    EXPECT_TRUE(Record().SetCompletes(both)) << "kinds completed already count as successes";
    const Kind blocked[] = {Kind::Farmer, Kind::FishingMaster};
    // The list is not all or nothing: Farmer is completed and stays so, although FishingMaster
    // with its counter at 0 of 10 makes the whole call return false.
    EXPECT_FALSE(Record().SetCompletes(blocked)) << "the counted kind fails";
    EXPECT_TRUE(Record().IsCompleted(Kind::Farmer));
    EXPECT_FALSE(Record().SetCompletes(std::span<const Kind>{}));

    Record().Cancel(Kind::Knight);
    EXPECT_FALSE(Record().IsCompleted(Kind::Knight));

    HumanData::SetPlayerId(0);
    EXPECT_FALSE(Record().SetCompletes(both)) << "no player";
}

TEST_F(AchievementDataTest, TheBossKillCountsAndCompletesThePerDungeonKind)
{
    MoveTo(*player, AreaName::dungeon_4_m);
    // FirstBossKill stands for a kind chosen by the player's current area. In dungeon_4_m it marks
    // FirstBossKill_4_m, and the general kind itself is not marked.
    EXPECT_TRUE(Record().SetComplete(Kind::FirstBossKill));
    EXPECT_TRUE(Record().IsCompleted(Kind::FirstBossKill_4_m));
    EXPECT_FALSE(Record().IsCompleted(Kind::FirstBossKill));
    EXPECT_EQ(Record().CurrentCount(Condition::Boss), 1);
    EXPECT_EQ(Record().CurrentCount(Condition::Boss4M), 1);
    // The result tells only whether the per-dungeon kind was newly completed. The kill is counted
    // even when it is false, so the total and the Boss4M counter both go from 1 to 2.
    EXPECT_FALSE(Record().SetComplete(Kind::FirstBossKill));
    EXPECT_EQ(Record().CurrentCount(Condition::Boss), 2);
    EXPECT_EQ(Record().CurrentCount(Condition::Boss4M), 2);
    EXPECT_EQ(Record().CurrentCount(Condition::Boss4K), 0);
    // BossHunter completes as a side effect of the counter, during a call that returned false.
    EXPECT_TRUE(Record().IsCompleted(Kind::BossHunter)) << "the second boss reaches its count";

    MoveTo(*player, AreaName::dungeon_challenge2);
    EXPECT_TRUE(Record().SetComplete(Kind::FirstDungeon));
    EXPECT_TRUE(Record().IsCompleted(Kind::FirstDungeon_challenge2));

    // Outside a dungeon there is no per-dungeon kind.
    MoveTo(*player, AreaName::area_port1);
    EXPECT_FALSE(Record().SetComplete(Kind::FirstDungeon));
}

TEST_F(AchievementDataTest, AFirstBossKillWritesItsChronicleLineWithTheBossName)
{
    // dungeon_4_m: stage 1 leads to the boss stage 2, whose group's leader is unknown, so the
    // last existing enemy of its slots names the boss.
    AddDungeon(40, AreaName::dungeon_4_m, 1);
    AddStage(40, 1, 2, 0);
    AddStage(40, 2, 0, 77);
    // Leader 999 gets no enemy row, so the slots decide. Both 501 and 502 exist, the later one
    // wins, and the line names Ogre King.
    AddGroup(77, {501, 0, 502}, 999);
    AddEnemy(501, "Slime");
    AddEnemy(502, "Ogre King");
    MoveTo(*player, AreaName::dungeon_4_m);
    const std::string who = player->FullName().value_or("");
    // The lines are compared with text that starts with this name, so an empty name would weaken
    // those comparisons.
    ASSERT_FALSE(who.empty());

    EXPECT_TRUE(Record().SetComplete(Kind::FirstBossKill));
    EXPECT_TRUE(Record().IsCompleted(Kind::FirstBossKill_4_m));
    EXPECT_EQ(Record().CurrentCount(Condition::Boss), 1);
    EXPECT_EQ(Record().CurrentCount(Condition::Boss4M), 1);
    EXPECT_EQ(ChronicleLines(), (std::vector<std::string>{who + " slew Ogre King, the master of Old City Depths 4."}));
    // A repeated kill raises the counters but writes no second line, because the line belongs to
    // the completion and not to the kill.
    EXPECT_FALSE(Record().SetComplete(Kind::FirstBossKill)) << "the second kill";
    EXPECT_EQ(Record().CurrentCount(Condition::Boss), 2);
    EXPECT_EQ(Record().CurrentCount(Condition::Boss4M), 2);
    EXPECT_EQ(ChronicleLines().size(), 1u);

    // The boss of other chains: a leader that exists; a chain that returns to its stage; no row.
    AddDungeon(10, AreaName::dungeon_1_k, 5);
    AddStage(10, 5, 6, 0);
    AddStage(10, 6, 0, 78);
    // Leader 501 has a row, so it names the boss as Slime even though 502 sits in a later slot.
    AddGroup(78, {501, 502}, 501);
    AddDungeon(20, AreaName::dungeon_2_k, 1);
    AddStage(20, 1, 1, 0);
    AddDungeon(30, AreaName::dungeon_3_k, 1);
    // Dungeon 30 starts at stage 1, but only stage 2 has a row, so group 77 is never reached.
    // dungeon_4_k in the cases below has no dungeon row at all.
    AddStage(30, 2, 0, 77);
    struct Case {
        AreaName area;
        Kind kind;
        const char* boss;
    };
    for (const Case& c : {Case{AreaName::dungeon_1_k, Kind::FirstBossKill_1_k, "Slime"},
                          Case{AreaName::dungeon_2_k, Kind::FirstBossKill_2_k, "???"},
                          Case{AreaName::dungeon_3_k, Kind::FirstBossKill_3_k, "???"},
                          Case{AreaName::dungeon_4_k, Kind::FirstBossKill_4_k, "???"}}) {
        SCOPED_TRACE(EnumUtility::GetName(c.area));
        MoveTo(*player, c.area);
        ASSERT_TRUE(Record().SetComplete(Kind::FirstBossKill));
        EXPECT_TRUE(Record().IsCompleted(c.kind));
        const std::string line = ChronicleLines().back();
        // rfind with position 0 tests only whether the line starts with this text; the area name
        // after it is left open.
        EXPECT_EQ(line.rfind(who + " slew " + c.boss + ", the master of ", 0), 0u) << line;
    }
    EXPECT_EQ(Record().CurrentCount(Condition::Boss4K), 1);

    // A first dungeon names the player and the area.
    MoveTo(*player, AreaName::dungeon_1_k);
    EXPECT_TRUE(Record().SetComplete(Kind::FirstDungeon));
    EXPECT_EQ(ChronicleLines().back(), who + " conquered North Forest Depths 1.");
    EXPECT_FALSE(Record().SetComplete(Kind::FirstDungeon));
    // One line for dungeon_4_m, four from the cases and one for the first dungeon make 6. The
    // repeated FirstDungeon added none.
    EXPECT_EQ(ChronicleLines().size(), 6u);
    // Any other completion writes no line.
    EXPECT_TRUE(Record().SetComplete(Kind::Knight));
    EXPECT_EQ(ChronicleLines().size(), 6u);
}

TEST_F(AchievementDataTest, EachCompletionSendsItsUsageEvent)
{
    HumanDataTestAccess::money(*player) = 321;
    // Built before the log capture starts, so nothing it might log is counted among the events
    // below.
    const RequestParams pair = TovikKPI::createDefaultPair12(TovikKPI::ActionID::Achievement, true);
    EXPECT_EQ(pair.at("action"), "Achievement");
    EXPECT_EQ(pair.at("opt01"), Info().Today()->GetString());
    EXPECT_EQ(pair.at("opt02"), "321");

    // Without a game system the event is not sent, and says so.
    engine::Debug::Capture log;
    // Reads the log afresh on each call and counts the entries that mention the request name, so
    // it gives a running total: 1 after Knight, and still 1 after the two refused calls.
    const auto sent = [&log] {
        const auto entries = log.Entries();
        return std::count_if(entries.begin(), entries.end(), [](const engine::Debug::Entry& e) {
            return e.text.find("\"kpi.php\"") != std::string::npos;
        });
    };
    EXPECT_TRUE(Record().SetComplete(Kind::Knight));
    EXPECT_EQ(sent(), 1);
    EXPECT_FALSE(Record().SetComplete(Kind::Knight));
    EXPECT_FALSE(Record().SetComplete(Kind::FishingMaster)) << "its count is not reached";
    EXPECT_EQ(sent(), 1) << "nothing new completed, nothing sent";
}

TEST_F(AchievementDataTest, ArenaKindsOutsideAPvpEventAreCancelledTogether)
{
    EXPECT_TRUE(Record().SetComplete(Kind::QuestArena_win1));
    EXPECT_TRUE(Record().SetComplete(Kind::QusetArena_Straight5));
    EXPECT_TRUE(Record().SetComplete(Kind::Knight));
    // Checked with ASSERT because the next line dereferences the optional.
    ASSERT_TRUE(Record().EventAchievements().has_value());
    EXPECT_EQ(Record().EventAchievements()->at(Kind::QuestArena_win1), 0u) << "no limited event runs";
    // Despite its name this is more than a question: after the call both arena kinds are gone from
    // the completed list, while Knight stays.
    ASSERT_TRUE(AchievementData::IsCancelAchievement());

    EXPECT_FALSE(Record().IsCompleted(Kind::QuestArena_win1));
    EXPECT_EQ(Record().CompletedList(), (AchievementData::KindList{Kind::Knight})) << "every arena kind went";
    EXPECT_TRUE(Record().IsCompleted(Kind::Knight));
}

TEST_F(AchievementDataTest, EventKindsOfAnotherEventAreDroppedAfterALoad)
{
    // Completed: a dungeon event kind of no event, an arena kind of event 7, and Knight.
    Bytes bytes{0, 0, 3, 0};
    for (Kind kind : {Kind::QuestDungeon_ev_1, Kind::QuestArena_win10, Kind::Knight}) {
        // Kinds are stored as 16 bits with the low byte first, like the list lengths. The bytes
        // before the loop are an empty waiting list and a completed list of length 3.
        bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(kind)));
        bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(kind) >> 8));
    }
    // Two empty lists, for cooked recipes and counters, come before the three event entries.
    bytes.insert(bytes.end(), {0, 0, 0, 0});
    bytes.insert(bytes.end(), {3, 0});
    auto pair = [&](Kind kind, uint32_t id) {
        bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(kind)));
        bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(kind) >> 8));
        // The event id follows its kind as four bytes, lowest first, which makes six bytes per
        // entry.
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<uint8_t>(id >> (8 * i)));
        }
    };
    pair(Kind::QuestDungeon_ev_1, 0);
    pair(Kind::QuestArena_win10, 7);
    pair(Kind::None, 9);
    SaveManagerTestAccess::OpenRead(bytes);
    auto loaded = AchievementData::Load5792();
    SaveManager::Reset();
    ASSERT_EQ(loaded->EventAchievements()->size(), 2u) << "an entry of kind 0 is dropped";

    // Event 7 is not running, so QuestArena_win10 leaves both the completed list and the event
    // table. The entry with id 0 is kept, and so is Knight, which has no event entry.
    loaded->CleanEventAchievement();
    EXPECT_EQ(loaded->CompletedList(), (AchievementData::KindList{Kind::QuestDungeon_ev_1, Kind::Knight}));
    ASSERT_EQ(loaded->EventAchievements()->size(), 1u);
    EXPECT_EQ(loaded->EventAchievements()->begin()->first, Kind::QuestDungeon_ev_1);
}

TEST_F(AchievementDataTest, KindsWithAPrerequisiteSleepUntilItIsCompleted)
{
    const AchievementData::KindList& before = Record().List();
    EXPECT_EQ(std::count(before.begin(), before.end(), Kind::KnightSenior), 0);
    EXPECT_EQ(std::count(before.begin(), before.end(), Kind::None), 1) << "kinds without a view text are active";
    // Ordered by index: Knight 1, Friend 5, FishingMaster 20. KissMaster, Rich and BossHunter have
    // no view and do not appear; KnightSenior is still asleep.
    EXPECT_EQ(Record().ActiveList(), (AchievementData::KindList{Kind::Knight, Kind::Friend, Kind::FishingMaster}))
        << "shown kinds by index";

    EXPECT_TRUE(Record().SetComplete(Kind::Knight));
    // KnightSenior wakes with index 2 and is placed between 1 and 5, not at the end. The completed
    // Knight remains in the list.
    EXPECT_EQ(Record().ActiveList(),
              (AchievementData::KindList{Kind::Knight, Kind::KnightSenior, Kind::Friend, Kind::FishingMaster}));

    EXPECT_EQ(Record().GetTitle(Kind::FishingMaster), "Angler");
    EXPECT_EQ(Record().GetDescription(Kind::FishingMaster), "Fish ten times");
    EXPECT_EQ(Record().GetIconName(Kind::FishingMaster), "ico_fish");
    EXPECT_EQ(Record().GetSortType(Kind::FishingMaster), AchievementData::SortType::Activity);
    EXPECT_EQ(Record().GetViewIndex(Kind::FishingMaster), 20u);
    EXPECT_EQ(Record().GetFinishMessage(Kind::FishingMaster), std::nullopt);
    EXPECT_EQ(Record().GetTitle(Kind::Gunner), std::nullopt) << "no definition";
    // KnightSenior is defined but has no sort_type, which reads as SortType::None.
    EXPECT_EQ(Record().GetSortType(Kind::KnightSenior), AchievementData::SortType::None);
    EXPECT_FALSE(Record().GetViewFlag(Kind::KissMaster));
    EXPECT_EQ(Record().NeedCount(Kind::Knight), 0);
}

TEST_F(AchievementDataTest, WithoutDefinitionsCountersCountAndDirectCompletionsStillWork)
{
    fs::remove(root / "Text" / "AchievementData_en.txt");
    AchievementData::RefreshJson();
    WorldData::resetCalendarRecords();
    EXPECT_EQ(Record().UpdateCount(Condition::Fishing, 50), 50);
    // 50 is well past the usual 10, but the link from Fishing to FishingMaster comes from the
    // table, so without it no kind is waiting for the counter.
    EXPECT_FALSE(Record().IsCompleted(Kind::FishingMaster));
    // Without a definition there is no count to reach, so the same kind that is refused at counter
    // 0 elsewhere completes directly.
    EXPECT_TRUE(Record().SetComplete(Kind::FishingMaster));
    EXPECT_FALSE(Record().IsWaitView());
    EXPECT_TRUE(Record().ActiveList().empty());
}

TEST_F(AchievementDataTest, CookedRecipesAreRecordedOnce)
{
    EXPECT_FALSE(Record().IsCooked(300));
    Record().SetIsChanged(false);
    // Recipe id 0 is refused, and a recipe already recorded returns false as well.
    EXPECT_FALSE(Record().AddCookingList(0));
    EXPECT_TRUE(Record().AddCookingList(300));
    EXPECT_TRUE(Record().IsChanged());
    EXPECT_FALSE(Record().AddCookingList(300));
    EXPECT_TRUE(Record().IsCooked(300));
}

TEST_F(AchievementDataTest, PeopleIsGivenUpWhenThePlayerTravelsAgain)
{
    // Without a player the travellers settle nobody, so the achievement does not count.
    EXPECT_FALSE(Record().SetComplete(Kind::People)) << "the traveller institution is to take the player in first";
    EXPECT_FALSE(Record().SetComplete(Kind::People));
    EXPECT_FALSE(Record().IsCompleted(Kind::People));
    Record().SetComplete(Kind::Knight);
    // Restarting must leave kinds other than People alone, so Knight stays completed.
    Record().RestartAchievement();
    EXPECT_TRUE(Record().IsCompleted(Kind::Knight));
}

TEST_F(AchievementDataTest, TheMonarchRepairRunsOnlyForJapaneseText)
{
    Record().Recover10305();
    EXPECT_FALSE(Record().IsCompleted(Kind::King0)) << "English text";

    LanguageSettings::SetCurrentLanguage(Languages::Japanese);
    Record().Recover10305();
    EXPECT_TRUE(Record().IsCompleted(Kind::King0)) << "a kingdom without a monarch line";
    // King0 is removed first, so that its absence after the next repair shows that King3 alone is
    // enough to hold the repair back.
    Record().Cancel(Kind::King0);
    Record().SetComplete(Kind::King3);
    Record().Recover10305();
    EXPECT_FALSE(Record().IsCompleted(Kind::King0)) << "a monarch kind is there already";
    // The language is a static setting shared with other tests, so it is put back.
    LanguageSettings::SetCurrentLanguage(Languages::English);
}

TEST_F(AchievementDataTest, TheRecordRoundTripsByteForByte)
{
    Record().SetComplete(Kind::Knight);          // 38, queued (view)
    Record().UpdateCount(Condition::Fishing, 3);  // 1 -> 3
    Record().UpdateCount(Condition::Kiss, 2);     // 40 -> 2
    Record().SetComplete(Kind::QuestDungeon_ev_2); // 249, event 0
    // Four different bytes make the stored order visible: 4, 3, 2, 1.
    Record().AddCookingList(0x01020304);

    // Five lists, each led by a 16-bit length. Kinds take 2 bytes, recipes 4, counters 1 for the
    // condition and 4 for the value, event entries 2 for the kind and 4 for the id: 4 + 6 + 6 + 12
    // + 8 = 36 bytes.
    const Bytes expected{
        1, 0, 38, 0,                       // waiting: Knight
        2, 0, 38, 0, 249, 0,               // completed: Knight, QuestDungeon_ev_2
        1, 0, 4, 3, 2, 1,                  // cooked
        2, 0, 1, 3, 0, 0, 0, 40, 2, 0, 0, 0, // counters in insertion order
        1, 0, 249, 0, 0, 0, 0, 0};         // event kinds
    const Bytes saved = SavedRecord(Record());
    EXPECT_EQ(saved, expected);
    EXPECT_EQ(ResaveRecord<AchievementData>(saved), saved);

    SaveManagerTestAccess::OpenRead(saved);
    auto loaded = AchievementData::Load5792();
    SaveManager::Reset();
    // A loaded record starts unchanged, whereas a newly constructed one, checked below, starts
    // changed.
    EXPECT_FALSE(loaded->IsChanged());
    EXPECT_TRUE(loaded->IsCompleted(Kind::Knight));
    EXPECT_TRUE(loaded->IsCooked(0x01020304));
    EXPECT_EQ(loaded->CurrentCount(Condition::Kiss), 2);
    EXPECT_TRUE(loaded->IsWaitView());

    // An empty record writes five zero counts; a later counter entry replaces an earlier one.
    EXPECT_EQ(SavedRecord(AchievementData()), Bytes(10, 0));
    EXPECT_TRUE(AchievementData().IsChanged());
    // Three empty lists, then two counters, both for condition 1 with the values 5 and 9, then an
    // empty event list. One entry with the value 9 remains.
    SaveManagerTestAccess::OpenRead({0, 0, 0, 0, 0, 0, 2, 0, 1, 5, 0, 0, 0, 1, 9, 0, 0, 0, 0, 0});
    auto twice = AchievementData::Load5792();
    SaveManager::Reset();
    EXPECT_EQ(twice->SaveCount().size(), 1u);
    EXPECT_EQ(twice->CurrentCount(Condition::Fishing), 9);
    EXPECT_FALSE(twice->IsCooked(5));
}

} // namespace
} // namespace kingdom::achievement_data_test
