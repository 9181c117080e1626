// SkinnedMeshRenderer: the renderer of a deformable mesh (a character's body); headless, it holds its materials like any renderer.
#pragma once

#include "platform/engine/Renderer.h"

namespace engine {

class SkinnedMeshRenderer final : public Renderer {
public:
    std::string_view TypeName() const override { return "SkinnedMeshRenderer"; }
};

} // namespace engine
