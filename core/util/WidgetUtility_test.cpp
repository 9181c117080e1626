// Widget utilities: button enabling and label brightness, button colours, handler lists, the grid's name order, sprite snapping.
#include "core/util/WidgetUtility.h"

#include <gtest/gtest.h>

#include <string>

#include "core/util/WidgetSpriteExt.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/tween/TweenColor.h"
#include "platform/widgets/SpriteAtlas.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"

namespace kingdom::widget_utility_test {
namespace {

using engine::Color;
using engine::GameObject;

// Builds a button with labels at several depths, calls the helpers on it and reads the results
// back from the widgets themselves. The tests share this tree through the fixture's pointers and
// add tweens, toggles, grids or an atlas where they need them. SetUp makes a new tree for each
// test, so colours and handlers set by one do not reach another.
class WidgetUtilityTest : public ::testing::Test {
protected:
    // Button (sprite, button)
    //   Label         colour (0.4, 0.3, 0.2, 0.9)
    //   Icon
    //     SubLabel    colour (0.6, 0.6, 0.6, 1)
    //   Hidden        (inactive) with a label
    void SetUp() override
    {
        object = GameObject::Create("Button");
        sprite = object->AddComponent<engine::UISprite>();
        button = object->AddComponent<engine::UIButton>();
        label = GameObject::Create("Label", object)->AddComponent<engine::UILabel>();
        label->SetColor({0.4f, 0.3f, 0.2f, 0.9f});
        // SubLabel sits below Icon rather than directly below the button, so a search that stopped
        // at the first level would miss it.
        subLabel = GameObject::Create("SubLabel", GameObject::Create("Icon", object))->AddComponent<engine::UILabel>();
        subLabel->SetColor({0.6f, 0.6f, 0.6f, 1.0f});
        GameObject* hidden = GameObject::Create("Hidden", object);
        // This label is given no colour, so it keeps the default white that the first test looks
        // for.
        hiddenLabel = hidden->AddComponent<engine::UILabel>();
        hidden->SetActive(false);
    }
    engine::Runtime runtime;
    GameObject* object = nullptr;
    engine::UISprite* sprite = nullptr;
    engine::UIButton* button = nullptr;
    engine::UILabel* label = nullptr;
    engine::UILabel* subLabel = nullptr;
    engine::UILabel* hiddenLabel = nullptr;
};

TEST_F(WidgetUtilityTest, DisablingHalvesActiveLabelsOnceAndEnablingRestoresThem)
{
    WidgetUtility::ButtonSetEnabled(button, false);
    WidgetUtility::ButtonSetEnabled(button, false); // a repeated call changes nothing
    EXPECT_FALSE(button->IsEnabled());
    // Red goes from 0.4 to 0.2 and alpha stays at 0.9. Had the second call counted, red would be
    // 0.1.
    EXPECT_EQ(label->Color(), Color(0.2f, 0.15f, 0.1f, 0.9f));
    EXPECT_EQ(subLabel->Color(), Color(0.3f, 0.3f, 0.3f, 1.0f));
    EXPECT_EQ(hiddenLabel->Color(), Color::White());
    // Doubling undoes the halving: 0.2 becomes 0.4 again, and no original colour has to be stored.
    WidgetUtility::ButtonSetEnabled(button, true);
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_EQ(label->Color(), Color(0.4f, 0.3f, 0.2f, 0.9f));
    EXPECT_EQ(subLabel->Color(), Color(0.6f, 0.6f, 0.6f, 1.0f));
    // Enabling an enabled button does not brighten it.
    WidgetUtility::ButtonSetEnabled(button, true);
    EXPECT_EQ(label->Color(), Color(0.4f, 0.3f, 0.2f, 0.9f));
    WidgetUtility::ButtonSetEnabled(nullptr, false);
}

TEST_F(WidgetUtilityTest, ChangeColorSetsTheSpriteThenTheButtonThenTheTween)
{
    const Color red(1, 0, 0, 1);
    // Read beforehand, so the check below holds whatever the default pressed colour is.
    const Color pressedBefore = button->PressedColor();
    auto* tween = object->AddComponent<engine::TweenColor>();
    // Switched off first, so that finding it enabled later shows that the colour change started
    // it.
    tween->SetEnabled(false);
    WidgetUtility::ButtonChangeColor(object, red, false);
    EXPECT_EQ(sprite->Color(), red);
    EXPECT_EQ(button->DefaultColor(), red);
    EXPECT_EQ(button->HoverColor(), red);
    EXPECT_EQ(button->PressedColor(), pressedBefore);
    EXPECT_EQ(tween->To, red);
    EXPECT_TRUE(tween->Enabled());
    // A direction of 1 means the tween runs forward, towards To.
    EXPECT_EQ(tween->Direction(), 1);
    // The second call repeats the colour, so the pressed colour is the one thing left for it to
    // change.
    WidgetUtility::ButtonChangeColor(object, red, true);
    EXPECT_EQ(button->PressedColor(), red);
}

TEST_F(WidgetUtilityTest, ChangeColorWithoutAButtonChangesOnlyTheSpriteAndWithoutASpriteNothing)
{
    GameObject* plain = GameObject::Create("Plain");
    auto* only = plain->AddComponent<engine::UISprite>();
    // A tween without a button: the function returns at the missing button and never reaches the
    // tween, so it stays disabled.
    auto* tween = plain->AddComponent<engine::TweenColor>();
    tween->SetEnabled(false);
    WidgetUtility::ButtonChangeColor(plain, Color(0, 1, 0, 1), true);
    EXPECT_EQ(only->Color(), Color(0, 1, 0, 1));
    EXPECT_FALSE(tween->Enabled());

    GameObject* noSprite = GameObject::Create("NoSprite");
    // The opposite case, a button without a sprite. The missing sprite ends the call first, so the
    // button's default colour stays white.
    auto* lone = noSprite->AddComponent<engine::UIButton>();
    WidgetUtility::ButtonChangeColor(noSprite, Color(0, 1, 0, 1), true);
    EXPECT_EQ(lone->DefaultColor(), Color::White());
    WidgetUtility::ButtonChangeColor(nullptr, Color(), true);
}

TEST_F(WidgetUtilityTest, HandlerListsAreReplacedAndTheFirstMethodNameIsReported)
{
    EXPECT_EQ(WidgetUtility::ButtonGetMethodName(button), std::nullopt);
    button->OnClick.emplace_back(object, "OnDecide");
    // A second handler is needed to tell the first entry's name from the last one's.
    button->OnClick.emplace_back(object, "OnOther");
    EXPECT_EQ(WidgetUtility::ButtonGetMethodName(button), "OnDecide");
    // Only the front entry is looked at: once it is empty the answer is nullopt, although
    // "OnOther" is still in the list.
    button->OnClick.front() = engine::WidgetHandler();
    EXPECT_EQ(WidgetUtility::ButtonGetMethodName(button), std::nullopt);
    EXPECT_EQ(WidgetUtility::ButtonGetMethodName(nullptr), std::nullopt);

    int presses = 0;
    // The list still holds two entries here, so a size of 1 afterwards shows that they were
    // replaced and not added to.
    WidgetUtility::SetButtonEvent(button, [&] { ++presses; });
    ASSERT_EQ(button->OnClick.size(), 1u);
    button->Click();
    EXPECT_EQ(presses, 1);
    // A null pointer converts to an empty std::function, which clears the list and adds nothing.
    WidgetUtility::SetButtonEvent(button, nullptr);
    EXPECT_TRUE(button->OnClick.empty());
    WidgetUtility::SetButtonEvent(nullptr, [] {});

    auto* toggle = GameObject::Create("Toggle")->AddComponent<engine::UIToggle>();
    // An old handler is put in first, so that the size of 1 after the tap proves it was removed.
    toggle->OnChange.emplace_back(object, "Old");
    int changes = 0;
    EXPECT_FALSE(WidgetUtility::SetToggle(toggle, [&] { ++changes; }));
    toggle->Tap();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(toggle->OnChange.size(), 1u);
    EXPECT_FALSE(WidgetUtility::SetToggle(toggle, nullptr));
    EXPECT_TRUE(toggle->OnChange.empty());
    // A null toggle gives the same false as a real one.
    EXPECT_FALSE(WidgetUtility::SetToggle(nullptr, [] {}));
}

TEST_F(WidgetUtilityTest, GridSortsChildrenByNameDescending)
{
    GameObject* list = GameObject::Create("List");
    auto* grid = list->AddComponent<engine::UIGrid>();
    // The names are added out of order and cover a difference in letter, in case alone and in
    // digits.
    for (const char* name : {"Cell_B", "cell_a", "Cell_10", "Cell_A", "Cell_2"}) {
        GameObject::Create(name, list);
    }
    WidgetUtility::GridCustomSortByNameDesc(grid);
    EXPECT_EQ(grid->SortingMode, engine::UIGrid::Sorting::Custom);
    std::string order;
    // The order is read from the grid's own list, so this checks both that the comparison is
    // installed and that the grid uses it.
    for (GameObject* o : grid->GetChildList()) {
        order += o->Name() + " ";
    }
    // Letters compare without case first; on a tie lower case sorts first (so last, descending).
    EXPECT_EQ(order, "Cell_B Cell_A cell_a Cell_2 Cell_10 ");
    WidgetUtility::GridCustomSortByNameDesc(nullptr);
}

TEST_F(WidgetUtilityTest, SnapTakesTheSizeOfTheAtlasEntry)
{
    engine::SpriteAtlas atlas("Main");
    atlas.AddSprite({"button_red", 120, 48});
    // Snap finds the atlas through its registered name, so registration has to come first. The
    // local object has been moved from and is not used again.
    engine::SpriteAtlas::Register(std::move(atlas));
    sprite->SetAtlasName("Main");
    sprite->SetSpriteName("button_red");
    WidgetSpriteExt::Snap(sprite);
    EXPECT_EQ(sprite->Width(), 120);
    EXPECT_EQ(sprite->Height(), 48);

    // The size is still 120 by 48 from the first Snap, so an unchanged width shows that the
    // unknown name left it alone.
    sprite->SetSpriteName("missing");
    // Capturing starts only now, so the warning must come from the Snap that follows.
    engine::Debug::Capture capture;
    WidgetSpriteExt::Snap(sprite);
    EXPECT_EQ(sprite->Width(), 120);
    EXPECT_TRUE(capture.Contains(engine::Debug::Level::Warning, "missing"));
    WidgetSpriteExt::Snap(nullptr);
    // The atlas registry is static, and without this "Main" would still be there for later tests.
    engine::SpriteAtlas::Clear();
}

} // namespace
} // namespace kingdom::widget_utility_test
