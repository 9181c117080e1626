// Tests of the paged report: the page buttons only for two pages or more, paging with its sound up to the ends, and an empty report closing at once.
#include "ui/screens/title_hud/dialogs/ReportPanel.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "testing/SoundProbe.h"
#include "testing/UiFixture.h"

namespace kingdom::report_panel_test {
namespace {

// Opens reports through the root and judges them by label texts, active flags and counted sounds.
// Open() fixes the header, the title, its colour and the first info line, so that the tests vary
// just the pages and the second info line. One test walks three pages to the end and contrasts
// them with a single page; the other covers an empty report and the footer button.
class ReportPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        sound.emplace();
    }
    ReportPanel* Open(std::vector<std::string> pages, const std::string& info2 = "")
    {
        engine::GameObject* object =
            root->AddReportPanel("Backlog", "Today", engine::Color(1, 0, 0, 1), "Day 3", info2, std::move(pages));
        return object ? object->GetComponent<ReportPanel>() : nullptr;
    }
    std::string Text(const ReportPanel& panel, const char* path) const
    {
        // The path has to name an existing child with a label, as neither lookup is checked.
        return panel.GetGameObject().FindChild(path)->GetComponent<engine::UILabel>()->Text();
    }
    bool Shown(const ReportPanel& panel, const char* path) const
    {
        return panel.GetGameObject().FindChild(path)->ActiveSelf();
    }
    std::optional<testing::SoundProbe> sound;
};

TEST_F(ReportPanelTest, ThreePagesAreTurnedToTheirEndsAndOnePageHasNoPageButtons)
{
    ReportPanel* panel = Open({"one", "two", "three"});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(*panel, "Title"), "Today");
    EXPECT_EQ(panel->GetGameObject().FindChild("Title")->GetComponent<engine::UILabel>()->Color(),
              engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(Shown(*panel, "Info1"));
    EXPECT_FALSE(Shown(*panel, "Info2")) << "an empty info line is hidden";
    EXPECT_EQ(Text(*panel, "Scroll/Table/Message"), "one");
    EXPECT_TRUE(Shown(*panel, "Prev"));
    auto* prev = panel->GetGameObject().FindChild("Prev")->GetComponent<engine::UIButton>();
    auto* next = panel->GetGameObject().FindChild("Next")->GetComponent<engine::UIButton>();
    EXPECT_FALSE(prev->IsEnabled());
    EXPECT_TRUE(next->IsEnabled());

    // Called directly, past the disabled button, to reach the method's own check of the index.
    panel->PrevButtonClick();
    EXPECT_EQ(sound->Count("se_switch"), 0u) << "nothing before the first page";
    // The click goes through the handler set in Initialize() and the next line calls the method
    // itself; together they move the index from 0 to 2.
    next->Click();
    panel->NextButtonClick();
    EXPECT_EQ(Text(*panel, "Scroll/Table/Message"), "three");
    EXPECT_FALSE(next->IsEnabled());
    EXPECT_TRUE(prev->IsEnabled());
    // At index 2 of three pages 3 >= 3 holds, so the method returns before it changes the index or
    // plays the sound.
    panel->NextButtonClick();
    EXPECT_EQ(panel->Index(), 2);
    EXPECT_EQ(sound->Count("se_switch"), 2u) << "the third next plays nothing";

    ReportPanel* single = Open({"only"}, "more");
    ASSERT_NE(single, nullptr);
    EXPECT_FALSE(Shown(*single, "Prev"));
    EXPECT_FALSE(Shown(*single, "Next"));
    EXPECT_TRUE(Shown(*single, "Info2"));
}

TEST_F(ReportPanelTest, AnEmptyReportClosesAtOnceAndTheFooterCloses)
{
    // An empty report closes inside Open(), so the panel may already be gone here. The Ref makes
    // that visible, and both closed and gone count as a pass.
    engine::Ref<ReportPanel> empty(Open({}));
    EXPECT_TRUE(!empty || empty->IsClosed());
    // The cancel sound shows that the panel went through its close button's path and didn't just
    // vanish.
    EXPECT_EQ(sound->Count("se_cancel"), 1u);

    engine::Ref<ReportPanel> panel(Open({"a", "b"}));
    ASSERT_TRUE(panel);
    Frames(1);
    EXPECT_TRUE(testing::UiHelper::TapObject(*panel->GetGameObject().FindChild("Back")));
    EXPECT_TRUE(!panel || panel->IsClosed());
}

} // namespace
} // namespace kingdom::report_panel_test
