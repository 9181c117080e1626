// MasterDateWindow: the real-date window test that the event, notice, premium and gacha rows share.
#pragma once

#include <optional>
#include <string>

namespace kingdom {

class MasterDateWindow {
public:
    // begDate <= the server-corrected now < endDate; false when either text is absent or empty,
    // or without a game-system object.
    static bool IsNowWithin(const std::optional<std::string>& begDate, const std::optional<std::string>& endDate);
};

} // namespace kingdom
