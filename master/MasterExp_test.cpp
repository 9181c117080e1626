// Tests of the experience rows and the conversions between experience totals and levels.
#include "master/MasterExp.h"

#include <gtest/gtest.h>

#include "master/Master.h"
#include "platform/codec/Json.h"
#include "platform/codec/ObjectSerializer.h"

namespace kingdom::master_exp_test {
namespace {

// Fills one experience curve with three levels, and a second curve beside it, then converts totals
// to levels and back through Master. The fixture resets the static tables around each test, and
// tests that need another curve replace single rows in it. The last test leaves the tables alone
// and checks the row's JSON and cache forms.
MasterExp ExpRow(uint32_t id, int32_t level, int32_t nextExp)
{
    engine::JsonValue json = {{"id", std::to_string(id)},
                              {"level", std::to_string(level)},
                              {"next_exp", std::to_string(nextExp)},
                              {"date", "2024-01-01 00:00:00"}};
    auto row = MasterExp::FromJson(json);
    EXPECT_TRUE(row.has_value());
    return row.value_or(MasterExp());
}

class MasterExpTest : public ::testing::Test {
protected:
    static constexpr uint32_t Curve = 7;

    void SetUp() override
    {
        Master::Initialize();
        // Levels 1, 2 and 3 need 100, 200 and 300.
        Master::AddExpRecord(ExpRow(Curve, 1, 100));
        Master::AddExpRecord(ExpRow(Curve, 2, 200));
        Master::AddExpRecord(ExpRow(Curve, 3, 300));
        // Its 5 experience at level 1 would shift every threshold if the curves were mixed.
        Master::AddExpRecord(ExpRow(Curve + 1, 1, 5)); // another curve in between
    }
    void TearDown() override { Master::Initialize(); }
};

TEST_F(MasterExpTest, LevelFromExperience)
{
    struct Case {
        int32_t exp;
        int32_t levelMax;
        int32_t level;
    };
    // The needs add up to thresholds of 100, 300 and 600 for levels 2, 3 and 4, so 299 is still
    // level 2. The cap wins over the experience, down to level 0, and a negative total counts as
    // none. With a cap of 10 the climb ends at 4, one above the last row.
    const Case cases[] = {
        {0, 4, 1},    {99, 4, 1},   {100, 4, 2},  {299, 4, 2}, {300, 4, 3}, {599, 4, 3},
        {600, 4, 4},  {10000, 4, 4}, {10000, 3, 3}, {10000, 1, 1}, {0, 1, 1},  {10000, 0, 0},
        {-5, 4, 1},   {-5, 0, 0},   {INT32_MAX, 10, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Master::GetLevelFromExp(Curve, c.exp, c.levelMax), c.level) << c.exp << " / " << c.levelMax;
    }
    // A curve without rows stays at level 1.
    EXPECT_EQ(Master::GetLevelFromExp(99, 10000, 5), 1);
    EXPECT_EQ(Master::GetExpFromLevel(99, 5), 0);
}

TEST_F(MasterExpTest, ExperienceFromLevelAndTheRoundTrip)
{
    struct Case {
        int32_t level;
        int32_t exp;
    };
    // Level 3 costs 100 + 200 = 300. Levels below 2 cost nothing, and levels beyond the last row
    // stay at its total of 600.
    const Case cases[] = {{-3, 0}, {0, 0}, {1, 0}, {2, 100}, {3, 300}, {4, 600}, {6, 600}};
    for (const auto& c : cases) {
        EXPECT_EQ(Master::GetExpFromLevel(Curve, c.level), c.exp) << c.level;
    }
    // Stops at 4, the highest level that the rows lead to; beyond it the total no longer tells
    // levels apart.
    for (int32_t level = 1; level <= 4; ++level) {
        EXPECT_EQ(Master::GetLevelFromExp(Curve, Master::GetExpFromLevel(Curve, level), 4), level);
    }
}

TEST_F(MasterExpTest, ARowWithoutExperienceEndsTheClimb)
{
    // Level 1 still needs 100, so level 2 is reached, but its need of 0 stops the climb before the
    // row of level 3.
    Master::AddExpRecord(ExpRow(Curve, 2, 0));
    EXPECT_EQ(Master::GetLevelFromExp(Curve, 1000000, 10), 2);
}

TEST_F(MasterExpTest, RowsByCurveAndLevelAndTheirReplacement)
{
    ASSERT_EQ(Master::GetExpRecords(Curve).size(), 3u);
    EXPECT_EQ(Master::GetExpRecords(Curve)[2]->Level(), 3);
    EXPECT_EQ(Master::GetExpRecord(Curve, 4), nullptr);
    EXPECT_TRUE(Master::GetExpRecords(123).empty());

    // Same curve and level: replaced, moved to the end, and the curve cache sees it.
    Master::AddExpRecord(ExpRow(Curve, 1, 150));
    const auto& rows = Master::GetExpRecords(Curve);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.back()->Level(), 1);
    EXPECT_EQ(Master::GetExpRecord(Curve, 1)->NextExp(), 150);
    // The total is now 150 + 200, summed correctly although the row of level 1 stands last.
    EXPECT_EQ(Master::GetExpFromLevel(Curve, 3), 350);
    // Same level on another curve is another row.
    EXPECT_EQ(Master::GetExpRecord(Curve + 1, 1)->NextExp(), 5);
}

TEST(MasterExpRow, JsonAndCacheForms)
{
    EXPECT_FALSE(MasterExp::FromJson({{"id", "1"}, {"next_exp", "2147483648"}}).has_value()); // beyond int32
    EXPECT_FALSE(MasterExp::FromJson({{"id", "-1"}}).has_value());
    EXPECT_FALSE(MasterExp::FromJson({{"level", 3}}).has_value());
    const auto bare = MasterExp::FromJson(engine::JsonValue::object());
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->Id(), 0u);
    EXPECT_EQ(bare->Date(), "");

    const MasterExp row = ExpRow(MasterExp::ParamId, 12, 3400);
    const engine::SerialObject entry = row.GetObjectData();
    EXPECT_EQ(entry.type, MasterExp::SerialTypeName);
    ASSERT_NE(entry.members.find("next_exp"), entry.members.end());
    // The cached values keep their kind: the id is unsigned, the experience signed.
    EXPECT_EQ(entry.members.at("id"), engine::SerialValue(uint32_t{1}));
    EXPECT_EQ(entry.members.at("next_exp"), engine::SerialValue(int32_t{3400}));
    const MasterExp back = MasterExp::FromCache(engine::SerialInfo(entry));
    EXPECT_EQ(back.Id(), 1u);
    EXPECT_EQ(back.Level(), 12);
    EXPECT_EQ(back.NextExp(), 3400);
    EXPECT_EQ(back.Date(), "2024-01-01 00:00:00");
}

} // namespace
} // namespace kingdom::master_exp_test
