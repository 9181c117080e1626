// KitchenData: the recipe tests, making a product with its fatigue, achievements and work motion, and the weighted choices of non-player cooks.
#include "economy/KitchenData.h"

#include <algorithm>
#include <array>

#include "core/util/EngineUtility.h"
#include "master/MasterItem.h"
#include "master/MasterItemLottery.h"
#include "people/profile/FatigueData.h"
#include "people/citizen/HumanData.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Code = ActionData::ActionCode;
using Condition = AchievementData::Condition;

// What each work place gives: its fatigue kind, its work action and the player's counter.
struct PlaceRule {
    // Empty for handicraft, where AddFatigue then does nothing.
    std::optional<FatigueData::Type> fatigue;
    Code action;
    // Empty for perfume and handicraft, so Cooking counts nothing there. Perfume has its own count
    // in executeCooking, limited to certain products.
    std::optional<Condition> count;
};

// Gives nullopt for a place without a rule, and the callers then leave out the fatigue, the action
// and the count.
std::optional<PlaceRule> ruleOf(FusionPlace place)
{
    switch (place) {
    case FusionPlace::Kitchen:
        return PlaceRule{FatigueData::Type::Kitchen, Code::Kitchen, Condition::Cook};
    case FusionPlace::Loom:
        return PlaceRule{FatigueData::Type::Loom, Code::Loom, Condition::Weave};
    case FusionPlace::Craft:
        return PlaceRule{FatigueData::Type::Craft, Code::MakeCraft, Condition::Craft};
    case FusionPlace::Medicine:
        return PlaceRule{FatigueData::Type::Medicine, Code::MakeMedicine, Condition::Medicine};
    case FusionPlace::Cheese:
        return PlaceRule{FatigueData::Type::Cheese, Code::MakeCheese, Condition::Cheese};
    case FusionPlace::Perfume:
        return PlaceRule{FatigueData::Type::Perfume, Code::MakePerfume, std::nullopt};
    case FusionPlace::Handicraft:
        return PlaceRule{std::nullopt, Code::Handicraft, std::nullopt};
    default:
        return std::nullopt;
    }
}

int32_t countryLevel()
{
    const auto& info = WorldData::SaveData();
    // Without save data the level is 0, which leaves open just the recipes and lottery rows that
    // ask for no level.
    return info ? info->CurrentCountryLevel() : 0;
}

bool isEventItem(const MasterItem* row)
{
    // A missing row is no event item, so an empty material slot does not bar a recipe.
    return row && row->IsEvent();
}

bool isPerfumeCounted(uint32_t product)
{
    return product >= 1070 && product <= 1089;
}

void sortById(KitchenData::FusionList& list)
{
    // Recipes with equal ids keep their table order. The comparison uses the pointers untested, so
    // lists must be filled with non-null recipes, as FindAll and ListOK do.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->Id() < b->Id(); });
}

bool makes(const KitchenData::FusionList& list, uint32_t item)
{
    return std::any_of(list.begin(), list.end(), [item](const auto& f) { return f->FinishedItemId() == item; });
}

// The lottery's rows the citizen may draw now and that name an item of the candidates.
Master::Rows<MasterItemLottery> openRows(uint32_t lotteryId, const HumanData* man,
                                         const std::function<bool(uint32_t)>& wanted)
{
    // The rows are held in a local list, so the filter below removes them from this draw and not
    // from the master.
    Master::Rows<MasterItemLottery> rows = Master::GetItemLotteryRecord(lotteryId, true);
    const GameDate* d = WorldData::Today();
    std::erase_if(rows, [&](const auto& row) {
        // The quest is asked of the citizen who draws, whereas TestCondition asks the player. The
        // citizen is used untested, so callers must rule out null first. Without a current date no
        // row passes.
        return (row->FinishedQuestId() != 0 && !man->IsCompletedQuest(row->FinishedQuestId())) ||
               row->CountryLevel() > countryLevel() || !(d && d->IsMatchLotterySeason(row->Season(), false)) ||
               !wanted(row->ItemId());
    });
    return rows;
}

// Draws one row by weight, or gives null when nothing can be drawn. The pointer does not keep the
// row alive; something other than the passed list must own it, as PickupRandomHide passes a
// temporary list.
const MasterItemLottery* drawRow(const Master::Rows<MasterItemLottery>& rows)
{
    if (rows.empty()) {
        return nullptr;
    }
    std::vector<int32_t> waits;
    waits.reserve(rows.size());
    for (const auto& row : rows) {
        // The weights are in the same order as the rows, so the drawn index points straight back
        // to its row.
        waits.push_back(row->Wait());
    }
    const int32_t index = EngineUtility::Lottery(waits);
    // An index outside the list is taken as no draw.
    return index >= 0 && static_cast<size_t>(index) < rows.size() ? rows[static_cast<size_t>(index)].get() : nullptr;
}

} // namespace

// Tells whether a recipe is open in the kingdom at that place. The citizen plays no part: a quest
// condition looks at the player's quests for every cook, and without a player such a recipe stays
// closed.
bool KitchenData::TestCondition(const HumanData* /*man*/, const MasterItemFusion& f, FusionPlace p)
{
    if (f.Place() != p || countryLevel() < f.CountryLevel()) {
        return false;
    }
    if (f.FinishedQuestId() != 0) {
        const HumanData* player = WorldData::PlayerData();
        return player && player->IsCompletedQuest(f.FinishedQuestId());
    }
    return true;
}

bool KitchenData::CheckRank(const HumanData* man, FusionRank rank, FusionPlace place)
{
    if (!man) {
        return false;
    }
    // In a kitchen the recipe's rank is ignored; what counts is that the cook is at home in the
    // area where they are now.
    if (place == FusionPlace::Kitchen) {
        return man->TestHome(man->NowArea());
    }
    switch (rank) {
    case FusionRank::None:
        return true;
    case FusionRank::Adult:
        return man->IsAdult();
    case FusionRank::Child:
        return !man->IsAdult();
    default:
        // The recipe's rank value must be at least the citizen's group value: a group of value 2
        // may make a recipe of rank 2 but not one of rank 1.
        return static_cast<int32_t>(rank) >= static_cast<int32_t>(man->RankGroup());
    }
}

// Lists the open recipes by id without looking at the cook's rank or materials; ListOK adds those
// tests.
KitchenData::FusionList KitchenData::FindAll(FusionPlace place, const HumanData* man)
{
    FusionList out;
    for (const auto& f : Master::ItemFusion()) {
        if (f && TestCondition(man, *f, place)) {
            out.push_back(f);
        }
    }
    sortById(out);
    return out;
}

std::shared_ptr<MasterItemFusion> KitchenData::Find(const HumanData* man, FusionPlace place, uint32_t itemFusionId)
{
    // Searches the open recipes and not the whole table, so a recipe that exists but is still
    // closed gives null.
    for (const auto& f : FindAll(place, man)) {
        if (f->Id() == itemFusionId) {
            return f;
        }
    }
    return nullptr;
}

KitchenData::FusionList KitchenData::ListOK(FusionPlace place, const HumanData* man)
{
    FusionList out;
    for (const auto& f : Master::ItemFusion()) {
        // The materials are tested for a single piece. A null citizen fails the rank test inside,
        // which makes the list empty.
        if (f && f->Place() == place && TestCookingMaterial(man, f.get(), 1) && TestCondition(man, *f, place)) {
            out.push_back(f);
        }
    }
    sortById(out);
    return out;
}

bool KitchenData::TestCookingMaterial(const HumanData* man, const MasterItemFusion* master, int32_t num)
{
    // CheckRank refuses a null citizen, so the code below can use the pointer untested.
    if (!master || !CheckRank(man, master->Rank(), master->Place())) {
        return false;
    }
    // Non-player citizens need no materials in the bag, but they may not make or use up event
    // items.
    if (!man->IsPlayer()) {
        return !isEventItem(master->FinishedItem()) && !isEventItem(master->MaterialItem_1()) &&
               !isEventItem(master->MaterialItem_2());
    }
    // Multiplied in 64 bits: 100000 pieces at 30000 each need 3000000000, which does not fit in an
    // int32_t.
    const int64_t need1 = int64_t{num} * master->MaterialNum_1();
    if (man->FindBagItem(master->MaterialItemId_1()).Count() < need1) {
        return false;
    }
    // A recipe without a first material has no second one either; executeCooking follows the same
    // rule when it takes the materials.
    if (master->MaterialItemId_1() == 0) {
        return true;
    }
    const int64_t need2 = int64_t{num} * master->MaterialNum_2();
    return master->MaterialNum_2() == 0 || man->FindBagItem(master->MaterialItemId_2()).Count() >= need2;
}

bool KitchenData::TestCooking(const HumanData* man, const MasterItemFusion* master, int32_t num)
{
    if (!man || !master || !CheckRank(man, master->Rank(), master->Place())) {
        return false;
    }
    // A non-player for whom IsView is false passes on rank alone, without the event item test.
    return (!man->IsPlayer() && !man->IsView()) || TestCookingMaterial(man, master, num);
}

// Tests, makes the product and then counts it, so a failed attempt leaves the player's counter
// alone. The counter grows by the number of pieces. Country level and quest are not tested here;
// FindAll and ListOK apply them when a recipe is chosen.
bool KitchenData::Cooking(HumanData* man, const MasterItemFusion* master, int32_t num)
{
    if (!TestCooking(man, master, num) || !executeCooking(man, master, num)) {
        return false;
    }
    if (man->IsPlayer() && WorldData::Achievement()) {
        if (const std::optional<PlaceRule> rule = ruleOf(master->Place()); rule && rule->count) {
            WorldData::Achievement()->UpdateCount(*rule->count, num);
        }
    }
    return true;
}

bool KitchenData::executeCooking(HumanData* man, const MasterItemFusion* master, int32_t num)
{
    if (!man || !master) {
        return false;
    }
    const ItemData product(master->FinishedItemId(), num);
    // The product goes in before the materials come out, so a bag that cannot take it costs the
    // player nothing.
    if (man->AddItem(product) <= 0) {
        if (man->IsPlayer()) {
            return false;
        }
        // A non-player has the bag cleaned and gets a second try, while the player's bag is left
        // as it is.
        man->CleanBagNPC();
        if (man->AddItem(product) <= 0) {
            return false;
        }
    }
    // Materials are taken by adding a negative count: 3 pieces at 2 each add -6.
    man->AddItem(master->MaterialItemId_1(), -num * master->MaterialNum_1());
    if (master->MaterialItemId_1() != 0 && master->MaterialNum_2() != 0) {
        man->AddItem(master->MaterialItemId_2(), -num * master->MaterialNum_2());
    }
    // The recipe's fatigue is added once per call, however many pieces are made.
    if (master->Fatigue() != 0) {
        man->AddFatigue(master->Fatigue(), false);
    }
    AnimalData::WorkingMotions motion = AnimalData::WorkingMotions::WorkMiddle;
    if (man->IsPlayer()) {
        if (WorldData::Achievement()) {
            WorldData::Achievement()->AddCookingList(product.Id());
        }
        if (const std::optional<PlaceRule> rule = ruleOf(master->Place())) {
            man->setActionData(rule->action, man, AreaName::unknown);
        }
        // ruleOf has no counter for perfume, so this count and the one in Cooking cannot both
        // happen for the same product.
        if (master->Place() == FusionPlace::Perfume && isPerfumeCounted(product.Id()) && WorldData::Achievement()) {
            WorldData::Achievement()->UpdateCount(Condition::Perfume, num);
        }
        // Sitting down is for the player's handicraft; a non-player doing the same work keeps the
        // middle motion.
        if (master->Place() == FusionPlace::Handicraft) {
            motion = AnimalData::WorkingMotions::WorkSitDown;
        }
    }
    man->RemoveHandItem(true);
    man->SetWorkingMotion(motion, product, Code::None);
    return true;
}

// True means that a recipe can be cooked now or that materials for one have just been handed over;
// false means that no kitchen recipe is open to this citizen.
bool KitchenData::MakeMaterialCook(HumanData* man)
{
    if (!man) {
        return false;
    }
    if (!ListOK(FusionPlace::Kitchen, man).empty()) {
        return true;
    }
    FusionList candidates;
    for (const auto& f : Master::ItemFusion()) {
        // The same tests as ListOK without the material test. What is left are recipes for which a
        // player lacks materials, or which involve event items for a non-player.
        if (f && f->Place() == FusionPlace::Kitchen && CheckRank(man, f->Rank(), FusionPlace::Kitchen) &&
            TestCondition(man, *f, FusionPlace::Kitchen)) {
            candidates.push_back(f);
        }
    }
    if (candidates.empty()) {
        return false;
    }
    // Relies on RangeRandom leaving out its upper bound: three candidates need an index from 0 to
    // 2.
    const auto& pick = candidates[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(candidates.size())))];
    man->BoostFoodNPC(ItemData(pick->MaterialItemId_1(), pick->MaterialNum_1()),
                      ItemData(pick->MaterialItemId_2(), pick->MaterialNum_2()));
    return true;
}

// Picks a recipe the citizen can make now, by the place's weighted lottery if it has one. If the
// place has no lottery or the draw finds nothing, each recipe gets an equal chance.
std::shared_ptr<MasterItemFusion> KitchenData::PickupRandomOne(const HumanData* man, FusionPlace place)
{
    if (!man) {
        return nullptr;
    }
    FusionList list = ListOK(place, man);
    if (list.empty()) {
        return nullptr;
    }
    if (place >= FusionPlace::Kitchen && place <= FusionPlace::Cheese) {
        // The lottery id follows from the place's enum value, so a place of value 1 uses lottery
        // 820. Changing the order of the enum would move places to other lotteries.
        const auto lotteryId = static_cast<uint32_t>(819 + static_cast<int32_t>(place));
        if (!Master::GetItemLotteryRecord(lotteryId, true).empty()) {
            if (place == FusionPlace::Craft) {
                FusionList crafts;
                for (const auto& f : list) {
                    const MasterItem* item = f->FinishedItem();
                    if (!(item && item->IsTableFood())) {
                        crafts.push_back(f);
                    }
                }
                // Table food is left out of craft work just when something else remains, so a
                // citizen who can make nothing but table food still gets a recipe.
                if (!crafts.empty() && crafts.size() < list.size()) {
                    list = std::move(crafts);
                }
            }
            // Rows for products outside the list are dropped before the draw, so their weights do
            // not use up chances.
            const auto rows = openRows(lotteryId, man, [&list](uint32_t item) { return makes(list, item); });
            if (const MasterItemLottery* row = drawRow(rows)) {
                // If several recipes make the drawn item, the one with the lowest id wins, as the
                // list is sorted.
                for (const auto& f : list) {
                    if (f->FinishedItemId() == row->ItemId()) {
                        return f;
                    }
                }
            }
        }
    }
    return list[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(list.size())))];
}

// Chooses one item from the list and returns it as a stack of one, without putting it in the bag.
// Null entries in the list are tolerated.
ItemData KitchenData::PickupRandomHide(HumanData* man, const std::vector<const MasterItem*>& list)
{
    if (!man || list.empty()) {
        return ItemData::None();
    }
    // Without lottery rows the choice is even and costs no fatigue.
    if (Master::GetItemLotteryRecord(rndLotteryKitchen, true).empty()) {
        const MasterItem* item = list[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(list.size())))];
        return item ? ItemData(item->Id(), 1) : ItemData::None();
    }
    const auto inList = [&list](uint32_t id) {
        return std::any_of(list.begin(), list.end(), [id](const MasterItem* m) { return m && m->Id() == id; });
    };
    const MasterItemLottery* row = drawRow(openRows(rndLotteryKitchen, man, inList));
    // Once the lottery exists, a draw without a result gives no item; there is no even choice to
    // fall back on, as there is in PickupRandomOne.
    if (!row) {
        return ItemData::None();
    }
    for (const MasterItem* item : list) {
        if (item && item->Id() == row->ItemId()) {
            AddFatigue(man, FusionPlace::Kitchen, 1);
            return ItemData(item->Id(), 1);
        }
    }
    return ItemData::None();
}

// Adds the place's fatigue value times multi, so a value of 2 with multi 3 adds 6. Places without
// a fatigue kind add nothing.
void KitchenData::AddFatigue(HumanData* man, FusionPlace place, int32_t multi)
{
    const std::optional<PlaceRule> rule = ruleOf(place);
    if (!man || !rule || !rule->fatigue) {
        return;
    }
    const int32_t value = FatigueData::Value(*rule->fatigue);
    if (value != 0) {
        man->AddFatigue(multi * value, true);
    }
}

bool KitchenData::TestHandMakedItem(const HumanData* man, FusionPlace place)
{
    if (!man) {
        return false;
    }
    // Goes through the recipes that can be made right now, so a player who holds the product but
    // has run out of its materials does not count.
    for (const auto& f : ListOK(place, man)) {
        if (man->FindBagItem(f->FinishedItemId()).Count() >= 1) {
            return true;
        }
    }
    return false;
}

} // namespace kingdom
