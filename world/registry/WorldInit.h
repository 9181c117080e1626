// WorldInit: the start of a new game from the starting data, and the kingdom's work on the fixed days of the year.
#pragma once

#include <cstdint>

namespace kingdom {

// Keeps no state: everything it changes lives in the world registry.
class WorldInit {
public:
    // Starts a new game: the file store loads the starting data into the save slot; only when
    // that succeeded does the kingdom level start again from 0.
    WorldInit();

    // Today's calendar work, once at the start of every day: the common daily resets, then the
    // work of the day of the year. The gold paid to the player today (support gold or pay), else 0.
    static int32_t InitialyzeDaily();
    // The martial support of day 19 under the martial-promotion policy: every living adult knight,
    // striker and gunner gets 2500 gold (5000 under the martial emphasis). The amount when the
    // player was among the paid, else 0.
    static int32_t fighterSupportGold();
};

} // namespace kingdom
