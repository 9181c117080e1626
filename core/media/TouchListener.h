// TouchListener: on the field camera, turns touches (or the mouse on a desktop) into taps left to the UI, "touchEvent" messages to scene objects, the virtual joystick's walk of the player and the double tap's action key.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/TouchData.h"

namespace engine {
class Camera;
}

namespace kingdom {

class VirtualJoyStick;

class TouchListener : public engine::Component {
public:
    static constexpr float playerMoveAccuracy = 1.0f;
    // Pixels a finger must travel from where it went down on the UI before it drives the joystick.
    static constexpr float DragThreshold = 40.0f;

    std::string_view TypeName() const override { return "TouchListener"; }

    // One touch sample at a screen point.
    void TouchEvent(const engine::Vector3& position, engine::TouchPhase phase);
    void DoubleTap();
    // Where the player's walk aims for a knob offset k (each component -1 to 1): ahead of the
    // camera on the ground by k.y, to its right by k.x. Straight down the camera has no ahead.
    static engine::Vector3 WalkTarget(const engine::Vector3& from, const engine::Vector3& cameraForward,
                                      const engine::Vector3& cameraRight, const engine::Vector2& knob);
    const engine::Vector3& OldPos() const { return oldPos; }

protected:
    void Update() override;

private:
    engine::Camera* camera();
    VirtualJoyStick* joyStick();
    void joyStickEvent(const engine::Vector3& position, engine::TouchPhase phase, bool onUI);

    engine::Ref<engine::Camera> _camera;
    engine::Ref<VirtualJoyStick> _joyStick;
    engine::Vector3 oldPos;
};

} // namespace kingdom
