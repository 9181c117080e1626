// ScheduleSystem: the event schedule component on the persistent game-system object; so far its reserved-event cache, held-back event and guide test.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/engine/Component.h"

namespace kingdom {

class GameDate;

class ScheduleSystem : public engine::Component {
public:
    std::string_view TypeName() const override { return "ScheduleSystem"; }

    // Drops the reserved-event cache. At the first period of the morning the day's event list is
    // built again, which comes with the schedule's event tables.
    void CleanupCacheEventReserve();
    // The schedule's work at a moment of the clock: at the first period of the morning the day's
    // event list is built; every period's events are started or resolved silently.
    void Check(const GameDate& now);
    // True while an event for the player is held back; none is held before the schedule runs.
    bool IsSkipTimeEvent() const { return false; }
    // A guide panel may open now: no guide is shown, no event warp runs and no event of the
    // player is held back.
    bool TestCollisionGuideEvent() const;
    // Announces the player's held-back event, if any; cb follows an accepted announcement.
    void PrintDelayPanel(std::function<void()> cb);

    // True while the player leaves a dungeon for an accepted event: from the moment the dungeon is
    // told to end until the player is out of it.
    static inline bool isReservedEvent = false;
};

} // namespace kingdom
