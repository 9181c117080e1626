// AdManager: the rewarded-advert component; so far the class-wide count of adverts the server still allows today.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/util/DateTime.h"
#include "platform/engine/Component.h"

namespace kingdom {

class AdManager : public engine::Component {
public:
    std::string_view TypeName() const override { return "AdManager"; }

    // The server's count from an answer; stamped with the server-corrected now.
    static void UpdateAdsInfo(int32_t adLeft);
    // Adverts left today: the stored count on the day it was set, else 0 (also without a
    // game-system object or while an advert request runs).
    static int32_t LeftCount();
    static const DateTime& LeftToday() { return leftToday; }
    // An advert request runs.
    static bool IsCommunication() { return false; }

    static void ResetClassState();

private:
    static inline int32_t leftCount = 0;
    static inline DateTime leftToday = DateTime::MinValue();
};

} // namespace kingdom
