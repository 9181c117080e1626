// The face close-up: its place before the face anchor, the model's layer while shown, hidden and after; the actors' face cameras by tribe and angle.
#include "field/cameras/FaceCamera.h"

#include <gtest/gtest.h>

#include "core/resources/ResourceLoad.h"
#include "core/util/UtilityComponents.h"
#include "field/Animal.h"
#include "field/FieldComponents.h"
#include "field/models/AnimalModel.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Runtime.h"

namespace kingdom::face_camera_test {
namespace {

// Checks the close-up camera on a small hand-made model: where it stands, which layer the model's
// objects are on while it is shown, hidden or finished, and what a missing target does. The last
// test goes through Animal::CreateFaceCamera, which finds the anchor and picks distance and
// direction itself. Make builds the camera directly for the other tests, and Frame lets placement
// and destruction take effect.
class FaceCameraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterUtilityComponents();
        RegisterFieldComponents();
        engine::GameObject::Create("Resources")->AddComponent<ResourceLoad>();
        // A model on the character layer: a body with a face anchor and a hidden accessory.
        model = engine::GameObject::Create("chr_model");
        model->SetLayer(character);
        // With the anchor 1.5 above the body, the face is at (10, 1.5, 0) in the world, the point
        // from which the positions expected below are counted.
        model->GetTransform().SetPosition({10, 0, 0});
        body = engine::GameObject::Create("body", model);
        body->SetLayer(character);
        face = engine::GameObject::Create("FaceTarget", body);
        face->SetLayer(character);
        face->GetTransform().SetLocalPosition({0, 1.5f, 0});
        hidden = engine::GameObject::Create("hat", model);
        hidden->SetLayer(character);
        hidden->SetActive(false);
    }
    void Frame() { runtime.Step(1.0f / 30.0f); }

    // Builds a camera by hand at distance 3.5. The camera member follows the newest one, so after
    // a second call the tests look at that camera.
    FaceCamera* Make(const engine::Vector3& direction, engine::CameraClearFlags flags)
    {
        engine::GameObject* holder = engine::GameObject::Create("FaceCamera");
        camera = holder->AddComponent<engine::Camera>();
        // Differs from both flags the tests request, so it is visible whether Initialize kept or
        // replaced it.
        camera->ClearFlags = engine::CameraClearFlags::Skybox;
        auto* made = holder->AddComponent<FaceCamera>();
        made->Initialize(model, &face->GetTransform(), direction, 3.5f, WorldData::Layer::FaceCamera, flags);
        return made;
    }

    engine::Runtime runtime;
    const int character = engine::LayerMask::NameToLayer("Character");
    const int faceLayer = engine::LayerMask::NameToLayer("FaceCamera");
    engine::GameObject* model = nullptr;
    engine::GameObject* body = nullptr;
    engine::GameObject* face = nullptr;
    engine::GameObject* hidden = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(FaceCameraTest, StandsBeforeTheFaceLookingAtItAndFollowsItWhileEnabled)
{
    FaceCamera* close = Make({0, 0, 1}, engine::CameraClearFlags::SolidColor);
    engine::Transform& t = close->GetTransform();
    EXPECT_EQ(t.Parent(), &face->GetTransform());
    // The anchor (10, 1.5, 0) plus 3.5 along z.
    EXPECT_NEAR((t.Position() - engine::Vector3(10, 1.5f, 3.5f)).Magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(t.Forward().z, -1.0f, 1e-4f) << "looks back at the face";
    EXPECT_EQ(camera->ClearFlags, engine::CameraClearFlags::Skybox) << "a solid-colour request keeps the template's";
    EXPECT_EQ(camera->CullingMask, 1u << faceLayer);

    // The model turns a quarter to the right: the camera stays in front of the face.
    model->GetTransform().SetEulerAngles({0, 90, 0});
    Frame();
    // The anchor lies on the model's turning axis and stays in place, while the direction (0, 0,
    // 1) turns to (1, 0, 0), so x becomes 10 + 3.5.
    EXPECT_NEAR((t.Position() - engine::Vector3(13.5f, 1.5f, 0)).Magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(t.Forward().x, -1.0f, 1e-4f);
    // A disabled camera is not placed again.
    camera->SetEnabled(false);
    // A position that placement would not choose; with the camera enabled, the next frame would
    // move it back to 3.5 units from the face.
    t.SetLocalPosition({0, 0, 1});
    Frame();
    EXPECT_EQ(t.LocalPosition(), engine::Vector3(0, 0, 1));

    Make({0, 0, 1}, engine::CameraClearFlags::Depth);
    EXPECT_EQ(camera->ClearFlags, engine::CameraClearFlags::Depth);
}

// The model's layer has to come back by every route: hiding, destroying the camera's object and
// destroying only the component. The hat is inactive throughout, so it shows that the switch
// passes over hidden objects.
TEST_F(FaceCameraTest, TheModelShowsOnTheCameraLayerAndGetsItsOwnLayerBackWhenHiddenAndWhenTheCameraGoes)
{
    FaceCamera* close = Make({0, 0, 1}, engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(close->ChangeLayer(), faceLayer);
    EXPECT_EQ(model->Layer(), faceLayer);
    EXPECT_EQ(body->Layer(), faceLayer);
    EXPECT_EQ(hidden->Layer(), character) << "inactive objects keep their layer";

    close->EnableTarget(false);
    EXPECT_EQ(body->Layer(), character);
    close->EnableTarget(true);
    EXPECT_EQ(body->Layer(), faceLayer);
    // Hidden first and destroyed afterwards, so OnDestroy restores a layer that is already in
    // place and must change nothing.
    close->EnableTarget(false);
    engine::Destroy(&close->GetGameObject());
    Frame();
    // The model has to be back on its own layer before the next Make, since Initialize takes the
    // layer it finds as the one to return to.
    EXPECT_EQ(model->Layer(), character);
    EXPECT_EQ(body->Layer(), character);

    // Destroyed while showing the model: the model's layer comes back too.
    close = Make({0, 0, 1}, engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(body->Layer(), faceLayer);
    // Destroys the component and leaves its object, so the restoring cannot depend on the whole
    // object going.
    engine::Destroy(close);
    Frame();
    EXPECT_EQ(body->Layer(), character);
}

TEST_F(FaceCameraTest, WithoutATargetTheComponentRemovesItself)
{
    engine::GameObject* holder = engine::GameObject::Create("FaceCamera");
    holder->AddComponent<engine::Camera>();
    auto* close = holder->AddComponent<FaceCamera>();
    // The anchor is valid and only the model is missing, so the null model alone decides the
    // outcome.
    close->Initialize(nullptr, &face->GetTransform(), {0, 0, 1}, 3.5f, WorldData::Layer::FaceCamera,
                      engine::CameraClearFlags::SolidColor);
    Frame();
    EXPECT_EQ(holder->GetComponent<FaceCamera>(), nullptr);
    // The model was never handed over, so its layer must be untouched.
    EXPECT_EQ(body->Layer(), character);
}

TEST_F(FaceCameraTest, ActorsFrameTheFaceFromTheTemplateAtTheTribesDistanceTurnedByTheAngle)
{
    using Tribe = AnimalData::TribeCode;
    // Dragon, Imu, SacredBeast, Mofu and Lada are framed from 6.5 units; the other tribes listed,
    // Unknown among them, from 3.5.
    for (auto [tribe, distance] : {std::pair{Tribe::Human, 3.5f}, std::pair{Tribe::Dragon, 6.5f}, std::pair{Tribe::Imu, 6.5f},
                                   std::pair{Tribe::SacredBeast, 6.5f}, std::pair{Tribe::Mofu, 6.5f},
                                   std::pair{Tribe::Lada, 6.5f}, std::pair{Tribe::Monster, 3.5f},
                                   std::pair{Tribe::Steward, 3.5f}, std::pair{Tribe::Unknown, 3.5f}}) {
        EXPECT_FLOAT_EQ(Animal::getFaceCameraDistance(tribe), distance) << static_cast<int>(tribe);
    }

    // Starts without a root model, so that the same holder can be tried first without and then
    // with an anchor to find.
    auto* holder = engine::GameObject::Create("Creature")->AddComponent<AnimalModel>();
    EXPECT_EQ(Animal::CreateFaceCamera(nullptr, Animal::FaceAngle::Center, Tribe::Lada, WorldData::Layer::FaceCamera,
                                       engine::CameraClearFlags::SolidColor),
              nullptr);
    EXPECT_EQ(Animal::CreateFaceCamera(holder, Animal::FaceAngle::Center, Tribe::Lada, WorldData::Layer::FaceCamera,
                                       engine::CameraClearFlags::SolidColor),
              nullptr)
        << "no model, no face anchor";
    holder->SetRootModel(model);

    FaceCamera* lada = Animal::CreateFaceCamera(holder, Animal::FaceAngle::Center, Tribe::Lada,
                                                WorldData::Layer::FaceCamera, engine::CameraClearFlags::SolidColor);
    ASSERT_NE(lada, nullptr);
    ASSERT_NE(lada->Camera(), nullptr) << "the template brings the camera";
    EXPECT_FLOAT_EQ(lada->Distance(), 6.5f);
    EXPECT_EQ(lada->Direction(), engine::Vector3(0, 0, 1));
    // The test never passes the anchor; CreateFaceCamera has to find it inside the root model.
    EXPECT_EQ(lada->GetTransform().Parent(), &face->GetTransform());
    EXPECT_EQ(body->Layer(), faceLayer);

    // The side views shift the direction by 0.3 in x, about 17 degrees. At distance 3.5 the camera
    // stands 1.05 units to the side of the straight view, with Left on the positive side.
    FaceCamera* left = Animal::CreateFaceCamera(holder, Animal::FaceAngle::Left, Tribe::Human, WorldData::Layer::FaceCamera,
                                                engine::CameraClearFlags::SolidColor);
    FaceCamera* right = Animal::CreateFaceCamera(holder, Animal::FaceAngle::Right, Tribe::Human,
                                                 WorldData::Layer::FaceCamera, engine::CameraClearFlags::SolidColor);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_FLOAT_EQ(left->Distance(), 3.5f);
    EXPECT_EQ(left->Direction(), engine::Vector3(0.3f, 0, 1));
    EXPECT_EQ(right->Direction(), engine::Vector3(-0.3f, 0, 1));
}

} // namespace
} // namespace kingdom::face_camera_test
