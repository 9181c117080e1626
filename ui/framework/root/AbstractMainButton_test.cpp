// Tests of the HUD button base: the owning panel's gate and the refusal in the special area.
#include "ui/framework/root/AbstractMainButton.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/SceneLoader.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractPanel.h"

namespace kingdom::abstract_main_button_test {
namespace {

// Checks that a button takes its gate from the panel above it, and that the refusal opens one
// alert in the special area and none elsewhere. One button sits below a panel and one stands
// alone; both use an empty subclass because the base constructor is protected.
class ButtonSpy : public AbstractMainButton {};

class AbstractMainButtonTest : public testing::UiFixture {};

TEST_F(AbstractMainButtonTest, TheGateIsThePanelsAndTheSpecialAreaRefuses)
{
    engine::GameObject* panelObject = engine::SceneLoader::Create(nlohmann::ordered_json::parse(R"({
        "name": "Owner", "components": [{"type": "UIPanel"}, {"type": "AbstractPanel"}],
        "children": [{"name": "Button", "components": [{"type": "UIButton"}]}]})"),
                                                                   &root->GetGameObject());
    // Added once the tree stands, so the search for a panel above it can succeed.
    auto* owned = panelObject->FindChild("Button")->AddComponent<ButtonSpy>();
    auto* loose = engine::GameObject::Create("Loose")->AddComponent<ButtonSpy>();
    EXPECT_EQ(owned->Panel(), panelObject->GetComponent<AbstractPanel>());
    EXPECT_TRUE(owned->isEnableButtons());
    EXPECT_FALSE(loose->isEnableButtons()); // no panel

    // Supplies the player data; without a player banFomosArea would answer false in any area.
    testing::MakeSmallKingdom(3);
    WorldData::PlayerData()->InitNowArea(AreaName::area_port1);
    // The baseline: the ordinary area must leave it unchanged.
    const size_t panels = root->PanelCount();
    EXPECT_FALSE(owned->banFomosArea());
    EXPECT_EQ(root->PanelCount(), panels);
    WorldData::PlayerData()->InitNowArea(AreaName::area_fomos);
    EXPECT_TRUE(owned->banFomosArea());
    EXPECT_EQ(root->PanelCount(), panels + 1);
    EXPECT_NE(testing::UiHelper::TopAlert(), nullptr);
}

} // namespace
} // namespace kingdom::abstract_main_button_test
