// Tests of the local notice and the common input dialog: the guide takes over the notice's close callback, a campaign opens only web addresses outside, and the input dialog's buttons and text check.
#include "ui/screens/title_hud/system/NoticeInfoPanel.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/device/UrlOpener.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "testing/UiFixture.h"
#include "ui/screens/life_town/guides/GuidePanel.h"
#include "ui/screens/title_hud/dialogs/CommonInputPanel.h"
#include "ui/screens/title_hud/system/WebPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::notice_info_panel_test {
namespace {

// Drives the notice panel and the common input panel through the fixture's root and checks what
// they open, pause and call back. Notice builds a row from text values, and the fixtures' Open
// functions return the panel component, or null if no object was made. The notice fixture counts
// the close callbacks; the input fixture fixes the text check and lets each test supply its own
// buttons.
MasterLocalNotice Notice(const char* category, const char* url, uint32_t guide = 0)
{
    engine::JsonValue row = engine::JsonValue::object();
    row["notice_id"] = "5";
    row["category"] = category;
    row["msg"] = "A festival today.";
    row["url"] = url;
    row["guide_id"] = std::to_string(guide);
    // Dereferenced at once, so the values above must form a row that FromJson accepts.
    return *MasterLocalNotice::FromJson(row);
}

class NoticeInfoTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The opener's count and last address are static and would otherwise carry over from an
        // earlier test.
        engine::UrlOpener::Reset();
    }
    NoticeInfoPanel* Open(std::optional<MasterLocalNotice> notice)
    {
        engine::GameObject* object = root->AddNoticeInfoPanel(std::move(notice), [this] { ++closed; });
        return object ? object->GetComponent<NoticeInfoPanel>() : nullptr;
    }
    // Raised by the callback given in Open, whether the notice or its guide ends up calling it.
    int closed = 0;
};

TEST_F(NoticeInfoTest, TheGuideOfANoticeCallsTheCallersCallbackWhenItCloses)
{
    const MasterLocalNotice notice = Notice("Notice", "", 3);
    ASSERT_EQ(notice.GuideId(), 3u);
    // Held by reference because closing may destroy the panel; the check after the tap accepts a
    // panel that is gone or one that is closed.
    engine::Ref<NoticeInfoPanel> panel(Open(notice));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->GetGameObject().FindChild("Frame/Message")->GetComponent<engine::UILabel>()->Text(),
              "A festival today.");
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::LoginBonus));
    // The tap runs ScreenButtonClick: guide id 3 is not 0, so the callback moves to the guide
    // before the notice closes and drops its pause.
    EXPECT_TRUE(testing::UiHelper::TapObject(*panel->MaskCollider()));
    EXPECT_TRUE(!panel || panel->IsClosed());
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::LoginBonus));
    GuidePanel* guide = root->FindPanel<GuidePanel>();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(closed, 0) << "not when the notice closes";
    guide->Close();
    EXPECT_EQ(closed, 1) << "when the guide closes";

    // The guide id defaults to 0 here, so the callback is not handed over and the count goes from
    // 1 to 2.
    engine::Ref<NoticeInfoPanel> plain(Open(Notice("Notice", "")));
    plain->ScreenButtonClick();
    EXPECT_EQ(closed, 2) << "without a guide the notice's own close calls back";
}

TEST_F(NoticeInfoTest, ACampaignOpensOnlyAWebAddressOutsideAndOtherNoticesOpenTheWebPanel)
{
    Open(Notice("Campaign", "https://example.org/summer"))->DetailsButtonClick();
    EXPECT_EQ(engine::UrlOpener::LastOpened(), "https://example.org/summer");
    Open(Notice("Campaign", "intent://settings"))->DetailsButtonClick();
    EXPECT_EQ(engine::UrlOpener::OpenCount(), 1) << "no other scheme leaves the game";
    EXPECT_EQ(root->FindPanel<WebPanel>(), nullptr);
    // Not a campaign, so the click takes the other branch and the browser count stays at 1.
    Open(Notice("Notice", "news/5.html"))->DetailsButtonClick();
    EXPECT_NE(root->FindPanel<WebPanel>(), nullptr);
    EXPECT_EQ(engine::UrlOpener::OpenCount(), 1);

    // A panel without a notice still opens, and its details click must return before it reads the
    // row.
    NoticeInfoPanel* bare = Open(std::nullopt);
    ASSERT_NE(bare, nullptr);
    bare->DetailsButtonClick();
    EXPECT_EQ(engine::UrlOpener::OpenCount(), 1);
}

class CommonInputTest : public testing::UiFixture {
protected:
    CommonInputPanel* Open(std::vector<CommonInputPanel::ButtonParam> buttons)
    {
        engine::GameObject* object = root->AddCommonInputPanel(
            "Name your farm", "", [](const std::string& text) -> std::optional<std::pair<std::string, std::string>> {
                // Up to 4 bytes pass unchanged; a longer text returns its first 4 bytes and a
                // warning, so "Meadows" (7) becomes "Mead".
                if (text.size() <= 4) {
                    return std::nullopt;
                }
                return std::pair{text.substr(0, 4), std::string("Four letters at most.")};
            },
            std::move(buttons));
        return object ? object->GetComponent<CommonInputPanel>() : nullptr;
    }
    engine::GameObject* Child(CommonInputPanel& panel, const char* path) const
    {
        return panel.GetGameObject().FindChild(path);
    }
};

TEST_F(CommonInputTest, TheRightButtonWaitsForTextAndEachButtonClosesOnlyWhenItsTestAccepts)
{
    std::vector<std::string> tested;
    // The first entry belongs to the left button, the second to the right. Cancel refuses whatever
    // it gets, OK only an empty text, and both record what they were given.
    engine::Ref<CommonInputPanel> panel(Open({{"Cancel", [&tested](const std::string& t) {
                                                   tested.push_back("cancel:" + t);
                                                   return false;
                                               }},
                                              {"OK", [&tested](const std::string& t) {
                                                   tested.push_back("ok:" + t);
                                                   return !t.empty();
                                               }}}));
    ASSERT_TRUE(panel);
    auto* right = Child(*panel, "Grid/Right")->GetComponent<engine::UIButton>();
    auto* input = Child(*panel, "Input")->GetComponent<engine::UIInput>();
    EXPECT_EQ(Child(*panel, "Grid/Right/Label")->GetComponent<engine::UILabel>()->Text(), "OK");
    EXPECT_EQ(Child(*panel, "Grid/Left/Label")->GetComponent<engine::UILabel>()->Text(), "Cancel");
    EXPECT_FALSE(right->IsEnabled()) << "an empty field";

    ASSERT_TRUE(input->Type("Meadows"));
    EXPECT_TRUE(right->IsEnabled());
    EXPECT_EQ(input->Value(), "Mead") << "the check corrected the submitted text";
    auto* warning = Child(*panel, "Warning")->GetComponent<engine::UILabel>();
    EXPECT_EQ(warning->Text(), "Four letters at most.");
    EXPECT_EQ(warning->Color(), AbstractRoot::WarningTextColor);

    // Goes first because the refusal keeps the panel open for the right button's click.
    panel->leftButtonClick();
    EXPECT_FALSE(panel->IsClosed()) << "its test refused";
    panel->rightButtonClick();
    EXPECT_TRUE(!panel || panel->IsClosed());
    // Each test ran once and saw the corrected "Mead", not the typed "Meadows".
    EXPECT_EQ(tested, (std::vector<std::string>{"cancel:Mead", "ok:Mead"}));
}

TEST_F(CommonInputTest, WithOneButtonTheRightOneIsHiddenAndDoesNothing)
{
    // A single entry goes to the left button, which leaves the right one without a test to run.
    engine::Ref<CommonInputPanel> panel(Open({{"Close", [](const std::string&) { return true; }}}));
    ASSERT_TRUE(panel);
    EXPECT_FALSE(Child(*panel, "Grid/Right")->ActiveSelf());
    EXPECT_TRUE(Child(*panel, "Grid/Left")->ActiveSelf());
    // Calls the handler directly although its button is hidden; the panel must stay open.
    panel->rightButtonClick();
    EXPECT_FALSE(panel->IsClosed());
    panel->leftButtonClick();
    EXPECT_TRUE(!panel || panel->IsClosed());
}

} // namespace
} // namespace kingdom::notice_info_panel_test
