// EventData: the casts the slots share, the event's household and the day's people (birthday, funeral, wedding, fighters) and whether the player is cast.
#include <algorithm>

#include "battle/DragonDropCup.h"
#include "core/util/EnumUtility.h"
#include "events/ScheduleSystem.h"
#include "events/scripts/EventData.h"
#include "events/staging/EventActor.h"
#include "people/being/AnimalData.h"
#include "people/family/HouseLeader.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "society/CompanyStriker.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeddingData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Label = ScheduleSystem::EventLabel;
using HumanList = EventData::HumanList;

// People are compared by ManId and not by pointer, so two objects with the same id count as one
// person. Null entries are passed over, and a null man is in no list.
bool castContains(const HumanList& list, const HumanData* man)
{
    return man && std::any_of(list.begin(), list.end(),
                              [man](const std::shared_ptr<HumanData>& m) { return m && m->ManId() == man->ManId(); });
}

// Null when there is no save or nobody died today, so callers need only the one test.
std::shared_ptr<HumanData> todayDead()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->TodayDead() ? info->TodayDead()->Data() : nullptr;
}

// Without a save or a calendar the answer is 0, which is an ordinary day value too. Callers that
// must know the difference check Today themselves, as allFighterOnDinner does.
int32_t todayDay()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->Today() ? info->Today()->ValueDay() : 0;
}

// Today's wedding when both partners are set.
std::shared_ptr<WeddingData::Info> todayWedding()
{
    const std::shared_ptr<WeddingData>& weddings = WorldData::WeddingSchedules();
    std::shared_ptr<WeddingData::Info> wedding = weddings ? weddings->Today() : nullptr;
    // An id of 0 counts as a partner not set, and such a wedding is treated as none.
    return wedding && wedding->MaleId() && wedding->FemaleId() ? wedding : nullptr;
}

// No pair and an empty pair both leave the list as it was, so the results of several competitions
// can be added one after another without checks in between.
void appendPair(HumanList& list, std::optional<HumanList> pair)
{
    if (pair && !pair->empty()) {
        list.insert(list.end(), pair->begin(), pair->end());
    }
}

// Both ends count, and the test rests on the order of the enumerators: a label inserted between
// first and last falls into that competition's range.
bool inRange(Label label, Label first, Label last) { return first <= label && label <= last; }

} // namespace

// ---- The shared casts ----

std::shared_ptr<AnimalData> EventData::GetCacheActors(std::string_view key) const
{
    // The store is made by the first SetCacheActors, so a lookup before that finds nothing and
    // creates nothing.
    if (!cacheActors) {
        return nullptr;
    }
    auto it = cacheActors->find(key);
    return it == cacheActors->end() ? nullptr : it->second;
}

// Asks for the key and not for a person: a key stored with a null pointer is true here, while
// GetCacheActors gives null for it just as for a missing key.
bool EventData::IsCacheActors(std::string_view key) const { return cacheActors && cacheActors->find(key) != cacheActors->end(); }

void EventData::SetCacheActors(std::string_view key, std::shared_ptr<AnimalData> man)
{
    if (!cacheActors) {
        cacheActors.emplace();
    }
    // A later cast under the same key replaces the earlier one.
    cacheActors->insert_or_assign(std::string(key), std::move(man));
}

// The list returned is the stored one and not a copy, so a change made through it is seen by
// everyone who reads this key.
std::shared_ptr<EventData::HumanList> EventData::GetCacheListActors(std::string_view key) const
{
    if (!cacheListActors) {
        return nullptr;
    }
    auto it = cacheListActors->find(key);
    return it == cacheListActors->end() ? nullptr : it->second;
}

void EventData::SetCacheListActors(std::string_view key, std::shared_ptr<HumanList> list)
{
    if (!cacheListActors) {
        cacheListActors.emplace();
    }
    cacheListActors->insert_or_assign(std::string(key), std::move(list));
}

// ---- The household ----

std::shared_ptr<EventData::HumanList> EventData::GetHomeMember() { return GetCacheListActors("home_" + EnumUtility::ToString(CurrentArea())); }

// Collects a home's people once and keeps the list under the area's key, such as "home_" and the
// area's name. Later calls get that same list, even if somebody has moved or died since.
// GetHomeMember only reads this store, so it finds nothing until the current area has been
// scanned.
std::shared_ptr<EventData::HumanList> EventData::ScanFamilyHome(AreaName home)
{
    const std::string key = "home_" + EnumUtility::ToString(home);
    if (std::shared_ptr<HumanList> stored = GetCacheListActors(key)) {
        return stored;
    }
    const bool dinner = EventID == Label::Dinner;
    auto list = std::make_shared<HumanList>();
    if (const std::shared_ptr<CompanyData>& data = WorldData::Companys()) {
        for (const auto& [id, man] : data->DictHumans()) {
            // Dinner takes in living members in critical condition and those for whom IsHaveBaby
            // is true; other events leave both out. Babies, the unborn and PvP enemies are left
            // out of either.
            if (man && man->IsLiving() && !man->IsFetus() && !man->IsBaby() && !man->IsEnemyPvP() &&
                AreaNameExt::IsEqual(man->HomeArea(), home) &&
                (dinner || (!man->IsCriticalCondition() && !man->IsHaveBaby()))) {
                list->push_back(man);
            }
        }
    }
    // Today's dead no longer pass the test for the living above, so a Dinner adds them here.
    // isTodayFunnel depends on this to find the dead among the household.
    if (dinner) {
        if (std::shared_ptr<HumanData> dead = todayDead(); dead && AreaNameExt::IsEqual(dead->HomeArea(), home)) {
            list->push_back(std::move(dead));
        }
    }
    // An empty list is stored as well, so a home without people isn't scanned again.
    SetCacheListActors(key, list);
    return list;
}

// Gives the household without its leader and the leader's husband: a couple with two children
// leaves the children, and a couple alone gives nullopt. It needs the list that ScanFamilyHome
// stored for the current area.
std::optional<EventData::HumanList> EventData::scanFamilyMember()
{
    const std::shared_ptr<HumanList> home = GetHomeMember();
    if (!home || home->empty()) {
        return std::nullopt;
    }
    // Works on a copy, because the stored list is shared and must keep the couple.
    HumanList members = *home;
    const auto removeId = [&members](uint32_t id) {
        std::erase_if(members, [id](const std::shared_ptr<HumanData>& m) { return m && m->ManId() == id; });
    };
    if (const std::shared_ptr<HumanData> leader = HouseLeader::GetLeader(CurrentArea())) {
        removeId(leader->ManId());
        if (const std::shared_ptr<HumanData> husband = leader->GetHusband()) {
            removeId(husband->ManId());
        }
    }
    if (members.empty()) {
        return std::nullopt;
    }
    return members;
}

// A human already cast as "HouseLeader" comes before the area's actual leader. Otherwise the
// leader is looked up and stored, so later calls agree on one person; a missing leader isn't
// stored and is looked up again.
std::shared_ptr<HumanData> EventData::ScanHouseLeader()
{
    if (const std::shared_ptr<AnimalData> cast = GetCacheActors("HouseLeader"); cast && cast->GetHuman()) {
        return std::static_pointer_cast<HumanData>(cast);
    }
    std::shared_ptr<HumanData> leader = HouseLeader::GetLeader(CurrentArea());
    if (leader) {
        SetCacheActors("HouseLeader", leader);
    }
    return leader;
}

std::shared_ptr<HumanData> EventData::ScanHouseHusband(bool isLiving)
{
    if (const std::shared_ptr<AnimalData> cast = GetCacheActors("HouseHusband"); cast && cast->GetHuman()) {
        return std::static_pointer_cast<HumanData>(cast);
    }
    // Goes through ScanHouseLeader, so the husband belongs to the leader this event has cast, who
    // may not be the area's own.
    const std::shared_ptr<HumanData> leader = ScanHouseLeader();
    std::shared_ptr<HumanData> husband = leader ? leader->GetHusband() : nullptr;
    // A husband turned down here isn't stored, so a later call that also accepts the dead can
    // still find him.
    if (!husband || (isLiving && !husband->IsLiving())) {
        return nullptr;
    }
    SetCacheActors("HouseHusband", husband);
    return husband;
}

// ---- Birthdays, funerals, weddings ----

bool EventData::IsTodayBirthday(const HumanData* h) const
{
    return h && h->IsLiving() && EventID == Label::Dinner && h->IsBirthday();
}

bool EventData::isTodayFunnel(const HumanData* h) const
{
    if (!h || EventID != Label::Dinner) {
        return false;
    }
    const std::shared_ptr<HumanData> dead = todayDead();
    return dead && dead->ManId() == h->ManId();
}

// True if today's dead is one of the list, for Dinner only.
bool EventData::isTodayFunnel(const HumanList* list) const
{
    if (EventID != Label::Dinner || !list || list->empty()) {
        return false;
    }
    const std::shared_ptr<HumanData> dead = todayDead();
    return dead && castContains(*list, dead.get());
}

// Without a stored list for the current area the answer is false, so ScanFamilyHome has to come
// first.
bool EventData::IsTodayFuneralFamily() { return isTodayFunnel(GetHomeMember().get()); }

// Asks about the block's target; no target, a creature without human data and a dead person all
// give false.
bool EventData::isTodayMarriage() const
{
    const AnimalData* target = TmpTarget();
    const HumanData* man = target ? target->GetHuman() : nullptr;
    if (!man || !man->IsLiving()) {
        return false;
    }
    const std::shared_ptr<WeddingData::Info> wedding = todayWedding();
    return wedding && wedding->Check(man);
}

// One member for whom the wedding's Check holds is enough for the whole list.
bool EventData::isTodayMarriageFamily(const HumanList* list) const
{
    if (!list || list->empty()) {
        return false;
    }
    const std::shared_ptr<WeddingData::Info> wedding = todayWedding();
    if (!wedding) {
        return false;
    }
    return std::any_of(list->begin(), list->end(),
                       [&wedding](const std::shared_ptr<HumanData>& m) { return m && wedding->Check(m.get()); });
}

// ---- Today's fighters ----

std::optional<EventData::HumanList> EventData::GetCurrentFighters() const
{
    const std::shared_ptr<CompanyData>& data = WorldData::Companys();
    if (!data) {
        return std::nullopt;
    }
    const int32_t day = todayDay();
    // The event's label chooses the competition, and each range asks only its own company. A
    // missing company gives nullopt, as does a label outside the ranges other than Dinner.
    if (inRange(EventID, Label::OpenDDCup, Label::DragonBattle2)) {
        return data->DDCup ? data->DDCup->GetPairFighter(day, false) : std::nullopt;
    }
    if (inRange(EventID, Label::OpenKnight, Label::KnightCup2)) {
        return data->Knights ? data->Knights->GetPairFighter(CompanyKnight::Category::Chivalric, day) : std::nullopt;
    }
    if (inRange(EventID, Label::OpenChoose, Label::ChooseCup2)) {
        return data->Knights ? data->Knights->GetPairFighter(CompanyKnight::Category::Choose, day) : std::nullopt;
    }
    if (inRange(EventID, Label::OpenStrikersLeague, Label::StrikersLeague2)) {
        return data->Strikers ? data->Strikers->GetPairFighter(day) : std::nullopt;
    }
    return EventID == Label::Dinner ? allFighterOnDinner() : std::nullopt;
}

// In a cup year only the cup's pair counts. In other years the pairs of both knights' contests and
// the strikers are joined in that order, so a day with one knights' pair and one strikers' pair
// gives a single list of both. A day without fights then gives an empty list and not nullopt, so a
// caller has to check for both.
std::optional<EventData::HumanList> EventData::allFighterOnDinner()
{
    const std::shared_ptr<CompanyData>& data = WorldData::Companys();
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!data || !info || !info->Today()) {
        return std::nullopt;
    }
    const int32_t day = todayDay();
    if (info->Today()->IsDDCupYear()) {
        if (day == 18 || !data->DDCup) {
            return std::nullopt;
        }
        return data->DDCup->GetPairFighter(day, false);
    }
    HumanList list;
    if (data->Knights) {
        appendPair(list, data->Knights->GetPairFighter(CompanyKnight::Category::Chivalric, day));
        appendPair(list, data->Knights->GetPairFighter(CompanyKnight::Category::Choose, day));
    }
    if (data->Strikers) {
        appendPair(list, data->Strikers->GetPairFighter(day));
    }
    return list;
}

// ---- The player ----

EventData::eventPcFlag EventData::testPlayersEvent()
{
    // The first answer is kept for good, so the slots must be cast before anyone asks; somebody
    // cast later doesn't change it.
    if (cachePcFlag != eventPcFlag::unknown) {
        return cachePcFlag;
    }
    // Spectator stands unless the loop finds the living player in a slot, and it is cached like
    // the other answer, so the slots are searched only once.
    cachePcFlag = eventPcFlag::spectator;
    for (size_t i = 0; i < Actor3.size(); ++i) {
        const AnimalData* cast = actor3Data(Actor3, static_cast<int>(i));
        const HumanData* man = cast ? cast->GetHuman() : nullptr;
        if (man && man->IsLiving() && man->IsPlayer()) {
            cachePcFlag = eventPcFlag::called;
            break;
        }
    }
    return cachePcFlag;
}

} // namespace kingdom
