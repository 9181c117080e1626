// BonusRequest: the "gift.php" request of the login bonuses; so far its gift modes.
#pragma once

#include <cstdint>

#include "core/util/EnumTable.h"

namespace kingdom {

class BonusRequest {
public:
    // What a "gift.php" request asks; sent as the member name.
#define KINGDOM_BONUS_GIFT_MODE(X)                                                                        \
    X(MonthlyCheck, 0) X(ShortCheck, 1) X(MonthlyGet, 2) X(ShortGet, 3) X(OfflineStart, 4) X(OfflineCheck, 5) \
    X(List, 6) X(Get, 7) X(OfflineFinal, 8)
    KINGDOM_ENUM_IN_CLASS(GiftMode, int32_t, KINGDOM_BONUS_GIFT_MODE)
#undef KINGDOM_BONUS_GIFT_MODE
};

} // namespace kingdom
