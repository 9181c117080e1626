// Tests of the text-line row: its lines from the texts given, a row without texts hidden, and the index reported through the panel's gate.
#include "ui/screens/title_hud/widgets/TextLineCell.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/screens/UiComponents.h"

namespace kingdom::text_line_cell_test {
namespace {

// Loads one row with three labels under a panel, then fills it through Set and taps it through its
// button. Taps go by way of the button's click, so they also cover the link made in Awake and the
// conditions in OnClick. The row's visible state and the indices received by the callback are what
// the tests compare.
class TextLineCellTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        RegisterUiComponents();
        host = engine::SceneLoader::Create(nlohmann::ordered_json::parse(R"({
            "name": "Host", "components": [{"type": "UIPanel"}, {"type": "AbstractPanel"}],
            "children": [{"name": "Cell", "components": [{"type": "UISprite"}, {"type": "UIButton"},
                {"type": "TextLineCell", "fields": {"Label": ["Line1", "Line2", "Line3"]}}],
              "children": [{"name": "Line1", "components": [{"type": "UILabel"}]},
                           {"name": "Line2", "components": [{"type": "UILabel"}]},
                           {"name": "Line3", "components": [{"type": "UILabel"}]}]}]})"),
                                             &root->GetGameObject());
        ASSERT_NE(host, nullptr);
        panel = host->GetComponent<AbstractPanel>();
        cell = host->FindChild("Cell")->GetComponent<TextLineCell>();
        ASSERT_NE(cell, nullptr);
        Frames(1);
    }
    bool Shown(const char* line) const { return host->FindChild(std::string("Cell/") + line)->ActiveSelf(); }
    bool Tap() const { return cell->GetGameObject().GetComponent<engine::UIButton>()->Click(); }

    engine::GameObject* host = nullptr;
    AbstractPanel* panel = nullptr;
    TextLineCell* cell = nullptr;
};

TEST_F(TextLineCellTest, ShowsALinePerTextAndReportsItsIndex)
{
    std::vector<int32_t> reported;
    // Two texts for three labels, so the last label has to be hidden while the row itself stays
    // usable.
    cell->Set(panel, 7, [&reported](int32_t i) { reported.push_back(i); }, {"Name", "Job"});
    EXPECT_TRUE(Shown("Line1"));
    EXPECT_TRUE(Shown("Line2"));
    EXPECT_FALSE(Shown("Line3")) << "no third text";
    EXPECT_EQ(cell->Label(1)->Text(), "Job");
    Tap();
    EXPECT_EQ(reported, std::vector<int32_t>{7});

    // Starting the fade is what closes the panel's input; the assertion after it makes sure of
    // that, so the silent tap below is down to the panel and not to the row.
    panel->FadeIn(nullptr, 1.0f, 0.0f);
    ASSERT_FALSE(panel->IsEnableButtons());
    Tap();
    // Still the one report from the first tap, as OnClick asks for the panel's state at each tap.
    EXPECT_EQ(reported.size(), 1u) << "the panel takes no input while it fades";
}

TEST_F(TextLineCellTest, NoTextsHideTheRowAndTextsShowItAgain)
{
    int taps = 0;
    // Filled once first, so that the empty Set has a callback, an index and a shown line to clear
    // away.
    cell->Set(panel, 1, [&taps](int32_t) { ++taps; }, {"Before"});
    cell->Set(panel, 2, [&taps](int32_t) { ++taps; }, {});
    EXPECT_FALSE(Shown("Line1"));
    EXPECT_FALSE(Shown("Line2"));
    EXPECT_FALSE(cell->GetGameObject().ActiveSelf()) << "no blank button stays behind";
    // Sent to the hidden row on purpose: neither the callback of the first fill nor the one passed
    // with the empty list may run.
    Tap();
    EXPECT_EQ(taps, 0);
    // Neither 1 nor 2: the index is reset first, and the empty case returns before the new value
    // is stored.
    EXPECT_EQ(cell->Index(), 0);

    // The grid fills the same row again once it stands for an entry of the list.
    cell->Set(panel, 3, [&taps](int32_t) { ++taps; }, {"After"});
    // Both the row and its children were made inactive, so each level has to be switched on again.
    EXPECT_TRUE(cell->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shown("Line1"));
    Tap();
    // One tap in total, counted by the last callback; the two earlier ones added nothing.
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace kingdom::text_line_cell_test
