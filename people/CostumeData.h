// CostumeData: the costume item a being wears (0 when none), the keys of the default-costume table and the saved record.
#pragma once

#include <cstdint>
#include <memory>

#include "core/util/EnumTable.h"
#include "people/ProfileData.h"

namespace kingdom {

class MasterCostume;
struct MasterItem;

// Never changed after construction: dressing or undressing gives the being a new CostumeData.
class CostumeData {
public:
    // Keys of the default-costume table, by level: job, marriage state, situation.
#define KINGDOM_COSTUME_KEY_JOB(X)                                                                   \
    X(king, 0) X(child, 1) X(knight, 2) X(striker, 3) X(gunner, 4) X(farmer, 5) X(temple, 6)           \
    X(traveler, 7) X(people, 8) X(baby, 9) X(steward1, 10) X(steward2, 11) X(royal, 12) X(imu, 13)     \
    X(student, 14)
    KINGDOM_ENUM_IN_CLASS(keyJob, int32_t, KINGDOM_COSTUME_KEY_JOB)
#undef KINGDOM_COSTUME_KEY_JOB

#define KINGDOM_COSTUME_KEY_MARRY(X) X(elder, 0) X(marriaged, 1) X(single, 2)
    KINGDOM_ENUM_IN_CLASS(keyMarry, int32_t, KINGDOM_COSTUME_KEY_MARRY)
#undef KINGDOM_COSTUME_KEY_MARRY

#define KINGDOM_COSTUME_KEY_AREA(X) X(white, 0) X(black, 1) X(ddwin, 2) X(ddhome, 3) X(naked, 4) X(home, 5) X(normal, 6)
    KINGDOM_ENUM_IN_CLASS(keyArea, int32_t, KINGDOM_COSTUME_KEY_AREA)
#undef KINGDOM_COSTUME_KEY_AREA

    // Which situations may change the costume shown (bits; 3 = both).
#define KINGDOM_COSTUME_AUTO_CHANGE_TYPE(X) X(None, 0) X(Environment, 1) X(Event, 2)
    KINGDOM_ENUM_IN_CLASS(AutoChangeType, int32_t, KINGDOM_COSTUME_AUTO_CHANGE_TYPE)
#undef KINGDOM_COSTUME_AUTO_CHANGE_TYPE

    explicit CostumeData(uint32_t itemId = 0) : current(itemId) {}

    // The worn item id.
    uint32_t Current() const { return current; }
    // The worn item's master row, or null.
    const MasterItem* Item() const;

    // The costume row id a costume item dresses for the sex (the second effect value for a woman,
    // the first otherwise); 0 for an unknown item or one that dresses no costume.
    static uint32_t GetItemCostumeId(const MasterItem* item, ProfileData::SexCode sex);
    static uint32_t GetItemCostumeId(uint32_t itemId, ProfileData::SexCode sex);
    // That costume row, null for id 0 or an unknown row.
    static const MasterCostume* GetItemCostume(const MasterItem* item, ProfileData::SexCode sex);
    static const MasterCostume* GetItemCostume(uint32_t itemId, ProfileData::SexCode sex);
    uint32_t ItemCostumeId(ProfileData::SexCode sex) const { return GetItemCostumeId(current, sex); }
    const MasterCostume* ItemCostume(ProfileData::SexCode sex) const { return GetItemCostume(current, sex); }

    // The job key of a job title number (stored character slots); people for anything else.
    static keyJob getKeyJob(uint8_t jobTitle);

    // The worn item id as one uint32.
    void Save5792() const;
    static std::shared_ptr<CostumeData> Load5792();

private:
    uint32_t current = 0; // the worn costume item, 0 when none
};

} // namespace kingdom
