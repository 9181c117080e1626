// NavMesh: queries over the navigation meshes of the loaded scenes: nearest points, named areas, paths.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class NavMeshSurface;

// A point found on a navigation mesh.
struct NavMeshHit {
    Vector3 position;
    float distance = 0.0f;
    int32_t mask = 0; // the bit of the area the point lies in
    bool hit = false;
};

// The triangles of the navigation mesh: world-space vertices, three vertex indices per triangle
// and the area index of each triangle.
struct NavMeshTriangulation {
    std::vector<Vector3> vertices;
    std::vector<int32_t> indices;
    std::vector<int32_t> areas;
};

// Every enabled NavMeshSurface of the loaded scenes together is the navigation mesh.
class NavMesh {
public:
    // An area mask that takes every area.
    static constexpr int32_t AllAreas = -1;

    // The nearest point of the mesh within maxDistance of source on an area whose bit is in
    // areaMask; false (and hit.hit false) when there is none.
    static bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int32_t areaMask);
    // The index of the named area of any surface; -1 when no surface names it.
    static int32_t GetAreaFromName(std::string_view areaName);
    // A walk from one point of the mesh to another over connected polygons of the mask: the
    // corners from start to end; empty when either point is off the mesh or no way connects them.
    static std::vector<Vector3> CalculatePath(const Vector3& start, const Vector3& end, int32_t areaMask);
    // Every polygon of every surface cut into a fan of triangles from its first point.
    static NavMeshTriangulation CalculateTriangulation();
    // Whether the point stands on the mesh (within a small height difference).
    static bool IsOnMesh(const Vector3& point, int32_t areaMask);

private:
    friend class NavMeshSurface;
    static std::vector<NavMeshSurface*>& surfaces();
};

} // namespace engine
