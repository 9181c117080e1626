// MasterPremium: one premium-ticket row: an item id that turns into premium membership time within a real date range.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "economy/ItemLabel.h"
#include "master/MasterJson.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

class MasterPremium {
public:
    static constexpr std::string_view SerialTypeName = "MasterPremium";
    // The premium ticket item, a premium ticket whatever the table holds.
    static constexpr uint32_t PremiumTicketId = ItemLabel::PremiumTicket;

    MasterPremium() = default;
    // Every key is optional; nullopt when a number does not read or a value is no JSON string.
    static std::optional<MasterPremium> FromJson(const engine::JsonValue& row);
    static MasterPremium FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t PremiumId() const { return premiumId; }
    uint32_t TicketId() const { return ticketId; }
    uint32_t AddHourValue() const { return addHour; }
    const std::optional<std::string>& BegDate() const { return begDate; }
    const std::optional<std::string>& EndDate() const { return endDate; }
    const std::optional<std::string>& Date() const { return date; }
    // begDate <= the server-corrected now < endDate; false without a game-system object or a date.
    bool IsActiveDate() const;

private:
    static const MasterRowReader<MasterPremium>& reader();

    uint32_t premiumId = 0;
    uint32_t ticketId = 0;
    uint32_t addHour = 0;
    std::optional<std::string> begDate;
    std::optional<std::string> endDate;
    std::optional<std::string> date;
};

} // namespace kingdom
