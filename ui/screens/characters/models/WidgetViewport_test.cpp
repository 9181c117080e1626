// Tests of the viewport's fitting of a whole model: the scale from the box and the view, the camera before the box's top half, the layer, one turntable, boxes that cannot be fitted and a viewport without a camera.
#include "ui/screens/characters/models/WidgetViewport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "field/scenery/Turntable.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/MeshRenderer.h"
#include "testing/UiFixture.h"

namespace kingdom::widget_viewport_test {
namespace {

using engine::Vector3;

constexpr int Layer = 16;

class ViewportFitTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        engine::GameObject* holder = engine::GameObject::Create("Preview", &root->GetGameObject());
        engine::GameObject::Create("TopLeft", holder)->GetTransform().SetLocalPosition({-100, 100, 0});
        engine::GameObject::Create("BottomRight", holder)->GetTransform().SetLocalPosition({100, -100, 0});
        viewport = holder->AddComponent<WidgetViewport>();
        viewport->ReadFields(nlohmann::ordered_json{{"TopLeft", "TopLeft"}, {"BottomRight", "BottomRight"}});
        stand = engine::GameObject::Create("Stand");
    }
    // A camera whose view at distance 1 is 0.4 wide and 0.6 high.
    engine::Camera* Camera()
    {
        viewport->Initialize(nullptr, Layer);
        engine::Camera* camera = viewport->CurrentCamera();
        if (camera) {
            camera->OrthographicSize = 0.3f;
            camera->Aspect = 0.4f / 0.6f;
        }
        return camera;
    }
    // A figure at (2, 0, 5) whose mesh has that box, drawn by a renderer on its own child.
    static engine::GameObject* Figure(const Vector3& center, const Vector3& size)
    {
        engine::GameObject* figure = engine::GameObject::Create("Figure");
        figure->GetTransform().SetPosition({2, 0, 5});
        engine::GameObject* mesh = engine::GameObject::Create("Mesh", figure);
        auto shape = std::make_shared<engine::Mesh>();
        shape->Bounds = engine::Bounds(center, size);
        mesh->AddComponent<engine::MeshFilter>()->SetSharedMesh(shape);
        mesh->AddComponent<engine::MeshRenderer>();
        return figure;
    }
    static void ExpectNear(const Vector3& a, const Vector3& b)
    {
        EXPECT_NEAR((a - b).Magnitude(), 0.0f, 1e-4f) << a.x << "," << a.y << "," << a.z;
    }

    WidgetViewport* viewport = nullptr;
    engine::GameObject* stand = nullptr;
};

// A box of centre (0, 1, 0) and half-size (0.5, 1, 0.25): the height fits first (0.6 / 2), and the
// camera aims a twelfth of the scaled height above the centre, 1.12 back along its view.
TEST_F(ViewportFitTest, AFigureIsScaledToItsHeightAndFramedFromInFront)
{
    engine::Camera* camera = Camera();
    ASSERT_NE(camera, nullptr);
    viewport->CameraAngle = {20, 180, 0};
    viewport->SetCurrentTarget(&stand->GetTransform());
    engine::GameObject* figure = Figure({0, 1, 0}, {1, 2, 0.5f});
    viewport->SetAutosizeModel(figure);
    viewport->SetAutosizeModel(figure);
    EXPECT_EQ(figure->GetComponents<Turntable>().size(), 1u) << "one turntable, however often it is set";
    Frames(1);

    const Vector3 scale = figure->GetTransform().LocalScale();
    EXPECT_NEAR(scale.x, 0.3f, 1e-5f);
    EXPECT_NEAR(scale.y, 0.3f, 1e-5f);
    EXPECT_NEAR(scale.z, 0.3f, 1e-5f);
    const engine::Transform& eye = camera->GetTransform();
    ExpectNear(eye.Forward(), engine::Quaternion::Euler(Vector3(20, 180, 0)) * Vector3::Forward());
    ExpectNear(eye.Position() + eye.Forward() * 1.12f, Vector3(2, 0.35f, 5));
    EXPECT_TRUE(camera->Enabled());
    EXPECT_EQ(figure->Layer(), Layer);
    EXPECT_EQ(figure->FindChild("Mesh")->Layer(), Layer) << "its renderer too";

    // The turntable keeps turning it; the fit stays.
    Frames(3);
    EXPECT_NEAR(figure->GetTransform().LocalScale().y, 0.3f, 1e-5f);
    EXPECT_GT(figure->GetTransform().EulerAngles().y, 0.0f);
}

// A box without height, or without width and depth, has no scale: scale and camera stay as
// they were (and nothing turns into a non-number).
TEST_F(ViewportFitTest, ABoxWithoutHeightOrWithoutWidthAndDepthKeepsScaleAndCamera)
{
    struct Case {
        const char* what;
        Vector3 center;
        Vector3 size;
    };
    engine::Camera* camera = Camera();
    ASSERT_NE(camera, nullptr);
    viewport->SetCurrentTarget(&stand->GetTransform());
    for (const Case& c : {Case{"flat", {0, 0, 0}, {1, 0, 1}}, Case{"a line", {0, 1, 0}, {0, 2, 0}},
                          Case{"no extent", {0, 0, 0}, {0, 0, 0}}}) {
        engine::GameObject* figure = Figure(c.center, c.size);
        figure->GetTransform().SetLocalScale({2, 2, 2});
        const Vector3 before = camera->GetTransform().Position();
        viewport->SetAutosizeModel(figure);
        Frames(1);
        EXPECT_EQ(figure->GetTransform().LocalScale(), Vector3(2, 2, 2)) << c.what;
        EXPECT_EQ(camera->GetTransform().Position(), before) << c.what;
        EXPECT_EQ(figure->Layer(), Layer) << c.what;
        engine::Destroy(figure);
    }
}

TEST_F(ViewportFitTest, WithoutACameraTheFigureStaysAsItIs)
{
    engine::GameObject* figure = Figure({0, 1, 0}, {1, 2, 0.5f});
    viewport->SetAutosizeModel(figure);
    Frames(2);
    EXPECT_EQ(viewport->CurrentCamera(), nullptr);
    EXPECT_EQ(figure->GetTransform().LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(figure->GetTransform().Position(), Vector3(2, 0, 5));
    EXPECT_NE(figure->Layer(), Layer);
}

} // namespace
} // namespace kingdom::widget_viewport_test
