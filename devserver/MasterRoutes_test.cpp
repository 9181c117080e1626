// Tests of the development server's master scripts over a folder of table files.
#include "devserver/MasterRoutes.h"

#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

namespace kingdom::devserver {
namespace {

// Calls the master scripts directly, without a server or state, over a small folder written before
// each test and removed after it. The process id in the folder's name keeps test programs running
// side by side apart. The data holds the cases that matter: a row with its own date, rows without
// one, a notice, and a text file that must not be taken for a table.
class MasterRoutesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("kingdom_master_routes_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        Write("master_exp.json", R"({"date":"2024-02-01 00:00:00","rows":[
            {"id":"0","level":"1","next_exp":"100","date":"2024-01-01 00:00:00"},
            {"id":"0","level":"2","next_exp":"200"}]})");
        Write("master_effect.json", R"({"date":"2024-01-05 00:00:00","rows":[{"id":"1","name":"eff_a"}]})");
        Write("notice.json", R"({"notice_title":"Hello","notice_details":"World"})");
        Write("readme.txt", "not a table");
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before a script reads it.
    void Write(const char* name, const char* text) { std::ofstream(folder / name) << text; }

    std::filesystem::path folder;
};

TEST_F(MasterRoutesTest, CheckNamesEveryTableWithItsDateAndTheNotice)
{
    const ScriptReply reply = MasterCheckScript(folder);
    ASSERT_TRUE(reply.IsOk());
    // Two tables and the two notice texts; the readme adds nothing.
    EXPECT_EQ(reply.result.size(), 4u);
    EXPECT_EQ(reply.result["master_exp"]["date"], "2024-02-01 00:00:00");
    EXPECT_EQ(reply.result["master_effect"]["date"], "2024-01-05 00:00:00");
    EXPECT_EQ(reply.result["notice_title"], "Hello");
    EXPECT_EQ(reply.result["notice_details"], "World");
}

TEST_F(MasterRoutesTest, LoadSendsTheRowsChangedSinceTheGivenDate)
{
    // Takes the date as a JSON value, so that a null can be passed as well as a text.
    const auto load = [&](const char* table, engine::JsonValue date) {
        return MasterLoadScript(folder, {{"table_name", table}, {"table_date", date}});
    };
    const ScriptReply all = load("master_exp", "2014-01-01 00:00:00");
    ASSERT_TRUE(all.IsOk());
    ASSERT_EQ(all.result.size(), 2u);
    EXPECT_EQ(all.result["0"]["next_exp"], "100");
    EXPECT_EQ(all.result["1"]["date"], "2024-02-01 00:00:00"); // a row without a date carries the table's
    // Lies between the two rows' dates, so the first is left out and the second is numbered "0".
    const ScriptReply newer = load("master_exp", "2024-01-15 00:00:00");
    ASSERT_EQ(newer.result.size(), 1u);
    EXPECT_EQ(newer.result["0"]["level"], "2");
    // Exactly the newest date: nothing is newer, so nothing is sent.
    EXPECT_TRUE(load("master_exp", "2024-02-01 00:00:00").result.empty());
    EXPECT_EQ(load("master_exp", nullptr).result.size(), 2u);
    EXPECT_TRUE(load("master_skill", "2014-01-01 00:00:00").result.empty()); // no file: no rows

    EXPECT_FALSE(MasterLoadScript(folder, {{"table_date", "x"}}).IsOk());
    EXPECT_FALSE(load("../master_exp", "x").IsOk());
}

} // namespace
} // namespace kingdom::devserver
