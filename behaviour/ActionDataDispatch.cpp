// ActionData: the move dispatch with the free-move, rest and daily-life routines and its settling, the target pick among areas, the rest timer, and the init choices of free walks, prayers, the wheat event and ranch work.
#include "behaviour/ActionData.h"

#include <algorithm>

#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "field/Animal.h"
#include "field/Zone.h"
#include "platform/engine/GameObject.h"
#include "world/GamePoint.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/MofuData.h"
#include "society/CompanyData.h"
#include "society/RivalData.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Carries out one step of the current action for a being in its target area, settles the outcome,
// and chooses targets for some actions. callMove runs moveAction, which picks the routine by
// action code, and turns a false answer into a Finish result, with an exception for dates. Several
// routines here split on IsActive: an active being is sent to a scene object, while for an
// inactive one the effect is applied at once. The target choices end in setTargetArea, passing the
// area the being stands in, so the traffic reservation moves together with the target.
bool ActionData::moveAction(AnimalData* mob)
{
    switch (action) {
    // These codes do no work here and answer true, so callMove does not finish them; something
    // other than this dispatch has to end them.
    case ActionCode::HugBaby:
    case ActionCode::StarFlower:
    case ActionCode::Handicraft:
        return true;
    case ActionCode::EatFoodTable:
        // It answers true whatever its routine does.
        moveActionEatFoodTable(mob);
        return true;
    case ActionCode::Interior:
        moveActionInterior(mob);
        return true;
    // No work belongs to these codes, so the false answer makes callMove finish them on the first
    // call.
    case ActionCode::None:
    case ActionCode::SitDown:
    case ActionCode::StandUp:
    case ActionCode::GetUp:
    case ActionCode::ItemGet:
    case ActionCode::PutItem:
    case ActionCode::FeyCollect:
        return false;
    case ActionCode::Clear:
        return moveActionClear(mob);
    case ActionCode::FreeRandom:
        return moveActionFreeRandom(mob);
    case ActionCode::Sleep:
        return moveActionSleep(mob);
    case ActionCode::EatLunch:
        // An inactive being gets true on each call; an active one gets it only while its working
        // motion lasts, so the meal finishes when the motion does.
        return mob && (!mob->IsActive() || mob->IsWorkingMotion());
    case ActionCode::Bathing:
        return moveActionBathing(mob);
    case ActionCode::Praying:
        return moveActionPray(mob);
    case ActionCode::PickupItem:
        return moveActionPickupItem(mob);
    case ActionCode::Fishing:
        return moveActionFishing(mob);
    case ActionCode::PickFree:
        return moveActionGatherAt(mob, WorldData::Tag::Plant);
    case ActionCode::Mine:
        return moveActionGatherAt(mob, WorldData::Tag::Mine);
    case ActionCode::Herb:
        return moveActionGatherAt(mob, WorldData::Tag::Herb);
    case ActionCode::RiverCollect:
        return moveActionRiverCollect(mob);
    case ActionCode::Shearing:
        return moveActionShearing(mob);
    case ActionCode::Brushing:
        return moveActionBrushing(mob);
    case ActionCode::Milking:
        return moveActionMilking(mob);
    case ActionCode::CleanPoo:
        return moveActionCleanPoo(mob);
    case ActionCode::Wheat:
        return moveActionWheat(mob);
    case ActionCode::Vegetable:
        return moveActionVegetable(mob);
    case ActionCode::Garden:
        return moveActionGarden(mob);
    case ActionCode::Flower:
        return moveActionFlower(mob);
    case ActionCode::Tropical:
        return moveActionTropical(mob);
    case ActionCode::Atrium:
        return moveActionAtrium(mob);
    case ActionCode::Shed:
        return moveActionShed(mob);
    case ActionCode::Fodder:
        return moveActionFodder(mob);
    case ActionCode::Fruit:
        return moveActionFruit(mob);
    case ActionCode::Basket:
        return moveActionBasket(mob);
    case ActionCode::StockApple:
        return moveActionStockApple(mob);
    case ActionCode::FarmTable:
        return moveActionFarmTable(mob);
    case ActionCode::Granary:
        return moveActionGranary(mob);
    case ActionCode::MakeCheese:
    case ActionCode::MatureCheese:
    case ActionCode::Loom:
    case ActionCode::StockBold:
    case ActionCode::MakeCraft:
    case ActionCode::StockCraft:
    case ActionCode::MakeMedicine:
    case ActionCode::StockMedicine:
    case ActionCode::MakePerfume:
    case ActionCode::ExtractPerfume:
    case ActionCode::Kitchen:
    case ActionCode::Smith:
    case ActionCode::NormalDelivery:
    case ActionCode::Pub:
    case ActionCode::ShopWeapon:
    case ActionCode::ShopOther:
    case ActionCode::ShopFood:
    case ActionCode::ShopGift:
    case ActionCode::ShopImport:
    case ActionCode::ReceiptK:
    case ActionCode::ReceiptG:
    case ActionCode::LeaderBox:
    case ActionCode::GunnerBox:
    case ActionCode::GambleGibble:
        // All these codes share one routine. Only the being is passed, so the routine has to tell
        // them apart by the action held in this record.
        return moveActionWork(mob);
    case ActionCode::PutFoodHome:
    case ActionCode::PutFoodTavern:
        // The shared routine is static and receives the citizen but not this record, so it is not
        // told which of the two codes led to it. Without a being it gets null.
        return storeFoodTable(mob ? mob->GetHuman() : nullptr);
    case ActionCode::BuyFoodBazaar:
        return moveActionBuyBazaar(mob, true);
    case ActionCode::BuyItemBazaar:
        return moveActionBuyBazaar(mob, false);
    case ActionCode::SaleBazaar:
        return moveActionSaleBazaar(mob);
    case ActionCode::Talk:
        return moveActionTalk(mob);
    case ActionCode::DateChase:
        return moveActionDateChase(mob);
    case ActionCode::DateLead:
        return moveActionDateLead(mob);
    default:
        break;
    }
    // Every code up to RiverCollect has a case above, so only a byte value outside the list gets
    // here; callMove then finishes it.
    return false;
}

// Only a beast can succeed here. An active beast first walks to a random object tagged "Clear"; an
// inactive one, or one in a scene without such objects, counts as arrived at once.
bool ActionData::moveActionClear(AnimalData* mob)
{
    if (mob == nullptr) {
        return false;
    }
    if (mob->IsActive() && mob->IsBeast()) {
        const std::vector<engine::GameObject*> targets = engine::GameObject::FindGameObjectsWithTag("Clear");
        if (!targets.empty()) {
            // The drawn number is used directly as an index, which relies on RangeRandom leaving
            // out its upper bound. The arrival below is not recorded on this path.
            return mob->GotoObject(
                targets[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(targets.size())))]);
        }
    }
    if (!mob->IsBeast()) {
        return false;
    }
    if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
        info->ArrivedBeast();
    }
    return true;
}

// An active being keeps to the goal it already has and gets a new idle place only when that goal
// is gone. An inactive one has its point randomised instead of walking.
bool ActionData::moveActionFreeRandom(AnimalData* mob)
{
    if (mob == nullptr) {
        return false;
    }
    if (mob->IsActive()) {
        engine::GameObject* goal = mob->RemainGoal().goal.Get();
        if (goal) {
            if (mob->IsView()) {
                // The destination is set again from the object's present position on each call, so
                // a goal that has moved is still followed. A being without a view keeps its goal
                // and still answers true.
                mob->ViewObject()->SetDestination(goal->GetTransform().Position());
            }
            return true;
        }
        return goRandomPurposeObj(mob);
    }
    if (mob->NowPoint()) {
        mob->NowPoint()->Random();
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // The timer is updated even when no save is loaded; it then receives null for the date.
    mob->UpdateTimer(info ? info->Today().get() : nullptr);
    return true;
}

// Sleeping needs a being in view and in its own bed area. One already asleep goes on for as long
// as it is night; one still awake is sent to a random unoccupied bed of its kind.
bool ActionData::moveActionSleep(AnimalData* mob)
{
    if (mob == nullptr || !mob->IsView() || mob->NowArea() != mob->BedArea()) {
        return false;
    }
    if (mob->IsSleeping()) {
        // A missing save or date counts as not night, so the sleep action then ends.
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        return info && info->Today() && info->Today()->IsNight();
    }
    if (!mob->IsHuman() && !mob->IsImu()) {
        return false;
    }
    const std::optional<std::vector<engine::GameObject*>> beds =
        getFieldObjects(mob->IsHuman() ? WorldData::Tag::Bed : WorldData::Tag::ImuBed);
    std::vector<engine::GameObject*> free;
    // A scene that yields no object list is treated as an empty one, so the search ends in false
    // below. Beds whose zone already holds a character are left out, so the being is not sent to a
    // taken one.
    for (engine::GameObject* bed : beds.value_or(std::vector<engine::GameObject*>{})) {
        const Zone* zone = bed ? bed->GetComponent<Zone>() : nullptr;
        if (zone && !zone->IsStayCharacter()) {
            free.push_back(bed);
        }
    }
    if (free.empty()) {
        return false;
    }
    return mob->GotoObject(free[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(free.size())))]);
}

void ActionData::moveActionInterior(AnimalData* mob)
{
    if (mob == nullptr || !mob->IsPlayer() || !mob->IsView()) {
        return;
    }
    // The tags are tried in this order and the first one that goPurposeObj accepts ends the
    // search, so a wall spot is preferred to a tabletop. If none is accepted nothing happens, and
    // moveAction still answers true.
    for (WorldData::Tag tag : {WorldData::Tag::InteriorWall, WorldData::Tag::InteriorPlant, WorldData::Tag::InteriorWindow,
                               WorldData::Tag::InteriorMantlepiece, WorldData::Tag::InteriorTabletop}) {
        if (goPurposeObj(mob, tag)) {
            return;
        }
    }
}

bool ActionData::moveActionBathing(AnimalData* mob)
{
    HumanData* man = mob ? mob->GetHuman() : nullptr;
    if (man == nullptr) {
        return false;
    }
    // An inactive citizen has no walk to make, so its smell is reset immediately. For an active
    // one this routine only starts the walk and leaves the smell as it is.
    if (!mob->IsActive()) {
        man->ResetSmell();
        return true;
    }
    return mob->IsView() && goPurposeObj(mob, WorldData::Tag::Bathing);
}

bool ActionData::moveActionPray(AnimalData* mob)
{
    HumanData* man = mob ? mob->GetHuman() : nullptr;
    if (man == nullptr) {
        return false;
    }
    // An inactive citizen is marked as having prayed without looking for a zone, so this succeeds
    // even where the scene has none.
    if (!mob->IsActive()) {
        man->SetEndPrayMark();
        return true;
    }
    Zone* zone = findZonePray();
    if (zone == nullptr) {
        return false;
    }
    engine::GameObject& object = zone->GetGameObject();
    return mob->GotoObject(&object, object.GetTransform().Position());
}

// The choice is not uniform, because later zones have better odds: with three zones the first
// survives two coins (1/4), the second one coin (1/4), and the third is taken half the time.
// Objects without a Zone component do not use up a coin.
Zone* ActionData::findZonePray()
{
    Zone* chosen = nullptr;
    for (engine::GameObject* object : getFieldObjects(WorldData::Tag::Praying).value_or(std::vector<engine::GameObject*>{})) {
        Zone* zone = object ? object->GetComponent<Zone>() : nullptr;
        if (zone == nullptr) {
            continue;
        }
        // Each later candidate replaces the choice on a fair coin.
        if (chosen == nullptr || (EngineUtility::Random() & 1) == 1) {
            chosen = zone;
        }
    }
    return chosen;
}

bool ActionData::callMove(AnimalData* me)
{
    // The code is copied before the move because a routine may change action; the tests below must
    // judge the code that was actually run.
    const ActionCode code = action;
    const bool ok = moveAction(me);
    if (!ok) {
        if (code == ActionCode::DateChase || code == ActionCode::DateLead) {
            HumanData* man = me ? me->GetHuman() : nullptr;
            // The date marks are cleared only when the move itself left the record without a code
            // and the man still leads a date.
            if (man && man->IsDateLeader() && action == ActionCode::None) {
                const std::shared_ptr<HumanData> partner = WorldData::FindLifeHuman(man->TodayDateWho());
                // Both sides must name each other before the marks are cleared, so a partner who
                // is by now on a date with someone else keeps that one.
                if (partner && partner->IsDateChaser() && partner->TodayDateWho() == man->ManId()) {
                    man->EndDateMarkLeader(0);
                    partner->EndDateMarkChaser(0);
                }
            }
            // A failed date step is left unfinished while TalkTarget still returns a partner, so
            // the action can go on with that partner.
            if (!TalkTarget()) {
                result = ResultCode::Finish;
            }
        } else {
            result = ResultCode::Finish;
        }
    }
    // A ballot ends after one attempt, even when its routine answered true. The returned value
    // stays that of the routine, so a caller can see true together with a Finish result.
    if (code == ActionCode::LeaderBox || code == ActionCode::GunnerBox) {
        result = ResultCode::Finish;
    }
    return ok;
}

// The order of preference is the present target, then the area the being stands in, then a draw.
// The target is written only at the end, so a false answer leaves the old one and its reservation
// in place.
bool ActionData::pickupTargetArea(const std::vector<AreaName>& areas, AnimalData* mob)
{
    if (mob == nullptr) {
        return false;
    }
    // TargetArea is used instead of the stored value, so a Talk is judged by its partner's current
    // area. This call can therefore already move the target and its reservation.
    const AreaName current = TargetArea();
    if (std::find(areas.begin(), areas.end(), current) != areas.end()) {
        return true;
    }
    const AreaName now = mob->NowArea();
    AreaName area = now;
    if (std::find(areas.begin(), areas.end(), now) == areas.end()) {
        area = AreaData::LotteryRandomArea(&areas);
        if (!AreaNameExt::IsEnable(area)) {
            return false;
        }
    }
    setTargetArea(area, now);
    return true;
}

void ActionData::SetPauseTimer(int32_t second)
{
    pauseTimer = GameSystem::CorrectedNow().AddSeconds(second);
}

bool ActionData::IsPauseTimer() const
{
    // The comparison is strict, so the rest is over at the exact end moment. A record whose timer
    // was never set holds the minimum date and is not resting.
    return GameSystem::CorrectedNow() < pauseTimer;
}

void ActionData::ResetClassState()
{
    // The position lists go back to "not loaded", which differs from an empty list, so the next
    // use can fill them for the new scene.
    pcBattle.reset();
    listFeedPos.reset();
    listBazaarPos.reset();
}

// The being must not be null. A mofu goes to its recovery area, a fighting rival to a dungeon and
// a working rival to a fishing spot; the others draw from the free areas. When nothing can be
// drawn, the default target stays.
void ActionData::initFreeRandom(AnimalData* mob)
{
    HumanData* man = mob->GetHuman();
    if (man == nullptr || mob->IsPlayer()) {
        if (MofuData* mofu = mob->GetMofu()) {
            setTargetArea(mofu->RecoverMofuArea(AreaName::unknown), mob->NowArea());
            return;
        }
    } else {
        const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
        const std::shared_ptr<RivalData> rivals = companys ? companys->Rivals : nullptr;
        if (rivals && rivals->IsFightRival(man)) {
            const AreaName dungeon = AreaData::ChoiceRandomDungeon(man, false);
            // A fighting rival for whom no dungeon is found falls through to the ordinary free
            // areas below.
            if (AreaNameExt::IsEnable(dungeon)) {
                setTargetArea(dungeon, mob->NowArea());
                return;
            }
        } else if (rivals && rivals->IsWorkRival(man)) {
            // The record changes from a free walk to Fishing, so moveAction will run the fishing
            // routine on arrival. The return follows even if no spot could be picked, leaving the
            // earlier target in place.
            SetAction(ActionCode::Fishing);
            pickupTargetArea(AreaData::GetFishingSpotAreas(mob), mob);
            return;
        }
    }
    const std::optional<std::vector<AreaName>> areas = AreaData::FreeRandomAreas(mob);
    const AreaName area = areas ? AreaData::LotteryRandomArea(&*areas) : AreaName::unknown;
    if (AreaNameExt::IsEnable(area)) {
        setTargetArea(area, mob->NowArea());
    }
}

void ActionData::initPray(AnimalData* mob)
{
    HumanData* man = mob->GetHuman();
    AreaName area = man ? man->GetPrayArea() : AreaName::unknown;
    if (!AreaNameExt::IsEnable(area)) {
        // A citizen without a prayer area of its own, or any other being, gets one of two places
        // by a nearly even draw: 50 gives area_catacombe, 49 gives area_altar.
        area = EngineUtility::RangeRandom(0, 99) > 49 ? AreaName::area_catacombe : AreaName::area_altar;
    }
    setTargetArea(area, mob->NowArea());
}

AreaName ActionData::GetAreaFarm18(int32_t index)
{
    // The range is tested while the index is still signed, since a negative one would turn into a
    // huge value in the cast below. Index 0 gives area_farm1 and 7 gives area_farm8.
    if (index < 0 || index >= static_cast<int32_t>(farmslist.size())) {
        return AreaName::unknown;
    }
    return farmslist[static_cast<size_t>(index)];
}

AreaName ActionData::setFarmTableArea(HumanData* man)
{
    if (man == nullptr) {
        return AreaName::unknown;
    }
    if (man->Company() == HumanData::Group::Farmer && man->CompanyRank() >= 0 && man->CompanyRank() <= 31) {
        // Four consecutive ranks share a farm, so rank 13 gives 13 / 4 = 3, which is area_farm4.
        // Ranks 0 to 31 give exactly the indices 0 to 7, which is why the test above stops at 31.
        return farmslist[static_cast<size_t>(man->CompanyRank() / 4)];
    }
    const auto position = [](AreaName area) -> int32_t {
        const auto at = std::find(farmslist.begin(), farmslist.end(), area);
        return at == farmslist.end() ? -1 : static_cast<int32_t>(at - farmslist.begin());
    };
    const int32_t own = position(man->NowArea());
    int32_t i = own;
    // The starting farm is the citizen's own when it stands on one, else the player's, else a
    // random one. own keeps its -1 in the last two cases, so the second discount below then
    // applies to no farm.
    if (i < 0) {
        const HumanData* pc = WorldData::PlayerData();
        i = pc ? position(pc->NowArea()) : -1;
    }
    if (i < 0) {
        i = EngineUtility::RangeRandom(0, 8);
    }
    const AreaName first = farmslist[static_cast<size_t>(i)];
    // Traffic of up to 30 on the starting farm is accepted without comparing the others.
    if (WorldData::GetAreaTraffic(first, true) < 31) {
        return first;
    }
    // Every farm's weight is worked out first; the lowest wins, the first in list order on ties.
    int32_t best = -1;
    int32_t bestWeight = 0;
    for (int32_t k = 0; k < static_cast<int32_t>(farmslist.size()); ++k) {
        int32_t weight = WorldData::GetAreaTraffic(farmslist[static_cast<size_t>(k)], true);
        // The starting farm is favoured while moderately busy and penalised from 60 on: 50 becomes
        // 45, but 60 becomes 90.
        if (k == i) {
            weight = weight < 60 ? weight * 9 / 10 : weight * 15 / 10;
        }
        // When the citizen stands on the starting farm, both factors apply in turn with integer
        // division: 40 becomes 36, then 32, so it still beats an empty-handed rival farm at 36.
        if (k == own) {
            weight = weight * 9 / 10;
        }
        if (best < 0 || weight < bestWeight) {
            best = k;
            bestWeight = weight;
        }
    }
    // best is a valid index here, because the first pass of the loop takes farm 0 whatever its
    // weight.
    return farmslist[static_cast<size_t>(best)];
}

void ActionData::selectLadaArea(AnimalData* mob)
{
    if (mob == nullptr) {
        return;
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info && info->Today() ? info->Today().get() : nullptr;
    // Without a loaded date the hour counts as morning, so the being is sent to a ranch if there
    // is one.
    const GameDate::Hour hour = today ? today->ValueHour() : GameDate::Hour::Morning;
    // The house is the fallback: it stays the target outside morning and afternoon, and also when
    // no ranch is listed.
    AreaName area = AreaData::LadaHouse();
    if (hour == GameDate::Hour::Morning || hour == GameDate::Hour::Afternoon) {
        const std::vector<AreaName> ranches = AreaData::LadaRanch();
        if (!ranches.empty()) {
            const auto isRanch = [&ranches](AreaName a) { return std::find(ranches.begin(), ranches.end(), a) != ranches.end(); };
            const HumanData* man = mob->GetHuman();
            const HumanData* pc = WorldData::PlayerData();
            if (man && man->Company() == HumanData::Group::Farmer) {
                // For a farmer area_ranch2 wins whenever it is listed. The player's area, if it is
                // a ranch with traffic of at most 19, then the farmer's own area, and then a draw
                // matter only when it is not.
                if (isRanch(AreaName::area_ranch2)) {
                    area = AreaName::area_ranch2;
                } else if (pc && WorldData::GetAreaTraffic(pc->NowArea(), false) <= 19 && isRanch(pc->NowArea())) {
                    area = pc->NowArea();
                } else if (isRanch(mob->NowArea())) {
                    area = mob->NowArea();
                } else {
                    area = ranches[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(ranches.size())))];
                }
            } else {
                area = ranches[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(ranches.size())))];
            }
        }
    }
    setTargetArea(area, mob->NowArea());
}

} // namespace kingdom
