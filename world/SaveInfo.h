// The world's progress record: so far the kingdom clock, the player id, the creature id counter, the save-folder id and the rental-weapon preference ids.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/util/EnumTable.h"

namespace kingdom {

class GameDate;

class SaveInfo {
public:
    // A new kingdom: the clock one period before the start date, no player, no id handed out.
    SaveInfo();

#define KINGDOM_SAVE_INFO_SAVE_ZONE(X) X(sv1, 0) X(sv2) X(sv3) X(sv4) X(sv5) X(sv6) X(sv7) X(sv8) X(sv9)
    KINGDOM_ENUM_IN_CLASS(saveZone, int32_t, KINGDOM_SAVE_INFO_SAVE_ZONE)
#undef KINGDOM_SAVE_INFO_SAVE_ZONE

    // The kingdom clock, shared by every reader; other records copy its value.
    const std::shared_ptr<GameDate>& Today() const { return today; }

    // The creature id of the player's citizen, 0 for none; setting it marks the record changed.
    uint32_t PlayerId() const { return playerId; }
    void SetPlayerId(uint32_t value);

    // The next creature id: the counter plus one, stored. Once the counter holds the largest
    // value it stays there and 0 (no id) is returned.
    uint32_t NextAnimalId();
    // The last id handed out (the record's reader restores it).
    uint32_t LastAnimalId() const { return nextAnimalId; }
    void SetNextAnimalId(uint32_t value) { nextAnimalId = value; }

    // Unsaved changes in this record.
    bool IsChanged() const { return changed; }
    void SetIsChanged(bool value) { changed = value; }

    saveZone SaveFolderId() const { return saveFolderId; }
    void SetSaveFolderId(saveZone value) { saveFolderId = value; }
    // The member name of the save-folder id, "sv1" .. "sv9" (a value outside the list reads as sv1).
    std::string GetSaveFolder() const;

    // Deletes the ten preference keys "csc0_rw_id" .. "csc9_rw_id".
    static void ResetRentalWeaponId();

private:
    bool changed = true;
    std::shared_ptr<GameDate> today;
    uint32_t playerId = 0;
    uint32_t nextAnimalId = 0;
    saveZone saveFolderId = saveZone::sv1;
};

} // namespace kingdom
