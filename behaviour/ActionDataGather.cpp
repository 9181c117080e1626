// ActionData: the gathering work: picking up drops, fishing, mining, herbs and plants, river collecting, shearing mofus, brushing and milking ladas and cleaning up droppings, with the repeat limit of work out of view.
#include "behaviour/ActionData.h"

#include <algorithm>

#include "behaviour/ThinkData.h"
#include "core/util/EngineUtility.h"
#include "economy/DropData.h"
#include "economy/FishingData.h"
#include "economy/ItemLabel.h"
#include "field/Animal.h"
#include "field/zones/ZoneItemPlaces.h"
#include "master/MasterFish.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataDelivery.h"
#include "people/kinds/LadaData.h"
#include "people/kinds/MofuData.h"
#include "platform/engine/GameObject.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/GamePoint.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// The shown drop object of the drop: tagged DropItem, standing at its position, holding its item.
engine::GameObject* findDropObject(const DropData::DropInfo& drop)
{
    // A drop without a point cannot be matched to an object.
    const std::shared_ptr<GamePoint>& point = drop.Point();
    if (!point) {
        return nullptr;
    }
    // value_or hands over a vector of its own, which lives as long as the loop; a missing list
    // simply gives no rounds.
    for (engine::GameObject* object :
         ActionData::getFieldObjects(WorldData::Tag::DropItem).value_or(std::vector<engine::GameObject*>{})) {
        const ZoneDropItem* zone = object ? object->GetComponent<ZoneDropItem>() : nullptr;
        // Item and position must both agree, so two different items lying on one spot are not
        // mixed up.
        if (zone == nullptr || zone->ItemId() != drop.ItemId()) {
            continue;
        }
        const engine::Vector3 at = object->GetTransform().Position();
        if (point->SamePosition(at.x, at.y, at.z)) {
            return object;
        }
    }
    return nullptr;
}

// False when the drop has no object in the scene, so no walk starts towards something that is not
// shown. The mob itself must not be null.
bool walkToDrop(AnimalData* mob, const std::shared_ptr<DropData::DropInfo>& drop)
{
    engine::GameObject* object = drop ? findDropObject(*drop) : nullptr;
    return object && mob->GotoObject(object);
}

// A null result stands for an empty list, which also keeps the random draw from being asked for an
// index into nothing.
template <class T>
T* randomOf(const std::vector<T*>& list)
{
    return list.empty() ? nullptr : list[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(list.size())))];
}

} // namespace

// Says how many rounds of gathering a man may do in one call out of view. The checks run from
// strict to generous and the first match wins: a man whose local points reach the player's gets 1,
// even if he is diligent and rested and would otherwise get 10.
int32_t ActionData::getHideRepeatLimit(const HumanData* man)
{
    const HumanData* pc = WorldData::PlayerData();
    if (pc == nullptr) {
        return 10;
    }
    if (man == nullptr) {
        return 4;
    }
    if (man->JobPointLocal() >= pc->JobPointLocal()) {
        return 1;
    }
    if (man->IsInactive() || man->IsPassive()) {
        return 2;
    }
    if (man->JobPointTotal() >= pc->JobPointTotal()) {
        return 3;
    }
    if (man->IsDiligence()) {
        // Diligent men get the largest share, halved from 10 to 5 once they are half tired.
        return man->IsFatigueHalf() ? 5 : 10;
    }
    return 4;
}

bool ActionData::replayGather(HumanData* man, WorldData::Tag tag)
{
    if (man == nullptr) {
        return false;
    }
    const int32_t n = std::max(getHideRepeatLimit(man), 0);
    for (int32_t i = 0; i < n; ++i) {
        // The first round that brings no item ends the work early. Even then the answer is true,
        // since the man did his gathering.
        if (!man->Gather(tag).first.IsExist()) {
            break;
        }
    }
    return true;
}

// Chooses an area with ordinary drops as the target. Dungeons, areas closed to citizens and, for
// people, homes other than their own are struck out first; if nothing remains, the mob wanders
// freely. The mob must not be null.
void ActionData::initPickupItem(AnimalData* mob)
{
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    std::vector<AreaName> areas = drops ? drops->ListAreaNormal().value_or(std::vector<AreaName>{}) : std::vector<AreaName>{};
    const bool citizen = mob->GetHuman() != nullptr;
    std::erase_if(areas, [mob, citizen](AreaName area) {
        return AreaData::IsDungeon(area) || AreaData::IsCanNotEnterNPCArea(area) ||
               (citizen && AreaData::IsHomeArea(area) && !mob->TestHome(area));
    });
    if (areas.empty()) {
        initFreeRandom(mob);
        return;
    }
    pickAreaOrCurrent(areas, mob);
}

// Stays in the current area if it is listed and otherwise draws one. The list must not be empty,
// which both callers check beforehand.
void ActionData::pickAreaOrCurrent(const std::vector<AreaName>& areas, AnimalData* mob)
{
    const AreaName now = mob->NowArea();
    AreaName area = now;
    if (std::find(areas.begin(), areas.end(), now) == areas.end()) {
        area = areas[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(areas.size())))];
    }
    setTargetArea(area, now);
}

void ActionData::initCleanPoo(AnimalData* mob)
{
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    const std::vector<AreaName> areas = drops ? drops->ListAreaPoo().value_or(std::vector<AreaName>{}) : std::vector<AreaName>{};
    if (!areas.empty()) {
        pickAreaOrCurrent(areas, mob);
        // The test reads the stored target, so the area has to be picked first. If the mob may not
        // go there, the free wandering below takes its place.
        if (AreaData::TestDungeonLicense(mob, StoredTargetArea(), true, false)) {
            return;
        }
    }
    initFreeRandom(mob);
}

// The same drop search serves both modes: in view the mob walks to the drop, out of view it takes
// it at once. An imu looks for food and eats it, a person puts the drop in the bag.
bool ActionData::moveActionPickupItem(AnimalData* mob)
{
    if (mob == nullptr) {
        return false;
    }
    const std::shared_ptr<DropData::DropInfo> drop = mob->IsImu() ? ThinkData::FindImuFoods(mob) : ThinkData::FindDropItem(mob);
    if (!drop) {
        return false;
    }
    if (mob->IsActive()) {
        return walkToDrop(mob, drop);
    }
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    if (!drops) {
        return false;
    }
    if (mob->IsImu()) {
        return drops->Eat(mob, drop->Point().get());
    }
    HumanData* man = mob->GetHuman();
    return man && drops->Pickup(man, drop->Point().get());
}

// Out of view one call plays a whole catch: bait, the draw of a fish, the result and the delivery.
bool ActionData::moveActionFishing(AnimalData* mob)
{
    if (mob == nullptr) {
        return false;
    }
    if (mob->IsActive()) {
        return goPurposeObj(mob, WorldData::Tag::Fishing);
    }
    HumanData* man = mob->GetHuman();
    if (WorldData::IsDailyAngel() || man == nullptr) {
        return false;
    }
    man->SetBaitNPC();
    // The fishing object needs shared ownership of the man, so he must already be held by a shared
    // pointer; shared_from_this fails otherwise.
    FishingData fishing(std::static_pointer_cast<HumanData>(man->shared_from_this()));
    const MasterFish* fish = fishing.LotteryFish();
    // No fish drawn is still a finished attempt, and it costs no bait.
    if (fish == nullptr) {
        return true;
    }
    const FishingData::Result result = fishing.GetResult();
    // Bait is spent on a catch and on a failed one alike; any other result leaves it.
    if (result == FishingData::Result::Failed || result == FishingData::Result::Success) {
        const ItemData bait = man->FishingBaitItem();
        if (bait.IsExist() && bait.Count() > 0) {
            man->AddItem(bait.Id(), -1);
        }
    }
    // With a full stack the fish is not added, though the bait is already gone.
    if (result == FishingData::Result::Success && !man->IsLimitStackItem(fish->ItemId(), 1)) {
        man->AddItem(fish->ItemId(), 1);
        man->SetHandItem(fish->ItemId(), true);
    }
    man->ItemDelivery(WorldData::Tag::Delivery);
    return true;
}

// The shared form of gathering at a tagged place: a walk in view, repeated rounds through
// replayGather out of view.
bool ActionData::moveActionGatherAt(AnimalData* mob, WorldData::Tag tag)
{
    if (mob == nullptr) {
        return false;
    }
    if (mob->IsActive()) {
        return goPurposeObj(mob, tag);
    }
    return replayGather(mob->GetHuman(), tag);
}

bool ActionData::moveActionRiverCollect(AnimalData* mob)
{
    HumanData* man = mob ? mob->GetHuman() : nullptr;
    // River collecting is for children only; adults are turned away.
    if (man == nullptr || !man->IsChild()) {
        return false;
    }
    engine::GameObject* spot =
        randomOf(getFieldObjects(WorldData::Tag::RiverCollect).value_or(std::vector<engine::GameObject*>{}));
    return spot && mob->GotoObject(spot, spot->GetTransform().Position());
}

std::shared_ptr<MofuData> ActionData::GetShearingTargetMofu(AreaName area)
{
    std::vector<std::shared_ptr<MofuData>> mofus;
    for (const std::shared_ptr<AnimalData>& animal : WorldData::GetMofuListArea(area)) {
        MofuData* mofu = animal ? animal->GetMofu() : nullptr;
        // Shorn mofus are left out, so null means that nothing in the area is left to shear.
        if (mofu && !mofu->IsNaked()) {
            mofus.push_back(std::static_pointer_cast<MofuData>(animal));
        }
    }
    if (mofus.empty()) {
        return nullptr;
    }
    return mofus[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(mofus.size())))];
}

// Looks for an area with a mofu to shear, nearest choice first: the stored target, then the area
// the mob stands in, then a pick among the others. Keeping a target that still works stops the mob
// from changing direction on every call.
bool ActionData::pickupMofuArea(AnimalData* mob)
{
    if (mob == nullptr) {
        return false;
    }
    const AreaData::AreaList& areas = AreaData::MofuAreas();
    const auto listed = [&areas](AreaName a) { return std::find(areas.begin(), areas.end(), a) != areas.end(); };
    const AreaName target = StoredTargetArea();
    if (listed(target) && GetShearingTargetMofu(target)) {
        return true;
    }
    const AreaName now = mob->NowArea();
    if (listed(now) && GetShearingTargetMofu(now)) {
        setTargetArea(now, now);
        return true;
    }
    std::vector<AreaName> others;
    for (AreaName area : areas) {
        // The target and the current area have had their turn above, so only the remaining areas
        // are collected.
        if (area != target && area != now && GetShearingTargetMofu(area)) {
            others.push_back(area);
        }
    }
    return !others.empty() && pickupTargetArea(others, mob);
}

bool ActionData::moveActionShearing(AnimalData* mob)
{
    HumanData* cutter = mob ? mob->GetHuman() : nullptr;
    if (cutter == nullptr) {
        return false;
    }
    if (mob->IsActive()) {
        // A walk already under way is continued. The mofu moves, so its present position is set as
        // the destination each time.
        AnimalData::RemainTimer goal = mob->RemainGoal();
        if (engine::GameObject* object = goal.goal.Get()) {
            const Animal* actor = object->GetComponent<Animal>();
            const AnimalData* data = actor ? actor->Data() : nullptr;
            if (data && data->IsMofu() && cutter->ViewObject()) {
                cutter->ViewObject()->SetDestination(object->GetTransform().Position());
                return true;
            }
            // A goal that is not a mofu's actor is dropped, and a new mofu is chosen below.
            mob->ClearRemainGoal();
        }
        const std::shared_ptr<MofuData> mofu = GetShearingTargetMofu(cutter->NowArea());
        if (!mofu || !mofu->IsView() || !cutter->ViewObject()) {
            return false;
        }
        // The walk keeps the mofu's actor as its remaining goal.
        mob->GotoObject(&mofu->ViewObject()->GetGameObject());
        return true;
    }
    const std::shared_ptr<MofuData> mofu = GetShearingTargetMofu(cutter->NowArea());
    if (!mofu) {
        return false;
    }
    // Out of view the shearing is immediate. A shorn mofu no longer passes GetShearingTargetMofu,
    // so the next call takes another one.
    mofu->SetNaked();
    mofu->Reset(cutter);
    return true;
}

LadaData* ActionData::getBrushingTargetLada(HumanData* man)
{
    std::vector<LadaData*> ladas = ranchLadas(man);
    // The least happy lada comes first, and the stable sort keeps the listed order among equals.
    std::stable_sort(ladas.begin(), ladas.end(), [](const LadaData* x, const LadaData* y) { return x->Happy() < y->Happy(); });
    return ladas.empty() ? nullptr : ladas.front();
}

LadaData* ActionData::getMilkingTargetLada(HumanData* man)
{
    std::vector<LadaData*> ladas = ranchLadas(man);
    // A lada needs a happiness of at least 1 to be milked. Of 0, 3 and 7 the first drops out; a
    // gentle man then takes 7, a cruel one 3 and anyone else either of them.
    std::erase_if(ladas, [](const LadaData* lada) { return lada->Happy() < 1; });
    // This also covers a null man, for whom ranchLadas gives an empty list, before his character
    // is read below.
    if (ladas.empty()) {
        return nullptr;
    }
    const auto happier = [](const LadaData* x, const LadaData* y) { return x->Happy() < y->Happy(); };
    if (man->IsGentle()) {
        return *std::max_element(ladas.begin(), ladas.end(), happier);
    }
    if (man->IsCruel()) {
        return *std::min_element(ladas.begin(), ladas.end(), happier);
    }
    return randomOf(ladas);
}

std::vector<LadaData*> ActionData::ranchLadas(HumanData* man)
{
    std::vector<LadaData*> ladas;
    if (man == nullptr) {
        return ladas;
    }
    const bool view = man->IsView();
    for (const std::shared_ptr<AnimalData>& animal : WorldData::GetLadaListArea(man->NowArea())) {
        LadaData* lada = animal ? animal->GetLada() : nullptr;
        // A man in view considers only ladas that are in view as well, since he has to walk to
        // them; out of view this does not matter. The pointers returned do not keep the animals
        // alive.
        if (lada && lada->IsMilkArea() && (!view || lada->IsView())) {
            ladas.push_back(lada);
        }
    }
    return ladas;
}

bool ActionData::walkToLada(AnimalData* me, LadaData* lada)
{
    if (lada->IsView() && lada->ViewObject()) {
        me->GotoObject(&lada->ViewObject()->GetGameObject());
    }
    // True means there is a lada to tend, even when it has no view and no walk was started.
    return true;
}

bool ActionData::moveActionBrushing(AnimalData* mob)
{
    HumanData* me = mob ? mob->GetHuman() : nullptr;
    if (me == nullptr || !me->IsAdult()) {
        return false;
    }
    // The lada is chosen anew on each call, so the target may change during the walk when another
    // one becomes less happy.
    LadaData* lada = getBrushingTargetLada(me);
    if (lada == nullptr) {
        return false;
    }
    if (!me->IsActive()) {
        lada->Brushing(me);
        return true;
    }
    return walkToLada(me, lada);
}

bool ActionData::moveActionMilking(AnimalData* mob)
{
    HumanData* me = mob ? mob->GetHuman() : nullptr;
    // Adults may milk, and children only in farmer costume; brushing is open to adults alone.
    if (me == nullptr || (!me->IsAdult() && !(me->IsChild() && me->IsFarmerCostume()))) {
        return false;
    }
    LadaData* lada = getMilkingTargetLada(me);
    if (lada == nullptr) {
        return false;
    }
    if (!me->IsActive()) {
        // Up to ten tries, ending with the first that gives an item. Ten empty ones still count as
        // work done.
        for (int32_t i = 0; i < 10; ++i) {
            if (lada->Milking(me).first.IsExist()) {
                break;
            }
        }
        return true;
    }
    return walkToLada(me, lada);
}

bool ActionData::moveActionCleanPoo(AnimalData* mob)
{
    HumanData* man = mob ? mob->GetHuman() : nullptr;
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    if (man == nullptr || !drops) {
        return false;
    }
    const DropData::DropList poo = drops->ListPoo(man->NowArea());
    if (poo.empty()) {
        return false;
    }
    if (man->IsActive()) {
        // In view a random dropping is walked to; out of view the first in the list is dealt with.
        return walkToDrop(mob, poo[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(poo.size())))]);
    }
    const std::shared_ptr<DropData::DropInfo>& first = poo.front();
    // Lada droppings are swept up where they lie, while other kinds are picked up and held in
    // hand.
    if (first->ItemId() == ItemLabel::LadaPooh) {
        return drops->Sweeping(man, first->Point().get());
    }
    // The id is read before Pickup, so that the item put in the hand does not depend on what
    // becomes of the drop.
    const uint32_t item = first->ItemId();
    if (drops->Pickup(man, first->Point().get())) {
        man->SetHandItem(item, true);
        return true;
    }
    return false;
}

} // namespace kingdom
