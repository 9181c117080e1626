// Think8413: the adult's lunch, cheering, crowds, company, talk walks and random walks.
#include "behaviour/Think8413.h"

#include <map>

#include "battle/DragonDropCup.h"
#include "core/util/EngineUtility.h"
#include "economy/ShopData.h"
#include "field/Zone.h"
#include "people/profile/FatigueData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "society/CompanyStriker.h"
#include "society/FriendInfo.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using A = AreaName;
using Hour = GameDate::Hour;

// The draw runs from 0 to 999, so n is a chance in thousandths: 600 holds six times in ten, 0
// never and 1000 always.
bool companyChance(int32_t n) { return EngineUtility::RangeRandom(0, 1000) < n; }

// Finds the shared pointer for a plain one by id, because CheckTrafficTalk takes a shared pointer.
// A null man gives null.
std::shared_ptr<HumanData> sharedMan(const HumanData* man)
{
    return man != nullptr ? WorldData::FindHuman(man->ManId()) : nullptr;
}

// Living, not in a dungeon, born.
bool isPresent(const HumanData* man) { return man != nullptr && man->IsLiving() && !man->IsDungeon() && !man->IsFetus(); }

// One-sided: it reads only a's list of friends, so a caller that wants either direction must ask
// twice. The two rank tests below look at both lists themselves.
bool isKnownTo(const HumanData* a, const HumanData* b) { return a->FindFriend(b->ManId()).IsExist(); }

bool isOverGoodFriend(const HumanData* a, const HumanData* b)
{
    return a->FindFriend(b->ManId()).IsOverGoodFriend() || b->FindFriend(a->ManId()).IsOverGoodFriend();
}

bool isOverFriend(const HumanData* a, const HumanData* b)
{
    return a->FindFriend(b->ManId()).IsOverFriend() || b->FindFriend(a->ManId()).IsOverFriend();
}

// Both must be adult and single, of different sex, and neither may have a lover. startTalkMove
// spares such a pair the cut it makes for people outside the family.
bool mayCouple(const HumanData* a, const HumanData* b)
{
    return a->IsAdult() && b->IsAdult() && a->IsSingle() && b->IsSingle() && a->IsFemale() != b->IsFemale() &&
           !a->GetAllLover() && !b->GetAllLover();
}

// The king is tested before the company, so his own list wins whatever group he is in. Null means
// the group has no list of its own, and isRandomWalk then falls back to rndWalkOther.
const std::vector<A>* firstWalkList(const HumanData* man)
{
    if (man->IsKing()) {
        return &Think8413::rndWalkKing;
    }
    switch (man->Company()) {
    case HumanData::Group::Temple:
        return &Think8413::rndWalkTemple;
    case HumanData::Group::Knight:
        return &Think8413::rndWalkKnight;
    case HumanData::Group::Striker:
        return &Think8413::rndWalkStriker;
    case HumanData::Group::Gunner:
        return &Think8413::rndWalkGunner;
    case HumanData::Group::Farmer:
        return &Think8413::rndWalkFarm;
    default:
        return nullptr;
    }
}

// Today's fighters and the arena each fights in.
std::map<uint32_t, A> todayFighters(const GameDate& today)
{
    std::map<uint32_t, A> fighters;
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys) {
        return fighters;
    }
    // Empty places in a bout are skipped. emplace keeps the first arena entered for an id, so the
    // order of the blocks below decides for someone listed in two bouts: cup, then strikers, then
    // Chivalric, then Choose.
    auto add = [&fighters](const std::shared_ptr<HumanData>& man, A arena) {
        if (man) {
            fighters.emplace(man->ManId(), arena);
        }
    };
    if (const std::shared_ptr<DragonDropCup>& cup = companys->DDCup;
        cup && today.IsDDCupYear() && today.TestDragonDrop() == GameDate::PeriodDD::Battle && !cup->TodayWinner()) {
        add(cup->TodayLeft(), A::area_arena1);
        add(cup->TodayRight(), A::area_arena1);
    }
    if (const std::shared_ptr<CompanyStriker>& strikers = companys->Strikers; strikers && !strikers->TodayWinner()) {
        add(strikers->TodayLeftFighter(), A::area_arena2);
        add(strikers->TodayRightFighter(), A::area_arena2);
    }
    // The Chivalric pair drops out once its bout has a winner. The Choose pair is added without
    // that test, so its fighters still draw friends to area_arena3 after the decision.
    if (const std::shared_ptr<CompanyKnight>& knights = companys->Knights) {
        using Cat = CompanyKnight::Category;
        if (!knights->GetTodayWinner(Cat::Chivalric)) {
            add(knights->GetTodayLeftFighter(Cat::Chivalric), A::area_arena1);
            add(knights->GetTodayRightFighter(Cat::Chivalric), A::area_arena1);
        }
        add(knights->GetTodayLeftFighter(Cat::Choose), A::area_arena3);
        add(knights->GetTodayRightFighter(Cat::Choose), A::area_arena3);
    }
    return fighters;
}

// Gathering by the kinds of the current area; the first that starts.
bool playHere(HumanData* man)
{
    // An area can be of several kinds. Each kind is tried in turn, and an action that fails to
    // start lets the next kind have its chance.
    const A now = man->NowArea();
    if (AreaData::IsAreaFishing(now)) {
        if (man->StartFishingMove(A::unknown)) {
            // The fatigue is added only after the fishing has started, so a failed start costs
            // nothing. The other three kinds add none here.
            man->AddFatigue(FatigueData::Value(FatigueData::Type::Fishing), false);
            return true;
        }
    }
    if (AreaData::IsContainsArea(&AreaData::PlantAreas(), now) && man->StartPickupFree(A::unknown)) {
        return true;
    }
    if (AreaData::IsContainsArea(&AreaData::MineAreas(), now) && man->StartGetMine(A::unknown)) {
        return true;
    }
    return AreaData::IsContainsArea(&AreaData::HerbAreas(), now) && man->StartGetHerb(A::unknown);
}

} // namespace

// These lists are static and constant, so the pointers that firstWalkList hands out stay valid.
// Their order carries no weight, since getRandomGoal draws evenly from the merged areas.
const std::vector<AreaName> Think8413::rndWalkKing{A::area_thrones, A::area_garden_c, A::area_castlegarden};
const std::vector<AreaName> Think8413::rndWalkTemple{A::area_garden_p, A::area_altar, A::area_catacombe};
const std::vector<AreaName> Think8413::rndWalkFarm{A::area_orchard, A::area_ranch2, A::area_farm1, A::area_farm2,
                                                   A::area_farm3,   A::area_farm4,  A::area_farm5, A::area_farm6,
                                                   A::area_farm7,   A::area_farm8};
const std::vector<AreaName> Think8413::rndWalkKnight{A::area_castlegarden, A::area_parliament, A::area_arena3,
                                                     A::area_arena1, A::area_castlestreet};
const std::vector<AreaName> Think8413::rndWalkStriker{A::area_hugerock, A::area_arena2, A::area_strikerhome};
const std::vector<AreaName> Think8413::rndWalkGunner{A::area_hall, A::area_oldstreet, A::area_library, A::area_reference};
// The only list of people without a group list, and the second list of everyone else. It shares
// area_library and area_reference with the gunners' list, which getRandomGoal merges into single
// entries.
const std::vector<AreaName> Think8413::rndWalkOther{A::area_gatepark,       A::area_fountainpark, A::area_library,
                                                    A::area_reference,      A::area_reference2,   A::area_fountainstreet,
                                                    A::area_river_k,        A::area_aqueduct};

// Answers true only when an action has started. The steps run from the tavern table, through a
// guest who is no longer hungry, to a hungry man looking for company, and systemThinkHungry has
// the last word.
bool Think8413::isLunch(HumanData* man, const GameDate& today)
{
    const Hour hour = today.ValueHour();
    const bool view = man->inView();
    const bool hungry = man->IsTavernaHungry();
    if (!view) {
        // Out of view the diligent farmer's meal is only a step of the hunger counter. The answer
        // is false even after eating, so the caller sees no action started and the farmer is not
        // sent to a tavern.
        if (man->IsFarmer() && man->IsDiligence() && hour == Hour::Afternoon) {
            if (hungry) {
                man->IncHungry();
            }
            return false;
        }
    } else if (man->IsArrivedTavern() && hour != Hour::Night && !man->IsFullyFed()) {
        const ItemData hand = man->HandItem();
        const bool rich = man->Money() > 1000;
        // With an empty hand money alone decides, and exactly 1000 is not enough. With something
        // in hand he puts food if it suits the table, or if it is no lunch for him, he has more
        // than 1000 and it is his lunch time. A hand item that is lunch but not table food blocks
        // this step.
        const bool put = hand.IsExist() ? (hand.IsCanEatTableFood(*man) ||
                                           (!hand.IsCanEatLunch(*man) && rich && testLunchTime(man, today)))
                                        : rich;
        if (put && man->StartPutFoodTavern()) {
            return true;
        }
    }
    // From here a man who is not hungry matters only if he sits in the tavern in view: he goes
    // home in the Morning or Afternoon, may put more food in the Evening, and at Night the answer
    // is false.
    if (!hungry) {
        if (!view || !man->IsArrivedTavern() || !man->IsSitting()) {
            return false;
        }
        if (hour == Hour::Morning || hour == Hour::Afternoon) {
            return man->GoHome();
        }
        return hour == Hour::Evening && man->Money() > 1000 && man->StartPutFoodTavern();
    }
    const uint32_t id = man->ManId();
    // Spreads the hungry over days and periods by id. Id 7 on day 12 passes at any hour, since
    // both leave 2 by 5. On day 5 it must be his lunch time and period value 3, the remainder of 7
    // by 4.
    if (id % 5 != static_cast<uint32_t>(today.ValueDay()) % 5 &&
        (!testLunchTime(man, today) || static_cast<int32_t>(id % 4) != static_cast<int32_t>(today.ValueKoku()))) {
        return false;
    }
    if (const auto& friends = man->ListFriends()) {
        for (const FriendInfo& info : *friends) {
            if (!info.IsExist() || info.IsAlreadyTalk()) {
                continue;
            }
            const std::shared_ptr<HumanData> you = HumanData::CheckTrafficTalk(WorldData::FindHuman(info.Who()));
            if (!you) {
                continue;
            }
            // A best friend is always asked. Otherwise only his own child qualifies, neither adult
            // nor baby, and a student child only on a holiday or in the Afternoon.
            bool asked = info.IsBestFriend();
            if (!asked && man->IsChildren(you->ManId()) && !you->IsAdult() && !you->IsBaby()) {
                asked = !you->IsStudent() || today.IsHoliday() || hour == Hour::Afternoon;
            }
            if (asked && man->StartTalkMove(you.get())) {
                return true;
            }
        }
    }
    // Here exactly 1000 is enough, unlike the test at the table above. The tavern must also count
    // no more than 12 people, and if any condition or the start itself fails, systemThinkHungry
    // decides.
    if (man->Money() >= 1000 && man->PositiveValue() > man->DiligenceValue() && man->TestHomeAlone() &&
        WorldData::GetAreaTraffic(A::area_tavern1, false) <= 12 && man->StartPutFoodTavern()) {
        return true;
    }
    return man->systemThinkHungry();
}

// The marks are joined by "or", so a man with two of them has two lunch times, and one with none
// has no lunch time at all. Night is never one.
bool Think8413::testLunchTime(HumanData* man, const GameDate& today)
{
    const Hour hour = today.ValueHour();
    return ((man->IsPassive() || man->IsInactive()) && hour == Hour::Evening) ||
           (man->IsPositive() && hour == Hour::Morning) || (man->IsDiligence() && hour == Hour::Afternoon);
}

bool Think8413::isHomeAlone(HumanData* man) { return man->TestHomeAlone(); }

// Sends the man to the arena of a best friend who fights today. It needs a loaded save with a
// current date, and answers false in the Morning and in the Afternoon's first two periods.
bool Think8413::isBattleYell(HumanData* man)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info && info->Today() ? info->Today().get() : nullptr;
    if (today == nullptr) {
        return false;
    }
    const Hour hour = today->ValueHour();
    if (hour == Hour::Morning || (hour == Hour::Afternoon && static_cast<int32_t>(today->ValueKoku()) <= 1)) {
        return false;
    }
    const std::map<uint32_t, A> fighters = todayFighters(*today);
    if (fighters.empty() || !man->ListFriends()) {
        return false;
    }
    for (const FriendInfo& info : *man->ListFriends()) {
        if (!info.IsExist() || info.Rank() < FriendRank::BestFriend) {
            continue;
        }
        const std::shared_ptr<HumanData> you = WorldData::FindLifeHuman(info.Who());
        if (!you) {
            continue;
        }
        if (const auto it = fighters.find(you->ManId()); it != fighters.end()) {
            // The first living best friend found among the fighters settles the matter. If this
            // move does not start, later friends are not tried.
            return man->StartFreeMove(it->second);
        }
    }
    return false;
}

bool Think8413::isEventEntry(HumanData* man, const GameDate& /*today*/)
{
    // The arena crowd comes before any other, and when this test holds its move is the final
    // answer. Only otherwise is getGayaArea asked, where unknown means there is nowhere to go.
    if (man->TestGayaDD5()) {
        return man->StartFreeMove(A::area_arena1);
    }
    const A area = man->getGayaArea();
    return area != A::unknown && man->StartFreeMove(area);
}

// The gunner's candidacy is considered only when the knight's choice answers false, so one call
// cannot start both.
bool Think8413::isEntryNewFace(HumanData* man) { return man->thinkChooseKnight() || man->thinkCandidateGunner(); }

bool Think8413::isWithAction(HumanData* man)
{
    // An id of 0 means there is no partner from an outing. The cheap tests come first, before the
    // partner is looked up and both areas are compared.
    if (!man->inView() || man->TestFatigueByGather() || man->AfterDateMan() == 0) {
        return false;
    }
    const std::shared_ptr<HumanData> partner = WorldData::FindLifeHuman(man->AfterDateMan());
    if (!partner || partner->NowArea() != man->NowArea()) {
        return false;
    }
    return playHere(man);
}

bool Think8413::isTalk(HumanData* man)
{
    // The gentler the man, the likelier he looks for company. A draw equal to the rate still
    // passes, so a rate of 400 lets through the draws 0 to 400.
    if (EngineUtility::RangeRandom(0, 1000) > Rate(talkgentlerate, man->GentleValue())) {
        return false;
    }
    // This second draw decides only whether a preferred group is tried first. When it yields
    // nobody, the friends' loop at the end still runs.
    const int32_t r2 = EngineUtility::RangeRandom(0, 1000);
    std::vector<std::shared_ptr<HumanData>> candidates;
    // Drops null, the man himself, anyone not present and anyone already talked with. fromThem
    // chooses whose record of talks is read: the other person's when set, the man's own otherwise.
    auto consider = [man, &candidates](const std::shared_ptr<HumanData>& you, bool fromThem) {
        if (!you || you.get() == man || !isPresent(you.get())) {
            return;
        }
        if (fromThem ? you->IsAlreadyTalk(man, false) : man->IsAlreadyTalk(you.get(), false)) {
            return;
        }
        candidates.push_back(you);
    };
    auto consideredIds = [&consider](const std::optional<std::vector<uint32_t>>& ids) {
        for (uint32_t id : ids.value_or(std::vector<uint32_t>{})) {
            consider(WorldData::FindHuman(id), false);
        }
    };
    // The clamp folds values above 3 into 3. At 0 half of the draws turn to the family. From 1 up
    // a fifth of the draws widen the circle: closer friends at 1, any friend at 2, everyone in the
    // same area at 3.
    const int32_t positive = std::clamp(man->PositiveValue(), 0, 3);
    if (positive == 0) {
        if (r2 <= 499) {
            consider(man->GetHusband(), false);
            if (const std::shared_ptr<ProfileData>& profile = man->Profile()) {
                consideredIds(profile->Parents());
                consideredIds(profile->Children());
                consideredIds(profile->Brothers());
            }
        }
    } else if (r2 <= 199) {
        if (positive == 3) {
            for (const std::shared_ptr<HumanData>& you : WorldData::GetHumans()) {
                if (you && you->NowArea() == man->NowArea()) {
                    consider(you, true);
                }
            }
        } else if (const auto& friends = man->ListFriends()) {
            for (const FriendInfo& info : *friends) {
                if (info.IsExist() && (positive == 2 || info.IsOverFriend())) {
                    consider(WorldData::FindHuman(info.Who()), false);
                }
            }
        }
    }
    if (!candidates.empty()) {
        // The list must not be empty here, because the drawn number is used directly as an index.
        // Someone entered twice has twice the chance.
        const auto pick = static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(candidates.size())));
        if (startMoveTalk(man, candidates[pick].get())) {
            return true;
        }
    }
    // The fallback takes friends in list order and stops at the first walk that starts, so earlier
    // friends are favoured.
    if (const auto& friends = man->ListFriends()) {
        for (const FriendInfo& info : *friends) {
            const std::shared_ptr<HumanData> you = info.IsExist() ? WorldData::FindHuman(info.Who()) : nullptr;
            if (you && you.get() != man && isPresent(you.get()) && !man->IsAlreadyTalk(you.get(), false) &&
                startMoveTalk(man, you.get())) {
                return true;
            }
        }
    }
    return false;
}

// Starts either a walk to the person or, before it, a trip to the shop for a present. True
// therefore does not prove that a talk walk has begun.
bool Think8413::startMoveTalk(HumanData* from, HumanData* to)
{
    if (from == nullptr || to == nullptr || !to->IsEnableTalk()) {
        return false;
    }
    // The present is considered only between adults of different sex, when the bag holds no adult
    // gift other than an engagement one and the money suffices. The chance stands last, so no
    // random number is drawn unless all the rest holds.
    if (from->IsAdult() && to->IsAdult() && from->IsFemale() != to->IsFemale() &&
        !from->FindBagItem([](const ItemData& item) { return item.IsGift() && item.IsAdult() && !item.IsEngage(); })
             .IsExist() &&
        ShopData::IsHavePresentMoney(from) && companyChance(Rate(giftgentlerate, from->GentleValue()))) {
        // Courting needs both single and already a couple, or a man still able to take a lover.
        // Married couples pass through IsHusband in the next test instead. If the shop does not
        // start, the talk is still tried below.
        const bool courting = from->IsSingle() && to->IsSingle() &&
                              (from->IsLover(to) || from->IsFiance(to) || from->IsCanLover());
        if ((courting || from->IsHusband(to)) && from->StartShop(5)) {
            return true;
        }
    }
    const std::shared_ptr<HumanData> you = HumanData::CheckTrafficTalk(sharedMan(to));
    return you && from->StartTalkMove(you.get());
}

// Weighs one walk to one person in ten-thousandths and draws once against it. Null pointers are
// accepted and answered with false, so callers can pass on a missing husband or lover unchecked.
// Set isOthers for people outside the family, which lowers the weight.
bool Think8413::startTalkMove(HumanData* me, HumanData* you, bool isOthers)
{
    if (me == nullptr || you == nullptr || you == me || !you->IsLiving() || you->IsFetus() || !you->IsEnableTalk()) {
        return false;
    }
    int32_t w = 0;
    if (!me->IsAlreadyTalk(you, false) && !you->IsAlreadyTalk(me, false)) {
        w = 10000;
        // Family keeps the full 10000. For others closeness sets the weight, and each halving then
        // applies on top: a passive, cruel walker and a cruel stranger go 500, 250, 125, 62.
        if (isOthers) {
            w = isOverGoodFriend(me, you) ? 3000
                : isOverFriend(me, you)   ? 2000
                : (isKnownTo(me, you) || isKnownTo(you, me)) ? 750
                                                             : 500;
        }
        if (me->IsPassive()) {
            w /= 2;
        }
        if (me->IsCruel()) {
            w /= 2;
        }
        if (you->IsCruel()) {
            w /= 2;
        }
    } else {
        // Reached as soon as either side has marked a talk, so the pair is weighed afresh by place
        // and temper. Someone asleep at Night is left alone, though an untalked pair above has no
        // such test.
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        const bool night = info && info->Today() && info->Today()->ValueHour() == Hour::Night;
        if (night && you->IsSleeping()) {
            return false;
        }
        // People in the same area start from 0 and only temper adds weight. Sharing a home area
        // while apart counts double. With no marks, in different areas and homes, the sum is 1000
        // + 200 + 200 = 1400.
        w = me->NowArea() == you->NowArea() ? 0 : (me->HomeArea() == you->HomeArea() ? 2000 : 1000);
        w += me->IsPositive() ? 500 : (me->IsPassive() ? 100 : 200);
        w += me->IsGentle() ? 500 : (me->IsCruel() ? 100 : 200);
        // A pair that may become a couple skips this cut. For others 1400 becomes 700 for a good
        // friend, about a third for a friend and 140 for the rest, halved again when the walker is
        // passive.
        if (isOthers && !mayCouple(me, you)) {
            if (isOverGoodFriend(me, you)) {
                w /= 2;
            } else if (isOverFriend(me, you)) {
                w = static_cast<int32_t>(static_cast<float>(w) * 0.3f);
            } else {
                w /= 10;
            }
            if (me->IsPassive()) {
                w /= 2;
            }
        }
        // Being at home, or single and in the tavern, doubles the weight after all cuts, so 1400
        // becomes 2800.
        if (me->IsArrivedHome() || (me->IsSingle() && me->IsArrivedTavern())) {
            w *= 2;
        }
        if (w < 1) {
            return false;
        }
    }
    // The draw goes up to 9999, so a weight of 10000 always passes and 1400 passes 14 times in a
    // hundred.
    if (EngineUtility::RangeRandom(0, 10000) >= w) {
        return false;
    }
    return me->StartTalkMove(you);
}

// Tries the ids in random order until one walk starts. The list is taken by value because it is
// shuffled here. Each person gets a draw of their own, so a long list makes some walk likelier.
bool Think8413::startTalkList(HumanData* me, std::vector<uint32_t> ids)
{
    if (ids.empty()) {
        return false;
    }
    if (ids.size() >= 2) {
        for (size_t i = 0; i < ids.size(); ++i) {
            const auto j = static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(ids.size())));
            std::swap(ids[i], ids[j]);
        }
    }
    for (uint32_t id : ids) {
        const std::shared_ptr<HumanData> you = WorldData::FindLifeHuman(id);
        if (you && startTalkMove(me, you.get(), false)) {
            return true;
        }
    }
    return false;
}

// Goes from the closest outwards: husband, fiance, lover, then parents, children and brothers, and
// last the player. The first walk that starts ends the search.
bool Think8413::isFamilyTalk(HumanData* man)
{
    // Each temporary shared pointer lives until the whole condition has been evaluated, so the
    // plain pointer taken from it stays valid during the call.
    if (startTalkMove(man, man->GetHusband().get(), false) || startTalkMove(man, man->GetFiance().get(), false) ||
        startTalkMove(man, man->GetLover().get(), false)) {
        return true;
    }
    if (const std::shared_ptr<ProfileData>& profile = man->Profile()) {
        if (startTalkList(man, profile->Parents().value_or(std::vector<uint32_t>{})) ||
            startTalkList(man, profile->Children().value_or(std::vector<uint32_t>{})) ||
            startTalkList(man, profile->Brothers().value_or(std::vector<uint32_t>{}))) {
            return true;
        }
    }
    HumanData* pc = WorldData::PlayerData();
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (pc == nullptr || pc == man || !info || !info->Today()) {
        return false;
    }
    const GameDate& today = *info->Today();
    // Numbers the day's 16 periods from 0 to 15 and gives each citizen one of them for the player,
    // moving by one each day. Id 3 on day 2 gives 5, the Afternoon's second period (1 * 4 + 1).
    const auto slot = static_cast<uint32_t>(static_cast<int32_t>(today.ValueHour()) * 4 + static_cast<int32_t>(today.ValueKoku()));
    if ((man->ManId() + static_cast<uint32_t>(today.ValueDay())) % 16 != slot) {
        return false;
    }
    if (pc->NowArea() == man->NowArea()) {
        return false;
    }
    // Who seeks the player depends on the player's own state: a child draws children, a single
    // adult draws singles of the other sex, and any other adult draws children, the married and
    // those of the same sex.
    bool seeks = false;
    if (!pc->IsAdult()) {
        seeks = !man->IsAdult();
    } else if (pc->IsSingle()) {
        seeks = man->IsSingle() && man->IsFemale() != pc->IsFemale();
    } else {
        seeks = !man->IsAdult() || man->IsMarriaged() || man->IsFemale() == pc->IsFemale();
    }
    // The player counts as an outsider here, so closeness lowers the weight and the period may
    // pass without a visit.
    return seeks && startTalkMove(man, pc, true);
}

// Picks a goal and walks there. When the goal is one of four areas with seats and the man already
// stands there in view, he looks for a chair instead.
bool Think8413::isRandomWalk(HumanData* man)
{
    const std::vector<A>* first = firstWalkList(man);
    const std::vector<A>* second = first != nullptr ? &rndWalkOther : nullptr;
    if (first == nullptr) {
        first = &rndWalkOther;
    }
    const A goal = getRandomGoal(man, first, second);
    if ((goal == A::area_thrones || goal == A::area_fountainpark || goal == A::area_garden_p || goal == A::area_gatepark) &&
        man->NowArea() == goal && man->inView()) {
        // A man already seated keeps his chair. True tells the caller that he is occupied,
        // although nothing new has started.
        if (man->IsSitting()) {
            return true;
        }
        std::vector<engine::GameObject*> free;
        for (engine::GameObject* chair : engine::GameObject::FindGameObjectsWithTag("Chair")) {
            // Chairs without a Zone are passed over, since only the Zone tells whether somebody
            // occupies them. With no free chair the answer is false and no other goal is drawn.
            const Zone* zone = chair != nullptr ? chair->GetComponent<Zone>() : nullptr;
            if (zone != nullptr && !zone->IsStayCharacter()) {
                free.push_back(chair);
            }
        }
        if (!free.empty()) {
            const auto pick = static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(free.size())));
            return man->GotoObject(free[pick]);
        }
        return false;
    }
    return man->StartFreeMove(goal);
}

// Merges both lists with the general area list, each area once, then either keeps the man where he
// is or draws evenly. Null lists are allowed, and unknown comes back only when all of them are
// empty.
AreaName Think8413::getRandomGoal(HumanData* man, const std::vector<AreaName>* list1, const std::vector<AreaName>* list2)
{
    std::vector<A> candidates;
    auto append = [&candidates](const std::vector<A>* list) {
        if (list == nullptr) {
            return;
        }
        for (A area : *list) {
            if (!chkCurrentArea(area, candidates)) {
                candidates.push_back(area);
            }
        }
    };
    append(list1);
    append(list2);
    append(&AreaData::GetRandomAreaList());
    if (candidates.empty()) {
        return A::unknown;
    }
    const A now = man->NowArea();
    // A passive or inactive man stays whenever his area is listed. Others stay on a chance of 600,
    // and the even draw below can still pick the same area: with 10 candidates they stay 64 times
    // in a hundred.
    if ((man->IsPassive() || man->IsInactive() || companyChance(600)) && chkCurrentArea(now, candidates)) {
        return now;
    }
    return candidates[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(candidates.size())))];
}

// Serves two purposes in getRandomGoal: it keeps repeated areas out of the merged list and tells
// whether the current area is among them.
bool Think8413::chkCurrentArea(AreaName now, const std::vector<AreaName>& areas)
{
    return std::find(areas.begin(), areas.end(), now) != areas.end();
}

} // namespace kingdom
