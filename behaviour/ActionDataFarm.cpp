// ActionData: the farm and garden work (plots of wheat, vegetables, flowers and the citizen's own garden), the cow shed, the orchard's fruit harvest and the wheat event at the farm tables and the granary.
#include "behaviour/ActionData.h"

#include "behaviour/Think8413.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "core/resources/ResourceLoad.h"
#include "core/util/EngineUtility.h"
#include "economy/DropData.h"
#include "economy/FarmData.h"
#include "economy/FruitData.h"
#include "economy/GardenData.h"
#include "economy/ItemLabel.h"
#include "economy/ShopData.h"
#include "field/Zone.h"
#include "field/zones/ZoneItemPlaces.h"
#include "master/ItemType.h"
#include "master/Master.h"
#include "master/MasterCrop.h"
#include "master/MasterItem.h"
#include "master/MasterShop.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataDelivery.h"
#include "people/profile/JobPointData.h"
#include "platform/engine/GameObject.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"
#include "world/GamePoint.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Item ids passed straight to AddItem: the seed is handed out at the farm table on the wheat
// planting day, the gift goes to citizens out of view on the wheat crop day.
constexpr uint32_t wheatSeedItem = 100;
constexpr uint32_t wheatCropGift = 200;

// Meant for Wheat and Vegetable only. Any other type would come out as HouseVegetable, so callers
// check the type first.
GardenType houseType(GardenType type)
{
    return type == GardenType::Wheat ? GardenType::HouseWheat : GardenType::HouseVegetable;
}

// Types are drawn at random and dropped when they fail; true at the first success.
template <class Try>
bool randomOrder(std::vector<GardenType> types, Try attempt)
{
    while (!types.empty()) {
        // The size is passed as the upper bound and the result is used as an index, so the bound
        // itself must not be drawn: three types give 0, 1 or 2.
        const auto at = static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(types.size())));
        if (attempt(types[at])) {
            return true;
        }
        // Removing the failed type means no entry is tried twice and the loop ends after at most
        // as many rounds as there are types. The list is a copy, so the caller's stays whole.
        types.erase(types.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return false;
}

// Tending comes before harvesting, and harvesting before sowing. The first success stops the
// chain, which matters because gotoSoil may already have started a walk or done the work.
bool growingHarvestOrEmpty(HumanData* man, GardenType type)
{
    return ActionData::gotoSoil(man, type, GardenStage::Growing_1) || ActionData::gotoSoil(man, type, GardenStage::Harvest) ||
           ActionData::gotoSoil(man, type, GardenStage::None);
}

bool gotoMarker(AnimalData* mob, engine::GameObject* marker)
{
    return marker && mob->GotoObject(marker, marker->GetTransform().Position());
}

} // namespace

// ---- Plots ----

AreaName ActionData::initHouseFarmAction(HumanData* man, GardenType gType)
{
    // Picks the area where the man should farm: the ordinary plot's area or, for wheat and
    // vegetables, sometimes that of his house plot. Unknown means there is no ordinary plot for
    // him, and then the house plot is not looked for either.
    const std::shared_ptr<FarmData>& farms = WorldData::FarmDatas();
    if (man == nullptr || !farms) {
        return AreaName::unknown;
    }
    const AreaName a1 = farms->Find(man, gType);
    if (a1 == AreaName::unknown) {
        return AreaName::unknown;
    }
    // A player, a man already standing at the ordinary plot and crops without a house variant all
    // keep the first area, without a draw.
    if (man->IsPlayer() || man->NowArea() == a1 || (gType != GardenType::Wheat && gType != GardenType::Vegetable)) {
        return a1;
    }
    const AreaName a2 = farms->Find(man, houseType(gType));
    // A man already at the house plot stays with it. Otherwise a draw below 400 out of 1000 moves
    // him there, so 399 chooses the house plot and 400 the ordinary one.
    if (a2 != AreaName::unknown && (man->NowArea() == a2 || EngineUtility::RangeRandom(0, 1000) < 400)) {
        return a2;
    }
    return a1;
}

// Harvests one plot and credits the man. The comparison relies on the order of the GardenStage
// values: anything before Harvest is refused, while a withered plot is let through.
bool ActionData::execHarvest(GardenData* plot, HumanData* man)
{
    if (plot == nullptr || man == nullptr || plot->Stage() < GardenStage::Harvest) {
        return false;
    }
    const ItemData crop = plot->Harvest(man);
    if (!crop.IsExist()) {
        // A withered plot yields nothing, yet dealing with it counts as done. At any other stage
        // an empty crop means failure, and no item or job point is given.
        return plot->Stage() == GardenStage::Withered;
    }
    man->AddItem(crop);
    AddGardenJobPoint(man, plot->Type());
    // The achievement counts the player's vegetables only; wheat, flowers and the work of other
    // citizens leave it unchanged.
    if (man->IsPlayer() && (plot->Type() == GardenType::Vegetable || plot->Type() == GardenType::HouseVegetable)) {
        if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
            achievement->UpdateCount(AchievementData::Condition::Harvest, 1);
        }
    }
    return true;
}

// A house plot earns the same kind of point as the ordinary plot of its crop. Types without a case
// leave kind empty and earn nothing.
void ActionData::AddGardenJobPoint(HumanData* man, GardenType type)
{
    if (man == nullptr) {
        return;
    }
    using J = JobPointData::Type;
    std::optional<J> kind;
    switch (type) {
    case GardenType::Wheat:
    case GardenType::HouseWheat: kind = J::Wheat; break;
    case GardenType::Vegetable:
    case GardenType::HouseVegetable: kind = J::Vegetable; break;
    case GardenType::Garden: kind = J::Garden; break;
    case GardenType::TropicalBee: kind = J::TropicalBee; break;
    case GardenType::TropicalFruit: kind = J::TropicalFruit; break;
    case GardenType::TropicalFlower: kind = J::TropicalFlower; break;
    case GardenType::AtriumFlower1: kind = J::AtriumFlower1; break;
    case GardenType::AtriumFlower2: kind = J::AtriumFlower2; break;
    default: break;
    }
    if (kind) {
        man->AddJobPoint(*kind);
    }
}

// Chooses which seed a man gets, in three steps: a row from the shop, then the cheapest master
// item of this garden type, then the cheapest of the matching house type. None is returned for
// other garden types or when no step finds a seed.
ItemData ActionData::ScanMasterSeed(HumanData* man, GardenType gType, int32_t count)
{
    if (gType != GardenType::Wheat && gType != GardenType::Vegetable) {
        return ItemData::None();
    }
    if (const ShopData::Row row = ShopData::ChoiceSeed(man, gType)) {
        return ItemData(row->ArticleId(), count);
    }
    // Collects plain pointers into the master table. They own nothing and are used only within
    // this call.
    const auto collect = [](GardenType type) {
        std::vector<const MasterItem*> found;
        for (const std::shared_ptr<MasterItem>& item : Master::Item()) {
            if (item && item->GardenType() == type) {
                found.push_back(item.get());
            }
        }
        return found;
    };
    std::vector<const MasterItem*> seeds = collect(gType);
    // The house type is consulted only when the ordinary type has no item at all, so a cheaper
    // house seed never displaces an ordinary one.
    if (seeds.empty()) {
        seeds = collect(houseType(gType));
    }
    if (seeds.empty()) {
        return ItemData::None();
    }
    const MasterItem* cheapest = seeds.front();
    for (const MasterItem* seed : seeds) {
        // The strict comparison keeps the earlier item on equal prices: with 30, 20 and 20 the
        // second item is chosen.
        if (seed->Price() < cheapest->Price()) {
            cheapest = seed;
        }
    }
    return ItemData(cheapest->Id(), count);
}

// The count with which scanSetHandSeed stocks up a citizen who has no fitting seed: ten at a time.
ItemData ActionData::scanMasterSeed(HumanData* man, GardenType gType)
{
    return ScanMasterSeed(man, gType, 10);
}

// Tells whether a seed grows in the given kind of plot. The seed's effect value is the crop id,
// and the crop's record names the garden type it belongs to.
bool ActionData::TestSeed(const MasterItem* item, GardenType gType)
{
    if (item == nullptr || item->Type() != ItemType::Seed) {
        return false;
    }
    // Negative values are raised to 0 before the cast, which would otherwise turn -1 into a huge
    // id. Crop 0 stands for no crop and skips the lookup.
    const auto crop = static_cast<uint32_t>(std::max(EngineUtility::FloatToInt(item->EffectValue()), 0));
    const MasterCrop* row = crop != 0 ? Master::GetCropRecord(crop, 1) : nullptr;
    return row && GardenData::IsPlantType(row->GardenType(), gType);
}

bool ActionData::testSeed(const ItemData& item, GardenType gType)
{
    return item.IsExist() && TestSeed(Master::GetItemRecord(item.Id()), gType);
}

// Brings a fitting seed into the man's hand, trying the cheapest way first: what he holds, then
// his bag, then a new supply. True means that one of these ways was taken.
bool ActionData::scanSetHandSeed(HumanData* man, GardenType gType)
{
    if (man == nullptr) {
        return false;
    }
    if (testSeed(man->HandItem(), gType)) {
        return true;
    }
    for (const ItemData& item : man->bagItemList()) {
        if (testSeed(item, gType)) {
            return man->SetHandItem(item, true);
        }
    }
    // A player has to bring seeds along; only other citizens are supplied from the master table.
    if (man->IsPlayer()) {
        return false;
    }
    const ItemData seed = scanMasterSeed(man, gType);
    // AddItem answering 0 means nothing went into the bag, so there would be no seed to take in
    // hand.
    if (!seed.IsExist() || man->AddItem(seed) == 0) {
        return false;
    }
    man->SetHandItem(seed.Id(), true);
    return true;
}

// True for the day values 5 to 18, both included: 4 and 19 are out. Within that span citizens who
// find no vegetable plot may turn to wheat.
bool ActionData::isVegetable2WheatNPC()
{
    const GameDate* now = WorldData::Today();
    return now && now->ValueDay() >= 5 && now->ValueDay() <= 18;
}

bool ActionData::gotoSoil(HumanData* man, GardenType gType, GardenStage stage)
{
    // Citizens try their house plot first and the ordinary plot only if that fails. Players skip
    // this step. A null man falls through to houseGotoSoil, which refuses him.
    if (man && !man->IsPlayer() && (gType == GardenType::Wheat || gType == GardenType::Vegetable) &&
        houseGotoSoil(man, houseType(gType), stage)) {
        return true;
    }
    return houseGotoSoil(man, gType, stage);
}

// Finds the man's plots at the wanted stage. In view he is sent walking to one of them; out of
// view the work is done at once on the first plot that accepts it.
bool ActionData::houseGotoSoil(HumanData* man, GardenType gType, GardenStage stage)
{
    const std::shared_ptr<FarmData>& farms = WorldData::FarmDatas();
    if (man == nullptr || !farms) {
        return false;
    }
    std::optional<FarmData::GardenList> plots = farms->Find(man, gType, stage);
    // A citizen with no plot to work switches crops. Wheat may give way to vegetables on any day,
    // vegetables to wheat only on the days isVegetable2WheatNPC allows. Players keep to the crop
    // they asked for.
    if ((!plots || plots->empty()) && !man->IsPlayer()) {
        GardenType other = GardenType::None;
        switch (gType) {
        case GardenType::Wheat: other = GardenType::Vegetable; break;
        case GardenType::HouseWheat: other = GardenType::HouseVegetable; break;
        case GardenType::Vegetable: other = isVegetable2WheatNPC() ? GardenType::Wheat : GardenType::None; break;
        case GardenType::HouseVegetable: other = isVegetable2WheatNPC() ? GardenType::HouseWheat : GardenType::None; break;
        default: break;
        }
        if (other != GardenType::None) {
            // The type changes along with the list, because SetFarmWorkingNPC later uses it to
            // choose the seed.
            gType = other;
            plots = farms->Find(man, gType, stage);
        }
    }
    if (!plots) {
        return false;
    }
    if (stage == GardenStage::Growing_1) {
        // A growing plot that has had its care has no work left. This runs after the crop switch,
        // so a list emptied here does not lead to the other crop.
        std::erase_if(*plots, [](const std::shared_ptr<GardenData>& plot) { return !plot || plot->IsCareFinished(); });
    }
    if (plots->empty()) {
        return false;
    }
    if (man->IsActive()) {
        std::vector<engine::GameObject*> soils;
        for (const std::shared_ptr<GardenData>& plot : *plots) {
            // Soil objects are found by name: soil 7 of block 3 is the child "7" of "ZoneFarm_3".
            // Plots whose block or soil is not in the scene are passed over.
            engine::GameObject* block = engine::GameObject::Find("ZoneFarm_" + std::to_string(plot->BlockNo()));
            engine::GameObject* soil = block ? block->FindChildByName(std::to_string(plot->SoilNo())) : nullptr;
            if (soil) {
                soils.push_back(soil);
            }
        }
        if (soils.empty()) {
            return false;
        }
        return man->GotoObject(soils[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(soils.size())))]);
    }
    // One successful plot ends the call, so each call does the work of a single plot.
    for (const std::shared_ptr<GardenData>& plot : *plots) {
        if (SetFarmWorkingNPC(gType, plot.get(), man)) {
            return true;
        }
    }
    return false;
}

// Does the work a plot's stage calls for, without any walking, and only on a plot that belongs to
// the man. False lets the caller go on to the next plot.
bool ActionData::SetFarmWorkingNPC(GardenType gType, GardenData* plot, HumanData* man)
{
    if (plot == nullptr || man == nullptr || !man->IsMyGarden(plot->Type(), plot->SoilNo(), plot->BlockNo())) {
        return false;
    }
    switch (plot->Stage()) {
    case GardenStage::Harvest:
    case GardenStage::Withered:
        return execHarvest(plot, man);
    case GardenStage::None: {
        // This may change what the man holds, so the hand is read only afterwards.
        scanSetHandSeed(man, gType);
        const ItemData hand = man->HandItem();
        if (!hand.IsExist()) {
            return false;
        }
        const auto crop = static_cast<uint32_t>(std::max(EngineUtility::FloatToInt(hand.EffectValue()), 0));
        // Planting comes before the seed is taken away, so a plot that refuses the crop costs
        // nothing.
        if (!plot->Plant(crop, 1)) {
            return false;
        }
        plot->UpdateStage();
        man->AddItem(hand.Id(), -1);
        return true;
    }
    case GardenStage::Seed:
    case GardenStage::Bud:
    case GardenStage::Growing_1:
    case GardenStage::Growing_2:
        // Fatigue is charged only when the care was accepted; a plot that refuses it leaves the
        // man as he was.
        if (!plot->Care()) {
            return false;
        }
        man->AddFatigue(plot->Fatigue(), false);
        return true;
    default:
        return false;
    }
}

// ---- Moves ----

bool ActionData::moveActionWheat(AnimalData* mob)
{
    HumanData* man = mob ? mob->GetHuman() : nullptr;
    if (man == nullptr) {
        return false;
    }
    const GameDate* now = WorldData::Today();
    // On the crop day ripe wheat goes ahead of tending, the reverse of the usual order in
    // growingHarvestOrEmpty.
    if (now && now->IsWheatCropDay()) {
        if (gotoSoil(man, GardenType::Wheat, GardenStage::Harvest)) {
            return true;
        }
        // A citizen out of view who found nothing to harvest gets the crop anyway, unless he
        // already carries some; the count check keeps repeated calls from piling it up. The usual
        // farm work is still tried afterwards.
        if (!man->IsPlayer() && !man->IsActive() && !man->IsTraveler() && man->CountItem(wheatCropGift) <= 0) {
            man->AddItem(wheatCropGift, 1);
        }
    }
    return growingHarvestOrEmpty(man, GardenType::Wheat);
}

bool ActionData::moveActionVegetable(AnimalData* mob)
{
    HumanData* man = mob ? mob->GetHuman() : nullptr;
    return man && growingHarvestOrEmpty(man, GardenType::Vegetable);
}

// In view this is only a walk to a garden object. Out of view the man either plants the seed in
// his hand or harvests one plot.
bool ActionData::moveActionGarden(AnimalData* mob)
{
    if (mob == nullptr) {
        return false;
    }
    if (mob->IsActive()) {
        return goPurposeObj(mob, WorldData::Tag::Garden);
    }
    HumanData* man = mob->GetHuman();
    const std::shared_ptr<FarmData>& farms = WorldData::FarmDatas();
    if (man == nullptr || !farms) {
        return false;
    }
    const std::optional<FarmData::GardenList> plots = farms->Find(man, GardenType::Garden, GardenStage::Seed);
    if (!plots) {
        return false;
    }
    const ItemData hand = man->HandItem();
    // Sowing is preferred to harvesting. The first empty plot decides the answer: if planting
    // fails there, neither another plot nor a harvest is tried.
    if (hand.IsExist() && hand.Type() == ItemType::Seed) {
        for (const std::shared_ptr<GardenData>& plot : *plots) {
            if (plot && plot->Stage() == GardenStage::None) {
                // Garden plots start at stage 6, as the garden zone's own sowing does.
                return plot->Plant(static_cast<uint32_t>(std::max(EngineUtility::FloatToInt(hand.EffectValue()), 0)), 6);
            }
        }
    }
    for (const std::shared_ptr<GardenData>& plot : *plots) {
        if (plot && (plot->Stage() == GardenStage::Harvest || plot->Stage() == GardenStage::Withered)) {
            return execHarvest(plot.get(), man);
        }
    }
    return false;
}

// Takes ripe flowers only, in one of the two atrium beds picked in random order. moveActionAtrium
// visits the same beds but also tends and sows.
bool ActionData::moveActionFlower(AnimalData* mob)
{
    HumanData* man = mob ? mob->GetHuman() : nullptr;
    return man && randomOrder({GardenType::AtriumFlower1, GardenType::AtriumFlower2},
                              [man](GardenType type) { return gotoSoil(man, type, GardenStage::Harvest); });
}

bool ActionData::moveActionTropical(AnimalData* mob)
{
    HumanData* man = mob ? mob->GetHuman() : nullptr;
    // Each type goes through tending, harvest and sowing before the next one is drawn, so a second
    // type is reached only when the first offers no work at all.
    return man && randomOrder({GardenType::TropicalBee, GardenType::TropicalFruit, GardenType::TropicalFlower},
                              [man](GardenType type) { return growingHarvestOrEmpty(man, type); });
}

bool ActionData::moveActionAtrium(AnimalData* mob)
{
    HumanData* man = mob ? mob->GetHuman() : nullptr;
    return man && randomOrder({GardenType::AtriumFlower1, GardenType::AtriumFlower2},
                              [man](GardenType type) { return growingHarvestOrEmpty(man, type); });
}

void ActionData::loadHideFeedPos()
{
    // The empty optional means not loaded yet, which differs from a loaded list without points. A
    // missing resource is therefore looked up once and not on every call.
    if (!listFeedPos) {
        listFeedPos = loadPositions("FeedPos");
    }
}

void ActionData::loadHideBazaarPos()
{
    if (!listBazaarPos) {
        listBazaarPos = loadPositions("BazaarPos");
    }
}

// Reads points from an object whose members each hold x, y and z. The ordered JSON type keeps the
// order of the source, and moveActionShed fills the feed spots in that order. A missing or
// malformed resource gives an empty list.
std::vector<engine::Vector3> ActionData::loadPositions(std::string_view name)
{
    std::vector<engine::Vector3> points;
    const std::optional<nlohmann::ordered_json> json = ResourceLoad::Json(name);
    if (!json || !json->is_object()) {
        return points;
    }
    // Accepts a coordinate as a number or as text, and takes 0 for a missing one: {"x": "1.5",
    // "y": 2} becomes (1.5, 2, 0).
    const auto number = [](const nlohmann::ordered_json& value, const char* key) {
        const auto at = value.find(key);
        if (at == value.end()) {
            return 0.0f;
        }
        if (at->is_number()) {
            return at->get<float>();
        }
        return at->is_string() ? EngineUtility::ParseFloat(at->get<std::string>()) : 0.0f;
    };
    for (const auto& [key, value] : json->items()) {
        if (value.is_object()) {
            points.push_back({number(value, "x"), number(value, "y"), number(value, "z")});
        }
    }
    return points;
}

// Serves both sides of the feed trough: a person lays out grass, a lada eats it. In view either
// one only walks there; the laying and eating below happen out of view.
bool ActionData::moveActionShed(AnimalData* mob)
{
    if (mob == nullptr) {
        return false;
    }
    HumanData* man = mob->GetHuman();
    LadaData* lada = mob->GetLada();
    if (mob->IsActive()) {
        if (man) {
            if (Zone* zone = findZone(WorldData::Tag::Feed, false)) {
                return mob->GotoObject(&zone->GetGameObject(), zone->GetGameObject().GetTransform().Position());
            }
            return goPurposeObj(mob, WorldData::Tag::Feed);
        }
        if (lada) {
            if (Zone* zone = findZone(WorldData::Tag::Feed, true)) {
                return mob->GotoObject(&zone->GetGameObject(), zone->GetGameObject().GetTransform().Position());
            }
            return currentFreeRandomAction(mob);
        }
        return false;
    }
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    if (man == nullptr) {
        if (lada == nullptr) {
            return false;
        }
        if (drops) {
            // A lada eats at most one feed per call, and leaving the loop right after Eat also
            // avoids walking on through the drops once one has been eaten. Finding no feed still
            // counts as success.
            for (const std::shared_ptr<DropData::DropInfo>& drop : drops->List(mob->NowArea(), false)) {
                if (drop && drop->DropKind() == DropData::Kind::Feed) {
                    drops->Eat(mob, drop->Point().get());
                    break;
                }
            }
        }
        return true;
    }
    if (man->CountItem(ItemLabel::LadaGrass) <= 0 || !drops) {
        return false;
    }
    loadHideFeedPos();
    if (!listFeedPos || listFeedPos->empty()) {
        return false;
    }
    const DropData::DropList feeds = drops->GetListFeed().value_or(DropData::DropList{});
    // With as many feeds as spots the trough is full, which is a success that costs no grass.
    if (feeds.size() >= listFeedPos->size()) {
        return true;
    }
    for (const engine::Vector3& pos : *listFeedPos) {
        // A spot is taken when a feed lies at the same position; the first spot without one is
        // used.
        const bool taken = std::any_of(feeds.begin(), feeds.end(), [&pos](const std::shared_ptr<DropData::DropInfo>& feed) {
            return feed && feed->Point() && feed->Point()->SamePosition(pos.x, pos.y, pos.z);
        });
        if (taken) {
            continue;
        }
        const GamePoint point(man->NowArea(), pos, engine::Vector3{});
        // The job point depends on a successful drop. If the drop is refused, the next free spot
        // is tried.
        if (drops->Drop(man, &point, ItemLabel::LadaGrass, DropData::Kind::Feed)) {
            man->AddJobPoint(JobPointData::Type::Feed);
            return true;
        }
    }
    return false;
}

bool ActionData::moveActionFodder(AnimalData* mob)
{
    if (mob == nullptr) {
        return false;
    }
    if (mob->IsActive()) {
        return goPurposeObj(mob, WorldData::Tag::Fodder);
    }
    HumanData* man = mob->GetHuman();
    if (man == nullptr) {
        return false;
    }
    man->GetLadaGrass();
    return true;
}

// One station in a round of three: fetch an empty basket, fill it with fruit, deliver it, then
// fetch the next. The man's items decide which station is due.
bool ActionData::moveActionFruit(AnimalData* mob)
{
    HumanData* man = mob ? mob->GetHuman() : nullptr;
    if (man == nullptr || !man->IsFarmer() || !FruitData::IsEnable()) {
        return false;
    }
    // The full basket is checked first, since a man carrying one must deliver it whether or not he
    // also has an empty one.
    if (man->IsHaveItem(ItemLabel::AppleBasket)) {
        man->StartStockApple();
        return true;
    }
    if (!man->IsHaveItem(ItemLabel::EmptyBasket)) {
        man->StartBasket();
        return true;
    }
    if (mob->IsActive()) {
        return goPurposeObj(mob, WorldData::Tag::Fruit);
    }
    FruitData::GetFruit(man);
    return true;
}

bool ActionData::moveActionBasket(AnimalData* mob)
{
    HumanData* man = mob ? mob->GetHuman() : nullptr;
    // Here true ends the step without any work for someone not dressed as a farmer or while fruit
    // is not enabled, whereas moveActionFruit answers false in its own check.
    if (man == nullptr || !man->IsFarmerCostume() || !FruitData::IsEnable()) {
        return true;
    }
    if (mob->IsActive()) {
        return goPurposeObj(mob, WorldData::Tag::Basket);
    }
    // The basket is taken before the picking starts, because moveActionFruit sends a man without
    // one straight back here.
    FruitData::GetBasket(man);
    man->StartFruit();
    return true;
}

bool ActionData::moveActionStockApple(AnimalData* mob)
{
    HumanData* man = mob ? mob->GetHuman() : nullptr;
    if (man == nullptr || !man->IsFarmerCostume() || !FruitData::IsEnable()) {
        return true;
    }
    if (mob->IsActive()) {
        return goPurposeObj(mob, WorldData::Tag::StockApple);
    }
    // Delivery first, then the next basket: this closes the round that moveActionFruit began.
    FruitData::DeliveryFruit(man);
    man->StartBasket();
    return true;
}

// Gives null when no zone is found and also when the zone found is of another type.
ZoneFarmTable* ActionData::findFarmTable(bool info)
{
    return dynamic_cast<ZoneFarmTable*>(findZone(WorldData::Tag::FarmTable, info));
}

// Handles both wheat days at the farm table, where a farmer in costume and the other citizens
// stand at opposite markers. On any other day, and for travelers who are not the player, it
// answers false.
bool ActionData::moveActionFarmTable(AnimalData* mob)
{
    HumanData* man = mob ? mob->GetHuman() : nullptr;
    if (man == nullptr || (man->IsTraveler() && !man->IsPlayer())) {
        return false;
    }
    const GameDate* now = WorldData::Today();
    if (now == nullptr) {
        return false;
    }
    const bool farmer = man->IsFarmerCostume();
    if (now->IsWheatCropDay()) {
        // Out of view the delivery happens at once. The answer is true only for a farmer who,
        // outside the night, also passes optionFarmer8647.
        if (!mob->IsActive()) {
            man->ItemDelivery(WorldData::Tag::FarmTable);
            return farmer && !now->IsNight() && optionFarmer8647(man);
        }
        if (farmer) {
            // A farmer holding barley carries it on to the granary; without any he waits at the
            // table for more.
            if (man->SetHandBarley()) {
                return man->StartGranary();
            }
            if (ZoneFarmTable* table = findFarmTable(true)) {
                return gotoMarker(mob, table->SalerMarker());
            }
            return currentFreeRandomAction(mob);
        }
        // Someone without barley has nothing to bring to the table.
        if (!man->SetHandBarley()) {
            return false;
        }
        if (ZoneFarmTable* table = findFarmTable(false)) {
            return gotoMarker(mob, table->BuyerMarker());
        }
        return man->StartFarmTable();
    }
    if (now->IsWheatPlantDay()) {
        // Out of view the seed is handed over without a walk. It stays with the man even when the
        // answer is false.
        if (!mob->IsActive()) {
            man->AddItem(wheatSeedItem, 1);
            man->SetHandItem(wheatSeedItem, true);
            if (farmer) {
                man->AddJobPoint(JobPointData::Type::GetWheatSeed);
                if (now->IsAfternoon() || now->IsEvening()) {
                    return optionFarmer8647(man);
                }
            }
            return false;
        }
        if (farmer) {
            // A farmer without seed goes to the granary, and moveActionGranary sends him back here
            // once he has it.
            if (!man->IsHaveItem(wheatSeedItem)) {
                return man->StartGranary();
            }
            if (ZoneFarmTable* table = findFarmTable(false)) {
                return gotoMarker(mob, table->SalerMarker());
            }
            return currentFreeRandomAction(mob);
        }
        if (ZoneFarmTable* table = findFarmTable(true)) {
            return gotoMarker(mob, table->BuyerMarker());
        }
        return now->IsMorning() ? currentFreeRandomAction(mob) : man->StartFarmTable();
    }
    return false;
}

bool ActionData::moveActionGranary(AnimalData* mob)
{
    HumanData* man = mob ? mob->GetHuman() : nullptr;
    if (man == nullptr || !man->IsFarmerCostume()) {
        return false;
    }
    // Out of view the delivery is the whole job, with no check of the date.
    if (!mob->IsActive()) {
        man->ItemDelivery(WorldData::Tag::Granary);
        return true;
    }
    const GameDate* now = WorldData::Today();
    if (now && now->IsWheatCropDay()) {
        return goPurposeObj(mob, WorldData::Tag::Granary);
    }
    if (now && now->IsWheatPlantDay()) {
        // The counterpart of the check in moveActionFarmTable: with seed in the bag the granary is
        // done with and the table is next.
        if (man->IsHaveItem(wheatSeedItem)) {
            return man->StartFarmTable();
        }
        if (findFarmTable(false)) {
            return goPurposeObj(mob, WorldData::Tag::Granary);
        }
        return currentFreeRandomAction(mob);
    }
    return false;
}

// Besides testing, this empties the man's hand when all conditions hold, so it should not be
// called just to ask.
bool ActionData::TestOptionFarmer8647(HumanData* man)
{
    const GameDate* now = WorldData::Today();
    if (man == nullptr || !man->IsFarmer() || now == nullptr || !now->IsAfternoon()) {
        return false;
    }
    const auto group = static_cast<int32_t>(man->RankGroup());
    if (group >= 1 && group <= 3) {
        return false;
    }
    const int32_t rank = man->CompanyRank();
    // Passes ranks that leave 4 when divided by 5: 4, 9 and 14 pass, while 13 leaves 3 and fails.
    // Zero and negative ranks are refused beforehand.
    if (rank <= 0 || rank % 5 != 4) {
        return false;
    }
    man->RemoveHandItem(true);
    return true;
}

bool ActionData::optionFarmer8647(HumanData* man)
{
    // The order matters: the hand has already been emptied by the time Think8413 is asked, and it
    // is not asked at all when the first test fails.
    return TestOptionFarmer8647(man) && Think8413::IsAdultDay8413(man, true);
}

} // namespace kingdom
