// Tests of the login-bonus run: the checks and their claims, the caravan's remaining time, the card's rows, and the bonus and caravan roads through the development server.
#include "server/features/LoginbonusData.h"

#include <gtest/gtest.h>

#include "core/system/GameSystem.h"
#include "master/Master.h"
#include "platform/engine/DeviceClock.h"
#include "server/features/OfflineData.h"
#include "server/features/PremiumData.h"
#include "server/user/UserMailRequest.h"
#include "server/user/UserRequest.h"
#include "server/user/UserServerFixture.h"
#include "testing/GameFixture.h"
#include "testing/MasterRows.h"
#include "devserver/DevServerState.h"
#include "devserver/GiftScripts.h"
#include "ui/screens/title_hud/mail/MailData.h"

namespace kingdom::loginbonus_data_test {
namespace {

using devserver::DevServerState;
using devserver::ScriptAccess;
using devserver::ScriptCall;
using devserver::ScriptReply;
using GiftMode = BonusRequest::GiftMode;
using L = MasterLoginbonus;

// Checks the login-bonus run from two sides. The server tests send requests through a development
// server, with scripted answers or its own gift handling, and look at the modes it received, the
// rows kept and the caravan state. The row tests need no server: they fill the master table and
// compare the listed ids, title and period. Clocks are fixed in both, so that minutes and period
// limits come out exact. The helpers build rows as JSON with text values, the shape that both the
// answers and the master reader take.
engine::JsonValue Row(const char* id, const char* day, const char* type, std::string beg = "2030-01-01 00:00:00",
                      std::string end = "2099-01-01 00:00:00")
{
    return {{"id", id},     {"day", day},         {"type", type},     {"kind", "Item"}, {"what", "2411"},
            {"count", "1"}, {"beg_date", beg},    {"end_date", end},  {"msg", std::string("row ") + id}};
}

// A caravan row is a login-bonus row with the off_ and material fields added. Its early start date
// keeps it valid at the fixed time of the tests.
engine::JsonValue OfflineRow(const char* id, const char* minutes)
{
    engine::JsonValue row = Row(id, "0", "Offline", "2024-01-01 00:00:00");
    row.update({{"off_minutes", minutes}, {"off_gold", "100"}, {"off_cond", "None"}, {"material_item_a_id", "0"},
                {"material_item_a_count", "0"}, {"material_item_b_id", "0"}, {"material_item_b_count", "0"},
                {"license", "None"}});
    return row;
}

// Reduces the rows to their ids in list order, so that one comparison checks both the selection
// and the sorting.
std::vector<uint32_t> Ids(const LoginbonusData::Rows& rows)
{
    std::vector<uint32_t> ids;
    for (const auto& row : rows) {
        ids.push_back(row->Id());
    }
    return ids;
}

// Server and device stand at the same fixed moment. Tests move the server's clock and send
// requests, then wait with Idle() before they look at results, because answers arrive through the
// queue.
class LoginbonusServerTest : public testing::UserServerFixture {
protected:
    void SetUp() override
    {
        UserServerFixture::SetUp();
        // The device clock stands still, so the corrected now is the server's clock exactly.
        engine::DeviceClock::SetFixed(DateTime(2030, 6, 1, 12, 0, 0).Ticks());
        // The server's clock has to be set before the first request, whose answer carries it to
        // the device.
        SetServerClock(serverNow);
        // One answer brings the server's clock to the device.
        HttpRequest::Make<UserSkillRequest>();
        ASSERT_TRUE(Idle());
        // Forgets the request that fetched the clock, so that tests count their own calls only.
        fixture.Server().ClearReceived();
    }
    void SetServerClock(int64_t seconds)
    {
        fixture.Server().WithState([&](DevServerState& state) {
            state.fixedClock = seconds;
            return 0;
        });
    }
    // gift.php answers the result by mode (an empty object for the others).
    void Answer(std::map<std::string, engine::JsonValue> results)
    {
        fixture.Server().Register("gift.php", ScriptAccess::User, [results](const ScriptCall& call, DevServerState&) {
            const auto found = results.find(call.params.value("gift_mode", ""));
            // Modes without a scripted result succeed with an empty answer, which ends a check
            // without a row and without a claim.
            return found == results.end() ? ScriptReply::Ok() : ScriptReply::Ok(found->second);
        });
    }
    // The modes in the order the server received them, which also shows whether and when a claim
    // followed its check.
    std::vector<std::string> Modes()
    {
        std::vector<std::string> modes;
        for (const auto& call : Calls("gift.php")) {
            modes.push_back(call.params.value("gift_mode", ""));
        }
        return modes;
    }
    // Writes a moment in the server's own text form, so that the client parses it the way it would
    // a real finish date.
    static std::string At(int64_t seconds) { return devserver::DevServerState::SecondsText(seconds); }
    // The minutes left after an offline check whose caravan finishes at that time.
    int32_t LeftAfter(int64_t finish)
    {
        engine::JsonValue row = OfflineRow("100", "60");
        // The id and the date belong together: the date gives the remaining time, the id enters
        // the caravan as running.
        row["ContinueOfflineId"] = "100";
        row["ContinueOfflineDate"] = At(finish);
        Answer({{"OfflineCheck", row}});
        // A fresh object for each call, so that no minutes or requests of an earlier case can play
        // a part.
        LoginbonusData data;
        data.OfflineCheckRequest();
        EXPECT_TRUE(Idle());
        return data.LeftOfflineMinute();
    }

    const int64_t serverNow = 1906545600; // 2030-06-01 12:00:00
};

TEST_F(LoginbonusServerTest, MonthlyAndPremiumAnswersAreClaimedAShortOneOnlyWhenShort)
{
    // The short check is answered on purpose with a monthly row, a type it must store but not
    // claim.
    Answer({{"MonthlyCheck", Row("4", "1", "Premium")}, {"ShortCheck", Row("1", "1", "Monthly")}});
    LoginbonusData data;
    data.MonthlyCheckRequest();
    data.ShortCheckRequest();
    ASSERT_TRUE(Idle());
    // The claim comes last because it is sent when the first check's answer is handled, after both
    // checks were already queued.
    EXPECT_EQ(Modes(), (std::vector<std::string>{"MonthlyCheck", "ShortCheck", "MonthlyGet"}));
    ASSERT_TRUE(data.MonthlyGift());
    EXPECT_EQ(data.MonthlyGift()->Id(), 4u);
    ASSERT_TRUE(data.ShortGift()) << "stored although not claimed";
    EXPECT_EQ(data.ShortGift()->Type(), L::TypeLogin::Monthly);
    // Both checks and the claim succeeded, and each success removes its own entry.
    EXPECT_TRUE(data.Requests().empty());
    EXPECT_FALSE(data.IsErrorMonthly());
    EXPECT_FALSE(data.IsWarningShort());
}

TEST_F(LoginbonusServerTest, AnEmptyOrUnreadableAnswerStoresNothingAndClaimsNothing)
{
    engine::JsonValue broken = Row("1", "1", "Monthly");
    // Without its start date the row reader refuses the object. The answer is not empty, so this
    // takes a different path from the empty one beside it.
    broken.erase("beg_date");
    Answer({{"MonthlyCheck", engine::JsonValue::object()}, {"ShortCheck", broken}});
    LoginbonusData data;
    data.MonthlyCheckRequest();
    data.ShortCheckRequest();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Modes(), (std::vector<std::string>{"MonthlyCheck", "ShortCheck"}));
    EXPECT_FALSE(data.MonthlyGift());
    EXPECT_FALSE(data.ShortGift());
    EXPECT_TRUE(data.Requests().empty()) << "the checks' entries end";
}

TEST_F(LoginbonusServerTest, AFailedCheckStaysAndAWarningIsSeen)
{
    fixture.Server().Register("gift.php", ScriptAccess::User, [](const ScriptCall& call, DevServerState&) {
        const std::string mode = call.params.value("gift_mode", "");
        if (mode == "MonthlyCheck") {
            // A comment instead of a row: the entry stays in the request map, and IsWarningMonthly
            // reads the comment from there.
            return ScriptReply::Ok({{"comment", "Come back tomorrow"}});
        }
        return ScriptReply::Error("Err:500");
    });
    LoginbonusData data;
    data.MonthlyCheckRequest();
    data.OfflineCheckRequest();
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(data.IsWarningMonthly());
    EXPECT_TRUE(data.IsErrorOffline());
    // No short request was sent, so there is no entry to ask and the answer is false rather than
    // an error.
    EXPECT_FALSE(data.IsErrorShort());
    // Neither the commented answer nor the failed one counts as a success, so both entries are
    // still held.
    EXPECT_EQ(data.Requests().size(), 2u);
    EXPECT_TRUE(OfflineData::IsCheckEnable()) << "an offline error still makes the state known";
    EXPECT_FALSE(OfflineData::IsOfflineActive());
}

TEST_F(LoginbonusServerTest, ASecondCheckWhileOneRunsIsIgnored)
{
    Answer({});
    LoginbonusData data;
    data.ShortCheckRequest();
    // Sent before the queue has run, so the first request is still unfinished and this call must
    // be dropped.
    data.ShortCheckRequest();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Modes(), (std::vector<std::string>{"ShortCheck"}));
}

TEST_F(LoginbonusServerTest, TheRemainingTimeIsInWholeMinutesAndAtLeastOne)
{
    // 59 seconds are 0 whole minutes and are raised to 1.
    EXPECT_EQ(LeftAfter(serverNow + 59), 1);
    // 179 seconds are 2 whole minutes; the remaining 59 seconds are cut off.
    EXPECT_EQ(LeftAfter(serverNow + 179), 2);
    // A finish at this very second, and one 30 seconds ago below, still give 1, because the answer
    // reports the caravan as running.
    EXPECT_EQ(LeftAfter(serverNow), 1);
    EXPECT_EQ(LeftAfter(serverNow - 30), 1);
    EXPECT_EQ(LeftAfter(serverNow + 3660), 61);
}

TEST_F(LoginbonusServerTest, FinishingAtOnceTakesOneGemPerStartedHour)
{
    // Before any request the minutes are 0: no price, finished, and no text.
    LoginbonusData none;
    EXPECT_EQ(none.NeedForceEndGem(), 0);
    EXPECT_TRUE(none.IsFinishedOfflineAction());
    EXPECT_FALSE(none.GetOfflineTimeText());
    struct Case {
        int64_t seconds;
        int32_t gems;
    };
    // 3660 seconds are 61 minutes, one full hour and one started, so 2 gems. 3600 seconds are
    // exactly 60 minutes and cost 1. A single minute already costs 1.
    for (const Case c : {Case{3660, 2}, Case{3600, 1}, Case{60, 1}}) {
        engine::JsonValue row = OfflineRow("100", "60");
        row["ContinueOfflineId"] = "100";
        row["ContinueOfflineDate"] = At(serverNow + c.seconds);
        Answer({{"OfflineFinal", row}});
        LoginbonusData data;
        data.OfflineFinalRequest();
        ASSERT_TRUE(Idle());
        EXPECT_EQ(data.NeedForceEndGem(), c.gems) << c.seconds;
        EXPECT_EQ(data.GetOfflineTimeText(), OfflineData::MakeLeftTime(data.LeftOfflineMinute()));
        // Only the final request was sent, so this row comes from the OfflineFinal answer and not
        // from the check.
        ASSERT_TRUE(data.OfflineGift());
    }
}

TEST_F(LoginbonusServerTest, TheClaimListJoinsItsIds)
{
    // A claim list is sent in the mode parameter itself: the ids joined by commas, or "Get" when
    // the list is empty. The third form orders a caravan and adds its id and finish time.
    HttpRequest::Make<BonusRequest>(std::vector<uint32_t>{12, 345}, nullptr, nullptr);
    HttpRequest::Make<BonusRequest>(std::vector<uint32_t>{}, nullptr, nullptr);
    HttpRequest::Make<BonusRequest>(100u, std::string("2030-06-01 13:00:00"), nullptr, nullptr);
    ASSERT_TRUE(Idle());
    const auto calls = Calls("gift.php");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].params.value("gift_mode", ""), "12,345");
    EXPECT_EQ(calls[1].params.value("gift_mode", ""), "Get");
    EXPECT_EQ(calls[2].params.value("gift_mode", ""), "OfflineStart");
    EXPECT_EQ(calls[2].params.value("offline_id", ""), "100");
    EXPECT_EQ(calls[2].params.value("offline_date", ""), "2030-06-01 13:00:00");
}

// The player orders the forest caravan (60 minutes), checks while it runs, and after its time
// the check ends it and its reward waits in the mailbox.
TEST_F(LoginbonusServerTest, ACaravanOrderedRunsAndBringsItsRewardToTheMailbox)
{
    // The caravan has to be in the master table before it can be offered and ordered.
    Master::AddLoginbonusRecord(testing::ReadRow<L>(OfflineRow("100", "60")));
    const auto offered = OfflineData::ListALL();
    ASSERT_TRUE(offered);
    const OfflineData::OfflineInfo& caravan = offered->front();
    auto start = HttpRequest::Make<BonusRequest>(caravan.ID(), caravan.GetFinishedTime(), nullptr, nullptr);
    ASSERT_TRUE(Idle());
    ASSERT_FALSE(start->IsError());

    LoginbonusData data;
    data.OfflineCheckRequest();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(OfflineData::OfflineId(), 100u);
    EXPECT_TRUE(OfflineData::IsOfflineActive());
    // No time has passed on the fixed clocks since the order, so the full 60 minutes, or 3600
    // seconds, remain.
    EXPECT_EQ(data.LeftOfflineMinute(), 60);
    EXPECT_DOUBLE_EQ(OfflineData::GetFinishMaxSex(), 3600.0);
    EXPECT_DOUBLE_EQ(OfflineData::LeftFinishSec(), 3600.0);
    // While the caravan runs, the check must not hand out the reward.
    EXPECT_TRUE(Stored("user_mailbox").empty());

    // One second past the finish of the 60 minutes. The same object checks again, which works
    // because the first check's entry has ended.
    SetServerClock(serverNow + 3601);
    data.OfflineCheckRequest();
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(OfflineData::IsOfflineActive());
    // The ending answer still brings the row, but the minutes stay 0. An offline row with a
    // continue date would have raised them to at least 1.
    EXPECT_TRUE(data.IsFinishedOfflineAction());
    ASSERT_TRUE(data.OfflineGift());
    EXPECT_EQ(data.OfflineGift()->Id(), 100u);

    auto list = HttpRequest::Make<UserMailRequest>();
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(User::Mail());
    ASSERT_EQ(User::Mail()->size(), 1u);
    // The item comes from the "what" field that the row helper fills in.
    EXPECT_EQ(User::Mail()->front()->ItemId(), 2411u);

    // The reward has been given, so this answer holds no row, and sending the request has already
    // dropped the row of the check before.
    data.OfflineCheckRequest();
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(data.OfflineGift()) << "nothing runs any more";
}

// The monthly bonus is offered and claimed once a day; its reward is mailed.
TEST_F(LoginbonusServerTest, TheDevelopmentServerGivesTheMonthlyBonusOnceADay)
{
    // No scripted answer here: the development server's own gift handling replies, so its rules
    // for one claim a day are tested along with the client.
    LoginbonusData data;
    data.MonthlyCheckRequest();
    data.ShortCheckRequest();
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(data.MonthlyGift());
    EXPECT_EQ(data.MonthlyGift()->Day(), 1);
    EXPECT_EQ(data.MonthlyGift()->Type(), L::TypeLogin::Monthly);
    ASSERT_TRUE(data.ShortGift());
    // Both checks were queued before the first answer, so the two claims follow them in the same
    // order.
    EXPECT_EQ(Modes(), (std::vector<std::string>{"MonthlyCheck", "ShortCheck", "MonthlyGet", "ShortGet"}));
    // One mail for each of the two claims; the checks themselves send none.
    EXPECT_EQ(Stored("user_mailbox").size(), 2u);

    data.MonthlyCheckRequest();
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(data.MonthlyGift()) << "claimed today";

    // A full day later on the server's clock, the unit by which it decides whether a bonus is due.
    SetServerClock(serverNow + 24 * 3600);
    data.MonthlyCheckRequest();
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(data.MonthlyGift());
    EXPECT_EQ(data.MonthlyGift()->Day(), 2) << "the next stamp";
}

// Without a server: the rows of the card picked now.
class LoginbonusRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.Booted());
        Master::Initialize();
        engine::DeviceClock::SetFixed(DateTime(2030, 6, 1, 12, 0, 0).Ticks());
    }
    void TearDown() override { Master::Initialize(); }
    static void Add(engine::JsonValue row) { Master::AddLoginbonusRecord(testing::ReadRow<L>(row)); }

    testing::GameFixture game;
    // The fixed time as row text, used as a start and as an end to test both limits of a period.
    const std::string now = "2030-06-01 12:00:00";
};

TEST_F(LoginbonusRowsTest, RowsListByDayWithinTheirPeriodAndTheHeaderGivesTitleAndPeriod)
{
    // Day 0 makes this the header: it gives the title and the first period and does not appear in
    // the list.
    Add(Row("1", "0", "Monthly", "2030-06-01 00:00:00", "2030-07-01 00:00:00"));
    Add(Row("2", "3", "Monthly"));
    Add(Row("3", "1", "Monthly", "2030-05-01 00:00:00"));
    Add(Row("4", "2", "Monthly"));
    // Ends exactly now and is left out, while the next row starts exactly now and is listed.
    Add(Row("5", "4", "Monthly", "2030-01-01 00:00:00", now));
    Add(Row("6", "5", "Monthly", now));
    Add(Row("7", "1", "Short"));
    LoginbonusData data;
    // Sorted by day: row 3 has day 1, row 4 day 2, row 2 day 3 and row 6 day 5.
    EXPECT_EQ(Ids(data.ListMonthly()), (std::vector<uint32_t>{3, 4, 2, 6}));
    EXPECT_EQ(data.Title(), std::optional<std::string>("row 1"));
    // The header starts in June, but the listed rows 2 and 4 start in January, and the earlier
    // date wins. The end moves from July 2030 to 2099 in the same way.
    EXPECT_EQ(data.BegDate(), "2030-01-01 00:00:00") << "widened by the listed rows";
    EXPECT_EQ(data.EndDate(), "2099-01-01 00:00:00");
    EXPECT_EQ(data.CurrentMonth(), 6);
    EXPECT_EQ(data.StrToday(), now);
    EXPECT_EQ(Ids(data.ListShort()), (std::vector<uint32_t>{7}));
    // Each listing clears the title first, so the monthly title does not carry over to a card
    // without a header.
    EXPECT_FALSE(data.Title()) << "the short card has no header";

    data.Clean();
    EXPECT_TRUE(data.BegDate().empty());
    EXPECT_EQ(data.CurrentMonth(), 0);
}

TEST_F(LoginbonusRowsTest, APremiumMemberGetsThePremiumCardOrElseTheMonthlyOne)
{
    Add(Row("1", "1", "Monthly"));
    // The premium row starts after the fixed time, so the member's own card is empty for now.
    Add(Row("2", "1", "Premium", "2031-01-01 00:00:00"));
    ASSERT_TRUE(PremiumData::UpdatePremium({{"premium", "2031-06-01 00:00:00"}}));
    LoginbonusData data;
    EXPECT_EQ(Ids(data.ListMonthly()), (std::vector<uint32_t>{1})) << "the premium card has no row today";
    Add(Row("3", "1", "Premium"));
    // With a valid premium row the monthly row 1 disappears from the list: the cards replace each
    // other.
    EXPECT_EQ(Ids(data.ListMonthly()), (std::vector<uint32_t>{3}));
    PremiumData::CleanCache();
    EXPECT_EQ(Ids(data.ListMonthly()), (std::vector<uint32_t>{1}));
}

} // namespace
} // namespace kingdom::loginbonus_data_test
