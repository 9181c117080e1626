// EventActor: the finder of each role: who plays it today, from the calendar, the households, the institutions and the contests.
#include <algorithm>
#include <array>

#include "battle/DragonDropCup.h"
#include "battle/FishingCompetition.h"
#include "events/ScheduleSystem.h"
#include "events/schedule/EventCheck.h"
#include "events/schedule/EventLabelExt.h"
#include "events/scripts/EventData.h"
#include "events/staging/EventActor.h"
#include "people/kinds/DragonData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "people/kinds/StewardData.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyLeaders.h"
#include "society/CompanySchool.h"
#include "society/CompanyStriker.h"
#include "society/CompanyTemple.h"
#include "society/KingData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"
#include "field/AreaController.h"

namespace kingdom {

namespace {

using Label = ScheduleSystem::EventLabel;
using Role = EventActor::ActorsVal;
using AnimalPtr = EventActor::AnimalPtr;
using HumanPtr = EventActor::HumanPtr;
using HumanList = EventActor::HumanList;
using Finder = AnimalPtr (EventActor::*)();

// Returns a reference to the registry's own pointer, which may be empty, so the finders below test
// it before reaching any institution. The institutions inside it are pointers with a null test of
// their own.
const std::shared_ptr<CompanyData>& findersCompanys() { return WorldData::Companys(); }

// Living, not critically ill and not a mother of today.
bool isFit(const HumanData* man) { return man && man->IsLiving() && !man->IsCriticalCondition() && !man->IsHaveBaby(); }

// Compares by ManId rather than by address, so two separate objects for one citizen still match. A
// null on either side gives false, even when both are null; scanOfficiant relies on this, since an
// empty reference then excludes nobody.
bool isSameMan(const HumanData* a, const HumanData* b) { return a && b && a->ManId() == b->ManId(); }

// Both ends count as inside. The test works on the numeric order of the labels, so reordering the
// enum or inserting a label between two bounds changes which events belong to a contest.
bool labelInRange(Label label, Label first, Label last) { return first <= label && label <= last; }

HumanPtr findersTheKing()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->KingData() ? info->KingData()->Data() : nullptr;
}

// Takes a pointer to a SaveInfo getter, so one function serves several of the save's optional ids,
// such as TodayBorn and TomorrowDead. A missing save and an unset id both give null; an id that is
// set is resolved through its Data().
HumanPtr todayRecord(const std::optional<ManID>& (SaveInfo::*field)() const)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && ((*info).*field)() ? ((*info).*field)()->Data() : nullptr;
}

// Resolves a profile to its citizen and drops anyone no longer living, so a dead parent leaves the
// wedding role vacant instead of appearing on stage.
HumanPtr livingOf(const std::shared_ptr<ProfileData>& prof)
{
    HumanPtr man = prof ? prof->LifeData() : nullptr;
    return man && man->IsLiving() ? man : nullptr;
}

HumanPtr asHuman(const AnimalPtr& cast)
{
    // static_pointer_cast makes no runtime check, so the GetHuman test in front of it is what
    // keeps a creature that is not human from being treated as HumanData.
    return cast && cast->GetHuman() ? std::static_pointer_cast<HumanData>(cast) : nullptr;
}

// The contests the fight roles read.
enum class Contest { none, chivalric, choose, league, cup, battles };

// Sorts a label into the contest whose data the fight roles must read. A label outside the five
// ranges gives none, which the callers turn into a vacant role.
Contest contestOf(Label label)
{
    if (labelInRange(label, Label::OpenDDCup, Label::DragonDropCup2)) {
        return Contest::cup;
    }
    // The dragon battles are kept apart from the cup although both read DDCup: here the
    // tournament's winner is the one human fighter, so there is no pair and no winner of the day
    // to look up.
    if (labelInRange(label, Label::DragonBattle1, Label::DragonBattle2)) {
        return Contest::battles;
    }
    if (labelInRange(label, Label::OpenKnight, Label::KnightCup2)) {
        return Contest::chivalric;
    }
    if (labelInRange(label, Label::OpenChoose, Label::ChooseCup2)) {
        return Contest::choose;
    }
    if (labelInRange(label, Label::OpenStrikersLeague, Label::StrikersLeague2)) {
        return Contest::league;
    }
    return Contest::none;
}

// Anything except choose becomes Chivalric, including league or none, so call it only once the
// contest is known to be one of the two knight contests.
CompanyKnight::Category knightCategory(Contest contest)
{
    return contest == Contest::choose ? CompanyKnight::Category::Choose : CompanyKnight::Category::Chivalric;
}

// The first registry citizen that is a living adult of that sex and not the player.
HumanPtr debugNpc(ProfileData::SexCode sex)
{
    const std::shared_ptr<CompanyData>& data = findersCompanys();
    if (!data) {
        return nullptr;
    }
    // Whoever comes first in the registry's iteration order wins; there is no random choice. The
    // finders that call this cache the result, so the same citizen keeps the role while the cache
    // lasts.
    for (const auto& [id, man] : data->DictHumans()) {
        if (man && man->IsLiving() && man->IsAdult() && man->Sex() == sex && !man->IsPlayer()) {
            return man;
        }
    }
    return nullptr;
}

// Must equal the number of role values, Empty included. findActors uses it as the upper bound, so
// a role numbered 81 or above would find nobody until both this count and the table grow.
constexpr size_t RoleCount = 81;

// The finders by role value; Empty has none.
const std::array<Finder, RoleCount>& finders()
{
    // The position in the table is the role's numeric value: slot 0 is Empty, slot 1 runs
    // scanAnimalPlayer, slot 80 runs scanAnimalPicnic. A new role must go in at its enum position;
    // one entry out of place shifts the later roles to the wrong finders, and the compiler cannot
    // notice because the entries share one type. Extra entries fail to compile, while too few
    // leave null slots at the end, which findActors reads as having no finder.
    static const std::array<Finder, RoleCount> table = {
        nullptr,
        &EventActor::scanAnimalPlayer,
        &EventActor::scanAnimalSinro,
        &EventActor::scanAnimalSinpu,
        &EventActor::scanAnimalPapaSinro,
        &EventActor::scanAnimalMamaSinro,
        &EventActor::scanAnimalFriendSinro,
        &EventActor::scanAnimalPapaSinpu,
        &EventActor::scanAnimalMamaSinpu,
        &EventActor::scanAnimalFriendSinpu,
        &EventActor::scanAnimalLeftFighter,
        &EventActor::scanAnimalRightFighter,
        &EventActor::scanAnimalWinner,
        &EventActor::scanAnimalFighters,
        &EventActor::scanAnimalChampion,
        &EventActor::scanAnimalKing,
        &EventActor::scanAnimalPrince,
        &EventActor::scanAnimalRoyal,
        &EventActor::scanAnimalMasterPriest,
        &EventActor::scanAnimalMasterMiko,
        &EventActor::scanAnimalPresident,
        &EventActor::scanAnimalMemberDiet,
        &EventActor::scanAnimalKnight,
        &EventActor::scanAnimalStriker,
        &EventActor::scanAnimalGunner,
        &EventActor::scanAnimalFarmer,
        &EventActor::scanAnimalTeacher,
        &EventActor::scanAnimalStudent,
        &EventActor::scanAnimalNewStudent,
        &EventActor::scanAnimalNewStudentParent,
        &EventActor::scanAnimalGraduate,
        &EventActor::scanAnimalGraduateParent,
        &EventActor::scanAnimalBirthdayChild,
        &EventActor::scanAnimalHouseLeader,
        &EventActor::scanAnimalSuccessor,
        &EventActor::scanAnimalPregnant,
        &EventActor::scanAnimalNewBaby,
        &EventActor::scanAnimalHusband,
        &EventActor::scanAnimalKitoku,
        &EventActor::scanAnimalMosyu,
        &EventActor::scanAnimalDokyoIzoku,
        &EventActor::scanAnimalBekkyoIzoku,
        &EventActor::scanAnimalIzokuFriends,
        &EventActor::scanAnimalMiss,
        &EventActor::scanAnimalMr,
        &EventActor::scanAnimalDateMale,
        &EventActor::scanAnimalDateFemale,
        &EventActor::scanAnimalSlave,
        &EventActor::scanAnimalSlaveCandidate,
        &EventActor::scanAnimalMaster,
        &EventActor::scanAnimalMasterCandidate,
        &EventActor::scanAnimalDateLeader,
        &EventActor::scanAnimalDateChaser,
        &EventActor::scanAnimalBarMaster,
        &EventActor::scanAnimalJudgeA,
        &EventActor::scanAnimalJudgeB,
        &EventActor::scanAnimalJudgeC,
        &EventActor::scanAnimalDragon,
        &EventActor::scanAnimalFamilys,
        &EventActor::scanAnimalGuest,
        &EventActor::scanAnimalMisa,
        &EventActor::scanAnimalFishMan,
        &EventActor::scanAnimalDebugMaleNPC,
        &EventActor::scanAnimalDebugFemaleNPC,
        &EventActor::scanAnimalKingHusband,
        &EventActor::scanAnimalKingFamily,
        &EventActor::scanAnimalNextChiefKnight,
        &EventActor::scanAnimalNextChiefStriker,
        &EventActor::scanAnimalNextChiefGunner,
        &EventActor::scanAnimalNextChiefFarmer,
        &EventActor::scanAnimalChiefCandidateGunner0,
        &EventActor::scanAnimalChiefCandidateGunner1,
        &EventActor::scanAnimalChiefCandidateGunner2,
        &EventActor::scanAnimalChiefCandidateGunner3,
        &EventActor::scanAnimalTopMr,
        &EventActor::scanAnimalTopMiss,
        &EventActor::scanAnimalHouseHusband,
        &EventActor::scanAnimalPlayerPvP,
        &EventActor::scanAnimalEnemyPvP,
        &EventActor::scanAnimalGayaGuest,
        &EventActor::scanAnimalPicnic,
    };
    return table;
}

} // namespace

// ---- Shared helpers ----

AnimalPtr EventActor::findActors()
{
    // The cast to an unsigned type lets a single comparison refuse values past the end as well as
    // negative ones, which would wrap to huge numbers. The null test then covers Empty.
    const auto index = static_cast<size_t>(Actors);
    if (index >= RoleCount || !finders()[index]) {
        return nullptr;
    }
    // Calls through the pointer to member on this actor, so the finder sees this actor's EventId,
    // ActorIndex and Sex.
    return (this->*finders()[index])();
}

// The running event's area takes precedence; the area from the world data serves when the actor
// has no runner.
AreaName EventActor::currentArea()
{
    EventData* runner = ownerRunner();
    return runner ? runner->CurrentArea() : WorldData::LoadCurrentAreaName();
}

bool EventActor::testJudge(const HumanData* man)
{
    // A judge is a living adult from the temple, the knights or the strikers; gunners and farmers
    // do not qualify on their own.
    if (!man || !man->IsLiving() || !man->IsAdult() || !(man->IsTemple() || man->IsKnight() || man->IsStriker())) {
        return false;
    }
    const std::shared_ptr<CompanyData>& data = findersCompanys();
    // Someone entered in the knights' Choice contest may not judge. Without a registry or a knight
    // company there are no entries to consult, so the candidate passes.
    return !(data && data->Knights && data->Knights->IsChoiceEntry(man));
}

// Looks a single role up once per key and runner. The key carries neither ActorIndex nor Sex, so a
// finder whose result depends on one of them must put it into the key, as slaveOrMaster does with
// Sex. Without a runner the search runs on each call. The search may call other cached finders,
// provided they use other keys.
AnimalPtr EventActor::cached(std::string_view key, const std::function<AnimalPtr()>& find, bool storeNone)
{
    EventData* runner = ownerRunner();
    if (runner && runner->IsCacheActors(key)) {
        return runner->GetCacheActors(key);
    }
    AnimalPtr found = find();
    // A failed search is normally left out of the cache, so a later call tries again and can find
    // someone who has become available. With storeNone the null is stored too and the vacancy
    // stands.
    if (runner && (found || storeNone)) {
        runner->SetCacheActors(key, found);
    }
    return found;
}

// The list counterpart of cached: the actors of one role share a list and pick their own entry
// through atIndex. Order must therefore be settled inside build, because later actors get the
// stored list and do not run build again.
std::shared_ptr<HumanList> EventActor::cachedList(std::string_view key,
                                                  const std::function<std::shared_ptr<HumanList>()>& build)
{
    EventData* runner = ownerRunner();
    if (runner) {
        if (std::shared_ptr<HumanList> stored = runner->GetCacheListActors(key)) {
            return stored;
        }
    }
    std::shared_ptr<HumanList> list = build();
    // An empty or null list is not stored and is built again on the next call. Otherwise the
    // pointer handed to the cache is the one returned, so callers should read the list and leave
    // it unchanged.
    if (runner && list && !list->empty()) {
        runner->SetCacheListActors(key, list);
    }
    return list;
}

HumanPtr EventActor::atIndex(const HumanList* list) const
{
    // The negative test must come before the cast, which would turn -1 into a huge index. An actor
    // numbered past the end is simply vacant: with three people in the list, index 2 gets the last
    // and index 3 gets null.
    if (!list || ActorIndex < 0 || static_cast<size_t>(ActorIndex) >= list->size()) {
        return nullptr;
    }
    return (*list)[static_cast<size_t>(ActorIndex)];
}

HumanPtr EventActor::owner(int which)
{
    EventData* runner = ownerRunner();
    if (!runner) {
        return nullptr;
    }
    // 1 means the first owner and any other number the second, so a wrong argument is not
    // reported.
    return which == 1 ? runner->HumanOwner1() : runner->HumanOwner2();
}

// ---- The player and the wedding ----

AnimalPtr EventActor::scanAnimalPlayer()
{
    HumanData* pc = WorldData::PlayerData();
    // The player comes as a raw pointer, and shared_from_this joins the ownership that already
    // exists. Building a new shared_ptr from the raw pointer would create a second owner and
    // delete the player twice.
    return pc ? pc->shared_from_this() : nullptr;
}

AnimalPtr EventActor::scanAnimalPlayerPvP() { return scanAnimalPlayer(); }

AnimalPtr EventActor::scanAnimalSinro()
{
    // Outside the two wedding parts the role is vacant even if a couple marries today. The parent
    // finders start from this one and the bride's twin, so they fall vacant with it.
    return EventId == Label::MarriagePartA || EventId == Label::MarriagePartB ? WorldData::ScanTodaySinro() : nullptr;
}

AnimalPtr EventActor::scanAnimalSinpu()
{
    return EventId == Label::MarriagePartA || EventId == Label::MarriagePartB ? WorldData::ScanTodaySinpu() : nullptr;
}

AnimalPtr EventActor::scanAnimalPapaSinro()
{
    const HumanPtr groom = asHuman(scanAnimalSinro());
    // Vacant when there is no groom, no profile, no known father or no living father. The other
    // three parent finders follow the same chain.
    return groom && groom->Profile() ? livingOf(groom->Profile()->Father()) : nullptr;
}

AnimalPtr EventActor::scanAnimalMamaSinro()
{
    const HumanPtr groom = asHuman(scanAnimalSinro());
    return groom && groom->Profile() ? livingOf(groom->Profile()->Mother()) : nullptr;
}

AnimalPtr EventActor::scanAnimalPapaSinpu()
{
    const HumanPtr bride = asHuman(scanAnimalSinpu());
    return bride && bride->Profile() ? livingOf(bride->Profile()->Father()) : nullptr;
}

AnimalPtr EventActor::scanAnimalMamaSinpu()
{
    const HumanPtr bride = asHuman(scanAnimalSinpu());
    return bride && bride->Profile() ? livingOf(bride->Profile()->Mother()) : nullptr;
}

AnimalPtr EventActor::scanAnimalFriendSinro()
{
    const std::optional<HumanList> friends = WorldData::ScanFriendsTodaySinro();
    // The list is a local copy that atIndex reads before it goes away; the returned shared pointer
    // keeps the chosen friend alive. Nothing is cached here, so the friends are scanned again for
    // each actor.
    return friends ? atIndex(&*friends) : nullptr;
}

AnimalPtr EventActor::scanAnimalFriendSinpu()
{
    const std::optional<HumanList> friends = WorldData::ScanFriendsTodaySinpu();
    return friends ? atIndex(&*friends) : nullptr;
}

// ---- The contests ----

AnimalPtr EventActor::scanAnimalLeftFighter()
{
    const std::shared_ptr<CompanyData>& data = findersCompanys();
    if (!data) {
        return nullptr;
    }
    // The contest picks the institution to ask, and its value is kept because the two knight
    // contests share one branch and differ in the category passed on.
    switch (const Contest contest = contestOf(EventId)) {
    case Contest::chivalric:
    case Contest::choose:
        return data->Knights ? data->Knights->GetTodayLeftFighter(knightCategory(contest)) : nullptr;
    case Contest::league:
        return data->Strikers ? data->Strikers->TodayLeftFighter() : nullptr;
    case Contest::cup:
        return data->DDCup ? data->DDCup->TodayLeft() : nullptr;
    // In the dragon battles the cup's champion stands alone on the left. scanAnimalRightFighter
    // returns null for the same labels, as no human faces the champion.
    case Contest::battles:
        return data->DDCup ? data->DDCup->TournamentWinner() : nullptr;
    case Contest::none:
        break;
    }
    return nullptr;
}

AnimalPtr EventActor::scanAnimalRightFighter()
{
    const std::shared_ptr<CompanyData>& data = findersCompanys();
    if (!data) {
        return nullptr;
    }
    switch (const Contest contest = contestOf(EventId)) {
    case Contest::chivalric:
    case Contest::choose:
        return data->Knights ? data->Knights->GetTodayRightFighter(knightCategory(contest)) : nullptr;
    case Contest::league:
        return data->Strikers ? data->Strikers->TodayRightFighter() : nullptr;
    case Contest::cup:
        return data->DDCup ? data->DDCup->TodayRight() : nullptr;
    case Contest::battles:
    case Contest::none:
        break;
    }
    return nullptr;
}

AnimalPtr EventActor::scanAnimalWinner()
{
    const std::shared_ptr<CompanyData>& data = findersCompanys();
    if (!data) {
        return nullptr;
    }
    // The day's winner, as opposed to the winner of the whole tournament, which scanAnimalChampion
    // gives. The dragon battles have no daily winner here.
    switch (const Contest contest = contestOf(EventId)) {
    case Contest::chivalric:
    case Contest::choose:
        return data->Knights ? data->Knights->GetTodayWinner(knightCategory(contest)) : nullptr;
    case Contest::league:
        return data->Strikers ? data->Strikers->TodayWinner() : nullptr;
    case Contest::cup:
        return data->DDCup ? data->DDCup->TodayWinner() : nullptr;
    case Contest::battles:
    case Contest::none:
        break;
    }
    return nullptr;
}

// Returns nullopt when the label belongs to no contest with a list or the institution is absent,
// and a list, possibly empty, otherwise. scanAnimalFighters ends with null in both cases.
std::optional<HumanList> EventActor::listFighters() const
{
    const std::shared_ptr<CompanyData>& data = findersCompanys();
    if (!data) {
        return std::nullopt;
    }
    switch (contestOf(EventId)) {
    case Contest::chivalric:
        return data->Knights ? std::optional<HumanList>(data->Knights->ChivalricFighters()) : std::nullopt;
    case Contest::choose:
        return data->Knights ? std::optional<HumanList>(data->Knights->ChooseFighters()) : std::nullopt;
    case Contest::league:
        return data->Strikers ? std::optional<HumanList>(data->Strikers->LeagueFighters()) : std::nullopt;
    case Contest::cup:
        return data->DDCup ? std::optional<HumanList>(data->DDCup->Fighters()) : std::nullopt;
    case Contest::battles:
    case Contest::none:
        break;
    }
    return std::nullopt;
}

AnimalPtr EventActor::scanAnimalFighters()
{
    if (contestOf(EventId) == Contest::battles) {
        const std::shared_ptr<CompanyData>& data = findersCompanys();
        // The dragon battles have no fighter list, so the champion takes index 0 and the higher
        // indexes stay vacant. This agrees with scanAnimalLeftFighter, which gives the same
        // person.
        return ActorIndex == 0 && data && data->DDCup ? data->DDCup->TournamentWinner() : nullptr;
    }
    const std::optional<HumanList> fighters = listFighters();
    return fighters ? atIndex(&*fighters) : nullptr;
}

AnimalPtr EventActor::scanAnimalChampion()
{
    const std::shared_ptr<CompanyData>& data = findersCompanys();
    if (!data) {
        return nullptr;
    }
    // One range runs from the cup's opening to the last dragon battle, since the champion is the
    // same person throughout. It has to be tested before the switch, which handles the knights and
    // the strikers and leaves the rest vacant.
    if (labelInRange(EventId, Label::OpenDDCup, Label::DragonBattle2)) {
        return data->DDCup ? data->DDCup->TournamentWinner() : nullptr;
    }
    switch (const Contest contest = contestOf(EventId)) {
    case Contest::chivalric:
    case Contest::choose:
        return data->Knights ? data->Knights->GetTournamentWinner(knightCategory(contest)) : nullptr;
    case Contest::league:
        return data->Strikers ? data->Strikers->LeagueWinner() : nullptr;
    default:
        break;
    }
    return nullptr;
}

AnimalPtr EventActor::scanAnimalJudgeA()
{
    // Cached so that one judge keeps the seat for the whole event, even if a fresh call to
    // GetJudgeA would name someone else later. The other two judges work the same way.
    return cached("JudgeA", [] { return AnimalPtr(WorldData::GetJudgeA()); });
}

AnimalPtr EventActor::scanAnimalJudgeB()
{
    return cached("JudgeB", [] { return AnimalPtr(WorldData::GetJudgeB()); });
}

AnimalPtr EventActor::scanAnimalJudgeC()
{
    return cached("JudgeC", [] { return AnimalPtr(WorldData::GetJudgeC()); });
}

AnimalPtr EventActor::scanAnimalMiss()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // A negative index is refused here; the upper bound is left to GetVoskMemberFemale. The list
    // belongs to the save, so nothing is cached on the runner.
    return info && ActorIndex >= 0 ? info->GetVoskMemberFemale(ActorIndex) : nullptr;
}

AnimalPtr EventActor::scanAnimalMr()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && ActorIndex >= 0 ? info->GetVoskMemberMale(ActorIndex) : nullptr;
}

// At the farmers' festival the contest winner shares the stage with the priest and the king, and
// one citizen cannot stand in two places. Elsewhere the winner passes through unchanged, null
// included.
HumanPtr EventActor::isSafeVoskTop(HumanPtr man)
{
    if (!man || EventId != Label::FarmerFestival) {
        return man;
    }
    // Compares with whoever plays these roles, not with the office holders: the priest may be the
    // second in rank and the king may be the spouse. A match leaves the top role vacant and the
    // other role keeps its actor.
    if (isSameMan(man.get(), asHuman(scanAnimalMasterPriest()).get()) || isSameMan(man.get(), asHuman(scanAnimalKing()).get())) {
        return nullptr;
    }
    return man;
}

AnimalPtr EventActor::scanAnimalTopMr()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const auto top = info ? info->TopVoskMemberMale() : std::nullopt;
    // Two steps can leave the role vacant: no recorded top member, or a top member whom
    // isSafeVoskTop turns away.
    return top ? isSafeVoskTop(top->Human()) : nullptr;
}

AnimalPtr EventActor::scanAnimalTopMiss()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const auto top = info ? info->TopVoskMemberFemale() : std::nullopt;
    return top ? isSafeVoskTop(top->Human()) : nullptr;
}

AnimalPtr EventActor::scanAnimalFishMan()
{
    const std::shared_ptr<HumanList> list = cachedList("FishMan", [] {
        const std::shared_ptr<CompanyData>& data = findersCompanys();
        auto ranked = std::make_shared<HumanList>();
        if (data && data->FishCompe) {
            const auto count = static_cast<int32_t>(data->FishCompe->FishRanking().size());
            for (int32_t r = 0; r < count; ++r) {
                // Ranks without a citizen are skipped, so ActorIndex counts the people found and
                // not the ranks. If rank 0 resolves to nobody, index 0 gets the citizen of rank 1.
                if (HumanPtr man = data->FishCompe->RankHuman(r)) {
                    ranked->push_back(std::move(man));
                }
            }
        }
        return ranked;
    });
    return atIndex(list.get());
}

AnimalPtr EventActor::scanAnimalEnemyPvP()
{
    AreaController* controller = AreaController::Instance();
    // Each link may be missing: no controller, no arena data, or no enemy in it. The role is
    // vacant outside an arena match.
    const std::shared_ptr<UserArenaData> arena = controller ? controller->ArenaData() : nullptr;
    return arena ? arena->EnemyHumanData() : nullptr;
}

// ---- The crown and the council ----

AnimalPtr EventActor::scanAnimalKing()
{
    HumanPtr king = findersTheKing();
    if (!king || EventCheck::IsKingEvent(EventId) || !(king->IsHaveBaby() || king->IsCriticalCondition())) {
        return king;
    }
    HumanPtr spouse = king->GetHusband();
    // The spouse stands in when there is one. Without a spouse the king appears after all, so this
    // role is vacant only when there is no king.
    return spouse ? spouse : king;
}

AnimalPtr EventActor::scanAnimalKingHusband()
{
    const HumanPtr king = findersTheKing();
    return king ? king->GetHusband() : nullptr;
}

AnimalPtr EventActor::scanAnimalPrince()
{
    return cached("Prince", [] { return AnimalPtr(WorldData::GetPrince()); });
}

AnimalPtr EventActor::scanAnimalPresident()
{
    const std::shared_ptr<CompanyData>& data = findersCompanys();
    const HumanPtr leader = data && data->Leaders ? data->Leaders->Leader() : nullptr;
    // Tries the leader first and then a citizen holding the Chairperson job. The lambda borrows
    // data and leader by reference, which works because cached runs it before returning; it must
    // not be kept for later.
    AnimalPtr found = cached("President", [&data, &leader]() -> AnimalPtr {
        if (leader && !leader->IsCriticalCondition() && !leader->IsHaveBaby()) {
            return leader;
        }
        if (!data) {
            return nullptr;
        }
        for (const auto& [id, man] : data->DictHumans()) {
            // Takes the first match in registry order. Arena opponents are skipped so that an
            // enemy copy cannot chair the council.
            if (man && man->IsLiving() && !man->IsEnemyPvP() &&
                man->CurrentJob() == static_cast<uint8_t>(JobTitle::Index::Chairperson)) {
                return man;
            }
        }
        return nullptr;
    });
    // With nobody fit, the leader takes the role even when ill or with a new baby. This choice is
    // made outside the cache, so the search is repeated on the next call and a fit chairperson can
    // still turn up.
    return found ? found : leader;
}

AnimalPtr EventActor::scanAnimalMemberDiet()
{
    const std::shared_ptr<HumanList> list = cachedList("MemberDiet", [] {
        const std::shared_ptr<CompanyData>& data = findersCompanys();
        auto members = std::make_shared<HumanList>();
        if (data) {
            // The position is fixed by company: knights 0, strikers 1, gunners 2, farmers 3. A
            // missing company adds a null instead of being skipped; otherwise, without strikers,
            // the gunners' member would slide from index 2 to index 1.
            members->push_back(data->Knights ? data->Knights->DietMember() : nullptr);
            members->push_back(data->Strikers ? data->Strikers->DietMember() : nullptr);
            members->push_back(data->Gunners ? data->Gunners->DietMember() : nullptr);
            members->push_back(data->Farmers ? data->Farmers->DietMember() : nullptr);
        }
        return members;
    });
    return atIndex(list.get());
}

// ---- The temple ----

HumanPtr EventActor::scanOfficiant(bool priest)
{
    HumanPtr reference;
    if (EventId == Label::Critical) {
        // At a Critical event the excluded person depends on the role: the mother for the miko,
        // her husband for the priest. No birth recorded today leaves the reference empty.
        const HumanPtr mother = todayRecord(&SaveInfo::TodayBorn);
        reference = priest ? (mother ? mother->GetHusband() : nullptr) : mother;
    } else if (EventId == Label::Funeral) {
        // At a funeral the person from scanAnimalMosyu is excluded from both roles. That finder
        // caches under its own key, so calling it from inside the officiant's search causes no
        // clash.
        reference = asHuman(scanAnimalMosyu());
    }
    const std::shared_ptr<CompanyData>& data = findersCompanys();
    const auto qualifies = [&reference](const HumanPtr& man) { return isFit(man.get()) && !isSameMan(man.get(), reference.get()); };
    if (data && data->Temples) {
        const CompanyTemple& temple = *data->Temples;
        HumanPtr master = priest ? temple.GetPriestMaster() : temple.GetMikoMaster();
        // In BornPartB the reference is empty, so the mother has to be ruled out separately when
        // she is the miko master. Clearing master makes the next test fail and passes the turn to
        // the slave.
        if (!priest && EventId == Label::BornPartB && isSameMan(master.get(), todayRecord(&SaveInfo::TodayBorn).get())) {
            master = nullptr;
        }
        if (qualifies(master)) {
            return master;
        }
        // Second in line, under the same fitness and exclusion tests as the master.
        if (HumanPtr slave = priest ? temple.GetPriestSlave() : temple.GetMikoSlave(); qualifies(slave)) {
            return slave;
        }
    }
    // The wider search needs the id of the person to avoid, so it runs only with a reference. In
    // other events the role stays vacant when neither master nor slave qualifies.
    return reference ? EventCheck::FindTemple5143(priest, reference->ManId()) : nullptr;
}

AnimalPtr EventActor::scanAnimalMasterPriest()
{
    // The result is kept for the event, so the officiant does not change midway if the master's
    // condition does. A null is not stored and is searched for again.
    return cached("MasterPriest", [this] { return AnimalPtr(scanOfficiant(true)); });
}

AnimalPtr EventActor::scanAnimalMasterMiko()
{
    return cached("MasterMiko", [this] { return AnimalPtr(scanOfficiant(false)); });
}

HumanPtr EventActor::slaveOrMaster(bool master)
{
    if (Sex == ProfileData::SexCode::Unknown) {
        return nullptr;
    }
    const bool priest = Sex == ProfileData::SexCode::Male;
    const char* key = master ? (priest ? "(MasterPriest)" : "(MasterMiko)") : (priest ? "(SlavePriest)" : "(SlaveMiko)");
    return asHuman(cached(
        key,
        [master, priest]() -> AnimalPtr {
            const std::shared_ptr<CompanyData>& data = findersCompanys();
            if (!data || !data->Temples) {
                return nullptr;
            }
            const CompanyTemple& temple = *data->Temples;
            if (master) {
                return priest ? temple.GetPriestMaster() : temple.GetMikoMaster();
            }
            return priest ? temple.GetPriestSlave() : temple.GetMikoSlave();
        },
        true));
}

AnimalPtr EventActor::scanAnimalSlave() { return slaveOrMaster(false); }
AnimalPtr EventActor::scanAnimalMaster() { return slaveOrMaster(true); }

// ---- The companies ----

AnimalPtr EventActor::scanAnimalKnight()
{
    const std::shared_ptr<CompanyData>& data = findersCompanys();
    if (!data || !data->Knights) {
        return nullptr;
    }
    // Index 0 is the leader, chosen for this event and asked for afresh each time. Other actors
    // use their own index in the list, so index 1 takes list entry 1 and entry 0 is not used by
    // this finder. The other three companies follow the same pattern.
    if (ActorIndex == 0) {
        return data->Knights->LifeLeader(EventId);
    }
    // The key is shared by all the knights of the event, so the list is fetched once and their
    // order stays the same from one actor to the next.
    const std::shared_ptr<HumanList> list =
        cachedList("Knight", [&data] { return std::make_shared<HumanList>(data->Knights->ListKnights()); });
    return atIndex(list.get());
}

AnimalPtr EventActor::scanAnimalStriker()
{
    const std::shared_ptr<CompanyData>& data = findersCompanys();
    if (!data || !data->Strikers) {
        return nullptr;
    }
    if (ActorIndex == 0) {
        return data->Strikers->LifeLeader(EventId);
    }
    const std::shared_ptr<HumanList> list = cachedList("Striker", [&data] {
        auto strikers = std::make_shared<HumanList>(data->Strikers->ListStrikers());
        // The next chief is worked into the list before it is stored, so the change is made once
        // and every striker reads the same arrangement. Doing it after caching would repeat it for
        // each actor.
        swapFarmer(strikers.get(), data->Strikers->NextChief().get(), 1, 1);
        return strikers;
    });
    return atIndex(list.get());
}

AnimalPtr EventActor::scanAnimalGunner()
{
    const std::shared_ptr<CompanyData>& data = findersCompanys();
    if (!data || !data->Gunners) {
        return nullptr;
    }
    if (ActorIndex == 0) {
        return data->Gunners->EventLifeLeader(EventId);
    }
    const std::shared_ptr<HumanList> list =
        cachedList("Gunner", [&data]() -> std::shared_ptr<HumanList> {
            std::optional<HumanList> members = data->Gunners->CurrentMembers();
            // No members gives a null list, which is not cached and which atIndex turns into a
            // vacant role.
            return members ? std::make_shared<HumanList>(std::move(*members)) : nullptr;
        });
    return atIndex(list.get());
}

AnimalPtr EventActor::scanAnimalFarmer()
{
    const std::shared_ptr<CompanyData>& data = findersCompanys();
    if (!data || !data->Farmers) {
        return nullptr;
    }
    if (ActorIndex == 0) {
        return data->Farmers->EventLifeLeader(EventId);
    }
    const std::shared_ptr<HumanList> list = cachedList("Farmer", [this, &data] {
        std::optional<HumanList> members = data->Farmers->AllMembers();
        // A missing member list becomes an empty one, so the swaps that follow still have a list
        // to work on.
        std::shared_ptr<HumanList> farmers = swapStudentPC(std::make_shared<HumanList>(members ? std::move(*members) : HumanList()));
        // The year-end changes are made while building, shop man first and then the player, and
        // are stored with the list. The order matters, since the second swap works on what the
        // first one left.
        if (EventLabelExt::IsYearEndEvent(EventId)) {
            swapFarmer(farmers.get(), data->Farmers->ShopMan().get(), 1, 1);
            swapFarmer(farmers.get(), WorldData::PlayerData(), 4, 2);
        }
        return farmers;
    });
    return atIndex(list.get());
}

AnimalPtr EventActor::scanAnimalNextChiefKnight()
{
    const std::shared_ptr<CompanyData>& data = findersCompanys();
    // The registry picks the successor for the given group, and the role ignores ActorIndex. The
    // three finders below differ only in the group.
    return data ? data->NextChief(HumanData::Group::Knight) : nullptr;
}

AnimalPtr EventActor::scanAnimalNextChiefStriker()
{
    const std::shared_ptr<CompanyData>& data = findersCompanys();
    return data ? data->NextChief(HumanData::Group::Striker) : nullptr;
}

AnimalPtr EventActor::scanAnimalNextChiefGunner()
{
    const std::shared_ptr<CompanyData>& data = findersCompanys();
    return data ? data->NextChief(HumanData::Group::Gunner) : nullptr;
}

AnimalPtr EventActor::scanAnimalNextChiefFarmer()
{
    const std::shared_ptr<CompanyData>& data = findersCompanys();
    return data ? data->NextChief(HumanData::Group::Farmer) : nullptr;
}

namespace {

// The candidate number comes from the role itself and not from ActorIndex, so the four candidates
// are four separate roles, numbered 0 to 3.
AnimalPtr voteMember(int32_t index)
{
    const std::shared_ptr<CompanyData>& data = findersCompanys();
    return data && data->Gunners ? data->Gunners->GetVoteMember(index) : nullptr;
}

} // namespace

AnimalPtr EventActor::scanAnimalChiefCandidateGunner0() { return voteMember(0); }
AnimalPtr EventActor::scanAnimalChiefCandidateGunner1() { return voteMember(1); }
AnimalPtr EventActor::scanAnimalChiefCandidateGunner2() { return voteMember(2); }
AnimalPtr EventActor::scanAnimalChiefCandidateGunner3() { return voteMember(3); }

// ---- The school ----

AnimalPtr EventActor::scanAnimalTeacher()
{
    return cached("Teacher", []() -> AnimalPtr {
        const std::shared_ptr<CompanyData>& data = findersCompanys();
        return data && data->School ? data->School->GetTodayTeacher() : nullptr;
    });
}

AnimalPtr EventActor::scanAnimalStudent()
{
    const std::shared_ptr<HumanList> list = cachedList("Student", []() -> std::shared_ptr<HumanList> {
        const std::shared_ptr<CompanyData>& data = findersCompanys();
        // Without a school there is no list and nothing is stored. Otherwise the player adjustment
        // is done before caching, so each student reads the same order.
        return data && data->School ? swapStudentPC(std::make_shared<HumanList>(data->School->AllStudents())) : nullptr;
    });
    return atIndex(list.get());
}

AnimalPtr EventActor::scanAnimalNewStudent()
{
    // The newcomers come from a static function, so this role needs no school object, unlike the
    // students and graduates.
    const std::shared_ptr<HumanList> list = cachedList(
        "NewStudent", [] { return swapStudentPC(std::make_shared<HumanList>(CompanySchool::Kindergarten())); });
    return atIndex(list.get());
}

AnimalPtr EventActor::scanAnimalGraduate()
{
    const std::shared_ptr<HumanList> list = cachedList("Graduate", []() -> std::shared_ptr<HumanList> {
        const std::shared_ptr<CompanyData>& data = findersCompanys();
        if (!data || !data->School) {
            return nullptr;
        }
        auto graduates = std::make_shared<HumanList>(data->School->Student3rd());
        // Highest total first, with a missing entry counted as 0. The sort is stable, so ties keep
        // the school's order: totals of 40, 75 and 40 give 75, then the first 40, then the second.
        std::stable_sort(graduates->begin(), graduates->end(), [](const HumanPtr& a, const HumanPtr& b) {
            return (a ? a->SchoolPointTotal() : 0) > (b ? b->SchoolPointTotal() : 0);
        });
        // The player adjustment comes after the sort, because sorting afterwards would undo
        // whatever places it changed.
        return swapStudentPC(graduates);
    });
    return atIndex(list.get());
}

// The child is found with this actor's own ActorIndex, so parent 2 belongs to new student 2 and is
// vacant when that student is. Graduates and their parents are paired the same way.
AnimalPtr EventActor::scanAnimalNewStudentParent() { return scanParent(asHuman(scanAnimalNewStudent()).get(), true); }

AnimalPtr EventActor::scanAnimalGraduateParent() { return scanParent(asHuman(scanAnimalGraduate()).get(), false); }

// ---- The household and the day's births and deaths ----

AnimalPtr EventActor::scanAnimalBirthdayChild()
{
    return cached("BirthdayChild", [this]() -> AnimalPtr {
        EventData* runner = ownerRunner();
        // The household is read from the runner for the current area, so without a runner there is
        // no birthday child.
        const std::shared_ptr<HumanList> home = runner ? runner->ScanFamilyHome(currentArea()) : nullptr;
        if (!home) {
            return nullptr;
        }
        for (const HumanPtr& man : *home) {
            // With two birthdays in one home, the child listed first gets the role and keeps it
            // through the cache.
            if (man && man->IsChild() && man->IsBirthday()) {
                return man;
            }
        }
        return nullptr;
    });
}

AnimalPtr EventActor::scanAnimalHouseLeader()
{
    EventData* runner = ownerRunner();
    // Not cached under a key here; the runner is asked on each call.
    return runner ? runner->ScanHouseLeader() : nullptr;
}

AnimalPtr EventActor::scanAnimalHouseHusband()
{
    EventData* runner = ownerRunner();
    return runner ? runner->ScanHouseHusband(true) : nullptr;
}

AnimalPtr EventActor::scanAnimalSuccessor()
{
    return cached("Successor", [this]() -> AnimalPtr {
        const HumanPtr leader = asHuman(scanAnimalHouseLeader());
        const std::optional<std::vector<uint32_t>> children =
            leader && leader->Profile() ? leader->Profile()->Children() : std::nullopt;
        if (!children) {
            return nullptr;
        }
        for (uint32_t id : *children) {
            // Takes the first child, in the profile's order, who can be found alive and still
            // lives in the leader's home area. If the eldest listed has moved away and the second
            // has not, the second is the successor.
            if (HumanPtr child = WorldData::FindLifeHuman(id); child && child->HomeArea() == leader->HomeArea()) {
                return child;
            }
        }
        return nullptr;
    });
}

AnimalPtr EventActor::scanAnimalPregnant()
{
    return cached("Pregnant", []() -> AnimalPtr {
        // Today's birth record names the mother, so the role is vacant on days without one. She
        // must also be living, which todayRecord does not check.
        HumanPtr mother = todayRecord(&SaveInfo::TodayBorn);
        return mother && mother->IsLiving() ? mother : nullptr;
    });
}

AnimalPtr EventActor::scanAnimalNewBaby()
{
    const std::shared_ptr<HumanList> list = cachedList("NewBaby", [this]() -> std::shared_ptr<HumanList> {
        const HumanPtr mother = todayRecord(&SaveInfo::TodayBorn);
        if (!mother) {
            return nullptr;
        }
        auto babies = std::make_shared<HumanList>(mother->GetTodayBabys(EventId == Label::Born));
        // Missing and dead babies are removed before indexing, so the living ones close ranks:
        // with a dead first twin, index 0 gets the second. If none is left, the list is empty and
        // is not cached.
        std::erase_if(*babies, [](const HumanPtr& baby) { return !baby || !baby->IsLiving(); });
        return babies;
    });
    return atIndex(list.get());
}

AnimalPtr EventActor::scanAnimalHusband()
{
    // Goes through the cached mother, so both roles refer to the same birth, and the husband is
    // vacant whenever she is.
    const HumanPtr mother = asHuman(scanAnimalPregnant());
    return mother ? mother->GetHusband() : nullptr;
}

AnimalPtr EventActor::scanAnimalKitoku()
{
    return cached("Kitoku", []() -> AnimalPtr {
        HumanPtr man = todayRecord(&SaveInfo::TomorrowDead);
        // The record for tomorrow is not enough by itself: the person must still be living and
        // critically ill when the event looks.
        return man && man->IsLiving() && man->IsCriticalCondition() ? man : nullptr;
    });
}

AnimalPtr EventActor::scanAnimalMosyu()
{
    // The search depends on the event's label, which the key can leave out because the cache
    // belongs to the running event.
    return cached("Mosyu", [this] { return AnimalPtr(WorldData::ScanMosyu(EventId)); });
}

AnimalPtr EventActor::scanAnimalDokyoIzoku() { return atIndex(getListDokyoIzoku().get()); }
AnimalPtr EventActor::scanAnimalBekkyoIzoku() { return atIndex(getListBekkyoIzoku().get()); }
AnimalPtr EventActor::scanAnimalIzokuFriends() { return atIndex(izokuFriends().get()); }

// ---- The owners ----

AnimalPtr EventActor::scanAnimalDateMale()
{
    // The first owner is tried before the second, so if both are male the first gets the role, and
    // if neither is, it is vacant.
    for (int which : {1, 2}) {
        if (HumanPtr man = owner(which); man && man->IsMale()) {
            return man;
        }
    }
    return nullptr;
}

AnimalPtr EventActor::scanAnimalDateFemale()
{
    for (int which : {1, 2}) {
        if (HumanPtr man = owner(which); man && man->IsFemale()) {
            return man;
        }
    }
    return nullptr;
}

// These roles depend on the owner's position and not on sex: the first owner acts, as chaser or
// candidate, and the second is the date's leader.
AnimalPtr EventActor::scanAnimalDateChaser() { return owner(1); }
AnimalPtr EventActor::scanAnimalSlaveCandidate() { return owner(1); }
AnimalPtr EventActor::scanAnimalMasterCandidate() { return owner(1); }
AnimalPtr EventActor::scanAnimalDateLeader() { return owner(2); }

// ---- Other creatures ----

AnimalPtr EventActor::scanAnimalBarMaster()
{
    return cached("BarMaster", [] { return AnimalPtr(WorldData::FindSteward(StewardGroup::Tavern)); });
}

AnimalPtr EventActor::scanAnimalDragon()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    std::shared_ptr<DragonData> dragon = info ? info->DragonData() : nullptr;
    if (!dragon) {
        return nullptr;
    }
    // This finder changes the world as well as reading it: the dragon is made visible and added to
    // the current area's animals, so that it can be staged. The result is not cached, so both
    // steps run on each lookup; avoid calling it just to test whether a dragon exists.
    dragon->SetIsHide(false);
    WorldData::AppendCurrentAreaAnimals(dragon);
    return dragon;
}

AnimalPtr EventActor::scanAnimalMisa() { return nullptr; }

AnimalPtr EventActor::scanAnimalDebugMaleNPC()
{
    return cached("DebugMaleNPC", [] { return AnimalPtr(debugNpc(ProfileData::SexCode::Male)); });
}

AnimalPtr EventActor::scanAnimalDebugFemaleNPC()
{
    return cached("DebugFemaleNPC", [] { return AnimalPtr(debugNpc(ProfileData::SexCode::Female)); });
}

AnimalPtr EventActor::scanAnimalPicnic()
{
    EventData* runner = ownerRunner();
    // Reads a list that must already be in the runner's cache under this key; the finder does not
    // build one. Until it has been stored, the role is vacant.
    return runner ? atIndex(runner->GetCacheListActors("Picnic").get()) : nullptr;
}

} // namespace kingdom
