// Tests of the pad popup and the named-widget layout: entries with actions, selection by label, the one popup per list, clean-up, lookups and binding by name.
#include "ui/framework/lists/JoyPad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIPopupList.h"
#include "testing/UiFixture.h"
#include "ui/framework/lists/WidgetLayout.h"

namespace kingdom::joy_pad_test {
namespace {

// Exercises the popup and the widget layout on live engine objects. Entry builds menu entries
// whose actions append their label to ran, so the tests can compare which actions ran and in what
// order.
class PopupTest : public testing::UiFixture {
protected:
    JoyPad::MenuButton::ButtonInfo Entry(const std::string& label)
    {
        // label is captured by value because the action runs long after the argument is gone.
        return {label, "", [this, label] { ran.push_back(label); }};
    }
    std::vector<std::string> ran;
};

TEST_F(PopupTest, EntriesRunTheirOwnActionsAndOnlyOnAChange)
{
    auto* list = engine::GameObject::Create("Pull")->AddComponent<engine::UIPopupList>();
    int otherHandler = 0;
    // Added before Create and without a method name, this handler counts changes of the shown
    // value whether or not an entry has an action.
    list->OnChange.emplace_back([&otherHandler] { ++otherHandler; });
    JoyPad::Popup* popup = JoyPad::Popup::Create(list, {Entry("A"), Entry("B")});
    ASSERT_NE(popup, nullptr);

    EXPECT_TRUE(popup->SetIndex("B"));
    EXPECT_EQ(ran, (std::vector<std::string>{"B"}));
    EXPECT_EQ(otherHandler, 1);
    EXPECT_TRUE(popup->SetIndex("B")); // already shown: no action
    EXPECT_FALSE(popup->SetIndex("C"));
    EXPECT_FALSE(popup->SetIndex(""));
    EXPECT_EQ(popup->Value(), "B");
    // A is first and B is showing, so the value changes and A's action runs.
    popup->SetDefault();
    EXPECT_EQ(ran, (std::vector<std::string>{"B", "A"}));

    // A second Create hands back the first popup with its entries.
    EXPECT_EQ(JoyPad::Popup::Create(list, {Entry("Z")}), popup);
    EXPECT_EQ(list->Items(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(JoyPad::Popup::Create(nullptr, {}), nullptr);

    // An entry without an action runs nothing.
    popup->Add({"Empty", "", nullptr});
    EXPECT_TRUE(popup->SetIndex("Empty"));
    EXPECT_EQ(ran.size(), 2u);

    engine::Destroy(popup);
    // Lets the destruction take effect before its clean-up is checked.
    Frames(1);
    EXPECT_TRUE(list->Items().empty());
    list->SetValue("again");
    // One each for B, A, Empty and "again"; the repeated B and the two refused keys changed
    // nothing.
    EXPECT_EQ(otherHandler, 4); // the list's own handler stays
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(PopupTest, LayoutFindsTheFirstOfANameAndBindsByName)
{
    engine::GameObject* part = engine::GameObject::Create("Part");
    auto* layout = part->AddComponent<WidgetLayout::ViewModel>();
    auto* first = engine::GameObject::Create("First", part)->AddComponent<engine::UIButton>();
    auto* second = engine::GameObject::Create("Second", part)->AddComponent<engine::UIButton>();
    layout->Entry("Footer.Left", first);
    layout->Entry("Footer.Left", second);
    EXPECT_EQ(layout->GetButton("Footer.Left"), first);
    // Part of a name does not match, and below, a button is not returned as a label.
    EXPECT_EQ(layout->GetButton("Footer"), nullptr);
    EXPECT_EQ(layout->GetLabel("Footer.Left"), nullptr);

    int clicks = 0;
    first->OnClick.emplace_back([&clicks] { clicks += 100; });
    EXPECT_FALSE(layout->SetButton("Footer.Left", [&clicks] { ++clicks; }, "12"));
    EXPECT_TRUE(first->Click());
    // The earlier handler would have added 100, so 1 shows that SetButton replaces handlers and
    // does not append.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(first->GetGameObject().Name(), "12");

    // A null callback still renames the button and leaves it without handlers.
    layout->SetButton("Footer.Left", nullptr, "Item7");
    EXPECT_EQ(first->GetGameObject().Name(), "Item7");
    EXPECT_TRUE(first->OnClick.empty());
    // An unknown name must leave the other buttons untouched.
    layout->SetButton("Missing", nullptr, "Nope");
    EXPECT_EQ(second->GetGameObject().Name(), "Second");

    std::vector<bool> states;
    layout->enabledState.Add([&states](bool v) { states.push_back(v); }, false);
    layout->SetEnabled(false);
    layout->SetEnabled(false);
    layout->SetEnabled(true);
    // Three calls give two reports: the repeated false is not sent again, and adding the listener
    // reported nothing.
    EXPECT_EQ(states, (std::vector<bool>{false, true}));
    engine::Destroy(part);
    Frames(1);
}

} // namespace
} // namespace kingdom::joy_pad_test
