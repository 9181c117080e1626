// The skill cut-in camera's quarter turn and the talk camera's half of the screen beside its actor.
#include "field/cameras/SkillCamera.h"

#include <gtest/gtest.h>

#include "core/resources/ResourceLoad.h"
#include "core/util/UtilityComponents.h"
#include "field/FieldComponents.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace kingdom::skill_camera_test {
namespace {

// Checks both cameras against a live runtime: what setup alone fixes is read at once, what Update
// does is read after a stepped frame. The skill camera is built by hand and also from its resource
// template; the talk camera is built once for each side against an inset main view and an actor
// left at its starting place.
TEST(SkillCameraTest, TheCutInStandsAtItsTargetTurnedAQuarterLeftAndFollowsIt)
{
    engine::Runtime runtime;
    engine::GameObject* fighter = engine::GameObject::Create("fighter");
    fighter->GetTransform().SetPosition({2, 0, 3});
    fighter->GetTransform().SetEulerAngles({0, 90, 0});
    engine::GameObject* holder = engine::GameObject::Create("SkillCamera");
    holder->AddComponent<engine::Camera>();
    auto* skill = holder->AddComponent<SkillCamera>();
    // The fighter's yaw of 90 less the quarter turn of 90 leaves the camera at yaw 0.
    skill->Initialize(SkillCamera::Types::Normal, &fighter->GetTransform());
    EXPECT_NE(skill->Camera(), nullptr);
    EXPECT_EQ(holder->GetTransform().Position(), engine::Vector3(2, 0, 3));
    // The fighter faces +x; the camera a quarter turn to its left, +z.
    EXPECT_NEAR(holder->GetTransform().Forward().z, 1.0f, 1e-4f);
    fighter->GetTransform().SetPosition({5, 0, 3});
    // Initialize has placed the camera already, so a move of the fighter shows only once Update
    // has run.
    runtime.Step(1.0f / 30.0f);
    EXPECT_EQ(holder->GetTransform().Position(), engine::Vector3(5, 0, 3));
}

TEST(SkillCameraTest, TheTemplateBringsTheCameraAndTheCutIn)
{
    engine::Runtime runtime;
    RegisterUtilityComponents();
    RegisterFieldComponents();
    engine::GameObject::Create("Resources")->AddComponent<ResourceLoad>();
    engine::GameObject* made = ResourceLoad::Camera("SkillCamera");
    ASSERT_NE(made, nullptr);
    auto* skill = made->GetComponent<SkillCamera>();
    ASSERT_NE(skill, nullptr);
    EXPECT_NE(skill->Camera(), nullptr);
}

TEST(EventTalkCameraTest, EachSideTakesHalfTheMainViewAndStandsBesideTheActorLookingAtIt)
{
    engine::Runtime runtime;
    engine::GameObject* mainObject = engine::GameObject::Create("Main Camera");
    // Init finds the main camera by this tag, not by the object's name.
    mainObject->SetTag("MainCamera");
    // An inset view proves that the halves are cut from the main camera's own rectangle: 0.8 / 2 =
    // 0.4 wide, with the right half starting at 0.1 + 0.4 = 0.5.
    mainObject->AddComponent<engine::Camera>()->Rect = {0.1f, 0.0f, 0.8f, 1.0f};
    engine::GameObject* actor = engine::GameObject::Create("actor");
    for (auto [side, x, sign] : {std::tuple{EventTalkCamera::Type::Left, 0.1f, 1.0f},
                                 std::tuple{EventTalkCamera::Type::Right, 0.5f, -1.0f}}) {
        engine::GameObject* holder = engine::GameObject::Create("talk");
        engine::Camera* camera = holder->AddComponent<engine::Camera>();
        auto* talk = holder->AddComponent<EventTalkCamera>();
        talk->Init(actor, side);
        // Init sets the rectangle itself, so it can be read before a frame runs.
        EXPECT_NEAR(camera->Rect.x, x, 1e-6f);
        EXPECT_NEAR(camera->Rect.y, 0.225f, 1e-6f);
        EXPECT_NEAR(camera->Rect.width, 0.4f, 1e-6f);
        EXPECT_NEAR(camera->Rect.height, 0.8f, 1e-6f);
        runtime.Step(1.0f / 30.0f);
        const engine::Vector3 at = holder->GetTransform().Position();
        // The offset is 0.3 * 1.5 = 0.45, with its sign flipped for the right side; in z it is 1.0
        // * 1.5 for both.
        EXPECT_NEAR(at.x, sign * 0.45f, 1e-4f);
        EXPECT_NEAR(at.z, 1.5f, 1e-4f);
        EXPECT_LT(holder->GetTransform().Forward().z, 0.0f) << "looks back at the actor";
    }
}

} // namespace
} // namespace kingdom::skill_camera_test
