// NavMeshSurface: one navigation mesh of a scene: walkable convex polygons, each in a named area.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// Fields: {"areas": [{"name": "Walkable", "index": 0}, {"name": "AdsItem", "index": 3}],
//          "polygons": [{"area": 0, "points": [[x, y, z], ...]}]}
// Points are relative to the object's position; a polygon is convex and level enough that its
// height is the mean of its points' heights. Polygons sharing an edge (two points) connect.
class NavMeshSurface : public Component {
public:
    struct Area {
        std::string Name;
        int32_t Index = 0;
    };
    struct Polygon {
        int32_t Area = 0;
        std::vector<Vector3> Points;
    };

    std::string_view TypeName() const override { return "NavMeshSurface"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    const std::vector<Area>& Areas() const { return areas; }
    const std::vector<Polygon>& Polygons() const { return polygons; }
    void SetMesh(std::vector<Area> areaList, std::vector<Polygon> polygonList);
    // The polygon's points in world space.
    std::vector<Vector3> WorldPoints(size_t polygon) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<Area> areas;
    std::vector<Polygon> polygons;
};

} // namespace engine
