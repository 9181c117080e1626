// CoupleDate: the partner lookup and the saved record of a date reservation.
#include "people/citizen/CoupleDate.h"

#include "core/storage/SaveManager.h"
#include "people/citizen/HumanData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Fills both the id and the remembered record, so Data() needs no world lookup while that
// citizen's record is still alive. The weak pointer doesn't keep the partner in memory.
CoupleDate::CoupleDate(const std::shared_ptr<HumanData>& partner, GameDate::Hour hour, AreaName rendezvous)
    : you(partner ? partner->ManId() : 0), hData(partner), hour(static_cast<uint8_t>(hour)),
      rendezvous(static_cast<uint16_t>(rendezvous))
{
}

CoupleDate::CoupleDate(uint32_t partnerId, GameDate::Hour hour, AreaName rendezvous)
    : you(partnerId), hour(static_cast<uint8_t>(hour)), rendezvous(static_cast<uint16_t>(rendezvous))
{
}

std::shared_ptr<HumanData> CoupleDate::Data() const
{
    if (std::shared_ptr<HumanData> cached = hData.lock()) {
        return cached;
    }
    // Reached when nothing was remembered or the remembered record has expired. Id 0 means no
    // partner, so the world isn't searched.
    if (you == 0) {
        return nullptr;
    }
    std::shared_ptr<HumanData> found = WorldData::FindHuman(you);
    // A failed lookup stores an empty pointer, so the next call searches again.
    hData = found;
    return found;
}

void CoupleDate::Save5792() const
{
    SaveManager::Write(you);
    // Load5792 tests the id the same way; both must change together, or later reads would start at
    // the wrong byte.
    if (you != 0) {
        SaveManager::Write(hour);
        SaveManager::Write(rendezvous);
    }
}

std::shared_ptr<CoupleDate> CoupleDate::Load5792()
{
    auto date = std::make_shared<CoupleDate>();
    date->you = SaveManager::ReadUInt();
    if (date->you != 0) {
        date->hour = SaveManager::ReadByte();
        date->rendezvous = SaveManager::ReadUShort();
    }
    return date;
}

} // namespace kingdom
