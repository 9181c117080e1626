// CoordinateNoteData: the player's notebook of up to 20 saved outfits, kept in the kingdom's progress record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/util/EnumTable.h"
#include "economy/ItemData.h"
#include "people/looks/CoordinateData.h"

namespace kingdom {

class AccessoryData;
class HumanData;

class CoordinateNoteData {
public:
    // The result of checking one entry of an outfit against a character.
#define KINGDOM_COORDINATE_DRESS_UP_ERROR(X) X(None, 0) X(NotHave, 1) X(NotChange, 2) X(CantWear, 3) X(Equipment, 4)
    KINGDOM_ENUM_IN_CLASS(DressUpError, int32_t, KINGDOM_COORDINATE_DRESS_UP_ERROR)
#undef KINGDOM_COORDINATE_DRESS_UP_ERROR

    using DressUpErrors = tsl::ordered_map<CoordinateData::Type, DressUpError>;

    // Max 20 and as many empty slots.
    CoordinateNoteData();

    int32_t Max() const { return max; }
    // The slot array exists (a notebook read from a block without slots has none).
    bool IsValid() const { return !data.empty(); }
    // A slot changed since the last save.
    bool IsUpdate() const { return isUpdate; }
    // The outfit of a slot; null for an empty slot or an index outside 0..Max-1.
    std::shared_ptr<CoordinateData> Get(int32_t index) const;
    // The outfit's name; none for an empty slot or a bad index.
    std::optional<std::string> Subject(int32_t index) const;
    // Stores an outfit (null empties the slot) and marks the notebook; nothing for a bad index, an
    // equal outfit, or when both the slot and the value are empty.
    void Set(int32_t index, std::shared_ptr<CoordinateData> val);
    // The player's bag stack of that entry's item, or the item with count 0 when the player holds
    // none; the empty item for an empty slot or a bad index.
    ItemData GetParts(int32_t index, CoordinateData::Type type) const;

    // A new outfit of that costume and the accessories the set wears (none without a set).
    static std::shared_ptr<CoordinateData> MakeCoordinateData(std::string name, uint32_t costumeItemId,
                                                              const AccessoryData* accessoryData);
    // Whether the target can be dressed in the costume item while it wears nowCostume.
    static DressUpError CheckDressUpItem(const HumanData* target, uint32_t nowCostume, uint32_t itemId);
    // Whether the target can put on the accessory item while it wears the set nowAccessory.
    static DressUpError CheckDressUpItem(const HumanData* target, const AccessoryData* nowAccessory, uint32_t itemId);
    // A copy of the outfit without the entries that cannot be worn, and the error of each dropped
    // entry (empty when all can be worn); none and none for no outfit. The outfit stays unchanged.
    static std::pair<std::shared_ptr<CoordinateData>, std::optional<DressUpErrors>>
    CanWearCopy(const HumanData* target, uint32_t nowCostume, const AccessoryData* nowAccessory,
                const CoordinateData* data);

    // The slot count (byte), then per slot its outfit, or a 2-byte zero count for an empty slot or
    // an outfit without a name. Clears IsUpdate and returns true; without a slot array nothing is
    // written and the result is false.
    bool Save();
    // Reads what Save wrote into new empty slots (a slot count of 0 leaves no slot array); slots
    // beyond Max are read and dropped. False when the reader flagged an error.
    bool Load();

private:
    int32_t max = 20;
    std::vector<std::shared_ptr<CoordinateData>> data;
    bool isUpdate = false;
};

} // namespace kingdom
