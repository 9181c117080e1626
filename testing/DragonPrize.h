// Test helper: sets the kingdom's dragon prize, which the parliament's rules otherwise only raise.
#pragma once

#include <cstdint>
#include <vector>

#include "society/ParliamentaryData.h"
#include "testing/RecordFileFixture.h"
#include "world/save/SaveInfo.h"

namespace kingdom::testing {

// Rewrites the prize (the first field of the parliament's record) through a save round trip.
inline void SetDragonPrize(SaveInfo& info, int32_t prize)
{
    std::vector<uint8_t> bytes = SavedRecord(*info.Parliament());
    for (size_t i = 0; i < 4; ++i) {
        bytes[i] = static_cast<uint8_t>(static_cast<uint32_t>(prize) >> (8 * i));
    }
    SaveManagerTestAccess::OpenRead(bytes);
    std::shared_ptr<ParliamentaryData> loaded = ParliamentaryData::Load5792();
    SaveManager::Reset();
    *info.Parliament() = *loaded;
}

} // namespace kingdom::testing
