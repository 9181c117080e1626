// Tests of the account record's skip counter: spending, adding, recovery over time, the server's values and the stored form.
#include "server/account/AccountData.h"

#include <gtest/gtest.h>

#include "core/system/GameSystem.h"
#include "platform/codec/ObjectSerializer.h"
#include "platform/engine/DeviceClock.h"
#include "server/account/SaveSkipRequest.h"
#include "server/http/HttpSystem.h"
#include "testing/GameFixture.h"

namespace kingdom::account_data_test {
namespace {

// Builds account records against a clock fixed at one instant, so elapsed times and expected dates
// come out exact. The fixture boots a game and gives it a login pair; each test then makes records
// through Account, changes them and compares the count, the begin time, the queued reports or the
// request parameters. Begin times are written as Now() minus an interval.
class AccountDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.Booted());
        engine::DeviceClock::SetFixed(DateTime(2024, 5, 10, 12, 0, 0).Ticks());
        // The recovery time is reported as 0 while no login pair is known, so the pair is set
        // before a test reads it.
        game.System()->HttpManager()->UpdateUserInfoPair("1", "k");
    }
    DateTime Now() const { return game.System()->GetNowDateTime(); }
    std::string Text(const DateTime& t) const { return GameSystem::Date2String(t); }
    // The begin time is handed over as text, ago before the fixed instant; with the default it is
    // the instant itself, so no recovery interval has run yet.
    AccountData Account(int32_t left, TimeSpan ago = TimeSpan())
    {
        return AccountData("a", "p", left, Text(Now() - ago), nullptr);
    }
    testing::GameFixture game;
};

TEST_F(AccountDataTest, AddingAndSpendingSkips)
{
    struct Case {
        int32_t start;
        bool add;
        int32_t amount;
        bool accepted;
        int32_t after;
    };
    // Adding is refused at 24, at -1 and for an amount of 0, yet an accepted addition may pass 24:
    // 23 + 5 gives 28, while 20 + 40 stops at 48. Spending 3 with 2 left goes down to 0, and at 0
    // it is refused.
    const std::vector<Case> cases = {
        {23, true, 5, true, 28}, {24, true, 5, false, 24}, {-1, true, 5, false, -1}, {10, true, 0, false, 10},
        {20, true, 40, true, 48}, {2, false, 3, true, 0},  {0, false, 3, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "start " << c.start << (c.add ? " add " : " dec ") << c.amount);
        AccountData account = Account(c.start);
        const bool accepted = c.add ? account.AddSkipCount(c.amount) : account.DecSkipCount(c.amount);
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(account.CurLeftSkip(), c.after);
        // Every change is reported once, built on the common parameters.
        EXPECT_EQ(account.ReqSaveSkips().size(), c.accepted ? 1u : 0u);
        if (c.accepted) {
            EXPECT_EQ(account.ReqSaveSkips()[0]->File(), "skip.php");
            EXPECT_TRUE(account.IsChangeSkip());
            RequestParams params;
            // MakeParamHttp writes the count and date and clears the change mark, so IsChangeSkip
            // has to be checked before this call and again after it.
            account.MakeParamHttp(params);
            EXPECT_EQ(params["skip_count"], std::to_string(c.after));
            EXPECT_EQ(params["skip_date"], Text(Now()));
            EXPECT_FALSE(account.IsChangeSkip());
        }
    }
}

TEST_F(AccountDataTest, SkipsRecoverOnePerHalfHourUpTo24)
{
    // 95 minutes with 20 left: three come back, the running interval began 5 minutes ago.
    AccountData some = Account(20, TimeSpan(0, 0, 95, 0));
    // 95 minutes hold three intervals of 30 and 5 minutes over; 25 minutes are left, which is 1500
    // seconds. This call comes first because it brings the stored count and begin up to date for
    // the checks after it.
    EXPECT_EQ(some.GetLeftSkipSec(), 1500);
    EXPECT_EQ(some.CurLeftSkip(), 23);
    EXPECT_EQ(some.SkipBegTime(), Now() - TimeSpan(0, 0, 5, 0));

    // 12 hours with 5 left: full.
    AccountData full = Account(5, TimeSpan(0, 12, 0, 0));
    // Twelve hours hold 24 intervals, and 5 + 24 would be 29; the count stops at 24, no seconds
    // remain and the begin moves up to now.
    EXPECT_EQ(full.GetLeftSkipCount(), 24);
    EXPECT_EQ(full.GetLeftSkipSec(), 0);
    EXPECT_EQ(full.SkipBegTime(), Now());

    // Ten minutes in: nothing back yet, twenty minutes to go.
    AccountData early = Account(3, TimeSpan(0, 0, 10, 0));
    EXPECT_EQ(early.GetLeftSkipSec(), 1200);
    EXPECT_EQ(early.CurLeftSkip(), 3);
    EXPECT_TRUE(early.ReqSaveSkips().empty());

    // Without a login no time is reported.
    game.System()->HttpManager()->UpdateUserInfoPair(std::nullopt, std::nullopt);
    EXPECT_EQ(Account(3, TimeSpan(0, 0, 10, 0)).GetLeftSkipSec(), 0);
}

TEST_F(AccountDataTest, TheServersValuesAreTakenUnlessAReportIsPending)
{
    AccountData zero = Account(0, TimeSpan(0, 1, 0, 0));
    zero.UpdateSkipEnviron("2024-05-01 08:00:00", 0);
    // The new begin lies more than nine days back, yet the count reads 0: CurLeftSkip returns the
    // stored number and recovers nothing by itself.
    EXPECT_EQ(zero.CurLeftSkip(), 0);
    EXPECT_EQ(zero.SkipBegTime(), DateTime(2024, 5, 1, 8, 0, 0));

    AccountData unknownDate = Account(7);
    unknownDate.UpdateSkipEnviron(std::nullopt, 12);
    EXPECT_EQ(unknownDate.CurLeftSkip(), 12);
    EXPECT_EQ(unknownDate.SkipBegTime(), Now());

    // A report still waiting in the queue keeps the local count.
    AccountData pending = Account(10);
    // The accepted addition makes 12 and queues the report that shields it from the server's 30;
    // without it the check below would prove nothing.
    ASSERT_TRUE(pending.AddSkipCount(2));
    pending.UpdateSkipEnviron("2024-05-01 08:00:00", 30);
    EXPECT_EQ(pending.CurLeftSkip(), 12);
}

TEST_F(AccountDataTest, ANewRecordWithoutABeginKeepsTheOldOnesValues)
{
    AccountData old = Account(15, TimeSpan(0, 0, 7, 0));
    AccountData next("b", "q", 9, std::nullopt, &old);
    // Without a begin of its own the record takes both values from the older one, so the 9 passed
    // in gives way to 15.
    EXPECT_EQ(next.CurLeftSkip(), 15);
    EXPECT_EQ(next.SkipBegTime(), old.SkipBegTime());
    AccountData fresh("c", "r", -1, std::nullopt, nullptr);
    EXPECT_EQ(fresh.CurLeftSkip(), -1);
    EXPECT_EQ(fresh.SkipBegTime(), Now());
    EXPECT_EQ(fresh.MakeParam(), (RequestParams{{"user_name", "c"}, {"user_pass", "r"}}));
}

TEST_F(AccountDataTest, TheLoginPairIsTheNumberAndKeyWhenBothAreKnown)
{
    struct Case {
        uint32_t number;
        std::string key;
        RequestParams pair;
    };
    const std::vector<Case> cases = {
        {0, "", {{"user_name", "a"}, {"user_pass", "p"}}},
        {12, "", {{"user_name", "a"}, {"user_pass", "p"}}},
        {0, "key", {{"user_name", "a"}, {"user_pass", "p"}}},
        {4294967295u, "key", {{"user_id", "4294967295"}, {"crypt_key", "key"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.number << " " << c.key);
        AccountData account = Account(20);
        // UpdateCrypt accepts and stores a half-known pair as well; it is MakeParam that falls
        // back to name and password while the number is 0 or the key is empty.
        EXPECT_TRUE(account.UpdateCrypt(c.number, c.key));
        EXPECT_EQ(account.UserNumber(), c.number);
        EXPECT_EQ(account.OneTimePass(), c.key);
        EXPECT_EQ(account.MakeParam(), c.pair);
    }
}

TEST_F(AccountDataTest, OnlyNameAndPasswordAreStored)
{
    AccountData account = Account(20);
    account.SetNickname("nick");
    account.SetIsStaff(true);
    account.UpdateCrypt(3, "key");
    const auto bytes = engine::ObjectSerializer::Write(engine::SerialTraits<AccountData>::To(account));
    // Counts of 20 and 0 give the same bytes, so neither the count nor the nickname, staff flag,
    // number or key is written.
    EXPECT_EQ(bytes, engine::ObjectSerializer::Write(engine::SerialTraits<AccountData>::To(Account(0))))
        << "the run-time fields leave the stored form as it was";
    auto read = engine::ObjectSerializer::Read(bytes);
    ASSERT_TRUE(read);
    auto back = engine::SerialTraits<AccountData>::From(*read);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->UserName(), "a");
    EXPECT_EQ(back->UserPass(), "p");
    EXPECT_EQ(back->Nickname(), "");
    EXPECT_FALSE(back->IsStaff());
    EXPECT_EQ(back->CurLeftSkip(), 0);
    EXPECT_EQ(back->UserNumber(), 0u);
    EXPECT_EQ(back->OneTimePass(), "");
    EXPECT_EQ(back->MakeParam(), (RequestParams{{"user_name", "a"}, {"user_pass", "p"}}));
    EXPECT_FALSE(engine::SerialTraits<AccountData>::From(engine::SerialValue("text")));
}

} // namespace
} // namespace kingdom::account_data_test
