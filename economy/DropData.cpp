// DropData: the drops, their rules of putting, taking, eating, buying and selling, and the day clean-ups.
#include "economy/DropData.h"

#include <algorithm>

#include "behaviour/AutoCollectionManager.h"
#include "core/resources/SystemTextExt.h"
#include "core/storage/SaveManager.h"
#include "core/util/EngineUtility.h"
#include "economy/IncubatorData.h"
#include "economy/ItemLabel.h"
#include "field/AbstractController.h"
#include "field/Zone.h"
#include "field/zones/ZoneItemPlaces.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobPointData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "ui/framework/root/AlertButton.h"
#include "ui/framework/root/RootServices.h"
#include "world/AchievementData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Keeps the items lying in the world as one list of drops, each with its kind, place, owner and
// date. Putting methods check the day, the person and the free place, then take the item from the
// bag and append a drop; taking methods find a drop, hand over its item and remove it. Both end in
// changedItem, which marks the list as changed and may save at once. The kind decides who may eat
// or buy a drop, and clean-ups clear whole kinds together with their scene objects. Saving and
// loading handle the drops and the incubators as one stream.
bool isBazaarDay()
{
    const GameDate* d = WorldData::Today();
    return d && d->IsBazaarDay();
}

bool isWheatPlantDay()
{
    const GameDate* d = WorldData::Today();
    return d && d->IsWheatPlantDay();
}

bool isWheatCropDay()
{
    const GameDate* d = WorldData::Today();
    return d && d->IsWheatCropDay();
}

// Null while there are no companies; the pointer is borrowed from them and must not be kept or
// deleted.
CompanyFarmer* farmers()
{
    const auto& companys = WorldData::Companys();
    return companys ? companys->Farmers.get() : nullptr;
}

std::shared_ptr<HumanData> shopMan()
{
    CompanyFarmer* f = farmers();
    return f ? f->ShopMan() : nullptr;
}

bool isShopMan(const HumanData* man)
{
    CompanyFarmer* f = farmers();
    return f && man && f->IsShopMan(man);
}

// Only the player's own deeds count. Other beings, or a null one, are passed over, so callers need
// no test of their own.
void countAchievement(const AnimalData* mob, AchievementData::Condition cond)
{
    if (mob && mob->IsPlayer() && WorldData::Achievement()) {
        WorldData::Achievement()->UpdateCount(cond, 1);
    }
}

// Uses the man without a test, so callers must have ruled out null.
void earnJobPoints(HumanData* man, JobPointData::Type type)
{
    man->AddJobPoint(JobPointData::Value(type), false);
}

// The scene objects of a tag while an area controller runs.
std::vector<engine::GameObject*> fieldObjects(WorldData::Tag tag)
{
    AbstractController* controller = AbstractController::GetInstance();
    if (!controller) {
        return {};
    }
    // A tag without a list becomes an empty one, so the callers can simply loop.
    return controller->GetFieldObjects(tag).value_or(std::vector<engine::GameObject*>{});
}

bool playerIn(AreaName area)
{
    HumanData* player = WorldData::PlayerData();
    return player && player->NowArea() == area;
}

} // namespace

// ---- DropInfo ----

DropData::DropInfo::DropInfo(uint32_t itemId, uint32_t owner, const GamePoint& where, const GameDate& date, Kind kind)
    : itemId(itemId), owner(owner), point(std::make_shared<GamePoint>(where)), date(date.Value()), kind(kind)
{
    // The random place is settled once, on the drop's own copy of the point; the caller's point
    // stays as it was.
    if (where.IsRandomPoint()) {
        point->Random();
    }
}

const ItemData& DropData::DropInfo::Item() const
{
    // Built at the first request and kept, since the item id is set by the constructor. A drop is
    // always a single piece.
    if (!item) {
        item = ItemData(itemId, 1);
    }
    return *item;
}

bool DropData::DropInfo::IsGibble() const
{
    return std::ranges::find(ItemLabel::Gibbles(), itemId) != ItemLabel::Gibbles().end();
}

// The drop's kind decides, not its item: humans eat Food, a Lada eats Feed and an Imu eats Normal
// drops. A null eater gets false, which Eat relies on.
bool DropData::DropInfo::IsEat(const AnimalData* mob) const
{
    if (!mob) {
        return false;
    }
    if (mob->IsHuman()) {
        return kind == Kind::Food;
    }
    if (mob->IsLada()) {
        return kind == Kind::Feed;
    }
    if (mob->IsImu()) {
        return kind == Kind::Normal;
    }
    return false;
}

bool DropData::DropInfo::TestTableFood(const HumanData* man) const
{
    // The food must lie in the area where the man is now; how far away it is does not matter here.
    if (!man || kind != Kind::Food || !point || point->Area() != man->NowArea()) {
        return false;
    }
    const MasterItem* row = Item().Item();
    if (!row) {
        return false;
    }
    // Adults and children have separate marks on the item row, and a food may carry one without
    // the other.
    return man->IsAdult() ? row->IsAdult() : row->IsChild();
}

// Tells whether this drop is of the wanted kind and may go to this person today. Only the Bazaar
// case looks at the buy flag: without it the money is not asked, so a price can be shown to
// somebody who cannot pay.
bool DropData::DropInfo::IsBuy(const AnimalData* mob, Kind need, bool buy) const
{
    if (kind != need || !mob || !mob->IsHuman()) {
        return false;
    }
    const HumanData* man = mob->GetHuman();
    const GameDate* d = WorldData::Today();
    if (!man || !d) {
        return false;
    }
    switch (kind) {
    case Kind::Delivery:
        return d->IsWheatCropDay() && man->IsFarmerCostume();
    case Kind::Seed:
        return d->IsWheatPlantDay();
    case Kind::Bazaar:
        if (!d->IsBazaarDay() || !shopMan()) {
            return false;
        }
        // The shop man passes without money, because taking back his own goods costs him nothing.
        return !buy || isShopMan(man) || man->Money() >= Item().Price();
    default:
        return false;
    }
}

// A result of -1 means not for sale, while 0 is a real price: the shop man taking goods back.
// Callers must therefore test for below zero, not for zero.
int32_t DropData::DropInfo::GetPrice(const HumanData* man) const
{
    const MasterItem* row = Item().Item();
    if (!row) {
        return -1;
    }
    const GameDate* d = WorldData::Today();
    switch (kind) {
    case Kind::Seed:
        if (!d || !d->IsWheatPlantDay()) {
            return -1;
        }
        break;
    case Kind::Bazaar:
        if (!d || !d->IsBazaarDay()) {
            return -1;
        }
        if (isShopMan(man)) {
            return 0;
        }
        break;
    default:
        return -1;
    }
    // The price is one and a half times that of the master row: 10 becomes 15.
    return EngineUtility::FloatToInt(static_cast<float>(row->Price()) * 1.5f);
}

// ---- Queries ----

int32_t DropData::DropCount() const
{
    const AreaName area = WorldData::LoadCurrentAreaName();
    // Drops of all kinds count here, interior pieces included.
    return static_cast<int32_t>(
        std::count_if(listDrops.begin(), listDrops.end(), [area](const auto& d) { return d->Point()->Area() == area; }));
}

DropData::DropList DropData::List(AreaName area, bool isInteriorOnly) const
{
    DropList out;
    for (const auto& d : listDrops) {
        // Without the flag the result holds interior pieces as well as the other drops, not the
        // others alone.
        if (d->Point()->Area() == area && (!isInteriorOnly || d->IsInterior())) {
            out.push_back(d);
        }
    }
    return out;
}

DropData::DropList DropData::listOf(AreaName area, Kind kind) const
{
    DropList out;
    for (const auto& d : listDrops) {
        if (d->DropKind() == kind && d->Point()->Area() == area) {
            out.push_back(d);
        }
    }
    return out;
}

std::optional<DropData::DropList> DropData::allOf(Kind kind) const
{
    // Nullopt stands for no drops at all. When there are drops but none of this kind, the answer
    // is an empty list.
    if (listDrops.empty()) {
        return std::nullopt;
    }
    DropList out;
    for (const auto& d : listDrops) {
        if (d->DropKind() == kind) {
            out.push_back(d);
        }
    }
    return out;
}

std::optional<std::vector<AreaName>> DropData::areasOf(Kind kind) const
{
    std::vector<AreaName> out;
    for (const auto& d : listDrops) {
        if (d->DropKind() == kind) {
            // One entry per drop, so an area with three such drops appears three times.
            out.push_back(d->Point()->Area());
        }
    }
    if (out.empty()) {
        return std::nullopt;
    }
    return out;
}

std::shared_ptr<DropData::DropInfo> DropData::Find(const GamePoint* point, Kind kind) const
{
    // New drops are appended, so of several at one point the first in the list wins, which is the
    // one put there earliest.
    for (const auto& d : listDrops) {
        if (d->DropKind() == kind && d->Point()->SamePoint(point)) {
            return d;
        }
    }
    return nullptr;
}

std::shared_ptr<DropData::DropInfo> DropData::firstAt(const GamePoint* point) const
{
    for (const auto& d : listDrops) {
        if (d->Point()->SamePoint(point)) {
            return d;
        }
    }
    return nullptr;
}

// Goes on past drops at the point that this man may not have, so an unaffordable one does not hide
// an affordable one behind it.
std::shared_ptr<DropData::DropInfo> DropData::firstBuyable(const HumanData* man, const GamePoint* point, Kind need, bool buy) const
{
    for (const auto& d : listDrops) {
        if (d->Point()->SamePoint(point) && d->IsBuy(man, need, buy)) {
            return d;
        }
    }
    return nullptr;
}

DropData::DropList DropData::FindInterior(AreaName area) const
{
    DropList out;
    for (const auto& d : listDrops) {
        // The unknown area stands for all areas.
        if (d->IsInterior() && (area == AreaName::unknown || d->Point()->Area() == area)) {
            out.push_back(d);
        }
    }
    return out;
}

DropData::DropList DropData::FindFoods(const HumanData* man) const
{
    DropList out;
    for (const auto& d : listDrops) {
        if (d->TestTableFood(man)) {
            out.push_back(d);
        }
    }
    return out;
}

bool DropData::IsDropped(const GamePoint* point) const
{
    return firstAt(point) != nullptr;
}

bool DropData::IsChanged() const
{
    // The incubators are saved together with the drops, so a change of theirs also calls for a
    // save.
    const auto& incubators = WorldData::IncubatorDatas();
    return changed || (incubators && incubators->IsChange());
}

// Decides whether one more drop fits: first the limit for the whole world, then the limit of the
// area, and last whether the point is free. A null point never fits.
bool DropData::isStoreEnable(const GamePoint* point, bool isSameEnable, bool isInterior) const
{
    if (!point) {
        return false;
    }
    // Interior pieces and other drops are counted apart, so each class has the total limit for
    // itself.
    const auto sameClass =
        std::count_if(listDrops.begin(), listDrops.end(), [isInterior](const auto& d) { return d->IsInterior() == isInterior; });
    if (sameClass >= limitTotalDrop) {
        return false;
    }
    // For an ordinary drop this list also holds interior pieces, which therefore use up room and
    // block their point. For an interior piece only other interior pieces matter.
    const DropList inArea = List(point->Area(), isInterior);
    if (inArea.empty()) {
        return true;
    }
    // With a limit of 10, a list of 9 still has room and a list of 10 is full.
    const bool full = static_cast<int32_t>(inArea.size()) > limitAreaDrop - 1;
    // Bazaar goods, seeds and barley may pile up on one point, so only the room in the area counts
    // for them.
    if (isSameEnable) {
        return !full;
    }
    const bool taken = std::any_of(inArea.begin(), inArea.end(), [point](const auto& d) { return d->Point()->SamePoint(point); });
    return !taken && !full;
}

// ---- Changes ----

std::shared_ptr<DropData::DropInfo> DropData::append(uint32_t what, uint32_t owner, const GamePoint& point, Kind kind)
{
    // Without a current day the drop is dated 0.
    const GameDate* d = WorldData::Today();
    auto drop = std::make_shared<DropInfo>(what, owner, point, GameDate(d ? d->Value() : 0), kind);
    listDrops.push_back(drop);
    changed = true;
    return drop;
}

// Compares pointers, not contents, so an equal drop elsewhere is left alone. A drop that is no
// longer in the list changes nothing and does not mark the list as changed.
void DropData::remove(const std::shared_ptr<DropInfo>& drop)
{
    const auto it = std::find(listDrops.begin(), listDrops.end(), drop);
    if (it != listDrops.end()) {
        listDrops.erase(it);
        changed = true;
    }
}

// Comes after the item has left one side and reached the other: for categories above 1 it saves at
// once, and an earlier call would save a half-done move.
void DropData::changedItem(uint32_t what)
{
    changed = true;
    const MasterItem* row = Master::GetItemRecord(what);
    if (row && static_cast<int32_t>(row->Category()) > 1) {
        WorldData::SaveDropsNow();
    }
}

std::shared_ptr<DropData::DropInfo> DropData::Drop(AnimalData* mob, const GamePoint* point, uint32_t what, Kind dropKind)
{
    // The place is tested before the bag is touched, so a refused place costs the citizen nothing.
    if (what == 0 || !isStoreEnable(point, false, false)) {
        return nullptr;
    }
    HumanData* man = mob ? mob->GetHuman() : nullptr;
    // A citizen drops only what he holds.
    if (man && (!man->IsHaveItem(what) || man->AddItem(what, -1) < 0)) {
        return nullptr;
    }
    // Animals and a null being skip the bag test above; a null one leaves the drop with owner 0.
    auto drop = append(what, mob ? mob->AnimalId() : 0, *point, dropKind);
    if (dropKind == Kind::Feed) {
        countAchievement(mob, AchievementData::Condition::LadaFeed);
    }
    changedItem(what);
    return drop;
}

std::shared_ptr<DropData::DropInfo> DropData::Add(HumanData* man, const GamePoint* point, uint32_t what)
{
    // Unlike Drop, this needs a citizen, refuses LadaGrass and always makes a drop of kind Normal.
    if (!man || what == 0 || what == ItemLabel::LadaGrass || !isStoreEnable(point, false, false) ||
        !man->IsHaveItem(what)) {
        return nullptr;
    }
    man->AddItem(what, -1);
    auto drop = append(what, man->ManId(), *point, Kind::Normal);
    AutoCollectionManager::Cancel(man);
    changedItem(what);
    return drop;
}

bool DropData::Pickup(HumanData* man, const GamePoint* point)
{
    if (!man) {
        return false;
    }
    std::shared_ptr<DropInfo> drop = firstAt(point);
    // Takes the first drop at the point whatever its kind. If one more piece would exceed the
    // stack limit, the drop stays where it is.
    if (!drop || man->IsLimitStackItem(drop->ItemId(), 1)) {
        return false;
    }
    man->AddItem(drop->ItemId(), 1);
    remove(drop);
    changedItem(drop->ItemId());
    return true;
}

bool DropData::Sweeping(HumanData* man, const GamePoint* point)
{
    std::shared_ptr<DropInfo> drop = firstAt(point);
    // Only an adult in farmer costume may sweep, and only when LadaPooh is the first drop at the
    // point.
    if (!man || !drop || drop->ItemId() != ItemLabel::LadaPooh || !man->IsAdult() || !man->IsFarmerCostume()) {
        return false;
    }
    earnJobPoints(man, JobPointData::Type::LadaPooh);
    // The swept item goes to nobody's bag; the sweeper is paid in job points.
    remove(drop);
    countAchievement(man, AchievementData::Condition::LadaPoo);
    changedItem(drop->ItemId());
    return true;
}

bool DropData::Eat(AnimalData* mob, const GamePoint* point)
{
    for (const auto& d : listDrops) {
        if (d->Point()->SamePoint(point) && d->IsEat(mob)) {
            // The loop variable refers into the list, and removing the drop would take it away.
            // This copy keeps the drop alive for the lines below, and the return keeps the loop
            // from going on over a changed list.
            std::shared_ptr<DropInfo> drop = d;
            remove(drop);
            // A drop without a master row still disappears, but nobody is fed by it.
            if (drop->Item().Item()) {
                mob->EatItem(drop->ItemId());
            }
            changedItem(drop->ItemId());
            return true;
        }
    }
    return false;
}

bool DropData::FoodEat(const std::vector<std::shared_ptr<HumanData>>* list, const GamePoint* point)
{
    if (!list || list->empty()) {
        return false;
    }
    std::shared_ptr<DropInfo> drop = Find(point, Kind::Food);
    if (!drop) {
        return false;
    }
    remove(drop);
    // One drop feeds everybody living in the list: three eaters use up a single piece.
    for (const auto& man : *list) {
        if (man && man->IsLiving()) {
            man->EatItem(drop->ItemId());
        }
    }
    changedItem(drop->ItemId());
    return true;
}

bool DropData::FoodEat(const std::shared_ptr<HumanData>& man, const GamePoint* point)
{
    // Tested before the shared version runs, because that one removes the food even if nobody in
    // its list is living.
    if (!man || !man->IsLiving()) {
        return false;
    }
    const std::vector<std::shared_ptr<HumanData>> one{man};
    return FoodEat(&one, point);
}

void DropData::RemoveAll(Kind kind)
{
    const auto before = listDrops.size();
    std::erase_if(listDrops, [kind](const auto& d) { return d->DropKind() == kind; });
    // The list is marked as changed only if something was removed, so a clean-up that finds
    // nothing causes no save.
    if (listDrops.size() != before) {
        changed = true;
    }
}

std::shared_ptr<DropData::DropInfo> DropData::StoreBazaar(HumanData* man, const GamePoint* point, uint32_t what)
{
    // Only the shop man may put goods out, and only on a bazaar day.
    if (!man || !isBazaarDay() || !isShopMan(man) || what == 0 || !isStoreEnable(point, true, false) ||
        !man->IsHaveItem(what)) {
        return nullptr;
    }
    man->AddItem(what, -1);
    auto drop = append(what, man->ManId(), *point, Kind::Bazaar);
    changedItem(what);
    return drop;
}

// Returns the price, or -1 when there is no sale. Without the buy flag it only quotes and leaves
// money, bag and list as they are.
int32_t DropData::BuyBazaar(HumanData* man, const GamePoint* point, bool buy)
{
    if (!man || !isBazaarDay()) {
        return -1;
    }
    std::shared_ptr<DropInfo> drop = firstBuyable(man, point, Kind::Bazaar, buy);
    if (!drop) {
        return -1;
    }
    const int32_t price = drop->GetPrice(man);
    if (price < 0 || !buy) {
        return price;
    }
    if (price > 0) {
        // IsBuy compared the money with the item's own price, while the sum taken here comes from
        // GetPrice, so it is tested again. At a master price of 10 the sum is 15, and a buyer with
        // 14 is refused.
        if (man->Money() < price) {
            return -1;
        }
        man->AddMoney(-price);
        if (!isShopMan(man)) {
            if (std::shared_ptr<HumanData> seller = shopMan()) {
                seller->AddMoney(price);
            }
        }
    }
    man->AddItem(drop->ItemId(), 1);
    remove(drop);
    changedItem(drop->ItemId());
    // The stand's display needs clearing only when the player is in that area, and it is left
    // alone here if the buyer is in view.
    if (playerIn(AreaName::area_fountainpark) && !man->IsView()) {
        forgetBazaarPlaces(drop->Point().get());
    }
    return price;
}

std::shared_ptr<DropData::DropInfo> DropData::StoreWheatSeed(HumanData* man, const GamePoint* point)
{
    // The seller must wear the farmer costume and hold a seed; several seeds may share a point.
    if (!man || !isWheatPlantDay() || !man->IsFarmerCostume() || !man->IsHaveItem(ItemLabel::WheatSeed) ||
        !isStoreEnable(point, true, false)) {
        return nullptr;
    }
    man->AddItem(ItemLabel::WheatSeed, -1);
    auto drop = append(ItemLabel::WheatSeed, man->ManId(), *point, Kind::Seed);
    earnJobPoints(man, JobPointData::Type::StoreWheatSeed);
    changedItem(ItemLabel::WheatSeed);
    return drop;
}

int32_t DropData::BuyWheatSeed(HumanData* man, const GamePoint* point, bool buy)
{
    if (!man || !isWheatPlantDay()) {
        return -1;
    }
    // Asked without the buy flag, since for seeds IsBuy looks only at the day; the money is tested
    // below.
    std::shared_ptr<DropInfo> drop = firstBuyable(man, point, Kind::Seed, false);
    if (!drop) {
        return -1;
    }
    const int32_t price = drop->GetPrice(man);
    if (price < 0 || !buy) {
        return price;
    }
    // The money stops at 0, so a buyer who cannot pay would get the seed for free.
    if (man->Money() < price) {
        return -1;
    }
    man->AddMoney(-price);
    man->AddItem(drop->ItemId(), 1);
    remove(drop);
    // The price goes to no seller. Instead each living farmer in the buyer's area, except the
    // buyer, earns the seed's points.
    const int32_t points = drop->Item().Point();
    for (const auto& [id, other] : WorldData::Companys() ? WorldData::Companys()->DictHumans() : CompanyData::HumanMap{}) {
        if (other && other.get() != man && other->IsLiving() && other->IsFarmer() && other->NowArea() == man->NowArea()) {
            other->AddJobPoint(points, false);
        }
    }
    changedItem(drop->ItemId());
    return price;
}

std::shared_ptr<DropData::DropInfo> DropData::StoreBarley(HumanData* man, const GamePoint* point)
{
    // The costume rule is the reverse of the seed sale: those who deliver must not wear the farmer
    // costume, and those who collect in GetBarley must.
    if (!man || !isWheatCropDay() || man->IsFarmerCostume() || !isStoreEnable(point, true, false)) {
        return nullptr;
    }
    const ItemData hand = man->HandItem();
    const MasterItem* row = hand.Item();
    if (!hand.IsExist() || !row || !row->IsBarley()) {
        return nullptr;
    }
    man->AddItem(hand.Id(), -1);
    auto drop = append(hand.Id(), man->ManId(), *point, Kind::Delivery);
    // The kind of barley in the hand decides which of the two point values is earned.
    earnJobPoints(man, hand.Id() == ItemLabel::Barley ? JobPointData::Type::StoreBarleyA : JobPointData::Type::StoreBarleyB);
    changedItem(hand.Id());
    return drop;
}

std::shared_ptr<DropData::DropInfo> DropData::GetBarley(HumanData* man, const GamePoint* point)
{
    if (!man || !isWheatCropDay() || !man->IsFarmerCostume()) {
        return nullptr;
    }
    std::shared_ptr<DropInfo> drop = firstBuyable(man, point, Kind::Delivery, false);
    // Collecting is free: no money moves. A null result means there was nothing to collect at the
    // point.
    if (drop) {
        man->AddItem(drop->ItemId(), 1);
        remove(drop);
        changedItem(drop->ItemId());
    }
    return drop;
}

std::shared_ptr<DropData::DropInfo> DropData::StoreInterior(HumanData* man, const GamePoint* point)
{
    if (!man || !man->IsPlayer()) {
        return nullptr;
    }
    const ItemData hand = man->HandItem();
    // Only an item with an interior record can be set up; anything else in the hand is refused
    // silently.
    if (!hand.IsExist() || !Master::GetInteriorRecord(hand.Id())) {
        return nullptr;
    }
    // This is the one refusal the player is told about, through an alert when the root services
    // exist. The piece stays in the hand.
    if (!isStoreEnable(point, false, true)) {
        if (RootServices* root = RootServices::Find()) {
            AlertButton close(SystemTextExt::GetText(SystemText::Close).value_or(""), std::function<void()>{},
                                          true, AtlasImage::button_foot_green, false, true);
            root->AddAlertPanel(RootServices::AlertType::Normal,
                                SystemTextExt::GetText(SystemText::CantPutAnyMoreInterior).value_or(""), std::move(close),
                                std::nullopt, true);
        }
        return nullptr;
    }
    man->AddItem(hand.Id(), -1);
    auto drop = append(hand.Id(), man->ManId(), *point, Kind::Interior);
    if (WorldData::Achievement()) {
        WorldData::Achievement()->SetComplete(AchievementData::Kind::FirstInterior);
    }
    changedItem(hand.Id());
    return drop;
}

std::shared_ptr<DropData::DropInfo> DropData::PickupInterior(HumanData* man, const GamePoint* point)
{
    if (!man || !man->IsPlayer()) {
        return nullptr;
    }
    std::shared_ptr<DropInfo> drop = Find(point, Kind::Interior);
    if (!drop) {
        return nullptr;
    }
    man->AddItem(drop->ItemId(), 1);
    remove(drop);
    changedItem(drop->ItemId());
    return drop;
}

bool DropData::RescuePointInterior(uint32_t what, const GamePoint* old, const GamePoint* now)
{
    if (what == 0 || !old || !now || old->SamePoint(now)) {
        return false;
    }
    // The drop itself is moved, not put anew, so its owner and date stay and no bag is touched.
    // The limits of isStoreEnable are not asked.
    std::shared_ptr<DropInfo> drop = Find(old, Kind::Interior);
    if (!drop) {
        return false;
    }
    drop->ChangePoint(*now);
    changed = true;
    return true;
}

std::shared_ptr<DropData::DropInfo> DropData::FindBazaar(HumanData* man, bool food) const
{
    if (!man || !isBazaarDay()) {
        return nullptr;
    }
    DropList candidates;
    for (const auto& d : listDrops) {
        // Only goods the man can have today get in, which includes the money test.
        if (d->IsBuy(man, Kind::Bazaar, true)) {
            candidates.push_back(d);
        }
    }
    if (candidates.empty()) {
        return nullptr;
    }
    const auto pick = [](const DropList& list) -> std::shared_ptr<DropInfo> {
        if (list.empty()) {
            return nullptr;
        }
        // The size is passed as the upper bound, so the indexing relies on RangeRandom leaving
        // that bound out: for three drops the index must be 0, 1 or 2.
        return list[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(list.size())))];
    };
    if (!food) {
        return pick(candidates);
    }
    // A search for food takes table food first and then a lunch that suits the man's age. If there
    // is neither, the answer is null even though other goods are for sale.
    DropList table;
    for (const auto& d : candidates) {
        if (d->Item().IsTableFood()) {
            table.push_back(d);
        }
    }
    if (!table.empty()) {
        return pick(table);
    }
    DropList lunches;
    for (const auto& d : candidates) {
        const MasterItem* row = d->Item().Item();
        if (row && row->IsLunch() && (man->IsAdult() ? row->IsAdult() : row->IsChild())) {
            lunches.push_back(d);
        }
    }
    return pick(lunches);
}

// ---- Day clean-ups ----

void DropData::forgetBazaarPlaces(const GamePoint* point)
{
    for (engine::GameObject* stand : fieldObjects(WorldData::Tag::Bazaar)) {
        Zone* zone = stand->GetComponent<Zone>();
        const GamePoint* at = zone ? zone->ItemPoint() : nullptr;
        // A null point clears every stand that shows something; otherwise only the stands at that
        // point are cleared.
        if (zone && zone->IsExistInfo() && (!point || (at && at->SamePoint(point)))) {
            zone->SetInfo(nullptr);
        }
    }
}

void DropData::RecalledBazaar()
{
    if (listDrops.empty()) {
        return;
    }
    std::shared_ptr<HumanData> seller = shopMan();
    const bool playerSells = seller && seller->IsPlayer();
    for (const auto& d : listDrops) {
        if (d->DropKind() == Kind::Bazaar && playerSells) {
            // Unsold goods go back only to a player who is the shop man; those of another seller
            // are simply removed. This must run before RemoveAll, which empties the list it reads.
            seller->AddItem(d->Item(), false);
        }
    }
    RemoveAll(Kind::Bazaar);
    if (playerIn(AreaName::area_fountainpark)) {
        forgetBazaarPlaces(nullptr);
    }
}

void DropData::cleanupFarmTable(Kind kind)
{
    if (listDrops.empty()) {
        return;
    }
    HumanData* player = WorldData::PlayerData();
    // Only tables in the player's area need a new look, and the test has to come before RemoveAll,
    // while the drops can still be found.
    if (player && !listOf(player->NowArea(), kind).empty()) {
        for (engine::GameObject* table : fieldObjects(WorldData::Tag::FarmTable)) {
            if (engine::GameObject* shown = table->FindChild("1")) {
                engine::Destroy(shown);
            }
            // The shown object is replaced by an empty one of the same name, so the table still
            // has a child "1" for the next search.
            engine::GameObject::Create("1", table);
        }
    }
    RemoveAll(kind);
}

// Removes these items from three places in turn: the drop list, the scene objects and the bags of
// the citizens. The bags are gone through even when none lay on the ground.
void DropData::CleanupGibble()
{
    const bool anyTicket = std::any_of(listDrops.begin(), listDrops.end(), [](const auto& d) { return d->IsGibble(); });
    if (anyTicket) {
        std::erase_if(listDrops, [](const auto& d) { return d->IsGibble(); });
        changed = true;
        for (engine::GameObject* place : fieldObjects(WorldData::Tag::DropItem)) {
            const auto* item = place->GetComponent<ZoneDropItem>();
            if (item && std::ranges::find(ItemLabel::Gibbles(), item->ItemId()) != ItemLabel::Gibbles().end()) {
                engine::Destroy(place);
            }
        }
    }
    if (!WorldData::Companys()) {
        return;
    }
    for (const auto& [id, man] : WorldData::Companys()->DictHumans()) {
        // The dead and PvP enemies keep what they carry.
        if (!man || !man->IsLiving() || man->IsEnemyPvP()) {
            continue;
        }
        for (const uint32_t ticket : ItemLabel::Gibbles()) {
            const int32_t count = man->FindBagItem(ticket).Count();
            if (count > 0) {
                man->AddItem(ticket, -count);
            }
        }
    }
}

void DropData::CleanupDustFood()
{
    HumanData* player = WorldData::PlayerData();
    if (!player || !player->IsManual()) {
        return;
    }
    // A separate list that shares ownership of its drops, so Pickup can remove them from the main
    // list while the loop below runs.
    DropList foods = listOf(player->NowArea(), Kind::Food);
    for (engine::GameObject* table : fieldObjects(WorldData::Tag::Table)) {
        Zone* zone = table->GetComponent<Zone>();
        const GamePoint* at = zone && zone->IsExistInfo() ? zone->ItemPoint() : nullptr;
        if (at) {
            // Food lying where a table has something on show is struck off and so stays; only the
            // rest is cleared away.
            std::erase_if(foods, [at](const auto& d) { return d->Point() && d->Point()->SamePoint(at); });
        }
    }
    for (const auto& d : foods) {
        // Pickup keeps its own rules: it takes the first drop at the point, and with a full stack
        // the food stays on the ground.
        Pickup(player, d->Point().get());
    }
}

// ---- Drops file ----

bool DropData::Save5792() const
{
    // The order written here must be the order Load5792 reads: the count, then for each drop its
    // id, kind, owner, point and date, and the incubators last.
    SaveManager::Write(static_cast<int32_t>(listDrops.size()));
    for (const auto& d : listDrops) {
        SaveManager::Write(d->ItemId());
        SaveManager::Write(static_cast<uint8_t>(d->DropKind()));
        SaveManager::Write(d->Owner());
        // Tells the reader that a point follows; Load5792 reads a point only after a true.
        SaveManager::Write(true);
        d->Point()->Save5792();
        SaveManager::Write(&d->Date());
    }
    // Without incubators an empty set is written, because the reader expects their block in any
    // case.
    const auto& incubators = WorldData::IncubatorDatas();
    (incubators ? *incubators : IncubatorData()).Save5792();
    return !SaveManager::IsError();
}

bool DropData::Load5792()
{
    listDrops.clear();
    const int32_t count = SaveManager::ReadInt();
    // The shortest record is an id of 0.
    const int32_t reads = SaveManager::CheckCount(count, 4) ? count : 0;
    for (int32_t i = 0; i < reads && !SaveManager::IsError(); ++i) {
        const uint32_t id = SaveManager::ReadUInt();
        // An id of 0 is a whole record by itself: nothing else is read for it, and the next id
        // follows directly.
        if (id == 0) {
            continue;
        }
        const auto kind = static_cast<Kind>(SaveManager::ReadByte());
        const uint32_t owner = SaveManager::ReadUInt();
        std::shared_ptr<GamePoint> point = SaveManager::ReadBool() ? GamePoint::Load5792() : nullptr;
        std::shared_ptr<GameDate> date = SaveManager::ReadGameDate();
        // Stops before a half-read record gets into the list; the drops read until then remain.
        if (SaveManager::IsError()) {
            break;
        }
        if (!point) {
            point = std::make_shared<GamePoint>();
        }
        // Made directly and not through append, which would give the drop today's date in place of
        // the saved one.
        listDrops.push_back(std::make_shared<DropInfo>(id, owner, *point, GameDate(date ? date->Value() : 0), kind));
    }
    WorldData::SetIncubatorDatas(IncubatorData::Load5792());
    changed = false;
    return !SaveManager::IsError();
}

bool DropData::Save(bool save)
{
    // False also means that there was nothing to save, so it is not always a failure. The save
    // flag forces the writing.
    if (!save && !IsChanged()) {
        return false;
    }
    if (!SaveManager::CreateOpen(WorldData::GetSaveFileName(WorldData::SaveFileName::Drops), true, false)) {
        SaveManager::Dispose();
        return false;
    }
    const bool written = Save5792();
    // Closed in its own statement, so the stream is closed even when the writing failed.
    const bool closed = SaveManager::CloseSave();
    return written && closed;
}

int32_t DropData::Load(bool /*new5792*/)
{
    // Only the current format is read; slots of the object-stream generation fail the load.
    if (!SaveManager::LoadOpen(WorldData::GetSaveFileName(WorldData::SaveFileName::Drops), true)) {
        SaveManager::Dispose();
        return -1;
    }
    const bool read = Load5792();
    const bool closed = SaveManager::Dispose();
    changed = false;
    // Returns the number of drops, so 0 is a good load of an empty list and only -1 is a failure.
    return read && closed ? static_cast<int32_t>(listDrops.size()) : -1;
}

} // namespace kingdom
