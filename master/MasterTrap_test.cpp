// Tests of the trap and trap-lottery rows: their JSON and cache forms, kinds, lookups and the trap draw.
#include "master/MasterTrap.h"

#include <gtest/gtest.h>

#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "platform/codec/Json.h"
#include "platform/codec/ObjectSerializer.h"
#include "testing/GameFixture.h"

namespace kingdom::master_trap_test {
namespace {

// Checks how trap and trap-lottery rows are read from JSON, how they pass through the cache form,
// and how Master looks them up and draws among them. The row tests work on values alone, while the
// draw and cache tests put rows into Master's static tables. LotteryRow writes each number as a
// string because FromJson refuses bare JSON numbers. A row that does not read is reported there,
// and a default row comes back so that the calling test can go on.
MasterTrapLottery LotteryRow(uint32_t id, uint32_t lotteryId, uint32_t wait, uint32_t trapId)
{
    auto row = MasterTrapLottery::FromJson({{"id", std::to_string(id)},
                                            {"lottery_id", std::to_string(lotteryId)},
                                            {"wait", std::to_string(wait)},
                                            {"trap_id", std::to_string(trapId)}});
    EXPECT_TRUE(row.has_value());
    return row.value_or(MasterTrapLottery());
}

// Master's tables are static and outlive a test, so they are emptied on both sides: before, so
// that rows of an earlier test cannot join the draw, and after, so that these rows do not reach
// the next one.
class MasterTrapTables : public ::testing::Test {
protected:
    void SetUp() override { Master::Initialize(); }
    void TearDown() override { Master::Initialize(); }
};

TEST(MasterTrapRow, JsonFormAndItsDefaults)
{
    // The count 255 and the difficulty 65535 are the largest values that their 8-bit and 16-bit
    // fields hold.
    const auto row = MasterTrap::FromJson({{"id", "31"},
                                           {"name", "Pit"},
                                           {"type", "AddHPPer"},
                                           {"range", "PC"},
                                           {"value", "-0.25"},
                                           {"count", "255"},
                                           {"difficulty", "65535"},
                                           {"paramator", "Unavoidable"},
                                           {"guard_type", "EnemyAvoid"},
                                           {"effect_id", "4"},
                                           {"date", "2024-01-01 00:00:00"}});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Type(), TrapType::AddHPPer);
    EXPECT_EQ(row->Range(), TrapRange::PC);
    // Exact comparison is fine here because -0.25 has an exact binary form.
    EXPECT_EQ(row->Value(), -0.25f);
    EXPECT_EQ(row->Count(), 255);
    EXPECT_EQ(row->Difficulty(), 65535);
    EXPECT_EQ(row->Paramator(), TrapParamator::Unavoidable);
    EXPECT_EQ(row->GuardType(), ItemType::EnemyAvoid);
    EXPECT_EQ(row->EffectId(), 4u);

    // Absent keys: count 0 and the trap-avoid guard.
    const auto bare = MasterTrap::FromJson({{"id", "32"}});
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->Count(), 0);
    EXPECT_EQ(bare->GuardType(), ItemType::TrapAvoid);
    EXPECT_EQ(bare->Type(), TrapType::AddHPVal);
    EXPECT_EQ(bare->Range(), TrapRange::All);
    EXPECT_EQ(bare->Paramator(), TrapParamator::Agility);

    // Names that are no member read as the value-0 member: a bad guard type guards with nothing.
    const auto odd = MasterTrap::FromJson({{"type", "Explode"}, {"guard_type", "Shield"}, {"value", "lots"}});
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->Type(), TrapType::AddHPVal);
    EXPECT_EQ(odd->GuardType(), ItemType::None);
    // A value that is no number reads as 0 and the row is kept, unlike a bad whole number, which
    // refuses the row.
    EXPECT_EQ(odd->Value(), 0.0f);
    // The row is accepted in spite of its unknown names, so the enum error state is where they
    // show.
    EXPECT_TRUE(EnumUtility::IsEnumError());

    // One refused row for each cause: 256 is one above what the 8-bit count holds, -1 is below an
    // unsigned field, 4294967296 is one above the 32-bit maximum, and 1.5 is a JSON number where a
    // string is needed.
    for (const engine::JsonValue& json : {engine::JsonValue{{"count", "256"}}, engine::JsonValue{{"difficulty", "-1"}},
                                          engine::JsonValue{{"effect_id", "4294967296"}},
                                          engine::JsonValue{{"value", 1.5}}}) {
        EXPECT_FALSE(MasterTrap::FromJson(json).has_value()) << json.dump();
    }
}

TEST(MasterTrapRow, CacheFormOrderAndTheMissingCount)
{
    // The count is given as "0" on purpose: it must come back from the cache as 0 and not turn
    // into the 1 that stands for a missing key.
    const auto row = MasterTrap::FromJson({{"id", "31"}, {"type", "Encounter"}, {"value", "900"}, {"count", "0"},
                                           {"guard_type", "None"}, {"date", "d"}});
    ASSERT_TRUE(row);
    const engine::SerialObject entry = row->GetObjectData();
    std::vector<std::string> keys;
    for (const auto& [key, value] : entry.members) {
        keys.push_back(key);
    }
    const std::vector<std::string> order{"id",         "name",       "type",       "range",     "count", "value",
                                         "difficulty", "paramator",  "guard_type", "effect_id", "date"};
    EXPECT_EQ(keys, order);
    // The cache stores an enum by its member name, not its number, so renaming a member changes
    // what existing cache files mean.
    EXPECT_EQ(entry.members.at("type"), engine::SerialValue(std::string("Encounter")));
    const MasterTrap back = MasterTrap::FromCache(engine::SerialInfo(entry));
    EXPECT_EQ(back.Type(), TrapType::Encounter);
    EXPECT_EQ(back.Value(), 900.0f);
    EXPECT_EQ(back.Count(), 0);
    EXPECT_EQ(back.GuardType(), ItemType::None);
    EXPECT_EQ(back.Date(), "d");

    // The same row from an entry without "count" strikes once; without "guard_type" trap-avoid.
    engine::SerialObject lacking = entry;
    // The two defaults come from different places: FromCache sets the count to 1 before it reads,
    // while the guard type keeps its member initializer.
    lacking.members.erase("count");
    lacking.members.erase("guard_type");
    const MasterTrap once = MasterTrap::FromCache(engine::SerialInfo(lacking));
    EXPECT_EQ(once.Count(), 1);
    EXPECT_EQ(once.GuardType(), ItemType::TrapAvoid);
}

TEST(MasterTrapRow, DamageAndHealKinds)
{
    struct Case {
        const char* type;
        const char* value;
        bool addHp;
        bool addSp;
        bool damage;
        bool heal;
    };
    // The edges are the "0" row, which is damage but no heal because IsHeal needs a value above 0,
    // and the Encounter and BoostItem rows, whose positive values are ids and so never count as
    // healing.
    const Case cases[] = {
        {"AddHPVal", "-10", true, false, true, false},  {"AddHPVal", "10", true, false, true, true},
        {"AddHPPer", "0", true, false, true, false},    {"AddSPVal", "-3", false, true, true, false},
        {"AddSPPer", "0.5", false, true, true, true},   {"Encounter", "900", false, false, false, false},
        {"BoostItem", "4001", false, false, false, false},
    };
    for (const Case& c : cases) {
        // Two keys are enough, as the others are optional; value() throws if the row does not
        // read, which fails the test.
        const MasterTrap trap = MasterTrap::FromJson({{"type", c.type}, {"value", c.value}}).value();
        EXPECT_EQ(trap.IsAddHP(), c.addHp) << c.type << " " << c.value;
        EXPECT_EQ(trap.IsAddSP(), c.addSp) << c.type << " " << c.value;
        EXPECT_EQ(trap.IsDamage(), c.damage) << c.type << " " << c.value;
        EXPECT_EQ(trap.IsHeal(), c.heal) << c.type << " " << c.value;
    }
}

TEST(MasterTrapLotteryRow, JsonAndCacheForms)
{
    const MasterTrapLottery row = LotteryRow(5, 70, 65535, 31);
    const MasterTrapLottery back = MasterTrapLottery::FromCache(engine::SerialInfo(row.GetObjectData()));
    EXPECT_EQ(back.Id(), 5u);
    EXPECT_EQ(back.LotteryId(), 70u);
    EXPECT_EQ(back.Wait(), 65535);
    EXPECT_EQ(back.TrapId(), 31u);
    // 65536 is one above the 16-bit maximum that the round trip above has just carried.
    EXPECT_FALSE(MasterTrapLottery::FromJson({{"wait", "65536"}}).has_value());
    // The same id as a bare number instead of a string refuses the row.
    EXPECT_FALSE(MasterTrapLottery::FromJson({{"trap_id", 31}}).has_value());
}

TEST_F(MasterTrapTables, DrawsOverTheWeights)
{
    Master::AddTrapLotteryRecord(LotteryRow(1, 70, 0, 31));
    Master::AddTrapLotteryRecord(LotteryRow(2, 70, 2, 32));
    // Its weight of 50 would raise the sum to 54 if rows were not filtered by lottery id; the
    // check for 4 below rests on that.
    Master::AddTrapLotteryRecord(LotteryRow(9, 71, 50, 39)); // another lottery
    Master::AddTrapLotteryRecord(LotteryRow(3, 70, 2, 33));
    // Weights 0, 2 and 2: draws 0 and 1 give the second row, 2 and 3 the third, 4 (the sum) the
    // first of the heaviest rows.
    const uint32_t expected[] = {2, 2, 3, 3, 2};
    for (int32_t d = 0; d <= 4; ++d) {
        // The callback takes the place of the random draw and is given the sum of the weights. The
        // results follow the running totals 0, 2 and 4, where the first total above the draw wins:
        // draw 1 is below 2 and gives row 2, draw 2 is not and gives row 3. The row of weight 0 is
        // never reached.
        const MasterTrapLottery* row = Master::GetTrapLotteryResult(70, [d](int32_t sum) {
            EXPECT_EQ(sum, 4);
            return d;
        });
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Id(), expected[d]) << "draw " << d;
    }
    // A lottery without rows gives null, so a caller has to test the result before using it.
    EXPECT_EQ(Master::GetTrapLotteryResult(72), nullptr);

    // Every weight 0: the first row, without a draw.
    Master::AddTrapLotteryRecord(LotteryRow(20, 80, 0, 31));
    Master::AddTrapLotteryRecord(LotteryRow(21, 80, 0, 32));
    const MasterTrapLottery* first = Master::GetTrapLotteryResult(80, [](int32_t) {
        ADD_FAILURE() << "a zero sum draws nothing";
        return 0;
    });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Id(), 20u);

    // The rows are gathered at every draw, so a replaced row takes its new place at once.
    Master::AddTrapLotteryRecord(LotteryRow(2, 70, 2, 32));
    // Adding id 2 again moves it behind row 3. The order is now 1, 3, 2 with totals 0, 2, 4, so
    // draw 0 lands on row 3 where it gave row 2 before.
    EXPECT_EQ(Master::GetTrapLotteryResult(70, [](int32_t) { return 0; })->Id(), 3u);

    EXPECT_TRUE(Master::GetTrapLotteryRecords([](const MasterTrapLottery&) { return false; }).empty());
    const auto ofTrap31 = Master::GetTrapLotteryRecords([](const MasterTrapLottery& r) { return r.TrapId() == 31; });
    // Rows 1 and 20 name trap 31, one in lottery 70 and one in lottery 80: this lookup goes over
    // the whole table, in table order.
    ASSERT_EQ(ofTrap31.size(), 2u);
    EXPECT_EQ(ofTrap31[0]->Id(), 1u);
}

TEST(MasterTrapCache, LookupsAndTheCacheFiles)
{
    // Supplies the data folder that SaveCash writes to, so it has to exist before the saves and
    // outlive the reads.
    testing::GameFixture game;
    Master::Initialize();
    Master::AddTrapRecord(MasterTrap::FromJson({{"id", "31"}, {"name", "Pit"}}).value());
    Master::AddTrapRecord(MasterTrap::FromJson({{"id", "32"}, {"name", "Dart"}}).value());
    // The same id as the first row, so it replaces "Pit" instead of standing beside it.
    Master::AddTrapRecord(MasterTrap::FromJson({{"id", "31"}, {"name", "Deep pit"}}).value());
    EXPECT_EQ(Master::GetTrapRecord(31)->Name(), "Deep pit");
    EXPECT_EQ(Master::GetTrapRecord(33), nullptr);
    Master::AddTrapLotteryRecord(LotteryRow(1, 70, 3, 31));
    // Both tables must be saved before Initialize, which forgets the rows in memory; what the
    // later lookups find comes from the cache files.
    ASSERT_TRUE(Master::SaveCash(Master::Type::Trap));
    ASSERT_TRUE(Master::SaveCash(Master::Type::TrapLottery));
    Master::Initialize();
    ASSERT_NE(Master::GetTrapRecord(31), nullptr);
    EXPECT_EQ(Master::GetTrapRecord(31)->Name(), "Deep pit");
    EXPECT_EQ(Master::GetTrapRecord(31)->Count(), 0); // written, so not the missing-key 1
    // With a single row of weight 3, whatever is drawn ends on it, so no callback is needed.
    EXPECT_EQ(Master::GetTrapLotteryResult(70)->TrapId(), 31u);
    Master::Initialize();
}

} // namespace
} // namespace kingdom::master_trap_test
