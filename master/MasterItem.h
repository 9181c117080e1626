// MasterItem: one row of the item master table; so far the fields that the save records read.
#pragma once

#include <cstdint>

#include "core/util/EnumTable.h"

namespace kingdom {

struct MasterItem {
    // The size class of the item's picture template ("Prefab/Item/Item" + member name).
#define KINGDOM_MASTER_ITEM_SIZE(X) X(S, 0) X(M, 1) X(L, 2)
    KINGDOM_ENUM_IN_CLASS(ItemSize, int32_t, KINGDOM_MASTER_ITEM_SIZE)
#undef KINGDOM_MASTER_ITEM_SIZE

    uint32_t id = 0;
    // 1 ordinary item, 2 enchant material, 3 sphere.
    uint8_t attribute = 0;

    bool IsEnchant() const { return attribute == 2; }
};

} // namespace kingdom
