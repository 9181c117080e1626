// JobTitle: a citizen's current job title and the titles it held before, with its saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/util/EnumTable.h"

namespace kingdom {

class JobTitle {
public:
    // The titles; stored as one unsigned byte, the numbers are not contiguous.
#define KINGDOM_JOB_TITLE_INDEX(X)                                                                   \
    X(Unknown, 0) X(King, 1) X(KingHusband, 2) X(KingSuccessor, 3) X(KingChild, 4)                   \
    X(KingHusbandOld, 5) X(KingChildOld, 6) X(Chairperson, 7) X(ChairpersonOld, 8)                   \
    X(KnightCaptain, 9) X(KnightHeavy, 10) X(KnightLight, 11) X(StrikerCaptain, 14)                  \
    X(StrikerLeader, 15) X(Striker, 16) X(StrikerHonorary, 17) X(GunnerMaster, 19)                   \
    X(GunnerLeader, 20) X(Gunner, 21) X(FarmerLeader, 24) X(FarmerSubLeader, 25)                     \
    X(FarmerCaretakers, 26) X(FarmerAdmin, 27) X(PriestMaster, 30) X(Priest, 31) X(MikoMaster, 32)   \
    X(Miko, 33) X(People, 38) X(Student, 39) X(Toddler, 40) X(Baby, 41) X(Traveler, 42) X(Imu, 43)   \
    X(Mofu, 44) X(Rada, 45) X(BeforeKing, 47)
    KINGDOM_ENUM_IN_CLASS(Index, uint8_t, KINGDOM_JOB_TITLE_INDEX)
#undef KINGDOM_JOB_TITLE_INDEX

    // The history holds at most this many entries in the file (its count is one byte).
    static constexpr size_t MaxSavedHistory = 255;

    JobTitle() = default;
    explicit JobTitle(Index init) : jv(static_cast<uint8_t>(init)) {}
    JobTitle(const JobTitle& copy) = default;
    JobTitle& operator=(const JobTitle&) = default;

    // Current title (1 byte), history count (1 byte, 0 for none), the entries oldest first.
    void Save5792() const;
    static std::shared_ptr<JobTitle> Load5792();

private:
    uint8_t jv = 0;                           // the current title
    std::optional<std::vector<Index>> listOld; // former titles, oldest first; none until the first
};

} // namespace kingdom
