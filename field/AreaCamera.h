// AreaCamera: the field camera of an area scene; so far the switch of its drawing, its zoom flag and its target.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace kingdom {

// The placement, the parameter sets and the light settings come with the field camera's own
// behaviour; until then the controllers' calls keep their flags.
class AreaCamera : public engine::Component {
public:
    std::string_view TypeName() const override { return "AreaCamera"; }

    // The camera draws the field while set; a scripted event that moves the player switches it off
    // and takes over the screen.
    bool cameraEnabled = true;

    // True selects the zoom parameter set.
    bool IsZoom() const { return isZoom; }
    void SetIsZoom(bool value)
    {
        isZoom = value;
        // pending: placing the camera by its parameter sets
    }

    // Shows the light setting of the present moment's camera type.
    void RefleshLightSetting(bool /*isAnimation*/)
    {
        // pending: the camera types and their light settings
    }

    // Follows the object; unless an event warp runs, the camera draws exactly when there is one.
    void SetTarget(engine::GameObject* value, bool eventWarpPlayerFlag)
    {
        target = value;
        if (!eventWarpPlayerFlag) {
            cameraEnabled = value != nullptr;
        }
    }
    engine::GameObject* Target() const { return target.Get(); }

private:
    bool isZoom = false;
    engine::Ref<engine::GameObject> target;
};

} // namespace kingdom
