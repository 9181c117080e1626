// The line cast against the colliders of the physics world: by layer, nearest first, active and enabled ones only.
#include "platform/engine/Physics.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/BoxCollider.h"

namespace engine::physics_test {
namespace {

class RaycastTest : public ::testing::Test {
protected:
    // A unit box at z on the layer, under parent when given.
    BoxCollider* Box(const char* name, float z, int layer, GameObject* parent = nullptr)
    {
        GameObject* object = GameObject::Create(name, parent);
        object->GetTransform().SetPosition({0, 0, z});
        object->SetLayer(layer);
        return object->AddComponent<BoxCollider>();
    }
    // The name of what a cast from the origin along +z meets on the wall layer, "" for nothing.
    std::string CastAtWalls(float* distance = nullptr)
    {
        const auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, LayerMask::GetMask({"Wall"}));
        if (hit && distance) {
            *distance = hit->distance;
        }
        return hit ? hit->collider->GetGameObject().Name() : "";
    }
    Runtime runtime;
    const int wall = LayerMask::NameToLayer("Wall");
};

TEST_F(RaycastTest, TheNearerWallIsHitOtherLayersAndInactiveOrDisabledWallsAreNot)
{
    ASSERT_GE(wall, 0);
    Box("far", 10, wall);
    BoxCollider* nearWall = Box("near", 5, wall);
    Box("crate", 2, 0); // nearer still, on the default layer
    float distance = 0;
    EXPECT_EQ(CastAtWalls(&distance), "near");
    EXPECT_FLOAT_EQ(distance, 4.5f);
    nearWall->GetGameObject().SetActive(false);
    EXPECT_EQ(CastAtWalls(), "far");
    nearWall->GetGameObject().SetActive(true);
    nearWall->SetEnabled(false);
    EXPECT_EQ(CastAtWalls(), "far");
    nearWall->SetEnabled(true);
    Destroy(&nearWall->GetGameObject());
    runtime.Step(1.0f / 30.0f);
    EXPECT_EQ(CastAtWalls(), "far");
}

TEST_F(RaycastTest, AtEqualDistanceTheWallMetFirstInTheScenesWins)
{
    // The second holder's wall is made first, so the order of making differs from the scene's.
    GameObject* first = GameObject::Create("first holder");
    GameObject* second = GameObject::Create("second holder");
    Box("later wall", 5, wall, second);
    Box("wall in front", 5, wall, first);
    EXPECT_EQ(CastAtWalls(), "wall in front");
}

} // namespace
} // namespace engine::physics_test
