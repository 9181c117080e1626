// Tests of the guide page screen: its pause, the page flow by taps and the details link.
#include "ui/screens/life_town/guides/GuidePanel.h"

#include <string>

#include <gtest/gtest.h>

#include "core/system/GameSystem.h"
#include "master/Master.h"
#include "master/MasterGuide.h"
#include "platform/codec/Json.h"
#include "testing/UiFixture.h"
#include "ui/screens/title_hud/system/WebPanel.h"

namespace kingdom::guide_panel_test {
namespace {

// Drives the guide panel through real taps on its mask, with a small set of guide rows built here
// as JSON. The fixture adds a chain of three pages and a single page before each test, and Open
// counts closings through the close delegate. Frames must run past the fade before a tap has any
// effect, so each test waits before it turns or closes a page.
void AddPage(uint32_t id, uint32_t next, const std::string& message)
{
    engine::JsonValue row = engine::JsonValue::object();
    row["id"] = std::to_string(id);
    row["next_id"] = std::to_string(next);
    row["message"] = message;
    Master::AddGuideRecord(*MasterGuide::FromJson(row));
}

class GuidePanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Pages 10, 11 and 12 form one chain that ends at next id 0; the last two carry different
        // links, to show which one is kept. Page 20 stands alone without a link.
        AddPage(10, 11, "first");
        AddPage(11, 12, "second <url = \"more.html\">");
        AddPage(12, 0, "third <url = \"other.html\">");
        AddPage(20, 0, "alone");
    }
    GuidePanel* Open(uint32_t id, int* closed)
    {
        // The delegate writes through the pointer, so the caller's counter must outlive the panel.
        engine::GameObject* o = root->AddGuidePanel(id, [closed] { ++*closed; });
        return o ? o->GetComponent<GuidePanel>() : nullptr;
    }
    // A finger on the guide's mask.
    bool TapScreen(GuidePanel* guide) { return testing::UiHelper::TapObject(*guide->MaskCollider()); }
};

TEST_F(GuidePanelTest, PagesFollowTapsAndTheFirstLinkIsKept)
{
    int closed = 0;
    GuidePanel* guide = Open(10, &closed);
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(WorldData::IsGuideView());
    EXPECT_EQ(guide->CurrentMessage(), "first");
    // The tap reaches the mask and so counts as a hit, though the panel ignores it while fading.
    EXPECT_TRUE(TapScreen(guide));
    EXPECT_EQ(guide->CurrentGuideId(), 10u); // fading in: the tap does nothing
    Frames(4);                              // 0.5 s
    EXPECT_TRUE(TapScreen(guide));
    EXPECT_EQ(guide->CurrentGuideId(), 11u);
    // Only the tag is removed, so the space before it stays.
    EXPECT_EQ(guide->CurrentMessage(), "second ");
    EXPECT_EQ(guide->DetailsUrl(), "more.html");
    TapScreen(guide);
    EXPECT_EQ(guide->DetailsUrl(), "more.html"); // the later link does not replace it
    EXPECT_TRUE(guide->isEnableWebButton());
    // The last tap opens the details page on the web base; the guide closes with the page.
    TapScreen(guide);
    WebPanel* web = root->FindPanel<WebPanel>();
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->Url(), GameSystem::GetURLHeader(GameSystem::URLType::Regal) + "more.html");
    // Opening the details page must not close the guide; that happens when the web page closes.
    EXPECT_FALSE(guide->IsClosed());
    web->Close();
    EXPECT_TRUE(guide->IsClosed());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(WorldData::IsGuideView());
}

TEST_F(GuidePanelTest, OnlyTheGuideThatPausedResumes)
{
    int closed = 0;
    GuidePanel* outer = Open(20, &closed);
    // Opened while the outer guide holds the pause, so it must not take the pause over.
    GuidePanel* inner = Open(20, &closed);
    EXPECT_TRUE(outer->IsGuidePauseStart());
    EXPECT_FALSE(inner->IsGuidePauseStart());
    Frames(4);
    TapScreen(inner);
    EXPECT_TRUE(inner->IsClosed());
    // The inner guide has closed, yet the world stays paused because the outer one started the
    // pause.
    EXPECT_TRUE(WorldData::IsGuideView());
    // Page 20 has no next page and no link, so one call closes the guide and ends the pause.
    outer->ScreenButtonClick();
    EXPECT_FALSE(WorldData::IsGuideView());
    EXPECT_EQ(closed, 2);
}

TEST_F(GuidePanelTest, AnUnknownFirstPageClosesOnTheFirstTap)
{
    int closed = 0;
    // No row has id 999, so the panel opens without a page and its current id stays 0.
    GuidePanel* guide = Open(999, &closed);
    EXPECT_EQ(guide->CurrentGuideId(), 0u);
    EXPECT_FALSE(guide->changeGuide(0));
    Frames(4);
    guide->ScreenButtonClick();
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace kingdom::guide_panel_test
