// Human: whether a citizen may act at a zone, the dispatch by the zone's tag, and the shop, board, desk, contest, stair and crafting places.
#include "field/actors/Human.h"

#include "battle/DragonDropCup.h"
#include "behaviour/AutoCollectionManager.h"
#include "core/util/EngineUtility.h"
#include "economy/FruitData.h"
#include "economy/DropData.h"
#include "economy/KitchenData.h"
#include "economy/ShopData.h"
#include "field/AbstractController.h"
#include "field/Zone.h"
#include "field/zones/ZoneBed.h"
#include "field/zones/ZoneBgmTable.h"
#include "field/zones/ZoneChair.h"
#include "field/zones/ZoneDoorPlate.h"
#include "field/zones/ZoneExit.h"
#include "field/zones/ZoneGarden.h"
#include "field/zones/ZoneInterior.h"
#include "field/zones/ZoneItemPlaces.h"
#include "field/zones/ZoneStarFlower.h"
#include "field/zones/ZoneTable.h"
#include "master/Master.h"
#include "master/MasterLimitedEvent.h"
#include "people/looks/AccessoryData.h"
#include "server/features/PremiumData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "society/CompanyData.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/contests/TournamentPanel.h"
#include "ui/screens/life_town/gacha/GachaPanel.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Tag = WorldData::Tag;
using Code = ActionData::ActionCode;

// The static cast is enough because the argument is already a HumanData and shared_from_this()
// only hands back a base pointer. The record must be non-null and already owned by a shared_ptr;
// for one that nobody owns, shared_from_this() throws.
std::shared_ptr<HumanData> shared(HumanData* man)
{
    return std::static_pointer_cast<HumanData>(man->shared_from_this());
}

// Answers false while there is no save or no current day, so Tournament2 and League then count as
// open and Tournament1 shows its ordinary mode.
bool isDDCupYearToday()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->Today() && info->Today()->IsDDCupYear();
}

// Both ends belong to the range. The test compares the numeric values of the enum, so the ranges
// used here depend on how the tags are numbered: a new tag numbered between two ends joins that
// range without any change in this file.
bool inTags(Tag tag, Tag first, Tag last)
{
    return static_cast<int32_t>(tag) >= static_cast<int32_t>(first) && static_cast<int32_t>(tag) <= static_cast<int32_t>(last);
}

// A tag that passes here is handled before the switches of IsCanZoneAction and ZoneAction, so a
// case for it in either switch would not be reached.
bool isGardenTag(Tag tag)
{
    return tag == Tag::Garden || inTags(tag, Tag::TropicalBee, Tag::Wheat) || tag == Tag::HouseWheat ||
           tag == Tag::HouseVegetable;
}

// The two figure tags are named one by one because the range ends at InteriorTabletop. As with the
// garden tags, a match is answered before both switches.
bool isInteriorZoneTag(Tag tag)
{
    return inTags(tag, Tag::InteriorWall, Tag::InteriorTabletop) || tag == Tag::InteriorFigureL ||
           tag == Tag::InteriorFigureM;
}

// A panel opener's answer: null when the screen did not open (its opener refused or found no template).
bool opened(const engine::GameObject* panel) { return panel != nullptr; }

} // namespace

// Gives the current action zone only if it carries the wanted tag and this citizen also stays in
// it. Callers get null when one of these fails, not some other zone.
Zone* Human::stayActionZone(WorldData::Tag tag)
{
    Zone* zone = CurrentActionZone();
    return zone && zone->Tag() == tag && IsStayZone(zone) ? zone : nullptr;
}

// The motion is set on the record, not on the model, with an empty second argument and no action
// code. Without a record nothing happens.
void Human::playWorkingMotion(AnimalData::WorkingMotions motion)
{
    if (AnimalData* self = humanData()) {
        self->SetWorkingMotion(motion, {}, Code::None);
    }
}

// Sets the item that is already in the hand once more, so the record's setter runs again although
// the item stays the same.
void Human::refreshHandItem()
{
    if (HumanData* me = humanData()) {
        me->SetHandItem(me->HandItem(), true);
    }
}

// Children are refused for every tag. Tag::Delivery itself needs no more than an adult, while the
// other places also need at least one item on the delivery list for their tag; a missing list and
// an empty one both refuse.
bool Human::isCanDelivery(WorldData::Tag tag)
{
    HumanData* me = humanData();
    if (!me || !me->IsAdult()) {
        return false;
    }
    if (tag == Tag::Delivery) {
        return true;
    }
    const std::optional<std::vector<ItemData>> list = me->GetItemDeliveryList(tag);
    return list && !list->empty();
}

// Needs the farmer costume and no LadaGrass carried yet. The area may hold at most 7 feeds
// beforehand: with 7 lying there the action is allowed, with 8 it is refused. When there is no
// drop data the count is skipped and the answer is yes.
bool Human::isCanFodderAction()
{
    HumanData* me = humanData();
    if (!me || !me->IsFarmerCostume() || me->IsHaveItem(ItemLabel::LadaGrass)) {
        return false;
    }
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    return !drops || drops->FindFeeds(me->NowArea()).size() < 8;
}

// Only the type of the zone is tested here; a garden tag on a zone of another class is refused.
bool Human::isCanGardenAction(Zone* zone) { return dynamic_cast<ZoneGarden*>(zone) != nullptr; }

// The granary itself decides what this citizen would do there. Delivering follows the general
// delivery rule, and taking seed is refused while he still has WheatSeed, so he can't take a
// second lot.
bool Human::isCanGranaryAction(Zone* zone)
{
    auto* granary = dynamic_cast<ZoneGranary*>(zone);
    if (!granary) {
        return false;
    }
    HumanData* me = humanData();
    switch (granary->GetActionType(me)) {
    case ZoneGranary::ActionType::DeliveryWheat:
        return isCanDelivery(Tag::Granary);
    case ZoneGranary::ActionType::TakeWheatSeed:
        return me && !me->IsHaveItem(ItemLabel::WheatSeed);
    default:
        return false;
    }
}

// Shared by chairs and the piano. The seat names the action for this citizen, and None refuses; a
// player already playing the piano gets None, so he isn't offered it again.
bool Human::isCanChairAction(Zone* zone)
{
    auto* chair = dynamic_cast<ZoneChair*>(zone);
    return chair && chair->GetActionType(humanData()) != ZoneChair::ActionType::None;
}

// The cast comes first, so a null zone ends the test before IsStayCharacter() is called on it. An
// occupied bed is refused.
bool Human::isCanBedAction(Zone* zone) { return dynamic_cast<ZoneBed*>(zone) != nullptr && !zone->IsStayCharacter(); }

// The citizen must stand, and then one of four grounds is enough. For example, a player without
// premium and away from home may still act where the spot offers Pickup, while another citizen in
// the same place is refused. IsPremium() takes no citizen, so it counts for whoever is asked
// about.
bool Human::isCanStarInteriorAction(Zone* zone)
{
    HumanData* me = humanData();
    auto* spot = dynamic_cast<ZoneInterior*>(zone);
    if (!spot || !me || !me->IsStanding()) {
        return false;
    }
    return PremiumData::IsPremium() || me->IsArrivedHome() ||
           WorldData::LoadCurrentAreaName() == AreaName::area_reference2 ||
           (IsPlayer() && spot->GetActionType(me) == ZoneInterior::ActionType::Pickup);
}

// Putting food down is open to whoever the table offers it to. Eating also needs the zone to have
// its info, and the item on it must be something this citizen can eat.
bool Human::isCanTableAction(Zone* zone)
{
    auto* table = dynamic_cast<ZoneTable*>(zone);
    if (!table) {
        return false;
    }
    switch (table->GetActionType(humanData())) {
    case ZoneTable::ActionType::PutFood:
        return true;
    case ZoneTable::ActionType::EatFood:
        return zone->Info() && IsCanEatTableFood(zone->Info()->Item());
    default:
        return false;
    }
}

// Player only, and only while a limited event is active today and has a job. The bag must also
// hold at least one item that recovers fatigue.
bool Human::isCanFeyCollectAction()
{
    HumanData* me = humanData();
    if (!IsPlayer() || !me) {
        return false;
    }
    const MasterLimitedEvent* event = Master::GetLimitedEventRecord();
    if (!event || !event->IsActiveDate() || !event->IsJob()) {
        return false;
    }
    return me->FindBagItem([](const ItemData& item) { return item.IsFatigueRecovery(); }).IsExist();
}

// A zone that gives no action name for this citizen is refused before its tag is looked at.
// ZoneAction asks this first, so rules placed here hold both for offering an action and for
// starting it.
bool Human::IsCanZoneAction(Zone* zone)
{
    HumanData* me = humanData();
    if (!zone || !zone->GetActionName(me)) {
        return false;
    }
    const Tag tag = zone->Tag();
    if (isGardenTag(tag)) {
        return isCanGardenAction(zone);
    }
    if (isInteriorZoneTag(tag)) {
        return isCanStarInteriorAction(zone);
    }
    switch (tag) {
    case Tag::MakeCheese:
        return me && me->IsFarmerCostume();
    case Tag::MatureCheese:
        // Costume and goods are separate conditions: the right costume with nothing to deliver is
        // refused, and so is the reverse. ExtractPerfume and BlastFurnace follow the same pattern.
        return me && me->IsFarmerCostume() && isCanDelivery(Tag::MatureCheese);
    case Tag::MakeCraft:
        return me && me->IsStrikerCostume();
    case Tag::MakeMedicine:
        return me && me->IsGunnerCostume();
    case Tag::Loom:
        return me && me->IsKnightCostume();
    case Tag::MakePerfume:
        return me && me->IsTempleCostume();
    case Tag::ExtractPerfume:
        return me && me->IsTempleCostume() && isCanDelivery(Tag::ExtractPerfume);
    case Tag::BlastFurnace:
        return me && me->IsStrikerCostume() && isCanDelivery(Tag::BlastFurnace);
    case Tag::Kitchen:
        return me && me->IsArrivedHome();
    case Tag::Fodder:
        return isCanFodderAction();
    case Tag::Fruit:
        return FruitData::TestGetFruit(me);
    case Tag::Basket:
        return FruitData::TestGetBasket(me);
    case Tag::StockApple:
        return FruitData::IsEnable() && isCanDelivery(Tag::StockApple);
    case Tag::Granary:
        return isCanGranaryAction(zone);
    case Tag::StarFlower: {
        auto* flower = dynamic_cast<ZoneStarFlower*>(zone);
        return flower && flower->IsHit();
    }
    case Tag::Delivery:
        return isCanDelivery(Tag::Delivery);
    case Tag::Chair:
        return isCanChairAction(zone);
    case Tag::Piano:
        // The same seat rule as a chair, but closed to everyone except the player.
        return IsPlayer() && isCanChairAction(zone);
    case Tag::Bed:
        return isCanBedAction(zone);
    case Tag::Table:
        return isCanTableAction(zone);
    case Tag::Tournament2:
    case Tag::League:
        // Both contests close in a DDCup year. Tournament1 has no case here and stays open, since
        // ZoneAction switches its panel to the DDCup mode instead.
        return !isDDCupYearToday();
    case Tag::Incubator:
    case Tag::AdsItem:
    case Tag::Gramophone:
        return IsPlayer();
    case Tag::FeyCollect:
        return isCanFeyCollectAction();
    case Tag::RiverCollect:
        return me && me->IsChild();
    default:
        // Tags without a rule of their own are allowed. A yes here doesn't promise that something
        // starts: ZoneAction still answers false for many of them when the citizen isn't the
        // player.
        return true;
    }
}

// Checks, prepares, then dispatches by tag. The tag families are tested before the switch, and for
// most panels the result tells whether the screen really opened.
bool Human::ZoneAction(Zone* zone)
{
    // This also rejects a null zone, so the zone can be used without another test below.
    if (!IsCanZoneAction(zone)) {
        return false;
    }
    // Runs for every action that passed the check, before it is known whether the chosen action
    // starts; a later false doesn't take it back.
    prepareZoneAction(zone);
    HumanData* me = humanData();
    // May be null when no interface is present, so each case that opens a panel tests it before
    // use.
    AbstractRoot* root = AbstractRoot::Find();
    const bool player = IsPlayer();
    const Tag tag = zone->Tag();
    if (isGardenTag(tag)) {
        return startGardenAction(zone, false);
    }
    if (isInteriorZoneTag(tag)) {
        return startInteriorAction(zone);
    }
    // Boards and door plates are whole ranges of tags, so they are caught here and have no case in
    // the switch.
    if (inTags(tag, Tag::Board1, Tag::Board7)) {
        return startBoardAction(tag);
    }
    if (inTags(tag, Tag::DoorPlate1, Tag::DoorPlate10)) {
        auto* plate = dynamic_cast<ZoneDoorPlate*>(zone);
        // The tests run from left to right and the panel is opened last, so nothing is created
        // when an earlier condition fails.
        return player && root && plate && WorldData::IsDoorPlateTag(tag) && opened(root->AddDoorPlatePanel(plate));
    }
    switch (tag) {
    case Tag::MakeCheese:
        return startMakeCheeseAction(zone);
    case Tag::MakeCraft:
        return startMakeCraftAction(zone);
    case Tag::MakeMedicine:
        return startMakeMedicineAction(zone);
    case Tag::Kitchen:
        return startKitchenAction(zone);
    case Tag::Loom:
        return startLoomAction(zone);
    case Tag::MakePerfume:
        return startMakePerfumeAction(zone);
    case Tag::MatureCheese:
        return startMatureCheeseAction(zone);
    case Tag::Delivery:
        return startDeliveryAction(zone);
    case Tag::ExtractPerfume:
        return startExtractPerfumeAction(zone);
    case Tag::BlastFurnace:
        return startBlastFurnaceAction(zone);
    case Tag::DropItem:
        return startDropItemAction(zone);
    case Tag::Fishing:
        return startFishingAction(zone);
    case Tag::StarFlower:
        return startStarFlowerAction(zone);
    case Tag::FeyCollect:
        return startFeyCollect(zone);
    case Tag::Herb:
    case Tag::Mine:
    case Tag::Plant:
        // Automatic collecting is switched on before the gathering starts. The achievement is the
        // player's alone and is marked before startGather, so it counts whatever startGather
        // answers.
        AutoCollectionManager::SetEnable(me);
        if (player) {
            if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
                achievement->SetComplete(AchievementData::Kind::QuestGather);
            }
        }
        return startGather(zone);
    // Only children get this far, by the rule in IsCanZoneAction. Unlike the herb, mine and plant
    // places, the river doesn't touch the achievement.
    case Tag::RiverCollect:
        AutoCollectionManager::SetEnable(me);
        return startGather(zone);
    case Tag::Feed:
        return startFeedAction(zone);
    case Tag::Fodder:
        return startFodderAction(zone);
    case Tag::Fruit:
        return startFruitAction(zone);
    case Tag::Basket:
        return startBasketAction(zone);
    case Tag::StockApple:
        return startStockAppleAction(zone);
    case Tag::Granary:
        return startGranaryAction(zone);
    case Tag::FarmTable:
        return startFarmTableAction(zone);
    case Tag::Bazaar:
        return startBazaarAction(zone);
    case Tag::Table:
        return startTableAction(zone);
    case Tag::Shop1:
    case Tag::Shop2:
    case Tag::Shop3:
    case Tag::Shop4:
    case Tag::Shop5:
    case Tag::Shop6:
    case Tag::Shop9:
        // The shop id is the tag's number less 22, so a tag with value 28 opens shop 6.
        // Renumbering the shop tags without changing this offset would send citizens to the wrong
        // shops.
        return startShopAction(static_cast<uint32_t>(tag) - 22);
    case Tag::Receipt1:
        return startReceipt1Action();
    case Tag::Receipt2:
        return startReceipt2Action();
    case Tag::Gibble:
        if (player) {
            return root && opened(root->AddGibbleListPanel());
        }
        // A citizen who isn't the player goes through the cup's own entry instead of a panel. The
        // answer is true even when there is no cup data, so for him the visit always counts as
        // done.
        if (const std::shared_ptr<CompanyData>& companys = WorldData::Companys(); me && companys && companys->DDCup) {
            companys->DDCup->GibblePanelNPC(shared(me));
        }
        return true;
    case Tag::Engage:
        return player && root && opened(root->AddWeddingReservationPanel(nullptr));
    case Tag::Register:
        return player && root && opened(root->AddRegisterPanel());
    case Tag::Smith:
        return startSmithAction();
    case Tag::Tournament1:
        // The place is the same every year; only the mode of the panel depends on whether today
        // falls in a DDCup year.
        return player && root &&
               opened(root->AddTournamentPanel(isDDCupYearToday() ? TournamentPanel::Mode::DDCup
                                                                     : TournamentPanel::Mode::KnightsChivalric));
    case Tag::Tournament2:
        return startTournament2Action();
    case Tag::League:
        return startLeagueAction();
    case Tag::FarmPlate:
        return startFarmPlateAction();
    case Tag::BookShelf:
        if (player) {
            return root && opened(root->AddBookListPanel());
        }
        // For citizens other than the player the visit is only a motion, with no panel and no
        // choice of book.
        playWorkingMotion(AnimalData::WorkingMotions::WorkTop);
        return true;
    case Tag::Chair:
    case Tag::Piano:
    case Tag::Bed:
    case Tag::Bathing:
    case Tag::Praying:
        if (tag == Tag::Piano && !player) {
            return false;
        }
        // The five resting places share the outer case, and the inner switch separates them. Its
        // default takes both Chair and Piano, so the player sits down at the piano just as on a
        // chair.
        switch (tag) {
        case Tag::Bed:
            return startBedAction(zone);
        case Tag::Bathing:
            return startBathingAction(zone);
        case Tag::Praying:
            return StartPraying(zone);
        default:
            return startChairAction(zone);
        }
    case Tag::StairUp:
    case Tag::StairDown:
        return startStairAction(zone);
    case Tag::Map:
        return player && root && opened(root->AddMapPanel());
    case Tag::CostumeGacha:
        return player && root && opened(root->AddCostumeGachaPanel());
    case Tag::ItemRecycle:
        return player && root && opened(root->AddItemToAmberListPanel(nullptr));
    case Tag::TradeShop1:
        return player && root && opened(root->AddGachaMenuPanel(GachaPanel::Mode::Amber));
    case Tag::FightGacha:
        return player && root && opened(root->AddFightGachaPanel());
    case Tag::WeaponRecycle:
        return player && root && opened(root->AddWeaponRecycleListPanel(nullptr));
    case Tag::TradeShop3:
        return player && root && opened(root->AddTradeShopListPanel(3202, nullptr, std::nullopt));
    case Tag::Incubator:
        return player && root && opened(root->AddIncubatorPanel());
    case Tag::AdsItem:
        return player && root && opened(root->AddShopPanel(125, nullptr));
    case Tag::Gramophone: {
        // IsCanZoneAction has already limited this to the player; here he must also be in view and
        // have a record, because his hand is read next.
        if (!player || !IsView() || !me) {
            return false;
        }
        const ItemData hand = me->HandItem();
        // With a record in hand the music changes at once and no list opens. The item's
        // EffectValue() is the index of the tune, so a value of 3 asks the table for tune 3. With
        // anything else in hand, or nothing, the selection list opens.
        if (hand.IsExist() && hand.IsRecord()) {
            if (AbstractController* controller = AbstractController::GetInstance()) {
                controller->SetOverwriteBgmGramophone(
                    ZoneBgmTable::GetBgmGramophoneName(static_cast<int32_t>(hand.EffectValue())));
            }
            return true;
        }
        return root && opened(root->AddItemBgmSelectListPanel());
    }
    default:
        return false;
    }
}

// Every path answers true, so the result says nothing about a purchase. The player gets a panel,
// while other citizens trade at once through ShopData.
bool Human::startShopAction(uint32_t shopId)
{
    HumanData* me = humanData();
    if (!me) {
        return true;
    }
    if (IsPlayer()) {
        if (AbstractRoot* root = AbstractRoot::Find()) {
            // Shop 6 is special on both sides: the player gets the offline action list instead of
            // a shop panel, and other citizens choose a weapon below instead of a random item.
            if (shopId == 6) {
                root->OpenOfflineActionList(false);
            } else {
                root->AddShopPanel(shopId, nullptr);
            }
        }
        return true;
    }
    ShopData::Row bought;
    if (shopId == 6) {
        bought = ShopData::ChoiceWeaponAndBuy(me, 6);
    } else {
        // When the bag is at its limit he first tries to sell. A sale ends the visit; if nothing
        // was sold he goes on and buys all the same.
        if (me->IsLimitBag() && ShopData::ChoiceItemAndSale(me)) {
            return true;
        }
        bought = ShopData::ChoiceRandomAndBuy(me, shopId, 1);
    }
    if (!bought || !bought->IsItem()) {
        return true;
    }
    // From here on the hand is read, not the bought row. An accessory there may be put on at once;
    // face masks are left out.
    const ItemData hand = me->HandItem();
    if (!hand.IsExist() || !hand.IsAccessory() || hand.IsFaceMask()) {
        return true;
    }
    const AccessoryType type = hand.GetAccessoryType();
    const std::shared_ptr<AccessoryData> accessory = me->Accessory();
    // An equip value of 0 means nothing of this type is worn. What he already wears is not
    // replaced, and a citizen without accessory data counts as wearing nothing.
    if (accessory && accessory->GetCurrentEquip(type) != 0) {
        return true;
    }
    // Glasses are only for citizens who are both diligent and passive; one of the two traits is
    // not enough.
    if (type == AccessoryType::Glass && !(me->IsDiligence() && me->IsPassive())) {
        return true;
    }
    // About one time in four he puts it on: a draw of 8 leaves remainder 0 and he wears it, while
    // 9, 10 and 11 leave it in his hand.
    if (EngineUtility::Random() % 4 == 0) {
        me->UseHandItem(true);
    }
    return true;
}

// Only the player can use a board. Unlike the panel cases in ZoneAction, a known board answers
// true without looking at what the opener returned.
bool Human::startBoardAction(WorldData::Tag tag)
{
    if (!IsPlayer()) {
        return false;
    }
    AbstractRoot* root = AbstractRoot::Find();
    switch (tag) {
    case Tag::Board1:
        if (root) {
            root->AddKnightsMenuPanel();
        }
        break;
    case Tag::Board2:
        if (root) {
            root->AddStrikersMenuPanel();
        }
        break;
    case Tag::Board3:
        if (root) {
            root->AddGunnersMenuPanel();
        }
        break;
    case Tag::Board4:
        if (root) {
            root->AddFarmersMenuPanel();
        }
        break;
    case Tag::Board5:
        if (root) {
            root->AddSchoolMenuPanel();
        }
        break;
    case Tag::Board6:
        if (root) {
            root->AddParliamentaryPanel();
        }
        break;
    case Tag::Board7:
        if (root) {
            root->AddGossipMenuPanel();
        }
        break;
    default:
        // Leaves before the sound, so a tag that isn't a board stays silent.
        return false;
    }
    playSE("se_winopen");
    return true;
}

bool Human::startReceipt1Action()
{
    HumanData* me = humanData();
    if (IsPlayer()) {
        if (AbstractRoot* root = AbstractRoot::Find()) {
            root->AddKnightReceiptPanel();
        }
        return true;
    }
    // Another citizen may enter only while his record shows the ReceiptK action; just standing at
    // the desk isn't enough. After that the knights' company decides, and its answer is passed on.
    if (!me || me->ViewAction() != Code::ReceiptK) {
        return false;
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    return companys && companys->Knights && companys->Knights->AddChoiceEntry(shared(me));
}

bool Human::startReceipt2Action()
{
    HumanData* me = humanData();
    if (IsPlayer()) {
        if (AbstractRoot* root = AbstractRoot::Find()) {
            root->AddGunnerReceiptPanel();
        }
        return true;
    }
    if (!me || me->ViewAction() != Code::ReceiptG) {
        return false;
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys || !companys->Gunners) {
        return false;
    }
    // A negative result from AddCandidate means he was not taken. The list is then asked again, so
    // true is given only if he really stands among the candidates.
    return companys->Gunners->AddCandidate(shared(me), false) >= 0 && companys->Gunners->IsCandidate(me);
}

bool Human::startTournament2Action()
{
    AbstractRoot* root = AbstractRoot::Find();
    // Repeats the year test of IsCanZoneAction, so a direct call is also refused in a DDCup year.
    // startLeagueAction does the same.
    if (isDDCupYearToday() || !IsPlayer() || !root) {
        return false;
    }
    return opened(root->AddTournamentPanel(TournamentPanel::Mode::KnightsChoose));
}

bool Human::startLeagueAction()
{
    AbstractRoot* root = AbstractRoot::Find();
    if (isDDCupYearToday() || !IsPlayer() || !root) {
        return false;
    }
    return opened(root->AddLeaguePanel());
}

bool Human::startFarmPlateAction()
{
    if (IsPlayer()) {
        if (AbstractRoot* root = AbstractRoot::Find()) {
            root->AddFarmPlateListPanel();
        }
    }
    // The answer depends only on who acts: true for the player, false for everyone else.
    return IsPlayer();
}

// Up and down work alike; the marker of the stair alone decides where the player goes. He walks
// there by SetDestination and isn't moved at once. A zone that is no stair, or a stair without a
// marker, refuses.
bool Human::startStairAction(Zone* zone)
{
    auto* stair = dynamic_cast<ZoneStair*>(zone);
    engine::GameObject* marker = stair ? stair->TargetMarker() : nullptr;
    if (!IsPlayer() || !marker) {
        return false;
    }
    SetDestination(marker->GetTransform().Position());
    playSE("se_step");
    if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
        achievement->SetComplete(AchievementData::Kind::FirstStair);
    }
    return true;
}

// The common end of the six crafting places. The player gets the recipe list for the place, while
// another citizen makes one random recipe once, or nothing when none is found for him.
void Human::exeFusionAction(FusionPlace place)
{
    HumanData* me = humanData();
    if (!me) {
        return;
    }
    if (IsPlayer()) {
        if (AbstractRoot* root = AbstractRoot::Find()) {
            root->AddItemFusionListPanel(place, false, false, nullptr);
        }
        return;
    }
    // The shared pointer keeps the recipe alive during Cooking, which only receives the raw
    // pointer.
    if (const std::shared_ptr<MasterItemFusion> recipe = KitchenData::PickupRandomOne(me, place)) {
        KitchenData::Cooking(me, recipe.get(), 1);
    }
}

// The comma expression runs the crafting and then yields true, so these six functions answer
// whether there was a zone, not whether a panel opened or something was made. A null zone stops at
// && and nothing runs.
bool Human::startKitchenAction(Zone* zone) { return zone && (exeFusionAction(FusionPlace::Kitchen), true); }
bool Human::startLoomAction(Zone* zone) { return zone && (exeFusionAction(FusionPlace::Loom), true); }
bool Human::startMakeCraftAction(Zone* zone) { return zone && (exeFusionAction(FusionPlace::Craft), true); }
bool Human::startMakeMedicineAction(Zone* zone) { return zone && (exeFusionAction(FusionPlace::Medicine), true); }
bool Human::startMakeCheeseAction(Zone* zone) { return zone && (exeFusionAction(FusionPlace::Cheese), true); }
bool Human::startMakePerfumeAction(Zone* zone) { return zone && (exeFusionAction(FusionPlace::Perfume), true); }

bool Human::startSmithAction()
{
    if (IsPlayer()) {
        if (AbstractRoot* root = AbstractRoot::Find()) {
            root->AddWeaponFusionPanel();
        }
        return true;
    }
    // For other citizens this is only the motion; the weapon itself is improved later, by
    // EndSmithAction.
    playWorkingMotion(AnimalData::WorkingMotions::WorkMiddle);
    return true;
}

void Human::EndSmithAction()
{
    if (HumanData* me = humanData()) {
        me->PowerupWeaponNPC();
    }
}

bool Human::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built once, at the first message, and shared by all citizens. That works because the
    // handlers capture nothing and get the citizen as self. The keys must match the sent message
    // names letter for letter.
    static const engine::MessageTable<Human> table{
        {"harvestRemoveYesButtonClick", [](Human& self, const std::any&) { self.harvestRemoveYesButtonClick(); }},
        {"useGrowFarmItemButtonClick", [](Human& self, const std::any&) { self.useGrowFarmItemButtonClick(); }},
        {"growFarmShopButtonClick", [](Human& self, const std::any&) { self.growFarmShopButtonClick(); }},
        {"endSleepAlertYesButtonClick", [](Human& self, const std::any&) { self.endSleepAlertYesButtonClick(); }},
        {"endSleepAlertNoButtonClick", [](Human& self, const std::any&) { self.endSleepAlertNoButtonClick(); }},
        {"sleepSaveServerButtonClick", [](Human& self, const std::any&) { self.sleepSaveServerButtonClick(); }},
        {"sleepSaveLocalButtonClick", [](Human& self, const std::any&) { self.sleepSaveLocalButtonClick(); }},
    };
    // Animal gets the message only when the table has not handled it, so a name listed here hides
    // a handler of the same name in Animal.
    return table.Dispatch(*this, name, argument) || Animal::HandleMessage(name, argument);
}

} // namespace kingdom
