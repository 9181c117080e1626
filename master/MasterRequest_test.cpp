// Tests of the table load: which answer members are rows, what is written, and the cache-clear mark.
#include "master/MasterRequest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/storage/FileSystem.h"
#include "core/util/EnumUtility.h"
#include "master/MasterEffect.h"
#include "platform/engine/Debug.h"
#include "testing/GameFixture.h"

namespace kingdom::master_request_test {
namespace {

// Feeds hand-written answers to MasterRequest::ApplyRows and checks the returned count, the stored
// rows, the cache file, the cache date and the cache-clear mark. The tables, the cache dates and
// the enumeration error are reached through static calls rather than through the fixture, so
// set-up and tear-down both reset the error and tear-down initializes Master again. The last test
// builds a request without running it and reads its parameters.
class MasterLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The error is sticky: one left by an earlier test would make the first load here ask for
        // a cache clear.
        EnumUtility::ResetErrorForTests();
        game.RunFrames(1);
        // The cache date written by a load comes from this clock, which is why the row test can
        // expect exactly 2024-06-01 08:00:00.
        engine::DeviceClock::SetFixed(DateTime(2024, 6, 1, 8, 0, 0).Ticks());
    }
    void TearDown() override
    {
        EnumUtility::ResetErrorForTests();
        Master::Initialize();
    }

    testing::GameFixture game;
};

TEST_F(MasterLoadTest, NumberedMembersAreRowsInAnswerOrder)
{
    // Members "1", "0" and "-3" are added, so the count is 3, yet the table ends with two rows
    // because the first two share id 7. That eff_a wins shows that members are taken in answer
    // order, not sorted by name.
    const engine::JsonValue answer = {
        {"1", {{"id", "7"}, {"name", "eff_b"}}},
        {"0", {{"id", "7"}, {"name", "eff_a"}}}, // same id later in the answer: it replaces the first
        {"rows", {{"id", "9"}, {"name", "eff_word"}}},
        {"2", {{"id", "x"}}},                    // unreadable: skipped, the rest still goes in
        {"-3", {{"id", "8"}, {"name", "eff_c"}}},
        {"4", {{"id", engine::JsonValue::array({"8"})}}}, // a list where a text belongs: skipped, named in the log
    };
    engine::Debug::Capture log;
    EXPECT_EQ(MasterRequest::ApplyRows(Master::Type::Effect, answer), 3);
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Warning,
                             "\"" + Master::GetName(Master::Type::Effect) + "\": row \"2\" skipped: it does not read"));
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Warning, "row \"4\" skipped: field \"id\" is a list, not a text"));
    const auto& rows = Master::Effect();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Name(), std::optional<std::string>("eff_a"));
    EXPECT_EQ(rows[1]->Id(), 8u);
    // Id 9 stood under "rows", a name that is no integer, so it was passed over before any row was
    // built.
    EXPECT_EQ(Master::GetEffectRecord(9), nullptr);
    EXPECT_TRUE(FileSystem::Current()->IsFileExists("c_effect"));
    EXPECT_EQ(Master::GetCashDate(Master::Type::Effect), std::optional<std::string>("2024-06-01 08:00:00"));
}

TEST_F(MasterLoadTest, AnAnswerWithoutRowsWritesNothing)
{
    const auto indexBefore = Master::CashIndexList();
    // "result" is no row name and "0" has an unreadable id, so the count stays 0 and the save is
    // never reached.
    EXPECT_EQ(MasterRequest::ApplyRows(Master::Type::Effect, {{"result", "none"}, {"0", {{"id", "bad"}}}}), 0);
    EXPECT_EQ(MasterRequest::ApplyRows(Master::Type::Effect, engine::JsonValue::object()), 0);
    EXPECT_FALSE(FileSystem::Current()->IsFileExists("c_effect"));
    ASSERT_EQ(Master::CashIndexList().size(), indexBefore.size());
    // The date must not move without a save, or the next request would ask only for changes after
    // rows that never arrived.
    EXPECT_EQ(Master::GetCashDate(Master::Type::Effect), std::optional<std::string>(Master::InitialDate));
    // Rows that lack their table's required keys are not taken either.
    EXPECT_EQ(MasterRequest::ApplyRows(Master::Type::Interior, {{"0", {{"id", "1"}}}}), 0);
    EXPECT_FALSE(FileSystem::Current()->IsFileExists("c_interior"));
}

TEST_F(MasterLoadTest, AnEnumerationErrorAsksForACacheClear)
{
    ASSERT_TRUE(game.System());
    // Control case: a row is added and saved, but without an enumeration error no mark is set.
    EXPECT_EQ(MasterRequest::ApplyRows(Master::Type::Effect, {{"0", {{"id", "1"}}}}), 1);
    EXPECT_FALSE(game.System()->SaveDataInfo()->IsNeedCacheClear());
    // The failed parse has nothing to do with the effect table; the next load that adds a row
    // still picks the error up.
    EnumUtility::Parse<Master::Type>("NoSuchTable"); // a label error somewhere since start
    EXPECT_EQ(MasterRequest::ApplyRows(Master::Type::Effect, {{"0", {{"id", "2"}}}}), 1);
    EXPECT_TRUE(game.System()->SaveDataInfo()->IsNeedCacheClear());
}

TEST_F(MasterLoadTest, TheParametersNameTheTableAndItsCacheDate)
{
    // The date has to be stored before the request is made, since the constructor copies it into
    // the parameters.
    ASSERT_TRUE(Master::SaveCashIndex(Master::Type::EnemyGroup, "2021-03-04 05:06:07"));
    MasterRequest request(Master::Type::EnemyGroup);
    EXPECT_EQ(request.File(), "load.php");
    EXPECT_EQ(request.TableType(), Master::Type::EnemyGroup);
    const RequestParams& param = request.Param();
    ASSERT_NE(param.find("table_name"), param.end());
    EXPECT_EQ(param.at("table_name"), std::optional<std::string>("master_enemy_group"));
    EXPECT_EQ(param.at("table_date"), std::optional<std::string>("2021-03-04 05:06:07"));
    EXPECT_NE(param.find(std::string(HttpRequest::key_server_sys_ver)), param.end());
}

} // namespace
} // namespace kingdom::master_request_test
