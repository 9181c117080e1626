// The scene component that polls the HTTP facility once a frame.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace engine {

// Put one on a scene object that lives as long as transfers run (the persistent game-system
// object): its Update runs before the frame's routines, so a routine waiting on a transfer sees
// it done in the frame its answer arrived.
class HttpPoller : public Component {
public:
    std::string_view TypeName() const override { return "HttpPoller"; }

protected:
    void Update() override;
};

} // namespace engine
