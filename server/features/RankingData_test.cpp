// Tests of the event ranking against the development server: the pages of an answer, the calls and what they send, the point rewards, and the fix and roll-back calls with their re-sends.
#include "server/features/RankingData.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "core/system/GameSystem.h"
#include "core/util/EnumUtility.h"
#include "master/MasterLimitedEvent.h"
#include "server/features/RankingRequest.h"
#include "server/user/UserServerFixture.h"
#include "devserver/UserScripts.h"

namespace kingdom::ranking_data_test {
namespace {

using devserver::DevServerState;
using devserver::ScriptAccess;
using devserver::ScriptCall;
using devserver::ScriptReply;

// Fixture for tests that talk to the development server. A test usually starts an event, steers
// what rank.php answers through Answer or Steer, issues a call and then lets Idle() run it to its
// end. Calls("rank.php") counts over the whole test, so later expectations include the earlier
// sends. Without StartEvent there is no active event, which some tests rely on.
class RankingDataTest : public testing::UserServerFixture {
protected:
    // The window from 2000 to 2099 encloses the present, which makes the event the active one. The
    // id matters only where a test checks "event_id" or works with the server's stored points.
    void StartEvent(uint32_t id = 42) { Master::AddLimitedEventRecord(MasterLimitedEvent(id, "2000-01-01 00:00:00", "2099-01-01 00:00:00")); }

    // The number is read from the queue's user, so rows built with it are recognised as the
    // player's own.
    uint32_t PlayerNumber() { return EngineUtility::ParseUInt(Queue().UserNumberOnServer().value_or("")); }

    // rank.php answers this object.
    void Answer(engine::JsonValue answer)
    {
        // The answer is captured by value because the handler runs later, inside Idle(), when the
        // parameter is gone. A second Answer in the same test takes the place of the first.
        fixture.Server().Register("rank.php", ScriptAccess::User, [answer](const ScriptCall&, DevServerState&) {
            return ScriptReply::Ok(answer);
        });
    }

    // A "top30" row of that rank; the player's own when uid is the player's number.
    static engine::JsonValue Row(uint32_t uid, uint32_t rank, uint32_t point = 10)
    {
        // All numbers travel as strings, as the reading code has to parse them. The name is
        // derived from the rank, so rank 40 is "n40" and a test can tell rows apart by name.
        return {{"user_id", std::to_string(uid)}, {"event_point", std::to_string(point)}, {"rank_value", std::to_string(rank)},
                {"nick_name", "n" + std::to_string(rank)}};
    }
    static engine::JsonValue Top30(const std::vector<engine::JsonValue>& rows)
    {
        engine::JsonValue top = engine::JsonValue::object();
        for (const engine::JsonValue& row : rows) {
            // The key is the number of rows so far, taken before the insertion: the first row gets
            // "0", the second "1". Duplicate ranks or users therefore never overwrite each other.
            top[std::to_string(top.size())] = row;
        }
        return top;
    }

    // Runs a view against the steered answer.
    std::shared_ptr<RankingData> View()
    {
        bool ok = false;
        // The callback refers to the local flag, so Idle() must finish the call before this
        // function returns. No failure callback is given; a failed view shows up as ok staying
        // false.
        auto call = RankingData::ViewRequest([&] { ok = true; }, nullptr);
        EXPECT_TRUE(Idle());
        EXPECT_TRUE(ok);
        return call;
    }

    static std::vector<uint32_t> Ranks(const RankingData& call, RankingData::RankPage page)
    {
        std::vector<uint32_t> ranks;
        // Counting starts at 1 because index 0 would give the player's own row whatever the page.
        // Despite its name, GetCountTop10 counts the rows of the page passed to it.
        for (int32_t i = 1; i <= call.GetCountTop10(page); ++i) {
            ranks.push_back(call.GetRank(i, page));
        }
        return ranks;
    }

    // Gives points to some account by running the script directly, without the request queue, so
    // nothing is added to the calls a test counts. The event id is fixed at 1, so the test has to
    // start event 1 to see these points. Use it within WithState, which supplies the state.
    static void AddPoint(DevServerState& state, uint32_t account, const std::string& add)
    {
        devserver::RankScript(ScriptCall{"rank.php", {{"event_id", "1"}, {"append", add}}, "en", state.FindById(account)}, state);
    }

    // rank.php fails while *failing holds; an empty answer when empty is set.
    void Steer(std::shared_ptr<bool> failing, bool empty = false)
    {
        // The flag is shared with the test, so changing *failing alters the answers of the handler
        // already registered. Failing is checked first and wins over empty.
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
    // This event ended in 2001, so the record exists but must not be picked as active.
    Master::AddLimitedEventRecord(MasterLimitedEvent(41, "2000-01-01 00:00:00", "2001-01-01 00:00:00"));
    bool ok = false;
    const auto call = RankingData::Make(RankingData::rankMode::view, [&] { ok = true; }, nullptr, "view");
    EXPECT_TRUE(ok);
    EXPECT_TRUE(call->isFinished());
    // The fix call takes the same idle path: nothing is sent, and since nothing failed the re-send
    // count keeps its 5.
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
    // The call joins its list as soon as it is made, before any answer; the success further down
    // is what takes it out again.
    EXPECT_EQ(RankingData::ListFixedPoints()->size(), 1u);
    ASSERT_TRUE(Idle());
    const auto calls = Calls("rank.php");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].params["event_id"], "42");
    // For a fix call the mode name serves as both key and value.
    EXPECT_EQ(calls[0].params["fixedPoint"], "fixedPoint");
    EXPECT_TRUE(RankingData::ListFixedPoints()->empty());
    // The finished call has let go of its request, so only the callbacks and the fields read from
    // the answer can tell how it went.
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
    // One first send plus the 5 re-sends of RetryCount4918 makes 6, all within a single Idle().
    EXPECT_EQ(Calls("rank.php").size(), 6u);
    EXPECT_EQ(RankingData::Retry4918Rollback(), 0);
    // Once the count is used up the call leaves the list too, so failed calls do not pile up.
    EXPECT_TRUE(RankingData::ListRollbacks()->empty());
    EXPECT_EQ(fixture.Game().System()->IsHttpFailed(), GameSystem::HttpErrorCode::NoError) << "no code for rankings";

    // A success restores the count.
    *failing = false;
    // The count is 0 here, yet a new call is still sent once: the count limits re-sends, not first
    // sends. That makes 6 + 1 = 7 sends, and the success puts the count back to 5.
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
    // The server reports success here but without content, and the call still goes through the
    // same 6 sends as with an error.
    EXPECT_EQ(Calls("rank.php").size(), 6u);
    EXPECT_EQ(RankingData::Retry4918FixedPoint(), 0);
}

using Page = RankingData::RankPage;
using Mode = RankingData::rankMode;

// PageOfRank is static and gets the pages as an argument, so plain TEST is enough and no server is
// started.
TEST(RankingPagesTest, RowsGoToTheirPageByRank)
{
    const RankingData::Pages none;
    RankingData::Pages both;
    // Indexing the map creates an empty page. Only the presence of the key counts for the choice,
    // so no rows are needed.
    both[Page::Top495_505];
    both[Page::Top995_1005];
    RankingData::Pages topTen;
    topTen[Page::Top1_10];
    RankingData::Pages topTenAndNext;
    topTenAndNext[Page::Top1_10];
    topTenAndNext[Page::Top15_25];
    struct Case {
        uint32_t rank;
        Mode mode;
        const RankingData::Pages* pages;
        std::optional<Page> page;
    };
    // Rank 25 lies in two windows and goes to the later one. Ranks between windows are kept only
    // in view mode; append and receive drop them, as with 12 and 600. With both neighbours made,
    // 600 goes to Top495_505 and 800 to Top995_1005, and ranks beyond the last window, such as
    // 2000, stay on the last page.
    const Case cases[] = {
        {1, Mode::append, &none, Page::Top1_10},          {10, Mode::view, &none, Page::Top1_10},
        {25, Mode::view, &none, Page::Top25_35},          {15, Mode::append, &none, Page::Top15_25},
        {24, Mode::view, &none, Page::Top15_25},          {1005, Mode::append, &none, Page::Top995_1005},
        {12, Mode::view, &none, Page::Top1_10},           {12, Mode::view, &both, Page::Top1_10},
        {12, Mode::view, &topTen, Page::Top1_10},         {12, Mode::view, &topTenAndNext, Page::Top1_10},
        {14, Mode::view, &none, Page::Top1_10},           {14, Mode::view, &topTen, Page::Top1_10},
        {14, Mode::view, &topTenAndNext, Page::Top1_10},  {11, Mode::view, &topTen, Page::Top1_10},
        {600, Mode::view, &none, Page::Top495_505},
        {600, Mode::view, &both, Page::Top495_505},       {800, Mode::view, &both, Page::Top995_1005},
        {2000, Mode::view, &both, Page::Top995_1005},     {40, Mode::view, &none, Page::Top25_35},
        {600, Mode::append, &none, std::nullopt},         {800, Mode::append, &both, std::nullopt},
        {12, Mode::append, &none, std::nullopt},          {12, Mode::receive, &topTen, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RankingData::PageOfRank(c.rank, c.mode, *c.pages), c.page)
            << "rank " << c.rank << " in " << EnumUtility::GetName(c.mode);
    }
    // With only the left page of a line, the right one; with only the right one, the left.
    RankingData::Pages left;
    // Rank 40 is 5 away from either window. With no page made the table sends it to Top25_35, but
    // here that page exists alone and the row goes to Top45_55, so the result depends on the order
    // in which rows arrive.
    left[Page::Top25_35];
    EXPECT_EQ(RankingData::PageOfRank(40, Mode::view, left), Page::Top45_55);
    RankingData::Pages right;
    right[Page::Top45_55];
    EXPECT_EQ(RankingData::PageOfRank(38, Mode::view, right), Page::Top25_35);
}

TEST_F(RankingDataTest, ThePlayerAndTheRowsNearItMakeTheirOwnPage)
{
    StartEvent();
    const uint32_t me = PlayerNumber();
    // The player shows 100 points in the rows, 120 as its own points.
    Answer({{"myPoint", "120"},
            {"top30", Top30({Row(1, 34), Row(2, 35), Row(me, 40, 100), Row(3, 46), Row(4, 45), Row(5, 0)})},
            {"next_time", "2030-01-01 12:00:00"}});
    const auto call = View();
    // The neighbourhood reaches 5 ranks either way from the player's 40, so 35 and 45 are in while
    // 34 and 46 are out. The row of rank 0 is unranked and appears on no page.
    EXPECT_EQ(Ranks(*call, Page::MyRanking), (std::vector<uint32_t>{35, 40, 45}));
    EXPECT_EQ(Ranks(*call, Page::Top25_35), (std::vector<uint32_t>{34, 35}));
    // Ranks 34 and 35 had made only Top25_35 when the player's 40 arrived, which sent it on to
    // Top45_55.
    EXPECT_EQ(Ranks(*call, Page::Top45_55), (std::vector<uint32_t>{40, 45, 46})) << "the player's row on its page, sorted";
    // Index 0 does not look at the page: Top1_10 was never made here, yet the player's points are
    // returned.
    EXPECT_EQ(call->GetPoint(0, Page::Top1_10), 120u);
    EXPECT_EQ(call->GetPoint(2, Page::MyRanking), 120u);
    EXPECT_EQ(call->GetPoint(1, Page::Top45_55), 120u);
    EXPECT_TRUE(call->IsPlayer(1, Page::Top45_55));
    EXPECT_FALSE(call->IsPlayer(2, Page::Top45_55));
    EXPECT_EQ(call->GetNickname(0, Page::MyRanking), "n40");
    EXPECT_EQ(call->GetRank(0, Page::MyRanking), 40u);
    EXPECT_EQ(call->GetRank(4, Page::MyRanking), 0u) << "past the page";
    EXPECT_EQ(call->GetNickname(1, Page::Top1_10), std::nullopt) << "absent page";
    EXPECT_EQ(call->GetNextRankingTime(), "2030-01-01 12:00:00");
    // These keys are absent from the answer, and the defaults differ: no reward, but adding points
    // is allowed.
    EXPECT_FALSE(call->IsReward());
    EXPECT_TRUE(call->IsEnableAddPoint());
    EXPECT_FALSE(call->ListPointRewards());
}

TEST_F(RankingDataTest, RanksElevenToFourteenJoinTheTopTenWhateverCameBefore)
{
    StartEvent();
    std::vector<engine::JsonValue> rows;
    for (uint32_t rank = 1; rank <= 10; ++rank) {
        rows.push_back(Row(100 + rank, rank));
    }
    // Rank 12 arrives while only the top ten exists, before rank 16 makes the next page.
    rows.push_back(Row(112, 12));
    rows.push_back(Row(116, 16));
    Answer({{"top30", Top30(rows)}});
    const auto call = View();
    EXPECT_EQ(Ranks(*call, Page::Top1_10), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}));
    EXPECT_EQ(Ranks(*call, Page::Top15_25), (std::vector<uint32_t>{16}));
    // The answer has neither a row of the player nor "myPoint", so there is no own row at all.
    EXPECT_FALSE(call->MyRank());
}

TEST_F(RankingDataTest, ThePlayerWithoutARowHasItsPointsAlone)
{
    StartEvent();
    Answer({{"myPoint", "abc"}, {"enableAdd", "disable"}, {"top30", Top30({Row(9, 3)})}});
    const auto call = View();
    // The presence of "myPoint" is enough to make the own row, even when its value cannot be read.
    ASSERT_TRUE(call->MyRank());
    EXPECT_EQ(call->GetPoint(0, Page::Top1_10), 0u) << "a point that is not decimal reads as 0";
    EXPECT_EQ(call->GetRank(0, Page::Top1_10), 0u);
    EXPECT_EQ(call->GetNickname(0, Page::Top1_10), std::nullopt);
    EXPECT_FALSE(call->IsEnableAddPoint());
    EXPECT_EQ(call->GetCountTop10(Page::MyRanking), 0);

    // Without "top30" and "myPoint" both optionals stay unset, and the getters fall back to 0
    // instead of failing.
    Answer({{"enableAdd", "enable"}});
    const auto bare = View();
    EXPECT_FALSE(bare->MyRank());
    EXPECT_FALSE(bare->RankInfoPage());
    EXPECT_EQ(bare->GetPoint(0, Page::Top1_10), 0u);
}

TEST_F(RankingDataTest, AKeptRewardMarksThePlayersRow)
{
    StartEvent();
    const uint32_t me = PlayerNumber();
    // "save" and "enable" both announce a reward, "disable" does not. The player's row is marked
    // only when a reward is announced and its distribution is "0" or empty; "1" leaves it
    // unmarked.
    for (const auto& [receive, distribution, reward, received] :
         std::vector<std::tuple<std::string, std::string, bool, bool>>{
             {"save", "0", true, true}, {"enable", "", true, true}, {"enable", "1", true, false}, {"disable", "0", false, false}}) {
        engine::JsonValue mine = Row(me, 2);
        mine["distribution"] = distribution;
        engine::JsonValue other = Row(7, 1);
        other["distribution"] = "0";
        Answer({{"receive", receive}, {"top30", Top30({other, mine})}});
        const auto call = View();
        EXPECT_EQ(call->IsReward(), reward) << receive;
        EXPECT_EQ(call->IsReceived(), received) << receive << " " << distribution;
        // This indexes the vector itself, which counts from 0, so [0] is the rival row of rank 1
        // and not the player's own as it would be with the getters.
        EXPECT_FALSE(call->RankInfoPage()->at(Page::Top1_10)[0].IsReward()) << "only the player's row";
    }
}

TEST_F(RankingDataTest, PointRewardsAreReadUntilOneCannotBe)
{
    StartEvent();
    const auto reward = [](const std::string& id, const std::string& need) {
        return engine::JsonValue{{"event_id", "42"},   {"reward_what", "1710"}, {"reward_count", "-2"}, {"reward_type", "item"},
                                 {"reward_id", id},    {"need_point", need},    {"received_flag", "1"}};
    };
    engine::JsonValue lacking = reward("2", "0");
    lacking.erase("need_point");
    // Entry a is read, b lacks a key and is passed over, c has "x" as need_point and stops the
    // reading, so d is left out although it is well formed.
    Answer({{"list8103", {{"a", reward("1", "50")}, {"b", lacking}, {"c", reward("3", "x")}, {"d", reward("4", "9")}}},
            {"myPoint", "7"}});
    const auto call = View();
    ASSERT_TRUE(call->ListPointRewards());
    const auto& rewards = *call->ListPointRewards();
    ASSERT_EQ(rewards.size(), 1u) << "the lacking one skipped, the unreadable one ends the list";
    EXPECT_EQ(rewards[0].RewardId, 1u);
    EXPECT_EQ(rewards[0].What, 1710u);
    EXPECT_EQ(rewards[0].Count, -2);
    EXPECT_EQ(rewards[0].NeedPoint, 50);
    EXPECT_EQ(rewards[0].Type, "item");
    EXPECT_TRUE(rewards[0].ReceivedFlag);
    EXPECT_EQ(call->GetPoint(0, Page::Top1_10), 7u) << "the rest of the answer is read";

    // A "list8103" that is not a list of entries leaves the rewards unset, which differs from an
    // empty list.
    Answer({{"list8103", "none"}, {"myPoint", "7"}});
    EXPECT_FALSE(View()->ListPointRewards());
}

TEST_F(RankingDataTest, PointsAreSentWithTheirOptionAndMarkTheSave)
{
    StartEvent();
    Answer({{"myPoint", "30"}});
    bool ok = false;
    const auto call = RankingData::PointRequest(30, "x", [&] { ok = true; }, nullptr);
    // The mark is set while the request is still waiting. AddPointEnd follows only once the answer
    // has come.
    EXPECT_EQ(GameSystem::GetServerSaveCondition(), ServerSaveCondition::AddPointStart);
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(ok);
    EXPECT_EQ(GameSystem::GetServerSaveCondition(), ServerSaveCondition::AddPointEnd);
    ASSERT_EQ(Calls("rank.php").size(), 1u);
    EXPECT_EQ(Calls("rank.php")[0].params["append"], "30,x");
    EXPECT_EQ(Calls("rank.php")[0].params["event_id"], "42");
    // The list holds the three calls until the end of the test, as a call has to be kept until it
    // is answered. Null callbacks are accepted.
    const auto calls3 = {RankingData::PointRequest(5, "", nullptr, nullptr), RankingData::EnablePointRequest(nullptr, nullptr),
                         RankingData::ReceiveRequest(nullptr, nullptr)};
    ASSERT_TRUE(Idle());
    const auto calls = Calls("rank.php");
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[1].params["append"], "5");
    // The question whether points may be added shares the "append" key with real additions; only
    // the word "enable" sets it apart from a number.
    EXPECT_EQ(calls[2].params["append"], "enable");
    EXPECT_EQ(calls[3].params["receive"], "1");
}

TEST_F(RankingDataTest, WithoutAnEventOnlyTheNicknameIsSent)
{
    bool ok = false;
    const auto call = RankingData::PointRequest(30, "x", [&] { ok = true; }, nullptr);
    EXPECT_TRUE(ok) << "done before the call returned";
    // The call was asked for as append but reports view, since without an event it became an idle
    // one.
    EXPECT_EQ(call->CurMode(), Mode::view);
    EXPECT_FALSE(call->Request());
    // AddPointStart is recorded before the event is looked up, and with nothing sent no answer
    // moves it on to AddPointEnd.
    EXPECT_EQ(GameSystem::GetServerSaveCondition(), ServerSaveCondition::AddPointStart);

    ok = false;
    const auto rename = RankingData::NicknameRequest("Annie", [&] { ok = true; }, nullptr);
    // Unlike the call above, rename really goes to the server, so its callback has to wait for
    // Idle().
    EXPECT_FALSE(ok);
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(ok);
    const auto calls = Calls("rank.php");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].params["event_id"], "0");
    EXPECT_EQ(calls[0].params["rename"], "Annie");
}

TEST_F(RankingDataTest, AFailedCallClearsItsPages)
{
    StartEvent();
    Answer({{"top30", Top30({Row(1, 1)})}});
    auto call = View();
    ASSERT_EQ(call->GetCountTop10(Page::Top1_10), 1);
    call->Clean();
    EXPECT_FALSE(call->RankInfoPage());
    // With the request gone the call counts as finished, just like one that never sent anything.
    EXPECT_TRUE(call->isFinished());

    fixture.Server().Register("rank.php", ScriptAccess::User,
                              [](const ScriptCall&, DevServerState&) { return ScriptReply::Error("Err:500"); });
    bool failed = false;
    bool ok = false;
    call = RankingData::ViewRequest([&] { ok = true; }, [&] { failed = true; });
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(failed);
    EXPECT_FALSE(ok);
    // The request is cleared before the test can look at it, so IsError() is false afterwards; the
    // failure callback is the way to learn of the error.
    EXPECT_FALSE(call->Request());
    EXPECT_FALSE(call->RankInfoPage());
    EXPECT_TRUE(call->isFinished());
}

TEST_F(RankingDataTest, TheDevelopmentServerRanksAndKeepsFixedPointsOnly)
{
    // Event 1 is the one AddPoint writes to, so both accounts end up in the same ranking.
    StartEvent(1);
    const uint32_t me = PlayerNumber();
    const uint32_t other = fixture.Server().WithState([](DevServerState& state) { return state.CreateAccount("rival", "pw").id; });
    fixture.Server().WithState([&](DevServerState& state) { AddPoint(state, other, "50"); });
    bool renamed = false;
    const auto rename = RankingData::NicknameRequest("Annie", [&] { renamed = true; }, nullptr);
    const auto add = RankingData::PointRequest(30, "boss", nullptr, nullptr);
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(renamed);
    EXPECT_EQ(GameSystem::GetServerSaveCondition(), ServerSaveCondition::AddPointEnd);

    auto view = View();
    // The rival's 50 points rank first and the player's 30 second, so index 2 is the player's row.
    EXPECT_EQ(Ranks(*view, Page::Top1_10), (std::vector<uint32_t>{1, 2}));
    EXPECT_FALSE(view->IsPlayer(1, Page::Top1_10));
    EXPECT_TRUE(view->IsPlayer(2, Page::Top1_10));
    EXPECT_EQ(view->GetNickname(0, Page::Top1_10), "Annie");
    EXPECT_EQ(view->GetPoint(0, Page::Top1_10), 30u);
    EXPECT_EQ(view->GetRank(0, Page::Top1_10), 2u);
    EXPECT_EQ(view->GetPoint(1, Page::Top1_10), 50u);
    EXPECT_FALSE(view->GetNextRankingTime().empty());
    ASSERT_TRUE(view->ListPointRewards());
    EXPECT_EQ(view->ListPointRewards()->size(), 2u);

    // Fixed, then more points, then a roll-back: only the fixed points stay.
    RankingData::FixedPointRequest();
    ASSERT_TRUE(Idle());
    const auto more = RankingData::PointRequest(40, "", nullptr, nullptr);
    ASSERT_TRUE(Idle());
    // The 30 fixed points and the 40 new ones count together until the roll-back, which puts the
    // player ahead of the rival's 50 for the moment.
    EXPECT_EQ(View()->GetPoint(0, Page::Top1_10), 70u);
    RankingData::RollbackRequest();
    ASSERT_TRUE(Idle());
    view = View();
    // The roll-back takes away the 40 and keeps the fixed 30, so the player falls back behind the
    // rival to rank 2.
    EXPECT_EQ(view->GetPoint(0, Page::Top1_10), 30u);
    EXPECT_EQ(view->GetRank(0, Page::Top1_10), 2u);
    EXPECT_EQ(RankingData::TestPlayer(me), true);

    bool received = false;
    const auto receive = RankingData::ReceiveRequest([&] { received = true; }, nullptr);
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(received);
}

} // namespace
} // namespace kingdom::ranking_data_test
