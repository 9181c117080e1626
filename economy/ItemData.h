// ItemData: a stack of one item kind (item id and count), as bags, drops and rewards hold it.
#pragma once

#include <cstdint>

namespace kingdom {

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

    bool operator==(const ItemData& other) const { return id == other.id && count == other.count; }
};

} // namespace kingdom
