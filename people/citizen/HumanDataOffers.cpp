// HumanData: the offers a citizen makes in conversation from its bag (travel gifts with their price level, foods, lunches and sweets), kept as caches until a conversation ends.
#include "people/citizen/HumanData.h"

#include <algorithm>
#include <cstdint>

#include "core/util/EngineUtility.h"
#include "economy/ItemData.h"
#include "economy/ItemLabel.h"
#include "master/ItemType.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "platform/engine/Random.h"

namespace kingdom {

namespace {

// The engine random source as a bit generator for std::shuffle.
struct EngineBits {
    using result_type = uint32_t;
    // std::shuffle scales its draws by min() and max(), so the two must match the span of
    // operator(), here the full 32 bits.
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return UINT32_MAX; }
    result_type operator()() { return engine::Random::NextUInt(); }
};

// A negative index or one past the end gives null, so callers can count up from 0 until nothing
// comes back.
const MasterItem* at(const std::vector<const MasterItem*>& list, int32_t index)
{
    return index >= 0 && index < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;
}

// The held item first, then first before the rest, each part shuffled.
void order(std::vector<const MasterItem*>& list, uint32_t held, bool (*first)(const MasterItem&))
{
    // The shuffle has to come before the sort. The sort is stable, so items of equal rank keep
    // their random order; a plain sort would not promise that.
    std::shuffle(list.begin(), list.end(), EngineBits{});
    std::stable_sort(list.begin(), list.end(), [held, first](const MasterItem* x, const MasterItem* y) {
        const auto rank = [held, first](const MasterItem* m) { return m->Id() == held ? 0 : (first(*m) ? 1 : 2); };
        return rank(x) < rank(y);
    });
}

} // namespace

HumanData::TravelPrice HumanData::valueSaleTravelGift() const
{
    // The price level is rolled once and then kept, so it does not change while a conversation
    // goes on.
    if (saleTravelGift == TravelPrice::Unknown) {
        // Gentle and diligent citizens sell cheaper. Gentleness 2 and diligence 1 with a roll of
        // 10 give 200 + 20 + 10 = 230, which is Regular; 250 and up is Low, 150 and below is High.
        const int32_t v = 100 * GentleValue() + 20 * DiligenceValue() + EngineUtility::RangeRandom(1, 16);
        saleTravelGift = v >= 250 ? TravelPrice::Low : (v >= 151 ? TravelPrice::Regular : TravelPrice::High);
    }
    return saleTravelGift;
}

// Nothing is kept here, so each call rolls again and two calls may disagree. Gentleness 3 and
// positivity 1 give 160: a roll of 10 leaves 150 and buys, a roll of 11 leaves 149 and does not.
bool HumanData::IsBuyTravelGift() const
{
    return 20 * GentleValue() + 100 * PositiveValue() - EngineUtility::RangeRandom(1, 16) > 149;
}

const MasterItem* HumanData::PickupTravelGift(int32_t index) const
{
    // A list that exists but is empty means the bag was searched and held nothing fitting, so it
    // is not searched again. Later changes to the bag show up only after ClearTravelGifts().
    if (!listTravelGift) {
        listTravelGift.emplace();
        for (const ItemData& item : bagItemList()) {
            const MasterItem* row = item.Count() > 0 ? Master::GetItemRecord(item.Id()) : nullptr;
            // Only rows of category 0 or 1 with a price of at least 2 can be offered; unknown ids
            // and used-up stacks drop out too.
            if (row == nullptr || static_cast<int32_t>(row->Category()) > 1 || row->Price() < 2) {
                continue;
            }
            const ItemType type = row->Type();
            if (type == ItemType::Perfume || type == ItemType::Food || type == ItemType::Seed ||
                row->TestFlag(MasterItem::Flags::Gift) || row->TestFlag(MasterItem::Flags::Lunch) ||
                row->TestFlag(MasterItem::Flags::Ingredient)) {
                // The list keeps plain pointers to the master rows and does not own them. It is
                // not shuffled, so the index follows the order of the bag.
                listTravelGift->push_back(row);
            }
        }
    }
    return at(*listTravelGift, index);
}

const MasterItem* HumanData::GetPickupFood(int32_t index, const HumanData* you) const
{
    // The age filter is applied only while the list is built. Whoever is passed first settles it
    // for later calls, so clear the list before offering food to someone else.
    if (!listPickupFoods) {
        listPickupFoods.emplace();
        const MasterItem::Flags age = you ? you->GetItemFlag() : MasterItem::Flags::None;
        for (const ItemData& item : bagItemList()) {
            const MasterItem* row = item.Count() > 0 ? Master::GetItemRecord(item.Id()) : nullptr;
            // Without a listener the age is not checked at all.
            if (row && row->IsTableFood() && !row->IsCharges() && (you == nullptr || row->TestFlag(age))) {
                listPickupFoods->push_back(row);
            }
        }
        // Other foods come before lunches, so that a lunch is offered last unless the citizen is
        // holding it.
        order(*listPickupFoods, HandItemId(), [](const MasterItem& m) { return !m.IsLunch(); });
    }
    return at(*listPickupFoods, index);
}

// Works like GetPickupFood() with its own list, narrowed to lunches, and is likewise bound to the
// first listener until cleared.
const MasterItem* HumanData::GetPickupLunch(int32_t index, const HumanData* you) const
{
    if (!listPickupLunches) {
        listPickupLunches.emplace();
        const MasterItem::Flags age = you ? you->GetItemFlag() : MasterItem::Flags::None;
        for (const ItemData& item : bagItemList()) {
            const MasterItem* row = item.Count() > 0 ? Master::GetItemRecord(item.Id()) : nullptr;
            if (row && row->IsTableFood() && !row->IsCharges() && row->IsLunch() && (you == nullptr || row->TestFlag(age))) {
                listPickupLunches->push_back(row);
            }
        }
        // Each row here passes the test, so there are just two ranks: the held item, then the rest
        // in random order.
        order(*listPickupLunches, HandItemId(), [](const MasterItem&) { return true; });
    }
    return at(*listPickupLunches, index);
}

// Takes no listener, so sweets are offered without regard to age.
const MasterItem* HumanData::GetPickupSweets(int32_t index) const
{
    if (!listPickupSweets) {
        listPickupSweets.emplace();
        for (const ItemData& item : bagItemList()) {
            const MasterItem* row = item.Count() > 0 && item.IsSweets() ? Master::GetItemRecord(item.Id()) : nullptr;
            if (row) {
                listPickupSweets->push_back(row);
            }
        }
        order(*listPickupSweets, HandItemId(), [](const MasterItem&) { return true; });
    }
    return at(*listPickupSweets, index);
}

// Looks at the bag itself for ids 1600 to 1699, so it neither builds the list of sweets nor
// depends on its being up to date.
bool HumanData::IsHavePickupSweets() const
{
    return std::any_of(bagItemList().begin(), bagItemList().end(),
                       [](const ItemData& item) { return item.Count() > 0 && item.Id() >= 1600 && item.Id() <= 1699; });
}

// Call this between conversations: the next request then searches the bag afresh and rolls a new
// price.
void HumanData::ClearAllGiftList()
{
    ClearTravelGifts();
    ClearPickupFoods();
    ClearPickupLunches();
    ClearPickupSweets();
}

void HumanData::ClearTravelGifts()
{
    listTravelGift.reset();
    // Goes together with the list, so that new gifts are not sold at the price level rolled for
    // the old ones.
    saleTravelGift = TravelPrice::Unknown;
}

} // namespace kingdom
