// EventLabel: the label of a scheduled event (ScheduleSystem::EventLabel), apart so that the records can name it without the schedule.
#pragma once

#include <cstdint>

#include "core/util/EnumTable.h"
#include "events/schedule/EventLabelList.h"

namespace kingdom {

KINGDOM_ENUM(EventLabel, int32_t, KINGDOM_EVENT_LABEL)

} // namespace kingdom
