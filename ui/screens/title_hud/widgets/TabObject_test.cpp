// Tests of the tab strip: the layout of few and many tabs, one label once, the first tab on, the delayed switch and removal.
#include "ui/screens/title_hud/widgets/TabObject.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractPanel.h"

namespace kingdom::tab_object_test {
namespace {

// Builds a small scene from JSON with a 600 wide strip, an empty root for the tabs and a template,
// then drives a real TabObject through it. Frames lets Update run, so positions, widths and
// delayed switches are checked after it, while the effects of Add and Remove on the label list are
// checked directly. The expected numbers follow from the strip's width, the group 7 and the depth
// 5 given in the scene. The last test builds scenes of its own, since it needs drag components and
// a varying flag.
class TabObjectTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        host = engine::SceneLoader::Create(nlohmann::ordered_json::parse(R"({
            "name": "Host", "components": [{"type": "UIPanel"}, {"type": "AbstractPanel"}],
            "children": [{"name": "Tabs", "components": [{"type": "TabObject",
                "fields": {"Tab": "Template", "TabsRoot": "Root", "Background": "Background", "Depth": 5, "Group": 7}}],
              "children": [
                {"name": "Background", "components": [{"type": "UISprite", "fields": {"width": 600, "depth": 1}}]},
                {"name": "Root"},
                {"name": "Template", "components": [{"type": "UISprite", "fields": {"depth": 2}}, {"type": "UIToggle"}],
                 "children": [{"name": "Label", "components": [{"type": "UILabel", "fields": {"depth": 3}}]}]}]}]})"),
                                             &root->GetGameObject());
        ASSERT_NE(host, nullptr);
        tabs = host->FindChild("Tabs")->GetComponent<TabObject>();
        // Add does nothing before this call, so the fixture makes it for the tests that use its
        // strip.
        tabs->Initialization(host->GetComponent<AbstractPanel>());
    }
    // The helpers follow the toggle without a null check, so the label must already have a tab.
    float X(const std::string& label) const { return tabs->TabToggle(label)->GetGameObject().GetTransform().LocalPosition().x; }
    int W(const std::string& label) const { return tabs->TabToggle(label)->GetGameObject().GetComponent<engine::UISprite>()->Width(); }

    engine::GameObject* host = nullptr;
    TabObject* tabs = nullptr;
};

TEST_F(TabObjectTest, FewTabsSitInThirdsAndManyShareTheStrip)
{
    EXPECT_FALSE(host->FindChild("Tabs/Template")->ActiveSelf());
    // The sprite's own depth 1 plus the strip's Depth 5.
    EXPECT_EQ(host->FindChild("Tabs/Background")->GetComponent<engine::UISprite>()->Depth(), 6) << "raised by Depth";
    std::vector<bool> states;
    for (const char* label : {"A", "B", "C"}) {
        tabs->Add(label, [&states](bool on) { states.push_back(on); });
    }
    // Add only asks for a layout; the positions exist once Update has run.
    Frames(1);
    // Three tabs on 600 give a step of 200, so the first centre is 100 - 300 = -200. The width
    // stays at the fixed 196, which leaves a gap of 4 between neighbours.
    for (const auto& [label, x] : std::vector<std::pair<std::string, float>>{{"A", -200}, {"B", 0}, {"C", 200}}) {
        EXPECT_FLOAT_EQ(X(label), x) << label;
        EXPECT_EQ(W(label), 196) << label;
    }
    EXPECT_TRUE(tabs->TabToggle("A")->Value()) << "the first tab starts on";
    EXPECT_FALSE(tabs->TabToggle("B")->Value());
    EXPECT_EQ(tabs->TabToggle("B")->Group(), 7);
    EXPECT_EQ(tabs->TabToggle("C")->GetGameObject().GetComponentInChildren<engine::UILabel>()->Text(), "C");
    // The path leads through Root, which also shows that the copies hang under TabsRoot and not
    // beside the template.
    EXPECT_EQ(host->FindChild("Tabs/Root/B"), &tabs->TabToggle("B")->GetGameObject()) << "each tab is named by its label";

    // The null act would replace the callback of A if the repeated label were not refused before
    // anything is cloned.
    tabs->Add("A", nullptr);
    EXPECT_EQ(tabs->Labels().size(), 3u) << "a repeated label adds nothing";
    tabs->Add("D", nullptr);
    tabs->Add("E", nullptr);
    Frames(1);
    // From four tabs on, the strip is divided evenly: 600 / 5 = 120 for both step and width, and
    // the first centre is 60 - 300 = -240. The three older tabs move and shrink as well, since a
    // layout covers the whole strip.
    const std::vector<std::pair<std::string, float>> five{{"A", -240}, {"B", -120}, {"C", 0}, {"D", 120}, {"E", 240}};
    for (const auto& [label, x] : five) {
        EXPECT_FLOAT_EQ(X(label), x) << label;
        EXPECT_EQ(W(label), 120) << label;
    }
}

TEST_F(TabObjectTest, EnableTabRunsItsActAFrameLaterAndRemoveDestroysTheTab)
{
    std::vector<std::string> acts;
    for (const char* label : {"A", "B"}) {
        tabs->Add(label, [&acts, label](bool on) { acts.push_back(std::string(label) + (on ? "+" : "-")); });
    }
    // Uses up the layout frame first. The acts are still empty after it, so the starting states of
    // A and B were not reported.
    Frames(1);
    tabs->EnableTab("B");
    EXPECT_TRUE(acts.empty()) << "not at once";
    Frames(1);
    // A goes off through the shared group, and its callback comes before that of B. Both run
    // within the one Set made by Update.
    EXPECT_EQ(acts, (std::vector<std::string>{"A-", "B+"}));
    EXPECT_TRUE(tabs->TabToggle("B")->Value());

    tabs->Remove("A");
    // Null straight after Remove, with no frame in between, because the label is erased before the
    // object is destroyed.
    EXPECT_EQ(tabs->TabToggle("A"), nullptr);
    EXPECT_EQ(tabs->Labels(), (std::vector<std::string>{"B"}));
    tabs->EnableTab("A"); // gone: nothing
    // Two frames are more than a queued key needs, so an act from the removed tab would have shown
    // up by now.
    Frames(2);
    EXPECT_EQ(acts.size(), 2u);
}

// Drags on the strip and its tabs scroll the view around them only with DragScrollFlag.
TEST_F(TabObjectTest, TheStripAndEachTabFollowTheDragScrollFlag)
{
    // Both values are needed: the background's drag component starts disabled, so the true case
    // proves that Initialization switches it on and does not merely leave it alone.
    for (const bool flag : {true, false}) {
        SCOPED_TRACE(flag);
        nlohmann::ordered_json data = nlohmann::ordered_json::parse(R"({
            "name": "Host", "components": [{"type": "UIPanel"}, {"type": "AbstractPanel"}],
            "children": [{"name": "Tabs", "components": [{"type": "TabObject",
                "fields": {"Tab": "Template", "TabsRoot": "Root", "Background": "Background"}}],
              "children": [
                {"name": "Background", "components": [{"type": "UISprite", "fields": {"width": 600}},
                    {"type": "UIDragScrollView", "enabled": false}]},
                {"name": "Root"},
                {"name": "Template", "components": [{"type": "UISprite"}, {"type": "UIToggle"},
                    {"type": "UIDragScrollView"}]}]}]})");
        // Written into the parsed data before Create, as the strip reads the flag from its fields
        // and applies it in Initialization and Add.
        data["children"][0]["components"][0]["fields"]["DragScrollFlag"] = flag;
        engine::GameObject* strip = engine::SceneLoader::Create(data, &root->GetGameObject());
        ASSERT_NE(strip, nullptr);
        auto* dragTabs = strip->FindChild("Tabs")->GetComponent<TabObject>();
        dragTabs->Initialization(strip->GetComponent<AbstractPanel>());
        dragTabs->Add("A", nullptr);
        EXPECT_EQ(strip->FindChild("Tabs/Background")->GetComponent<engine::UIDragScrollView>()->Enabled(), flag);
        // The copy gets its flag in Add; Initialization sets the one on the background.
        EXPECT_EQ(dragTabs->TabToggle("A")->GetGameObject().GetComponent<engine::UIDragScrollView>()->Enabled(), flag);
    }
}

} // namespace
} // namespace kingdom::tab_object_test
