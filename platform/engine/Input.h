// Input: the touches on the screen and the mouse, as the device (or a test) reports them frame by frame.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/TouchData.h"

namespace engine {

// The state set stays until it is set again; the mouse button's went-down and went-up answers are
// worked out at the start of each frame from whether it is held then and was held the frame before.
class Input {
public:
    struct Touch {
        int32_t fingerId = 0;
        Vector2 position;
        TouchPhase phase = TouchPhase::Began;
        int32_t tapCount = 1;
    };

    static int32_t TouchCount() { return static_cast<int32_t>(touches.size()); }
    // The touch at the index; a default touch outside the list.
    static Touch GetTouch(int32_t index);
    // Button 0 is the left one.
    static bool GetMouseButton(int32_t button) { return button == 0 && mouseHeld; }
    static bool GetMouseButtonDown(int32_t button) { return button == 0 && mouseDown; }
    static bool GetMouseButtonUp(int32_t button) { return button == 0 && mouseUp; }
    static Vector3 MousePosition() { return mousePosition; }

    // What the device reports.
    static void SetTouches(std::vector<Touch> value) { touches = std::move(value); }
    static void SetMouse(const Vector3& position, bool leftHeld);
    // Back to no touch and no button (tests).
    static void Reset();

private:
    friend class Runtime;
    // At the start of a frame.
    static void BeginFrame();

    static inline std::vector<Touch> touches;
    static inline Vector3 mousePosition;
    static inline bool mouseHeld = false;
    static inline bool mouseHeldBefore = false;
    static inline bool mouseDown = false;
    static inline bool mouseUp = false;
};

} // namespace engine
