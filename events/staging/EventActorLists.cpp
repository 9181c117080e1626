// EventActor: the crowd lists (guests, onlookers, the royal household, the king's family, the household family, the bereaved) and the reorders that bring the player forward.
#include <algorithm>

#include "battle/DragonDropCup.h"
#include "battle/FishingCompetition.h"
#include "behaviour/ActionData.h"
#include "core/util/EngineUtility.h"
#include "events/ScheduleSystem.h"
#include "events/schedule/EventCheck.h"
#include "events/scripts/EventData.h"
#include "events/staging/EventActor.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "society/CompanyStriker.h"
#include "society/FriendInfo.h"
#include "society/KingData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Label = ScheduleSystem::EventLabel;
using AnimalPtr = EventActor::AnimalPtr;
using HumanPtr = EventActor::HumanPtr;
using HumanList = EventActor::HumanList;

// Ceiling for addGuest's top-ups; a list that already holds ten or more is left at its length, not
// cut down.
constexpr size_t GuestLimit = 10;
// Bounds just the second fill in gayaGuestList. People already standing in the area are added
// without regard to it.
constexpr size_t OnlookerLimit = 20;

// Identity is the ManId, not the pointer, so two separate pointers to one person match. Null on
// either side gives false, so two nulls do not match.
bool listIsSame(const HumanData* a, const HumanData* b) { return a && b && a->ManId() == b->ManId(); }

bool listsContains(const HumanList& list, const HumanData* man)
{
    return man && std::any_of(list.begin(), list.end(), [man](const HumanPtr& m) { return listIsSame(m.get(), man); });
}

// Living, not critically ill and not a mother of today.
bool listIsFit(const HumanData* man) { return man && man->IsLiving() && !man->IsCriticalCondition() && !man->IsHaveBaby(); }

// Rules out the unborn and babies and nothing else: children pass, and so do the dead or ill,
// which callers test for themselves.
bool isGrownMan(const HumanData* man) { return man && !man->IsFetus() && !man->IsBaby(); }

// A missing person or birth date counts as 0, so the sort below needs no null handling of its own.
int32_t birthValue(const HumanPtr& man)
{
    const std::shared_ptr<GameDate> birth = man ? man->BirthDay() : nullptr;
    return birth ? birth->Value() : 0;
}

// A larger birth value means younger. The sort is stable, so people with equal values keep the
// order in which they were gathered.
void sortByBirth(HumanList& list, bool youngestFirst)
{
    std::stable_sort(list.begin(), list.end(), [youngestFirst](const HumanPtr& a, const HumanPtr& b) {
        return youngestFirst ? birthValue(a) > birthValue(b) : birthValue(a) < birthValue(b);
    });
}

// Gives the first match or -1. Null entries are skipped, so the predicate can take a reference.
int32_t indexOf(const HumanList& list, const std::function<bool(const HumanData&)>& match)
{
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] && match(*list[i])) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

HumanPtr listTheKing()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->KingData() ? info->KingData()->Data() : nullptr;
}

std::shared_ptr<HumanList> noneIfEmpty(std::shared_ptr<HumanList> list)
{
    return list && !list->empty() ? list : nullptr;
}

// The living records of the ids.
void appendLiving(HumanList& list, const std::optional<std::vector<uint32_t>>& ids,
                  const std::function<bool(const HumanData&)>& accept)
{
    // An absent id list adds nothing. Ids without a living record are skipped below, and repeated
    // ids are not filtered out.
    if (!ids) {
        return;
    }
    for (uint32_t id : *ids) {
        if (HumanPtr man = WorldData::FindLifeHuman(id); man && accept(*man)) {
            list.push_back(std::move(man));
        }
    }
}

} // namespace

// ---- Reorders ----

bool EventActor::swapStudentIndex(HumanList& list, int32_t index, int32_t position)
{
    // The first four places already count as the front, so an entry at index 0 to 3 stays where it
    // is and the call returns false. With index 6 and position 1, entry 6 lands at 1 and the old
    // entries 1 to 5 each shift back by one.
    if (index <= 3 || static_cast<size_t>(index) >= list.size()) {
        return false;
    }
    HumanPtr moved = list[static_cast<size_t>(index)];
    list.erase(list.begin() + index);
    // The clamp uses the size after the erase, so a position beyond the end becomes an append.
    list.insert(list.begin() + std::min<int32_t>(position, static_cast<int32_t>(list.size())), std::move(moved));
    return true;
}

// Brings at most one person forward: the player to place 1, failing that the first housemate to
// place 2, failing that, for an adult player, someone of the birth family to place 3. The list is
// changed in place and the same pointer comes back, so callers may ignore the result; null passes
// through.
std::shared_ptr<HumanList> EventActor::swapStudentPC(std::shared_ptr<HumanList> list)
{
    // With four entries or fewer everyone is already in the front places, and swapStudentIndex
    // would refuse the move anyway.
    if (!list || list->size() <= 4) {
        return list;
    }
    HumanData* pc = WorldData::PlayerData();
    // Finding the player ends the search even if no move is made, as when the player already
    // stands in the first four. A null player matches nobody, so the null test can wait until
    // after this.
    if (const int32_t at = indexOf(*list, [pc](const HumanData& m) { return listIsSame(&m, pc); }); at >= 0) {
        swapStudentIndex(*list, at, 1);
        return list;
    }
    if (!pc) {
        return list;
    }
    const AreaName home = pc->HomeArea();
    if (const int32_t at = indexOf(*list, [home](const HumanData& m) { return m.HomeArea() == home; }); at >= 0) {
        swapStudentIndex(*list, at, 2);
        return list;
    }
    if (!pc->IsAdult()) {
        return list;
    }
    // The birth family matters just when it differs from the family the player belongs to now. It
    // matches both those still in it and those who, like the player, came from it.
    const uint32_t birthHome = pc->ParentsHomeId();
    if (birthHome != 0 && birthHome != pc->FamilyId()) {
        const int32_t at = indexOf(
            *list, [birthHome](const HumanData& m) { return m.FamilyId() == birthHome || m.ParentsHomeId() == birthHome; });
        if (at >= 0) {
            swapStudentIndex(*list, at, 3);
        }
    }
    return list;
}

// Moves the target to the given place, counted after its removal. A target standing before
// startPosition stays put, which lets a caller protect the head of the list. For example, in a
// list of five, a target at 4 with position 2 and startPosition 3 moves to 2; with startPosition 5
// nothing happens.
void EventActor::swapFarmer(HumanList* list, const HumanData* target, int32_t position, int32_t startPosition)
{
    if (!target || !list || position < 0) {
        return;
    }
    const int32_t at = indexOf(*list, [target](const HumanData& m) { return listIsSame(&m, target); });
    if (at < 0 || at < startPosition) {
        return;
    }
    HumanPtr moved = (*list)[static_cast<size_t>(at)];
    list->erase(list->begin() + at);
    // Inserting past the end would be undefined behaviour, so a position larger than the shortened
    // list turns into an append.
    if (static_cast<int32_t>(list->size()) < position) {
        list->push_back(std::move(moved));
    } else {
        list->insert(list->begin() + position, std::move(moved));
    }
}

// Sex decides the parent: Female gives the mother, Male the father, and any other value draws
// between the two. The illness test and allowHaveBaby apply to the draw alone; a parent asked for
// by sex just has to be living.
HumanPtr EventActor::scanParent(const HumanData* child, bool allowHaveBaby) const
{
    const std::shared_ptr<ProfileData> prof = child ? child->Profile() : nullptr;
    if (!prof) {
        return nullptr;
    }
    const auto living = [](const std::shared_ptr<ProfileData>& p) -> HumanPtr {
        HumanPtr man = p ? p->LifeData() : nullptr;
        return man && man->IsLiving() ? man : nullptr;
    };
    if (Sex == ProfileData::SexCode::Female) {
        return living(prof->Mother());
    }
    if (Sex == ProfileData::SexCode::Male) {
        return living(prof->Father());
    }
    HumanList candidates;
    if (HumanPtr father = living(prof->Father()); father && !father->IsCriticalCondition()) {
        candidates.push_back(std::move(father));
    }
    if (HumanPtr mother = living(prof->Mother());
        mother && !mother->IsCriticalCondition() && (!mother->IsHaveBaby() || allowHaveBaby)) {
        candidates.push_back(std::move(mother));
    }
    if (candidates.empty()) {
        return nullptr;
    }
    // The clamp keeps the index valid even if the draw returns its upper bound: with two
    // candidates, a drawn 2 becomes 1.
    const int32_t drawn = EngineUtility::RangeRandom(0, static_cast<int32_t>(candidates.size()));
    return candidates[static_cast<size_t>(std::clamp<int32_t>(drawn, 0, static_cast<int32_t>(candidates.size()) - 1))];
}

// Fills the list up to GuestLimit, changing it in place, so the result may be ignored. The
// additions are taken by value, so trimming them leaves the caller's own list alone.
std::shared_ptr<HumanList> EventActor::addGuest(std::shared_ptr<HumanList> list, HumanList add)
{
    if (!list || list->size() >= GuestLimit) {
        return list;
    }
    // The surplus is cut from the front, so the later additions are kept. With 7 in the list and 6
    // to add, 13 - 10 = 3 are dropped and the last 3 join. The cut cannot exceed the additions,
    // because the list is known to be below the limit here.
    if (list->size() + add.size() > GuestLimit) {
        add.erase(add.begin(), add.begin() + static_cast<std::ptrdiff_t>(list->size() + add.size() - GuestLimit));
    }
    list->insert(list->end(), add.begin(), add.end());
    return list;
}

// Builds the crowd for a fight from the day's paired fighters and stores it under the key. Each
// early null return stores nothing, so a later call tries again.
std::shared_ptr<HumanList> EventActor::makeFightGuest(std::string_view key)
{
    const std::shared_ptr<CompanyData>& data = WorldData::Companys();
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!data || !info || !info->Today()) {
        return nullptr;
    }
    const int32_t day = info->Today()->ValueDay();
    // The branches compare label ranges, so they depend on the order of the EventLabel values. A
    // label added between two bounds joins that competition.
    const bool cup = Label::OpenDDCup <= EventId && EventId <= Label::DragonBattle2;
    std::optional<HumanList> fighters;
    if (Label::OpenKnight <= EventId && EventId <= Label::KnightCup2) {
        fighters = data->Knights ? data->Knights->GetPairFighter(CompanyKnight::Category::Chivalric, day) : std::nullopt;
    } else if (Label::OpenChoose <= EventId && EventId <= Label::ChooseCup2) {
        fighters = data->Knights ? data->Knights->GetPairFighter(CompanyKnight::Category::Choose, day) : std::nullopt;
    } else if (Label::OpenStrikersLeague <= EventId && EventId <= Label::StrikersLeague2) {
        fighters = data->Strikers ? data->Strikers->GetPairFighter(day) : std::nullopt;
    } else if (cup) {
        fighters = data->DDCup ? data->DDCup->GetPairFighter(day, true) : std::nullopt;
    }
    if (!fighters || fighters->empty()) {
        return nullptr;
    }
    // The judges and the king are handed to IsFightGuest together with the fighters, so they must
    // be looked up before the crowd is gathered.
    const std::vector<AnimalPtr> judges{scanAnimalMasterPriest(), scanAnimalJudgeA(), scanAnimalJudgeB(), scanAnimalJudgeC(),
                                        scanAnimalKing()};
    auto list = std::make_shared<HumanList>();
    for (const auto& [id, man] : data->DictHumans()) {
        if (man && man->IsFightGuest(cup, *fighters, judges)) {
            list->push_back(man);
        }
    }
    // shuffleList may empty the list it is given and return another, so its result must replace
    // the pointer. It also puts the player first itself, which is why swapStudentPC below runs for
    // the other competitions alone.
    if (cup) {
        list = shuffleList(list, *fighters);
    }
    if (!list || list->empty()) {
        return nullptr;
    }
    if (!cup) {
        swapStudentPC(list);
    }
    if (EventData* runner = ownerRunner()) {
        runner->SetCacheListActors(key, list);
    }
    return list;
}

namespace {

// The entry is the fighter's spouse, fiance, housemate, lover, parent or child, or counts the
// fighter as best friend.
bool isRelatedToFighter(const HumanData& man, const HumanData& fighter)
{
    const auto hasId = [](const std::optional<std::vector<uint32_t>>& ids, uint32_t id) {
        return ids && std::find(ids->begin(), ids->end(), id) != ids->end();
    };
    // Parent ids are checked in both directions: the fighter among this person's parents, or this
    // person among the fighter's. A missing profile or id list counts as no relation.
    const std::shared_ptr<ProfileData>& mine = man.Profile();
    const std::shared_ptr<ProfileData>& theirs = fighter.Profile();
    // The unknown area is excluded before homes are compared, otherwise two people without a known
    // home would pass as housemates.
    return man.IsHusband(&fighter) || man.IsFiance(&fighter) ||
           (man.HomeArea() != AreaName::unknown && man.HomeArea() == fighter.HomeArea()) || man.IsLover(&fighter) ||
           (mine && hasId(mine->Parents(), fighter.ManId())) || (theirs && hasId(theirs->Parents(), man.ManId())) ||
           man.IsBestFriend(&fighter);
}

} // namespace

// Works in two stages: swaps between the front and back blocks, then a deal into a new list by
// closeness to the fighters. The input list ends up empty unless it has three entries or fewer,
// when it comes back unchanged.
std::shared_ptr<HumanList> EventActor::shuffleList(std::shared_ptr<HumanList> list, const HumanList& fighters)
{
    if (!list || list->size() <= 3) {
        return list;
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info ? info->Today().get() : nullptr;
    const auto n = static_cast<int32_t>(list->size());
    // The date is the sole source of variation, so the same crowd on the same day gets the same
    // order. Without a date the offset is 0.
    const int32_t a = today ? today->ValueYear() * ProfileData::DaysOfYear + today->ValueDay() : 0;
    // The front block has c places: half the list, or 10 once the list exceeds 21. As n is at
    // least 4 here, both c and n - c are at least 2 and neither modulo below divides by zero.
    const int32_t c = n > 21 ? 10 : n / 2;
    int32_t d = a + 10;
    HumanList& old = *list;
    for (int32_t i = 0; i < n / 2; ++i) {
        // p walks the front block one place at a time and q the back block two at a time. With n =
        // 12, c = 6 and a = 20, the first round pairs 2 with 6 + 30 % 6 = 6, the second 3 with 6 +
        // 32 % 6 = 8.
        const auto p = static_cast<size_t>((a + i) % c);
        const auto q = static_cast<size_t>(c + d % (n - c));
        const HumanPtr& at = old[p];
        // A swap needs a fighter or gunner in front and someone of a different company behind;
        // otherwise the pair stays as it is.
        if (at && (at->IsFighter() || at->IsGunner()) && old[q] && at->Company() != old[q]->Company()) {
            std::swap(old[p], old[q]);
        }
        d += 2;
    }
    // Turns a test on two people into a test on one, true if it holds for at least one fighter.
    // The result refers to the fighters list, so it must not outlive this call.
    const auto anyFighter = [&fighters](const std::function<bool(const HumanData&, const HumanData&)>& test) {
        return [&fighters, test](const HumanData& m) {
            return std::any_of(fighters.begin(), fighters.end(), [&](const HumanPtr& f) { return f && test(m, *f); });
        };
    };
    auto dealt = std::make_shared<HumanList>();
    // Moves matches from the old list to the end of the new one, keeping their order. Null entries
    // match nothing and stay behind; with once set, the pass stops at its first match.
    const auto movePass = [&old, &dealt](const std::function<bool(const HumanData&)>& match, bool once) {
        for (auto it = old.begin(); it != old.end();) {
            if (*it && match(**it)) {
                dealt->push_back(std::move(*it));
                it = old.erase(it);
                if (once) {
                    return;
                }
            } else {
                ++it;
            }
        }
    };
    // The order of the passes is the order of precedence, since a person taken by one pass is gone
    // for the next. A relative who is also a good friend is therefore dealt with the relatives.
    movePass([](const HumanData& m) { return m.IsPlayer(); }, true);
    movePass(anyFighter(isRelatedToFighter), false);
    movePass(anyFighter([](const HumanData& m, const HumanData& f) { return m.IsGoodFriend(&f) || m.IsBestFriend(&f); }), false);
    movePass([](const HumanData& m) { return (m.IsFighter() || m.IsGunner()) && m.CompanyRank() == 0; }, false);
    // Whoever is left follows in the order the swaps produced, so nobody drops out of the crowd.
    dealt->insert(dealt->end(), std::make_move_iterator(old.begin()), std::make_move_iterator(old.end()));
    old.clear();
    return dealt;
}

// ---- Guests ----

std::shared_ptr<HumanList> EventActor::guestList()
{
    EventData* runner = ownerRunner();
    switch (EventId) {
    case Label::Contest:
    case Label::ContestPartB:
    case Label::ContestPartC: {
        if (runner) {
            if (std::shared_ptr<HumanList> stored = runner->GetCacheListActors("Guest")) {
                return stored;
            }
        }
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        const std::shared_ptr<CompanyData>& data = WorldData::Companys();
        if (!info || !data) {
            return nullptr;
        }
        HumanData* pc = WorldData::PlayerData();
        // The player is left out here and put in separately further down, which prevents a double
        // entry.
        const auto pick = [&](const std::function<bool(const HumanData&)>& also) {
            HumanList picked;
            for (const auto& [id, man] : data->DictHumans()) {
                if (man && !man->IsEnemyPvP() && !man->IsPlayer() && !info->IsVoskconMember(man.get()) && also(*man)) {
                    picked.push_back(man);
                }
            }
            return picked;
        };
        // Single adults come first and are not capped. Other adults and then students merely top
        // the list up through addGuest, which adds nothing once ten are present.
        auto list = std::make_shared<HumanList>(pick([](const HumanData& m) { return m.IsAdult() && m.IsSingle(); }));
        if (list->size() <= 11) {
            addGuest(list, pick([](const HumanData& m) { return m.IsAdult() && !m.IsSingle(); }));
        }
        if (list->size() <= 11) {
            addGuest(list, pick([](const HumanData& m) { return m.IsStudent(); }));
        }
        const GameDate* today = info->Today().get();
        // Rotates the order from day to day by shifting the ids modulo 16. With a deal of 5, id 11
        // gives 0 and comes first, while id 10 gives 15 and comes last; equal remainders keep
        // their order.
        const uint32_t deal = today ? static_cast<uint32_t>(today->ValueYear()) + static_cast<uint32_t>(today->ValueDay()) : 0;
        std::stable_sort(list->begin(), list->end(), [deal](const HumanPtr& a, const HumanPtr& b) {
            return (a->ManId() + deal) % 16u < (b->ManId() + deal) % 16u;
        });
        // The player joins at the front just when present in the event's area. shared_from_this
        // shares ownership with the existing record; a new shared_ptr from the raw pointer would
        // delete it a second time.
        if (pc && pc->NowArea() == currentArea() && !info->IsVoskconMember(pc)) {
            list->insert(list->begin(), std::static_pointer_cast<HumanData>(pc->shared_from_this()));
        }
        // A negative index leaves before the store, so such a call does not fill the cache.
        if (ActorIndex < 0) {
            return nullptr;
        }
        // A player inserted at place 0 stays there, as swapStudentPC does not move the first four.
        // If the player is absent, this can still bring a housemate or birth relative forward.
        swapStudentPC(list);
        if (runner) {
            runner->SetCacheListActors("Guest", list);
        }
        return list;
    }
    case Label::Festival1: {
        if (runner) {
            if (std::shared_ptr<HumanList> stored = runner->GetCacheListActors("GuestFF")) {
                return stored;
            }
        }
        const std::shared_ptr<CompanyData>& data = WorldData::Companys();
        if (!data || !data->FishCompe) {
            return nullptr;
        }
        // The crowd depends on the ranked fishers who are living and not critically ill. With none
        // of them there is no crowd, and nothing is stored.
        HumanList fishers;
        const auto ranked = static_cast<int32_t>(data->FishCompe->FishRanking().size());
        for (int32_t r = 0; r < ranked; ++r) {
            if (HumanPtr man = data->FishCompe->RankHuman(r); man && man->IsLiving() && !man->IsCriticalCondition()) {
                fishers.push_back(std::move(man));
            }
        }
        if (fishers.empty()) {
            return nullptr;
        }
        auto list = std::make_shared<HumanList>();
        for (const auto& [id, man] : data->DictHumans()) {
            if (man && man->TestGuest(fishers)) {
                list->push_back(man);
            }
        }
        swapStudentPC(list);
        if (runner) {
            runner->SetCacheListActors("GuestFF", list);
        }
        return list;
    }
    default:
        break;
    }
    // Each competition has its own key, so their crowds do not mix in the cache. Labels outside
    // these ranges have no guests and give null.
    const char* key = nullptr;
    if (Label::OpenDDCup <= EventId && EventId <= Label::DragonBattle2) {
        key = "GuestDD";
    } else if (Label::OpenKnight <= EventId && EventId <= Label::KnightCup2) {
        key = "GuestKT";
    } else if (Label::OpenChoose <= EventId && EventId <= Label::ChooseCup2) {
        key = "GuestCT";
    } else if (Label::OpenStrikersLeague <= EventId && EventId <= Label::StrikersLeague2) {
        key = "GuestSL";
    }
    if (!key) {
        return nullptr;
    }
    std::shared_ptr<HumanList> list = runner ? runner->GetCacheListActors(key) : nullptr;
    if (!list) {
        list = makeFightGuest(key);
    }
    if (list && (EventId == Label::OpenKnight || EventId == Label::OpenChoose || EventId == Label::OpenStrikersLeague)) {
        // The farmer lookup runs with ActorIndex at 0, and the old value is put back at once.
        // Without that, whatever reads the index after this call would see 0 instead of the
        // actor's own place.
        const int32_t saved = ActorIndex;
        ActorIndex = 0;
        const HumanPtr farmerLeader = std::static_pointer_cast<HumanData>(scanAnimalFarmer());
        ActorIndex = saved;
        // At the three openings the knights and the person found by the farmer lookup leave the
        // crowd. If that lookup finds nobody, just knights and null entries go, because listIsSame
        // is false for null. The list may end up empty rather than null.
        std::erase_if(*list, [&farmerLeader](const HumanPtr& m) { return !m || m->IsKnight() || listIsSame(m.get(), farmerLeader.get()); });
    }
    return list;
}

// The temporary shared_ptr lives until the end of the full expression, so the raw pointer stays
// valid while atIndex runs.
AnimalPtr EventActor::scanAnimalGuest() { return atIndex(guestList().get()); }

// ---- Onlookers ----

std::shared_ptr<HumanList> EventActor::gayaGuestList()
{
    EventData* runner = ownerRunner();
    if (runner) {
        if (std::shared_ptr<HumanList> stored = runner->GetCacheListActors("GayaGuest")) {
            return stored;
        }
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info ? info->Today().get() : nullptr;
    if (!today) {
        return nullptr;
    }
    // Onlookers exist just for an event whose check is enabled today; otherwise null is returned
    // and nothing is stored.
    const std::shared_ptr<EventCheck> check = EventCheck::CheckEnvironment(EventId, today->ValueYear(), today->ValueDay());
    if (!check || !check->IsEnable()) {
        return nullptr;
    }
    const HumanList everyone = WorldData::GetHumans();
    if (everyone.empty()) {
        return nullptr;
    }
    // The people the event is about must not watch themselves. They come from the check's own list
    // or, if that is absent or empty, from owners 1 and 2.
    HumanList principals;
    if (check->ListHumans() && !check->ListHumans()->empty()) {
        principals = *check->ListHumans();
    } else {
        for (int which : {1, 2}) {
            if (HumanPtr man = owner(which)) {
                principals.push_back(std::move(man));
            }
        }
    }
    std::shared_ptr<HumanList> list;
    // A dragon cup starts from its fight crowd, and the bystanders are added behind it. The check
    // against the list keeps a fight guest who is also in the area from appearing twice.
    if (Label::OpenDDCup <= EventId && EventId <= Label::DragonBattle2) {
        list = runner ? runner->GetCacheListActors("GuestDD") : nullptr;
        if (!list) {
            list = makeFightGuest("GuestDD");
        }
    }
    if (!list) {
        list = std::make_shared<HumanList>();
    }
    const AreaName area = currentArea();
    for (const HumanPtr& man : everyone) {
        if (man && !man->IsEvent() && man->NowArea() == area && !listsContains(principals, man.get()) && !listsContains(*list, man.get())) {
            list->push_back(man);
        }
    }
    // Below twenty, people from elsewhere fill the gap: 12 on the spot leave room for 8. Twenty or
    // more on the spot skip this step.
    if (list->size() < OnlookerLimit) {
        for (const HumanPtr& man : everyone) {
            if (list->size() >= OnlookerLimit) {
                break;
            }
            // People in the area were dealt with above. From elsewhere come just adults who are
            // not the player and not taken up by an event, a view, the dungeon or a date.
            if (!man || man->IsEvent() || man->NowArea() == area || man->IsPlayer() || !man->IsAdult() || man->IsView() ||
                man->IsDungeon() || man->IsDate() || listsContains(principals, man.get()) || listsContains(*list, man.get())) {
                continue;
            }
            const std::shared_ptr<ActionData>& action = man->GetActionData();
            // Being free is not enough: the person must be positive or currently acting at random.
            if (man->IsPositive() || (action && action->Action() == ActionData::ActionCode::FreeRandom)) {
                list->push_back(man);
            }
        }
    }
    if (list->empty()) {
        return nullptr;
    }
    if (runner) {
        runner->SetCacheListActors("GayaGuest", list);
    }
    return list;
}

AnimalPtr EventActor::scanAnimalGayaGuest() { return atIndex(gayaGuestList().get()); }

// ---- The crown's households ----

AnimalPtr EventActor::scanAnimalRoyal()
{
    const HumanPtr king = listTheKing();
    if (!king) {
        return nullptr;
    }
    const std::shared_ptr<HumanList> list = cachedList("Royal", [this, &king]() -> std::shared_ptr<HumanList> {
        EventData* runner = ownerRunner();
        std::shared_ptr<HumanList> royal = runner ? runner->ScanFamilyHome(king->HomeArea()) : nullptr;
        if (!royal) {
            return nullptr;
        }
        // The king is removed from his own household before anyone is placed.
        std::erase_if(*royal, [&king](const HumanPtr& m) { return listIsSame(m.get(), king.get()); });
        // Sorting has to come before the prince and his family are added, or they would lose their
        // places at the front and the end.
        sortByBirth(*royal, true);
        const HumanPtr prince = std::static_pointer_cast<HumanData>(scanAnimalPrince());
        if (!isGrownMan(prince.get())) {
            return royal;
        }
        // The household scan already covers those living in the king's home. Requiring another
        // home keeps the prince and his children from being listed twice.
        const auto apart = [&king](const HumanData& m) { return m.HomeArea() != king->HomeArea(); };
        if (prince->IsLiving() && !listIsSame(prince.get(), king.get()) && !prince->IsCriticalCondition() &&
            !prince->IsHaveBaby() && apart(*prince)) {
            royal->insert(royal->begin(), prince);
            if (HumanPtr spouse = prince->GetHusband(); listIsFit(spouse.get())) {
                royal->push_back(std::move(spouse));
            }
        }
        // This stands outside the test on the prince, so his children with homes elsewhere are
        // added even if he is ill or lives with the king.
        appendLiving(*royal, prince->Profile() ? prince->Profile()->Children() : std::nullopt,
                     [&apart](const HumanData& m) { return m.IsLiving() && isGrownMan(&m) && listIsFit(&m) && apart(m); });
        return royal;
    });
    return atIndex(list.get());
}

AnimalPtr EventActor::scanAnimalKingFamily()
{
    const HumanPtr king = listTheKing();
    if (!king || !king->Profile()) {
        return nullptr;
    }
    const std::shared_ptr<HumanList> list = cachedList("KingFamily", [&king] {
        auto family = std::make_shared<HumanList>();
        const std::shared_ptr<ProfileData>& prof = king->Profile();
        // Babies are kept and just the unborn are left out. The sort below mixes parents, siblings
        // and children into one youngest-first order, so the order of these three calls matters
        // for equal birth values alone.
        appendLiving(*family, prof->Parents(), [](const HumanData&) { return true; });
        appendLiving(*family, prof->Brothers(), [](const HumanData& m) { return !m.IsFetus(); });
        appendLiving(*family, prof->Children(), [](const HumanData& m) { return !m.IsFetus(); });
        sortByBirth(*family, true);
        return family;
    });
    return atIndex(list.get());
}

AnimalPtr EventActor::scanAnimalFamilys()
{
    const HumanPtr first = owner(1);
    EventData* runner = ownerRunner();
    if (!first || !runner) {
        return nullptr;
    }
    const std::shared_ptr<HumanList> list = cachedList("Familys", [this, &first, runner] {
        std::shared_ptr<HumanList> family = runner->ScanFamilyHome(first->HomeArea());
        for (const HumanPtr& head : {std::static_pointer_cast<HumanData>(scanAnimalHouseLeader()),
                                     std::static_pointer_cast<HumanData>(scanAnimalHouseHusband())}) {
            if (head && listsContains(*family, head.get())) {
                // The copy comes before the erase, so removing a head does not alter the list that
                // ScanFamilyHome returned.
                family = std::make_shared<HumanList>(*family);
                std::erase_if(*family, [&head](const HumanPtr& m) { return listIsSame(m.get(), head.get()); });
            }
        }
        // Oldest first, the reverse of the two royal lists.
        sortByBirth(*family, false);
        return family;
    });
    return atIndex(list.get());
}

// ---- The bereaved ----

HumanPtr EventActor::getTodayDead()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info) {
        return nullptr;
    }
    // Critical concerns the person due to die tomorrow, Funeral the one who died today. They are
    // cached under separate keys so that one cannot be returned for the other; other events have
    // no dead.
    if (EventId == Label::Critical) {
        return std::static_pointer_cast<HumanData>(cached("(Kitoku)", [&info]() -> AnimalPtr {
            return info->TomorrowDead() ? info->TomorrowDead()->Data() : nullptr;
        }));
    }
    if (EventId == Label::Funeral) {
        return std::static_pointer_cast<HumanData>(
            cached("(Dead)", [&info]() -> AnimalPtr { return info->TodayDead() ? info->TodayDead()->Data() : nullptr; }));
    }
    return nullptr;
}

std::shared_ptr<EventActor::HumanList> EventActor::getListDokyoIzoku()
{
    return cachedList("DokyoIzoku", [this]() -> std::shared_ptr<HumanList> {
        const HumanPtr dead = getTodayDead();
        EventData* runner = ownerRunner();
        // The kin sharing the dead's home. swapStudentPC passes a null household through, so no
        // further test is needed.
        return dead && runner ? swapStudentPC(runner->ScanFamilyHome(dead->HomeArea())) : nullptr;
    });
}

std::shared_ptr<EventActor::HumanList> EventActor::getListBekkyoIzoku()
{
    return cachedList("BekkyoIzoku", [this]() -> std::shared_ptr<HumanList> {
        const HumanPtr dead = getTodayDead();
        if (!dead || !dead->Profile()) {
            return nullptr;
        }
        // Kin must live apart from the dead, which keeps those checked here out of the household
        // list above.
        const auto qualifies = [&dead](const HumanData& m) {
            return !m.IsCriticalCondition() && m.HomeArea() != dead->HomeArea() && isGrownMan(&m);
        };
        auto list = std::make_shared<HumanList>();
        const std::shared_ptr<ProfileData>& prof = dead->Profile();
        appendLiving(*list, prof->Parents(), qualifies);
        appendLiving(*list, prof->Brothers(), qualifies);
        // Children are collected separately so that each can be followed by spouse and offspring,
        // keeping every branch together. A child who does not qualify brings in neither. The
        // spouse is added without the qualifies test.
        HumanList children;
        appendLiving(children, prof->Children(), qualifies);
        for (const HumanPtr& child : children) {
            list->push_back(child);
            if (HumanPtr spouse = child->GetHusband()) {
                list->push_back(std::move(spouse));
            }
            appendLiving(*list, child->Profile() ? child->Profile()->Children() : std::nullopt, qualifies);
        }
        return swapStudentPC(list);
    });
}

std::shared_ptr<EventActor::HumanList> EventActor::izokuFriends()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // The dead is read straight from the save whatever the event is, while the two kin lists below
    // go through getTodayDead and depend on EventId.
    const HumanPtr dead = info && info->TodayDead() ? info->TodayDead()->Data() : nullptr;
    if (!dead || !dead->ListFriends()) {
        return nullptr;
    }
    const std::shared_ptr<HumanList> together = getListDokyoIzoku();
    const std::shared_ptr<HumanList> apart = getListBekkyoIzoku();
    auto list = std::make_shared<HumanList>();
    for (const FriendInfo& relation : *dead->ListFriends()) {
        const AnimalPtr other = relation.Data();
        HumanData* man = other ? other->GetHuman() : nullptr;
        // Kin from either list are skipped so that nobody mourns both as family and as friend. A
        // missing kin list excludes nobody, and the last test drops repeated relations.
        if (!man || !relation.IsOverFriend() || !man->IsLiving() || man->IsBaby() || (together && listsContains(*together, man)) ||
            (apart && listsContains(*apart, man)) || listsContains(*list, man)) {
            continue;
        }
        list->push_back(std::static_pointer_cast<HumanData>(other));
    }
    // An empty result becomes null, so callers have one case of "no friends" to handle.
    return noneIfEmpty(list);
}

} // namespace kingdom
