// NavMeshSurface: reading the polygons and taking part in the navigation mesh while enabled.
#include "platform/engine/NavMeshSurface.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMesh.h"

namespace engine {

// Turns scene data into areas and polygons, and keeps the surface listed in NavMesh::surfaces()
// while it is enabled. ReadFields gathers both lists locally, dropping entries that cannot be
// used, and SetMesh then replaces the old mesh as a whole. Points stay relative to the object:
// WorldPoints adds the current position on each call, so moving the object moves the points it
// returns.
void NavMeshSurface::ReadFields(const nlohmann::ordered_json& fields)
{
    std::vector<Area> readAreas;
    if (const nlohmann::ordered_json* list = Fields::List(fields, "areas")) {
        for (size_t i = 0; i < list->size(); ++i) {
            const nlohmann::ordered_json& a = (*list)[i];
            Fields::Within at("areas", i);
            Area area;
            Fields::Read(a, "name", area.Name);
            Fields::Read(a, "index", area.Index);
            // An index from 0 to 31 fits as one bit of a 32-bit area mask: 3 becomes 1 << 3 = 8,
            // while 32 has no bit and is dropped.
            if (!area.Name.empty() && area.Index >= 0 && area.Index < 32) {
                readAreas.push_back(std::move(area));
            }
        }
    }
    std::vector<Polygon> readPolygons;
    if (const nlohmann::ordered_json* list = Fields::List(fields, "polygons")) {
        for (size_t i = 0; i < list->size(); ++i) {
            const nlohmann::ordered_json& p = (*list)[i];
            Fields::Within at("polygons", i);
            Polygon polygon;
            Fields::Read(p, "area", polygon.Area);
            if (const nlohmann::ordered_json* points = Fields::List(p, "points")) {
                Fields::Within inPoints("points");
                for (size_t k = 0; k < points->size(); ++k) {
                    // An entry that yields no vector is skipped alone, so four entries with one
                    // bad still leave a triangle.
                    if (std::optional<Vector3> point = Fields::AsVector3((*points)[k], std::to_string(k))) {
                        polygon.Points.push_back(*point);
                    }
                }
            }
            // Tested after the skipping above, since fewer than three remaining points enclose no
            // surface.
            if (polygon.Points.size() >= 3 && polygon.Area >= 0 && polygon.Area < 32) {
                readPolygons.push_back(std::move(polygon));
            }
        }
    }
    SetMesh(std::move(readAreas), std::move(readPolygons));
}

void NavMeshSurface::SetMesh(std::vector<Area> areaList, std::vector<Polygon> polygonList)
{
    areas = std::move(areaList);
    polygons = std::move(polygonList);
}

std::vector<Vector3> NavMeshSurface::WorldPoints(size_t polygon) const
{
    std::vector<Vector3> points;
    if (polygon >= polygons.size()) {
        return points;
    }
    const Vector3 origin = GetGameObject().GetTransform().Position();
    for (const Vector3& p : polygons[polygon].Points) {
        points.push_back(origin + p);
    }
    return points;
}

void NavMeshSurface::OnEnable()
{
    auto& list = NavMesh::surfaces();
    // Keeps the surface from being listed twice, as a second entry would repeat its polygons.
    if (std::find(list.begin(), list.end(), this) == list.end()) {
        list.push_back(this);
    }
}

void NavMeshSurface::OnDisable() { std::erase(NavMesh::surfaces(), this); }

// Erasing an absent entry does nothing, so this may follow OnDisable.
void NavMeshSurface::OnDestroy() { std::erase(NavMesh::surfaces(), this); }

} // namespace engine
