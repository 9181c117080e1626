// ScheduleSystem: the event schedule component on the persistent game-system object; so far its reserved-event cache and held-back event.
#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/Component.h"

namespace kingdom {

class ScheduleSystem : public engine::Component {
public:
    std::string_view TypeName() const override { return "ScheduleSystem"; }

    // Drops the reserved-event cache. At the first period of the morning the day's event list is
    // built again, which comes with the schedule's event tables.
    void CleanupCacheEventReserve();
    // True while an event for the player is held back; none is held before the schedule runs.
    bool IsSkipTimeEvent() const { return false; }

    // True while the player leaves a dungeon for an accepted event: from the moment the dungeon is
    // told to end until the player is out of it.
    static inline bool isReservedEvent = false;
};

} // namespace kingdom
