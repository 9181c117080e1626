// NavMeshObstacle: a box that walking agents cannot enter (it does not change their planned path).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace engine {

// Fields: {"center": [x, y, z], "size": [x, y, z]}, relative to the object's position.
class NavMeshObstacle final : public Component {
public:
    std::string_view TypeName() const override { return "NavMeshObstacle"; }
    void ReadFields(const nlohmann::ordered_json& fields) override
    {
        Fields::Read(fields, "center", center);
        Fields::Read(fields, "size", size);
    }
    void SetBox(const Vector3& boxCenter, const Vector3& boxSize)
    {
        center = boxCenter;
        size = boxSize;
    }
    // Whether the point lies inside the box seen from above (heights are not compared).
    bool ContainsFlat(const Vector3& point) const
    {
        const Vector3 c = GetGameObject().GetTransform().Position() + center;
        return std::abs(point.x - c.x) <= size.x * 0.5f && std::abs(point.z - c.z) <= size.z * 0.5f;
    }

private:
    Vector3 center;
    Vector3 size = Vector3::One();
};

} // namespace engine
