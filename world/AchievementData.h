// AchievementData: the player's achievement record; so far its kinds, which the design tables name.
#pragma once

#include <cstdint>

#include "core/util/EnumTable.h"
#include "world/AchievementKindList.h"

namespace kingdom {

class AchievementData {
public:
    // None (0) is no achievement.
    KINGDOM_ENUM_IN_CLASS(Kind, uint16_t, KINGDOM_ACHIEVEMENT_KIND)
};

} // namespace kingdom
