// Physics: line casts against the colliders of the loaded scenes.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/Math.h"

namespace engine {

class Collider;

class Physics {
public:
    struct Hit {
        Collider* collider = nullptr;
        float distance = 0.0f;
        Vector3 point;
    };
    // The nearest enabled collider on an active object whose layer is in the mask and whose
    // bounding box the line from origin along direction meets within maxDistance.
    static std::optional<Hit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                      uint32_t layerMask);
};

} // namespace engine
