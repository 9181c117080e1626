// Tests of the UI camera's blank first frame: nothing drawn at creation, its layers and clear mode back on the first frame.
#include "ui/screens/title_hud/system/InitializedUICamera.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLoader.h"
#include "testing/UiFixture.h"

namespace kingdom::initialized_ui_camera_test {
namespace {

using InitializedUICameraTest = testing::UiFixture;

// Creates one object with a camera and the blanking component, then looks at the camera right
// after creation, after one frame and after two. Awake runs within Create, so the blank state
// shows at once; Start restores the camera in the first frame, and the component is gone after the
// second.
TEST_F(InitializedUICameraTest, DrawsNothingUntilTheFirstFrameThenRemovesItself)
{
    engine::GameObject* object = engine::SceneLoader::Create(nlohmann::ordered_json::parse(R"({"name": "Cam",
        "components": [{"type": "Camera", "fields": {"cullingMask": 48, "clearFlags": 3}},
                       {"type": "InitializedUICamera", "fields": {"uiCamera": ""}}]})"),
                                                             &root->GetGameObject());
    ASSERT_NE(object, nullptr);
    auto* camera = object->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->CullingMask, 0u);
    EXPECT_EQ(camera->ClearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(camera->BackgroundColor, engine::Color(0, 0, 0, 0));
    Frames(1);
    // The mask 48 (16 + 32) and Depth come from the camera's fields and differ from the
    // component's defaults of 0 and Skybox, so they prove that the values were really saved.
    EXPECT_EQ(camera->CullingMask, 48u);
    EXPECT_EQ(camera->ClearFlags, engine::CameraClearFlags::Depth);
    Frames(1);
    EXPECT_EQ(object->GetComponent<InitializedUICamera>(), nullptr);
}

} // namespace
} // namespace kingdom::initialized_ui_camera_test
