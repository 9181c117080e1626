// ItemListPanel: merging a change into a caller's list of stacks.
#include "ui/screens/items_shops/items/ItemListPanel.h"

#include <algorithm>

namespace kingdom {

int32_t ItemListPanel::AddItemList(std::vector<ItemData>* list, uint32_t itemId, int32_t count)
{
    if (!list) {
        return 0;
    }
    const auto first = std::find_if(list->begin(), list->end(), [itemId](const ItemData& s) { return s.id == itemId; });
    ItemData stack;
    if (first != list->end()) {
        stack = *first;
        stack.count += count;
        std::erase_if(*list, [itemId](const ItemData& s) { return s.id == itemId; });
    } else if (count > 0) {
        stack = ItemData(itemId, count);
    }
    if (!stack.IsExist() || stack.count <= 0) {
        return 0;
    }
    list->push_back(stack);
    return stack.count;
}

} // namespace kingdom
