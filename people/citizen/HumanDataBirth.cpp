// HumanData: new grown citizens and babies, the pregnancy marks, birth, the life stages, the yearly reset of points and the royal repairs.
#include "people/citizen/HumanData.h"

#include <algorithm>

#include "core/util/EngineUtility.h"
#include "master/MasterDistribution.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/AppearanceData.h"
#include "people/looks/CostumeData.h"
#include "people/family/FamilyData.h"
#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyStriker.h"
#include "society/KingData.h"
#include "society/PlayersLogData.h"
#include "world/AchievementData.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Job = JobTitle::Index;
using Category = MasterDistribution::CategoryIDs;

// Does nothing when the world holds no achievement record.
void completeAchievement(AchievementData::Kind kind)
{
    if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
        achievement->SetComplete(kind);
    }
}

// Gives a borrowed pointer, or null without save data or a king record. SaveInfo keeps the
// ownership, so use it only briefly.
const KingData* birthKingRecord()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->KingData() ? info->KingData().get() : nullptr;
}

// The record starts again by its own reset, or a new one is made.
template <class Record>
void startAgain(std::optional<Record>& record, void (Record::*reset)())
{
    // Either way the optional holds a record afterwards, so callers can rely on it being filled.
    AnimalData::MarkChanged();
    if (record) {
        ((*record).*reset)();
    } else {
        record.emplace();
    }
}

// Id 0 stands for nobody and does not match, so callers may pass the spouse id of an unmarried
// person unchecked.
bool birthContains(const std::optional<std::vector<uint32_t>>& ids, uint32_t who)
{
    return who != 0 && ids && std::find(ids->begin(), ids->end(), who) != ids->end();
}

} // namespace

// ---- New citizens ----

std::shared_ptr<HumanData> HumanData::NewGrown(std::string_view name, std::string_view familyName, const GameDate* today,
                                               ProfileData::SexCode sex, int32_t age,
                                               const std::shared_ptr<AppearanceData>& looks,
                                               const std::shared_ptr<PersonalityData>& personality, AreaName home,
                                               const NativeAbility* talents)
{
    // The constructor cannot report failure, so an unset profile is the sign that it stopped
    // early.
    std::shared_ptr<HumanData> man =
        AnimalData::Create<HumanData>(name, familyName, today, sex, age, looks, personality, home, talents);
    // Without a household the record was left unfinished: its profile would be lost at the next load.
    if (!man || !man->profile) {
        return nullptr;
    }
    return man;
}

std::shared_ptr<HumanData> HumanData::NewBaby(HumanData& mother, std::string_view name, const GameDate* today,
                                              ProfileData::SexCode sex, bool yesterday)
{
    // A child without a household slot has no parents for kinship, and in household 0 its profile
    // is dropped at the next load: such a child is not conceived at all.
    if (!IsEnableBabySlot(mother)) {
        return nullptr;
    }
    // The constructor also marks the mother pregnant and adds the child to her household, which is
    // why the slot is tested first.
    return AnimalData::Create<HumanData>(mother, name, today, sex, yesterday);
}

// Tells whether the mother's household can take a child. A husband and a member table are both
// required.
bool HumanData::IsEnableBabySlot(const HumanData& mother)
{
    const std::shared_ptr<FamilyData> family = mother.Familys();
    if (!mother.GetHusband() || !family || !family->DicPersons()) {
        return false;
    }
    const size_t members = family->DicPersons()->size();
    // The couple itself makes two members, and one place must still be free below MaxMembers.
    return members >= 2 && members < FamilyData::MaxMembers;
}

HumanData::HumanData(NewId id, std::string_view name, std::string_view familyName, const GameDate* today,
                     ProfileData::SexCode sex, int32_t age, const std::shared_ptr<AppearanceData>& looks,
                     const std::shared_ptr<PersonalityData>& givenPersonality, AreaName home, const NativeAbility* talents)
    : HumanData(id, today, nullptr)
{
    MarkChanged();
    // The household comes first: when no household id is left the record stays unfinished and
    // NewGrown gives none, before anything of the world changed.
    const std::shared_ptr<FamilyData> family = FamilyData::Create(ManId(), familyName, home);
    if (!family) {
        return;
    }
    // With no player chosen yet, the first citizen who gets a household becomes the player.
    if (PlayerId() == 0) {
        SetPlayerId(ManId());
    }
    SetTribe(TribeCode::Human);
    SetIsHide(false);
    phFlags = 0;
    // life is a 16-bit field, so the value is clamped before the cast to keep it from wrapping.
    life = static_cast<int16_t>(std::clamp(GameDate::InitialLifeDay(), -32768, 32767));
    // Whatever age is asked for, a grown citizen starts between AgeAdult and one year below
    // AgeOld.
    age = std::clamp(age, int32_t{ProfileData::AgeAdult}, int32_t{ProfileData::AgeOld} - 1);
    // Takes the years already lived off the life span, so life must be set and age clamped before
    // this.
    DecLifeYear(age);
    const int32_t now = today ? today->Value() : GameDate::beginDateValue;
    // The random part spreads birthdays over the year, so people of the same age do not share one.
    const int32_t days = age * ProfileData::DaysOfYear + EngineUtility::RangeRandom(0, ProfileData::DaysOfYear);
    // Date values count 16 steps to a day, so 100 days back means subtracting 1600.
    const GameDate birth(now - days * 16);
    auto prof = std::make_shared<ProfileData>(ManId(), name, birth, static_cast<uint8_t>(age), sex, looks);
    prof->SetIsAdmission(true);
    prof->SetIsGraduation(true);
    money = 0;
    prof->SetNewPerson(family->FamilyId());
    // The household and profile enter the world lists only now, after every step that could stop
    // the creation.
    WorldData::ListFamilys().push_back(family);
    WorldData::DicProfiles().insert_or_assign(ManId(), prof);
    profile = prof;
    jobTitle = std::make_shared<JobTitle>(JobTitle::Index::People);
    auto ownTalents = talents ? std::make_shared<NativeAbility>(*talents) : std::make_shared<NativeAbility>(false);
    resetAdultRecords(std::move(ownTalents), givenPersonality ? givenPersonality : PersonalityData::CreateRandom());
    for (ParamCode code : ParamCodes) {
        // Each year past AgeAdult adds 12000 to a random base. Ten years past it gives 120000 plus
        // 150000 to 450000, so about 270000 to 570000.
        AddParamExp(code, (age - ProfileData::AgeAdult) * 12000 + EngineUtility::RangeRandom(150000, 450000));
    }
    setDisableSimleSavePC();
}

// Gives a grown citizen blank records in the People group, with no dates or quests carried over.
// It takes over both pointers, and the caller must pass filled ones.
void HumanData::resetAdultRecords(std::shared_ptr<NativeAbility> talents, std::shared_ptr<PersonalityData> character)
{
    SetCompany(Group::People);
    jobPoint = EarnedPoints();
    explorePoint = EarnedPoints();
    schoolPoint = EarnedPoints();
    matchPointLocal = WinLossRecord();
    matchPointTotal = WinLossRecord();
    talentsData = std::move(talents);
    personality = std::move(character);
    todayDate.reset();
    tomorrowDate.reset();
    questData = QuestData();
    costumeData = std::make_shared<CostumeData>();
    accessoryData = std::make_shared<AccessoryData>();
    countLover = 0;
    mySmell = static_cast<uint8_t>(Smell::None);
}

// Builds the unborn child at conception. It stays hidden with a birth date in the future until
// ChangeToBaby shows it, and the mother's flag and household change along with it.
HumanData::HumanData(NewId id, HumanData& mother, std::string_view name, const GameDate* today,
                     ProfileData::SexCode sex, bool yesterday)
    : HumanData(id, today, nullptr)
{
    MarkChanged();
    if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
        // Closes IsEnablePregnancy for everyone until ResetDailyPregnancy sets the id back to 0.
        info->SetPregnancyTodayID(mother.ManId());
    }
    SetTribe(TribeCode::Human);
    mother.setHumanFlags(static_cast<uint32_t>(humanFlags::Pregnant));
    phFlags = 0;
    SetIsHide(true);
    life = static_cast<int16_t>(std::clamp(GameDate::InitialLifeDay(), -32768, 32767));
    const int32_t now = today ? today->Value() : GameDate::beginDateValue;
    // Integer division rounds down to the start of the day: 1000 / 16 * 16 gives 992.
    const int32_t morning = now / 16 * 16;
    // A conception dated yesterday has one day behind it already, so the birth comes one day
    // earlier.
    const GameDate birth(morning + (PregnancyDays - (yesterday ? 1 : 0)) * 16);
    const std::shared_ptr<HumanData> father = mother.GetHusband();
    for (ParamCode code : ParamCodes) {
        // Without a father, a default Param takes his place in the inheritance.
        const Param papa = father ? father->GetParam(code) : Param();
        param[static_cast<size_t>(code)].InheritParents(mother.GetParam(code), papa);
    }
    auto looks = std::make_shared<AppearanceData>(&mother, father.get());
    auto prof = std::make_shared<ProfileData>(ManId(), mother.FamilyId(), name, birth, sex, looks);
    money = 0;
    if (const std::shared_ptr<FamilyData> family = mother.Familys()) {
        family->AddChild(ManId());
    }
    WorldData::DicProfiles().insert_or_assign(ManId(), prof);
    profile = prof;
    jobTitle = std::make_shared<JobTitle>(JobTitle::Index::Baby);
    hcg = static_cast<uint8_t>(Group::Unknown);
    jobPoint = EarnedPoints();
    explorePoint = EarnedPoints();
    // Left empty, because school points begin only when ChangeToStudent creates them.
    schoolPoint.reset();
    matchPointLocal = WinLossRecord();
    matchPointTotal = WinLossRecord();
    todayDate.reset();
    tomorrowDate.reset();
    // Limit is handed on as the father's talent when there is no father to draw one from.
    const NativeAbility::Talent fromFather = father ? father->randomTalent() : NativeAbility::Talent::Limit;
    talentsData = std::make_shared<NativeAbility>(mother.randomTalent(), fromFather);
    personality = PersonalityData::CreateRandom();
    questData = QuestData();
    costumeData = std::make_shared<CostumeData>();
    accessoryData = std::make_shared<AccessoryData>();
    countLover = 0;
    mySmell = static_cast<uint8_t>(Smell::None);
    setDisableSimleSavePC();
}

// Shortens life by the given years but leaves at least one. A life of ten years reduced by thirty
// ends at one year, not below zero.
void HumanData::DecLifeYear(int32_t age)
{
    const int32_t left = std::max(int32_t{life} - age * ProfileData::DaysOfYear, ProfileData::DaysOfYear);
    SetLife(static_cast<int16_t>(std::min(left, 32767)));
}

// The player gets a fixed starting set, the others a random one.
void HumanData::AddInitialItem()
{
    const uint32_t category = IsPlayer() ? static_cast<uint32_t>(Category::InitializePC_1)
                                         : static_cast<uint32_t>(EngineUtility::RangeRandom(
                                               static_cast<int32_t>(Category::InitializeNPC_1),
                                               static_cast<int32_t>(Category::InitializePC_1)));
    if (const std::shared_ptr<CompanyData>& companys = WorldData::Companys()) {
        companys->Distribution(selfShared(), category, false);
    }
}

// Gives an owning pointer to this record. It is null while no shared_ptr owns the object, which
// includes the time inside a constructor.
std::shared_ptr<HumanData> HumanData::selfShared()
{
    return std::static_pointer_cast<HumanData>(weak_from_this().lock());
}

// ---- Pregnancy ----

void HumanData::SetHaveBaby()
{
    // The flag is set before updatePermanencyEffect, so the effects are worked out with the new
    // state.
    setHumanFlags(static_cast<uint32_t>(humanFlags::HaveBaby));
    MarkChanged();
    if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
        // Stores this parent's id, which GetTodayBabys compares later.
        info->SetTodayBorn(ManID(ManId()));
    }
    updatePermanencyEffect();
    setDisableSimleSavePC();
}

// Clears the flag and refreshes the effects, but leaves the parent id stored in SaveInfo for
// today.
void HumanData::ClrHaveBaby()
{
    clrHumanFlags(static_cast<uint32_t>(humanFlags::HaveBaby));
    MarkChanged();
    updatePermanencyEffect();
}

// Id 0 means no pregnancy has begun today, which opens IsEnablePregnancy again.
void HumanData::ResetDailyPregnancy()
{
    if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
        info->SetPregnancyTodayID(0);
    }
}

// Checks whether this couple can conceive now. It can be asked of either spouse.
bool HumanData::IsEnablePregnancy() const
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // Only one pregnancy may begin per day in the whole world, so a stored id refuses everybody.
    if ((info && info->PregnancyTodayID() != 0) || IsPregnancy() || IsCriticalCondition()) {
        return false;
    }
    const std::shared_ptr<HumanData> spouse = GetHusband();
    if (!spouse || spouse->IsHaveBaby() || spouse->IsCriticalCondition()) {
        return false;
    }
    // Sorts the couple by sex first, because the LifeYear limits differ for man and woman.
    const HumanData& woman = IsFemale() ? *this : *spouse;
    const HumanData& man = IsFemale() ? *spouse : *this;
    if (IsKing() || spouse->IsKing()) {
        // For a king's couple only the woman's LifeYear counts, and the limit is lower. A value of
        // 5 passes here but fails the ordinary limit of more than 6.
        return woman.LifeYear() > 2;
    }
    return man.LifeYear() > 2 && woman.LifeYear() > 6;
}

// True for a married person whose household's last child has a human record and is aged 0. Born or
// unborn makes no difference here.
bool HumanData::testSafePregnancyLife() const
{
    const std::shared_ptr<FamilyData> family = Familys();
    if (!IsMarriaged() || !family) {
        return false;
    }
    const std::shared_ptr<HumanData> child = WorldData::FindHuman(family->GetLastChildID());
    return child && child->Age() == 0;
}

// Rebuilds a lost Pregnant flag from the household, whose last child shows whether a birth is
// still to come.
void HumanData::RecoverPregnant3619()
{
    const std::shared_ptr<FamilyData> family = Familys();
    if (IsPregnancy() || !IsMarriaged() || !family) {
        return;
    }
    // Only a child still to be born: a baby that died is no pregnancy.
    const std::shared_ptr<ProfileData> child = WorldData::FindProfile(family->GetLastChildID());
    if (child && child->Age() == 0 && child->IsFetus()) {
        setHumanFlags(static_cast<uint32_t>(humanFlags::Pregnant));
        MarkChanged();
    }
}

// Ends the pregnancy state and wipes the reports about it between this person, the spouse and the
// friends. HaveBaby is cleared as well.
void HumanData::CleanPregnancyFlag()
{
    clrHumanFlags(static_cast<uint32_t>(humanFlags::Pregnant));
    ClrHaveBaby();
    const std::shared_ptr<HumanData> spouse = GetHusband();
    if (spouse) {
        // Each person keeps a separate friend list, so the report is wiped once from either side.
        cleanReportPregnancy(spouse.get());
        spouse->cleanReportPregnancy(this);
    }
    if (friendInfos) {
        // The people are gathered first, so the friend list is not written to while it is being
        // walked.
        std::vector<std::shared_ptr<HumanData>> told;
        for (const FriendInfo& info : *friendInfos) {
            if (!info.IsExist() || (spouse && info.Who() == spouse->ManId())) {
                continue;
            }
            const std::shared_ptr<HumanData> other = WorldData::FindHuman(info.Who());
            // A woman who is pregnant herself is left out, because wiping both sides would also
            // erase the report of her own pregnancy.
            if (other && !(other->IsFemale() && other->IsPregnancy())) {
                told.push_back(other);
            }
        }
        for (const std::shared_ptr<HumanData>& other : told) {
            other->cleanReportPregnancy(this);
            cleanReportPregnancy(other.get());
        }
    }
    MarkChanged();
}

// Works in one direction: only this person's entries about papa are reset, so callers run it from
// both sides. The record is marked changed only if an entry was found.
void HumanData::cleanReportPregnancy(const HumanData* papa)
{
    if (!papa || !friendInfos) {
        return;
    }
    bool found = false;
    for (FriendInfo& info : *friendInfos) {
        if (info.IsExist() && info.Who() == papa->ManId()) {
            info.ResetPregnancyReportFlag();
            found = true;
        }
    }
    if (found) {
        MarkChanged();
    }
}

// ---- Life stages ----

void HumanData::ChangeToBaby()
{
    // Brings the hidden unborn record into the world as a baby with its job and group.
    MarkChanged();
    SetIsHide(false);
    SetCurrentJob(static_cast<uint8_t>(Job::Baby));
    SetCompany(Group::Unknown);
    const std::shared_ptr<ProfileData>& prof = Profile();
    const std::shared_ptr<ProfileData> motherProfile = prof ? prof->Mother() : nullptr;
    if (motherProfile) {
        const std::shared_ptr<HumanData> mother = WorldData::FindHuman(motherProfile->ProfileId());
        if (mother && mother->IsLiving()) {
            // The newborn is placed at the bed of a living mother. Otherwise its area is left
            // alone.
            SetNowArea(mother->BedArea());
            // This clears the mother's HaveBaby flag too, so a flag set before this call would be
            // lost.
            mother->CleanPregnancyFlag();
        }
        const std::shared_ptr<ProfileData> father = prof->Father();
        // It is enough that one parent is the player for the birth to count in the log and the
        // achievements.
        if (motherProfile->IsPlayer() || (father && father->IsPlayer())) {
            const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
            if (info && info->PlayersLog()) {
                info->PlayersLog()->AddBorn();
            }
            completeAchievement(AchievementData::Kind::FirstChild);
        }
    }
    // While the initial world is being built, the baby is not added to the animals of the current
    // area.
    if (!WorldData::IsMakingInitialData() && IsActive()) {
        WorldData::AppendCurrentAreaAnimals(selfShared());
    }
}

// Moves a baby on to the toddler job. The Unknown group is kept, as toddlers belong to no working
// group.
void HumanData::ChangeToToddler()
{
    MarkChanged();
    SetIsHide(false);
    SetCurrentJob(static_cast<uint8_t>(Job::Toddler));
    SetCompany(Group::Unknown);
    // Asked after the job change, so the costume is judged for the toddler and not for the baby.
    if (!IsCanEquipCostume(CurrentCostumeItemId())) {
        SetCostume(0);
    }
    // Pose and model matter only to someone with a view; others need no reload.
    if (IsView()) {
        SetIdle(IdleCode::Sleeping);
        reloadModel();
    }
}

// Starts school life: admission, job, group and a fresh set of school points.
void HumanData::ChangeToStudent()
{
    MarkChanged();
    SetIsHide(false);
    if (const std::shared_ptr<ProfileData>& prof = Profile()) {
        prof->SetIsAdmission(true);
    }
    SetCurrentJob(static_cast<uint8_t>(Job::Student));
    SetCompany(Group::School);
    createScoolpoint();
    if (const std::shared_ptr<CompanyData>& companys = WorldData::Companys()) {
        // Items for the new job are handed out last, when job and group are already set.
        companys->DistributionByNewJob(selfShared(), false, true, false);
    }
    setDisableSimleSavePC();
}

// Everyone first becomes an ordinary adult of the People group. A striker or king among the
// parents then replaces that job, and the items follow once the final job is known.
void HumanData::ChangeToAdult()
{
    MarkChanged();
    const std::shared_ptr<ProfileData> prof = Profile();
    if (prof) {
        prof->SetIsGraduation(true);
    }
    SetIsHide(false);
    SetCurrentJob(static_cast<uint8_t>(Job::People));
    // A costume that no longer fits the new job is replaced by costume 0.
    if (!IsCanEquipCostume(CurrentCostumeItemId())) {
        SetCostume(0);
    }
    SetCompany(Group::People);
    createJobPoint();
    createLocalMatchPoint();
    createTotalMatchPoint();
    if (IsMale() && prof) {
        prof->UpdateBeard();
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    const std::optional<std::vector<uint32_t>> parents = prof ? prof->Parents() : std::nullopt;
    // Only the first parent with a human record decides, because the loop breaks after it. A later
    // parent is reached only when the earlier ones were not found.
    for (uint32_t id : parents.value_or(std::vector<uint32_t>{})) {
        const std::shared_ptr<HumanData> parent = WorldData::FindHuman(id);
        if (!parent) {
            continue;
        }
        if (parent->IsStriker()) {
            SetCurrentJob(static_cast<uint8_t>(Job::Striker));
            SetCompany(Group::Striker);
            SetTitles(static_cast<uint32_t>(Titles::Warrior));
            // The striker job is given first and raised to leader only if the company names this
            // person.
            if (companys && companys->Strikers && companys->Strikers->IsLeader(this)) {
                SetCurrentJob(static_cast<uint8_t>(Job::StrikerLeader));
            }
        } else if (parent->IsKing()) {
            bool elder = false;
            // Siblings count only while they have both a profile and a human record. With no
            // match, as for an only child, the new adult becomes KingSuccessor.
            for (uint32_t sibling : prof->Brothers().value_or(std::vector<uint32_t>{})) {
                const std::shared_ptr<ProfileData> other = WorldData::FindProfile(sibling);
                if (other && WorldData::FindHuman(sibling) && prof->IsElder(other.get())) {
                    elder = true;
                    break;
                }
            }
            SetCurrentJob(static_cast<uint8_t>(elder ? Job::KingChild : Job::KingSuccessor));
            SetCompany(Group::Royal);
        }
        break;
    }
    // Those still in the People group get a second chance through the king's record, which knows
    // ties that the parent loop does not test, such as marriage.
    if (Company() == Group::People) {
        RecoverRoyal4595();
    }
    if (companys) {
        companys->DistributionByNewJob(selfShared(), false, false, true);
    }
    WorldData::CleanInchikiList();
    if (IsPlayer()) {
        completeAchievement(AchievementData::Kind::GrowUp);
    }
    setDisableSimleSavePC();
}

// The four helpers share startAgain: point records restart by ResetYear, match records by Clear.
// ChangeToStudent uses the school one and ChangeToAdult the other three.
void HumanData::createJobPoint() { startAgain(jobPoint, &EarnedPoints::ResetYear); }
void HumanData::createScoolpoint() { startAgain(schoolPoint, &EarnedPoints::ResetYear); }
void HumanData::createLocalMatchPoint() { startAgain(matchPointLocal, &WinLossRecord::Clear); }
void HumanData::createTotalMatchPoint() { startAgain(matchPointTotal, &WinLossRecord::Clear); }

// Does its work only when the day value is 0. Adults and students restart their own local records,
// and younger children are left alone.
void HumanData::ResetLocalPoint1st()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info || !info->Today() || info->Today()->ValueDay() != 0) {
        return;
    }
    if (IsAdult()) {
        // The win points must be pushed before matchPointLocal is cleared below, or the old result
        // would be gone.
        WorldData::PushLocalMatchOld(ManId(), TournamentWinPoint());
        if (jobPoint) {
            jobPoint->ResetLocal();
        }
        if (explorePoint) {
            explorePoint->ResetLocal();
        }
        if (matchPointLocal) {
            matchPointLocal->Clear();
        }
        MarkChanged();
    } else if (IsStudent()) {
        // Students have no match or job points to restart here, only exploring and school.
        if (explorePoint) {
            explorePoint->ResetLocal();
        }
        if (schoolPoint) {
            schoolPoint->ResetLocal();
        }
        MarkChanged();
    }
}

// ---- Royal family ----

bool HumanData::recoverRoyal()
{
    // Finds the royal job for this person, from the closest tie to the farthest. True means a
    // royal tie was found, even where the job is People; the group is left to the caller.
    const KingData* king = birthKingRecord();
    if (!king) {
        return false;
    }
    const uint32_t successor = king->SuccessorId();
    // The successor is tested first and needs no reigning king, unlike the ties below.
    if (successor != 0 && successor == ManId()) {
        SetCurrentJob(static_cast<uint8_t>(Job::KingSuccessor));
        return true;
    }
    if (!king->Data()) {
        return false;
    }
    const std::shared_ptr<ProfileData>& prof = Profile();
    const uint32_t spouse = prof ? prof->HusbandID() : 0;
    // Without this test, an unmarried person's 0 would match a successor id of 0.
    if (spouse != 0) {
        if (spouse == king->KingId()) {
            SetCurrentJob(static_cast<uint8_t>(Job::KingHusband));
            return true;
        }
        if (spouse == successor) {
            // The successor's spouse belongs to the royal family but has no title yet, so the job
            // is People and the result still true.
            SetCurrentJob(static_cast<uint8_t>(Job::People));
            return true;
        }
    }
    const AreaName kingHome = AreaData::KingHomes();
    // An unknown king's home is ruled out first, as it would match a person whose home is unknown
    // too.
    if (kingHome != AreaName::unknown && HomeArea() == kingHome) {
        // Inside the king's home, titles held earlier bring back the old royal jobs.
        if (IsHandTitle(static_cast<uint8_t>(Job::KingHusbandOld))) {
            SetCurrentJob(static_cast<uint8_t>(Job::KingHusbandOld));
            return true;
        }
        const std::optional<std::vector<uint32_t>> parents = prof ? prof->Parents() : std::nullopt;
        if (!parents) {
            return false;
        }
        if (birthContains(parents, king->KingId())) {
            SetCurrentJob(static_cast<uint8_t>(Job::KingChild));
            return true;
        }
        if (IsHandTitle(static_cast<uint8_t>(Job::KingChildOld))) {
            SetCurrentJob(static_cast<uint8_t>(Job::KingChildOld));
            return true;
        }
        // Someone in the king's home without any of these ties stops here; the prince's line is
        // searched only for people living elsewhere.
        return false;
    }
    const std::shared_ptr<HumanData> prince = king->PrinceData();
    if (!prince) {
        return false;
    }
    const std::shared_ptr<ProfileData>& princeProfile = prince->Profile();
    const std::optional<std::vector<uint32_t>> children = princeProfile ? princeProfile->Children() : std::nullopt;
    // Covers the prince's children and whoever is married to one of them.
    if (birthContains(children, ManId()) || birthContains(children, spouse)) {
        SetCurrentJob(static_cast<uint8_t>(Job::People));
        return true;
    }
    const std::shared_ptr<HumanData> partner = spouse != 0 ? WorldData::FindHuman(spouse) : nullptr;
    // The same test is put to the spouse, so marrying a grandchild of this line counts as well.
    if (isGrandsonRoyal5590(prince.get()) || (partner && partner->isGrandsonRoyal5590(prince.get()))) {
        SetCurrentJob(static_cast<uint8_t>(Job::People));
        return true;
    }
    return false;
}

// Moves someone from the People group to the Royal group if recoverRoyal finds a tie. Other groups
// are not touched.
void HumanData::RecoverRoyal4595()
{
    if (Company() != Group::People) {
        return;
    }
    if (recoverRoyal()) {
        SetCompany(Group::Royal);
        return;
    }
    const KingData* king = birthKingRecord();
    // A successor job that the king's record does not confirm is turned into KingChildOld, so a
    // second successor does not remain.
    if (CurrentJob() == static_cast<uint8_t>(Job::KingSuccessor) && (!king || king->SuccessorId() != ManId())) {
        SetCurrentJob(static_cast<uint8_t>(Job::KingChildOld));
    }
}

// Returns someone to ordinary life, but a royal tie takes precedence over the People group.
void HumanData::ChangeToPeople(bool resignation)
{
    if (resignation) {
        // Done before the job changes, while the costume still belongs to the old one.
        cancelCostume();
    }
    MarkChanged();
    if (recoverRoyal()) {
        SetCompany(Group::Royal);
    } else {
        SetCurrentJob(static_cast<uint8_t>(Job::People));
        SetCompany(Group::People);
    }
    if (IsView()) {
        reloadModel();
    }
    setDisableSimleSavePC();
}

} // namespace kingdom

namespace kingdom {

// With hide set, gives the children still hidden, such as the unborn. Otherwise gives babies whose
// birthday it is. Ids without a human record are skipped.
std::vector<std::shared_ptr<HumanData>> HumanData::GetBabys(bool hide) const
{
    std::vector<std::shared_ptr<HumanData>> babys;
    const std::optional<std::vector<uint32_t>> children = Profile() ? Profile()->Children() : std::nullopt;
    if (!children) {
        return babys;
    }
    for (const uint32_t id : *children) {
        std::shared_ptr<HumanData> child = WorldData::FindHuman(id);
        if (!child) {
            continue;
        }
        if (hide ? child->IsHide() : (child->IsBaby() && child->IsBirthday())) {
            babys.push_back(std::move(child));
        }
    }
    return babys;
}

// Answers only for the parent whose id SetHaveBaby stored. Anyone else, the other parent included,
// gets an empty list.
std::vector<std::shared_ptr<HumanData>> HumanData::GetTodayBabys(bool hide) const
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info || !info->TodayBorn() || info->TodayBorn()->Who() != ManId()) {
        return {};
    }
    return GetBabys(hide);
}

// Takes the royal job away at once, then moves the household out if it lives in the king's home.
void HumanData::RecoverKing3644()
{
    SetCurrentJob(static_cast<uint8_t>(JobTitle::Index::People));
    SetCompany(Group::People);
    MarkChanged();
    if (HomeArea() != AreaData::KingHomes()) {
        return;
    }
    const AreaName house = WorldData::FreeHouse();
    const std::shared_ptr<FamilyData> family = Familys();
    // With no free house or no household the person stays in the king's home, but the change of
    // job and group remains.
    if (house == AreaName::unknown || !family) {
        return;
    }
    ResetAloneCheck();
    // The home is changed on the household, so the whole family moves and not just this person.
    family->ChangeHome(house);
    reloadModel();
    setDisableSimleSavePC();
}

} // namespace kingdom
