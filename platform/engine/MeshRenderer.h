// MeshRenderer: the renderer of a mesh object (the mesh itself comes from the object's MeshFilter).
#pragma once

#include "platform/engine/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
public:
    std::string_view TypeName() const override { return "MeshRenderer"; }
};

} // namespace engine
