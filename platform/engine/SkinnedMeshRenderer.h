// SkinnedMeshRenderer: the renderer of a deformable mesh (a character's body); headless, it holds its materials like any renderer.
#pragma once

#include <memory>

#include "platform/engine/Mesh.h"
#include "platform/engine/Renderer.h"

namespace engine {

// Fields: those of Renderer and {"mesh": "hair_01"}: the mesh it deforms, by name.
class SkinnedMeshRenderer final : public Renderer {
public:
    std::string_view TypeName() const override { return "SkinnedMeshRenderer"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Null when it has no mesh.
    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> value) { mesh = std::move(value); }

private:
    std::shared_ptr<Mesh> mesh;
};

} // namespace engine
