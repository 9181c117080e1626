// AccessoryData: the accessories a being wears, one item per slot, with its saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <tsl/ordered_map.h>

#include "core/util/EnumTable.h"

namespace kingdom {

// Accessory slots (bit values; also the keys of the accessory record).
#define KINGDOM_ACCESSORY_TYPE(X) X(None, 0) X(Glass, 1) X(Shoulder, 2) X(Head, 4) X(Hip, 8)
KINGDOM_ENUM(AccessoryType, uint8_t, KINGDOM_ACCESSORY_TYPE)
#undef KINGDOM_ACCESSORY_TYPE

class MasterAccessory;
class MasterItem;

class AccessoryData {
public:
    using Slots = tsl::ordered_map<AccessoryType, uint32_t>;

    AccessoryData();
    // A copy of the worn set (none stays none), without the row cache.
    AccessoryData(const AccessoryData& copy);
    AccessoryData& operator=(const AccessoryData& copy);
    ~AccessoryData();

    // The item worn in the slot, 0 when none.
    uint32_t GetCurrentEquip(AccessoryType type) const;
    // Wears what in the slot (0 takes it off) and returns the item worn there before; the same
    // item changes nothing and returns itself. 0, nothing changed, for an item whose row is no
    // accessory. An id without an item or accessory row is worn all the same (a save may name a
    // retired item), without a model.
    uint32_t SetEquip(AccessoryType type, uint32_t what);
    // Wears a master item in the slot its accessory row names; 0 for no item or an item of no slot.
    uint32_t SetEquip(const MasterItem* item);
    // The model name of the accessory worn in the slot; none when nothing is worn there or its
    // row is missing. The first call caches the rows of the worn items.
    std::optional<std::string> ModelName(AccessoryType type) const;
    // The worn set, none until the first accessory.
    const std::optional<Slots>& Current() const { return dicCurrent; }

    // The number of worn accessories (1 byte, 0 when none), then per slot in the map's order the
    // slot (1 byte) and the item id (uint32).
    void Save5792() const;
    static std::shared_ptr<AccessoryData> Load5792();

private:
    using RowCache = tsl::ordered_map<AccessoryType, std::shared_ptr<const MasterAccessory>>;

    // The accessory row of an accessory item: the row named by its first effect value.
    static std::shared_ptr<const MasterAccessory> accessoryRow(const MasterItem* item);

    std::optional<Slots> dicCurrent; // item worn in each slot; none until the first accessory
    // Copies of the rows of the worn items, built by the first ModelName and kept up to date by
    // SetEquip afterwards; a taken-off slot keeps its entry. Not saved.
    mutable std::optional<RowCache> dicMasterAccessory;
};

} // namespace kingdom
