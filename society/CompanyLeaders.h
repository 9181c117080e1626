// CompanyLeaders: the kingdom's council, a chairperson and one deputy per working company, with its saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/util/EnumTable.h"
#include "people/being/ManID.h"
#include "people/citizen/HumanGroup.h"

namespace kingdom {

class HumanData;

// The council repairs itself when read: a chairperson or deputy who died, became king or left
// the seat's company is replaced on the spot.
class CompanyLeaders {
public:
#define KINGDOM_LEADERS_GROUPS(X) X(Knight, 0) X(Striker, 1) X(Gunner, 2) X(Farmer, 3) X(Limit, 4)
    KINGDOM_ENUM_IN_CLASS(Groups, int32_t, KINGDOM_LEADERS_GROUPS)
#undef KINGDOM_LEADERS_GROUPS

    // The seat of a citizen group: Knight, Striker, Gunner and Farmer have one, every other Limit.
    static Groups ConvertGroup(HumanGroup group);

    // No chairperson, no seats, changed.
    CompanyLeaders() = default;

    using HumanList = std::vector<std::shared_ptr<HumanData>>;

    // The chairperson, repaired when read (see the source); null on the morning of day 29, and
    // that afternoon while none is set.
    std::shared_ptr<HumanData> Leader();
    // Makes the citizen chairperson (job Chairperson) and fills the four seats anew; changed,
    // also for null (which changes nothing else).
    void SetLeader(const std::shared_ptr<HumanData>& man);
    // The stored chairperson is this citizen (no repair).
    bool IsLeader(const HumanData* man) const;
    // The citizen is the chairperson as Leader returns it (with repair).
    bool TestPresident(const HumanData* man);
    // The chairperson's group, Unknown without one.
    HumanGroup GetLeaderCompany();
    // The seat's living deputy (refilled when it fell vacant while a chairperson sits).
    std::shared_ptr<HumanData> GetMember(Groups group);
    // The living deputies that still fit their seats, in seat order; vacated seats refilled.
    HumanList Members();
    // The citizen is the chairperson or a deputy of one of the four seats.
    bool IsMember(const HumanData* man);
    // The council members recorded for the year's events.
    HumanList EventMembers() const;
    // A citizen left the kingdom: the seats and the chair are read (and so repaired).
    void Kill(const HumanData* dead);
    // Year end: the chair falls vacant and the four next chiefs take the seats.
    void ResetLeaders30th();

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
    // The raw seat entry, null outside the seats.
    const ManID* getMember(Groups group) const;
    // Seats the citizen (a living one) and gives it the title Leaders; changed.
    void setMember(Groups group, const std::shared_ptr<HumanData>& man);
    void resetMember(Groups group);
    // The old chairperson (when another) becomes ChairpersonOld; then ref is stored.
    void setNewLeader(const std::optional<ManID>& ref);

    bool changed = true;
    std::optional<ManID> leader;
    std::optional<std::vector<ManID>> members;
};

} // namespace kingdom
