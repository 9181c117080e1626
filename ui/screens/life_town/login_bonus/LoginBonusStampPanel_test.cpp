// Tests of the stamp cards: the days before today stamped, the stamp that flies to today's day, the extra days of a monthly card and their cycle, the taps by phase and the next day's reward.
#include "ui/screens/life_town/login_bonus/LoginBonusStampPanel.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "master/MasterLoginbonus.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenPosition.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "testing/MasterRows.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/login_bonus/LoginBonusPanel.h"
#include "ui/screens/life_town/login_bonus/LoginBonusStampCell.h"
#include "ui/screens/title_hud/dialogs/SlideInEffectPanel.h"

namespace kingdom::login_bonus_stamp_panel_test {
namespace {

using Phase = LoginBonusStampPanel::phase;

// A monthly row of that day, valid from 2030 on; its reward names the day.
std::shared_ptr<const MasterLoginbonus> DayRow(int32_t day, std::string end = "2099-01-01 00:00:00")
{
    // The number of the day goes into the day, the count and the message, so a text read back from
    // a card tells which row it came from: day 5 gives id 105, count 5 and "day 5".
    const std::string d = std::to_string(day);
    return std::make_shared<const MasterLoginbonus>(testing::ReadRow<MasterLoginbonus>(
        {{"id", std::to_string(100 + day)}, {"day", d}, {"type", "Monthly"}, {"kind", "Money"}, {"what", "0"},
         {"count", d}, {"beg_date", "2030-01-01 00:00:00"}, {"end_date", end}, {"msg", "day " + d}}));
}

// Both ends are included: Days(1, 23) gives 23 rows, three of them beyond normalLastCount (20). A
// first above last gives no rows.
LoginBonusStampPanel::Rows Days(int32_t first, int32_t last)
{
    LoginBonusStampPanel::Rows rows;
    for (int32_t day = first; day <= last; ++day) {
        rows.push_back(DayRow(day));
    }
    return rows;
}

// SetUp opens the controller and takes its monthly card. Each test then calls Open first and
// drives the phases by taps and by the animation ends.
class LoginBonusStampPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The fixed noon lies inside the rows' validity and makes "tomorrow" 2030-06-02 12:00:00,
        // which the last test uses as an exact end date. It is set before the panel is created, so
        // nothing there sees the real date.
        engine::DeviceClock::SetFixed(DateTime(2030, 6, 1, 12, 0, 0).Ticks());
        engine::GameObject* object = root->AddPanel("LoginBonusPanel", true);
        ASSERT_NE(object, nullptr);
        controller = object->GetComponent<LoginBonusPanel>();
        ASSERT_NE(controller, nullptr);
        card = controller->MonthlyPanel();
        ASSERT_NE(card, nullptr);
        card->GetGameObject().SetActive(true);
    }
    void TearDown() override
    {
        // Without this the fixed time would stay on for tests that run later in the same process.
        engine::DeviceClock::UseSystem();
        UiFixture::TearDown();
    }
    // Gives the card the row of today from the list. If the list has none, a row is built for that
    // day alone, so the card has a current bonus that is not among its rows: Open(3, ...) with
    // days 1, 2 and 4 does this.
    void Open(int32_t today, LoginBonusStampPanel::Rows rows, bool monthly = true)
    {
        const auto found = std::find_if(rows.begin(), rows.end(), [today](const auto& r) { return r->Day() == today; });
        // Copied by value: rows is moved away in the next statement, and the row made by DayRow
        // lives only until the end of this one.
        const MasterLoginbonus bonus = found != rows.end() ? **found : *DayRow(today);
        card->Initialize(controller, bonus, std::move(rows), monthly);
        Frames(1);
    }
    std::string Message() const { return card->MessageLabel()->Text(); }
    // The stamp lands, its wait passes and the reward's decoration finishes: the card is at its end.
    void ToFinish()
    {
        // The card must already be in Stamp. A failed ASSERT here leaves only this helper, and the
        // calling test goes on.
        card->EndStampMoveAnimation();
        // A frame is 0.125 s, so four would just reach stampWait (0.5 s) and the fifth goes past
        // it.
        Frames(5); // 0.625 s
        ASSERT_EQ(card->CurrentPhase(), Phase::GetItem);
        card->EndGetItemAnimation();
        Frames(4); // 0.5 s
        ASSERT_EQ(card->CurrentPhase(), Phase::GetItem) << "the reward stays a second";
        // Nine frames since the decoration ended make 1.125 s, past getItemWait (1 s).
        Frames(5);
        ASSERT_EQ(card->CurrentPhase(), Phase::Finish);
    }

    // Both belong to the root's panels and are not deleted here; SetUp looks them up again for
    // each test.
    LoginBonusPanel* controller = nullptr;
    LoginBonusStampPanel* card = nullptr;
};

TEST_F(LoginBonusStampPanelTest, TheDaysBeforeTodayAreStampedAndTheStampFliesToTodaysDay)
{
    Open(5, Days(1, 10));
    const std::vector<LoginBonusStampCell*> cells = card->Cells();
    ASSERT_EQ(cells.size(), 10u);
    for (const LoginBonusStampCell* cell : cells) {
        // Days 1 to 4 bear their small stamp, while 5 to 10 do not: today's waits for the big one
        // to land.
        EXPECT_EQ(cell->StampImage()->GetGameObject().ActiveSelf(), cell->LoginBonus().Day() < 5) << cell->LoginBonus().Day();
        EXPECT_EQ(cell->DayLabel()->Text(), std::to_string(cell->LoginBonus().Day()));
    }
    ASSERT_NE(card->CurrentCell(), nullptr);
    EXPECT_EQ(card->CurrentCell()->LoginBonus().Day(), 5);
    EXPECT_EQ(Message(), "day 5");
    EXPECT_FALSE(card->StampImage()->GetGameObject().ActiveSelf());

    card->ScreenButtonClick();
    ASSERT_EQ(card->CurrentPhase(), Phase::Stamp);
    EXPECT_TRUE(card->StampImage()->GetGameObject().ActiveSelf()) << "the big stamp flies";
    EXPECT_EQ(Message(), SystemTextExt::Text(SystemText::LoginBonusStampMessage));
    engine::GameObject& stamp = card->StampImage()->GetGameObject();
    // This is a world position, while the tween's To is relative to the stamp's parent. To is
    // therefore taken through the parent's TransformPoint before the two are compared.
    const engine::Vector3 target = card->CurrentCell()->StampImage()->GetGameObject().GetTransform().Position();
    const engine::TweenPosition* move = stamp.GetComponent<engine::TweenPosition>();
    ASSERT_NE(move, nullptr);
    const engine::Vector3 aimed = stamp.GetTransform().Parent()->TransformPoint(move->To);
    EXPECT_NEAR(aimed.x, target.x, 0.01f) << "aimed at today's small stamp";
    EXPECT_NEAR(aimed.y, target.y, 0.01f);

    card->ScreenButtonClick(); // a tap lands the stamp at once
    // No frame has run since the tap, so landing by tap skips the stampWait that ToFinish has to
    // sit through.
    ASSERT_EQ(card->CurrentPhase(), Phase::GetItem);
    EXPECT_NEAR(stamp.GetTransform().Position().x, target.x, 0.01f);
    EXPECT_NEAR(stamp.GetTransform().Position().y, target.y, 0.01f);
    EXPECT_EQ(stamp.GetComponent<engine::TweenPosition>(), nullptr) << "its tweens are gone";
    EXPECT_NE(card->Particle(), nullptr);
    card->ScreenButtonClick();
    EXPECT_EQ(card->CurrentPhase(), Phase::GetItem) << "taps wait for the reward";
    card->EndGetItemAnimation();
    // 1.125 s, just over getItemWait.
    Frames(9);
    ASSERT_EQ(card->CurrentPhase(), Phase::Finish);
    // Finish now names tomorrow's reward; a fresh DayRow(6) has the same name as the sixth row of
    // the list.
    EXPECT_EQ(Message(), StringExt::FormatText(SystemTextExt::Text(SystemText::LoginBonusNextItemMessage),
                                               {DayRow(6)->ItemName()}));
}

TEST_F(LoginBonusStampPanelTest, OnTheTwentiethDayTheRewardMessageStaysAndTheFirstExtraDayIsNext)
{
    Open(20, Days(1, 23));
    // The flag is false here although nextBonus() below does find day 21, and the message in
    // Finish stays on today's reward.
    EXPECT_FALSE(card->IsExistNextBonus());
    EXPECT_FALSE(card->ExtraFlag());
    // 23 rows less the 20 normal days. Today, day 20, is still a normal day, hence no ExtraFlag.
    EXPECT_EQ(card->ExtraCount(), 3);
    EXPECT_EQ(card->Cells().size(), 20u) << "extra days have no cell";
    // This tap leads from First to Stamp, where ToFinish has to begin.
    card->ScreenButtonClick();
    ToFinish();
    EXPECT_EQ(Message(), StringExt::FormatText(SystemTextExt::Text(SystemText::LoginBonusGetItemMessage),
                                               {DayRow(20)->ItemName()}));
    ASSERT_TRUE(card->nextBonus());
    EXPECT_EQ(card->nextBonus()->Day(), 21);
}

TEST_F(LoginBonusStampPanelTest, OnAnExtraDayNoStampFliesEveryDayIsStampedAndTheExtraDaysGoRound)
{
    Open(23, Days(1, 23));
    EXPECT_TRUE(card->ExtraFlag());
    // Day 23 is beyond the 20 cells, so there is no cell for a stamp to land on.
    EXPECT_EQ(card->CurrentCell(), nullptr);
    for (const LoginBonusStampCell* cell : card->Cells()) {
        EXPECT_TRUE(cell->StampImage()->GetGameObject().ActiveSelf()) << cell->LoginBonus().Day();
    }
    EXPECT_FALSE(card->MessageLabel()->GetGameObject().ActiveSelf()) << "no message on an extra day";
    // The extra day's banner: once it closes, the card moves on.
    SlideInEffectPanel* banner = root->FindPanel<SlideInEffectPanel>();
    ASSERT_NE(banner, nullptr);
    // 1.25 s pass before the tap that closes the banner; the single frame after it lets the card
    // go on to Stamp.
    Frames(10);
    banner->ScreenButtonClick();
    Frames(1);
    ASSERT_EQ(card->CurrentPhase(), Phase::Stamp);
    EXPECT_FALSE(card->StampImage()->GetGameObject().ActiveSelf()) << "no stamp flies";
    EXPECT_EQ(Message(), SystemTextExt::Text(SystemText::ExtraLoginBonusMessage));
    ASSERT_TRUE(card->nextBonus());
    // The extra days are 21, 22 and 23. Today is the third of three, so the count wraps round to
    // 21.
    EXPECT_EQ(card->nextBonus()->Day(), 21) << "after three extra days the first comes again";
}

TEST_F(LoginBonusStampPanelTest, ACardWithoutTodaysDayFliesNoStampAndARowEndingTomorrowIsNoNextBonus)
{
    // Day 3 is left out on purpose, and day 4 ends at the very moment that is tomorrow by the
    // fixed clock.
    LoginBonusStampPanel::Rows rows = Days(1, 2);
    rows.push_back(DayRow(4, "2030-06-02 12:00:00")); // ends exactly tomorrow
    Open(3, rows, false);
    EXPECT_EQ(card->CurrentCell(), nullptr);
    card->ScreenButtonClick();
    ASSERT_EQ(card->CurrentPhase(), Phase::Stamp);
    EXPECT_FALSE(card->StampImage()->GetGameObject().ActiveSelf());
    // An end equal to tomorrow's time already counts as over, so day 4 is refused although it
    // follows today.
    EXPECT_FALSE(card->nextBonus()) << "the row must still run after tomorrow";
}

} // namespace
} // namespace kingdom::login_bonus_stamp_panel_test
