// HumanData: the rules of the decision chain for goods, food, leisure, farm days, recruitment and the temple's succession, and the sweeping of dung.
#include "people/citizen/HumanData.h"

#include <algorithm>
#include <vector>

#include "battle/DragonDropCup.h"
#include "behaviour/ActionData.h"
#include "behaviour/Think8413.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "economy/DropData.h"
#include "economy/FarmData.h"
#include "economy/FruitData.h"
#include "economy/KitchenData.h"
#include "economy/ShopData.h"
#include "events/ScheduleSystem.h"
#include "events/schedule/ScheduleData.h"
#include "field/Animal.h"
#include "field/actors/Human.h"
#include "master/ItemType.h"
#include "master/MasterItem.h"
#include "master/MasterItemFusion.h"
#include "master/MasterShop.h"
#include "people/profile/FatigueData.h"
#include "people/profile/JobTitle.h"
#include "people/kinds/MofuData.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyTemple.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Hour = GameDate::Hour;
using Code = ActionData::ActionCode;
using Label = ScheduleSystem::EventLabel;

// Holds the single rules that the decision chain tries in turn: each checks its conditions, cheap
// refusals mostly first, and starts an action when they hold. A true result ends the chain, while
// false passes the turn on, even where something was already done, as when goods are sold during a
// time skip. Rules that handle items branch on IsView: a citizen on view needs an actor to play
// the motion, others have the effect applied straight to the data. Calendar, drops and companies
// come from WorldData and are tested for null before use.
int32_t kokuOf(const GameDate& now) { return static_cast<int32_t>(now.ValueKoku()); }

// Applications need two years of life left.
constexpr int16_t applicationLifeDays = 2 * GameDate::LimitDay;
// A gunner candidate goes on dungeon trips while a year of life is left.
constexpr int16_t candidateTripLifeDays = GameDate::LimitDay;
// The parameter the knights and the gunners look for.
constexpr int32_t recruitParam = 150;
// The pub takes no more bettors once this many beings are there.
constexpr int32_t pubCrowdLimit = 19;
// The dragon cup's subscription days and cash days.
constexpr int32_t gibbleSubscribeLastDay = 3;
// Both ends count, so cashing in runs for eight days, 21 to 28.
constexpr int32_t gibbleCashFirstDay = 21;
constexpr int32_t gibbleCashLastDay = 28;
// A bait taken from nothing comes five at a time.
constexpr int32_t baitStack = 5;

// One ticket of any listed kind is enough.
bool holdsTicket(const HumanData& man)
{
    const std::span<const uint32_t> tickets = ItemLabel::Gibbles();
    return std::any_of(tickets.begin(), tickets.end(), [&man](uint32_t id) { return man.CountItem(id) > 0; });
}

// The list must not be empty, as there would be no element to refer to. The result points into the
// list and lives no longer than it.
template <class T>
const T& drawOne(const std::vector<T>& list)
{
    return list[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(list.size())))];
}

} // namespace

// The order is a priority: getGayaArea takes the first label that has a usable event today, so
// moving an entry changes which event wins.
const std::array<ScheduleSystem::EventLabel, 3> HumanData::gayaChild{Label::Graduation, Label::Admission, Label::School};
const std::array<ScheduleSystem::EventLabel, 16> HumanData::gayaAdult{
    Label::MarriagePartA, Label::FarmerFestival, Label::StarDay,      Label::NewYear,
    Label::OpenDDCup,     Label::DragonDropCup1, Label::DragonBattle1, Label::OpenKnight,
    Label::KnightCup1,    Label::OpenChoose,     Label::ChooseCup1,   Label::Contest,
    Label::DragonSlayer,  Label::OpenStrikersLeague, Label::StrikersLeague1, Label::Festival1};

// ---- Temple succession ----

bool HumanData::thinkTempleRetire()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    // Companies and their temple part can both be absent, and the reference taken below needs
    // both.
    if (!IsTempleRetire() || !companys || !companys->Temples) {
        return false;
    }
    const CompanyTemple& temple = *companys->Temples;
    std::shared_ptr<HumanData> next;
    // The post held decides which search for a successor runs, and the sex must fit the post.
    // Someone who holds none of the four leaves at the last branch.
    if (IsMale() && temple.WhoPriestMaster() == ManId()) {
        next = scanNextPriestMaster();
    } else if (IsMale() && temple.WhoPriestSlave() == ManId()) {
        next = scanNextPriestSlave();
    } else if (IsFemale() && temple.WhoMikoMaster() == ManId()) {
        next = scanNextMikoMaster();
    } else if (IsFemale() && temple.WhoMikoSlave() == ManId()) {
        next = scanNextMikoSlave();
    } else {
        return false;
    }
    // The search may find nobody, so next is tested before it is used.
    return next && next->NowArea() != NowArea() && StartTalkMove(next.get());
}

// ---- Repeating a gathering motion ----

bool HumanData::retryWorkingMotion()
{
    const GameDate* now = WorldData::Today();
    const std::shared_ptr<ActionData>& action = GetActionData();
    Animal* actor = IsView() ? ViewObject() : nullptr;
    // These refusals come before the reset at the end, so at night or when tired the old action
    // stays recorded. Citizens who aren't on view have no actor to repeat the motion with.
    if (actor == nullptr || now == nullptr || now->IsNight() || !action || TestFatigueByGather()) {
        return false;
    }
    bool repeated = false;
    // The choice rests on the previous action, since the current one has already finished when the
    // chain runs.
    switch (action->OldActionCode()) {
    case Code::Fishing:
        if (actor->ZoneAction(WorldData::Tag::Fishing)) {
            // Fishing is the one case that adds fatigue here, and just after the motion has really
            // started.
            AddFatigue(FatigueData::Value(FatigueData::Type::Fishing), false);
            repeated = true;
        }
        break;
    case Code::PickFree:
        repeated = actor->ZoneAction(WorldData::Tag::Plant);
        break;
    case Code::Shearing:
        repeated = ActionData::GetShearingTargetMofu(NowArea()) && StartShearing(NowArea());
        break;
    case Code::Mine:
        repeated = actor->ZoneAction(WorldData::Tag::Mine);
        break;
    case Code::Herb:
        repeated = actor->ZoneAction(WorldData::Tag::Herb);
        break;
    case Code::RiverCollect:
        repeated = IsChild() && actor->ZoneAction(WorldData::Tag::RiverCollect);
        break;
    default:
        break;
    }
    if (repeated) {
        return true;
    }
    // Reached when the motion couldn't be repeated or the old action isn't a gathering one.
    // Clearing the old action keeps the next call from trying the same motion again; the data is
    // fetched anew because the reset comes in between.
    ResetAction();
    if (const std::shared_ptr<ActionData>& reset = GetActionData()) {
        reset->ClrOldAction();
    }
    return false;
}

// ---- Trade ----

bool HumanData::thinkSaleBazaar()
{
    // An id of 0 means that the owner has nothing chosen to sell.
    if (!IsShopOwnerEnable() || SelectOwnerSaleBazaar().Id() == 0) {
        return false;
    }
    return StartSaleBazaar();
}

bool HumanData::goCaravan()
{
    // Both a missing list and an empty one mean that there is nothing to fetch from the caravan.
    const std::optional<ShopData::ShopList> weapons = ShopData::BuyWeaponList(this, ShopData::CaravanShopId);
    return weapons && !weapons->empty() && setActionData(Code::ShopImport, this, AreaName::unknown);
}

bool HumanData::goToSaleItems()
{
    if (IsPlayer() || BagItemsCount() < limitBag()) {
        return false;
    }
    const std::optional<std::vector<ItemData>> sale = ShopData::ListSale(this);
    if (!sale || sale->empty()) {
        return false;
    }
    // In normal time the citizen goes to a shop. During a time skip the sale is settled on the
    // spot and false is returned, so the chain can still choose an action for the same turn.
    if (!WorldData::IsSkipping()) {
        return StartShop(0);
    }
    ShopData::ChoiceItemAndSale(this);
    return false;
}

void HumanData::shuffleDrop8313(std::span<uint32_t> list)
{
    // Lists of fewer than three entries keep their order.
    if (list.size() < 3) {
        return;
    }
    const auto drawn = static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(list.size())));
    // Moves one drawn entry to the end and closes the gap: with index 1 drawn, {a, b, c, d}
    // becomes {a, c, d, b}. Drawing the last index changes nothing. The caller's list is altered
    // in place, so the new order carries over to the next call.
    std::rotate(list.begin() + static_cast<std::ptrdiff_t>(drawn), list.begin() + static_cast<std::ptrdiff_t>(drawn) + 1,
                list.end());
}

ItemData HumanData::testHandDust(std::span<const uint32_t> list)
{
    // What is already in the hand wins over the order of the list. An id of 0 is skipped, so an
    // empty slot can't match an empty hand.
    const uint32_t hand = HandItemId();
    for (uint32_t id : list) {
        if (id != 0 && id == hand) {
            return HandItem();
        }
    }
    // Otherwise the first listed item that is carried is taken, with its whole count.
    for (uint32_t id : list) {
        if (const int32_t count = CountItem(id); count > 0) {
            return ItemData(id, count);
        }
    }
    return ItemData::None();
}

bool HumanData::thinkPutItem()
{
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    if (!drops) {
        return false;
    }
    // First case: a citizen on view with a full bag puts down something unneeded. If that isn't
    // possible, the littering rule below still gets its turn.
    if (IsView() && BagItemsCount() >= limitBag()) {
        const ItemData spare = unneededItem();
        Human* actor = HumanObject();
        if (spare.IsExist() && actor != nullptr && drops->FindImuFood(NowArea()).empty() && IsCanHandItem(spare)) {
            // The former item is kept so that the hand can be restored when the spare one can't be
            // put down.
            const ItemData before = HandItem();
            if (SetHandItem(spare, true) && actor->IsCanPutItemAction() && actor->StartPutItemAction()) {
                return true;
            }
            SetHandItem(before, true);
        }
    }
    // Second case: a tired citizen other than the player drops litter, but not where something
    // already lies, which keeps things from piling up in one area.
    if (IsPlayer() || !IsFatigueNPC() || !drops->List(NowArea(), false).empty()) {
        return false;
    }
    shuffleDrop8313(dropDustList);
    // ImuPooh stands first whatever the shuffle did, so it goes before the rest unless a listed
    // item is already in the hand.
    std::vector<uint32_t> candidates{ItemLabel::ImuPooh};
    candidates.insert(candidates.end(), dropDustList.begin(), dropDustList.end());
    const ItemData litter = testHandDust(candidates);
    if (!litter.IsExist()) {
        return false;
    }
    if (!IsView()) {
        // A drop the place refuses leaves the chain to go on.
        return NowPoint() && drops->Add(this, NowPoint().get(), litter.Id()) != nullptr;
    }
    Human* actor = HumanObject();
    return SetHandItem(litter, true) && actor != nullptr && actor->StartPutItemAction();
}

void HumanData::SetBaitNPC()
{
    // Bait that is still left is kept, so the choice below runs just when the citizen has run out.
    if (IsPlayer() || FishingBaitItem().Count() > 0) {
        return;
    }
    const GameDate* now = WorldData::Today();
    // Children choose as on any other day, even during the competition.
    const bool contest = IsAdult() && now != nullptr && now->IsFishingCompetition();
    const std::vector<ItemData> baits =
        FindBagItems([](const ItemData& item) { return item.Count() > 0 && item.Type() == ItemType::FishingBait; });
    uint32_t bait = 0;
    if (!baits.empty()) {
        if (contest) {
            bait = ItemLabel::HarvestBait;
            // The competition demands this one bait, so five are added when it is missing even
            // though the bag holds other kinds.
            if (!IsHaveItem(bait)) {
                AddItem(bait, baitStack);
            }
        } else {
            bait = drawOne(baits).Id();
        }
    } else {
        if (contest) {
            bait = ItemLabel::HarvestBait;
        } else {
            const ShopData::Row row = ShopData::ChoiceFishingBait(this);
            // When the shop offers no row, the plain fishing bait stands in, so a bait is always
            // chosen.
            bait = row ? row->ArticleId() : static_cast<uint32_t>(ItemLabel::FishingBait);
        }
        AddItem(bait, baitStack);
    }
    // Set last, once the bag has had its chance to receive the bait.
    SetFishingBaitItem(bait);
}

// ---- Food ----

bool HumanData::eatHumanTable()
{
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    if (!drops) {
        return false;
    }
    const bool home = IsArrivedHome();
    if (home || IsArrivedTavern()) {
        const DropData::DropList foods = drops->FindFoods(this);
        if (!foods.empty()) {
            const std::shared_ptr<DropData::DropInfo>& food = drawOne(foods);
            // On view the drawn dish isn't passed on; the start method does its own part. Off view
            // that very dish is eaten at its point, and a failure falls through to the player's
            // tavern rule.
            if (IsView()) {
                return home ? StartPutFoodHome() : StartPutFoodTavern();
            }
            if (food && drops->FoodEat(selfShared(), food->Point().get())) {
                return true;
            }
        }
    }
    // A hungry adult follows the player to the tavern when food for the player lies there.
    const std::shared_ptr<HumanData> pc = WorldData::PlayerData() ? WorldData::PlayerData()->selfShared() : nullptr;
    if (IsAdult() && IsTalkHungry() && pc && pc.get() != this && pc->IsArrivedTavern() && !drops->FindFoods(pc.get()).empty()) {
        // The result isn't checked: the turn counts as used even if the move doesn't start.
        StartFreeMove(pc->NowArea());
        return true;
    }
    return false;
}

bool HumanData::hungryBagRules()
{
    if (IsTalkHungry() && !IsArrivedHome()) {
        const MasterItem::Flags age = IsAdult() ? MasterItem::Flags::Adult : MasterItem::Flags::Child;
        const MasterItem* lunch = ScanLunch(static_cast<int32_t>(age));
        // A lunch that is also an ingredient is spared until hunger is at zero level, so cooking
        // supplies aren't eaten early.
        if (lunch != nullptr && (!lunch->TestFlag(MasterItem::Flags::Ingredient) || IsZeroHungry())) {
            if (IsView()) {
                Human* actor = HumanObject();
                if (SetHandItem(lunch->Id(), true) && actor != nullptr && actor->IsCanEatLunchAction() &&
                    actor->StartEatLunchAction()) {
                    return true;
                }
            } else if (UseItem(lunch, false)) {
                return true;
            }
        }
    }
    if (eatHumanTable()) {
        return true;
    }
    const MasterItem::Flags age = GetItemFlag();
    // The age flag must be known and match the food; with None no dish qualifies.
    const ItemData table = FindBagItem([age](const ItemData& item) {
        const MasterItem* row = item.Item();
        return item.Count() > 0 && row != nullptr && row->IsTableFood() && age != MasterItem::Flags::None && row->TestFlag(age);
    });
    // Carrying table food settles the matter: it is laid out at the tavern, or at home in the
    // morning or when hungry enough. Otherwise false is returned without trying the kitchen, so
    // nothing is cooked while a dish is waiting.
    if (table.IsExist()) {
        if (IsArrivedTavern()) {
            return StartPutFoodTavern();
        }
        const GameDate* now = WorldData::Today();
        if ((now != nullptr && now->IsMorning()) || IsTalkHungry()) {
            return StartPutFoodHome();
        }
        return false;
    }
    return IsAdult() && !IsTraveler() && !KitchenData::ListOK(FusionPlace::Kitchen, this).empty() && StartKitchen();
}

bool HumanData::hungryShopRules()
{
    const GameDate* now = WorldData::Today();
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    // On a bazaar day with suitable food the answer of the bazaar is final, and the pub and the
    // grocer aren't tried.
    if (now != nullptr && now->IsBazaarDay() && drops && drops->FindBazaar(this, true)) {
        return StartBuyFoodBazaar();
    }
    // Adults try the pub and children ask a parent in the morning. Both go on to the grocer if
    // that fails.
    if (IsAdult()) {
        const ShopData pub(ShopData::WialaShopId, this);
        const std::optional<ShopData::ShopList> menu = pub.ListBuy(this, 1, true, ArticleType::Item);
        if (menu && !menu->empty() && StartShop(static_cast<int32_t>(ShopData::WialaShopId))) {
            return true;
        }
    } else if (now != nullptr && now->IsMorning() && childAskFood()) {
        return true;
    }
    const MasterItem::Flags age = GetItemFlag();
    if (age == MasterItem::Flags::None) {
        return false;
    }
    const ShopData grocer(ShopData::GrocerShopId, this);
    const std::optional<ShopData::ShopList> rows = grocer.ListBuy(this, 1, true, ArticleType::Item);
    if (!rows) {
        return false;
    }
    // One article fit for the citizen's age justifies the trip; if the shop can't be started, the
    // next fitting row tries again.
    for (const std::shared_ptr<MasterShop>& row : *rows) {
        const MasterItem* item = row ? row->Item() : nullptr;
        if (item != nullptr && item->TestFlag(age) && StartShop(static_cast<int32_t>(ShopData::GrocerShopId))) {
            return true;
        }
    }
    return false;
}

// ---- Leisure ----

AreaName HumanData::getGayaArea()
{
    const GameDate* now = WorldData::Today();
    GameSystem* system = GameSystem::Instance();
    ScheduleSystem* schedule = system != nullptr ? system->ScheduleManager() : nullptr;
    // Those who are ill, caring for a baby or played by the user don't go to events, and without a
    // date or schedule no event can be looked up.
    if (now == nullptr || schedule == nullptr || !IsLiving() || IsCriticalCondition() || IsHaveBaby() || IsPlayer()) {
        return AreaName::unknown;
    }
    std::span<const Label> labels;
    if (IsStudent()) {
        labels = gayaChild;
    } else if (IsAdult() && Company() == Group::People && !IsTodayFight()) {
        labels = gayaAdult;
    } else {
        return AreaName::unknown;
    }
    // Spreads the visitors over the days: id 10 leaves remainder 2, so it may go on days 2, 6, 10
    // and so on. Changing the divisor changes the size of the crowds.
    if (!IsPositive() || ManId() % 4 != static_cast<uint32_t>(now->ValueDay()) % 4) {
        return AreaName::unknown;
    }
    for (const Label label : labels) {
        const std::shared_ptr<ScheduleData> row = schedule->TestTodayEvent(label);
        if (!row) {
            continue;
        }
        const AreaName area = row->GetArea();
        // An event whose area is disabled or too busy is passed over, and the next label gets its
        // chance.
        if (AreaNameExt::IsEnable(area) && testGayaTraffic(label, area)) {
            return area;
        }
    }
    return AreaName::unknown;
}

bool HumanData::StartGambleGibble() { return setActionData(Code::GambleGibble, this, AreaData::PubArea()); }

bool HumanData::thinkGibble(bool isCashExchangeOnly)
{
    const GameDate* now = WorldData::Today();
    if (now == nullptr || !now->IsDDCupYear() || IsTraveler()) {
        return false;
    }
    const AreaName pub = AreaData::PubArea();
    // The limit itself still lets one in: 19 beings pass, 20 don't. Whoever is already in the pub
    // is refused, so a visit doesn't start another.
    if (NowArea() == pub || WorldData::GetAreaTraffic(pub, false) > pubCrowdLimit) {
        return false;
    }
    const int32_t day = now->ValueDay();
    // Each citizen gets every fourth day: id 5 leaves remainder 1 and may act on days 1, 21 and
    // 25, the first for buying and the others for cashing in.
    if (ManId() % 4 != static_cast<uint32_t>(day) % 4) {
        return false;
    }
    if (day >= gibbleCashFirstDay && day <= gibbleCashLastDay) {
        // Within the cash days the method ends here, so no ticket is bought then.
        return holdsTicket(*this) && StartGambleGibble();
    }
    if (day > gibbleSubscribeLastDay || isCashExchangeOnly) {
        return false;
    }
    // Ten ticket prices are reckoned in 64 bits.
    const int64_t price = DragonDropCup::GambleData::Price();
    // Passive citizens want a reserve of ten prices: at a price of 300 they need 3000, others 300.
    // Owning exactly that much is enough.
    const int64_t need = IsPassive() ? price * 10 : price;
    if (price <= 0 || need > Money() || holdsTicket(*this)) {
        return false;
    }
    return StartGambleGibble();
}

// ---- Farm days ----

bool HumanData::thinkFarmerEvent()
{
    const GameDate* now = WorldData::Today();
    if (now == nullptr || now->IsNight()) {
        return false;
    }
    // A farmer's licence counts like the job itself, except for travelers.
    const bool farmer = IsFarmer() || (!IsTraveler() && IsCostumeLicence(Group::Farmer));
    const int32_t koku = kokuOf(*now);
    const bool evening = now->IsEvening();
    const bool wheatCrop = now->IsWheatCropDay();
    const bool wheatPlant = now->IsWheatPlantDay();
    // The less diligent stop as soon as evening comes, the diligent at koku 3. Farmers on a wheat
    // day also put away what they hold, the inactive ones at once and the others at koku 3.
    if (evening && (!IsDiligence() || koku == 3)) {
        if (farmer && (wheatCrop || wheatPlant) && (IsInactive() || koku == 3)) {
            RemoveHandItem(true);
        }
        return false;
    }
    const std::shared_ptr<FarmData>& farms = WorldData::FarmDatas();
    // The farmers' day for both harvest and sowing; granary is true at harvest, when barley in the
    // hand is to be stored first. It captures by reference and is called just within this method.
    const auto farmerWheat = [&](bool granary) {
        if (now->IsMorning() && koku == 0) {
            return StartFreeMove(AreaName::area_farmstreet);
        }
        // Koku 3 has already been dealt with above, so here this catches diligent but inactive
        // farmers earlier in the evening.
        if (evening && (IsInactive() || koku == 3)) {
            RemoveHandItem(true);
            return false;
        }
        if (granary && SetHandBarley()) {
            return StartGranary();
        }
        if (ActionData::TestOptionFarmer8647(this) && Think8413::IsAdultDay8413(this, true)) {
            return true;
        }
        return StartFarmTable();
    };
    // Travelers skip the harvest but may still reach the fruit rule below.
    if (wheatCrop && !IsTraveler()) {
        if (farmer) {
            return farmerWheat(true);
        }
        // Helpers who aren't farmers stop at koku 2 of the evening, earlier than diligent farmers.
        if (evening && koku >= 2) {
            return false;
        }
        // Barley that can be taken in hand is delivered before more is cut; with no ripe plot
        // left, the helper may go to the arena instead.
        if (SetHandBarley()) {
            return StartFarmTable();
        }
        if (farms && farms->Find(this, GardenType::Wheat, GardenStage::Harvest)) {
            return StartWheat();
        }
        return TestGayaDD5() && StartFreeMove(AreaName::area_arena1);
    }
    if (now->IsFruitCropDay() && farmer && FruitData::IsEnable()) {
        if (CurrentJob() == static_cast<uint8_t>(JobTitle::Index::FarmerAdmin) && IsInactive()) {
            RemoveHandItem(true);
            return false;
        }
        // The baskets set the order of work: a full one is stored first, without an empty one a
        // basket is fetched, and with one in the bag picking starts.
        if (IsHaveItem(ItemLabel::AppleBasket)) {
            return StartStockApple();
        }
        if (!IsHaveItem(ItemLabel::EmptyBasket)) {
            return StartBasket();
        }
        return StartFruit();
    }
    if (wheatPlant) {
        if (IsTraveler()) {
            return false;
        }
        if (farmer) {
            return farmerWheat(false);
        }
        if (!IsHaveItem(ItemLabel::WheatSeed)) {
            // Without seed the farm table is visited from koku 1 of the morning through koku 1 of
            // the evening; the first morning koku is left out.
            const bool hours = (now->IsMorning() && koku >= 1) || now->IsAfternoon() || (evening && koku <= 1);
            return hours && StartFarmTable();
        }
        // With seed in the bag, work starts when a wheat plot at stage None can be found.
        return farms && farms->Find(this, GardenType::Wheat, GardenStage::None) && StartWheat();
    }
    return false;
}

// ---- Recruitment ----

bool HumanData::isChooseParam() const
{
    // A tie counts: agility 160 with strength 160 and spirit 120 passes, while 140 fails even as
    // the highest value, unless IsAgility already holds.
    return IsAgility() || (AgilityNow() >= recruitParam && AgilityNow() >= StrengthNow() && AgilityNow() >= SpiritNow());
}

bool HumanData::isCandidateParam() const
{
    // The same test as isChooseParam with spirit as the leading value, so a citizen whose spirit
    // and agility are equal and at least 150 fits both.
    return IsSpirit() || (SpiritNow() >= recruitParam && SpiritNow() >= AgilityNow() && SpiritNow() >= StrengthNow());
}

bool HumanData::thinkChooseKnight()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys || !companys->Knights || Company() != Group::People || Age() >= ProfileData::AgeOld || !isChooseParam()) {
        return false;
    }
    const CompanyKnight& knights = *companys->Knights;
    if (!CompanyKnight::IsApplicationPeriod() || !knights.IsApplicationQualification(this) || knights.IsChoiceEntry(this)) {
        return false;
    }
    // Gunner candidates can't also enter the knights' choice, and thinkCandidateGunner checks the
    // reverse, so a citizen stands in one of the two at most through these rules. The daily limit
    // is asked last.
    if ((companys->Gunners && companys->Gunners->IsCandidate(this)) || Life() < applicationLifeDays ||
        !knights.TestChooseLimitDaily()) {
        return false;
    }
    return setActionData(Code::ReceiptK, this, AreaName::unknown);
}

bool HumanData::thinkCandidateGunner()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys || !companys->Gunners || Company() != Group::People || Age() >= ProfileData::AgeOld ||
        !isCandidateParam()) {
        return false;
    }
    const CompanyGunner& gunners = *companys->Gunners;
    // The knights part may be absent; then there is no entry that could conflict.
    if (!gunners.IsApplicationPeriod() || gunners.IsCandidate(this) ||
        (companys->Knights && companys->Knights->IsChoiceEntry(this))) {
        return false;
    }
    if (!gunners.IsApplicationQualification(this, false) || Life() < applicationLifeDays || !gunners.TestCandidateLimitDaily()) {
        return false;
    }
    return setActionData(Code::ReceiptG, this, AreaName::unknown);
}

bool HumanData::ThinkCandidateGunners()
{
    const GameDate* now = WorldData::Today();
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    // Years of the dragon cup are left out altogether.
    if (now == nullptr || now->IsDDCupYear() || !companys || !companys->Gunners) {
        return false;
    }
    const CompanyGunner& gunners = *companys->Gunners;
    // The trips begin once applications have closed, and the citizen must still have at least a
    // year of life left.
    if (gunners.IsApplicationPeriod() || !gunners.IsCandidate(this) || Life() < candidateTripLifeDays) {
        return false;
    }
    // Those whose explore points are below their age go whatever the hour or place: at age 20, 12
    // points send them off, while 20 points lead to the calmer rule below.
    if (ExplorePointLocal() < Age()) {
        return goDungeon();
    }
    // Leaving from home depends on character: the diligent in the morning, the positive in the
    // afternoon and anyone in the evening.
    const bool fromHome = IsArrivedHome() && ((now->IsMorning() && IsDiligence()) ||
                                              (now->IsAfternoon() && IsPositive()) || now->IsEvening());
    return fromHome && goDungeon();
}

// ---- Dung ----

bool HumanData::StartCleanCurrentPoo()
{
    // Sweeping happens just where the player is, so dung elsewhere stays until the player shares
    // the area.
    if (!inView()) {
        return false;
    }
    const auto& drops = WorldData::DropData();
    // An area with nothing to sweep starts no action, which leaves the citizen free for something
    // else.
    if (!drops || drops->ListPoo(NowArea()).empty()) {
        return false;
    }
    return setActionData(ActionData::ActionCode::CleanPoo, this, NowArea());
}

} // namespace kingdom
