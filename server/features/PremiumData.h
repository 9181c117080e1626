// PremiumData: the end of the premium membership as the server's answers report it, and the report of premium tickets.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/util/DateTime.h"

namespace kingdom {

class PremiumRequest;

class PremiumData {
public:
    // A new ticket may be used only while fewer whole days remain.
    static constexpr int32_t BuyLimitDays = 30;
    // The sends a ticket report is allowed.
    static constexpr int32_t BuyRetryCount = 10;

    // From an answer object holding "premium" with a non-empty text: the end date (an unreadable
    // text gives the server-corrected now); true when it was taken.
    static bool UpdatePremium(const nlohmann::ordered_json& json);
    // No membership known (the title screen and the removal of an account).
    static void CleanCache() { endPremium = DateTime::MinValue(); }
    static const DateTime& LimitDate() { return endPremium; }
    // The end date in display form.
    static std::string LimitDateText();
    // The server-corrected now is before the end.
    static bool IsPremium();
    // The time left, zero unless the end's year is above 2014 and the end lies ahead.
    static TimeSpan RemainTimeSpan();
    static int32_t RemainTotalDays() { return RemainTimeSpan().Days(); }
    static bool IsBuyPremium() { return RemainTotalDays() < BuyLimitDays; }
    // Reports count tickets of the item (nothing below 1); the request is kept in Request.
    static void Buy(uint32_t what, int32_t count);
    // The last ticket report made; cleared when an answer brings a new end.
    static const std::shared_ptr<PremiumRequest>& Request() { return request; }

    // A report that used up its sends, so that the tickets already taken from the bag are not lost.
    static void KeepFailedTicket(uint32_t what, int32_t count) { pendingTicket = {what, count}; }
    static bool HasPendingTicket() { return pendingTicket.has_value(); }
    // Sends a kept failed report again (the retry of the communication-error alert).
    static void RetryPendingTicket();

    // Back to the start of the program.
    static void ResetClassState();

private:
    struct Ticket {
        uint32_t what = 0;
        int32_t count = 0;
    };

    static inline DateTime endPremium = DateTime::MinValue();
    static inline std::shared_ptr<PremiumRequest> request;
    static inline std::optional<Ticket> pendingTicket;
};

} // namespace kingdom
