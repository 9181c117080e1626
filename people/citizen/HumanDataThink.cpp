// HumanData: the decision chain of a citizen whose action has finished: urgent needs and duties, the adult's and the child's rules, hunger.
#include "people/citizen/HumanData.h"

#include <algorithm>

#include "behaviour/Think8299.h"
#include "behaviour/Think8413.h"
#include "core/util/EngineUtility.h"
#include "field/actors/Human.h"
#include "master/ItemType.h"
#include "master/MasterItem.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Picks the next action of a citizen by trying rules in a fixed order until one returns true,
// which ends the search. npcSystemThink is the entry: it first runs the rules that outrank all
// others, then the adult's or the child's list, then talk, bazaar, strolling and putting things
// down. Both lists share systemThinkHungry, which tries food at hand, then the bag, then the
// shops. Many rules act as they are tested, so moving one changes both its priority and what the
// later rules find.
GameDate::Hour hourNow()
{
    const GameDate* now = WorldData::Today();
    return now ? now->ValueHour() : GameDate::Hour::Morning;
}

// Without a date this gives 0 and hourNow gives Morning, so the rules then behave as in the first
// koku of a morning.
int32_t kokuNow()
{
    const GameDate* now = WorldData::Today();
    return now ? static_cast<int32_t>(now->ValueKoku()) : 0;
}

} // namespace

// True for the player and for whoever shares the player's area; false for everyone while there is
// no player.
bool HumanData::inView() const
{
    const HumanData* pc = WorldData::PlayerData();
    return pc != nullptr && (pc == this || pc->NowArea() == NowArea());
}

bool HumanData::npcSystemThink()
{
    // The player is refused before any rule runs, and false tells the caller that nothing was
    // started.
    if (IsPlayer()) {
        return false;
    }
    // A baby ends here with its action reset, so the later rules can treat everyone who isn't an
    // adult as a child.
    if (IsBaby()) {
        ResetAction();
        return true;
    }
    if (systemThinkHumanPriority()) {
        return true;
    }
    if (IsAdult() ? systemThinkAdult() : systemThinkChild()) {
        return true;
    }
    if (talkNPC2PC(false) || thinkBuyBazaar()) {
        return true;
    }
    if (const AreaName gaya = getGayaArea(); gaya != AreaName::unknown && StartFreeMove(gaya)) {
        return true;
    }
    if (thinkPutItem()) {
        return true;
    }
    // Last resort: in the player's area the citizen wanders with no set goal, elsewhere it is left
    // without an action.
    if (inView()) {
        return StartFreeMove(AreaName::unknown);
    }
    return false;
}

bool HumanData::systemThinkHumanPriority()
{
    // While time is skipped, a citizen in the player's area who isn't home is moved there at once
    // instead of walking. The goal is read after GoHome because that call may set it.
    if (WorldData::IsSkipping()) {
        const HumanData* pc = WorldData::PlayerData();
        if (pc != nullptr && pc != this && !IsArrivedHome() && pc->NowArea() == NowArea()) {
            GoHome();
            const AreaName goal = GoalArea();
            if (goal != NowArea()) {
                ChangeCurrentArea(goal, false);
            }
            return true;
        }
    }
    if (IsAdult() && tryWithGoHome()) {
        return true;
    }
    if (isNeedBed(true) && !IsArrivedHome()) {
        GoHome();
        return true;
    }
    // A date shuts out the dungeon, morning and bag rules below, but not the chain: false lets
    // npcSystemThink go on to the adult's or child's rules.
    if (IsDate()) {
        return false;
    }
    if (GoTogetherDungeon()) {
        return true;
    }
    if (hourNow() == GameDate::Hour::Morning && morningRules(true)) {
        return true;
    }
    return bagAndPerfumeRules();
}

bool HumanData::morningRules(bool sleepingStays)
{
    const int32_t koku = kokuNow();
    if (koku <= 1) {
        // Someone with diligence 0 who still sleeps in the first koku stays as they are: true ends
        // the chain though nothing is started.
        if (sleepingStays && DiligenceValue() == 0 && IsSleeping() && koku == 0) {
            return true;
        }
        if (IsArrivedHome()) {
            if (IsAdult()) {
                if (talkToHusband() || talkToChild() || (!IsMarriaged() && talkToLover(false, false))) {
                    return true;
                }
            } else if (talkToParents(false) || talkToBrother()) {
                return true;
            }
        }
    }
    const GameDate* now = WorldData::Today();
    const bool working = now && Think8413::IsMorningWorking(this, *now);
    if (IsStudent() && now && !now->IsHoliday() && !working &&
        ScanLunch(static_cast<int32_t>(MasterItem::Flags::Child)) == nullptr) {
        // A student without a children's lunch asks a parent for one.
        if (talkToParents(true)) {
            return true;
        }
    }
    if (systemThinkHungry()) {
        return true;
    }
    if (IsPositive() && talkHousemate()) {
        return true;
    }
    // A morning with no work ends at the tavern or at home, so the later daytime rules aren't
    // reached from there.
    if (hourNow() == GameDate::Hour::Morning && !working) {
        if (IsAdult() && !IsMarriaged() && IsArrivedTavern() && isTavernaHungry() && StartPutFoodTavern()) {
            return true;
        }
        if (IsArrivedHome()) {
            if (IsAdult() && !IsMarriaged()) {
                // The result is dropped on purpose of the flow: a single adult at home ends the
                // chain here whether or not the talk starts.
                talkToLover(false, false);
                return true;
            }
            return GoHome();
        }
    }
    return false;
}

bool HumanData::talkHousemate()
{
    WorldData::HumanList all = WorldData::GetHumans();
    // The shared pointers are copied so the people can be shuffled without touching the registry;
    // otherwise the same housemate would be favoured each time.
    std::vector<std::shared_ptr<HumanData>> people(all.begin(), all.end());
    for (size_t i = people.size(); i > 1; --i) {
        // The upper bound must be exclusive: in the first round i equals the size, and j = i would
        // lie past the end.
        const auto j = static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(i)));
        std::swap(people[i - 1], people[j]);
    }
    for (const std::shared_ptr<HumanData>& other : people) {
        if (!other || other.get() == this || !other->IsLiving() || !CheckTrafficTalk(other)) {
            continue;
        }
        // A partner must be here, share this home and have this area as goal, so nobody about to
        // leave is stopped.
        if (other->NowArea() != NowArea() || other->HomeArea() != HomeArea() || other->GoalArea() != NowArea()) {
            continue;
        }
        if (IsAlreadyTalk(other.get(), false) || other->IsAlreadyTalk(this, false) || other->TalkWho() != 0) {
            continue;
        }
        if (StartTalkMove(other.get())) {
            return true;
        }
    }
    return false;
}

bool HumanData::bagAndPerfumeRules()
{
    // A full bag: a lunch that raises the abilities is eaten.
    if (BagItemsCount() >= limitBag()) {
        const ItemData lunch = FindBagItem([](const ItemData& item) {
            const MasterItem* row = item.Item();
            return row != nullptr && row->Type() == ItemType::StatusUp && row->IsLunch();
        });
        // The lunch has to be in the hand before it is eaten. A citizen on view plays the eating
        // action, others use the item directly; if that fails, the perfume rule still gets its
        // turn.
        if (lunch.IsExist() && IsCanHandItem(lunch) && SetHandItem(lunch, true)) {
            if (IsView()) {
                Human* actor = HumanObject();
                if (actor != nullptr && actor->StartEatLunchAction()) {
                    return true;
                }
            } else if (UseItem(lunch.Id(), false)) {
                return true;
            }
        }
    }
    // Perfume for the temple, the royals and positive single women who smell of nothing.
    const bool perfumed = IsTemple() || Company() == Group::Royal || (IsPositive() && IsSingle() && IsFemale());
    if (IsAdult() && MySmell() == Smell::None && perfumed) {
        const ItemData perfume = FindBagItem(ItemType::Perfume);
        if (perfume.IsExist() && IsCanHandItem(perfume) && SetHandItem(perfume, true) && UseItem(perfume.Id(), false)) {
            return true;
        }
    }
    return false;
}

bool HumanData::systemThinkAdult()
{
    // Bedtime always ends the adult's chain: a family talk comes first, then bed, and GoHome when
    // bed isn't possible.
    if (isNeedBed(true)) {
        if (!talkToHusband() && !talkToChild()) {
            if (!(isNeedBed(true) && goBed())) {
                GoHome();
            }
        }
        return true;
    }
    if (Company() == Group::Temple && thinkTempleRetire()) {
        return true;
    }
    if (GoDatePark()) {
        return true;
    }
    if (static_cast<int32_t>(MySmell()) >= 2 && StartBathing()) {
        return true;
    }
    // Here thinkGibble(true) can just cash tickets in; buying waits for the last line of this
    // method, after duties, love and family.
    if (retryWorkingMotion() || systemThinkHungry() || thinkSaleBazaar() || thinkGibble(true) || thinkFarmerEvent() ||
        talkAfterDate() || goCaravan() || goDelivery() || goToSaleItems()) {
        return true;
    }
    if (!GetAllLover() && talkToLover(true, true)) {
        return true;
    }
    if (Think8413::IsAdultDay8413(this, false) || thinkTavernaNight() || thinkChooseKnight() || thinkCandidateGunner() ||
        ThinkCandidateGunners() || talkToLover(true, false) || talkToHusband()) {
        return true;
    }
    if (IsArrivedHome() && talkToChild()) {
        return true;
    }
    return thinkGibble(false);
}

bool HumanData::systemThinkChild()
{
    if (retryWorkingMotion() || Think8299::IsChildDay8299(this)) {
        return true;
    }
    if (isNeedBed(false)) {
        if (!talkToParents(false) && !talkToBrother()) {
            // The outer test used isNeedBed(false), but bed itself asks for isNeedBed(true), so a
            // child can be sent home without being put to bed.
            if (!(isNeedBed(true) && goBed())) {
                GoHome();
            }
        }
        return true;
    }
    if (!IsSleeping() && updateFaceStar()) {
        return true;
    }
    if (systemThinkHungry()) {
        return true;
    }
    if (hourNow() == GameDate::Hour::Morning && talkToParents(false)) {
        return true;
    }
    if (static_cast<int32_t>(MySmell()) >= 2 && (talkNPC2PC(true) || StartBathing())) {
        return true;
    }
    if (talkToParents(false) || talkToBrother() || talkStarDayChild()) {
        return true;
    }
    if (hourNow() == GameDate::Hour::Night) {
        return false;
    }
    // One draw picks at most one pastime, a tenth each: 250 leads to StartGetMine, and 400 or more
    // to none. A pastime that can't start isn't replaced by another.
    const int32_t r = EngineUtility::RangeRandom(0, 1000);
    if (r < 100) {
        return StartRiverCollect(NowArea());
    }
    if (r < 200) {
        return StartPickupFree(AreaName::unknown);
    }
    if (r < 300) {
        return StartGetMine(AreaName::unknown);
    }
    if (r < 400) {
        return StartGetHerb(AreaName::unknown);
    }
    return false;
}

bool HumanData::systemThinkHungry()
{
    // The 3 points are added before the hunger test, so they can make the citizen hungry within
    // this same call.
    if (WorldData::IsSkipping() && hourNow() == GameDate::Hour::Morning) {
        SetHungry(Hungry() + 3);
    }
    if (!IsHungry()) {
        return false;
    }
    if (inView() && eatHumanTable()) {
        return true;
    }
    if (!bagItemList().empty() && hungryBagRules()) {
        return true;
    }
    // The critically ill, those with a baby and everyone in the first koku of the morning may eat
    // what is at hand but don't set out for a shop.
    if (IsCriticalCondition() || IsHaveBaby() || (hourNow() == GameDate::Hour::Morning && kokuNow() == 0)) {
        return false;
    }
    return hungryShopRules();
}

bool HumanData::childAskFood()
{
    std::shared_ptr<HumanData> mother;
    std::shared_ptr<HumanData> father;
    const std::shared_ptr<ProfileData>& profile = Profile();
    if (profile) {
        for (uint32_t id : profile->Parents().value_or(std::vector<uint32_t>{})) {
            std::shared_ptr<HumanData> parent = WorldData::FindLifeHuman(id);
            // The first woman and the first man found fill the two places; an unknown parent
            // leaves a place empty, which the loop below skips. The mother is asked before the
            // father.
            if (parent && parent->IsFemale() && !mother) {
                mother = parent;
            } else if (parent && parent->IsMale() && !father) {
                father = parent;
            }
        }
    }
    for (const std::shared_ptr<HumanData>& parent : {mother, father}) {
        if (parent && parent->IsLiving() && CheckTrafficTalk(parent) && !IsAlreadyTalk(parent.get(), false) &&
            StartTalkMove(parent.get())) {
            return true;
        }
    }
    return false;
}

} // namespace kingdom
