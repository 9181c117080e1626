// SkinnedMeshRenderer: its materials and its mesh from scene data.
#include "platform/engine/SkinnedMeshRenderer.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"

namespace engine {

void SkinnedMeshRenderer::ReadFields(const nlohmann::ordered_json& fields)
{
    Renderer::ReadFields(fields);
    std::string name;
    if (Fields::Read(fields, "mesh", name)) {
        auto made = std::make_shared<Mesh>();
        made->Name = std::move(name);
        mesh = std::move(made);
    }
}

} // namespace engine
