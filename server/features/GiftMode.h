// GiftMode: what a "gift.php" request asks (BonusRequest::GiftMode), apart so that the registry can name it without the request.
#pragma once

#include <cstdint>

#include "core/util/EnumTable.h"

namespace kingdom {

// Sent as the member name.
#define KINGDOM_BONUS_GIFT_MODE(X)                                                                        \
    X(MonthlyCheck, 0) X(ShortCheck, 1) X(MonthlyGet, 2) X(ShortGet, 3) X(OfflineStart, 4) X(OfflineCheck, 5) \
    X(List, 6) X(Get, 7) X(OfflineFinal, 8)
KINGDOM_ENUM(GiftMode, int32_t, KINGDOM_BONUS_GIFT_MODE)
#undef KINGDOM_BONUS_GIFT_MODE

} // namespace kingdom
