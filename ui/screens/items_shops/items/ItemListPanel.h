// ItemListPanel: the item bag's list; for now its helper that keeps a caller's list of stacks.
#pragma once

#include <cstdint>
#include <vector>

#include "economy/ItemData.h"

namespace kingdom {

class ItemListPanel {
public:
    // Changes the list's stack of the item by count: every stack of that id is dropped and the first
    // one, with count added, goes to the end when it still holds a piece of a known item (a missing
    // stack is made for a positive count). Its new count, or 0 when it is gone; 0 without a list.
    static int32_t AddItemList(std::vector<ItemData>* list, uint32_t itemId, int32_t count);
};

} // namespace kingdom
