// AutoCollectionManager: the player's automatic repetition of gathering (so far its action test).
#pragma once

namespace kingdom {

class HumanData;

// A static switch without instances; the switch, its wait counter and the automatic starts join
// with the field's gathering.
class AutoCollectionManager {
public:
    AutoCollectionManager() = delete;

    // The citizen is the player and its current action is picking plants, mining, collecting herbs
    // or collecting at the river.
    static bool TestAction(const HumanData* citizen);
};

} // namespace kingdom
