// Mesh: a named piece of geometry; headless, only its bounding box in its own coordinates is kept.
#pragma once

#include <string>

#include "platform/engine/Bounds.h"

namespace engine {

struct Mesh {
    std::string Name;
    engine::Bounds Bounds;
};

} // namespace engine
