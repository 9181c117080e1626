// CoordinateNoteData: the player's notebook of up to 20 saved outfits, kept in the kingdom's progress record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "people/CoordinateData.h"

namespace kingdom {

class CoordinateNoteData {
public:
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
