// Toggles: a grouped toggle switched on switches the others of its group off; change handlers run on each change.
#include "platform/widgets/UIToggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace engine::ui_toggle_test {
namespace {

class UIToggleTest : public ::testing::Test {
protected:
    UIToggle* Make(const std::string& name, int group)
    {
        auto* t = GameObject::Create(name)->AddComponent<UIToggle>();
        t->SetGroup(group);
        t->OnChange.emplace_back([this, t, name] { changes.push_back(name + (t->Value() ? "+" : "-")); });
        return t;
    }
    Runtime runtime;
    std::vector<std::string> changes;
};

TEST_F(UIToggleTest, AGroupHoldsOneChoiceAndOtherGroupsAreLeftAlone)
{
    UIToggle* a = Make("a", 1);
    UIToggle* b = Make("b", 1);
    UIToggle* other = Make("other", 2);
    a->Set(true);
    other->Set(true);
    changes.clear();
    EXPECT_TRUE(b->Tap());
    EXPECT_FALSE(a->Value());
    EXPECT_TRUE(b->Value());
    EXPECT_TRUE(other->Value());
    EXPECT_EQ(changes, (std::vector<std::string>{"a-", "b+"}));
    // Tapping the chosen one again keeps it on.
    b->Tap();
    EXPECT_TRUE(b->Value());
    EXPECT_EQ(changes.size(), 2u);
}

// A button's "OnClick" presses the toggle; asking whether the toggle takes it presses nothing.
TEST_F(UIToggleTest, AButtonsClickPressesItAndAQuestionDoesNot)
{
    UIToggle* t = Make("t", 0);
    EXPECT_TRUE(t->GetGameObject().Receives("OnClick"));
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(t->GetGameObject().SendMessage("OnClick"));
    EXPECT_EQ(changes, (std::vector<std::string>{"t+"}));
}

TEST_F(UIToggleTest, UngroupedTogglesFlipAndInactiveOnesAreNotSwitchedOff)
{
    UIToggle* free = Make("free", 0);
    free->Tap();
    free->Tap();
    EXPECT_EQ(changes, (std::vector<std::string>{"free+", "free-"}));

    UIToggle* hidden = Make("hidden", 3);
    UIToggle* shown = Make("shown", 3);
    hidden->Set(true);
    hidden->GetGameObject().SetActive(false);
    shown->Set(true);
    EXPECT_TRUE(hidden->Value());
    EXPECT_FALSE(hidden->Tap());
}

// A button on the toggle's object whose handler sends "OnClick" presses the toggle.
TEST_F(UIToggleTest, AClickSentByNameIsAPress)
{
    UIToggle* a = Make("a", 4);
    UIToggle* b = Make("b", 4);
    a->Set(true);
    changes.clear();
    EXPECT_TRUE(b->GetGameObject().SendMessage("OnClick"));
    EXPECT_TRUE(b->Value());
    EXPECT_EQ(changes, (std::vector<std::string>{"a-", "b+"}));
}

} // namespace
} // namespace engine::ui_toggle_test
