// PremiumData: the end of the premium membership as the server's answers report it.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/util/DateTime.h"

namespace kingdom {

class PremiumData {
public:
    // From an answer object holding "premium" with a non-empty text: the end date (an unreadable
    // text gives the server-corrected now); true when it was taken.
    static bool UpdatePremium(const nlohmann::ordered_json& json);
    // No membership known (the title screen and the removal of an account).
    static void CleanCache() { endPremium = DateTime::MinValue(); }
    static const DateTime& LimitDate() { return endPremium; }
    // The server-corrected now is before the end.
    static bool IsPremium();

private:
    static inline DateTime endPremium = DateTime::MinValue();
};

} // namespace kingdom
