// Navigation mesh and walking agent: nearest points by range and area, named areas, paths around a corner, walking, obstacles, warps; and the controller asset of an Animator.
#include "platform/engine/NavMesh.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/Animator.h"
#include "platform/engine/EngineComponents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/NavMeshObstacle.h"
#include "platform/engine/NavMeshSurface.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/RuntimeAnimatorController.h"

namespace engine::nav_mesh_test {
namespace {

// An L of three squares: (0..4, 0..4), (4..8, 0..4) and (4..8, 4..8); a fourth square in area 3
// ("AdsItem") stands apart at x 20..24.
class NavMeshTest : public ::testing::Test {
protected:
    // Builds the mesh through ReadFields, so the tests also cover the parsing. The step of zero
    // seconds gives the runtime a frame with the new surface without moving time on.
    void SetUp() override
    {
        surface = GameObject::Create("Ground")->AddComponent<NavMeshSurface>();
        surface->ReadFields(nlohmann::ordered_json::parse(R"({
            "areas": [{"name": "Walkable", "index": 0}, {"name": "AdsItem", "index": 3}],
            "polygons": [
              {"area": 0, "points": [[0, 0, 0], [4, 0, 0], [4, 0, 4], [0, 0, 4]]},
              {"area": 0, "points": [[4, 0, 0], [8, 0, 0], [8, 0, 4], [4, 0, 4]]},
              {"area": 0, "points": [[4, 0, 4], [8, 0, 4], [8, 0, 8], [4, 0, 8]]},
              {"area": 3, "points": [[20, 0, 0], [24, 0, 0], [24, 0, 4], [20, 0, 4]]}]})"));
        runtime.Step(0.0f);
    }
    // The speed of 2 is what the walking test counts on: a step of one second covers 2 units of
    // path.
    NavMeshAgent* Walker(const Vector3& at)
    {
        GameObject* object = GameObject::Create("Walker");
        object->GetTransform().SetPosition(at);
        auto* agent = object->AddComponent<NavMeshAgent>();
        agent->SetSpeed(2.0f);
        return agent;
    }
    // Built before SetUp creates any object, and new for each test, because the test framework
    // makes a fresh fixture every time.
    Runtime runtime;
    NavMeshSurface* surface = nullptr;
};

TEST_F(NavMeshTest, TheNearestPointIsFoundWithinTheRangeOnTheAreasOfTheMask)
{
    NavMeshHit hit;
    // The point floats 1 above the first square, within the range of 2, and comes back at the
    // height of the mesh.
    ASSERT_TRUE(NavMesh::SamplePosition({2, 1, 2}, hit, 2.0f, NavMesh::AllAreas));
    EXPECT_EQ(hit.position, Vector3(2, 0, 2));
    // The mask holds the area's bit and not its index: area 0 gives 1 << 0 = 1.
    EXPECT_EQ(hit.mask, 1);
    // From x = -3 the nearest edge, x = 0, is 3 away: a range of 5 reaches it and the range of 2
    // below does not.
    ASSERT_TRUE(NavMesh::SamplePosition({-3, 0, 2}, hit, 5.0f, 1));
    EXPECT_EQ(hit.position, Vector3(0, 0, 2));
    EXPECT_FALSE(NavMesh::SamplePosition({-3, 0, 2}, hit, 2.0f, 1));
    // The same hit held a success before, so a failed search has to clear the flag.
    EXPECT_FALSE(hit.hit);
    // The apart square is only found with its area's bit.
    EXPECT_FALSE(NavMesh::SamplePosition({22, 0, 2}, hit, 5.0f, 1));
    const int32_t ads = NavMesh::GetAreaFromName("AdsItem");
    ASSERT_EQ(ads, 3);
    // The mask is 1 | 8 = 9, which allows areas 0 and 3.
    ASSERT_TRUE(NavMesh::SamplePosition({22, 0, 2}, hit, 5.0f, 1 | (1 << ads)));
    EXPECT_EQ(hit.mask, 1 << ads);
    // An unknown name gives -1, which must be checked before it is used as a shift count.
    EXPECT_EQ(NavMesh::GetAreaFromName("Water"), -1);
    // A disabled surface is no part of the mesh.
    surface->SetEnabled(false);
    EXPECT_FALSE(NavMesh::SamplePosition({2, 0, 2}, hit, 2.0f, NavMesh::AllAreas));
    // Area names go away together with the surface that declared them.
    EXPECT_EQ(NavMesh::GetAreaFromName("AdsItem"), -1);
}

TEST_F(NavMeshTest, TheTriangulationCutsEachSquareInTwoAndKeepsItsArea)
{
    const NavMeshTriangulation mesh = NavMesh::CalculateTriangulation();
    // Corners are not shared between squares: 4 squares of 4 points give 16 vertices, and 2
    // triangles of 3 indices each give 24 indices.
    ASSERT_EQ(mesh.vertices.size(), 16u);
    ASSERT_EQ(mesh.indices.size(), 24u);
    // One entry per triangle, not per square, hence eight.
    EXPECT_EQ(mesh.areas, (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 3, 3}));
    // The last square starts at vertex 12 and is cut as a fan from its first point: 12-13-14 and
    // 12-14-15.
    EXPECT_EQ(std::vector<int32_t>(mesh.indices.end() - 6, mesh.indices.end()), (std::vector<int32_t>{12, 13, 14, 12, 14, 15}));
    EXPECT_EQ(mesh.vertices[13], (Vector3{24, 0, 0}));
    surface->SetEnabled(false);
    EXPECT_TRUE(NavMesh::CalculateTriangulation().vertices.empty()) << "a disabled surface is no mesh";
}

TEST_F(NavMeshTest, APathGoesRoundTheCornerAndNotAcrossTheGap)
{
    // The straight line would leave the mesh: at x = 4 it is already at z = 4.6, inside the empty
    // square, so at least one turn is needed between the ends.
    const std::vector<Vector3> path = NavMesh::CalculatePath({1, 0, 1}, {6, 0, 7}, NavMesh::AllAreas);
    ASSERT_GE(path.size(), 3u);
    EXPECT_EQ(path.front(), Vector3(1, 0, 1));
    EXPECT_EQ(path.back(), Vector3(6, 0, 7));
    for (size_t i = 1; i < path.size(); ++i) {
        // Every leg stays on the L: none cuts the empty square (0..4, 4..8).
        const Vector3 middle = (path[i - 1] + path[i]) * 0.5f;
        EXPECT_FALSE(middle.x < 4.0f && middle.z > 4.0f) << i;
    }
    // The mask allows area 3 here, so the path fails only because no edge joins the apart square
    // to the L.
    EXPECT_TRUE(NavMesh::CalculatePath({1, 0, 1}, {22, 0, 2}, NavMesh::AllAreas).empty());
    // This goal lies in the empty square, 2 away from the mesh, and is not moved to the nearest
    // point.
    EXPECT_TRUE(NavMesh::CalculatePath({1, 0, 1}, {2, 0, 6}, NavMesh::AllAreas).empty());
}

TEST_F(NavMeshTest, AnAgentWalksItsPathStopsWhenToldAndHaltsAtAnObstacle)
{
    NavMeshAgent* agent = Walker({1, 0, 1});
    ASSERT_TRUE(agent->SetDestination({6, 0, 7}));
    const float total = agent->RemainingDistance();
    // A loose lower bound: even the straight line between the ends is about 7.8 long.
    EXPECT_GT(total, 5.0f);
    runtime.Step(1.0f);
    EXPECT_NEAR(agent->RemainingDistance(), total - 2.0f, 1e-3f);
    agent->SetIsStopped(true);
    runtime.Step(1.0f);
    // Stopping keeps the path and the distance left, so the walk can go on from the same place.
    EXPECT_NEAR(agent->RemainingDistance(), total - 2.0f, 1e-3f);
    agent->SetIsStopped(false);
    // Ten seconds allow 20 units, far more than is left, so the agent must arrive and must not
    // overshoot.
    for (int i = 0; i < 10; ++i) {
        runtime.Step(1.0f);
    }
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(agent->RemainingDistance(), 0.0f);
    EXPECT_NEAR(Vector3::Distance(agent->GetTransform().Position(), {6, 0, 7}), 0.0f, 1e-3f);

    // The box covers x 4 to 8 and z 1.5 to 2.5, the full width of the square, so there is no way
    // past it from z = 7 to z = 1.
    GameObject::Create("Crate")->AddComponent<NavMeshObstacle>()->SetBox({6, 0, 2}, {4, 1, 1});
    ASSERT_TRUE(agent->SetDestination({6, 0, 1}));
    for (int i = 0; i < 10; ++i) {
        runtime.Step(1.0f);
    }
    EXPECT_GT(agent->GetTransform().Position().z, 2.5f);
    // The agent is held up but does not give up: its path remains.
    EXPECT_TRUE(agent->HasPath());
    // A warp goes to the nearest mesh point and drops the path; off the mesh it fails.
    EXPECT_TRUE(agent->Warp({6, 3, 0.5f}));
    EXPECT_EQ(agent->GetTransform().Position(), Vector3(6, 0, 0.5f));
    EXPECT_FALSE(agent->HasPath());
    EXPECT_FALSE(agent->Warp({50, 0, 50}));
    agent->SetEnabled(false);
    // A disabled agent refuses even a goal that lies on the mesh.
    EXPECT_FALSE(agent->SetDestination({1, 0, 1}));
}

TEST(RuntimeAnimatorControllerTest, AnAnimatorCarriesAControllerOnlyWhenItsFieldsGiveLayers)
{
    Runtime runtime;
    auto* bare = GameObject::Create("Bare")->AddComponent<Animator>();
    bare->ReadFields(nlohmann::ordered_json::parse(R"({"speed": 1.5})"));
    // Fields without layers leave the controller null, and the layer count then reads 0 instead of
    // failing.
    EXPECT_EQ(bare->GetRuntimeAnimatorController(), nullptr);
    EXPECT_EQ(bare->LayerCount(), 0);
    auto controller = RuntimeAnimatorController::FromJson(
        "adult", nlohmann::ordered_json::parse(R"({"layers": [{"name": "Base", "states": [{"name": "idle"}]}]})"));
    ASSERT_NE(controller, nullptr);
    bare->SetRuntimeAnimatorController(controller);
    EXPECT_EQ(bare->GetRuntimeAnimatorController(), controller);
    // The only state of the layer is current as soon as the controller is set, with no step in
    // between.
    EXPECT_TRUE(bare->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    EXPECT_EQ(RuntimeAnimatorController::FromJson("x", nlohmann::ordered_json::parse(R"({"speed": 1})")), nullptr);
}

} // namespace
} // namespace engine::nav_mesh_test
