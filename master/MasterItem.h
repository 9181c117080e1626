// MasterItem: one row of the item master table; so far the fields that the save records read.
#pragma once

#include <cstdint>

namespace kingdom {

struct MasterItem {
    uint32_t id = 0;
    // 1 ordinary item, 2 enchant material, 3 sphere.
    uint8_t attribute = 0;

    bool IsEnchant() const { return attribute == 2; }
};

} // namespace kingdom
