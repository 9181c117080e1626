// Tests of the tab-toggle group: the active tab, its contents and the group number from the panel's depth.
#include "ui/framework/controls/ToggleController.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/SceneLoader.h"
#include "platform/widgets/UIToggle.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AlertButton.h"

namespace kingdom::toggle_controller_test {
namespace {

// Builds a panel with two tabs and one page each from JSON, then follows the contents at creation,
// the toggle group and a change of tab. Tab A starts on, so PageA is the one page collected and
// hidden by Awake. The group is compared only after other panels are added and the panel is
// initialized, since it depends on the panel's depth.
class ToggleControllerTest : public testing::UiFixture {};

TEST_F(ToggleControllerTest, TabsTheirContentsAndTheirGroup)
{
    engine::GameObject* o = engine::SceneLoader::Create(nlohmann::ordered_json::parse(R"({
        "name": "Tabs", "components": [{"type": "UIPanel"}, {"type": "AbstractPanel"},
            {"type": "ToggleController", "fields": {"Toggles": ["A", "B"]}}],
        "children": [
            {"name": "A", "components": [{"type": "UIToggle", "fields": {"value": true}},
                {"type": "UIToggledObjects", "fields": {"activate": ["PageA"]}}]},
            {"name": "B", "components": [{"type": "UIToggle"},
                {"type": "UIToggledObjects", "fields": {"activate": ["PageB"]}}]},
            {"name": "PageA"}, {"name": "PageB"}]})"));
    o->SetParent(&root->GetGameObject(), false);
    auto* tabs = o->GetComponent<ToggleController>();
    engine::GameObject* pageA = o->FindChild("PageA");
    engine::GameObject* pageB = o->FindChild("PageB");
    // Made at creation: the contents of the tabs that are on, hidden until the toggles report.
    ASSERT_EQ(tabs->Contents().size(), 1u);
    EXPECT_EQ(tabs->Contents()[0], pageA);
    EXPECT_FALSE(pageA->ActiveSelf());

    root->AddPanel("GuidePanel", true); // one panel below: this one lies at 20
    root->AddAlertPanel(AbstractRoot::AlertType::Small, "m",
                        AlertButton("OK", nullptr, std::nullopt, true, AtlasImage::button_foot_green, false,
                                                true),
                        std::nullopt, false);
    auto* panel = o->GetComponent<AbstractPanel>();
    panel->initialize();
    // Integer division: a base depth of 20 gives group 2.
    EXPECT_EQ(tabs->Toggles()[0]->Group(), panel->BaseDepth() / 10);

    // Slot 1 is B, so A goes off and B on; the pages follow at once, with no frame stepped in
    // between.
    tabs->SetActiveToggle(1);
    EXPECT_EQ(tabs->ActiveToggleIndex(), 1);
    EXPECT_TRUE(pageB->ActiveSelf());
    EXPECT_FALSE(pageA->ActiveSelf());
    // Follows the toggle that is on now, unlike Contents(), which keeps its first list.
    EXPECT_EQ(tabs->ActiveContents(), (std::vector<engine::GameObject*>{pageB}));
    tabs->SetActiveToggle(-1);
    EXPECT_EQ(tabs->ActiveToggle(), nullptr);
    // Index 0 although tab A is off, which is why ActiveToggle() is checked for null first.
    EXPECT_EQ(tabs->ActiveToggleIndex(), 0);
    EXPECT_TRUE(tabs->ActiveContents().empty());
}

} // namespace
} // namespace kingdom::toggle_controller_test
