// Tests of the campaign button: the running campaign, its refresh every minute and its alert with the page.
#include "core/resources/CollaborationLanguage.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "master/Master.h"
#include "platform/codec/Json.h"
#include "platform/device/UrlOpener.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "testing/GameFixture.h"
#include "app/UiHelper.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"

namespace kingdom::collaboration_language_test {
namespace {

// Drives the button with two separate clocks: the fixed device clock decides which notices are
// running, while the frame times given to RunFrames move the button's own timer. Advancing the
// first can end a campaign, but the button learns of it only when enough frames have passed.
// Notices must be added before MakeButton to be seen at once, because the button chooses its row
// when it is created. Taps go through the alert panel, and their result is read back from
// UrlOpener.
void AddNotice(uint32_t id, const char* category, const char* begin, const char* end)
{
    engine::JsonValue row = engine::JsonValue::object();
    row["notice_id"] = std::to_string(id);
    row["category"] = category;
    row["msg"] = "campaign " + std::to_string(id);
    row["url"] = "https://campaign.example/" + std::to_string(id);
    row["beg_date"] = begin;
    row["end_date"] = end;
    Master::AddLocalNoticeRecord(*MasterLocalNotice::FromJson(row));
}

class CollaborationLanguageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The opener's record is static, so pages opened by an earlier test would otherwise count
        // here.
        engine::UrlOpener::Reset();
        ASSERT_TRUE(game.Booted());
        ASSERT_TRUE(game.RunUntil([&] { return game.SceneName() == "Title"; }, 10));
        game.RunUntil([&] { return !game.System()->IsNowFade() && !game.System()->IsJumpGuard(); }, 120);
        // Fixed only once the title is up. Noon is 30 seconds before the end of campaign 3 in the
        // first test.
        engine::DeviceClock::SetFixed(DateTime(2024, 6, 1, 12, 0, 0).Ticks());
    }
    void TearDown() override
    {
        engine::UrlOpener::Reset();
        engine::DeviceClock::UseSystem();
    }
    CollaborationLanguage* MakeButton()
    {
        // Awake runs within AddComponent, so the returned button has already chosen among the
        // notices added so far.
        return engine::GameObject::Create("CollaborationButton")->AddComponent<CollaborationLanguage>();
    }
    testing::GameFixture game;
};

// Campaigns 3 and 4 are both running at the start, so the choice of 3 also shows that the earlier
// row wins.
TEST_F(CollaborationLanguageTest, TheFirstRunningCampaignIsShownAndAnEndedOneStopsWithinAMinute)
{
    AddNotice(1, "Campaign", "2024-01-01 00:00:00", "2024-02-01 00:00:00"); // over
    AddNotice(2, "Notice", "2024-01-01 00:00:00", "2025-01-01 00:00:00");   // no campaign
    AddNotice(3, "Campaign", "2024-05-01 00:00:00", "2024-06-01 12:00:30");
    AddNotice(4, "Campaign", "2024-05-01 00:00:00", "2025-01-01 00:00:00");
    CollaborationLanguage* button = MakeButton();
    ASSERT_TRUE(button->IsEnable());
    EXPECT_EQ(button->NoticeCollaboration()->NoticeId(), 3u);

    // Campaign 3 ends 30 s later; within the next minute the button moves on to campaign 4.
    engine::DeviceClock::Advance(31 * engine::DeviceClock::TicksPerSecond);
    // 59 frames of one second keep the timer below its limit, although campaign 3 is already over
    // by the device clock.
    game.RunFrames(59, 1.0f);
    EXPECT_EQ(button->NoticeCollaboration()->NoticeId(), 3u) << "chosen again only after 60 s";
    // These frames bring the sum to 61, past the limit of 60. The choice is made again and the
    // timer starts from zero, which is why it reads less than 2 afterwards.
    game.RunFrames(2, 1.0f);
    ASSERT_TRUE(button->IsEnable());
    EXPECT_EQ(button->NoticeCollaboration()->NoticeId(), 4u);
    EXPECT_LT(button->TickTime(), 2.0f);
}

TEST_F(CollaborationLanguageTest, ATapHoldsTheTimerAndOkOpensTheCampaignPage)
{
    // A bare root in place of the title's own, whose title road opens alerts of its own.
    ASSERT_NE(testing::UiHelper::ReplaceSceneRoot(), nullptr);
    // Created before any campaign exists. The notice added later does not reach it without a
    // refresh, so the test makes a second button for the alert.
    CollaborationLanguage* idle = MakeButton();
    EXPECT_FALSE(idle->IsEnable());
    idle->OnClickCollaborationButton();
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr) << "no campaign: a tap does nothing";

    AddNotice(5, "Campaign", "2024-05-01 00:00:00", "2025-01-01 00:00:00");
    CollaborationLanguage* button = MakeButton();
    button->OnClickCollaborationButton();
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->AlertTypeValue(), static_cast<int32_t>(AbstractRoot::AlertType::Large));
    EXPECT_EQ(alert->MessageText(), "campaign 5");
    // Asserted, because the checks below read buttons 0 and 1.
    ASSERT_EQ(alert->ButtonCount(), 2);
    EXPECT_EQ(alert->ButtonParams()[0].ButtonText, SystemTextExt::GetText(SystemText::OK).value_or(""));
    EXPECT_EQ(alert->ButtonParams()[1].ButtonText, SystemTextExt::GetText(SystemText::Cancel).value_or(""));
    EXPECT_NE(alert->ButtonParams()[1].ButtonText, "");
    for (const AlertPanel::ButtonParam& b : alert->ButtonParams()) {
        EXPECT_EQ(b.ButtonImage, AtlasImage::button_foot_green);
        EXPECT_TRUE(b.IsClose);
    }
    EXPECT_TRUE(button->IsStopTime());
    // Exact equality is right for the later check, as a held timer is not added to at all.
    const float held = button->TickTime();
    game.RunFrames(3, 1.0f);
    EXPECT_EQ(button->TickTime(), held) << "the timer is held while the alert is open";

    // Button 0 is OK. Its message arrives within the click, so the opened page and the released
    // timer can be checked without running a frame.
    EXPECT_TRUE(alert->ButtonClick(0));
    EXPECT_EQ(engine::UrlOpener::LastOpened(), "https://campaign.example/5");
    EXPECT_FALSE(button->IsStopTime());
    game.RunFrames(1, 1.0f);
    EXPECT_GT(button->TickTime(), held) << "the timer goes on from where it was held";

    // Cancel only releases the timer.
    engine::UrlOpener::Reset();
    // Far less than a minute has been counted, so the button still holds campaign 5 and the tap
    // opens its alert again.
    button->OnClickCollaborationButton();
    alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    // Button 1 is Cancel: it releases the timer just as OK does, but the count of opened pages
    // stays at zero.
    EXPECT_TRUE(alert->ButtonClick(1));
    EXPECT_FALSE(button->IsStopTime());
    EXPECT_EQ(engine::UrlOpener::OpenCount(), 0);
}

} // namespace
} // namespace kingdom::collaboration_language_test
