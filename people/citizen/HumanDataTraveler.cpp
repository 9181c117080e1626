// HumanData: a departed traveller's record reused for the next visitor, citizens leaving as travellers and travellers settling, and joining the farmers or the gunners at a rank.
#include <algorithm>
#include <initializer_list>
#include <memory>

#include "core/util/EngineUtility.h"
#include "economy/EnchantData.h"
#include "economy/FarmData.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/CostumeData.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "people/citizen/NativeAbility.h"
#include "people/profile/PersonalityData.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyGunner.h"
#include "society/CompanyLeaders.h"
#include "society/PlayersLogData.h"
#include "world/AchievementData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/GamePoint.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Job = JobTitle::Index;
using Kind = AchievementData::Kind;

// For the player: the chronicle records the new job and the achievements are completed.
void logNewJob(const HumanData& man, std::initializer_list<Kind> kinds)
{
    // Callers pass any citizen and leave the test to this place. An empty list of kinds still
    // records the job in the chronicle.
    if (!man.IsPlayer()) {
        return;
    }
    if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData(); info && info->PlayersLog()) {
        info->PlayersLog()->AddJob();
    }
    for (Kind kind : kinds) {
        man.CompleteAchievement(kind);
    }
}

// False as well while there are no companies or no leaders, so callers then go on to the rank they
// were given.
bool isPresident(const HumanData* man)
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    return companys && companys->Leaders && companys->Leaders->TestPresident(man);
}

} // namespace

// The order matters: recycleVisitor leaves the record with the job People, and ChangeToTraveler
// then sets the traveller's job and company over it. The empty name and null face are passed on to
// the profile.
void HumanData::RecycleTraveler(ProfileData::SexCode sex, int32_t age, AreaName home)
{
    recycleVisitor(sex, age, home, {}, nullptr, true);
    ChangeToTraveler(true, nullptr);
    SetMarker(0);
}

// Turns an existing record into another person in place, so the object stays the same for whoever
// holds it. Place, flags, life, profile, weapons, skills, money, job, talents and personality are
// all renewed. Only for a traveller are the gave flag and aloneCheckLevel reset too.
void HumanData::recycleVisitor(ProfileData::SexCode sex, int32_t age, AreaName home, std::string_view name1st,
                               const std::shared_ptr<AppearanceData>& face, bool traveler)
{
    MarkChanged();
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // Without a saved date the calendar's first value stands in, so the birth date below can still
    // be worked out.
    const int32_t now = info && info->Today() ? info->Today()->Value() : GameDate::beginDateValue;
    lastActionDate = std::make_shared<GameDate>(now);
    saveOldArea = 0;
    nowPoint = std::make_shared<GamePoint>(WorldData::NewPortArea());
    // Goes with the new position above: the newcomer is counted in the traffic of the port area it
    // is placed in.
    WorldData::AppendAreaTraffic(WorldData::NewPortArea());

    SetTribe(TribeCode::Human);
    ResetAction();
    if (traveler) {
        ResetGaveFlag();
    }
    phFlags = 0;
    SetIsHide(false);

    // The full span of life is set first, held within 16 bits, and DecLifeYear then takes off the
    // years already lived. Swapped, the assignment would wipe out that reduction.
    life = static_cast<int16_t>(std::clamp(GameDate::InitialLifeDay(), -32768, 32767));
    DecLifeYear(age);

    // Adds up to one year at random to the full years, so that visitors of the same age get
    // different birthdays. Age 20 gives from 20 to 21 years, in days.
    const int32_t days = age * ProfileData::DaysOfYear + EngineUtility::RangeRandom(0, ProfileData::DaysOfYear);
    // A day is 16 steps of the date value, so days are converted before they are subtracted: 10
    // days back is 160 less.
    const GameDate birth(now - days * 16);
    const std::shared_ptr<ProfileData>& prof = Profile();
    if (prof) {
        // The profile keeps the age in 8 bits, so it is held to 0 to 255 here.
        prof->TravelerRecycle(birth, static_cast<uint8_t>(std::clamp(age, 0, 255)), sex, static_cast<uint16_t>(home),
                              name1st, face);
    }

    if (traveler) {
        aloneCheckLevel = 0;
    }
    RemoveWeaponAll();
    RemoveSkillAll();
    if (prof) {
        prof->SetIsAdmission(true);
        prof->SetIsGraduation(true);
    }
    money = 0;

    jobTitle = std::make_shared<JobTitle>(Job::People);
    auto talents = std::make_shared<NativeAbility>(false); // drawn before the personality
    // The personality is drawn inside this call, after the talents are finished. Were both made as
    // arguments, C++ would leave their order open and the sequence of random draws could change.
    resetAdultRecords(std::move(talents), PersonalityData::CreateRandom());
}

// With initialize a fresh visitor is made: new abilities and no friends. Without it a citizen
// leaves as a traveller and keeps both. The enchantment is replaced in either case, and a null
// argument removes the old one.
void HumanData::ChangeToTraveler(bool initialize, const EnchantData* argEnchant)
{
    MarkChanged();
    SetCurrentJob(static_cast<uint8_t>(Job::Traveler));
    SetCompany(Group::Traveler);
    if (initialize) {
        for (Param& ability : param) {
            // Drawn in a statement of its own so that the two random draws for an ability keep a
            // fixed order; as two arguments of one call they would have none.
            const int32_t now = EngineUtility::RangeRandom(90, 110);
            ability = Param(now, EngineUtility::RangeRandom(140, 150), 0, 0, 0);
        }
        if (const std::shared_ptr<CompanyData>& companys = WorldData::Companys()) {
            companys->DistributionByNewJob(selfShared(), false, false, false);
        }
        setDisableSimleSavePC();
        // Runs while the friend list still exists; the list itself is dropped only afterwards.
        removeAllFriends();
        listFriends.reset();
    }
    // The enchantment is copied, so the citizen does not depend on how long the caller's object
    // lives.
    enchantData = argEnchant ? std::make_shared<EnchantData>(*argEnchant) : nullptr;
    // Comes last, so that a visible citizen's model is rebuilt from the new job, company and
    // enchantment.
    if (IsView()) {
        reloadModel();
    }
}

// Settles a traveller in a free house. Both refusals come before the first change, so a false
// result leaves the record as it was.
bool HumanData::ChangeFromTravelerToPeople()
{
    if (!IsTraveler()) {
        return false;
    }
    const AreaName house = WorldData::FreeHouse();
    if (!AreaNameExt::IsEnable(house)) {
        return false;
    }
    peopleDays = limitPeopleDays;
    MarkChanged();
    // A traveller without family data skips the move of home, but still becomes one of the people.
    if (const std::shared_ptr<FamilyData> family = Familys()) {
        family->ChangeHome(house);
    }
    SetCurrentJob(static_cast<uint8_t>(Job::People));
    // For the player the reload can be held off during the company change and the model call
    // below. Line order matters here: SetEnableReload(true) near the end lifts the hold again, for
    // everyone.
    if (IsPlayer() && disableTravelerReload) {
        SetEnableReload(false);
    }
    SetCompany(Group::People);
    createJobPoint();
    createLocalMatchPoint();
    createTotalMatchPoint();
    if (const std::shared_ptr<FarmData>& farms = WorldData::FarmDatas()) {
        farms->HaveOwn(this, true);
    }
    if (IsPlayer()) {
        if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData(); info && info->PlayersLog()) {
            info->PlayersLog()->AddNewPeople();
        }
    }
    WorldData::CleanInchikiList();
    reloadModel();
    setDisableSimleSavePC();
    SetEnableReload(true);
    return true;
}

// The company effect is checked only for a citizen in view, as && stops at the first false.
// Callers ask after the new company is set, and rebuild the model when the check returns false.
bool HumanData::reloadDueToCompany() const { return IsView() && !WorldData::CheckChangeCompanyEffect(this); }

// Picks the job from the rank, in bands that follow one another: 0 is the leader, up to a - 1 sub
// leader, then b places for caretakers and c for admins. If a, b and c were 2, 3 and 4, rank 4
// would be a caretaker and rank 5 an admin.
void HumanData::ChangeToFarmer(int32_t newRank)
{
    constexpr int32_t a = CompanyFarmer::CountArank;
    constexpr int32_t b = CompanyFarmer::CountBrank;
    constexpr int32_t c = CompanyFarmer::CountCrank;
    const auto master = static_cast<uint32_t>(Titles::MasterFarmer);
    if (isPresident(this)) {
        // The president is placed whatever the rank. The leader's job is set first and Chairperson
        // straight after, so Chairperson is the one that remains current.
        SetCurrentJob(static_cast<uint8_t>(Job::FarmerLeader));
        SetTitles(master);
        SetCurrentJob(static_cast<uint8_t>(Job::Chairperson));
    } else if (newRank == 0) {
        SetCurrentJob(static_cast<uint8_t>(Job::FarmerLeader));
        SetTitles(master);
    } else if (newRank < a) {
        SetCurrentJob(static_cast<uint8_t>(Job::FarmerSubLeader));
        SetTitles(master);
    } else if (newRank < a + b) {
        SetCurrentJob(static_cast<uint8_t>(Job::FarmerCaretakers));
    } else if (newRank < a + b + c) {
        SetCurrentJob(static_cast<uint8_t>(Job::FarmerAdmin));
    } else {
        // A rank past the last band leaves before company, rank and titles are touched, so the
        // citizen keeps the old post.
        return;
    }
    SetTitles(static_cast<uint32_t>(Titles::BestWorker));
    MarkChanged();
    SetCompany(Group::Farmer);
    // The rank is stored in 8 signed bits, so 200 would be kept as 127.
    SetRank(static_cast<int8_t>(std::clamp(newRank, -128, 127)));
    if (IsPlayer()) {
        switch (static_cast<Job>(CurrentJob())) {
        case Job::Chairperson:
            // A higher post also completes the achievements of the posts below it, so a player who
            // enters at the top misses none. An admin completes none and only gets the chronicle
            // entry.
            logNewJob(*this, {Kind::FarmerSenior, Kind::FarmerVice, Kind::FarmerLeader, Kind::Chairman});
            break;
        case Job::FarmerLeader: logNewJob(*this, {Kind::FarmerSenior, Kind::FarmerVice, Kind::FarmerLeader}); break;
        case Job::FarmerSubLeader: logNewJob(*this, {Kind::FarmerSenior, Kind::FarmerVice}); break;
        case Job::FarmerCaretakers: logNewJob(*this, {Kind::FarmerSenior}); break;
        default: logNewJob(*this, {}); break;
        }
        setDisableSimleSavePC();
    }
    if (reloadDueToCompany()) {
        reloadModel();
    }
}

// Works like ChangeToFarmer with one band fewer: rank 0 is the master, then leaders up to e - 1,
// then m members. Ranks beyond that return with nothing changed.
void HumanData::ChangeToGunner(int32_t newRank)
{
    constexpr int32_t e = CompanyGunner::CountExective;
    constexpr int32_t m = CompanyGunner::CountMember;
    if (isPresident(this)) {
        SetCurrentJob(static_cast<uint8_t>(Job::GunnerMaster));
        SetCurrentJob(static_cast<uint8_t>(Job::Chairperson));
    } else if (newRank == 0) {
        SetCurrentJob(static_cast<uint8_t>(Job::GunnerMaster));
    } else if (newRank < e) {
        SetCurrentJob(static_cast<uint8_t>(Job::GunnerLeader));
    } else if (newRank < e + m) {
        SetCurrentJob(static_cast<uint8_t>(Job::Gunner));
    } else {
        return;
    }
    MarkChanged();
    SetCompany(Group::Gunner);
    SetRank(static_cast<int8_t>(std::clamp(newRank, -128, 127)));
    SetTitles(static_cast<uint32_t>(Titles::Gunner));
    if (const std::shared_ptr<CompanyData>& companys = WorldData::Companys()) {
        if (companys->Gunners) {
            // The new gunner is taken off the candidates before the distribution below runs.
            companys->Gunners->DelCandidate(this);
        }
        companys->DistributionByNewJob(selfShared(), false, false, false);
    }
    // Goes by the job just set and not by the rank, so that a president is found as Chairperson.
    // logNewJob itself ignores anyone but the player.
    switch (static_cast<Job>(CurrentJob())) {
    case Job::Chairperson: logNewJob(*this, {Kind::GunnerSenior, Kind::GunnerLeader, Kind::Chairman}); break;
    case Job::GunnerMaster: logNewJob(*this, {Kind::GunnerSenior, Kind::GunnerLeader}); break;
    case Job::GunnerLeader: logNewJob(*this, {Kind::GunnerSenior}); break;
    // This achievement belongs to the plain member alone; the higher posts complete GunnerSenior
    // and upwards but not this one.
    case Job::Gunner: logNewJob(*this, {Kind::Gunner}); break;
    default: logNewJob(*this, {}); break;
    }
    if (reloadDueToCompany()) {
        reloadModel();
    }
    setDisableSimleSavePC();
}

} // namespace kingdom
