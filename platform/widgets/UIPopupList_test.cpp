// Popup lists: the caption label named by the template shows the value from the first choice on, through every change and a reset; a copy keeps its caption.
#include "platform/widgets/UIPopupList.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/WidgetComponents.h"

namespace engine::ui_popup_list_test {
namespace {

// A pull-down with a caption label below it; fields are the popup list's own.
GameObject* PullDown(const nlohmann::ordered_json& fields)
{
    // The description below names its components by type, so the types are registered before the
    // loader creates them.
    RegisterWidgetComponents();
    nlohmann::ordered_json description = nlohmann::ordered_json::parse(R"({
        "name": "PullDown",
        "components": [{"type": "UIPopupList"}],
        "children": [{"name": "Frame", "children": [{"name": "Label",
            "components": [{"type": "UILabel", "fields": {"text": ""}}]}]}]
    })");
    // Index 0 is the UIPopupList, the only component on the outer object; the label's own fields
    // stay as parsed.
    description["components"][0]["fields"] = fields;
    return SceneLoader::Create(description);
}

std::string Caption(const GameObject& pullDown)
{
    // Neither lookup is checked, so this helper needs an object built with the Frame/Label child.
    return pullDown.FindChild("Frame/Label")->GetComponent<UILabel>()->Text();
}

TEST(UIPopupListTest, TheCaptionShowsEveryValueBeforeTheChangeIsAnnounced)
{
    Runtime runtime;
    GameObject* pullDown = PullDown({{"items", {"Newest first", "Ending soonest"}}, {"textLabel", "Frame/Label"}});
    auto* list = pullDown->GetComponent<UIPopupList>();
    ASSERT_EQ(list->TextLabel(), pullDown->FindChild("Frame/Label")->GetComponent<UILabel>());
    std::vector<std::string> heard;
    // The handler records the caption rather than the value, so the list of heard texts shows that
    // the label was already updated when the handler ran.
    list->OnChange.emplace_back([&] { heard.push_back(Caption(*pullDown)); });

    list->SetValue("Newest first");
    EXPECT_EQ(Caption(*pullDown), "Newest first");
    list->SetValue("Ending soonest");
    // Repeats the current value: three calls in all, but only two entries are expected in heard.
    list->SetValue("Ending soonest");
    EXPECT_EQ(Caption(*pullDown), "Ending soonest");
    EXPECT_EQ(heard, (std::vector<std::string>{"Newest first", "Ending soonest"})) << "an equal value announces nothing";

    list->ResetValue();
    EXPECT_EQ(Caption(*pullDown), "");
    // Still two entries, so the reset emptied the caption without running the handler.
    EXPECT_EQ(heard.size(), 2u);
}

TEST(UIPopupListTest, AValueTheTemplateGivesIsShownOnTheFirstFrameAndACopyKeepsItsCaption)
{
    Runtime runtime;
    GameObject* pullDown = PullDown({{"items", {"All", "Seeds"}}, {"value", "Seeds"}, {"textLabel", "Frame/Label"}});
    // One step lets Start run, which is what writes the template's value into the label.
    runtime.Step(1.0f / 30);
    EXPECT_EQ(Caption(*pullDown), "Seeds");

    GameObject* copy = SceneLoader::Clone(*pullDown);
    // The clone looks up Frame/Label from its own object, so its caption changes to "All" while
    // the source keeps "Seeds".
    copy->GetComponent<UIPopupList>()->SetValue("All");
    EXPECT_EQ(Caption(*copy), "All");
    EXPECT_EQ(Caption(*pullDown), "Seeds");
}

TEST(UIPopupListTest, WithoutACaptionLabelTheLabelsAreLeftToTheirOwners)
{
    Runtime runtime;
    // No textLabel is given although a label exists at Frame/Label, so the list must not find or
    // write it.
    GameObject* pullDown = PullDown({{"items", {"All"}}});
    pullDown->FindChild("Frame/Label")->GetComponent<UILabel>()->SetText("written by its screen");
    auto* list = pullDown->GetComponent<UIPopupList>();
    EXPECT_EQ(list->TextLabel(), nullptr);
    list->SetValue("All");
    // The value is already set when Start runs, so this step also covers the write from Start, not
    // just the one from SetValue.
    runtime.Step(1.0f / 30);
    EXPECT_EQ(Caption(*pullDown), "written by its screen");
}

} // namespace
} // namespace engine::ui_popup_list_test
