// TutorialData: the player's tutorial progress and the hooks that raise due guides.
#pragma once

namespace kingdom {

class TutorialData {
public:
    TutorialData() = default;

    // Shows the player the guides keyed by time ("year", "day", "hour", "mission") that are due;
    // the clock calls it when the part of the day changes to one other than the morning.
    void ChangeTime();
};

} // namespace kingdom
