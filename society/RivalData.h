// RivalData: the player's yearly rivals and their catch-up with the player.
#pragma once

namespace kingdom {

class RivalData {
public:
    RivalData() = default;

    // The catch-up step, run by the clock on the changes of the part of the day within a day.
    void HoseiDaily();
};

} // namespace kingdom
