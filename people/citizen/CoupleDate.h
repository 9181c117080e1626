// CoupleDate: a citizen's reservation of a date: the partner, the part of the day and the meeting area, with its saved record.
#pragma once

#include <cstdint>
#include <memory>

#include "world/areas/AreaName.h"
#include "world/calendar/GameDate.h"

namespace kingdom {

class HumanData;

// Each of the two partners holds its own copy; the partner's record is remembered without
// ownership after the first lookup.
class CoupleDate {
public:
    // An empty reservation: no partner.
    CoupleDate() = default;
    // A date with that partner (none gives partner 0).
    CoupleDate(const std::shared_ptr<HumanData>& partner, GameDate::Hour hour, AreaName rendezvous);
    // A date with the partner of that id (the partner is looked up when first asked).
    CoupleDate(uint32_t partnerId, GameDate::Hour hour, AreaName rendezvous);
    CoupleDate(const CoupleDate&) = default;
    CoupleDate& operator=(const CoupleDate&) = default;

    // The partner's id; 0 for none.
    uint32_t Who() const { return you; }
    // The partner's record: the remembered one, else the citizen of that id, remembered for later
    // calls; none when not found.
    std::shared_ptr<HumanData> Data() const;
    // The part of the day as stored (a stored value need not be a known part of the day).
    GameDate::Hour When() const { return static_cast<GameDate::Hour>(hour); }
    AreaName Rendezvous() const { return static_cast<AreaName>(rendezvous); }

    // Partner id (uint32); only for a partner: part of the day (1 byte), meeting area (uint16).
    void Save5792() const;
    static std::shared_ptr<CoupleDate> Load5792();

private:
    uint32_t you = 0;
    mutable std::weak_ptr<HumanData> hData;
    uint8_t hour = 0;
    uint16_t rendezvous = 0;
};

} // namespace kingdom
