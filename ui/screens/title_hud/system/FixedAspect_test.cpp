// Tests of the background fit: scaled up to cover the view area, never down.
#include "ui/screens/title_hud/system/FixedAspect.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/SpriteAtlas.h"
#include "testing/UiFixture.h"

namespace kingdom::fixed_aspect_test {
namespace {

class FixedAspectTest : public testing::UiFixture {
protected:
    void TearDown() override
    {
        engine::SpriteAtlas::Clear();
        UiFixture::TearDown();
    }
    // A background of the sprite's atlas size over a view area of the given size; its scale after the first frame.
    engine::Vector3 ScaleFor(int spriteWidth, int spriteHeight, int viewWidth, int viewHeight)
    {
        engine::SpriteAtlas atlas("FitTest");
        atlas.AddSprite({"bg", spriteWidth, spriteHeight});
        engine::SpriteAtlas::Register(atlas);
        nlohmann::ordered_json view = nlohmann::ordered_json::parse(R"({"name": "View", "components": [
            {"type": "UIWidget"}], "children": [{"name": "Back", "components": [
            {"type": "UISprite", "fields": {"atlas": "FitTest", "sprite": "bg"}},
            {"type": "FixedAspect", "fields": {"sprite": "", "viewArea": ".."}}]}]})");
        view["components"][0]["fields"] = {{"width", viewWidth}, {"height", viewHeight}};
        engine::GameObject* object = engine::SceneLoader::Create(view, &root->GetGameObject());
        EXPECT_NE(object, nullptr);
        if (!object) {
            return {};
        }
        EXPECT_EQ(object->FindChild("Back")->GetComponent<FixedAspect>()->width(), spriteWidth);
        Frames(1);
        return object->FindChild("Back")->GetTransform().LocalScale();
    }
};

TEST_F(FixedAspectTest, CoversTheViewAreaKeepingTheAspectAndNeverShrinks)
{
    struct Case {
        int spriteWidth, spriteHeight, viewWidth, viewHeight;
        float scale;
    };
    const Case cases[] = {
        {1024, 576, 1136, 640, 640.0f / 576.0f}, // the larger of 1136 / 1024 and 640 / 576
        {2000, 1200, 1136, 640, 1.0f},           // larger both ways: left as it is
        {1000, 700, 1136, 640, 1136.0f / 1000.0f}, // tall enough, too narrow
        {1200, 500, 1136, 640, 640.0f / 500.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.spriteWidth) + "x" + std::to_string(c.spriteHeight));
        const engine::Vector3 scale = ScaleFor(c.spriteWidth, c.spriteHeight, c.viewWidth, c.viewHeight);
        EXPECT_FLOAT_EQ(scale.x, c.scale);
        EXPECT_FLOAT_EQ(scale.y, c.scale);
        EXPECT_FLOAT_EQ(scale.z, 1.0f);
    }
}

} // namespace
} // namespace kingdom::fixed_aspect_test
