// Tests of the orthographic camera's mapping between world and viewport.
#include "platform/engine/Camera.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace engine {
namespace {

TEST(Camera, MapsItsViewToTheUnitSquareAndBack)
{
    Runtime runtime;
    GameObject* o = GameObject::Create("Camera");
    o->GetTransform().SetLocalPosition(Vector3(10, 20, -5));
    auto* camera = o->AddComponent<Camera>();
    camera->OrthographicSize = 2;
    camera->Aspect = 0.5f; // one unit to each side

    const Vector3 centre = camera->WorldToViewportPoint(Vector3(10, 20, 0));
    EXPECT_FLOAT_EQ(centre.x, 0.5f);
    EXPECT_FLOAT_EQ(centre.y, 0.5f);
    EXPECT_FLOAT_EQ(centre.z, 5.0f);
    const Vector3 corner = camera->WorldToViewportPoint(Vector3(11, 22, 0));
    EXPECT_FLOAT_EQ(corner.x, 1.0f);
    EXPECT_FLOAT_EQ(corner.y, 1.0f);
    const Vector3 back = camera->ViewportToWorldPoint(Vector3(0, 0, 5));
    EXPECT_FLOAT_EQ(back.x, 9.0f);
    EXPECT_FLOAT_EQ(back.y, 18.0f);
}

} // namespace
} // namespace engine
