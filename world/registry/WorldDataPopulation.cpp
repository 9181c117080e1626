// WorldData: making and removing citizens, the citizens' friend clean-up, the given-up households and the population lookups by home and dungeon entrance.
#include "world/registry/WorldData.h"

#include <algorithm>

#include "battle/PartyManager.h"
#include "economy/FarmData.h"
#include "economy/ItemLabel.h"
#include "people/looks/AccessoryData.h"
#include "people/being/AnimalData.h"
#include "people/family/FamilyData.h"
#include "people/being/NameData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"

namespace kingdom {

// Makes a citizen with a house and a job. The result is null when no house is free or the person
// can't be made, and nothing is registered in either case.
std::shared_ptr<HumanData> WorldData::CreateAdult(const std::string& pname, const std::string& fname,
                                              ProfileData::SexCode sex)
{
    // The house first: without one nothing is made and no id is taken.
    const AreaName house = FreeHouse();
    if (!AreaNameExt::IsEnable(house)) {
        return nullptr;
    }
    std::shared_ptr<HumanData> man = HumanData::NewGrown(pname, fname, saveData ? saveData->Today().get() : nullptr, sex,
                                                         ProfileData::AgeAdult, nullptr, nullptr, house, nullptr);
    if (!man) {
        // Nobody moved in: the house stays free.
        PushFreeHouse(house, nullptr);
        return nullptr;
    }
    man->AddInitialItem();
    // The glasses are put on only if the starting items just given contain them.
    if (man->IsHaveItem(ItemLabel::InitialGlass)) {
        man->SetAccessory(AccessoryType::Glass, ItemLabel::InitialGlass, true);
    }
    AddAnimal(man);
    if (companys) {
        companys->AddListHuman(man);
    }
    if (farmDatas) {
        farmDatas->HaveOwn(man.get(), false);
    }
    // The job is dealt out last, when the citizen is already in the being map, the institutions'
    // list and the farm data.
    if (companys) {
        companys->DistributionByNewJob(man, false, false, false);
    }
    return man;
}

std::shared_ptr<HumanData> WorldData::CreateBaby(const std::shared_ptr<HumanData>& mama, const std::string& pname,
                                             ProfileData::SexCode sex, bool yesterday)
{
    // The life test also refuses a null mother, so it must stay in front of the read of her home.
    if (!TestMakeBabyLife(mama.get()) || !AreaNameExt::IsEnable(mama->HomeArea())) {
        return nullptr;
    }
    // The child joins its mother's household through the record; the institutions take it in at
    // its birth.
    std::shared_ptr<HumanData> baby =
        HumanData::NewBaby(*mama, pname, saveData ? saveData->Today().get() : nullptr, sex, yesterday);
    AddAnimal(baby);
    return baby;
}

// Makes a visitor from a given home area. An area that is not enabled gives null before a sex or a
// name is drawn.
std::shared_ptr<HumanData> WorldData::CreateTraveler(AreaName home, ProfileData::SexCode sex, int32_t age,
                                                 const std::shared_ptr<AppearanceData>& appear,
                                                 const std::shared_ptr<PersonalityData>& personality,
                                                 std::optional<std::string> name, std::optional<std::string> family,
                                                 const NativeAbility* tal, const EnchantData* enchant)
{
    if (!AreaNameExt::IsEnable(home)) {
        return nullptr;
    }
    // The sex is settled before the name, because a drawn name depends on it. Without save data an
    // unknown sex is passed on as it is.
    if (sex == ProfileData::SexCode::Unknown && saveData) {
        sex = saveData->NextSex();
    }
    // Only a missing name is drawn; an empty string from the caller counts as given and is kept.
    // The family name works the same way.
    if (!name) {
        name = NameData::Name(sex);
    }
    if (!family) {
        family = NameData::Family();
    }
    std::shared_ptr<HumanData> man = HumanData::NewGrown(name.value_or(""), family.value_or(""),
                                                         saveData ? saveData->Today().get() : nullptr, sex, age, appear,
                                                         personality, home, tal);
    if (!man) {
        return nullptr;
    }
    man->ChangeToTraveler(tal == nullptr, enchant);
    AddAnimal(man);
    if (companys) {
        companys->AddListHuman(man);
    }
    // The visitor starts in the port area while its home remains the area passed in.
    man->InitNowArea(NewPortArea());
    return man;
}

bool WorldData::TestMakeBabyLife(const HumanData* mama)
{
    if (!mama) {
        return false;
    }
    const std::shared_ptr<HumanData> husband = mama->GetHusband();
    if (!husband) {
        return false;
    }
    // The spouse with more life left (the mother on a tie) must carry the child's early years.
    const bool husbandLonger = husband->Life() > mama->Life();
    const HumanData& longer = husbandLonger ? *husband : *mama;
    const HumanData& shorter = husbandLonger ? *mama : *husband;
    return longer.IsLifeOver6Year() && shorter.IsLifeOver2Year();
}

// Takes any being by id, not only citizens, and returns false only when the id is not in the being
// map.
bool WorldData::DeleteHuman(uint32_t man)
{
    // This shared pointer keeps the being alive after its removal from the map, so the raw pointer
    // below stays valid to the end.
    const std::shared_ptr<AnimalData> mob = FindAnimal(man);
    if (!mob) {
        return false;
    }
    if (HumanData* human = mob->GetHuman()) {
        // Someone already dead skips the kill, which keeps the first day of death, but is still
        // moved and removed like the others.
        if (human->IsLiving()) {
            human->Kill();
            if (companys) {
                companys->KillData(human);
            }
        }
        if (dungeonPartys) {
            dungeonPartys->GoneDungeon(human);
        }
        human->SetNowArea(AreaData::YomiArea());
        RemoveAnimal(mob);
        // Removal leaves a traveller in the being map, so it has to be hidden as well.
        if (human->IsTraveler()) {
            human->SetIsHide(true);
        }
        return true;
    }
    RemoveAnimal(mob);
    // A removed monster waits in the save's monster stock: cleared, its tribe would read as
    // Unknown and the creature file holding it would be refused.
    if (!mob->IsMonster()) {
        mob->Clean();
    }
    return true;
}

// Makes every citizen in the institutions' register drop the given one as a friend. Without a
// citizen or without institutions nothing happens.
void WorldData::cleanFriends(const HumanData* clr)
{
    if (!clr || !companys) {
        return;
    }
    for (const auto& [id, man] : companys->dictHumansData) {
        if (man) {
            man->CleanFriend(clr);
        }
    }
}

// Adds a household id once and tells whether it was added. With 7 given up and 3 already listed, 5
// is added, while 0, 7 and 3 are refused and leave the list as it was.
bool WorldData::addDietList(std::vector<uint32_t>& list, uint32_t add)
{
    if (add == 0 ||
        std::any_of(listDelFamilys.begin(), listDelFamilys.end(),
                    [add](const std::shared_ptr<FamilyData>& family) { return family && family->FamilyId() == add; }) ||
        std::find(list.begin(), list.end(), add) != list.end()) {
        return false;
    }
    list.push_back(add);
    return true;
}

// Tells whether a character stored in a save slot still refers to this household, as its current
// or its old one.
bool WorldData::testDelFamilySlot(const FamilyData* fd)
{
    if (!saveData || !fd) {
        return false;
    }
    // Slot numbers start at 1 and the limit itself is a valid slot.
    for (int32_t index = 1; index <= saveData->LimitSlot(); ++index) {
        const std::shared_ptr<SlotPC> slot = saveData->GetSlotPC(index);
        if (!slot || slot->IsEmpty() || !slot->Prof()) {
            continue;
        }
        const ProfileData& prof = *slot->Prof();
        // The old household counts only beside a current one. A slot with current 5 and old 4
        // matches both 5 and 4, but one with current 0 and old 8 does not match 8.
        if (prof.CurrentFamilyId() != 0 && prof.ProfileId() != 0 &&
            (fd->FamilyId() == prof.CurrentFamilyId() || fd->FamilyId() == prof.OldFamilyId())) {
            return true;
        }
    }
    return false;
}

WorldData::HumanList WorldData::GetHumansFromHomeCategory(AreaData::HomeCategory category)
{
    HumanList list = GetHumans();
    // The filter works on a local list, so the world's own population is not changed.
    std::erase_if(list, [category](const std::shared_ptr<HumanData>& man) {
        return AreaData::GetHomeKeyword(man->HomeArea()) != category;
    });
    return list;
}

PartyManager::PartyList WorldData::GetDungeonWaitParty(AreaName area)
{
    // Without a party registry the answer is an empty list, so callers can walk it without a test.
    return dungeonPartys ? dungeonPartys->ReadyList(area) : PartyManager::PartyList{};
}

} // namespace kingdom
