// Tests of the login bonus: the stamp card's days, extra days and next bonus, its phases and taps; the controller's checks against the development server.
#include "ui/screens/life_town/LoginBonusPanel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/DateTime.h"
#include "core/util/EnumUtility.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "master/MasterLoginbonus.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "server/features/LoginbonusData.h"
#include "server/features/OfflineData.h"
#include "server/user/UserRequest.h"
#include "server/user/UserServerFixture.h"
#include "testing/MasterRows.h"
#include "testing/UiFixture.h"
#include "testing/UiHelper.h"
#include "testing/UiUtilityTestAccess.h"
#include "testing/devserver/DevServerState.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/LoginBonusStampPanel.h"
#include "ui/screens/title_hud/AlertPanel.h"
#include "world/WorldData.h"

namespace kingdom::login_bonus_panel_test {
namespace {

using Phase = LoginBonusStampPanel::phase;
using GiftMode = BonusRequest::GiftMode;

// One monthly row with text values, as in the master data: Day(5) has id 105 and the message "day
// 5". The default dates enclose the fixed clock of the tests, so a row is valid unless a test
// narrows them.
MasterLoginbonus Day(int32_t day, std::string beg = "2030-01-01 00:00:00", std::string end = "2099-01-01 00:00:00")
{
    return testing::ReadRow<MasterLoginbonus>(engine::JsonValue{{"id", std::to_string(100 + day)},
                                                                 {"day", std::to_string(day)},
                                                                 {"type", "Monthly"},
                                                                 {"kind", "Item"},
                                                                 {"what", "2411"},
                                                                 {"count", "1"},
                                                                 {"beg_date", beg},
                                                                 {"end_date", end},
                                                                 {"msg", "day " + std::to_string(day)}});
}

// Days 1 to last, in order.
LoginBonusStampPanel::Rows Days(int32_t last)
{
    LoginBonusStampPanel::Rows rows;
    // Day n ends up at index n - 1, which Card relies on when it picks today's row.
    for (int32_t day = 1; day <= last; ++day) {
        rows.push_back(std::make_shared<const MasterLoginbonus>(Day(day)));
    }
    return rows;
}

class LoginBonusStampPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Noon on 2030-06-01 makes "tomorrow" in nextBonus exactly 2030-06-02 12:00:00, the moment
        // the validity test puts its limits around.
        engine::DeviceClock::SetFixed(DateTime(2030, 6, 1, 12, 0, 0).Ticks());
        UiUtilityTestAccess::Capture(icons);
        SystemTextExt::ClearCache();
    }
    void TearDown() override
    {
        // The icon capture and the fixed clock are set through static calls, so they are undone
        // here before the next test starts.
        UiUtilityTestAccess::Release();
        engine::DeviceClock::UseSystem();
        UiFixture::TearDown();
    }
    // The monthly card of the panel's template showing today's row among the rows.
    LoginBonusStampPanel* Card(const LoginBonusStampPanel::Rows& rows, int32_t today, bool extra = true)
    {
        engine::GameObject* panel = root->AddPanel("LoginBonusPanel", true);
        engine::GameObject* object = panel ? panel->FindChild("MonthlyPanel") : nullptr;
        if (!object) {
            return nullptr;
        }
        object->SetActive(true);
        auto* card = object->GetComponent<LoginBonusStampPanel>();
        // The card gets no controller: its title and dates have no server data, and closing it
        // would tell nobody. today must lie between 1 and the number of rows, since it indexes the
        // list directly.
        card->Initialize(nullptr, *rows[today - 1], rows, extra);
        return card;
    }
    static std::vector<int32_t> StampedDays(const LoginBonusStampPanel& card)
    {
        std::vector<int32_t> days;
        for (engine::GameObject* object : card.ScrollViewTable()->Children()) {
            // Inactive children are passed over, which leaves out the hidden cell template. The
            // days come in the order of the children, so the expected lists also check the order
            // of the cells.
            const LoginBonusStampCell* cell = object->ActiveSelf() ? object->GetComponent<LoginBonusStampCell>() : nullptr;
            if (cell && cell->StampImage() && cell->StampImage()->GetGameObject().ActiveSelf()) {
                days.push_back(cell->Day());
            }
        }
        return days;
    }
    static std::string Message(const LoginBonusStampPanel& card)
    {
        // A label that is not found gives a text of its own, so a failed comparison tells it apart
        // from an empty message.
        return card.MessageLabel() ? card.MessageLabel()->Text() : "<unbound>";
    }
    // Day gives each row the same article, so day 20's name serves for any day's message.
    static std::string GetItemMessage() { return StringExt::FormatText(SystemTextExt::Text(SystemText::LoginBonusGetItemMessage), {Day(20).ItemName()}); }

    std::vector<UiUtilityTestAccess::Request> icons;
};

// Follows a normal day through all phases by time. Of the 23 rows three lie above day 20 and get
// no cell. Day 5 is still unstamped at first, because a cell's own stamp shows just for days
// before today.
TEST_F(LoginBonusStampPanelTest, TheDaysBeforeTodayCarryTheSmallStampAndTodaysCellTakesTheFlyingOne)
{
    LoginBonusStampPanel* card = Card(Days(23), 5);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CellCount(), 20) << "only days up to 20 have a cell";
    EXPECT_EQ(StampedDays(*card), (std::vector<int32_t>{1, 2, 3, 4}));
    ASSERT_NE(card->CurrentCell(), nullptr);
    EXPECT_EQ(card->CurrentCell()->Day(), 5);
    EXPECT_EQ(Message(*card), "day 5");

    card->ScreenButtonClick();
    ASSERT_EQ(card->CurrentPhase(), Phase::Stamp);
    EXPECT_TRUE(card->StampImage()->GetGameObject().ActiveSelf()) << "the big stamp flies";
    // The template's stamp lands after 0.5 s, and the card moves on half a second later.
    Frames(6);
    EXPECT_EQ(card->CurrentPhase(), Phase::Stamp);
    Frames(4);
    ASSERT_EQ(card->CurrentPhase(), Phase::GetItem) << "half a second after the landing";
    // Compares world positions, as the big stamp and the cell's stamp sit under different parents.
    // endStampAnimation sets the one to the other on entering GetItem.
    EXPECT_EQ(card->StampImage()->GetGameObject().GetTransform().Position(),
              card->CurrentCell()->StampImage()->GetGameObject().GetTransform().Position());
    card->ScreenButtonClick();
    EXPECT_EQ(card->CurrentPhase(), Phase::GetItem) << "taps wait for the article";
    // The decoration plays for 0.5 s; a second after its end comes the last phase.
    Frames(9);
    EXPECT_EQ(card->CurrentPhase(), Phase::GetItem);
    Frames(6);
    EXPECT_EQ(card->CurrentPhase(), Phase::Finish) << "a second after the decoration";
    EXPECT_EQ(Message(*card), StringExt::FormatText(SystemTextExt::Text(SystemText::LoginBonusNextItemMessage), {Day(6).ItemName()}));
}

// Day 20 is the border case: not an extra day, yet no longer followed by a normal one. nextBonus
// still finds a row, 20 + (0 % 3) + 1 = 21, but the message announcing it is kept for days before
// 20.
TEST_F(LoginBonusStampPanelTest, TheTwentiethDayKeepsTheGetItemMessageAndLooksUpTheFirstExtraDay)
{
    LoginBonusStampPanel* card = Card(Days(23), 20);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->IsExistNextBonus());
    EXPECT_FALSE(card->ExtraFlag());
    EXPECT_EQ(card->ExtraCount(), 3);
    ASSERT_TRUE(card->nextBonus());
    EXPECT_EQ(card->nextBonus()->Day(), 21);
    // The first tap goes from First to Stamp, the second from Stamp to GetItem without waiting for
    // the landing. GetItem ignores taps, so the last step is called directly.
    card->ScreenButtonClick();
    card->ScreenButtonClick();
    ASSERT_EQ(card->CurrentPhase(), Phase::GetItem);
    card->changeNextPhase();
    ASSERT_EQ(card->CurrentPhase(), Phase::Finish);
    EXPECT_EQ(Message(*card), GetItemMessage());
}

TEST_F(LoginBonusStampPanelTest, TheNextBonusFollowsTheDaysAndCyclesThroughTheExtraDays)
{
    struct Case {
        int32_t rows;
        int32_t today;
        bool extra;
        int32_t next; // 0: none
    };
    // With 23 rows there are three extra days: day 23 gives 20 + (3 % 3) + 1 = 21, day 22 gives
    // 23. Without extra days the next day is today plus one, so day 20 finds row 21, while day 22
    // of 22 rows finds nothing. With 20 rows and extra set there is no row to cycle through.
    for (const Case c : {Case{23, 23, true, 21}, Case{23, 22, true, 23}, Case{23, 21, true, 22}, Case{23, 4, true, 5},
                         Case{20, 20, true, 0}, Case{23, 20, false, 21}, Case{22, 22, false, 0}}) {
        LoginBonusStampPanel* card = Card(Days(c.rows), c.today, c.extra);
        ASSERT_NE(card, nullptr);
        const std::optional<MasterLoginbonus> next = card->nextBonus();
        EXPECT_EQ(next ? next->Day() : 0, c.next) << c.rows << " rows, today " << c.today << (c.extra ? " monthly" : "");
        card->CancelInvoke();
    }
}

// The begin counts as valid when it equals tomorrow, the end does not: one second later at the
// begin loses the bonus, one second later at the end gains it. The fixed width of the dates,
// largest unit first, makes text order the same as time order.
TEST_F(LoginBonusStampPanelTest, ANextDayNotYetOrNoLongerValidTomorrowIsNoNextBonus)
{
    // Tomorrow is 2030-06-02 12:00:00, compared as text.
    for (const auto& [beg, end, found] : {std::tuple{"2030-06-02 12:00:00", "2099-01-01 00:00:00", true},
                                          std::tuple{"2030-06-02 12:00:01", "2099-01-01 00:00:00", false},
                                          std::tuple{"2030-01-01 00:00:00", "2030-06-02 12:00:00", false},
                                          std::tuple{"2030-01-01 00:00:00", "2030-06-02 12:00:01", true}}) {
        // Today is day 5, so the added day 6 is the one candidate and its dates alone decide the
        // result.
        LoginBonusStampPanel::Rows rows = Days(5);
        rows.push_back(std::make_shared<const MasterLoginbonus>(Day(6, beg, end)));
        LoginBonusStampPanel* card = Card(rows, 5);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->nextBonus().has_value(), found) << beg << " to " << end;
    }
}

// An extra day lies beyond the last cell: day 23 is greater than all of 1 to 20, so each cell
// shows its stamp, and no cell becomes the current one.
TEST_F(LoginBonusStampPanelTest, OnAnExtraDayNoStampFliesAndAllTwentyCellsAreStamped)
{
    LoginBonusStampPanel* card = Card(Days(23), 23);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->ExtraFlag());
    EXPECT_EQ(card->CurrentCell(), nullptr);
    std::vector<int32_t> all;
    for (int32_t day = 1; day <= 20; ++day) {
        all.push_back(day);
    }
    EXPECT_EQ(StampedDays(*card), all);
    EXPECT_FALSE(card->MessageLabel()->GetGameObject().ActiveSelf()) << "no day message on an extra day";
    card->ScreenButtonClick();
    ASSERT_EQ(card->CurrentPhase(), Phase::Stamp);
    EXPECT_FALSE(card->StampImage()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Message(*card), SystemTextExt::Text(SystemText::ExtraLoginBonusMessage));
    // On an extra day no step is scheduled in Stamp, so it takes a tap to go on to the article.
    card->ScreenButtonClick();
    EXPECT_EQ(card->CurrentPhase(), Phase::GetItem);
}

TEST_F(LoginBonusStampPanelTest, ACardWithoutACellForTodayFliesNoStampAndMovesOn)
{
    // A short card has no extra days: its day 23 has no cell among the twenty.
    LoginBonusStampPanel* card = Card(Days(23), 23, false);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->ExtraFlag());
    EXPECT_EQ(card->CurrentCell(), nullptr);
    card->ScreenButtonClick();
    ASSERT_EQ(card->CurrentPhase(), Phase::Stamp);
    EXPECT_FALSE(card->StampImage()->GetGameObject().ActiveSelf()) << "no stamp flies";
    EXPECT_EQ(Message(*card), SystemTextExt::Text(SystemText::LoginBonusStampMessage));
    // Without a target cell the end of the flight is reported at once, so just the delay of 0.5 s
    // remains. No tap is needed.
    Frames(5);
    EXPECT_EQ(card->CurrentPhase(), Phase::GetItem) << "half a second later, as after a landing";
}

// The controller against the development server, opened on the title's UI root.
class LoginBonusControllerTest : public testing::UserServerFixture {
protected:
    void SetUp() override
    {
        UserServerFixture::SetUp();
        engine::DeviceClock::SetFixed(DateTime(2030, 6, 1, 12, 0, 0).Ticks());
        // The clock starts at the fixed noon and then advances with the frames. The server state
        // below is set to the same moment, so both sides agree on the bonus day.
        engine::DeviceClock::FollowFrames();
        fixture.Server().WithState([](devserver::DevServerState& state) {
            state.fixedClock = 1906545600; // 2030-06-01 12:00:00
            return 0;
        });
        // A first request is made and completed before the received calls are cleared, so a test
        // sees just the calls its panel causes.
        HttpRequest::Make<UserSkillRequest>();
        ASSERT_TRUE(Idle());
        fixture.Server().ClearReceived();
        // The dates of the last checks are kept in WorldData's static state; without the reset a
        // check recorded by an earlier test could leave nothing to ask.
        WorldData::ResetDateGiftCheck();
    }
    void TearDown() override
    {
        engine::DeviceClock::UseSystem();
        UserServerFixture::TearDown();
    }
    LoginBonusPanel* Open()
    {
        AbstractRoot* root = AbstractRoot::Find();
        // The answers are collected in a list rather than a single pointer, so the tests can tell
        // a callback that ran once from one that ran twice or not at all.
        engine::GameObject* object = root ? root->AddLoginBonusPanel(false, [this](std::shared_ptr<LoginbonusData> data) {
            finished.push_back(std::move(data));
        })
                                          : nullptr;
        return object ? object->GetComponent<LoginBonusPanel>() : nullptr;
    }
    // Runs frames until the card of that path is shown.
    LoginBonusStampPanel* WaitCard(const engine::Ref<LoginBonusPanel>& panel, std::string_view path)
    {
        LoginBonusStampPanel* card = nullptr;
        fixture.RunUntil([&] {
            engine::GameObject* o = panel ? panel->GetGameObject().FindChild(path) : nullptr;
            card = o && o->ActiveSelf() ? o->GetComponent<LoginBonusStampPanel>() : nullptr;
            // A panel that has gone also ends the wait, and the caller then gets null instead of
            // waiting for a card that cannot come.
            return card != nullptr || !panel;
        });
        return card;
    }
    // Four steps from First to the end: a tap to Stamp, a tap to GetItem, a direct step to Finish
    // because GetItem ignores taps, and the tap that closes the card and makes the controller go
    // on. No frame has to pass between them.
    static void PlayThrough(LoginBonusStampPanel& card)
    {
        card.ScreenButtonClick();
        card.ScreenButtonClick();
        card.changeNextPhase();
        card.ScreenButtonClick();
    }
    std::vector<std::string> Modes()
    {
        std::vector<std::string> modes;
        for (const auto& call : Calls("gift.php")) {
            // A call without the parameter is listed as an empty string, so it still shows up as a
            // difference in the expected order.
            modes.push_back(call.params.value("gift_mode", ""));
        }
        return modes;
    }

    std::vector<std::shared_ptr<LoginbonusData>> finished;
};

// The whole course of a first day: each finished card leads to the next check, and the callback
// waits for the end of the last kind.
TEST_F(LoginBonusControllerTest, ANewAccountSeesTheMonthlyCardThenTheShortCardThenNoCaravan)
{
    const engine::Ref<LoginBonusPanel> panel(Open());
    ASSERT_TRUE(panel);
    EXPECT_TRUE(WorldData::IsLoginBonus());
    LoginBonusStampPanel* monthly = WaitCard(panel, "MonthlyPanel");
    ASSERT_NE(monthly, nullptr);
    ASSERT_TRUE(monthly->CurrentBonus());
    EXPECT_EQ(monthly->CurrentBonus()->Day(), 1);
    EXPECT_EQ(monthly->CurrentBonus()->Type(), MasterLoginbonus::TypeLogin::Monthly);
    PlayThrough(*monthly);
    LoginBonusStampPanel* shortCard = WaitCard(panel, "ShortPanel");
    ASSERT_NE(shortCard, nullptr);
    EXPECT_FALSE(monthly->GetGameObject().ActiveSelf()) << "the controller hides the finished card";
    EXPECT_EQ(shortCard->CurrentBonus()->Type(), MasterLoginbonus::TypeLogin::Short);
    EXPECT_TRUE(finished.empty());
    PlayThrough(*shortCard);
    ASSERT_TRUE(fixture.RunUntil([&] { return !panel; }));
    ASSERT_EQ(finished.size(), 1u) << "the finished callback runs once";
    ASSERT_NE(finished[0], nullptr);
    EXPECT_FALSE(finished[0]->OfflineGift()) << "no caravan report";
    EXPECT_FALSE(WorldData::IsLoginBonus());
    // The controller calls just the check requests; the Get after each card's check comes from the
    // data object's side. The caravan has no Get because there is none to report.
    EXPECT_EQ(Modes(), (std::vector<std::string>{"MonthlyCheck", "MonthlyGet", "ShortCheck", "ShortGet", "OfflineCheck"}));
    for (const GiftMode mode : {GiftMode::MonthlyCheck, GiftMode::ShortCheck, GiftMode::OfflineCheck}) {
        EXPECT_FALSE(WorldData::TestNeedGiftCheck(mode)) << EnumUtility::ToString(mode);
    }
}

// With all three dates recorded, changeType goes from kind to kind without a request, so the panel
// already closes while it is being opened.
TEST_F(LoginBonusControllerTest, ChecksMadeAfterTenTodaySendNothing)
{
    for (const GiftMode mode : {GiftMode::MonthlyCheck, GiftMode::ShortCheck, GiftMode::OfflineCheck}) {
        WorldData::UpdateGiftCheckDate(mode);
    }
    OfflineData::UpdateOfflineChecked(0, {});
    const engine::Ref<LoginBonusPanel> panel(Open());
    fixture.Game().RunFrames(5);
    EXPECT_FALSE(panel);
    // Even with nothing asked or shown, whoever opened the panel is told that it has finished.
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_TRUE(Modes().empty());
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

// The replies succeed but carry no rows, so there is neither gift, error nor warning. The
// controller moves on because the request is no longer outstanding, and the absence of a Get shows
// that no gift was taken up.
TEST_F(LoginBonusControllerTest, EmptyAnswersMoveOnAndRecordTheChecks)
{
    fixture.Server().Register("gift.php", devserver::ScriptAccess::User,
                              [](const devserver::ScriptCall&, devserver::DevServerState&) { return devserver::ScriptReply::Ok(); });
    const engine::Ref<LoginBonusPanel> panel(Open());
    ASSERT_TRUE(fixture.RunUntil([&] { return !panel; }));
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_EQ(Modes(), (std::vector<std::string>{"MonthlyCheck", "ShortCheck", "OfflineCheck"}));
    EXPECT_FALSE(WorldData::IsPauseWorld());
    for (const GiftMode mode : {GiftMode::MonthlyCheck, GiftMode::ShortCheck, GiftMode::OfflineCheck}) {
        EXPECT_FALSE(WorldData::TestNeedGiftCheck(mode)) << EnumUtility::ToString(mode);
    }
}

// An error stops the sequence at the first kind: the other checks are not sent, and the monthly
// one stays due. The callback is held back until the alert's OK closes the panel.
TEST_F(LoginBonusControllerTest, AFailedCheckShowsTheCommunicationErrorAndRecordsNothing)
{
    fixture.Server().Register("gift.php", devserver::ScriptAccess::User,
                              [](const devserver::ScriptCall&, devserver::DevServerState&) { return devserver::ScriptReply::Error("Err:500"); });
    const engine::Ref<LoginBonusPanel> panel(Open());
    ASSERT_TRUE(fixture.RunUntil([&] {
        AlertPanel* alert = testing::UiHelper::TopAlert();
        return alert != nullptr;
    }));
    EXPECT_TRUE(panel);
    EXPECT_TRUE(finished.empty());
    // The game system's own "(code)" alert may come first; each OK is pressed as it shows.
    EXPECT_TRUE(fixture.RunUntil([&] {
        testing::UiHelper::TapAlertButton(SystemText::OK);
        return !panel;
    })) << "OK closes the whole panel";
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_EQ(Modes(), (std::vector<std::string>{"MonthlyCheck"}));
    EXPECT_TRUE(WorldData::TestNeedGiftCheck(GiftMode::MonthlyCheck));
    EXPECT_FALSE(WorldData::IsLoginBonus());
}

} // namespace
} // namespace kingdom::login_bonus_panel_test
