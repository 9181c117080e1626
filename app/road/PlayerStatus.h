// PlayerStatus: the player's state as the headless game tells it on one line: place, date and time of day, money, bag, HP and the kingdom's size.
#pragma once

#include <cstdint>
#include <string>

#include "world/areas/AreaName.h"

namespace kingdom::road {

class PlayerStatus {
public:
    // "status: Tristan Yarrow in Port 1 (area_port1), year 192 day 3 Morning 1, money 500, 6 items in
    // the bag, HP 401/401, 17 citizens": the bag's items counted together; the HP of the player's fighter
    // in a battle, in a dungeon its party member's, else the HP a field battle would give it; "status:
    // no player" without one.
    static std::string Line();
    // The world's day count; -1 without a world.
    static int32_t DayIndex();
    // "year 192 day 3": days counted from 1, as the calendar shows them.
    static std::string DateText(int32_t dayIndex);
    // "Port 1 (area_port1)": the shown name and the area's id.
    static std::string AreaText(AreaName area);
};

} // namespace kingdom::road
