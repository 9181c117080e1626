// EventData: the conditions of a block's Need list: contests and their winners, parliament days, the household's birthdays, funerals and weddings, and the target citizen's kind.
#include <algorithm>

#include "battle/DragonDropCup.h"
#include "battle/VoskConData.h"
#include "events/ScheduleSystem.h"
#include "events/scripts/EventData.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyLeaders.h"
#include "society/CompanyStriker.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeddingData.h"
#include "world/registry/WorldData.h"
#include "field/AreaController.h"

namespace kingdom {

namespace {

using Label = ScheduleSystem::EventLabel;
using HumanList = std::vector<std::shared_ptr<HumanData>>;

// Gives -1 when no date is loaded, a value that matches no row of testGikaiDay's table, so the
// parliament conditions fail instead of matching by chance.
int32_t dayOfYear()
{
    const GameDate* date = WorldData::Today();
    return date ? date->ValueDay() : -1;
}

// The result is a borrowed pointer and may be null, so callers test it before they reach for a
// single company.
CompanyData* needCompanys()
{
    return WorldData::Companys().get();
}

// A null man, missing companies or a missing Leaders company all give false. The negated
// conditions PcNotLeader and NotPcVote therefore hold when that data is absent.
bool isLeadersMember(const HumanData* man)
{
    CompanyData* c = needCompanys();
    return man && c && c->Leaders && c->Leaders->IsMember(man);
}

// Compares ManId and not addresses, so two HumanData objects of one person count as the same. Null
// equals nothing, not even another null.
bool sameMan(const HumanData* a, const HumanData* b)
{
    return a && b && a->ManId() == b->ManId();
}

// Null entries in the list are passed over, because sameMan refuses them.
bool needContains(const HumanList* list, const HumanData* man)
{
    return list && man &&
           std::any_of(list->begin(), list->end(), [&](const std::shared_ptr<HumanData>& h) { return sameMan(h.get(), man); });
}

// While a contest has no winner this is false for either side, so neither LeftWin nor RightWin
// holds yet.
bool winnerIs(const std::shared_ptr<HumanData>& winner, const std::shared_ptr<HumanData>& side)
{
    return winner && side && sameMan(winner.get(), side.get());
}

// Reads h without a null test. isFightFamily calls it after checking the pointer in both places.
bool expecting(const HumanData* h)
{
    return h->TestFlag(HumanData::humanFlags::HaveBaby);
}

bool livingBirthday(const HumanData* h)
{
    return h && h->IsLiving() && h->IsBirthday();
}

} // namespace

// Counts slots for which actor3Data finds somebody, not the length of Actor3. With four slots of
// which two are cast the result is 2, which meets Family and not Solo.
int EventData::castCount() const
{
    int count = 0;
    for (size_t i = 0; i < Actor3.size(); ++i) {
        count += actor3Data(Actor3, static_cast<int>(i)) ? 1 : 0;
    }
    return count;
}

// Null covers two cases, no target at all and a target without human data. Conditions built on it
// must handle both as "nobody".
HumanData* EventData::targetHuman() const
{
    AnimalData* target = TmpTarget();
    return target ? target->GetHuman() : nullptr;
}

// EventID chooses which contest is asked, and left chooses the side the winner is compared with.
// Any other event has no sides, so LeftWin and RightWin are both false there.
bool EventData::testWinnerSide(bool left) const
{
    CompanyData* c = needCompanys();
    if (!c) {
        return false;
    }
    switch (EventID) {
    case Label::CloseDDCup:
    case Label::DragonDropCup2:
        return c->DDCup && winnerIs(c->DDCup->TodayWinner(), left ? c->DDCup->TodayLeft() : c->DDCup->TodayRight());
    case Label::CloseKnight:
    case Label::KnightCup2:
    case Label::CloseChoose:
    case Label::ChooseCup2: {
        if (!c->Knights) {
            return false;
        }
        // Both knight contests live in the same Knights company. The category has to be passed to
        // the winner and to the fighter alike, or the results of one contest would be compared
        // with the fighters of the other.
        const bool choose = EventID == Label::CloseChoose || EventID == Label::ChooseCup2;
        const CompanyKnight::Category cat = choose ? CompanyKnight::Category::Choose : CompanyKnight::Category::Chivalric;
        return winnerIs(c->Knights->GetTodayWinner(cat),
                        left ? c->Knights->GetTodayLeftFighter(cat) : c->Knights->GetTodayRightFighter(cat));
    }
    case Label::CloseStrikersLeague:
    case Label::StrikersLeague2:
        return c->Strikers && winnerIs(c->Strikers->TodayWinner(),
                                       left ? c->Strikers->TodayLeftFighter() : c->Strikers->TodayRightFighter());
    case Label::ArenaEnd: {
        const AreaController* controller = AreaController::Instance();
        const std::shared_ptr<UserArenaData> arena = controller ? controller->ArenaData() : nullptr;
        // No fighters are compared here. Status Next counts as a win for the left and every other
        // status as a win for the right: with Next, left true gives true and left false gives
        // false. Without arena data both sides are false.
        return arena && (arena->Status() == UserArenaData::StatusArena::Next) == left;
    }
    default:
        return false;
    }
}

// Asks whether the member at this index is the one at the top of the male ranking. An empty
// ranking, or a top entry without a human, gives false for every index.
bool EventData::voskCheckIndexMale(int32_t index)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info) {
        return false;
    }
    const std::optional<VoskConData::VoskInfo> top = info->TopVoskMemberMale();
    const std::shared_ptr<HumanData> lead = top ? top->Human() : nullptr;
    return lead && sameMan(lead.get(), info->GetVoskMemberMale(index).get());
}

// Same comparison as voskCheckIndexMale, but both the top entry and the indexed member come from
// the female list.
bool EventData::voskCheckIndexFemale(int32_t index)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info) {
        return false;
    }
    const std::optional<VoskConData::VoskInfo> top = info->TopVoskMemberFemale();
    const std::shared_ptr<HumanData> lead = top ? top->Human() : nullptr;
    return lead && sameMan(lead.get(), info->GetVoskMemberFemale(index).get());
}

// Asks which company the head of the Leaders comes from. Without a head all four conditions are
// false, so none of the NewLeader blocks is chosen.
bool EventData::testLeaderGroup(needCond nc)
{
    CompanyData* c = needCompanys();
    const std::shared_ptr<HumanData> head = c && c->Leaders ? c->Leaders->Leader() : nullptr;
    if (!head) {
        return false;
    }
    switch (nc) {
    case needCond::NewLeaderK: return head->IsKnight();
    case needCond::NewLeaderS: return head->IsStriker();
    case needCond::NewLeaderM: return head->IsGunner();
    case needCond::NewLeaderF: return head->IsFarmer();
    default: return false;
    }
}

// Each parliament day owns three enumerators in a row: the day itself, the day with pc from that
// day's company, and the day with pc from another one. The table stores the first of each three,
// so the enum order must stay as it is. For Gikai03, offset 0 needs day 2, offset 1 also needs pc
// to be a Leaders member and a knight, offset 2 a Leaders member who is no knight.
bool EventData::testGikaiDay(const HumanData* pc, needCond nc)
{
    struct Day {
        needCond first;
        int32_t day;
        bool (HumanData::*belongs)() const;
    };
    // The days are one lower than the numbers in the enumerator names, since they are compared
    // with ValueDay: Gikai11 is checked against 10.
    static constexpr Day days[] = {{needCond::Gikai03, 2, &HumanData::IsKnight},
                                   {needCond::Gikai11, 10, &HumanData::IsGunner},
                                   {needCond::Gikai19, 18, &HumanData::IsStriker},
                                   {needCond::Gikai27, 26, &HumanData::IsFarmer}};
    const int32_t value = static_cast<int32_t>(nc);
    for (const Day& d : days) {
        const int32_t offset = value - static_cast<int32_t>(d.first);
        // An offset outside 0 to 2 means the condition belongs to another row.
        if (offset < 0 || offset > 2) {
            continue;
        }
        // The row is already found here, so a wrong day answers at once and the remaining rows are
        // not tried.
        if (dayOfYear() != d.day) {
            return false;
        }
        if (offset == 0) {
            return true;
        }
        // Besides asking for membership, this keeps a null pc from reaching the member call below,
        // as isLeadersMember is false for null.
        if (!isLeadersMember(pc)) {
            return false;
        }
        // Offset 1 wants belongs to be true and offset 2 wants it false, so one comparison serves
        // both conditions.
        return (pc->*d.belongs)() == (offset == 1);
    }
    // The two remaining days exclude each other by year: Normal23 needs a year without the cup and
    // ValueDay 22, DDCup18 a cup year and ValueDay 17. With no date both are false.
    switch (nc) {
    case needCond::Normal23: {
        const GameDate* date = WorldData::Today();
        return date && !date->IsDDCupYear() && date->ValueDay() == 22;
    }
    case needCond::DDCup18: {
        const GameDate* date = WorldData::Today();
        return date && date->IsDDCupYear() && date->ValueDay() == 17;
    }
    default: return false;
    }
}

// Looks up the next chief of the target's own company and compares him with the target. Without a
// target it is false, so NotNextChief is then true.
bool EventData::isNextChief() const
{
    HumanData* target = targetHuman();
    CompanyData* c = needCompanys();
    return target && c && sameMan(c->NextChief(target->Company()).get(), target);
}

// Compares the leader of the target's company with the head of the Leaders, not the target
// himself. Every member of the head's company therefore passes. A target from none of the four
// companies leaves groupLeader null and fails.
bool EventData::isWePresident() const
{
    HumanData* target = targetHuman();
    CompanyData* c = needCompanys();
    if (!target || !c || !c->Leaders) {
        return false;
    }
    std::shared_ptr<HumanData> groupLeader;
    if (target->IsKnight() && c->Knights) {
        groupLeader = c->Knights->Leader();
    } else if (target->IsStriker() && c->Strikers) {
        groupLeader = c->Strikers->Leader();
    } else if (target->IsGunner() && c->Gunners) {
        groupLeader = c->Gunners->Leader();
    } else if (target->IsFarmer() && c->Farmers) {
        groupLeader = c->Farmers->Leader();
    }
    return groupLeader && sameMan(groupLeader.get(), c->Leaders->Leader().get());
}

// The index is a place among the gunners' vote members. It passes when that place holds the next
// chief, and fails while no next chief is known.
bool EventData::gunCheckNextChief(int32_t index)
{
    CompanyData* c = needCompanys();
    if (!c || !c->Gunners) {
        return false;
    }
    const std::shared_ptr<HumanData> next = c->Gunners->NextChief();
    return next && sameMan(next.get(), c->Gunners->GetVoteMember(index).get());
}

// The sex of the second owner decides. Without a second owner both MaleLeadDate and FemaleLeadDate
// are false.
bool EventData::isDateLeader(bool male) const
{
    const std::shared_ptr<HumanData> second = HumanOwner2();
    return second && second->Sex() == (male ? ProfileData::SexCode::Male : ProfileData::SexCode::Female);
}

// A shop keeper who has died counts as no keeper, which makes LackFarmMVP true.
bool EventData::isFarmMVP()
{
    CompanyData* c = needCompanys();
    const std::shared_ptr<HumanData> keeper = c && c->Farmers ? c->Farmers->ShopMan() : nullptr;
    return keeper && keeper->IsLiving();
}

// Not bound to the dinner event, unlike HeadBD, MateBD, FamilyBD and SelfBD. An empty slot gives
// false.
bool EventData::testBirthdayActor(int32_t index) const
{
    AnimalData* cast = actor3Data(Actor3, index);
    return livingBirthday(cast ? cast->GetHuman() : nullptr);
}

// True when somebody else from the target's home is among the current fighters. The target and the
// fighter must pass the same tests, so hidden people, babies, expecting mothers, critically ill
// people and PvP opponents do not count on either side.
bool EventData::isFightFamily() const
{
    const HumanData* target = targetHuman();
    if (!target || target->IsEnemyPvP() || target->IsHide() || target->IsBaby() || expecting(target) ||
        target->IsCriticalCondition()) {
        return false;
    }
    const std::optional<HumanList> fighters = GetCurrentFighters();
    if (!fighters) {
        return false;
    }
    return std::any_of(fighters->begin(), fighters->end(), [&](const std::shared_ptr<HumanData>& f) {
        // The target is skipped by id, so a target who fights alone is not his own fighting
        // family.
        return f && !sameMan(f.get(), target) && !f->IsEnemyPvP() && !f->IsHide() && !f->IsBaby() &&
               !expecting(f.get()) && !f->IsCriticalCondition() && AreaNameExt::IsEqual(f->HomeArea(), target->HomeArea());
    });
}

// NotContestant negates this list lookup, not the Contestant condition, which asks IsTodayFight
// and the time of day. Missing fighters give false, so NotContestant then holds.
bool EventData::isFightDay() const
{
    const HumanData* target = targetHuman();
    if (!target || target->IsEnemyPvP() || target->IsHide() || target->IsBaby()) {
        return false;
    }
    const std::optional<HumanList> fighters = GetCurrentFighters();
    return fighters && needContains(&*fighters, target);
}

// Numbered families of conditions are caught first by range and turned into an index by
// subtracting their first enumerator; single conditions follow in the switch. The ranges depend on
// each family staying together and in order in the enum, so a new enumerator must not be put
// inside one.
bool EventData::testNeedOne(const HumanData* pc, needCond nc)
{
    const int32_t value = static_cast<int32_t>(nc);
    const bool dinner = EventID == Label::Dinner;
    const HumanData* target = targetHuman();
    CompanyData* c = needCompanys();
    const GameDate* date = WorldData::Today();
    if (value >= static_cast<int32_t>(needCond::voskWinM0) && value <= static_cast<int32_t>(needCond::voskWinM3)) {
        return voskCheckIndexMale(value - static_cast<int32_t>(needCond::voskWinM0));
    }
    if (value >= static_cast<int32_t>(needCond::voskWinF0) && value <= static_cast<int32_t>(needCond::voskWinF3)) {
        return voskCheckIndexFemale(value - static_cast<int32_t>(needCond::voskWinF0));
    }
    // The Lack conditions put no limit on the block here.
    if (value >= static_cast<int32_t>(needCond::Lack00) && value <= static_cast<int32_t>(needCond::Lack15)) {
        return true;
    }
    if (value >= static_cast<int32_t>(needCond::Gikai03) && value <= static_cast<int32_t>(needCond::NotPcGikai27)) {
        return testGikaiDay(pc, nc);
    }
    if (value >= static_cast<int32_t>(needCond::NewLeaderK) && value <= static_cast<int32_t>(needCond::NewLeaderF)) {
        return testLeaderGroup(nc);
    }
    if (value >= static_cast<int32_t>(needCond::IsNextChief0) && value <= static_cast<int32_t>(needCond::IsNextChief3)) {
        return gunCheckNextChief(value - static_cast<int32_t>(needCond::IsNextChief0));
    }
    if (value >= static_cast<int32_t>(needCond::Act00BD) && value <= static_cast<int32_t>(needCond::Act09BD)) {
        return testBirthdayActor(value - static_cast<int32_t>(needCond::Act00BD));
    }
    switch (nc) {
    case needCond::Unknown: return true;
    case needCond::LeftWin: return testWinnerSide(true);
    case needCond::RightWin: return testWinnerSide(false);
    case needCond::DDCupChampion: return c && c->DDCup && c->DDCup->TournamentWinner() != nullptr;
    case needCond::KnightChampion:
        return c && c->Knights && c->Knights->GetTournamentWinner(CompanyKnight::Category::Chivalric) != nullptr;
    case needCond::LeagueChampion: return c && c->Strikers && c->Strikers->LeagueWinner() != nullptr;
    case needCond::ChooseChampion:
        return c && c->Knights && c->Knights->GetTournamentWinner(CompanyKnight::Category::Choose) != nullptr;
    case needCond::voskSetPC: return true;
    case needCond::voskNotPC: return false;
    case needCond::Tarent: {
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        const std::shared_ptr<HumanData> mother = info && info->TodayBorn() ? info->TodayBorn()->Data() : nullptr;
        const HumanList babies = mother ? mother->GetTodayBabys(false) : HumanList();
        // The empty test must come first, because front() on an empty list is undefined. With no
        // birth today the list stays empty and the condition is false.
        return !babies.empty() && babies.front()->IsEnableTalent();
    }
    // Family and Solo need the dinner event, so elsewhere both are false. A dinner with nobody
    // cast also fails both.
    case needCond::Family: return dinner && castCount() >= 2;
    case needCond::Solo: return dinner && castCount() == 1;
    case needCond::HeadBD: return dinner && livingBirthday(ScanHouseLeader().get());
    case needCond::MateBD: return dinner && livingBirthday(ScanHouseHusband(true).get());
    case needCond::FamilyBD: {
        const std::optional<HumanList> others = scanFamilyMember();
        return dinner && others &&
               std::any_of(others->begin(), others->end(), [](const std::shared_ptr<HumanData>& h) { return h && h->IsBirthday(); });
    }
    case needCond::HeadFuneral: return isTodayFunnel(ScanHouseLeader().get());
    case needCond::MateFuneral: return isTodayFunnel(ScanHouseHusband(false).get());
    case needCond::FamilyFuneral: {
        const std::optional<HumanList> others = scanFamilyMember();
        return others && isTodayFunnel(&*others);
    }
    case needCond::SelfBD: return dinner && livingBirthday(target);
    // The negation covers the dinner test as well: outside dinner this is true even on the
    // target's birthday.
    case needCond::NotSelfBD: return !(dinner && livingBirthday(target));
    case needCond::Funeral: return isTodayFunnel(GetHomeMember().get());
    case needCond::NotFuneral: return !isTodayFunnel(GetHomeMember().get());
    case needCond::SelfMarry: return isTodayMarriage();
    case needCond::NotMarry: return !isTodayMarriage();
    case needCond::PcLeader: return true;
    case needCond::PcNotLeader: return !isLeadersMember(pc);
    case needCond::PcVote: return isLeadersMember(pc);
    case needCond::NotPcVote: return !isLeadersMember(pc);
    case needCond::VotePcKing: {
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        return info && info->TestResolution() == SaveInfo::Resolution::KingResolution;
    }
    case needCond::NextChief: return isNextChief();
    case needCond::NotNextChief: return !isNextChief();
    case needCond::BeforeDDCupYear: return date && date->IsDDCupBefore();
    // The negation encloses the null test, so a missing date counts as "not before a cup year".
    case needCond::NotBeforeDDCupYear: return !(date && date->IsDDCupBefore());
    case needCond::WePresident: return isWePresident();
    case needCond::NotWePresident: return !isWePresident();
    case needCond::DDCupYear: return date && date->IsDDCupYear();
    case needCond::NotDDCupYear: return !(date && date->IsDDCupYear());
    // Male and Female require an adult, Boy and Girl a child. Without a human target all four are
    // false.
    case needCond::Male: return target && target->IsAdult() && target->IsMale();
    case needCond::Female: return target && target->IsAdult() && target->IsFemale();
    case needCond::Boy: return target && target->IsChild() && target->IsMale();
    case needCond::Girl: return target && target->IsChild() && target->IsFemale();
    case needCond::VoteGunnerPC:
    case needCond::NotVoteGunnerPC: {
        const CompanyGunner::HumanList members = c && c->Gunners ? c->Gunners->CurrentMembers() : std::nullopt;
        // An unset member list means pc is not among the voters, so NotVoteGunnerPC holds.
        const bool among = members && needContains(&*members, pc);
        return nc == needCond::VoteGunnerPC ? among : !among;
    }
    case needCond::MaleLeadDate: return isDateLeader(true);
    case needCond::FemaleLeadDate: return isDateLeader(false);
    case needCond::ExistFarmMVP: return isFarmMVP();
    case needCond::LackFarmMVP: return !isFarmMVP();
    case needCond::PCisCalled: return testPlayersEvent() == eventPcFlag::called;
    case needCond::PCisSpectator: return testPlayersEvent() == eventPcFlag::spectator;
    // DragonWin and DragonLose both need the cup's data. Without it neither is true, so they are
    // not plain opposites.
    case needCond::DragonWin: return c && c->DDCup && !c->DDCup->DragonLose();
    case needCond::DragonLose: return c && c->DDCup && c->DDCup->DragonLose();
    case needCond::Normal23:
    case needCond::DDCup18: return testGikaiDay(pc, nc);
    case needCond::Adult: return target && target->IsAdult();
    case needCond::Child: return target && target->IsChild();
    case needCond::Contestant:
        // Holds in the morning and the afternoon; at any other hour a fighter of the day no longer
        // counts.
        return date && (date->IsMorning() || date->IsAfternoon()) && target && target->IsTodayFight();
    case needCond::ContestantFamily: return isFightFamily();
    case needCond::NotContestant: return !isFightDay();
    case needCond::NotFamilyMarry: return !isTodayMarriageFamily(GetHomeMember().get());
    // A condition not handled above does not keep its block from being chosen.
    default: return true;
    }
}

} // namespace kingdom
