// AccessoryData: the accessories a being wears, one item per slot, with its saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <tsl/ordered_map.h>

#include "core/util/EnumTable.h"

namespace kingdom {

// Accessory slots (bit values; also the keys of the accessory record).
#define KINGDOM_ACCESSORY_TYPE(X) X(None, 0) X(Glass, 1) X(Shoulder, 2) X(Head, 4) X(Hip, 8)
KINGDOM_ENUM(AccessoryType, uint8_t, KINGDOM_ACCESSORY_TYPE)
#undef KINGDOM_ACCESSORY_TYPE

class AccessoryData {
public:
    using Slots = tsl::ordered_map<AccessoryType, uint32_t>;

    AccessoryData() = default;
    AccessoryData(const AccessoryData& copy) = default;
    AccessoryData& operator=(const AccessoryData&) = default;

    // The item worn in the slot, 0 when none.
    uint32_t GetCurrentEquip(AccessoryType type) const;
    // Wears what in the slot (0 takes it off); returns the item worn there before, or 0 when
    // nothing changed because what is the same item.
    uint32_t SetEquip(AccessoryType type, uint32_t what);
    // The worn set, none until the first accessory.
    const std::optional<Slots>& Current() const { return dicCurrent; }

    // The number of worn accessories (1 byte, 0 when none), then per slot in the map's order the
    // slot (1 byte) and the item id (uint32).
    void Save5792() const;
    static std::shared_ptr<AccessoryData> Load5792();

private:
    std::optional<Slots> dicCurrent; // item worn in each slot; none until the first accessory
};

} // namespace kingdom
