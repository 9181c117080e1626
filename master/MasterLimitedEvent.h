// MasterLimitedEvent: one row of the limited-event master table; so far its id and active period.
#pragma once

#include <cstdint>
#include <string>

namespace kingdom {

struct MasterLimitedEvent {
    int32_t eventId = 0;
    std::string begDate; // "yyyy-MM-dd HH:mm:ss"
    std::string endDate;

    // The server-corrected now lies in [begDate, endDate); false without a game-system object.
    bool IsActiveDate() const;
};

} // namespace kingdom
