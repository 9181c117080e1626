// MeshFilter: gives its object the mesh that the object's renderer draws.
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Mesh.h"

namespace engine {

// Fields: {"mesh": "Cube", "bounds": {"center": [x, y, z], "size": [x, y, z]}}.
class MeshFilter : public Component {
public:
    std::string_view TypeName() const override { return "MeshFilter"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Null when the object has no mesh.
    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> value) { mesh = std::move(value); }

private:
    std::shared_ptr<Mesh> mesh;
};

} // namespace engine
