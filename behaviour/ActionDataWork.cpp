// ActionData: the work at the kingdom's work places (workshops, kitchen, smithy, deliveries, pub and shops, receptions, ballots, gambling), the food tables and the bazaar stalls, with the zone searches of the scene.
#include "behaviour/ActionData.h"

#include <algorithm>
#include <limits>

#include "battle/DragonDropCup.h"
#include "core/util/EngineUtility.h"
#include "economy/DropData.h"
#include "economy/ItemData.h"
#include "economy/ItemLabel.h"
#include "economy/KitchenData.h"
#include "economy/ShopData.h"
#include "field/Animal.h"
#include "field/Zone.h"
#include "field/zones/ZoneChair.h"
#include "field/zones/ZoneItemPlaces.h"
#include "field/zones/ZoneTable.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataDelivery.h"
#include "platform/engine/GameObject.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/FriendInfo.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/GamePoint.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Tag = WorldData::Tag;
using Group = HumanData::Group;

// shared_from_this gives a pointer to the base record, so it is cast back. The man must already be
// owned by a shared_ptr and must not be null; callers test him first.
std::shared_ptr<HumanData> sharedWorker(HumanData* man)
{
    return std::static_pointer_cast<HumanData>(man->shared_from_this());
}

// An absent list becomes an empty one, so callers can loop without a test. The entries themselves
// may still be null and are checked in each loop.
std::vector<engine::GameObject*> fieldObjects(Tag tag)
{
    return ActionData::getFieldObjects(tag).value_or(std::vector<engine::GameObject*>{});
}

// Each later candidate replaces the choice on a fair coin, so later ones are favoured.
template <class Z, class Accept>
Z* coinChoice(Tag tag, Accept accept)
{
    Z* chosen = nullptr;
    for (engine::GameObject* object : fieldObjects(tag)) {
        Z* zone = object ? object->GetComponent<Z>() : nullptr;
        if (zone == nullptr || !accept(*zone)) {
            continue;
        }
        // The coin is tossed from the second accepted zone on, so one candidate is always taken.
        // With three candidates the first survives two tosses (1/4), the second one toss (1/4) and
        // the third is taken on its own toss (1/2).
        if (chosen == nullptr || (EngineUtility::Random() & 1) == 1) {
            chosen = zone;
        }
    }
    return chosen;
}

// Straight-line distance in three dimensions, not the length of a walkable path. Neither object
// may be null.
float distance(engine::GameObject* a, engine::GameObject* b)
{
    return (a->GetTransform().Position() - b->GetTransform().Position()).Magnitude();
}

// The chair nearest the table (the first on ties) whose zone passes free.
engine::GameObject* nearestChair(engine::GameObject* table, bool freeOnly)
{
    engine::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (engine::GameObject* chair : fieldObjects(Tag::Chair)) {
        if (chair == nullptr) {
            continue;
        }
        if (freeOnly) {
            // With freeOnly, a chair without a ZoneChair component is passed over, as its
            // occupancy can't be asked. Without freeOnly the component isn't looked at and any
            // chair object counts.
            const ZoneChair* zone = chair->GetComponent<ZoneChair>();
            if (zone == nullptr || zone->IsStayCharacter()) {
                continue;
            }
        }
        const float d = distance(table, chair);
        if (best == nullptr || d < bestDistance) {
            best = chair;
            bestDistance = d;
        }
    }
    return best;
}

// A null marker answers false, so callers can pass on a zone's marker untested and treat the
// answer as a failed walk.
bool workGotoMarker(AnimalData* mob, engine::GameObject* marker)
{
    return marker && mob->GotoObject(marker, marker->GetTransform().Position());
}

} // namespace

// ---- Zones of the scene ----

Zone* ActionData::findZone(WorldData::Tag tag, bool info)
{
    // With info true the choice is among zones that hold something, with false among those that
    // hold nothing. Null when none fits.
    return coinChoice<Zone>(tag, [info](const Zone& zone) { return zone.IsExistInfo() == info; });
}

// Chooses among the stalls whose filled or empty state equals info. With foodOnly the ware must
// also be table food or a lunch, and a stall without a ware is refused. Null when no stall passes.
ZoneBazaar* ActionData::findZoneBazaar(bool info, bool foodOnly)
{
    return coinChoice<ZoneBazaar>(Tag::Bazaar, [info, foodOnly](const ZoneBazaar& zone) {
        if (zone.IsExistInfo() != info) {
            return false;
        }
        if (!foodOnly) {
            return true;
        }
        const std::shared_ptr<DropData::DropInfo>& ware = zone.Info();
        return ware && (ware->Item().IsTableFood() || ware->Item().IsLunch());
    });
}

bool ActionData::currentFreeRandomAction(AnimalData* mob)
{
    if (mob == nullptr) {
        return false;
    }
    // The goal left over from earlier is cleared before the free move is chosen, so the new move
    // doesn't start with the old goal still set.
    mob->ClearRemainGoal();
    return moveActionFreeRandom(mob);
}

// ---- Work places ----

bool ActionData::exeActionHideFusion(FusionPlace place, HumanData* man, int32_t team)
{
    // A team of 0 lets members of every company work; any other value must equal the man's own
    // company, or nothing is made and no fatigue is added.
    if (man == nullptr || (team != 0 && static_cast<int32_t>(man->Company()) != team)) {
        return false;
    }
    // The recipe is drawn before any fatigue is added, so a man with nothing to make isn't tired
    // by it. The shared pointer is held to the end because Cooking receives only the raw pointer.
    const std::shared_ptr<MasterItemFusion> recipe = KitchenData::PickupRandomOne(man, place);
    if (!recipe) {
        return false;
    }
    // The limit has to be read before AddFatigue, because it depends on fatigue: a diligent worker
    // may repeat 10 times when rested but 5 when tired. The same count then serves both the
    // fatigue and the cooking, which keeps effort and output in step.
    const int32_t repeat = getHideRepeatLimit(man);
    KitchenData::AddFatigue(man, place, repeat);
    return KitchenData::Cooking(man, recipe.get(), repeat);
}

// Picks the policy a man backs through the gunners: member i stands for tblGunner[i], so the order
// of the member list decides what each gunner represents. A friend among the gunners goes before
// charm, and Unknown means there is no man or no gunner to follow.
ParliamentaryData::Policy ActionData::scanGunnerVote(HumanData* man)
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    const CompanyGunner::HumanList members =
        companys && companys->Gunners ? companys->Gunners->CurrentMembers() : CompanyGunner::HumanList{};
    if (man == nullptr || !members || members->empty()) {
        return ParliamentaryData::Policy::Unknown;
    }
    // Members beyond the end of the policy table stand for no policy and are left out, which also
    // keeps the index inside both lists.
    const size_t count = std::min(members->size(), tblGunner.size());
    if (const auto& friends = man->ListFriends()) {
        // The outer loop runs over the friends, so the voter's own friend order decides between
        // two gunner friends, not the gunners' order.
        for (const FriendInfo& info : *friends) {
            if (!info.IsExist()) {
                continue;
            }
            for (size_t i = 0; i < count; ++i) {
                if ((*members)[i] && (*members)[i]->ManId() == info.Who()) {
                    return tblGunner[i];
                }
            }
        }
    }
    size_t best = 0;
    int32_t bestCharm = std::numeric_limits<int32_t>::min();
    for (size_t i = 0; i < count; ++i) {
        const int32_t charm = (*members)[i] ? man->CalcCharmYou((*members)[i].get()) : std::numeric_limits<int32_t>::min();
        // The strict comparison keeps the first of equals: charms of 3, 8 and 8 choose index 1. An
        // empty slot has the lowest possible value and so never replaces a choice.
        if (charm > bestCharm) {
            best = i;
            bestCharm = charm;
        }
    }
    return tblGunner[best];
}

// Shop visit out of view. The answer is true for any citizen, whether or not he bought something;
// false means only that there was no citizen.
bool ActionData::shopRule(HumanData* man, uint32_t shop)
{
    if (man == nullptr) {
        return false;
    }
    // A full bag is relieved first, and a successful sale ends the visit without a purchase. If
    // nothing could be sold, he goes on and tries to buy.
    if (man->IsLimitBag() && ShopData::ChoiceItemAndSale(man)) {
        return true;
    }
    if (shop == 6) {
        ShopData::ChoiceWeaponAndBuy(man, 6);
    } else {
        ShopData::ChoiceRandomAndBuy(man, shop, 1);
    }
    return true;
}

// Runs one step of the record's work code. An active being is only sent to the place through
// goPurposeObj, while one out of view has the work done at once. Out of view most codes answer
// true even if the work yielded nothing, so true means the step is over, not that it succeeded.
// The being may be no citizen, in which case man is null and each branch has to cope with it.
bool ActionData::moveActionWork(AnimalData* mob)
{
    if (mob == nullptr) {
        return false;
    }
    HumanData* man = mob->GetHuman();
    const auto visible = [mob](Tag tag) { return goPurposeObj(mob, tag); };
    const bool active = mob->IsActive();
    switch (action) {
    case ActionCode::MakeCheese:
        if (active) {
            return visible(Tag::MakeCheese);
        }
        // The outcome is ignored on purpose of the step's answer: a farmer without a recipe, or a
        // man of another company, still ends the step with true.
        exeActionHideFusion(FusionPlace::Cheese, man, static_cast<int32_t>(Group::Farmer));
        if (man && !man->IsPlayer()) {
            // The next farm move replaces this record; the step keeps it alive meanwhile.
            man->StartFarmCheeseMove();
        }
        return true;
    case ActionCode::MatureCheese:
        if (active) {
            return visible(Tag::MatureCheese);
        }
        deliverAt(man, {Tag::MatureCheese, Tag::Delivery});
        return true;
    case ActionCode::Loom:
        if (active) {
            return visible(Tag::Loom);
        }
        exeActionHideFusion(FusionPlace::Loom, man, static_cast<int32_t>(Group::Knight));
        return true;
    case ActionCode::StockBold:
    case ActionCode::StockMedicine:
        if (active) {
            return visible(Tag::Delivery);
        }
        deliverAt(man, {Tag::Delivery});
        return true;
    case ActionCode::NormalDelivery:
        if (active) {
            return visible(Tag::Delivery);
        }
        // Unlike the other deliveries, this one answers false for a being that is no citizen.
        if (man == nullptr) {
            return false;
        }
        deliverAt(man, {Tag::Delivery});
        return true;
    case ActionCode::MakeCraft:
        if (active) {
            return visible(Tag::MakeCraft);
        }
        exeActionHideFusion(FusionPlace::Craft, man, static_cast<int32_t>(Group::Striker));
        return true;
    case ActionCode::StockCraft:
        if (active) {
            return visible(Tag::BlastFurnace);
        }
        deliverAt(man, {Tag::BlastFurnace, Tag::Delivery});
        return true;
    case ActionCode::MakeMedicine:
        if (active) {
            return visible(Tag::MakeMedicine);
        }
        exeActionHideFusion(FusionPlace::Medicine, man, static_cast<int32_t>(Group::Gunner));
        return true;
    case ActionCode::MakePerfume:
        if (active) {
            return visible(Tag::MakePerfume);
        }
        exeActionHideFusion(FusionPlace::Perfume, man, static_cast<int32_t>(Group::Temple));
        return true;
    case ActionCode::ExtractPerfume:
        if (active) {
            return visible(Tag::ExtractPerfume);
        }
        deliverAt(man, {Tag::ExtractPerfume, Tag::Delivery});
        return true;
    case ActionCode::Kitchen:
        if (active) {
            return visible(Tag::Kitchen);
        }
        // The kitchen passes Group::Unknown as the team, where the other crafts pass the one
        // company whose members may work there.
        exeActionHideFusion(FusionPlace::Kitchen, man, static_cast<int32_t>(Group::Unknown));
        return true;
    case ActionCode::Smith:
        if (active) {
            // In view, a being that is no citizen is refused here, yet out of view the same being
            // gets true with nothing done.
            return man && visible(Tag::Smith);
        }
        if (man) {
            man->PowerupWeaponNPC();
        }
        return true;
    case ActionCode::Pub:
        if (active) {
            return visible(Tag::Shop1);
        }
        if (man) {
            // The pub skips shopRule, so a full bag leads to no sale first.
            ShopData::ChoiceRandomAndBuy(man, 1, 1);
        }
        return true;
    case ActionCode::ShopWeapon:
        // In this and the next four cases the number in the tag and the number given to shopRule
        // name the same shop; change them together, or a man in view walks to one shop and out of
        // view buys at another.
        return active ? visible(Tag::Shop2) : shopRule(man, 2);
    case ActionCode::ShopOther:
        return active ? visible(Tag::Shop3) : shopRule(man, 3);
    case ActionCode::ShopFood:
        return active ? visible(Tag::Shop4) : shopRule(man, 4);
    case ActionCode::ShopGift:
        return active ? visible(Tag::Shop5) : shopRule(man, 5);
    case ActionCode::ShopImport:
        return active ? visible(Tag::Shop6) : shopRule(man, 6);
    case ActionCode::ReceiptK: {
        if (active) {
            return visible(Tag::Receipt1);
        }
        const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
        // This reception passes the entry's result on instead of always answering true. The shown
        // action must also be this reception, so a hidden record for an applicant who is shown
        // doing something else enters nobody.
        return man && man->ViewAction() == ActionCode::ReceiptK && companys && companys->Knights &&
               companys->Knights->AddChoiceEntry(sharedWorker(man));
    }
    case ActionCode::ReceiptG: {
        if (active) {
            return visible(Tag::Receipt2);
        }
        const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
        if (man && companys && companys->Gunners) {
            companys->Gunners->AddCandidate(sharedWorker(man), false);
        }
        return true;
    }
    case ActionCode::LeaderBox: {
        if (active) {
            return visible(Tag::Ballot);
        }
        if (man == nullptr) {
            return false;
        }
        const auto group = static_cast<int32_t>(man->Company());
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        // The policy is computed from the company's number: company n backs policy n + 14. This
        // needs the companies from Knight to Farmer to stand in the same order as their policies,
        // so renumbering either enum would move votes. A member outside that range, such as one of
        // the Temple, casts no vote, but his visit still ends with true.
        if (info && group >= static_cast<int32_t>(Group::Knight) && group <= static_cast<int32_t>(Group::Farmer)) {
            info->SelectPolicy(man, static_cast<ParliamentaryData::Policy>(group + 14));
        }
        return true;
    }
    case ActionCode::GunnerBox: {
        if (active) {
            return visible(Tag::Ballot);
        }
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        if (man && man->IsGunner() && info) {
            const ParliamentaryData::Policy vote = scanGunnerVote(man);
            // Unknown means there was nobody to follow, and it must not be recorded as a vote.
            if (vote != ParliamentaryData::Policy::Unknown) {
                info->SelectPolicy(man, vote);
            }
        }
        return true;
    }
    case ActionCode::GambleGibble: {
        if (active) {
            return man && visible(Tag::Gibble);
        }
        const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
        if (man && companys && companys->DDCup) {
            companys->DDCup->GibblePanelNPC(sharedWorker(man));
        }
        return true;
    }
    default:
        return false;
    }
}

void ActionData::deliverAt(HumanData* man, std::initializer_list<WorldData::Tag> tags)
{
    // Accepting null here lets the delivery cases call without a test. Otherwise the tags are
    // delivered to in the order listed.
    if (man == nullptr) {
        return;
    }
    for (WorldData::Tag tag : tags) {
        man->ItemDelivery(tag);
    }
}

// ---- Food tables ----

bool ActionData::storeFoodTable(HumanData* man)
{
    // Finds something to eat in the hand, then the bag, then, for a hungry citizen in the pub,
    // from the default foods. Out of view the food is eaten at once; in view he walks to a table.
    // Whatever leads to neither ends in GoHome.
    if (man == nullptr) {
        return true;
    }
    ItemData item = man->HandItem();
    if (!item.IsExist() || !item.IsTableFood()) {
        // A hand item that is no table food must be dropped from the variable. Otherwise, with no
        // food in the bag, the checks below would take a tool or a ware for his meal.
        item = ItemData::None();
        for (const ItemData& stack : man->bagItemList()) {
            if (stack.Count() > 0 && stack.IsTableFood()) {
                item = stack;
                man->SetHandItem(stack, true);
                break;
            }
        }
    }
    const bool view = man->IsActive();
    // Only a hungry adult citizen who isn't the player and stands in the pub area gets help
    // without food of his own. If he is shown and already seated he goes home instead of receiving
    // another portion.
    if (!item.IsExist() && !man->IsPlayer() && man->IsAdult() && man->IsHungry() && man->NowArea() == AreaData::PubArea()) {
        if (view && man->IsSitting()) {
            return man->GoHome();
        }
        if (view) {
            const uint32_t food =
                ItemLabel::DefaultFood[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(ItemLabel::DefaultFood.size())))];
            // The food counts only if the bag took it; when nothing was added, item stays empty
            // and he goes home.
            if (man->AddItem(food, 1) > 0) {
                item = ItemData(food, 1);
            }
        } else {
            // Out of view no food item is created: the hunger value is changed directly, item
            // stays empty and the method ends in GoHome.
            man->IncHungry();
        }
    }
    if (item.IsExist()) {
        if (!view) {
            // One unit is taken from the bag for the one unit eaten, so a stack of 3 becomes 2.
            man->AddItem(item.Id(), -1);
            man->EatItem(item.Id());
            return true;
        }
        // A man already seated isn't sent to another chair, and when no free table can be reached
        // he goes home with the food still in his bag.
        if (!man->IsSitting() && gotoFreeNearTable(man)) {
            return true;
        }
    }
    return man->GoHome();
}

bool ActionData::gotoFreeNearTable(HumanData* man)
{
    if (man == nullptr) {
        return false;
    }
    // The free tables are gathered first so that one draw can choose among all of them, without
    // the lean towards later entries that coinChoice has.
    std::vector<engine::GameObject*> tables;
    for (engine::GameObject* object : fieldObjects(Tag::Table)) {
        const ZoneTable* zone = object ? object->GetComponent<ZoneTable>() : nullptr;
        if (zone && !zone->IsStayCharacter()) {
            tables.push_back(object);
        }
    }
    if (tables.empty()) {
        return false;
    }
    engine::GameObject* table = tables[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(tables.size())))];
    // Occupancy was tested on the table, so the chair is simply the nearest one, taken or not.
    engine::GameObject* chair = nearestChair(table, false);
    return chair && man->GotoObject(chair);
}

bool ActionData::gotoViewFoodTable(HumanData* man)
{
    Animal* actor = man ? man->ViewObject() : nullptr;
    // The walk needs a shown body with an enabled navigation agent; without one the caller has to
    // choose another move.
    if (actor == nullptr || !man->IsView() || actor->Agent() == nullptr || !actor->AgentEnabled()) {
        return false;
    }
    const engine::Vector3 here = actor->GetGameObject().GetTransform().Position();
    engine::GameObject* table = nullptr;
    float best = std::numeric_limits<float>::max();
    for (engine::GameObject* object : fieldObjects(Tag::Table)) {
        const ZoneTable* zone = object ? object->GetComponent<ZoneTable>() : nullptr;
        // The table must be free and must already hold food information, unlike in
        // gotoFreeNearTable, where the man brings his own.
        if (zone == nullptr || zone->IsStayCharacter() || !zone->IsExistInfo()) {
            continue;
        }
        const float d = (object->GetTransform().Position() - here).Magnitude();
        if (table == nullptr || d < best) {
            table = object;
            best = d;
        }
    }
    // Chairs of the whole field are candidates, ordered by their distance from this table. The
    // result is null only if there is no table or no free chair anywhere.
    engine::GameObject* chair = table ? nearestChair(table, true) : nullptr;
    return chair && man->GotoObject(chair);
}

bool ActionData::moveActionEatFoodTable(AnimalData* mob)
{
    HumanData* man = mob ? mob->GetHuman() : nullptr;
    if (man == nullptr) {
        return true;
    }
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    const DropData::DropList foods = drops ? drops->FindFoods(man) : DropData::DropList{};
    if (!foods.empty()) {
        // Out of view he eats one random food on the spot and then goes on to the standing check
        // below. In view he only sets off for a table, and a successful start ends the step.
        if (!man->IsActive()) {
            const std::shared_ptr<DropData::DropInfo>& food =
                foods[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(foods.size())))];
            drops->FoodEat(sharedWorker(man), food->Point().get());
        } else if (gotoViewFoodTable(man)) {
            return true;
        }
    }
    // Reached when there is no food, after eating out of view, or when no table could be reached:
    // unless he is standing, he is sent to a random place.
    if (!man->IsStanding()) {
        goRandomPurposeObj(man);
    }
    return true;
}

// ---- Bazaar ----

void ActionData::initBuyBazaar(AnimalData* mob, bool food)
{
    HumanData* man = mob->GetHuman();
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    const std::shared_ptr<DropData::DropInfo> stall = man && drops ? drops->FindBazaar(man, food) : nullptr;
    // Without a stall, or with one that has no position, the target area stays as it was. The
    // being itself must not be null here.
    if (stall && stall->Point()) {
        setTargetArea(stall->Point()->Area(), mob->NowArea());
    }
}

bool ActionData::moveActionBuyBazaar(AnimalData* mob, bool food)
{
    HumanData* man = mob ? mob->GetHuman() : nullptr;
    if (man == nullptr) {
        return false;
    }
    if (man->IsActive()) {
        // In view the step only walks to the buyer's side of a filled stall; the purchase isn't
        // made in this method. The stall is picked from the scene's zones, whereas out of view it
        // comes from the drop data.
        ZoneBazaar* zone = findZoneBazaar(true, food);
        return zone && workGotoMarker(mob, zone->BuyerMarker());
    }
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    const std::shared_ptr<DropData::DropInfo> stall = drops ? drops->FindBazaar(man, food) : nullptr;
    // The answer is true only when BuyBazaar returns a positive value, so an existing stall alone
    // isn't enough.
    return stall && drops->BuyBazaar(man, stall->Point().get(), true) > 0;
}

bool ActionData::moveActionSaleBazaar(AnimalData* mob)
{
    HumanData* man = mob ? mob->GetHuman() : nullptr;
    const GameDate* now = WorldData::Today();
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    // Stocking is reserved for the farmers' shop man, by day on a bazaar day. The player is
    // refused even if he holds that post, so his wares are never laid out for him.
    if (man == nullptr || man->IsPlayer() || now == nullptr || !now->IsBazaarDay() || now->IsNight() || !companys ||
        !companys->Farmers || !companys->Farmers->IsShopMan(man)) {
        return false;
    }
    if (man->IsActive()) {
        // An empty stall is wanted here, hence false. The cast gives null both for no zone and for
        // a zone of another kind, so the single test below covers the two.
        ZoneBazaar* zone = dynamic_cast<ZoneBazaar*>(findZone(Tag::Bazaar, false));
        if (zone == nullptr || !workGotoMarker(mob, zone->SalerMarker())) {
            return currentFreeRandomAction(mob);
        }
        return true;
    }
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    // The positions have to be loaded before listBazaarPos is read below. With no positions there
    // is nothing to fill and the step still answers true.
    loadHideBazaarPos();
    if (!drops || !listBazaarPos || listBazaarPos->empty()) {
        return true;
    }
    const DropData::DropList wares = drops->GetListBazaar().value_or(DropData::DropList{});
    // As many wares as positions means the bazaar is full, and no item is picked from the keeper's
    // goods.
    if (wares.size() >= listBazaarPos->size()) {
        return true;
    }
    // The list of wares is read once before the loop and not refreshed, which suffices while the
    // positions differ. With positions at x = -2, 0 and 2 and a ware already at 0, the middle one
    // is skipped and one new ware goes to each of the other two.
    for (const engine::Vector3& pos : *listBazaarPos) {
        const bool taken = std::any_of(wares.begin(), wares.end(), [&pos](const std::shared_ptr<DropData::DropInfo>& ware) {
            return ware && ware->Point() && ware->Point()->SamePosition(pos.x, pos.y, pos.z);
        });
        if (taken) {
            continue;
        }
        const ItemData item = man->SelectOwnerSaleBazaar();
        // With nothing left to offer, the remaining positions couldn't be filled either, so the
        // loop ends instead of trying each of them.
        if (!item.IsExist()) {
            break;
        }
        const GamePoint point(AreaName::area_fountainpark, pos, engine::Vector3{});
        if (!drops->StoreBazaar(man, &point, item.Id())) {
            break;
        }
    }
    return true;
}

} // namespace kingdom
