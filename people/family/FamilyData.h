// FamilyData: a household (id, family name, marriage day, home, up to eight members by slot), its rules and its saved record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/util/EnumTable.h"
#include "world/areas/AreaName.h"

namespace kingdom {

class GameDate;

// Households outlive their members; the world registry lists them all (WorldData::ListFamilys).
class FamilyData {
public:
    // Slots 0 and 1 are the parents' (the parent zone), 2 to 7 the children's in order of birth;
    // Limit stands for a person who is not a member.
#define KINGDOM_FAMILY_INDEX(X)                                                                      \
    X(Leader, 0) X(Partner, 1) X(Successor, 2) X(Child2nd, 3) X(Child3rd, 4) X(Child4th, 5)            \
    X(Child5th, 6) X(Child6th, 7) X(Limit, 8)
    KINGDOM_ENUM_IN_CLASS(FamilyIndex, uint8_t, KINGDOM_FAMILY_INDEX)
#undef KINGDOM_FAMILY_INDEX

    using Members = tsl::ordered_map<FamilyIndex, uint32_t>;
    static constexpr size_t MaxMembers = 8;

    // The household of a single adult: a new id, the person as leader, no marriage day, last
    // access today; drops the house-leader table. Null when no unused id can be had.
    static std::shared_ptr<FamilyData> Create(uint32_t person, std::string_view familyName, AreaName home);
    // The household a marriage founds: a new id unused by any household of the world, marriage day
    // and last access today (the day passed in is not used), leader and partner in their slots;
    // drops the house-leader table. Null when no unused id can be had: the marriage then fails
    // rather than two households sharing an id.
    static std::shared_ptr<FamilyData> CreateMarried(std::string_view familyName, AreaName home, uint32_t leader,
                                                     uint32_t partner, const GameDate* marriageDay);

    ~FamilyData();
    FamilyData(const FamilyData&) = delete;
    FamilyData& operator=(const FamilyData&) = delete;

    // The next id of the kingdom's household counter, 0 when it is exhausted; marks households
    // changed when not 0.
    static uint32_t NewSerialID();

    uint32_t FamilyId() const { return familyId; }
    const std::string& Name() const { return name; }
    // Cut at a character boundary to what a record holds; marks households changed.
    void SetName(std::string_view value);
    const std::shared_ptr<GameDate>& MarriageDay() const { return marriageDay; }
    AreaName HomeArea() const { return static_cast<AreaName>(homeArea); }
    const std::shared_ptr<GameDate>& LastAccess() const { return lastAccess; }
    // The member map; null for an emptied household.
    const std::shared_ptr<Members>& DicPersons() const { return dicPersons; }

    // The person in the slot; 0 for an empty slot or an index above 7.
    uint32_t Who(FamilyIndex index) const;
    uint32_t Leader() const { return Who(FamilyIndex::Leader); }
    uint32_t Husband() const { return Who(FamilyIndex::Partner); }
    // The slot of the person, Limit when absent.
    FamilyIndex Find(uint32_t person) const;
    bool IsParentZone(uint32_t person) const;
    bool IsChildZone(uint32_t person) const;

    // The child takes the slot numbered by the member count; false for id 0 or a household of
    // fewer than two or more than seven members.
    bool AddChild(uint32_t child);
    // Moves the household to a new home; drops the house-leader table.
    bool ChangeHome(AreaName newHome);
    // The partner becomes leader and the leader partner; true at once for the leader; false for
    // id 0, anyone else, or while the leader holds a post that keeps the house.
    bool ChangeLeader(uint32_t person);
    int32_t CountChildren() const;
    uint32_t GetLastChildID() const;
    std::vector<uint32_t> GetChildrenID() const;
    // Every member id in slot order.
    std::vector<uint32_t> ListFamilys() const;
    // Fewer than two members, or no member alive; a living member renews the last access.
    bool IsEmpty();
    // Empties the household (id 0).
    void Clean();

    // Load repairs: drops babies, born or unborn, whose creature record is missing from the
    // youngest end; closes the gap a missing baby left.
    bool RecoverData3599();
    bool RecoverBaby4150(uint32_t person);

    // familyId (uint32; 0 or no members writes it alone), name, marriage day with presence byte,
    // home (uint16), member count (byte) with slot and id each, last access with presence byte.
    void Save5792() const;
    // The fewest bytes a saved household takes (its id alone).
    static constexpr size_t LeastSavedBytes = 4;
    // A household with id 0 and nothing else when the id read is 0. Clears the change flag.
    static std::shared_ptr<FamilyData> Load5792();

    // Some household changed since the households were last saved.
    static bool IsChanged() { return changeFlag; }
    static void ChangeCancel() { changeFlag = false; }

private:
    FamilyData() = default;

    // A non-zero id that no household of the world has, 0 when none can be had.
    static uint32_t UniqueSerialID();
    void Touch();
    static bool IsChildSlot(FamilyIndex index);

    uint32_t familyId = 0;
    std::string name;
    std::shared_ptr<GameDate> marriageDay;
    uint16_t homeArea = 0;
    std::shared_ptr<Members> dicPersons;
    std::shared_ptr<GameDate> lastAccess;

    static inline bool changeFlag = false;
};

} // namespace kingdom
