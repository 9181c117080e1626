// Buttons: presses run the click handlers in order, by callable or by method name on a target found by path.
#include "platform/widgets/UIButton.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/WidgetComponents.h"

namespace engine::ui_button_test {
namespace {

// These tests press buttons made from scene data or in code and check which handlers ran and in
// what order. Receiver turns the messages OnOk and OnCancel into entries such as "Dialog.OnOk" in
// the shared list calls, which the fixture empties before each test. The last test clones a live
// object tree and uses a tap to show that the copy's handler reaches the copy.
std::vector<std::string> calls;

class Receiver : public Component {
public:
    std::string_view TypeName() const override { return "Receiver"; }
    bool HandleMessage(std::string_view name, const std::any& arg) override
    {
        // Being static, the table is built once, on the first message, and serves every receiver.
        // The entries therefore capture nothing and get the receiver as an argument.
        static const MessageTable<Receiver> table{
            {"OnOk", [](Receiver& r, const std::any&) { calls.push_back(r.GetGameObject().Name() + ".OnOk"); }},
            {"OnCancel", [](Receiver& r, const std::any&) { calls.push_back(r.GetGameObject().Name() + ".OnCancel"); }},
        };
        // A name that the table does not handle goes on to the base class, whose answer becomes
        // the result.
        return table.Dispatch(*this, name, arg) || Component::HandleMessage(name, arg);
    }
};

class UIButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The list outlives the fixture, so entries of an earlier test would otherwise turn up in
        // the comparisons.
        calls.clear();
        // Scene data names component types by string, so the types are registered before a test
        // loads any.
        RegisterWidgetComponents();
        ComponentRegistry::Register<Receiver>("Receiver");
    }
    Runtime runtime;
};

TEST_F(UIButtonTest, SceneDataHandlersCallMethodsByNameOnTargetsFoundByPath)
{
    // Both targets are relative to the button: ".." is Dialog and "../Other" is the button's
    // sibling. The handlers run in list order, which gives Dialog.OnOk before Other.OnCancel.
    GameObject* dialog = SceneLoader::Create(nlohmann::ordered_json::parse(R"({
        "name": "Dialog", "components": [{"type": "Receiver"}],
        "children": [{"name": "OkButton", "components": [{"type": "UISprite"}, {"type": "UIButton", "fields": {
            "onClick": [{"target": "..", "method": "OnOk"}, {"target": "../Other", "method": "OnCancel"}]}}]},
                     {"name": "Other", "components": [{"type": "Receiver"}]}]})"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(UIButton::Tap("Dialog/OkButton"));
    EXPECT_EQ(calls, (std::vector<std::string>{"Dialog.OnOk", "Other.OnCancel"}));
}

TEST_F(UIButtonTest, ADisabledOrHiddenButtonIgnoresPresses)
{
    GameObject* o = GameObject::Create("Button");
    auto* button = o->AddComponent<UIButton>();
    int presses = 0;
    button->OnClick.emplace_back([&] { ++presses; });
    EXPECT_TRUE(button->Click());
    button->SetIsEnabled(false);
    EXPECT_FALSE(button->Click());
    button->SetIsEnabled(true);
    o->SetActive(false);
    EXPECT_FALSE(button->Click());
    EXPECT_FALSE(UIButton::Tap("Button")); // an inactive object is not found
    EXPECT_FALSE(UIButton::Tap("Nowhere"));
    // Only the first press counts. The disabled press, the inactive press and the two refused taps
    // leave the number at 1.
    EXPECT_EQ(presses, 1);
}

TEST_F(UIButtonTest, AHandlerMayReplaceTheListWhileThePressRuns)
{
    auto* button = GameObject::Create("Button")->AddComponent<UIButton>();
    // This handler empties the very list that is being run. The press in progress must still reach
    // "second", and the replacement must wait for the next press.
    button->OnClick.emplace_back([&] {
        calls.push_back("first");
        button->OnClick.clear();
        button->OnClick.emplace_back([] { calls.push_back("replacement"); });
    });
    button->OnClick.emplace_back([] { calls.push_back("second"); });
    button->Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    button->Click();
    EXPECT_EQ(calls.back(), "replacement");
}

TEST_F(UIButtonTest, AHandlerWhoseTargetIsGoneDoesNothing)
{
    GameObject* target = GameObject::Create("Target");
    target->AddComponent<Receiver>();
    auto* button = GameObject::Create("Button")->AddComponent<UIButton>();
    button->OnClick.emplace_back(target, "OnOk");
    EXPECT_TRUE(button->OnClick.front().IsValid());
    // Once the target is destroyed the handler turns invalid, yet Click still returns true: its
    // result says that the button acted, not that a handler found its target.
    DestroyImmediate(target);
    EXPECT_FALSE(button->OnClick.front().IsValid());
    EXPECT_TRUE(button->Click());
    EXPECT_TRUE(calls.empty());
}

TEST_F(UIButtonTest, AnEnabledFullScreenColliderInAHigherPanelSwallowsTheTap)
{
    SceneLoader::Create(nlohmann::ordered_json::parse(R"({
        "name": "Lower", "components": [{"type": "UIPanel", "fields": {"depth": 10}}],
        "children": [{"name": "Ok", "components": [{"type": "UIButton", "fields": {
            "onClick": [{"target": "/Lower/Ok", "method": "OnOk"}]}}, {"type": "Receiver"}]}]})"));
    GameObject* upper = SceneLoader::Create(nlohmann::ordered_json::parse(R"({
        "name": "Upper", "components": [{"type": "UIPanel", "fields": {"depth": 20}}],
        "children": [{"name": "Mask", "components": [{"type": "UIButton"},
            {"type": "BoxCollider", "fields": {"fullScreen": true}}]}]})"));
    // The mask's panel has depth 20 and the button's has 10, so the tap is refused before Click
    // and nothing is added to calls.
    EXPECT_FALSE(UIButton::Tap("Lower/Ok"));
    EXPECT_TRUE(UIButton::Tap("Upper/Mask")); // the mask itself takes the tap

    upper->FindChild("Mask")->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_TRUE(UIButton::Tap("Lower/Ok"));
    upper->FindChild("Mask")->GetComponent<BoxCollider>()->SetEnabled(true);
    // Depth 5 is under the button's 10, so the collider no longer covers it although it is enabled
    // again.
    upper->GetComponent<UIPanel>()->SetDepth(5); // below the button's panel
    EXPECT_TRUE(UIButton::Tap("Lower/Ok"));
    EXPECT_EQ(calls, (std::vector<std::string>{"Ok.OnOk", "Ok.OnOk"}));
}

TEST_F(UIButtonTest, ACloneOfALiveTreeKeepsItsComponentsFieldsAndState)
{
    GameObject* original = SceneLoader::Create(nlohmann::ordered_json::parse(R"({
        "name": "Cell", "active": false, "position": [1, 2, 3],
        "components": [{"type": "UILabel", "fields": {"text": "from data", "fontSize": 30}}],
        "children": [{"name": "Ok", "components": [{"type": "UIButton", "fields": {
            "onClick": [{"target": "..", "method": "OnOk"}]}}]}]})"));
    // Neither this text nor the receiver added below is in the scene data, so the copy can only
    // have them if Clone reads the live objects.
    original->GetComponent<UILabel>()->SetText("changed");
    original->AddComponent<Receiver>();
    GameObject* parent = GameObject::Create("Parent");
    GameObject* copy = SceneLoader::Clone(*original, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), parent);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->GetTransform().LocalPosition().y, 2.0f);
    EXPECT_EQ(copy->GetComponent<UILabel>()->Text(), "changed");
    EXPECT_EQ(copy->GetComponent<UILabel>()->FontSize(), 30);
    // The copy is inactive like its original, and Tap finds only active objects. The new name
    // makes the entry "Copy.OnOk" proof that the copy's own receiver was called.
    copy->SetActive(true);
    copy->SetName("Copy");
    EXPECT_TRUE(UIButton::Tap("Parent/Copy/Ok")); // handler paths resolve from the copy
    EXPECT_EQ(calls, (std::vector<std::string>{"Copy.OnOk"}));
}

} // namespace
} // namespace engine::ui_button_test
