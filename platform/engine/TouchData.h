// TouchData: one touch as the touch listener hands it to the object its ray hit ("touchEvent").
#pragma once

#include <cstdint>

#include "platform/engine/Math.h"

namespace engine {

// The phases of a touch, in the order a touch goes through them.
enum class TouchPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct TouchData {
    Vector2 position;      // screen position
    TouchPhase phase = TouchPhase::Began;
    Vector3 hitPoint;      // where the touch ray met the object
};

} // namespace engine
