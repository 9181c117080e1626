// ActionData: making records, the code bookkeeping, the target and its reservation, the talk partner and the saved record.
#include "behaviour/ActionData.h"

#include "core/storage/SaveManager.h"
#include "economy/FarmData.h"
#include "master/MasterCrop.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Builds the record of what an animal is doing and where it must go, and keeps the traffic
// reservations of WorldData in step with that target. This constructor stores a default target,
// lets initAction replace it by the action's own, and clears the remaining goal of the animal.
// Later changes of plan go through the Remake methods, which release the old reservation and
// return a new record. A talk differs: its target follows the partner, found through a weak
// pointer or by id.
ActionData::ActionData(ActionCode act, AnimalData* mob, AreaName def)
{
    // A talk record is made only toward a partner.
    SetAction(act == ActionCode::Talk ? ActionCode::None : act);
    const AreaName now = mob ? mob->NowArea() : AreaName::unknown;
    setTargetArea(def, now);
    initAction(mob);
    if (mob) {
        if (mob->IsStoppedWalk()) {
            mob->ResumeWalk();
        }
        AnimalData::RemainTimer goal = mob->RemainGoal();
        goal.remain = 0.0f;
        goal.timer = 0.0f;
        goal.total = 0.0f;
        mob->SetRemainGoal(goal);
    }
    // Read again because initAction may have replaced the default. An animal already standing in
    // an enabled target area has nowhere to travel, so the result starts at Moving.
    const AreaName target = StoredTargetArea();
    if (AreaNameExt::IsEnable(target) && target == now) {
        result = ResultCode::Moving;
    }
}

ActionData::ActionData(AnimalData* partner)
{
    // Without a partner who can speak, the record keeps its initial values and is no talk, so
    // RemakeTalk can return a record whose action is not Talk.
    if (partner == nullptr || !partner->IsPossibleSpeak()) {
        return;
    }
    SetAction(ActionCode::Talk);
    const AreaName there = partner->NowArea();
    // Passing the same area as target and as current area stores it without reserving traffic.
    setTargetArea(there, there);
    talkWho = partner->AnimalId();
    // The weak pointer does not keep the partner alive; talkWho lets TalkTarget look the partner
    // up again once the pointer has expired.
    talkTargetCache = partner->weak_from_this();
}

ActionData::ActionData(AreaName goal)
{
    SetAction(ActionCode::FreeRandom);
    // With unknown as the current area, an enabled goal is reserved without asking where the
    // animal stands.
    setTargetArea(goal, AreaName::unknown);
}

ActionData::ActionData(ActionCode act, AreaName goal)
{
    SetAction(act);
    setTargetArea(goal, AreaName::unknown);
}

std::shared_ptr<ActionData> ActionData::RemakeDefault(ActionCode act, AnimalData* mob, AreaName def)
{
    cleanTargetReserve();
    return std::make_shared<ActionData>(act, mob, def);
}

std::shared_ptr<ActionData> ActionData::RemakeTalk(AnimalData* partner)
{
    cleanTargetReserve();
    return std::make_shared<ActionData>(partner);
}

std::shared_ptr<ActionData> ActionData::RemakeMove(AreaName goal)
{
    cleanTargetReserve();
    return std::make_shared<ActionData>(goal);
}

std::shared_ptr<ActionData> ActionData::RemakeDate(ActionCode act, AreaName goal)
{
    cleanTargetReserve();
    return std::make_shared<ActionData>(act, goal);
}

// Not a plain getter: during a talk each call moves the stored target, and its reservation, to
// where the partner is now. If the partner is gone or no longer living, the last stored area is
// returned.
AreaName ActionData::TargetArea()
{
    if (action == ActionCode::Talk) {
        const std::shared_ptr<AnimalData> partner = TalkTarget();
        if (partner) {
            setTargetArea(partner->NowArea(), AreaName::unknown);
        }
    }
    return StoredTargetArea();
}

// Releases the old target before reserving the new one, so setting the same area twice does not
// pile up reservations. A target equal to the current area is stored but not reserved.
void ActionData::setTargetArea(AreaName area, AreaName now)
{
    const AreaName old = StoredTargetArea();
    if (AreaNameExt::IsEnable(old)) {
        WorldData::RemoveReservedTraffic(old);
    }
    targetArea = static_cast<uint16_t>(area);
    if (AreaNameExt::IsEnable(area) && area != now) {
        WorldData::ReserveAreaTraffic(area);
    }
}

// Releases the reservation but leaves targetArea as it was. The old record must therefore be
// dropped after a Remake call, since setting its target or remaking it again would release the
// same area a second time.
void ActionData::cleanTargetReserve()
{
    const AreaName target = StoredTargetArea();
    if (AreaNameExt::IsEnable(target)) {
        WorldData::RemoveReservedTraffic(target);
    }
}

// Cases that name a single area break out to the shared setTargetArea at the end. Cases that
// return early either leave the choice to a helper or keep the default target the constructor
// stored.
void ActionData::initAction(AnimalData* mob)
{
    if (mob == nullptr) {
        return;
    }
    const AreaName now = mob->NowArea();
    const HumanData* citizen = mob->GetHuman();
    AreaName target = AreaName::unknown;
    switch (action) {
    case ActionCode::Clear:
        target = AreaName::area_orchard;
        break;
    case ActionCode::DateChase:
        initActionDateChase(mob);
        return;
    case ActionCode::Shed:
    case ActionCode::Fodder:
        target = AreaData::LadaHouse();
        break;
    case ActionCode::MakeCheese:
    case ActionCode::MatureCheese:
        target = AreaData::CraftCheeseArea();
        break;
    case ActionCode::Loom:
        target = AreaData::CraftKnightArea();
        break;
    case ActionCode::MakeCraft:
    case ActionCode::StockCraft:
        target = AreaData::CraftStrikerArea();
        break;
    case ActionCode::Smith:
        // Without human data the default target stays.
        if (!citizen) {
            return;
        }
        target = AreaData::CraftStrikerArea();
        break;
    case ActionCode::MakeMedicine:
        target = AreaData::CraftGunnerArea();
        break;
    case ActionCode::MakePerfume:
    case ActionCode::ExtractPerfume:
    case ActionCode::Flower:
    case ActionCode::Atrium:
        target = AreaData::AtriumGardenArea();
        break;
    case ActionCode::Tropical:
        target = AreaData::GreenHouseArea();
        break;
    case ActionCode::Fruit:
    case ActionCode::Basket:
    case ActionCode::StockApple:
        target = AreaData::OrchardArea();
        break;
    case ActionCode::Kitchen:
    case ActionCode::PutFoodHome:
        if (!citizen) {
            return;
        }
        target = citizen->HomeArea();
        break;
    case ActionCode::Pub:
    case ActionCode::PutFoodTavern:
    case ActionCode::GambleGibble:
        target = AreaData::PubArea();
        break;
    case ActionCode::ShopWeapon:
    case ActionCode::ShopOther:
    case ActionCode::ShopFood:
    case ActionCode::ShopGift:
        target = AreaData::MarketArea();
        break;
    case ActionCode::ShopImport:
        target = AreaData::ImportShopArea();
        break;
    case ActionCode::ReceiptK:
        target = AreaData::Stadium2Area();
        break;
    case ActionCode::ReceiptG:
    case ActionCode::GunnerBox:
        target = AreaData::SocietyHallArea();
        break;
    case ActionCode::LeaderBox:
        target = AreaData::ParliamentArea();
        break;
    case ActionCode::Sleep:
        target = mob->BedArea();
        break;
    case ActionCode::EatFoodTable:
        // The animal eats where it is: target and current area are equal, so nothing is reserved.
        target = now;
        break;
    case ActionCode::Bathing:
        target = AreaData::ThermaeArea();
        break;
    case ActionCode::SaleBazaar:
        target = AreaName::area_fountainpark;
        break;
    case ActionCode::Fishing:
        pickupTargetArea(AreaData::GetFishingSpotAreas(mob), mob);
        return;
    case ActionCode::PickFree:
        pickupTargetArea(AreaData::PlantAreas(), mob);
        return;
    case ActionCode::Mine:
        pickupTargetArea(AreaData::MineAreas(), mob);
        return;
    case ActionCode::Herb:
        pickupTargetArea(AreaData::HerbAreas(), mob);
        return;
    case ActionCode::StockBold:
    case ActionCode::StockMedicine:
    case ActionCode::NormalDelivery:
        pickupTargetArea(AreaData::DeliveryAreas(), mob);
        return;
    case ActionCode::RiverCollect:
        // Only a child gets a collecting place; anyone else keeps the default target.
        if (citizen && citizen->IsChild()) {
            pickupTargetArea(AreaData::RiverCollectAreas(), mob);
        }
        return;
    case ActionCode::FreeRandom:
        initFreeRandom(mob);
        return;
    case ActionCode::Praying:
        initPray(mob);
        return;
    case ActionCode::FarmTable:
    case ActionCode::Granary:
        target = setFarmTableArea(mob->GetHuman());
        break;
    case ActionCode::Brushing:
    case ActionCode::Milking:
        selectLadaArea(mob);
        return;
    case ActionCode::PickupItem:
        initPickupItem(mob);
        return;
    case ActionCode::CleanPoo:
        initCleanPoo(mob);
        return;
    case ActionCode::Shearing:
        pickupMofuArea(mob);
        return;
    case ActionCode::Wheat:
    case ActionCode::Vegetable:
        target = initHouseFarmAction(mob->GetHuman(), action == ActionCode::Wheat ? GardenType::Wheat : GardenType::Vegetable);
        // When no enabled plot is found, returning here keeps the default target from being
        // overwritten.
        if (!AreaNameExt::IsEnable(target)) {
            return;
        }
        break;
    case ActionCode::Garden: {
        const AreaName flower = citizen ? FarmData::GetFlowerArea(citizen) : AreaName::unknown;
        if (!AreaNameExt::IsEnable(flower)) {
            return;
        }
        target = flower;
        break;
    }
    case ActionCode::BuyFoodBazaar:
        initBuyBazaar(mob, true);
        return;
    case ActionCode::BuyItemBazaar:
        initBuyBazaar(mob, false);
        return;
    default:
        // No init work, or a choice that comes with its family's work (drops, plots, mofus,
        // bazaar stalls): the record keeps its default target.
        return;
    }
    setTargetArea(target, now);
}

// oldActionCode remembers the last real action through one change to None. After Fishing, None
// gives action None and old code Fishing, and Pub then sets both to Pub. A second None in a row
// leaves both at None.
void ActionData::SetAction(ActionCode value)
{
    oldActionCode = action;
    action = value;
    if (value != ActionCode::None) {
        oldActionCode = value;
    }
}

// A nonzero id starts a talk; 0 ends a running one and leaves Talk as the old code. With 0 and
// another action running, only the partner is cleared.
void ActionData::SetTalkWho(uint32_t who)
{
    if (who != 0) {
        SetAction(ActionCode::Talk);
        oldActionCode = ActionCode::Talk;
    } else if (action == ActionCode::Talk) {
        SetAction(ActionCode::None);
        oldActionCode = ActionCode::Talk;
    }
    talkWho = who;
    // TalkTarget tries this pointer before the id, so a stale one would still yield the former
    // partner.
    talkTargetCache.reset();
}

std::shared_ptr<AnimalData> ActionData::TalkTarget()
{
    if (action != ActionCode::Talk) {
        return nullptr;
    }
    std::shared_ptr<AnimalData> partner = talkTargetCache.lock();
    if (!partner) {
        // Reached when the pointer is empty or expired, as after Load5792, which restores only the
        // id.
        partner = WorldData::FindAnimal(talkWho);
        talkTargetCache = partner;
    }
    if (partner && !partner->IsLiving()) {
        return nullptr;
    }
    return partner;
}

void ActionData::Save5792() const
{
    SaveManager::Write(static_cast<uint8_t>(result));
    SaveManager::Write(static_cast<uint8_t>(action));
    SaveManager::Write(targetArea);
    SaveManager::Write(talkWho);
}

std::shared_ptr<ActionData> ActionData::Load5792()
{
    auto data = std::make_shared<ActionData>();
    // The fields are filled directly, in the order Save5792 wrote them, and not through SetAction
    // or setTargetArea. Loading therefore reserves no traffic here and leaves oldActionCode at its
    // initial value.
    data->result = static_cast<ResultCode>(SaveManager::ReadByte());
    data->action = static_cast<ActionCode>(SaveManager::ReadByte());
    data->targetArea = SaveManager::ReadUShort();
    data->talkWho = SaveManager::ReadUInt();
    return data;
}

} // namespace kingdom
