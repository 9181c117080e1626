// FamilyData: founding, member slots, leaders, emptiness, the load repairs and the saved record of a household.
#include "people/family/FamilyData.h"

#include "core/storage/SaveManager.h"
#include "people/family/HouseLeader.h"
#include "people/citizen/HumanData.h"
#include "people/being/NameData.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyStriker.h"
#include "society/KingData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Makes a separate GameDate from today's value, so a date stored in a household does not move when
// the world's date object is changed. Without a save or a current day it returns null, and the
// callers store that null.
std::shared_ptr<GameDate> TodayCopy()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info || !info->Today()) {
        return nullptr;
    }
    return std::make_shared<GameDate>(info->Today()->Value());
}

// Looks at the listed households, skipping null entries. A new household becomes visible here once
// it has been added to that list.
bool IdInUse(uint32_t id)
{
    for (const std::shared_ptr<FamilyData>& family : WorldData::ListFamilys()) {
        if (family && family->FamilyId() == id) {
            return true;
        }
    }
    return false;
}

} // namespace

FamilyData::~FamilyData() = default;

// Returns 0 when there is no save to count in, so 0 means "no id" throughout this class. Drawing
// an id moves the counter in the save, which is why it counts as a change even if the id is not
// used.
uint32_t FamilyData::NewSerialID()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const uint32_t id = info ? info->NextFamilyId() : 0;
    if (id != 0) {
        changeFlag = true;
    }
    return id;
}

uint32_t FamilyData::UniqueSerialID()
{
    // Every draw advances the counter, so among size + 1 draws at least one is unused.
    const size_t maxDraws = WorldData::ListFamilys().size() + 1;
    // With ids 5 and 6 taken and the counter about to give 5, the draws are 5, 6 and 7: three at
    // most for two households, and 7 is returned. The limit also ends the loop if the counter
    // misbehaves.
    for (size_t draw = 0; draw < maxDraws; ++draw) {
        const uint32_t id = NewSerialID();
        if (id == 0) {
            return 0;
        }
        if (!IdInUse(id)) {
            return id;
        }
    }
    return 0;
}

// Returns null if no id can be drawn, before anything else is changed. The new household is not
// put into WorldData::ListFamilys here; that is left to the caller.
std::shared_ptr<FamilyData> FamilyData::Create(uint32_t person, std::string_view familyName, AreaName home)
{
    const uint32_t id = UniqueSerialID();
    if (id == 0) {
        return nullptr;
    }
    std::shared_ptr<FamilyData> family(new FamilyData());
    family->familyId = id;
    family->name = NameData::FitRecordText(familyName);
    family->homeArea = static_cast<uint16_t>(home);
    family->dicPersons = std::make_shared<Members>();
    (*family->dicPersons)[FamilyIndex::Leader] = person;
    family->lastAccess = TodayCopy();
    changeFlag = true;
    // The home is marked as used before HouseLeader::Cleanup runs, the same order as in
    // CreateMarried and ChangeHome.
    WorldData::UseHouse(home);
    HouseLeader::Cleanup();
    return family;
}

std::shared_ptr<FamilyData> FamilyData::CreateMarried(std::string_view familyName, AreaName home, uint32_t leader,
                                                      uint32_t partner, const GameDate* /*marriageDay*/)
{
    const uint32_t id = UniqueSerialID();
    if (id == 0) {
        return nullptr;
    }
    std::shared_ptr<FamilyData> family(new FamilyData());
    family->familyId = id;
    family->name = NameData::FitRecordText(familyName);
    // The marriage day is today by the save's date. It and lastAccess are two separate objects, so
    // Touch can renew one without moving the other.
    family->marriageDay = TodayCopy();
    family->homeArea = static_cast<uint16_t>(home);
    family->dicPersons = std::make_shared<Members>();
    (*family->dicPersons)[FamilyIndex::Leader] = leader;
    (*family->dicPersons)[FamilyIndex::Partner] = partner;
    family->lastAccess = TodayCopy();
    changeFlag = true;
    WorldData::UseHouse(home);
    HouseLeader::Cleanup();
    return family;
}

void FamilyData::SetName(std::string_view value)
{
    name = NameData::FitRecordText(value);
    changeFlag = true;
}

void FamilyData::Touch()
{
    lastAccess = TodayCopy();
    changeFlag = true;
}

bool FamilyData::IsChildSlot(FamilyIndex index)
{
    // IsChildZone depends on Limit, Find's answer for a stranger, lying outside this range.
    const auto slot = static_cast<uint8_t>(index);
    return slot >= static_cast<uint8_t>(FamilyIndex::Successor) && slot <= static_cast<uint8_t>(FamilyIndex::Child6th);
}

// The answer 0 covers an index out of range, an absent slot and a slot that holds 0; callers
// cannot tell them apart.
uint32_t FamilyData::Who(FamilyIndex index) const
{
    if (!dicPersons || static_cast<uint8_t>(index) > static_cast<uint8_t>(FamilyIndex::Child6th)) {
        return 0;
    }
    auto it = dicPersons->find(index);
    return it == dicPersons->end() ? 0 : it->second;
}

// Compares ids as they are, so a search for 0 can hit a slot that holds 0, such as that of a
// missing partner. The zone tests therefore turn 0 away before calling.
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
    if (person == 0) {
        return false;
    }
    const FamilyIndex index = Find(person);
    return index == FamilyIndex::Leader || index == FamilyIndex::Partner;
}

bool FamilyData::IsChildZone(uint32_t person) const
{
    return person != 0 && IsChildSlot(Find(person));
}

bool FamilyData::AddChild(uint32_t child)
{
    // Sizes count slots, not people: a partner slot holding 0 counts as well. Two slots must exist
    // first, as otherwise the child would be put into a parent's place.
    if (child == 0 || !dicPersons || dicPersons->size() < 2 || dicPersons->size() >= MaxMembers) {
        return false;
    }
    // The number of slots is the number of the next free one as long as there are no gaps: with
    // leader and partner the size is 2 and the child goes to slot 2. With slots 0, 1 and 3 the
    // size is 3, which is taken, and the child is refused.
    const auto slot = static_cast<FamilyIndex>(dicPersons->size());
    if (dicPersons->count(slot) != 0) {
        // A gap in the slots would make the count point at a taken slot: keep the member there.
        return false;
    }
    (*dicPersons)[slot] = child;
    Touch();
    return true;
}

bool FamilyData::ChangeHome(AreaName newHome)
{
    homeArea = static_cast<uint16_t>(newHome);
    Touch();
    WorldData::UseHouse(newHome);
    HouseLeader::Cleanup();
    return true;
}

namespace {

// The king, the king's heir and the heads of the striker families with their successors keep
// the house they lead: their households do not change leaders.
bool holdsHouseKeepingPost(uint32_t leader)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // The king and his heir are looked up in the save; without a save this part is skipped and the
    // striker posts are still checked.
    if (info && info->KingData()) {
        const std::shared_ptr<KingData>& king = info->KingData();
        if (king->KingId() == leader) {
            return true;
        }
        const std::shared_ptr<HumanData> heir = king->PrinceData();
        if (heir && heir->ManId() == leader) {
            return true;
        }
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    const CompanyStriker* strikers = companys ? companys->Strikers.get() : nullptr;
    if (strikers == nullptr) {
        return false;
    }
    const std::shared_ptr<HumanData> man = WorldData::FindHuman(leader);
    return strikers->IsPatriarch(man.get()) || strikers->IsSuccessor(man.get()) || strikers->IsNextSuccessor(man.get());
}

} // namespace

// Swaps leader and partner. The present leader is accepted with nothing to do; children and
// strangers are refused, and so is any change while the leader holds one of the posts above.
bool FamilyData::ChangeLeader(uint32_t person)
{
    if (person == 0) {
        return false;
    }
    const FamilyIndex index = Find(person);
    if (index == FamilyIndex::Leader) {
        return true;
    }
    if (index != FamilyIndex::Partner) {
        return false;
    }
    // The old leader is read before the slots are written, since the first write replaces it.
    // Leader 12 and partner 15 become leader 15 and partner 12. An old leader of 0 needs no check
    // and leaves the partner slot at 0.
    const uint32_t leader = Leader();
    if (leader != 0 && holdsHouseKeepingPost(leader)) {
        return false;
    }
    (*dicPersons)[FamilyIndex::Leader] = person;
    (*dicPersons)[FamilyIndex::Partner] = leader;
    changeFlag = true;
    return true;
}

// Counts the child slots that hold an id. Profiles are not consulted, so dead children are
// included.
int32_t FamilyData::CountChildren() const
{
    int32_t count = 0;
    if (dicPersons) {
        for (const auto& [index, id] : *dicPersons) {
            if (IsChildSlot(index) && id != 0) {
                ++count;
            }
        }
    }
    return count;
}

uint32_t FamilyData::GetLastChildID() const
{
    // Walks from the highest slot down. AddChild fills slots upwards, so this is the child added
    // last, not necessarily the youngest by birth date.
    for (int32_t slot = static_cast<int32_t>(FamilyIndex::Child6th); slot >= static_cast<int32_t>(FamilyIndex::Successor);
         --slot) {
        const uint32_t id = Who(static_cast<FamilyIndex>(slot));
        if (id != 0) {
            return id;
        }
    }
    return 0;
}

std::vector<uint32_t> FamilyData::GetChildrenID() const
{
    std::vector<uint32_t> ids;
    if (dicPersons) {
        for (const auto& [index, id] : *dicPersons) {
            if (IsChildSlot(index) && id != 0) {
                ids.push_back(id);
            }
        }
    }
    return ids;
}

// Gives this household's member ids by slot number: leader, partner, then children, leaving out
// zeros. WorldData::ListFamilys, by contrast, holds the households.
std::vector<uint32_t> FamilyData::ListFamilys() const
{
    std::vector<uint32_t> ids;
    for (int32_t slot = 0; slot <= static_cast<int32_t>(FamilyIndex::Child6th); ++slot) {
        const uint32_t id = Who(static_cast<FamilyIndex>(slot));
        if (id != 0) {
            ids.push_back(id);
        }
    }
    return ids;
}

// More than a question: it sets the change flag on each call and renews lastAccess when it finds
// someone alive. Fewer than two slots counts as empty before any member is looked at.
bool FamilyData::IsEmpty()
{
    changeFlag = true;
    if (!dicPersons || dicPersons->size() < 2) {
        return true;
    }
    for (const auto& [index, id] : *dicPersons) {
        const std::shared_ptr<ProfileData> prof = WorldData::FindProfile(id);
        // A member whose profile is gone counts the same as one with a death day. The first living
        // member ends the search.
        if (prof && !prof->DeathDay()) {
            lastAccess = TodayCopy();
            return false;
        }
    }
    return true;
}

// The object stays where it is and loses its content. With familyId 0, Save5792 writes it as an
// empty record, and the methods that read dicPersons test for null first.
void FamilyData::Clean()
{
    name.clear();
    marriageDay.reset();
    dicPersons.reset();
    lastAccess.reset();
    homeArea = 0;
    familyId = 0;
    changeFlag = true;
}

// Removes children of age 0 that have no being, starting from the last slot, and reports whether
// any went. Say the third child is 0 and has no being and the second is 5: the third is erased,
// the second ends the walk, and the first is not examined.
bool FamilyData::RecoverData3599()
{
    if (!dicPersons) {
        return false;
    }
    bool removed = false;
    for (int32_t slot = static_cast<int32_t>(FamilyIndex::Child6th); slot >= static_cast<int32_t>(FamilyIndex::Successor);
         --slot) {
        const auto index = static_cast<FamilyIndex>(slot);
        auto it = dicPersons->find(index);
        // Slots without a person, and below those without a profile, are passed over and left as
        // they are; they do not end the walk.
        if (it == dicPersons->end() || it->second == 0) {
            continue;
        }
        const uint32_t person = it->second;
        const std::shared_ptr<ProfileData> prof = WorldData::FindProfile(person);
        if (!prof) {
            continue;
        }
        // An unborn child without a being goes too; only the dead, the grown and those with a
        // being end the walk.
        const bool dead = prof->DeathDay() && !prof->IsLiving();
        if (dead || prof->Age() > 0 || WorldData::FindAnimal(person)) {
            break;
        }
        dicPersons->erase(index);
        changeFlag = true;
        removed = true;
    }
    return removed;
}

// Takes one child out and closes the gap, so that the slot count again points at the next free
// slot for AddChild. The id must not be 0, because Who returns 0 for an absent slot too.
bool FamilyData::RecoverBaby4150(uint32_t person)
{
    if (!dicPersons) {
        return false;
    }
    for (int32_t slot = static_cast<int32_t>(FamilyIndex::Child6th); slot >= static_cast<int32_t>(FamilyIndex::Successor);
         --slot) {
        if (Who(static_cast<FamilyIndex>(slot)) != person) {
            continue;
        }
        // Each later child moves down one slot. Removing B from A, B, C copies C over B; C's old
        // slot has no successor and is erased.
        for (int32_t k = slot; k < static_cast<int32_t>(FamilyIndex::Child6th); ++k) {
            const auto here = static_cast<FamilyIndex>(k);
            auto next = dicPersons->find(static_cast<FamilyIndex>(k + 1));
            if (next == dicPersons->end()) {
                dicPersons->erase(here);
            } else {
                (*dicPersons)[here] = next->second;
            }
        }
        // With all six slots taken, the loop has copied the sixth child into the fifth slot but
        // not erased the original, which would leave the child in twice.
        dicPersons->erase(FamilyIndex::Child6th);
        changeFlag = true;
        return true;
    }
    return false;
}

void FamilyData::Save5792() const
{
    // An empty household is a single 0 in place of the id. Load5792 stops at that 0, so nothing
    // may follow it.
    if (familyId == 0 || !dicPersons) {
        SaveManager::Write(uint32_t{0});
        return;
    }
    SaveManager::Write(familyId);
    SaveManager::Write(name);
    SaveManager::Write(marriageDay);
    SaveManager::Write(homeArea);
    // The number of slots comes before the pairs, since the reader has no other way to know where
    // they end. The order and width of all these fields must match Load5792 exactly.
    SaveManager::Write(static_cast<uint8_t>(dicPersons->size()));
    for (const auto& [index, id] : *dicPersons) {
        SaveManager::Write(static_cast<uint8_t>(index));
        SaveManager::Write(id);
    }
    SaveManager::Write(lastAccess);
}

std::shared_ptr<FamilyData> FamilyData::Load5792()
{
    std::shared_ptr<FamilyData> family(new FamilyData());
    family->familyId = SaveManager::ReadUInt();
    // An empty record gives an object with id 0, not a null pointer, and leaves the change flag
    // alone.
    if (family->familyId == 0) {
        return family;
    }
    family->name = SaveManager::ReadString();
    family->marriageDay = SaveManager::ReadGameDate();
    family->homeArea = SaveManager::ReadUShort();
    family->dicPersons = std::make_shared<Members>();
    const uint8_t count = SaveManager::ReadByte();
    for (uint8_t i = 0; i < count; ++i) {
        const auto index = static_cast<FamilyIndex>(SaveManager::ReadByte());
        (*family->dicPersons)[index] = SaveManager::ReadUInt();
    }
    family->lastAccess = SaveManager::ReadGameDate();
    // What was just read equals what is stored, so there is nothing to save. The flag is not a
    // member of the new object but shared by the class, so this also clears changes noted for
    // other households.
    changeFlag = false;
    return family;
}

} // namespace kingdom
