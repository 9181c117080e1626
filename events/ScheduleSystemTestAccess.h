// ScheduleSystemTestAccess: lets tests line up the events that happen after the held one.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "events/ScheduleSystem.h"

namespace kingdom {

class ScheduleSystemTestAccess {
public:
    using Pending = std::optional<std::vector<std::shared_ptr<ScheduleSystem::delayEventPC>>>;
    static Pending& NowEvents(ScheduleSystem& schedule) { return schedule.listNowEvent; }
};

} // namespace kingdom
