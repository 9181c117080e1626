// Tests of the footer, HUD menu and URL buttons: skins, the premium sprite, label depth, hexagon layout and the gated clicks.
#include "ui/screens/title_hud/hud/FooterButton.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/SceneLoader.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/screens/UiComponents.h"
#include "ui/screens/title_hud/hud/MainButton.h"
#include "ui/screens/title_hud/system/UrlButton.h"

namespace kingdom::hud_buttons_test {
namespace {

// Builds one small scene with a complete footer, a footer without a label and a menu button, and
// checks how each reacts to its setters and to clicks. SetUp runs a frame after building, so the
// tests see the widgets in their started state. The tests then call the setters in sequence on the
// same objects, which makes the order of the steps within a test part of what it checks.
class HudButtonsTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Comes before the scene is built, because the JSON names its components by type.
        RegisterUiComponents();
        // Footer has a sprite at depth 4 and a label path; Bare has a blue sprite and no label
        // path. Menu names its four child sprites by path and gives its icon and base depth as
        // fields.
        host = engine::SceneLoader::Create(nlohmann::ordered_json::parse(R"({
            "name": "Host", "components": [{"type": "UIPanel"}, {"type": "AbstractPanel"}],
            "children": [
              {"name": "Footer", "components": [{"type": "UISprite", "fields": {"sprite": "button_foot_green", "depth": 4}},
                  {"type": "UIButton"}, {"type": "FooterButton", "fields": {"label": "Label"}}],
               "children": [{"name": "Label", "components": [{"type": "UILabel"}]}]},
              {"name": "Bare", "components": [{"type": "UISprite", "fields": {"sprite": "button_foot_blue"}},
                  {"type": "UIButton"}, {"type": "FooterButton"}]},
              {"name": "Menu", "components": [{"type": "UISprite"}, {"type": "UIButton"},
                  {"type": "MainButton", "fields": {"hexSprite": "Hex", "infoSprite": "Info", "newMarkSprite": "New",
                   "buttonSprite": "Back", "Image": "menu_quest", "Depth": 7}}],
               "children": [{"name": "Hex", "components": [{"type": "UISprite"}]},
                 {"name": "Info", "components": [{"type": "UISprite"}]},
                 {"name": "New", "components": [{"type": "UISprite"}]},
                 {"name": "Back", "components": [{"type": "UISprite"}]}]}]})"),
                                                &root->GetGameObject());
        panel = host->GetComponent<AbstractPanel>();
        // The footer lifts its label in Start, so a frame has to pass before depths can be
        // checked.
        Frames(1);
    }
    engine::GameObject* host = nullptr;
    AbstractPanel* panel = nullptr;
};

TEST_F(HudButtonsTest, FooterSkinsPremiumLabelAndBinding)
{
    auto* footer = host->FindChild("Footer")->GetComponent<FooterButton>();
    auto* sprite = footer->GetGameObject().GetComponent<engine::UISprite>();
    // The sprite's depth 4 plus the 2 that SetDepth adds.
    EXPECT_EQ(footer->Label()->Depth(), 6) << "the label lies above the button";
    // This first call remembers button_foot_green, which is what switching premium off below
    // brings back.
    footer->SetPremium(true);
    EXPECT_EQ(sprite->SpriteName(), "button_foot_red");
    footer->SetPremium(false);
    EXPECT_EQ(sprite->SpriteName(), "button_foot_green");
    // The skin replaces the shown sprite whatever it was, while the pressed sprite's name is only
    // stored and read back.
    footer->SetSkin(FooterButton::BackSkin::Green);
    EXPECT_EQ(sprite->SpriteName(), "button_green2");
    EXPECT_EQ(footer->PressedSprite(), "button_green2_on");
    // This label has no SystemTextLabel beside it, so the text goes straight to the UILabel.
    footer->SetLabel("Done");
    EXPECT_EQ(footer->Label()->Text(), "Done");

    int clicks = 0;
    footer->SetButtonEvent(panel, [&clicks] { ++clicks; });
    // The callback runs only if the panel lets its buttons work at this moment, so the count
    // checks the gate as well as the binding.
    ASSERT_TRUE(footer->GetGameObject().GetComponent<engine::UIButton>()->Click());
    EXPECT_EQ(clicks, 1);

    // Without a label the click is never bound; a blue footer stays blue as a premium one.
    auto* bare = host->FindChild("Bare")->GetComponent<FooterButton>();
    bare->SetButtonEvent(panel, [&clicks] { ++clicks; });
    EXPECT_TRUE(bare->GetGameObject().GetComponent<engine::UIButton>()->OnClick.empty());
    bare->SetPremium(true);
    EXPECT_EQ(bare->GetGameObject().GetComponent<engine::UISprite>()->SpriteName(), "button_foot_blue");
    EXPECT_EQ(FooterButton::FooterTypeTable().size(), 24u);
}

TEST_F(HudButtonsTest, MenuButtonLayoutNewMarkAndHexagon)
{
    // The node is called Menu in the JSON and is found here under the name given in its Image
    // field.
    engine::GameObject* menu = host->FindChild("menu_quest");
    ASSERT_NE(menu, nullptr) << "named after its icon";
    auto* button = menu->GetComponent<MainButton>();
    EXPECT_EQ(button->HexSprite()->SpriteName(), "skill_frame");
    EXPECT_EQ(button->HexSprite()->Width(), 92);
    EXPECT_EQ(button->HexSprite()->Height(), 104);
    EXPECT_EQ(button->ButtonSprite()->Width(), 92);
    // The field Depth is the base of a stack: hexagon 7, icon 8 and the button's own sprite 9.
    EXPECT_EQ(button->HexSprite()->Depth(), 7);
    EXPECT_EQ(button->InfoSprite()->Depth(), 8);
    EXPECT_EQ(menu->GetComponent<engine::UISprite>()->Depth(), 9);
    EXPECT_EQ(button->InfoSprite()->SpriteName(), "menu_quest");
    EXPECT_FALSE(button->NewMarkSprite()->GetGameObject().ActiveSelf());
    // The event icon takes another frame with its own size, 90 by 106 instead of 92 by 104. Set()
    // follows the change of image so that the layout is worked out again.
    button->SetImage(AtlasImage::menu_event);
    button->Set();
    EXPECT_EQ(button->HexSprite()->SpriteName(), "skill_frame_e");
    EXPECT_EQ(button->HexSprite()->Width(), 90);
    EXPECT_EQ(button->HexSprite()->Height(), 106);
    button->SetNew(true);
    EXPECT_TRUE(button->NewMarkSprite()->GetGameObject().ActiveSelf());

    // The same call is made before and after binding an event: the hexagon is faint at 0.3 while
    // nothing is bound and full at 1.0 afterwards.
    button->setHexEnable();
    EXPECT_FLOAT_EQ(button->HexSprite()->Alpha(), 0.3f);
    int clicks = 0;
    button->SetButtonEvent(panel, [&clicks] { ++clicks; });
    button->setHexEnable();
    EXPECT_FLOAT_EQ(button->HexSprite()->Alpha(), 1.0f);
    ASSERT_TRUE(menu->GetComponent<engine::UIButton>()->Click());
    EXPECT_EQ(clicks, 1);
}

// Both addresses are set on one button, so the second call also has to undo the hiding done by the
// empty address.
TEST_F(HudButtonsTest, AUrlButtonShowsItsChildrenOnlyWithAnAddress)
{
    engine::GameObject* o = engine::SceneLoader::Create(nlohmann::ordered_json::parse(R"({
        "name": "Url", "components": [{"type": "UIButton"}, {"type": "UrlButton"}],
        "children": [{"name": "Text", "components": [{"type": "UILabel"}]}]})"),
                                                       host);
    auto* url = o->GetComponent<UrlButton>();
    url->Set(panel, "");
    EXPECT_FALSE(o->FindChild("Text")->ActiveSelf());
    url->Set(panel, "help.html");
    EXPECT_TRUE(o->FindChild("Text")->ActiveSelf());
    EXPECT_EQ(url->Url(), "help.html");
}

} // namespace
} // namespace kingdom::hud_buttons_test
