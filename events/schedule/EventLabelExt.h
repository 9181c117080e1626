// EventLabelExt: the groups of event labels that the institutions and the event actors ask for.
#pragma once

#include "events/schedule/EventLabel.h"

namespace kingdom {

class EventLabelExt {
public:
    using EventLabel = kingdom::EventLabel;

    // The openings, rounds and closings of the dragon drop cup, the two tournaments and the league.
    static bool IsFightEvent(EventLabel label);
    // The new year of the knights, strikers, gunners and farmers.
    static bool IsNewYearEvent(EventLabel label);
    // The year end of the knights, strikers, gunners and farmers.
    static bool IsYearEndEvent(EventLabel label);
};

} // namespace kingdom
