// Tests of the development server's user-table scripts on their own: the tables kept with the accounts in the data folder.
#include "devserver/UserScripts.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "devserver/DevServerState.h"

namespace kingdom::devserver {
namespace {

// Checks that a written table row survives a save and a reload by a second server state. Each run
// works in a temporary folder named by the process id, emptied before and after the test, so
// parallel runs do not share accounts.
class UserScriptsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("kingdom_userscripts_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder;
};

TEST_F(UserScriptsTest, TablesAreKeptWithTheAccounts)
{
    uint32_t id = 0;
    {
        // The inner scope ends the first state before the second one opens the same folder, so the
        // row can only come from what was saved.
        DevServerState state("guest", folder.string());
        DevAccount& account = state.CreateAccount("ann", "pw");
        id = account.id;
        ScriptReply written = WriteScript(
            ScriptCall{"write.php", {{"target", "user_skill"}, {"3", R"({"skill_id":"4","slot":"1","exp":"9"})"}}, "en", &account},
            state);
        ASSERT_TRUE(written.IsOk());
        EXPECT_EQ(written.result["3"]["exp"], "9");
        ASSERT_TRUE(state.Save());
    }
    DevServerState again("guest", folder.string());
    DevAccount* account = again.FindById(id);
    ASSERT_TRUE(account);
    ScriptReply read = ReadScript(ScriptCall{"read.php", {{"target", "user_skill"}}, "en", account}, again);
    ASSERT_TRUE(read.IsOk());
    ASSERT_EQ(read.result.size(), 1u);
    // Read through the first entry, because the row was sent as "3" but stored under a key the
    // server chose.
    EXPECT_EQ(read.result.begin().value()["skill_id"], "4");
}

} // namespace
} // namespace kingdom::devserver
