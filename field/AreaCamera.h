// AreaCamera: the field camera of an area scene; so far the switch of its drawing.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace kingdom {

class AreaCamera : public engine::Component {
public:
    std::string_view TypeName() const override { return "AreaCamera"; }

    // The camera draws the field while set; a scripted event that moves the player switches it off
    // and takes over the screen.
    bool cameraEnabled = true;
};

} // namespace kingdom
