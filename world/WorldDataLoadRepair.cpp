// WorldData: the repairs of the citizens that follow every world load; each one only acts on a broken state, so a second load changes nothing more.
#include "world/WorldData.h"

#include "battle/PartyManager.h"
#include "core/resources/LanguageSettings.h"
#include "people/AnimalData.h"
#include "people/FamilyData.h"
#include "people/HouseLeader.h"
#include "people/HumanData.h"
#include "people/ImuData.h"
#include "people/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "world/AchievementData.h"
#include "world/AreaData.h"

namespace kingdom {

namespace {

// Children listed in the profile that are living babies without a being of their own leave the
// citizen's household (the later children move up).
void recoverBabies4150(const HumanData& man)
{
    const std::shared_ptr<ProfileData>& prof = man.Profile();
    const std::shared_ptr<FamilyData> family = man.Familys();
    if (!prof || !family) {
        return;
    }
    const std::optional<std::vector<uint32_t>> children = prof->Children();
    if (!children) {
        return;
    }
    for (uint32_t child : *children) {
        const std::shared_ptr<ProfileData> childProfile = WorldData::FindProfile(child);
        if (childProfile && childProfile->IsLiving() && childProfile->IsBaby() && !WorldData::FindAnimal(child)) {
            family->RecoverBaby4150(child);
        }
    }
}

void recoverCitizen(HumanData& man)
{
    // A costume worn by someone other than the player without an end date gets one.
    if (!man.IsPlayer()) {
        man.RescueCostumeLimit4474();
    }
    const std::shared_ptr<ProfileData>& prof = man.Profile();
    if (!prof) {
        return;
    }
    if (man.IsLiving() && man.IsAdult() && !man.IsTraveler()) {
        recoverBabies4150(man);
        // The reigning king carries the king mark in the lasting record.
        if (man.IsKing() && !prof->IsKing()) {
            prof->SetIsKing(true);
        }
    }
    if (man.IsPlayer()) {
        WorldData::recoverPeopleAchievement3828(man);
    }
    // An expecting mother keeps only the unborn children that have a being.
    if (man.IsFemale() && man.IsPregnancy()) {
        if (const std::shared_ptr<FamilyData> family = man.Familys()) {
            family->RecoverData3599();
        }
    }
}

} // namespace

void WorldData::recoverCitizens(bool initialFlag)
{
    for (const auto& entry : dictAnimals) {
        AnimalData* mob = entry.second.get();
        if (!mob || mob->IsEnemyPvP()) {
            continue;
        }
        if (HumanData* man = mob->GetHuman()) {
            recoverCitizen(*man);
        } else if (ImuData* imu = mob->GetImu()) {
            // A stray imu without an imu home of its own takes the first free one.
            if (!AreaData::IsImuHome(imu->NoraHomeArea())) {
                const AreaData::AreaList free = AreaData::FreeImuHomes();
                if (!free.empty()) {
                    imu->SetNoraHomeArea(free.front());
                }
            }
        }
    }
    // Repeated knights leave the list and the ranks close up.
    if (companys && companys->Knights) {
        companys->Knights->RecoverRedmine4013();
    }
    HouseLeader::Cleanup();
    cleanupListHuman();
    // Party members who are not in their party's dungeon leave it.
    if (dungeonPartys) {
        dungeonPartys->Rescue5584();
    }
    // Knight entries that name nobody are dropped.
    if (companys && companys->Knights) {
        companys->Knights->Recover10866();
    }
    // The achievements that earlier builds left open although they were earned.
    if (HumanData* pc = PlayerData()) {
        RecoverRoyal4134();
        rescue6609(*pc);
        rescue6585();
        recoverFirstChild(*pc);
        if (LanguageSettings::IsJapanese() && achievement) {
            achievement->UpdateKing8605();
        }
    } else if (initialFlag && LanguageSettings::IsJapanese() && achievement) {
        achievement->UpdateKing8605();
    }
}

} // namespace kingdom
