// Tests of the ranking's fix and roll-back calls against the development server: the event they go to, the re-sends of a failing call and the count a success restores.
#include "server/features/RankingData.h"

#include <memory>

#include <gtest/gtest.h>

#include "master/MasterLimitedEvent.h"
#include "server/features/RankingRequest.h"
#include "server/user/UserServerFixture.h"
#include "testing/devserver/UserScripts.h"

namespace kingdom {
namespace {

using devserver::DevServerState;
using devserver::ScriptAccess;
using devserver::ScriptCall;
using devserver::ScriptReply;

class RankingDataTest : public testing::UserServerFixture {
protected:
    void StartEvent() { Master::AddLimitedEventRecord(MasterLimitedEvent(42, "2000-01-01 00:00:00", "2099-01-01 00:00:00")); }

    // rank.php fails while *failing holds; an empty answer when empty is set.
    void Steer(std::shared_ptr<bool> failing, bool empty = false)
    {
        fixture.Server().Register("rank.php", ScriptAccess::User, [failing, empty](const ScriptCall& call, DevServerState& state) {
            if (*failing) {
                return ScriptReply::Error("Err:500");
            }
            return empty ? ScriptReply::Ok() : devserver::RankScript(call, state);
        });
    }
};

TEST_F(RankingDataTest, WithoutAnEventNothingIsSentAndTheCallSucceeds)
{
    Master::AddLimitedEventRecord(MasterLimitedEvent(41, "2000-01-01 00:00:00", "2001-01-01 00:00:00"));
    bool ok = false;
    const auto call = RankingData::Make(RankingData::rankMode::view, [&] { ok = true; }, nullptr, "view");
    EXPECT_TRUE(ok);
    EXPECT_TRUE(call->isFinished());
    RankingData::FixedPointRequest();
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(Calls("rank.php").empty());
    EXPECT_EQ(RankingData::Retry4918FixedPoint(), 5);
}

TEST_F(RankingDataTest, AFixCallGoesToTheRunningEventAndLeavesItsList)
{
    StartEvent();
    const auto call = RankingData::FixedPointRequest();
    ASSERT_TRUE(call->Request());
    EXPECT_EQ(RankingData::ListFixedPoints()->size(), 1u);
    ASSERT_TRUE(Idle());
    const auto calls = Calls("rank.php");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].params["event_id"], "42");
    EXPECT_EQ(calls[0].params["fixedPoint"], "fixedPoint");
    EXPECT_TRUE(RankingData::ListFixedPoints()->empty());
    EXPECT_FALSE(call->Request());
    EXPECT_EQ(RankingData::PlayerId(), EngineUtility::ParseUInt(Queue().UserNumberOnServer().value_or("")));
    EXPECT_FALSE(RankingData::ListRollbacks()) << "the roll-back list is its own";
}

TEST_F(RankingDataTest, AFailingCallIsSentSixTimesInARow)
{
    StartEvent();
    auto failing = std::make_shared<bool>(true);
    Steer(failing);
    RankingData::RollbackRequest();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Calls("rank.php").size(), 6u);
    EXPECT_EQ(RankingData::Retry4918Rollback(), 0);
    EXPECT_TRUE(RankingData::ListRollbacks()->empty());
    EXPECT_EQ(fixture.Game().System()->IsHttpFailed(), GameSystem::HttpErrorCode::NoError) << "no code for rankings";

    // A success restores the count.
    *failing = false;
    RankingData::RollbackRequest();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Calls("rank.php").size(), 7u);
    EXPECT_EQ(RankingData::Retry4918Rollback(), 5);
}

TEST_F(RankingDataTest, AnEmptyAnswerIsAFailure)
{
    StartEvent();
    auto failing = std::make_shared<bool>(false);
    Steer(failing, true);
    RankingData::FixedPointRequest();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Calls("rank.php").size(), 6u);
    EXPECT_EQ(RankingData::Retry4918FixedPoint(), 0);
}

} // namespace
} // namespace kingdom
