// CompanyLeaders: the kingdom's council, a chairperson and one deputy per working company, with its saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/util/EnumTable.h"
#include "people/HumanData.h"
#include "people/ManID.h"

namespace kingdom {

// The council's repairing reads, elections and the year-end renewal come with the council's own
// rules; this holds the seats and their record.
class CompanyLeaders {
public:
#define KINGDOM_LEADERS_GROUPS(X) X(Knight, 0) X(Striker, 1) X(Gunner, 2) X(Farmer, 3) X(Limit, 4)
    KINGDOM_ENUM_IN_CLASS(Groups, int32_t, KINGDOM_LEADERS_GROUPS)
#undef KINGDOM_LEADERS_GROUPS

    // The seat of a citizen group: Knight, Striker, Gunner and Farmer have one, every other Limit.
    static Groups ConvertGroup(HumanData::Group group);

    // No chairperson, no seats, changed.
    CompanyLeaders() = default;

    // The stored chairperson is this citizen (no repair).
    bool IsLeader(const HumanData* man) const;
    const std::optional<ManID>& StoredLeader() const { return leader; }
    void SetStoredLeader(std::optional<ManID> value) { leader = std::move(value); }
    // The deputies by seat, an id of 0 for an empty seat; none without seats.
    const std::optional<std::vector<ManID>>& Seats() const { return members; }
    void SetSeats(std::optional<std::vector<ManID>> value) { members = std::move(value); }

    bool IsChanged() const { return changed; }
    void SetIsChanged(bool value) { changed = value; }

    // The chairperson as a citizen reference, the seat count (byte) and each seat's id.
    void Save5792() const;
    static std::shared_ptr<CompanyLeaders> Load5792();

private:
    bool changed = true;
    std::optional<ManID> leader;
    std::optional<std::vector<ManID>> members;
};

} // namespace kingdom
