// Today's login bonus recorded as asked for, with no caravan on its way, as after the day's first field start: a field that starts in a test without a server does not wait for the bonus screen.
#pragma once

#include "server/features/BonusRequest.h"
#include "server/features/OfflineData.h"
#include "world/registry/WorldData.h"

namespace kingdom::testing {

inline void MarkLoginBonusChecked()
{
    for (const BonusRequest::GiftMode mode :
         {BonusRequest::GiftMode::MonthlyCheck, BonusRequest::GiftMode::ShortCheck, BonusRequest::GiftMode::OfflineCheck}) {
        WorldData::UpdateGiftCheckDate(mode);
    }
    OfflineData::UpdateOfflineChecked(0, {});
}

} // namespace kingdom::testing
