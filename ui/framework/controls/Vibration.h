// Vibration: one short vibration of the device when it can vibrate and the player's option allows it.
#pragma once

namespace kingdom {

class Vibration {
public:
    static void Play();
};

} // namespace kingdom
