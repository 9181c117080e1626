// ItemData: a stack of one item kind (item id and count), as bags, drops and rewards hold it.
#pragma once

#include <cstdint>

namespace kingdom {

class MasterItem;
class MasterItemFusion;
enum class FusionRank : int32_t;

// A value record, copied on assignment. Saved wherever a record stores it as the id (uint32)
// and the count (int32), 8 bytes, without a presence byte (SaveManager::Write(ItemData)).
class ItemData {
public:
    ItemData() = default;
    ItemData(uint32_t id, int32_t count) : id(id), count(count) {}

    static ItemData None() { return ItemData(); }

    uint32_t id = 0;   // 0: no item
    int32_t count = 0; // pieces in the stack

    // The id is not 0 and the item master has a row for it.
    bool IsExist() const;
    // The item's master row; null for id 0 or an id without a row.
    const MasterItem* Item() const;

    // The first handicraft recipe, in table order, that takes this item as its first or second
    // material at that rank (or at any rank); none for a lunch, table food, an ingredient, id 0
    // or an item without a row.
    const MasterItemFusion* GetHandicraft(FusionRank fusionRank) const;
    bool TestHandicraftRank(FusionRank fusionRank) const { return GetHandicraft(fusionRank) != nullptr; }

    bool operator==(const ItemData& other) const { return id == other.id && count == other.count; }
};

} // namespace kingdom
