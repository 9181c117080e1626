// LoginBonusDone: marks today's login bonus checks as made, so that a field started by a test without a server opens no login bonus over its screens.
#pragma once

#include "server/features/BonusRequest.h"
#include "server/features/OfflineData.h"
#include "world/WorldData.h"

namespace kingdom::testing {

inline void MarkLoginBonusDone()
{
    for (const BonusRequest::GiftMode mode :
         {BonusRequest::GiftMode::MonthlyCheck, BonusRequest::GiftMode::ShortCheck, BonusRequest::GiftMode::OfflineCheck}) {
        WorldData::UpdateGiftCheckDate(mode);
    }
    OfflineData::UpdateOfflineChecked(0, {});
}

} // namespace kingdom::testing
