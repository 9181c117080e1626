// ZoneItemPlaces: the things the item places find when they start, and the actions they offer by day, costume and hour.
#include "field/zones/ZoneItemPlaces.h"

#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "field/zones/ZoneDrops.h"
#include "platform/engine/Runtime.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"

namespace kingdom {

// ---- ZoneDropItem ----

ZoneDropItem* ZoneDropItem::Create(const std::shared_ptr<DropData::DropInfo>& info)
{
    // Checked before the template is loaded, so a missing drop leaves no object behind.
    if (!info) {
        return nullptr;
    }
    engine::GameObject* object = ResourceLoad::Etc("ZoneDropItem");
    ZoneDropItem* zone = object ? object->GetComponent<ZoneDropItem>() : nullptr;
    if (!zone) {
        // The template may load and still lack the component; the object is then destroyed here,
        // since no caller gets a pointer by which to remove it.
        if (object) {
            engine::Destroy(object);
        }
        return nullptr;
    }
    zone->Initialize(info);
    return zone;
}

// Order matters: the info is set first and the transform next, so initialize() runs on a zone that
// already holds its drop and stands in place. Start() is empty for this class, so this call does
// the starting.
void ZoneDropItem::Initialize(const std::shared_ptr<DropData::DropInfo>& info)
{
    SetInfo(info);
    if (info && info->Point()) {
        GetTransform().SetPosition(info->Point()->Point());
    }
    // Only the position is taken from the drop's point. A point turned by {0, 90, 0} still gives
    // an item with zero angles.
    GetTransform().SetEulerAngles({});
    initialize();
}

ItemData ZoneDropItem::Item() const { return Info() ? Info()->Item() : ItemData::None(); }
uint32_t ZoneDropItem::ItemId() const { return Info() ? Info()->ItemId() : 0; }
// A borrowed pointer: the drop info keeps owning the point, so don't hold on to it after the info
// is replaced.
const GamePoint* ZoneDropItem::Point() const { return Info() ? Info()->Point().get() : nullptr; }
DropData::Kind ZoneDropItem::Kind() const { return Info() ? Info()->DropKind() : DropData::Kind::Normal; }

// ---- ZoneFeed ----

void ZoneFeed::initialize()
{
    Zone::initialize();
    ShowDropAtItemPoint(*this, DropData::Kind::Feed);
}

// The base label returns as soon as the trough is emptied, because the info is asked on each call.
std::optional<std::string> ZoneFeed::GetActionName(HumanData* human)
{
    return IsExistInfo() ? std::nullopt : Zone::GetActionName(human);
}

// ---- ZoneFarmTable ----

void ZoneFarmTable::initialize()
{
    Zone::initialize();
    const GameDate* now = WorldData::Today();
    // The day is read when the zone starts, not when it is attached. Crop day is tested first; on
    // a day that is neither, nothing is looked up and the table stays as it is.
    if (now && now->IsWheatCropDay()) {
        ShowDropAtItemPoint(*this, DropData::Kind::Delivery);
    } else if (now && now->IsWheatPlantDay()) {
        ShowDropAtItemPoint(*this, DropData::Kind::Seed);
    }
}

// The two days mirror each other. On crop day others fill the empty table and farmers clear it; on
// planting day farmers fill it and others clear it. Filling needs an empty table and is refused at
// night, while clearing needs a thing on the table and works at any hour.
ZoneFarmTable::ActionType ZoneFarmTable::GetActionType(HumanData* human)
{
    const GameDate* now = WorldData::Today();
    if (!human || !now) {
        return ActionType::None;
    }
    const bool farmer = human->IsFarmerCostume();
    const bool holds = IsExistInfo();
    if (now->IsWheatCropDay()) {
        if (farmer) {
            return holds ? ActionType::TakeWheat : ActionType::None;
        }
        // The || binds tighter than the ?:, so either a held thing or the night is enough to give
        // None.
        return holds || now->IsNight() ? ActionType::None : ActionType::DeliveryWheat;
    }
    if (now->IsWheatPlantDay()) {
        if (!farmer) {
            return holds ? ActionType::BuyWheatSeed : ActionType::None;
        }
        return holds || now->IsNight() ? ActionType::None : ActionType::PutWheatSeed;
    }
    // On other days there is no action, even if something still lies on the table.
    return ActionType::None;
}

std::optional<std::string> ZoneFarmTable::GetActionName(HumanData* human)
{
    switch (GetActionType(human)) {
    case ActionType::TakeWheat:
        return SystemTextExt::GetText(SystemText::ActionTakeWheat);
    case ActionType::DeliveryWheat:
        return SystemTextExt::GetText(SystemText::ActionDeliveryWheat);
    case ActionType::BuyWheatSeed:
        return SystemTextExt::GetText(SystemText::ActionBuyWheatSeed);
    case ActionType::PutWheatSeed:
        return SystemTextExt::GetText(SystemText::ActionPutWheatSeed);
    // None leaves the switch and ends as "no label". A new action needs its own case here, or it
    // would show no label either.
    case ActionType::None:
        break;
    }
    return std::nullopt;
}

// ---- ZoneGranary ----

ZoneGranary::ActionType ZoneGranary::GetActionType(HumanData* human)
{
    const GameDate* now = WorldData::Today();
    // The costume decides, not the person: anyone not dressed as a farmer gets no action on any
    // day.
    if (!human || !now || !human->IsFarmerCostume()) {
        return ActionType::None;
    }
    // A farmer gets one of the two actions at any time. Seed is offered only on the planting day
    // before night; that same night, like every other day, falls to delivery. What the zone holds
    // is not asked.
    return now->IsWheatPlantDay() && !now->IsNight() ? ActionType::TakeWheatSeed : ActionType::DeliveryWheat;
}

std::optional<std::string> ZoneGranary::GetActionName(HumanData* human)
{
    switch (GetActionType(human)) {
    case ActionType::TakeWheatSeed:
        return SystemTextExt::GetText(SystemText::ActionTakeWheatSeed);
    case ActionType::DeliveryWheat:
        return SystemTextExt::GetText(SystemText::ActionDeliveryWheat);
    case ActionType::None:
        break;
    }
    return std::nullopt;
}

// ---- ZoneBazaar ----

void ZoneBazaar::initialize()
{
    Zone::initialize();
    ShowDropAtItemPoint(*this, DropData::Kind::Bazaar);
}

// The day is checked before the goods, so a filled stall offers nothing outside bazaar days. After
// that the result depends on whether goods lie there and whether the human is the shop man.
ZoneBazaar::ActionType ZoneBazaar::GetActionType(HumanData* human)
{
    const GameDate* now = WorldData::Today();
    if (!human || !now || !now->IsBazaarDay()) {
        return ActionType::None;
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    // Without company data or farmers nobody counts as shop man: a filled stall then offers Buy to
    // everyone and an empty one offers nothing.
    const bool shopMan = companys && companys->Farmers && companys->Farmers->IsShopMan(human);
    if (IsExistInfo()) {
        if (shopMan) {
            // Only a player can take goods back; a shop man who is not the player leaves them for
            // buyers.
            return human->IsPlayer() ? ActionType::Take : ActionType::None;
        }
        return ActionType::Buy;
    }
    return shopMan ? ActionType::Put : ActionType::None;
}

std::optional<std::string> ZoneBazaar::GetActionName(HumanData* human)
{
    switch (GetActionType(human)) {
    case ActionType::Take:
        return SystemTextExt::GetText(SystemText::ActionBazaarTake);
    case ActionType::Buy:
        return SystemTextExt::GetText(SystemText::ActionBazaarBuy);
    case ActionType::Put:
        return SystemTextExt::GetText(SystemText::ActionBazaarPut);
    case ActionType::None:
        break;
    }
    return std::nullopt;
}

} // namespace kingdom
