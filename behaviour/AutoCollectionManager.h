// AutoCollectionManager: the player's automatic repetition of gathering (so far its action test).
#pragma once

#include <cstdint>

#include "world/WorldData.h"

namespace kingdom {

class Animal;
class HumanData;

// A static switch without instances; the switch, its wait counter and the automatic starts join
// with the field's gathering.
class AutoCollectionManager {
public:
    AutoCollectionManager() = delete;

    // The citizen is the player and its current action is picking plants, mining, collecting herbs
    // or collecting at the river.
    static bool TestAction(const HumanData* citizen);
    // For the player: switches automatic gathering off and resets its wait counter.
    static void Cancel(const HumanData* citizen);
    // Switched on, premium membership active and the player's action a gathering.
    static bool IsEnableAutoCollection();
    static bool IsAuto() { return isAuto; }
    static void SetIsAuto(bool value) { isAuto = value; }
    static int32_t WaitCounter() { return waitCounter; }
    // Automatic gathering may start for the actor at a zone of the tag.
    static bool IsAutoStartCollection(const Animal* /*actor*/, WorldData::Tag /*tag*/)
    {
        // pending: the automatic gathering's start test
        return false;
    }

private:
    static inline bool isAuto = false;
    static inline int32_t waitCounter = 0;
};

} // namespace kingdom
