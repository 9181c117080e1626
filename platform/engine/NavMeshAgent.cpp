// NavMeshAgent: planning, walking the corners, halting at obstacles, warping.
#include "platform/engine/NavMeshAgent.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMeshObstacle.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {

// How far from the mesh a destination or a warp may lie.
constexpr float SnapDistance = 5.0f;
// The longest piece of a move between two obstacle tests.
constexpr float ObstacleProbe = 0.1f;

bool blocked(const std::vector<NavMeshObstacle*>& obstacles, const Vector3& point)
{
    // Disabled obstacles do not block.
    for (const NavMeshObstacle* obstacle : obstacles) {
        if (obstacle->Enabled() && obstacle->ContainsFlat(point)) {
            return true;
        }
    }
    return false;
}

} // namespace

void NavMeshAgent::ReadFields(const nlohmann::ordered_json& fields)
{
    Fields::Read(fields, "speed", speed);
    Fields::Read(fields, "stoppingDistance", stoppingDistance);
    Fields::Read(fields, "radius", radius);
    int quality = static_cast<int>(avoidance);
    // The range check keeps the cast on a declared enumerator: a quality of 7 leaves the present
    // setting alone.
    if (Fields::Read(fields, "avoidance", quality) && quality >= 0 && quality <= 4) {
        avoidance = static_cast<ObstacleAvoidanceType>(quality);
    }
    int mask = areaMask;
    if (Fields::Read(fields, "areaMask", mask)) {
        areaMask = mask;
    }
    Fields::Read(fields, "baseOffset", baseOffset);
    Fields::Read(fields, "autoBraking", autoBraking);
}

bool NavMeshAgent::SetDestination(const Vector3& target)
{
    if (!IsActiveAndEnabled()) {
        return false;
    }
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(target, hit, SnapDistance, areaMask)) {
        path.clear();
        return false;
    }
    destination = hit.position;
    // Planning uses the snapped point, not the raw target, because CalculatePath returns nothing
    // for an end that is off the mesh.
    std::vector<Vector3> corners = NavMesh::CalculatePath(GetTransform().Position(), destination, areaMask);
    if (corners.empty()) {
        path.clear();
        return false;
    }
    // The first corner is the agent's own position, so it is skipped. A path that is not empty has
    // at least a start and an end, so something remains.
    path.assign(corners.begin() + 1, corners.end());
    return true;
}

void NavMeshAgent::ResetPath() { path.clear(); }

float NavMeshAgent::RemainingDistance() const
{
    float total = 0.0f;
    Vector3 from = GetTransform().Position();
    for (const Vector3& corner : path) {
        total += Vector3::Distance(from, corner);
        from = corner;
    }
    return total;
}

std::vector<Vector3> NavMeshAgent::Corners() const
{
    std::vector<Vector3> corners{GetTransform().Position()};
    corners.insert(corners.end(), path.begin(), path.end());
    return corners;
}

bool NavMeshAgent::Warp(const Vector3& position)
{
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(position, hit, SnapDistance, areaMask)) {
        return false;
    }
    // The offset is added after snapping: a mesh point at height 2 with baseOffset 0.5 puts the
    // object at 2.5. When no point is found, both position and path stay unchanged.
    GetTransform().SetPosition(hit.position + Vector3{0.0f, baseOffset, 0.0f});
    path.clear();
    return true;
}

bool NavMeshAgent::IsOnNavMesh() const { return NavMesh::IsOnMesh(GetTransform().Position(), areaMask); }

void NavMeshAgent::Update()
{
    if (isStopped || path.empty()) {
        return;
    }
    // Measured along the corners rather than straight to the destination, so a goal just behind a
    // wall does not end the walk early.
    if (RemainingDistance() <= stoppingDistance) {
        path.clear();
        return;
    }
    // Moves in short pieces so that a fast agent cannot pass through a thin obstacle.
    float step = speed * Time::DeltaTime();
    // Moves are worked out on this copy, and the transform is written once after the loop.
    Vector3 position = GetTransform().Position();
    const std::vector<NavMeshObstacle*> obstacles = GameObject::FindObjectsOfType<NavMeshObstacle>();
    while (step > 0.0f && !path.empty()) {
        const Vector3 corner = path.front();
        const float distance = Vector3::Distance(position, corner);
        // With speed 3.5 and a frame of 0.1 s the step is 0.35, walked on a long straight as 0.1,
        // 0.1, 0.1 and 0.05.
        const float piece = std::min({step, distance, ObstacleProbe});
        // The last piece lands exactly on the corner. This branch also takes a distance of 0,
        // which would otherwise divide by zero.
        const Vector3 next = distance <= piece ? corner : position + (corner - position) * (piece / distance);
        // Stops at the last free position and keeps the path, so the next Update tries again and
        // walks on once the obstacle is gone.
        if (blocked(obstacles, next)) {
            break;
        }
        position = next;
        step -= piece;
        if (distance <= piece) {
            // What is left of the step carries on toward the following corner in the same frame.
            path.erase(path.begin());
        }
    }
    GetTransform().SetPosition(position);
}

} // namespace engine
