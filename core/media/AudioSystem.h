// AudioSystem: the game's music and sound component on the persistent game-system object; so far its pause hook.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace kingdom {

class AudioSystem : public engine::Component {
public:
    std::string_view TypeName() const override { return "AudioSystem"; }

    // The application was paused (true) or resumed (false). Pausing leaves the music playing; on
    // resume the last requested track starts again after 0.01 s, which the music player does once
    // it exists.
    void PauseBGM(bool pause);
    // The last call's flag.
    bool IsPausedBGM() const { return pausedBGM; }

private:
    bool pausedBGM = false;
};

} // namespace kingdom
