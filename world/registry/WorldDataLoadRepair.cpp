// WorldData: the repairs of the citizens that follow every world load; each one only acts on a broken state, so a second load changes nothing more.
#include "world/registry/WorldData.h"

#include <algorithm>

#include "battle/PartyManager.h"
#include "core/resources/LanguageSettings.h"
#include "core/util/EngineUtility.h"
#include "economy/DropData.h"
#include "events/ScheduleSystem.h"
#include "master/Master.h"
#include "master/MasterLimitedEvent.h"
#include "people/being/AnimalData.h"
#include "people/kinds/DragonData.h"
#include "people/family/FamilyData.h"
#include "people/family/HouseLeader.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/ImuData.h"
#include "people/kinds/MofuData.h"
#include "people/profile/JobTitle.h"
#include "people/being/NameData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/Debug.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyKnight.h"
#include "society/CompanySchool.h"
#include "society/CompanyStriker.h"
#include "society/KingData.h"
#include "world/AchievementData.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeddingData.h"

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

// A child's job title (Baby, Toddler, Student) or group (School, Unknown).
bool isChildStage(const HumanData& man)
{
    using Job = JobTitle::Index;
    const auto job = static_cast<Job>(man.CurrentJob());
    return job == Job::Baby || job == Job::Toddler || job == Job::Student || man.Company() == HumanData::Group::School ||
           man.Company() == HumanData::Group::Unknown;
}

void recoverCitizen(HumanData& man)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info ? info->Today().get() : nullptr;
    // Saves before the gift marks: what a citizen wears counts as given to it.
    if (WorldData::SaveVersionId().IsVersionBefore201610070() && !man.IsPlayer() && !man.IsMigrantFlag()) {
        man.EquipMarkPC5697();
    }
    // A costume worn by someone other than the player without an end date gets one.
    if (!man.IsPlayer()) {
        man.RescueCostumeLimit4474();
    }
    // Quests whose rows left the master data are dropped.
    if (man.IsLiving()) {
        if (QuestData* book = man.Quests()) {
            book->CleanDustQuest();
        }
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
        // Whoever lives in a fighters' house among the people is one of the fighters.
        if (man.IsStrikerHome() && man.Company() == HumanData::Group::People) {
            man.SetCurrentJob(static_cast<uint8_t>(JobTitle::Index::Striker));
            man.SetCompany(HumanData::Group::Striker);
        }
        // A graduate still holding a child's title or group grows up now. Other titles are the
        // graduate's own work (knights, farmers, priests, royals) and stay.
        if (today && today->ValueDay() != GameDate::GraduationDay && prof->IsGraduation() && isChildStage(man)) {
            man.ChangeToAdult();
        }
        man.RecoverRoyal4595();
    }
    // An event that no saved event will remake is over for the citizen.
    if (man.IsEvent() && info && info->TestBrokenEventLoad(man.CurrentEvent())) {
        man.SetCurrentEvent(ScheduleSystem::EventLabel::Unknown);
    }
    if (man.IsPlayer()) {
        WorldData::recoverPeopleAchievement3828(man);
    }
    man.RecoverMarriage3658();
    man.RecoverOldStriker3742();
    // An expecting mother keeps only the unborn children that have a being.
    if (man.IsFemale() && man.IsPregnancy()) {
        if (const std::shared_ptr<FamilyData> family = man.Familys()) {
            family->RecoverData3599();
        }
    } else if (man.IsFemale() && man.IsAdult()) {
        man.RecoverPregnant3619();
    }
    WorldData::recoverRoyalOutside(man);
    WorldData::recoverFiance4055(man);
    WorldData::recoverStriker4135(man);
}

} // namespace

bool WorldData::keepCitizenInHousehold(HumanData& man)
{
    const uint32_t id = man.ManId();
    if (id == 0) {
        return false;
    }
    // Every citizen of a save passes here: the common answer reads the profile in place.
    if (const ProfileData* held = man.Profile().get();
        held && (!held->IsLiving() || (held->CurrentFamilyId() != 0 && FindFamily(held->CurrentFamilyId())))) {
        return false;
    }
    std::shared_ptr<ProfileData> prof = man.Profile();
    std::shared_ptr<FamilyData> family = ScanFamilyByHumanID(id);
    const bool founded = !family;
    if (founded) {
        family = FamilyData::Create(id, NameData::Family().value_or(std::string()), AreaName::unknown);
        if (!family) {
            engine::Debug::LogError("world: citizen " + std::to_string(id) + " has no household and no household id is left");
            return false;
        }
        listFamilys.push_back(family);
    }
    const bool made = !prof;
    if (made) {
        // What the lost profile held is gone: a grown citizen of a random sex and name, born today
        // the age of adulthood ago.
        const auto sex = EngineUtility::RangeRandom(0, 2) == 0 ? ProfileData::SexCode::Female : ProfileData::SexCode::Male;
        const int32_t today = saveData && saveData->Today() ? saveData->Today()->Value() : GameDate::beginDateValue;
        const GameDate birth(today - (ProfileData::AgeAdult * ProfileData::DaysOfYear + 1) * 16);
        prof = std::make_shared<ProfileData>(id, NameData::Name(sex).value_or(std::string()), birth, ProfileData::AgeAdult,
                                             sex, nullptr);
        prof->SetIsAdmission(true);
        prof->SetIsGraduation(true);
        dicProfiles.insert_or_assign(id, prof);
        man.SetProfile(prof);
    }
    prof->SetNewPerson(family->FamilyId());
    engine::Debug::LogWarning("world: citizen " + std::to_string(id) + (made ? " had no profile; a new one was made" : " had no household that exists") +
                              (founded ? " and household " : "; it joins household ") + std::to_string(family->FamilyId()) +
                              (founded ? " was founded for it" : ""));
    return true;
}

void WorldData::recoverRoyalOutside(HumanData& hd)
{
    if (hd.Company() != HumanData::Group::Royal || AreaData::GetAreaType(hd.HomeArea()) == AreaData::AreaType::King) {
        return;
    }
    const std::shared_ptr<HumanData> husband = hd.GetHusband();
    if (hd.IsKing() || (husband && husband->IsKing())) {
        return;
    }
    // The heir's own family lives wherever it likes and stays royal.
    const std::shared_ptr<kingdom::KingData> kingRecord = saveData ? saveData->KingData() : nullptr;
    if (const std::shared_ptr<HumanData> prince = kingRecord ? kingRecord->PrinceData() : nullptr) {
        const auto princeOrChild = [&prince](const HumanData* who) {
            return who && (who->ManId() == prince->ManId() || prince->IsChildren(who->ManId()));
        };
        if (princeOrChild(&hd) || princeOrChild(husband.get())) {
            return;
        }
    }
    hd.SetCompany(HumanData::Group::People);
}

void WorldData::recoverFiance4055(HumanData& hd)
{
    const std::shared_ptr<HumanData> fiance = hd.IsAdult() ? hd.GetFiance() : nullptr;
    if (!fiance) {
        return;
    }
    const std::shared_ptr<WeddingData::Info> entry = weddingSchedules ? weddingSchedules->Find(&hd) : nullptr;
    const auto pairsTheTwo = [&entry, &hd, &fiance] {
        const auto is = [](const std::optional<ManID>& id, const HumanData& who) { return id && id->Who() == who.ManId(); };
        return entry && entry->HasCouple() &&
               ((is(entry->MaleId(), hd) && is(entry->FemaleId(), *fiance)) ||
                (is(entry->MaleId(), *fiance) && is(entry->FemaleId(), hd)));
    };
    const std::shared_ptr<HumanData> theirs = fiance->GetFiance();
    if (theirs && theirs->ManId() == hd.ManId()) {
        // Engaged to each other: only a coming wedding of the two keeps the engagement. The
        // partner's side is mended on the partner's own turn.
        if (!entry || entry->IsDust() || !pairsTheTwo()) {
            if (weddingSchedules) {
                weddingSchedules->CancelWedding(&hd, &hd);
            } else {
                hd.CancelFiance();
            }
        }
        return;
    }
    if (theirs) {
        return;
    }
    // The partner lost the engagement: the citizen's booking decides which side is right.
    if (!entry || entry->IsDust()) {
        hd.RecoverFiance(nullptr);
    } else if (pairsTheTwo()) {
        fiance->RecoverFiance(&hd);
    }
}

void WorldData::recoverStriker4135(HumanData& hd)
{
    const CompanyStriker* strikers = companys ? companys->Strikers.get() : nullptr;
    if (hd.IsAdult() && hd.IsStriker() && strikers && strikers->IsLeader(&hd) &&
        hd.CurrentJob() == static_cast<uint8_t>(JobTitle::Index::Striker)) {
        hd.SetCurrentJob(static_cast<uint8_t>(JobTitle::Index::StrikerLeader));
    }
}

void WorldData::rescue5488(const HumanData& pc)
{
    const uint32_t stored = EventDungeonId5488();
    if (!AreaData::IsEventDungeon(pc.NowArea()) || stored == 0) {
        return;
    }
    const MasterLimitedEvent* event = Master::GetLimitedEventRecord();
    if (event && (event->IsJob() || event->IsDungeon()) && event->IsActiveDate() && event->EventId() == stored) {
        return;
    }
    // The event of that dungeon is over: the player's run in it ends.
    if (dungeonPartys) {
        dungeonPartys->GoneDungeon(&pc);
    }
}

void WorldData::recoverCitizens(bool initialFlag)
{
    // The royal family's jobs and groups first, as the monarch's line stands.
    const std::shared_ptr<kingdom::KingData> kingRecord = saveData ? saveData->KingData() : nullptr;
    if (kingRecord) {
        kingRecord->RecoverPrince();
    }
    const CompanySchool::HumanVector students =
        companys && companys->School ? companys->School->AllStudents() : CompanySchool::HumanVector{};
    CompanySchool::HumanVector missingStudents;
    for (const auto& entry : dictAnimals) {
        AnimalData* mob = entry.second.get();
        if (!mob || mob->IsEnemyPvP()) {
            continue;
        }
        if (HumanData* man = mob->GetHuman()) {
            keepCitizenInHousehold(*man);
            if (man->IsLiving() && man->IsStudent() &&
                std::none_of(students.begin(), students.end(), [man](const auto& s) { return s->ManId() == man->ManId(); })) {
                missingStudents.push_back(std::static_pointer_cast<HumanData>(entry.second));
            }
            recoverCitizen(*man);
        } else if (ImuData* imu = mob->GetImu()) {
            // A stray imu without an imu home of its own takes the first free one.
            if (!AreaData::IsImuHome(imu->NoraHomeArea())) {
                const AreaData::AreaList free = AreaData::FreeImuHomes();
                if (!free.empty()) {
                    imu->SetNoraHomeArea(free.front());
                }
            }
        } else if (MofuData* mofu = mob->GetMofu()) {
            // A mofu back in a mofu area; a shorn one that hides a monster no battle holds grows
            // its fur back.
            mofu->RecoverMofuNowArea();
            if (mofu->IsNaked() && mofu->IsInMonster() && !mofu->IsBattleMember()) {
                mofu->InitialyzeMofuObject();
            }
        }
    }
    if (kingRecord) {
        kingRecord->RecoverKing3644();
    }
    // Repeated knights leave the list and the ranks close up.
    if (companys && companys->Knights) {
        companys->Knights->RecoverRedmine4013();
    }
    // Rivals who left the world leave the rival lists.
    if (companys && companys->Rivals) {
        companys->Rivals->Rescue5067();
    }
    // The dragon parked while it served as an arena opponent takes its own state back.
    DragonData::PopDragon();
    HouseLeader::Cleanup();
    // Living students who stand in no grade: the grades are rebuilt.
    if (!missingStudents.empty() && companys && companys->School) {
        companys->School->Recover4202(missingStudents);
    }
    cleanupListHuman();
    // Party members who are not in their party's dungeon leave it.
    if (dungeonPartys) {
        dungeonPartys->Rescue5584();
    }
    // Knight entries that name nobody are dropped.
    if (companys && companys->Knights) {
        companys->Knights->Recover10866();
    }
    // With a player: the player's own state, and the achievements that earlier builds left open
    // although they were earned.
    if (HumanData* pc = PlayerData()) {
        RecoverRoyal4134();
        rescue5488(*pc);
        rescue6609(*pc);
        rescue6585();
        recoverFirstChild(*pc);
        pc->RecoverDictionary();
        if (LanguageSettings::IsJapanese() && achievement) {
            achievement->UpdateKing8605();
        }
        // Without a keeper nobody minds the bazaar: its offers go (the items are not handed back).
        const CompanyFarmer* farmers = companys ? companys->Farmers.get() : nullptr;
        if ((!farmers || !farmers->ShopMan()) && dropData) {
            dropData->RemoveAll(kingdom::DropData::Kind::Bazaar);
        }
    } else if (initialFlag && LanguageSettings::IsJapanese() && achievement) {
        achievement->UpdateKing8605();
    }
}

} // namespace kingdom
