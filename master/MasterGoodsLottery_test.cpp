// Tests of the item and reward lotteries: draws at the range boundaries, the world filters and fource, the pick index check, the conditions and weights of reward rows.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/util/EngineUtility.h"
#include "master/Master.h"
#include "platform/codec/Json.h"
#include "platform/engine/DeviceClock.h"
#include "testing/GameFixture.h"
#include "core/util/DateTime.h"
#include "world/calendar/GameDate.h"

namespace kingdom::master_goods_lottery_test {
namespace {

// Master keeps its tables in static state, so they are emptied before and after each test.
// TearDown also runs when an ASSERT has ended the test early, which a call at the end of the test
// body would not.
class ItemLotteryTest : public ::testing::Test {
protected:
    void SetUp() override { Master::Initialize(); }
    void TearDown() override { Master::Initialize(); }

    // Rows go through the same FromJson reading as a download, which is why numbers are written as
    // texts. A row that does not read has no value, and value() then throws and fails the test.
    static void Add(engine::JsonValue row) { Master::AddItemLotteryRecord(MasterItemLottery::FromJson(row).value()); }

    // A set compares which rows were selected without regard to their order. Order is therefore
    // checked separately, on the list itself.
    static std::set<uint32_t> Ids(const Master::Rows<MasterItemLottery>& rows)
    {
        std::set<uint32_t> ids;
        for (const auto& r : rows) {
            ids.insert(r->Id());
        }
        return ids;
    }
};

// A pick that draws a fixed number through the weighted lottery.
Master::ItemLotteryPick FixedDraw(int32_t value, int32_t* sumSeen = nullptr)
{
    // Both captures are copies, so the returned pick may outlive this call, but the integer behind
    // sumSeen must outlive the pick. The inner function stands in for the random source: it is
    // handed the sum of the weights and answers with the fixed value.
    return [value, sumSeen](std::span<const int32_t> waits) {
        return EngineUtility::Lottery(waits, [value, sumSeen](int32_t sum) {
            if (sumSeen) {
                *sumSeen = sum;
            }
            return value;
        });
    };
}

// Weights 0, 3 and 1 add up to 4. Row 1 gets an empty range, row 2 covers draws 0 to 2 and row 3
// covers draw 3. Draw 4 lies past the end and falls back to row 2, the heaviest. Row 4 belongs to
// lottery 6, so its 9 must not show up in the sum.
TEST_F(ItemLotteryTest, DrawsFallIntoTheCumulativeRangesAndPastThemToTheHeaviestRow)
{
    Add({{"id", "1"}, {"lottery_id", "5"}, {"wait", "0"}, {"item_id", "10"}});
    Add({{"id", "2"}, {"lottery_id", "5"}, {"wait", "3"}, {"item_id", "20"}});
    Add({{"id", "3"}, {"lottery_id", "5"}, {"wait", "1"}, {"item_id", "30"}});
    Add({{"id", "4"}, {"lottery_id", "6"}, {"wait", "9"}, {"item_id", "40"}});
    struct Case {
        int32_t draw;
        uint32_t item;
    };
    for (const Case& c : std::vector<Case>{{0, 20}, {1, 20}, {2, 20}, {3, 30}, {4, 20}}) {
        // Starts at a value no weight sum here can have, so a draw that never asks for a number
        // fails the check for 4.
        int32_t sum = -1;
        const MasterItemLottery* row = Master::GetItemLotteryResult(5, FixedDraw(c.draw, &sum), true);
        ASSERT_NE(row, nullptr) << c.draw;
        EXPECT_EQ(row->ItemId(), c.item) << c.draw;
        EXPECT_EQ(sum, 4);
    }
    EXPECT_EQ(Master::GetItemLotteryResult(7, FixedDraw(0), true), nullptr) << "a lottery without rows";
    EXPECT_EQ(Master::GetItemLotteryResult(5, Master::ItemLotteryPick{}, true), nullptr) << "no pick";
    // Lottery 6 has a single row with a weight above 0, so the outcome is certain even with the
    // built-in pick.
    ASSERT_NE(Master::GetItemLotteryResult(6, true), nullptr);
    EXPECT_EQ(Master::GetItemLotteryResult(6, true)->ItemId(), 40u);
}

TEST_F(ItemLotteryTest, APickOutsideTheCandidatesGivesNoRow)
{
    Add({{"id", "1"}, {"lottery_id", "5"}, {"wait", "1"}});
    Add({{"id", "2"}, {"lottery_id", "5"}, {"wait", "1"}});
    // Two candidates make 0 and 1 the valid indices. The list takes the value just below, the
    // value just above and one far outside.
    for (int32_t index : {-1, 2, 1000}) {
        EXPECT_EQ(Master::GetItemLotteryResult(5, [index](std::span<const int32_t>) { return index; }, true), nullptr)
            << index;
    }
    // Index 1 is the last valid one, which shows that the bound check does not cut off the final
    // candidate.
    const MasterItemLottery* last = Master::GetItemLotteryResult(5, [](std::span<const int32_t>) { return 1; }, true);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Id(), 2u);
}

// Row 1 has no condition, rows 2 to 4 carry one condition each, and rows 5 and 6 carry dates.
// Because each filter has its own row, a wrong set of ids points to the filter at fault. Row 7 is
// in another lottery and must never appear.
TEST_F(ItemLotteryTest, FiltersByQuestLevelAndSeasonUnlessFourceButAlwaysByDate)
{
    Add({{"id", "1"}, {"lottery_id", "5"}, {"wait", "1"}});
    Add({{"id", "2"}, {"lottery_id", "5"}, {"wait", "1"}, {"finished_quest_id", "3601"}});
    Add({{"id", "3"}, {"lottery_id", "5"}, {"wait", "1"}, {"country_level", "5"}});
    Add({{"id", "4"}, {"lottery_id", "5"}, {"wait", "1"}, {"season", "Spring"}});
    Add({{"id", "5"}, {"lottery_id", "5"}, {"wait", "1"}, {"beg_date", "2020-01-01 00:00:00"},
         {"end_date", "2020-02-01 00:00:00"}});
    Add({{"id", "6"}, {"lottery_id", "5"}, {"wait", "1"}, {"beg_date", "null"}, {"end_date", "2020-02-01 00:00:00"}});
    Add({{"id", "7"}, {"lottery_id", "9"}, {"wait", "1"}});

    // Without a game system the date window is open; with one the clock decides.
    const GameDate spring(1, 3, GameDate::Hour::Morning, GameDate::Koku::First);
    const GameDate autumn(1, 20, GameDate::Hour::Morning, GameDate::Koku::First);
    // The expectations for row 4 rest on these two dates lying on either side of the season's
    // limit, so that is confirmed first.
    ASSERT_TRUE(spring.IsSpring());
    ASSERT_FALSE(autumn.IsSpring());

    // With no quest function, no date and the default level, the quest, level and season rows drop
    // out unless fource is set.
    Master::ItemLotteryState none;
    EXPECT_EQ(Ids(Master::GetItemLotteryRecord(5, false, none)), (std::set<uint32_t>{1, 5, 6}));
    EXPECT_EQ(Ids(Master::GetItemLotteryRecord(5, true, none)), (std::set<uint32_t>{1, 2, 3, 4, 5, 6}));

    Master::ItemLotteryState full;
    full.IsCompletedQuest = [](uint32_t q) { return q == 3601; };
    // Equal to the country_level of row 3, so this tests that reaching the level is enough. The
    // low state below uses 4, one short of it.
    full.CountryLevel = 5;
    // The state holds only a pointer, so the date has to stay alive as long as the state is used.
    full.Today = &spring;
    EXPECT_EQ(Ids(Master::GetItemLotteryRecord(5, false, full)), (std::set<uint32_t>{1, 2, 3, 4, 5, 6}));

    // Copied from the full state and then changed in all three conditions, so rows 2, 3 and 4 drop
    // out together.
    Master::ItemLotteryState low = full;
    low.CountryLevel = 4;
    low.Today = &autumn;
    low.IsCompletedQuest = [](uint32_t) { return false; };
    EXPECT_EQ(Ids(Master::GetItemLotteryRecord(5, false, low)), (std::set<uint32_t>{1, 5, 6}));
    // The list keeps table order.
    const auto rows = Master::GetItemLotteryRecord(5, true, low);
    // The size is asserted first because front and back on an empty list are undefined.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows.front()->Id(), 1u);
    EXPECT_EQ(rows.back()->Id(), 6u);
}

// Unlike the fixture-based tests above, this one brings up a game, since the date windows are
// compared with the clock only then.
TEST(ItemLotteryDates, ClosedDateWindowsLeaveTheDrawOnceTheGameClockRuns)
{
    testing::GameFixture game;
    // The clock stands exactly on 12:00:00, which lets rows 3 and 4 sit right on the limits. Row 3
    // begins at this second and is in; row 4 ends at this second and is out. With a running clock
    // the one-second window of row 3 could close before the draw.
    engine::DeviceClock::SetFixed(DateTime(2024, 3, 10, 12, 0, 0).Ticks());
    Master::Initialize();
    auto add = [](engine::JsonValue row) { Master::AddItemLotteryRecord(MasterItemLottery::FromJson(row).value()); };
    add({{"id", "1"}, {"lottery_id", "5"}, {"wait", "1"}, {"beg_date", "2020-01-01 00:00:00"},
         {"end_date", "2020-02-01 00:00:00"}});
    // The end date is long past, yet the row is expected in the result: without a begin date the
    // window does not close it.
    add({{"id", "2"}, {"lottery_id", "5"}, {"wait", "1"}, {"beg_date", "NULL"}, {"end_date", "2020-02-01 00:00:00"}});
    add({{"id", "3"}, {"lottery_id", "5"}, {"wait", "1"}, {"beg_date", "2024-03-10 12:00:00"},
         {"end_date", "2024-03-10 12:00:01"}});
    add({{"id", "4"}, {"lottery_id", "5"}, {"wait", "1"}, {"beg_date", "2024-03-10 11:00:00"},
         {"end_date", "2024-03-10 12:00:00"}});
    std::set<uint32_t> ids;
    // The true is fource, so the rows missing from the result were removed by date although the
    // other filters were switched off.
    for (const auto& row : Master::GetItemLotteryRecord(5, true)) {
        ids.insert(row->Id());
    }
    EXPECT_EQ(ids, (std::set<uint32_t>{2, 3})) << "the begin is included, the end is not";
    // A plain TEST has no TearDown, so the static tables are emptied by hand.
    Master::Initialize();
}

class RewardLotteryTest : public ::testing::Test {
protected:
    void SetUp() override { Master::Initialize(); }
    void TearDown() override { Master::Initialize(); }

    static void Add(engine::JsonValue row)
    {
        Master::AddRewardLotteryRecord(MasterRewardLottery::FromJson(row).value());
    }
};

// The weight sum that the draw sees, and the row it gives for a draw value.
struct Drawn {
    // Stays at -1 when the lottery never asks for a draw, which tells that case apart from a sum
    // of 0.
    int32_t sum = -1;
    const MasterRewardLottery* row = nullptr;
};

// A null citizen stands for a draw without one. The function passed in records the weight sum and
// returns the given value in place of a random number. It writes into a local by reference, which
// works because the draw happens before this function returns.
Drawn DrawReward(uint32_t lotteryId, const MasterLotteryCitizen* hd, bool isImu, int32_t value)
{
    Drawn d;
    d.row = Master::GetRewardLotteryResult(lotteryId, hd, isImu, [&d, value](int32_t sum) {
        d.sum = sum;
        return value;
    });
    return d;
}

// For the npc the weapon row counts 2 * 10 = 20 and the skill row 1 * 10 = 10, while item and
// money keep 15 and 1, which makes 46. For the player, or with no citizen, the plain weights give
// 19.
TEST_F(RewardLotteryTest, WeaponAndSkillRowsWeighTenTimesForCitizensWhoAreNotThePlayer)
{
    Add({{"id", "1"}, {"lottery_id", "3"}, {"wait", "2"}, {"article_type", "Weapon"}, {"article_id", "101"}});
    Add({{"id", "2"}, {"lottery_id", "3"}, {"wait", "15"}, {"article_type", "Item"}, {"article_id", "1"}});
    Add({{"id", "3"}, {"lottery_id", "3"}, {"wait", "1"}, {"article_type", "Skill"}, {"article_id", "1"}});
    Add({{"id", "4"}, {"lottery_id", "3"}, {"wait", "1"}, {"article_type", "Money"}, {"num", "100"}});
    MasterLotteryCitizen npc;
    MasterLotteryCitizen player;
    player.IsPlayer = true;
    EXPECT_EQ(DrawReward(3, &npc, false, 0).sum, 20 + 15 + 10 + 1);
    EXPECT_EQ(DrawReward(3, &player, false, 0).sum, 2 + 15 + 1 + 1);
    EXPECT_EQ(DrawReward(3, nullptr, false, 0).sum, 2 + 15 + 1 + 1);
    // For the citizen the weapon row covers draws 0..19, the item row 20..34.
    EXPECT_EQ(DrawReward(3, &npc, false, 19).row->Id(), 1u);
    EXPECT_EQ(DrawReward(3, &npc, false, 20).row->Id(), 2u);
    // The skill row takes draws 35 to 44, so 45 is the last draw and the only one for the money
    // row.
    EXPECT_EQ(DrawReward(3, &npc, false, 45).row->Id(), 4u);
    // With plain weights the weapon row covers just draws 0 and 1, so 2 already reaches the item
    // row.
    EXPECT_EQ(DrawReward(3, &player, false, 2).row->Id(), 2u);
}

// As the cases show, bit 1 asks for a limited event, 2 for imu, 4 for an adult who is no traveler,
// and 8, 16 and 32 for a slash, blow or shoot weapon. Bits combine with and: 20 is 4 + 16 and
// needs an adult with a blow weapon.
TEST_F(RewardLotteryTest, ConditionBitsAreTestedAgainstTheCitizen)
{
    struct Case {
        const char* flag;
        bool imu;
        bool hasCitizen;
        bool adult;
        bool traveler;
        WeaponAttribute weapon;
        bool takesPart;
    };
    const std::vector<Case> cases{
        {"0", false, false, false, false, WeaponAttribute::None, true},
        {"1", false, false, false, false, WeaponAttribute::None, false}, // no limited event is active
        {"2", false, false, false, false, WeaponAttribute::None, false},
        {"2", true, false, false, false, WeaponAttribute::None, true},
        {"4", false, false, false, false, WeaponAttribute::None, true}, // no citizen: citizen bits untested
        {"4", false, true, true, false, WeaponAttribute::None, true},
        {"4", false, true, true, true, WeaponAttribute::None, false},
        {"4", false, true, false, false, WeaponAttribute::None, false},
        {"8", false, true, false, false, WeaponAttribute::Slash, true},
        {"8", false, true, false, false, WeaponAttribute::Blow, false},
        {"16", false, true, false, false, WeaponAttribute::Blow, true},
        {"32", false, true, false, false, WeaponAttribute::Shoot, true},
        {"32", false, true, false, false, WeaponAttribute::None, false},
        {"24", false, true, false, false, WeaponAttribute::Slash, false}, // two weapon bits never both hold
        {"20", false, true, true, false, WeaponAttribute::Blow, true},
    };
    for (const Case& c : cases) {
        MasterLotteryCitizen hd;
        hd.IsAdult = c.adult;
        hd.IsTraveler = c.traveler;
        hd.Weapon = c.weapon;
        const MasterRewardLottery row = MasterRewardLottery::FromJson({{"flag", c.flag}}).value();
        // The citizen is filled in for each case but handed over only when hasCitizen is set;
        // otherwise the row sees null.
        EXPECT_EQ(row.TestLottery(c.hasCitizen ? &hd : nullptr, c.imu), c.takesPart)
            << "flag " << c.flag << " imu " << c.imu << " citizen " << c.hasCitizen;
    }
}

// Row 1 needs imu, row 2 needs a limited event, and row 3 has no condition. Without imu only row 3
// weighs, giving 5. With imu rows 1 and 3 give 10, and draw 0 falls to row 1.
TEST_F(RewardLotteryTest, RowsThatFailWeighNothingAndAllFailingGivesTheFirstRow)
{
    Add({{"id", "1"}, {"lottery_id", "4"}, {"wait", "5"}, {"flag", "2"}, {"article_id", "11"}});
    Add({{"id", "2"}, {"lottery_id", "4"}, {"wait", "5"}, {"flag", "1"}, {"article_id", "12"}});
    Add({{"id", "3"}, {"lottery_id", "4"}, {"wait", "5"}, {"article_id", "13"}});
    Drawn d = DrawReward(4, nullptr, false, 0);
    EXPECT_EQ(d.sum, 5);
    ASSERT_NE(d.row, nullptr);
    EXPECT_EQ(d.row->Id(), 3u);
    d = DrawReward(4, nullptr, true, 0);
    EXPECT_EQ(d.sum, 10);
    EXPECT_EQ(d.row->Id(), 1u);

    // Adding id 3 again replaces the earlier row, so now all three rows carry a condition that
    // fails.
    Add({{"id", "3"}, {"lottery_id", "4"}, {"wait", "5"}, {"flag", "2"}, {"article_id", "13"}});
    d = DrawReward(4, nullptr, false, 0);
    EXPECT_EQ(d.sum, -1) << "every weight 0: no draw";
    ASSERT_NE(d.row, nullptr);
    EXPECT_EQ(d.row->Id(), 1u) << "the first row, although it failed its test";
}

TEST_F(RewardLotteryTest, TheLotteryCacheKeepsEmptyLotteriesAndFollowsAdds)
{
    // The lookup finds no rows but still marks the table as loaded, and the empty result for
    // lottery 0 is what the add below has to displace.
    EXPECT_EQ(Master::GetRewardLotteryResult(0, nullptr, false), nullptr);
    EXPECT_TRUE(Master::IsTableLoaded(Master::Type::RewardLottery));
    EXPECT_TRUE(Master::GetRewardLotteryRecords(0).empty());
    Add({{"id", "1"}, {"lottery_id", "0"}, {"wait", "1"}});
    EXPECT_EQ(Master::GetRewardLotteryRecords(0).size(), 1u) << "an add drops the cached lists";
    Add({{"id", "2"}, {"lottery_id", "8"}, {"wait", "1"}});
    // The same id with another lottery_id moves the row. The old lottery's list must lose it as
    // well as the new one gaining it.
    Add({{"id", "1"}, {"lottery_id", "8"}, {"wait", "1"}});
    EXPECT_TRUE(Master::GetRewardLotteryRecords(0).empty()) << "row 1 moved to lottery 8";
    ASSERT_EQ(Master::GetRewardLotteryRecords(8).size(), 2u);
    // Row 1 was added again after row 2 and now stands behind it, although its id is lower and it
    // was in the table first.
    EXPECT_EQ(Master::GetRewardLotteryRecords(8).front()->Id(), 2u);
}

} // namespace
} // namespace kingdom::master_goods_lottery_test
