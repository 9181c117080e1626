// Tests of the development server's ranking script on its own: points kept apart until fixed, the view's ranks and windows, nicknames and the reward.
#include "devserver/RankScripts.h"

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "devserver/DevServerState.h"
#include "devserver/AssetRoutes.h"

namespace kingdom::devserver {
namespace {

constexpr int64_t jan10 = 1704844800; // 2024-01-10 00:00:00, within both sample events' holding periods
constexpr int64_t jan28 = 1706400000; // 2024-01-28 00:00:00, after event 2's holding period

// The server keeps its data in a folder of the test's own, with the sample event tables.
class RankScriptsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("kingdom_rankscripts_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "master");
        for (const char* name : {"master_limited_event.json", "event_ranking.json"}) {
            // Beside the bundle sources, whatever folder the test runs in.
            std::filesystem::copy_file(DevBundleSource().parent_path() / "master" / name, folder / "master" / name);
        }
        owned = std::make_unique<DevServerState>("guest", folder.string());
        owned->fixedClock = jan10;
    }
    void TearDown() override
    {
        owned.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    ScriptReply Call(DevAccount& account, uint32_t eventId, const std::string& mode, const std::string& value)
    {
        return RankScript(ScriptCall{"rank.php", {{"event_id", std::to_string(eventId)}, {mode, value}}, "en", &account}, state());
    }
    DevServerState& state() { return *owned; }

    std::filesystem::path folder;
    std::unique_ptr<DevServerState> owned;
};

TEST_F(RankScriptsTest, PointsSinceTheLastFixAreFixedOrDropped)
{
    DevAccount& account = state().CreateAccount("ann", "pw");
    account.ranking["7"] = {{"fixed", 10}, {"pending", 5}};
    ScriptReply fixed = Call(account, 7, "fixedPoint", "fixedPoint");
    ASSERT_TRUE(fixed.IsOk());
    EXPECT_EQ(fixed.result["myPoint"], "15");
    account.ranking["7"]["pending"] = 4;
    ScriptReply dropped = Call(account, 7, "rollback", "rollback");
    EXPECT_EQ(dropped.result["myPoint"], "15");
    EXPECT_EQ(account.ranking["7"]["pending"], 0);
    EXPECT_EQ(RankScript(ScriptCall{"rank.php", {{"fixedPoint", "fixedPoint"}}, "en", &account}, state()).code, ServerCode::BadRequest);
}

TEST_F(RankScriptsTest, TheViewRanksByPointsThenAccountNumber)
{
    DevAccount& ann = state().CreateAccount("ann", "pw");
    DevAccount& bob = state().CreateAccount("bob", "pw");
    DevAccount& cid = state().CreateAccount("cid", "pw");
    ASSERT_TRUE(Call(ann, 1, "append", "40").IsOk());
    ASSERT_TRUE(Call(bob, 1, "append", "60,boss").IsOk());
    ASSERT_TRUE(Call(cid, 1, "append", "20").IsOk());
    ASSERT_TRUE(Call(cid, 1, "append", "20").IsOk());
    Call(ann, 0, "rename", "Annie");
    Call(bob, 1, "rename", "Bobby");
    EXPECT_EQ(Call(ann, 1, "append", "x").code, ServerCode::BadRequest);

    ScriptReply view = Call(cid, 1, "view", "view");
    ASSERT_TRUE(view.IsOk());
    const engine::JsonValue& top = view.result["top30"];
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top["0"]["nick_name"], "Bobby");
    EXPECT_EQ(top["0"]["event_point"], "60");
    EXPECT_EQ(top["0"]["rank_value"], "1");
    // ann and cid tie at 40: the lower account number ranks first; ann's event-0 nickname serves.
    EXPECT_EQ(top["1"]["user_id"], std::to_string(ann.id));
    EXPECT_EQ(top["1"]["nick_name"], "Annie");
    EXPECT_EQ(top["2"]["rank_value"], "3");
    EXPECT_EQ(top["2"]["nick_name"], "");
    EXPECT_EQ(view.result["myPoint"], "40");
    EXPECT_EQ(view.result["receive"], "disable");
    EXPECT_EQ(view.result["next_time"], "2024-01-10 01:00:00");

    // The point rewards carry the account's flag once its fixed points reach the need.
    EXPECT_EQ(view.result["list8103"]["0"]["received_flag"], "0");
    Call(cid, 1, "fixedPoint", "fixedPoint");
    const engine::JsonValue rewards = Call(cid, 1, "view", "view").result["list8103"];
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards["0"]["received_flag"], "0") << "need 50, fixed 40";
    Call(cid, 1, "append", "10");
    Call(cid, 1, "fixedPoint", "fixedPoint");
    const engine::JsonValue reached = Call(cid, 1, "view", "view").result["list8103"];
    EXPECT_EQ(reached["0"]["received_flag"], "1");
    EXPECT_EQ(reached["0"]["reward_what"], "1710");
    EXPECT_EQ(reached["1"]["received_flag"], "0");
}

TEST_F(RankScriptsTest, TheViewAnswersTheWindowsAroundThePlayer)
{
    // 60 accounts with 600, 590, ... points: ranks 1 to 60.
    std::vector<DevAccount*> accounts;
    for (int i = 0; i < 60; ++i) {
        DevAccount& account = state().CreateAccount("p" + std::to_string(i), "pw");
        account.ranking["1"] = {{"fixed", 600 - 10 * i}, {"pending", 0}};
        accounts.push_back(&account);
    }
    const engine::JsonValue top = Call(*accounts[39], 1, "view", "view").result["top30"];
    std::vector<std::string> ranks;
    for (const auto& [key, row] : top.items()) {
        ranks.push_back(row["rank_value"].get<std::string>());
    }
    std::vector<std::string> expected;
    for (int rank : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 17, 18, 19, 20, 21, 22, 23, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45}) {
        expected.push_back(std::to_string(rank));
    }
    EXPECT_EQ(ranks, expected) << "the player's neighbourhood first, then the windows up to 30 rows";
}

TEST_F(RankScriptsTest, PointsStopAndTheRewardOpensAfterTheHoldingPeriod)
{
    DevAccount& ann = state().CreateAccount("ann", "pw");
    DevAccount& bob = state().CreateAccount("bob", "pw");
    EXPECT_EQ(Call(ann, 2, "append", "enable").result["enableAdd"], "enable");
    Call(ann, 2, "append", "30");
    Call(ann, 2, "receive", "1");
    EXPECT_EQ(Call(ann, 2, "view", "view").result["receive"], "disable") << "nothing taken during the holding period";

    state().fixedClock = jan28;
    ScriptReply late = Call(ann, 2, "append", "30");
    EXPECT_EQ(late.result["enableAdd"], "disable");
    EXPECT_EQ(late.result["myPoint"], "30");
    EXPECT_EQ(late.result["receive"], "enable");
    EXPECT_EQ(Call(bob, 2, "view", "view").result["receive"], "disable") << "an unranked account has no reward";

    ScriptReply taken = Call(ann, 2, "receive", "1");
    EXPECT_EQ(taken.result["receive"], "save");
    EXPECT_EQ(Call(ann, 2, "view", "view").result["top30"]["0"]["distribution"], "1");
}

TEST_F(RankScriptsTest, AReachedPointRewardIsClaimedByASaveDuringTheHoldingPeriod)
{
    DevAccount& ann = state().CreateAccount("ann", "pw");
    Call(ann, 1, "append", "40");
    EXPECT_EQ(Call(ann, 1, "view", "view").result["receive"], "disable") << "40 reaches no reward";
    Call(ann, 1, "append", "20");
    ScriptReply reached = Call(ann, 1, "view", "view");
    EXPECT_EQ(reached.result["receive"], "save") << "60 reaches the 50-point reward";
    EXPECT_EQ(reached.result["list8103"]["0"]["received_flag"], "0");
    // The server save's fix hands it out.
    Call(ann, 1, "fixedPoint", "fixedPoint");
    ScriptReply fixed = Call(ann, 1, "view", "view");
    EXPECT_EQ(fixed.result["receive"], "disable");
    EXPECT_EQ(fixed.result["list8103"]["0"]["received_flag"], "1");
}

// A data folder made by the app holds no master copies of its own: the sample's event tables serve,
// so its dungeon event takes points and offers its rewards.
TEST_F(RankScriptsTest, ADataFolderWithoutItsOwnMastersUsesTheSampleEvents)
{
    std::filesystem::remove_all(folder / "master");
    DevAccount& ann = state().CreateAccount("ann", "pw");
    ScriptReply check = Call(ann, 1, "append", "enable");
    ASSERT_TRUE(check.IsOk());
    EXPECT_EQ(check.result["enableAdd"], "enable");
    Call(ann, 1, "append", "60");
    ScriptReply view = Call(ann, 1, "view", "view");
    EXPECT_EQ(view.result["myPoint"], "60");
    EXPECT_EQ(view.result["receive"], "save");
    EXPECT_EQ(view.result["list8103"]["0"]["received_flag"], "0");
}

} // namespace
} // namespace kingdom::devserver
