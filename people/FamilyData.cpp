// FamilyData: the member slots and the saved record of a household.
#include "people/FamilyData.h"

#include "core/storage/SaveManager.h"
#include "world/GameDate.h"

namespace kingdom {

FamilyData::~FamilyData() = default;

// Limit and any higher number fail the range test, so the result of Find can be passed in directly
// and gives 0 for a person who is not a member.
uint32_t FamilyData::Who(FamilyIndex index) const
{
    if (!dicPersons || static_cast<uint8_t>(index) > static_cast<uint8_t>(FamilyIndex::Child6th)) {
        return 0;
    }
    auto it = dicPersons->find(index);
    return it == dicPersons->end() ? 0 : it->second;
}

// Walks the slots in stored order and returns the first match. Person 0 gets no special treatment
// here: a slot that stores 0 would match it.
FamilyData::FamilyIndex FamilyData::Find(uint32_t person) const
{
    if (dicPersons) {
        for (const auto& [index, id] : *dicPersons) {
            if (id == person) {
                return index;
            }
        }
    }
    return FamilyIndex::Limit;
}

bool FamilyData::IsParentZone(uint32_t person) const
{
    // Refused before Find, because 0 means nobody and must not match a slot that stores 0.
    if (person == 0) {
        return false;
    }
    const FamilyIndex index = Find(person);
    return index == FamilyIndex::Leader || index == FamilyIndex::Partner;
}

bool FamilyData::IsChildZone(uint32_t person) const
{
    if (person == 0) {
        return false;
    }
    // Limit is 8, so a person who is not a member falls outside the range 2 to 7 without a
    // separate test.
    const auto index = static_cast<uint8_t>(Find(person));
    return index >= static_cast<uint8_t>(FamilyIndex::Successor) && index <= static_cast<uint8_t>(FamilyIndex::Child6th);
}

void FamilyData::Save5792() const
{
    // The lone 0 is what makes Load5792 stop after the id. A household with an existing but empty
    // member map is still written in full, with count 0.
    if (familyId == 0 || !dicPersons) {
        SaveManager::Write(uint32_t{0});
        return;
    }
    SaveManager::Write(familyId);
    SaveManager::Write(name);
    SaveManager::Write(marriageDay);
    SaveManager::Write(homeArea);
    SaveManager::Write(static_cast<uint8_t>(dicPersons->size()));
    // The map iterates in insertion order, so saving and loading keep the order of the slots as
    // well as their contents.
    for (const auto& [index, id] : *dicPersons) {
        SaveManager::Write(static_cast<uint8_t>(index));
        SaveManager::Write(id);
    }
    SaveManager::Write(lastAccess);
}

std::shared_ptr<FamilyData> FamilyData::Load5792()
{
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<FamilyData> family(new FamilyData());
    family->familyId = SaveManager::ReadUInt();
    if (family->familyId == 0) {
        return family;
    }
    family->name = SaveManager::ReadString();
    family->marriageDay = SaveManager::ReadGameDate();
    family->homeArea = SaveManager::ReadUShort();
    family->dicPersons = std::make_shared<tsl::ordered_map<FamilyIndex, uint32_t>>();
    const uint8_t count = SaveManager::ReadByte();
    // Reads exactly as many slot and id pairs as the count byte announced; if a slot number
    // repeats, the later id replaces the earlier one.
    for (uint8_t i = 0; i < count; ++i) {
        const auto index = static_cast<FamilyIndex>(SaveManager::ReadByte());
        (*family->dicPersons)[index] = SaveManager::ReadUInt();
    }
    family->lastAccess = SaveManager::ReadGameDate();
    // The flag is static and shared by all households, so it is cleared for all of them, not just
    // this one.
    changeFlag = false;
    return family;
}

} // namespace kingdom
