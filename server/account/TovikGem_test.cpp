// Tests of the gem balance on the device and the gem records it sends, against the development server.
#include "server/account/TovikGem.h"

#include <limits>

#include <gtest/gtest.h>

#include "core/system/GameSystem.h"
#include "server/user/UserGemRequest.h"
#include "server/user/UserServerFixture.h"
#include "master/MasterRequest.h"
#include "testing/SmallKingdom.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"
#include "devserver/DevServerState.h"
#include "devserver/GemScripts.h"

namespace kingdom::tovik_gem_test {
namespace {

using devserver::DevServerState;
using devserver::ScriptAccess;
using devserver::ScriptCall;
using devserver::ScriptReply;

// Checks that a balance change on the device sends a matching gem record and that the server's
// balance follows it. A test sets a starting balance, changes it through TovikGem, waits with Idle
// until the queue has drained, and then reads the calls the server received. Some tests replace
// the server's gem script or its service mode to see how records behave when they fail.
class TovikGemTest : public testing::UserServerFixture {
protected:
    int64_t ServerBalance()
    {
        // This is the server's own figure, separate from GetGemCount(); the account must exist,
        // because the found pointer is dereferenced.
        return fixture.Server().WithState([&](DevServerState& state) { return state.FindById(AccountId())->gem; });
    }
    static std::string Param(const devserver::ReceivedCall& call, std::string_view key)
    {
        // The marker shows up in a failure message when a key is missing, instead of an empty text
        // that could pass for a value.
        return call.params.value(std::string(key), std::string("<none>"));
    }
};

TEST_F(TovikGemTest, SpendingSendsAUseRecordAndTheServerBalanceFollows)
{
    SetGemBalance(100);
    // Zero is refused like a positive number, since a use must be below 0.
    EXPECT_FALSE(TovikGem::SetUse(0, 5, 0));
    EXPECT_FALSE(TovikGem::SetUse(12, 5, 0));
    EXPECT_TRUE(TovikGem::ListCom().empty()) << "no record for a use of 0 or above";

    ASSERT_TRUE(TovikGem::SetUse(-30, 5, 0));
    EXPECT_EQ(TovikGem::GetGemCount(), 70);
    // The device balance changes at once but the record travels through the queue, so the server's
    // side is read after this wait.
    ASSERT_TRUE(Idle());
    const auto calls = Calls("gem.php");
    ASSERT_EQ(calls.size(), 1u);
    const devserver::ReceivedCall& call = calls.front();
    EXPECT_EQ(Param(call, "user_id"), std::to_string(AccountId()));
    EXPECT_EQ(Param(call, "gem"), "70");
    EXPECT_EQ(Param(call, "action"), "use");
    EXPECT_EQ(Param(call, "item_id"), "5");
    EXPECT_EQ(Param(call, "change_val"), "-30");
    // writeGemDB does not set this parameter; it is added on the way to the server.
    EXPECT_EQ(Param(call, "os"), "android");
    EXPECT_FALSE(call.params.contains("bonus_lottery"));
    EXPECT_EQ(ServerBalance(), 70);

    // The record's own keys come in their order, the bonus lottery last.
    ASSERT_TRUE(TovikGem::SetUse(-10, 6, 3));
    // New records are appended, so the last entry belongs to the change just made.
    const UserGemRequest::Record& record = TovikGem::ListCom().back()->RetryArg();
    std::vector<std::string> keys;
    for (const auto& [key, value] : record) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"user_id", "gem", "action", "item_id", "change_val", "client_id", "bonus_lottery"}));
    EXPECT_EQ(record.at("bonus_lottery"), "3");
}

TEST_F(TovikGemTest, ReceivingSendsAGiftRecordWithoutAnItem)
{
    SetGemBalance(70);
    EXPECT_FALSE(TovikGem::SetGift(0));
    ASSERT_TRUE(TovikGem::SetGift(50));
    EXPECT_EQ(TovikGem::GetGemCount(), 120);
    ASSERT_TRUE(Idle());
    const auto calls = Calls("gem.php");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(Param(calls[0], "action"), "gift");
    EXPECT_EQ(Param(calls[0], "change_val"), "50");
    // A gift sets the item to 0, and a zero item is left out of the record.
    EXPECT_FALSE(calls[0].params.contains("item_id"));
    EXPECT_EQ(ServerBalance(), 120);
}

TEST_F(TovikGemTest, AGiftStopsTheBalanceAtTheLargestCount)
{
    // The gift would pass the limit by 40: max - 10 + 50, so the balance must stop at max.
    SetGemBalance(std::numeric_limits<int32_t>::max() - 10);
    ASSERT_TRUE(TovikGem::SetGift(50));
    EXPECT_EQ(TovikGem::GetGemCount(), std::numeric_limits<int32_t>::max());
}

// Each record is built when its change happens, so it keeps the balance of that moment: 100 - 30 =
// 70, 70 + 10 = 80, then 80 - 200 stops at 0.
TEST_F(TovikGemTest, ThreeChangesQueueThreeRecordsEachWithItsOwnBalance)
{
    SetGemBalance(100);
    ASSERT_TRUE(TovikGem::SetUse(-30, 5, 0));
    ASSERT_TRUE(TovikGem::SetGift(10));
    ASSERT_TRUE(TovikGem::SetUse(-200, 7, 0)) << "overspending clamps at 0";
    EXPECT_EQ(TovikGem::GetGemCount(), 0);
    // No game time has run since the first change, so no record has finished and none was pruned.
    EXPECT_EQ(TovikGem::ListCom().size(), 3u);
    ASSERT_TRUE(Idle());
    const auto calls = Calls("gem.php");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(Param(calls[0], "gem"), "70");
    EXPECT_EQ(Param(calls[1], "gem"), "80");
    EXPECT_EQ(Param(calls[2], "gem"), "0");
    EXPECT_EQ(Param(calls[2], "change_val"), "-200") << "the whole change is recorded";
    EXPECT_EQ(ServerBalance(), 0);

    // The three earlier records are finished by now; writing this one removes them and leaves only
    // itself.
    ASSERT_TRUE(TovikGem::SetGift(1));
    EXPECT_EQ(TovikGem::ListCom().size(), 1u) << "finished records are pruned";
}

TEST_F(TovikGemTest, AFailingRecordIsSentAgainUntilItIsSaved)
{
    SetGemBalance(100);
    // The counter is shared with the handler by pointer, so it lives as long as the handler the
    // server keeps.
    auto left = std::make_shared<int>(4);
    fixture.Server().Register("gem.php", ScriptAccess::User, [left](const ScriptCall& call, DevServerState& state) {
        if (*left > 0) {
            --*left;
            return ScriptReply::Error("Err:500");
        }
        return devserver::GemScript(call, state);
    });
    ASSERT_TRUE(TovikGem::SetUse(-30, 5, 0));
    ASSERT_TRUE(Idle());
    // Four refused sends and the one that is saved make five.
    EXPECT_EQ(Calls("gem.php").size(), 5u);
    EXPECT_EQ(ServerBalance(), 70);
    // The refusals leave no error code behind once the record gets through.
    EXPECT_EQ(StoredCode(), GameSystem::HttpErrorCode::NoError);
}

TEST_F(TovikGemTest, InMaintenanceAFailingRecordIsSentOnceAndStoresItsCode)
{
    SetGemBalance(100);
    fixture.Server().Register("gem.php", ScriptAccess::User,
                              [](const ScriptCall&, DevServerState&) { return ScriptReply::Error("Err:500"); });
    fixture.Server().WithState([](DevServerState& state) {
        state.serviceMode = "Maintenance";
        return 0;
    });
    ASSERT_TRUE(TovikGem::SetGift(5));
    ASSERT_TRUE(Idle());
    // RecordRetryCount would allow far more sends, but in maintenance the first failure is final.
    EXPECT_EQ(Calls("gem.php").size(), 1u);
    EXPECT_EQ(StoredCode(), GameSystem::HttpErrorCode::IlligalGem);
    EXPECT_EQ(TovikGem::GetGemCount(), 105) << "the device balance is not rolled back";
}

TEST_F(TovikGemTest, OnlyGemsGivenGrowTheGemAchievementCounter)
{
    testing::MakeSmallKingdom(20240616);
    const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement();
    ASSERT_TRUE(achievement);
    // The counter is compared with its starting value, so the test does not depend on what the new
    // kingdom already counted.
    const int32_t before = achievement->CurrentCount(AchievementData::Condition::Gem);
    SetGemBalance(100);
    ASSERT_TRUE(TovikGem::SetUse(-30, 5, 0));
    EXPECT_EQ(achievement->CurrentCount(AchievementData::Condition::Gem), before);
    ASSERT_TRUE(TovikGem::SetGift(50));
    EXPECT_EQ(achievement->CurrentCount(AchievementData::Condition::Gem), before + 50);
    // With true as the second argument the call succeeds but must not count; a plain 7 would have
    // raised the counter to before + 57.
    EXPECT_TRUE(GameSystem::AddGem(7, true));
    EXPECT_TRUE(GameSystem::AddGem(0, false));
    EXPECT_EQ(achievement->CurrentCount(AchievementData::Condition::Gem), before + 50) << "skipped and empty gifts count nothing";
    ASSERT_TRUE(Idle());
}

TEST_F(TovikGemTest, SetReadyKeepsItsVersionProbe)
{
    TovikGem::SetReady();
    // The request must be reachable through the class after SetReady returns; ASSERT guards the
    // dereference below.
    ASSERT_TRUE(TovikGem::RefCheckMaintenance());
    EXPECT_EQ(TovikGem::RefCheckMaintenance()->TableType(), Master::Type::Version);
    ASSERT_TRUE(Idle());
    // One call to "load.php" shows that the probe really went out, and only once.
    EXPECT_EQ(Calls("load.php").size(), 1u);
}

} // namespace
} // namespace kingdom::tovik_gem_test
