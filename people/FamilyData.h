// FamilyData: a household (id, family name, home, up to eight members by slot) and its saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <tsl/ordered_map.h>

#include "core/util/EnumTable.h"
#include "world/AreaName.h"

namespace kingdom {

class GameDate;

// Households outlive their members; the world registry lists them all. Founding, moving house,
// children and leaders join with the households of citizens; the record and its slots are here.
class FamilyData {
public:
    // Slots 0 and 1 are the parents' (the parent zone), 2 to 7 the children's in order of birth;
    // Limit stands for a person who is not a member.
#define KINGDOM_FAMILY_INDEX(X)                                                                      \
    X(Leader, 0) X(Partner, 1) X(Successor, 2) X(Child2nd, 3) X(Child3rd, 4) X(Child4th, 5)            \
    X(Child5th, 6) X(Child6th, 7) X(Limit, 8)
    KINGDOM_ENUM_IN_CLASS(FamilyIndex, uint8_t, KINGDOM_FAMILY_INDEX)
#undef KINGDOM_FAMILY_INDEX

    ~FamilyData();
    FamilyData(const FamilyData&) = delete;
    FamilyData& operator=(const FamilyData&) = delete;

    uint32_t FamilyId() const { return familyId; }
    const std::string& Name() const { return name; }
    const std::shared_ptr<GameDate>& MarriageDay() const { return marriageDay; }
    AreaName HomeArea() const { return static_cast<AreaName>(homeArea); }
    const std::shared_ptr<GameDate>& LastAccess() const { return lastAccess; }

    // The person in the slot; 0 for an empty slot or an index above 7.
    uint32_t Who(FamilyIndex index) const;
    uint32_t Leader() const { return Who(FamilyIndex::Leader); }
    uint32_t Husband() const { return Who(FamilyIndex::Partner); }
    // The slot of the person, Limit when absent.
    FamilyIndex Find(uint32_t person) const;
    bool IsParentZone(uint32_t person) const;
    bool IsChildZone(uint32_t person) const;

    // familyId (uint32; 0 or no members writes it alone), name, marriage day with presence byte,
    // home (uint16), member count (byte) with slot and id each, last access with presence byte.
    void Save5792() const;
    // A household with id 0 and nothing else when the id read is 0. Clears the change flag.
    static std::shared_ptr<FamilyData> Load5792();

    // Some household changed since the households were last saved.
    static bool IsChanged() { return changeFlag; }
    static void ChangeCancel() { changeFlag = false; }

private:
    FamilyData() = default;

    uint32_t familyId = 0;
    std::string name;
    std::shared_ptr<GameDate> marriageDay;
    uint16_t homeArea = 0;
    std::shared_ptr<tsl::ordered_map<FamilyIndex, uint32_t>> dicPersons;
    std::shared_ptr<GameDate> lastAccess;

    static inline bool changeFlag = false;
};

} // namespace kingdom
