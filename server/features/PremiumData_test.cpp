// Tests of the premium membership: the remaining time, the ticket report and the ticket road from the bag through the development server.
#include "server/features/PremiumData.h"

#include <gtest/gtest.h>

#include "behaviour/AutoCollectionManager.h"
#include "core/system/GameSystem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/DeviceClock.h"
#include "server/features/PremiumRequest.h"
#include "server/user/UserRequest.h"
#include "server/user/UserServerFixture.h"
#include "testing/SmallKingdom.h"
#include "devserver/DevServerState.h"
#include "devserver/GemScripts.h"
#include "world/registry/WorldData.h"

namespace kingdom::premium_data_test {
namespace {

using devserver::DevServerState;
using devserver::ScriptAccess;
using devserver::ScriptCall;
using devserver::ScriptReply;

// Checks the membership at two levels. The clock tests pin the device clock and feed ends straight
// into UpdatePremium, so day limits can be tested to the second. The server tests run whole
// reports against the development server, whose "premium.php" can be made to fail a chosen number
// of times. PremiumData is static, so the clock fixture resets it before and after a test.
constexpr uint32_t PremiumTicket = 4420;

// Without a game-system object the device clock is the corrected time.
class PremiumClockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PremiumData::ResetClassState();
        // The clock stands still at noon on 1 May 2030, so a remaining time is exactly the span
        // added to now.
        engine::DeviceClock::SetFixed(now.Ticks());
    }
    void TearDown() override
    {
        engine::DeviceClock::UseSystem();
        PremiumData::ResetClassState();
    }
    // The end goes through its text form, as an answer would bring it. ASSERT_TRUE leaves only
    // this helper on failure, and the test itself runs on.
    static void EndAt(const DateTime& end) { ASSERT_TRUE(PremiumData::UpdatePremium({{"premium", GameSystem::Date2String(end)}})); }

    const DateTime now = DateTime(2030, 5, 1, 12, 0, 0);
};

TEST_F(PremiumClockTest, RemainingDaysDecideWhetherATicketMayBeUsed)
{
    // One hour short of 30 days counts as 29 whole days, and 29 < 30 still allows a ticket.
    EndAt(now + TimeSpan(29, 23, 0, 0));
    EXPECT_EQ(PremiumData::RemainTotalDays(), 29);
    EXPECT_TRUE(PremiumData::IsBuyPremium());
    EXPECT_TRUE(PremiumData::IsPremium());

    // Exactly 30 days is the first value refused, because the limit is compared with a strict
    // less-than.
    EndAt(now + TimeSpan(30, 0, 0, 0));
    EXPECT_EQ(PremiumData::RemainTotalDays(), 30);
    EXPECT_FALSE(PremiumData::IsBuyPremium());
}

TEST_F(PremiumClockTest, APastEndAndTheSmallestDateGiveNoMembership)
{
    EndAt(now - TimeSpan(0, 0, 0, 1));
    EXPECT_FALSE(PremiumData::IsPremium());
    EXPECT_EQ(PremiumData::RemainTimeSpan(), TimeSpan::Zero());
    // With no time left the remaining days are 0, so a ticket may be used after the membership has
    // run out.
    EXPECT_TRUE(PremiumData::IsBuyPremium());

    PremiumData::CleanCache();
    EXPECT_EQ(PremiumData::LimitDate(), DateTime::MinValue());
    EXPECT_FALSE(PremiumData::IsPremium());
    EXPECT_EQ(PremiumData::RemainTimeSpan(), TimeSpan::Zero());

    // A year before 2015 counts as none, even ahead of a device clock set back.
    engine::DeviceClock::SetFixed(DateTime(2010, 1, 1).Ticks());
    // IsPremium looks only at the clock, while RemainTimeSpan also wants a year above 2014, so the
    // two differ for this end.
    EndAt(DateTime(2014, 12, 31));
    EXPECT_TRUE(PremiumData::IsPremium());
    EXPECT_EQ(PremiumData::RemainTimeSpan(), TimeSpan::Zero());
}

TEST_F(PremiumClockTest, AnAnswerWithoutAnEndLeavesItAndABadTextEndsItNow)
{
    EndAt(now + TimeSpan(3, 0, 0, 0));
    // An empty text and a missing key both return false and leave the end three days ahead.
    EXPECT_FALSE(PremiumData::UpdatePremium({{"premium", ""}}));
    EXPECT_FALSE(PremiumData::UpdatePremium({{"other", "x"}}));
    EXPECT_TRUE(PremiumData::IsPremium());
    EXPECT_TRUE(PremiumData::UpdatePremium({{"premium", "soon"}}));
    // The unreadable text takes the pinned now as the end, and now < now is false, so the
    // membership is over at once.
    EXPECT_EQ(PremiumData::LimitDate(), now);
    EXPECT_FALSE(PremiumData::IsPremium());
}

class PremiumServerTest : public testing::UserServerFixture {
protected:
    void SetUp() override
    {
        UserServerFixture::SetUp();
        AddItemRow(PremiumTicket, {{"category", "Ticket"}});
        testing::MakeSmallKingdom(20240616);
        ASSERT_TRUE(WorldData::PlayerData());
    }
    HumanData& Player() { return *WorldData::PlayerData(); }
    void FailPremium(int failures)
    {
        // The counter is shared, so copies of the handler count down together. It stops at 0,
        // after which the real script answers; a negative start moves away from 0, so the calls go
        // on failing.
        auto left = std::make_shared<int>(failures);
        fixture.Server().Register("premium.php", ScriptAccess::User, [left](const ScriptCall& call, DevServerState& state) {
            if (*left != 0) {
                --*left;
                return ScriptReply::Error("Err:500");
            }
            return devserver::PremiumScript(call, state);
        });
    }
};

TEST_F(PremiumServerTest, BuyWithoutTicketsSendsNothing)
{
    PremiumData::Buy(PremiumTicket, 0);
    EXPECT_FALSE(PremiumData::Request());
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(Calls("premium.php").empty());
}

// The player is given a premium ticket: it goes to the server, never into the bag, and the
// membership arrives with the answer.
TEST_F(PremiumServerTest, ATicketGivenToThePlayerReachesTheMembership)
{
    EXPECT_FALSE(Player().IsLimitStackItem(PremiumTicket, 1));
    // Switched on first, so that the check after AddItem shows a real change.
    AutoCollectionManager::SetIsAuto(true);
    // AddItem reports one item taken although the bag count stays 0, since the ticket went out as
    // a report.
    EXPECT_EQ(Player().AddItem(PremiumTicket, 1), 1);
    EXPECT_FALSE(AutoCollectionManager::IsAuto()) << "automatic gathering is switched off";
    EXPECT_EQ(Player().CountItem(PremiumTicket), 0);
    ASSERT_TRUE(PremiumData::Request());
    ASSERT_TRUE(Idle());
    const auto calls = Calls("premium.php");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].params.value("premium_ticket", ""), "4420");
    EXPECT_EQ(calls[0].params.value("premium_count", ""), "1");
    EXPECT_TRUE(PremiumData::IsPremium());
    EXPECT_FALSE(PremiumData::Request()) << "the answer's end clears the kept report";
    EXPECT_EQ(PremiumData::RemainTotalDays(), 29);
    EXPECT_FALSE(Player().IsLimitStackItem(PremiumTicket, 1)) << "fewer than 30 days remain";

    // Forgetting the end locally shows that the next answer restores it from the server's state,
    // here through a skill request.
    PremiumData::CleanCache();
    EXPECT_FALSE(PremiumData::IsPremium());
    auto read = HttpRequest::Make<UserSkillRequest>();
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(PremiumData::IsPremium()) << "every answer of a user script brings the end again";

    EXPECT_EQ(Player().AddItem(PremiumTicket, 1), 1);
    ASSERT_TRUE(Idle());
    // From 29 to 59 days: the second ticket lengthens the running membership by 30 days and does
    // not start a new one.
    EXPECT_EQ(PremiumData::RemainTotalDays(), 59) << "a second ticket adds to the end";
    EXPECT_TRUE(Player().IsLimitStackItem(PremiumTicket, 1));
}

TEST_F(PremiumServerTest, AReportThatGaveUpIsSentAgainByTheAlertsRetry)
{
    // Ten failures match BuyRetryCount, so the first report uses up its sends and the eleventh
    // call is the first to succeed.
    FailPremium(10);
    PremiumData::Buy(PremiumTicket, 1);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Calls("premium.php").size(), 10u);
    EXPECT_EQ(StoredCode(), GameSystem::HttpErrorCode::PremiumFailed);
    EXPECT_TRUE(PremiumData::HasPendingTicket());
    EXPECT_FALSE(PremiumData::IsPremium());

    fixture.Game().System()->comAssetBundleError();
    // The kept ticket is gone as soon as the report is made again, before any answer arrives.
    EXPECT_FALSE(PremiumData::HasPendingTicket());
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Calls("premium.php").size(), 11u);
    EXPECT_TRUE(PremiumData::IsPremium());
}

TEST_F(PremiumServerTest, InMaintenanceAReportIsSentOnce)
{
    // The script never recovers here, so a single call proves that maintenance stops the re-sends,
    // not a success.
    FailPremium(-1);
    fixture.Server().WithState([](DevServerState& state) {
        state.serviceMode = "Maintenance";
        return 0;
    });
    PremiumData::Buy(PremiumTicket, 2);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Calls("premium.php").size(), 1u);
    EXPECT_EQ(StoredCode(), GameSystem::HttpErrorCode::PremiumFailed);
    EXPECT_TRUE(PremiumData::HasPendingTicket());
}

} // namespace
} // namespace kingdom::premium_data_test
