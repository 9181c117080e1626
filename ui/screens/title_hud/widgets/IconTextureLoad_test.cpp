// Tests of the icon load's end: nothing without an asset, the picture shown at full alpha with one.
#include "ui/screens/title_hud/widgets/IconTextureLoad.h"

#include <memory>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Texture2D.h"
#include "platform/widgets/UITexture.h"
#include "testing/UiFixture.h"

namespace kingdom::icon_texture_load_test {
namespace {

using IconTextureLoadTest = testing::UiFixture;

// Builds one object that holds both the texture widget and the loader, then calls loaded directly,
// first with null and then with a picture, so the checks don't wait on a real bundle load. The
// order matters: the null case needs the widget still in its starting state.
TEST_F(IconTextureLoadTest, TheArrivedPictureShowsAtFullAlphaAndNoAssetChangesNothing)
{
    // The widget starts disabled and at alpha 0, so the later checks can tell that loaded changed
    // both. The empty icon path makes the loader use the widget on its own object.
    engine::GameObject* object = engine::SceneLoader::Create(nlohmann::ordered_json::parse(R"({"name": "Icon",
        "components": [{"type": "UITexture", "enabled": false, "fields": {"alpha": 0}},
                       {"type": "IconTextureLoad", "fields": {"icon": "", "iconName": "icon_ticket"}}]})"),
                                                             &root->GetGameObject());
    ASSERT_NE(object, nullptr);
    auto* load = object->GetComponent<IconTextureLoad>();
    auto* icon = object->GetComponent<engine::UITexture>();
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->IconName(), "icon_ticket");

    load->loaded(nullptr);
    EXPECT_FALSE(icon->Enabled());
    EXPECT_FLOAT_EQ(icon->Alpha(), 0.0f);
    EXPECT_EQ(icon->MainTexture(), nullptr);

    auto picture = std::make_shared<engine::Texture2D>(4, 4);
    load->loaded(picture);
    EXPECT_TRUE(icon->Enabled());
    EXPECT_FLOAT_EQ(icon->Alpha(), 1.0f);
    // This compares pointers: the widget must hold the very texture that was passed in, not an
    // equal one.
    EXPECT_EQ(icon->MainTexture(), picture);
}

} // namespace
} // namespace kingdom::icon_texture_load_test
