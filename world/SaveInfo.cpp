// The progress record: construction, the id counter, the save slot name and the rental-weapon preference ids.
#include "world/SaveInfo.h"

#include <limits>

#include "core/util/EnumUtility.h"
#include "platform/engine/PlayerPrefs.h"
#include "world/GameDate.h"

namespace kingdom {

SaveInfo::SaveInfo() : today(std::make_shared<GameDate>()) {}

void SaveInfo::SetPlayerId(uint32_t value)
{
    playerId = value;
    changed = true;
}

uint32_t SaveInfo::NextAnimalId()
{
    if (nextAnimalId == std::numeric_limits<uint32_t>::max()) {
        return 0;
    }
    return ++nextAnimalId;
}

std::string SaveInfo::GetSaveFolder() const
{
    std::string_view name = EnumUtility::GetName(saveFolderId);
    return name.empty() ? std::string("sv1") : std::string(name);
}

void SaveInfo::ResetRentalWeaponId()
{
    for (int digit = 0; digit <= 9; ++digit) {
        engine::PlayerPrefs::DeleteKey("csc" + std::to_string(digit) + "_rw_id");
    }
}

} // namespace kingdom
