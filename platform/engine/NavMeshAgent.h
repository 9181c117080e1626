// NavMeshAgent: walks its object over the navigation mesh toward a destination, corner by corner.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/NavMesh.h"

namespace engine {

// The avoidance quality of an agent (None switches avoidance off).
enum class ObstacleAvoidanceType : int32_t {
    NoObstacleAvoidance = 0,
    LowQualityObstacleAvoidance = 1,
    MedQualityObstacleAvoidance = 2,
    GoodQualityObstacleAvoidance = 3,
    HighQualityObstacleAvoidance = 4,
};

// Fields: {"speed": 3.5, "stoppingDistance": 0, "radius": 0.5, "avoidance": 0..4, "areaMask": -1,
// "baseOffset": 0, "autoBraking": true}.
// The path is planned when the destination is set; the agent then moves along its corners by its
// speed each frame unless it is stopped, and halts in front of a NavMeshObstacle on its way.
class NavMeshAgent final : public Component {
public:
    std::string_view TypeName() const override { return "NavMeshAgent"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float value) { stoppingDistance = value; }
    float Radius() const { return radius; }
    bool IsStopped() const { return isStopped; }
    void SetIsStopped(bool value) { isStopped = value; }
    ObstacleAvoidanceType ObstacleAvoidance() const { return avoidance; }
    void SetObstacleAvoidance(ObstacleAvoidanceType value) { avoidance = value; }
    int32_t AreaMask() const { return areaMask; }
    void SetAreaMask(int32_t value) { areaMask = value; }
    // How far the object stands above the mesh point the agent is on (applied on warps).
    float BaseOffset() const { return baseOffset; }
    void SetBaseOffset(float value) { baseOffset = value; }
    // Whether the agent slows down before its destination; agents here move at an even speed,
    // so it is only kept for the scene's authors.
    bool AutoBraking() const { return autoBraking; }
    void SetAutoBraking(bool value) { autoBraking = value; }

    // Plans a path from the object's position to the nearest mesh point of the destination;
    // false (and no path) when none can be found or the agent is disabled.
    bool SetDestination(const Vector3& target);
    const Vector3& Destination() const { return destination; }
    void ResetPath();
    bool HasPath() const { return !path.empty(); }
    // Paths are planned at once, so none is ever pending.
    bool PathPending() const { return false; }
    // Along the rest of the path; 0 without one.
    float RemainingDistance() const;
    // The object's position, then the corners still ahead.
    std::vector<Vector3> Corners() const;
    // Moves the object at once to the mesh point nearest the position (the path is dropped);
    // false when no mesh point is near.
    bool Warp(const Vector3& position);
    bool IsOnNavMesh() const;

protected:
    void Update() override;

private:
    float speed = 3.5f;
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    bool isStopped = false;
    ObstacleAvoidanceType avoidance = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    int32_t areaMask = NavMesh::AllAreas;
    float baseOffset = 0.0f;
    bool autoBraking = true;
    Vector3 destination;
    std::vector<Vector3> path; // the corners still ahead
};

} // namespace engine
