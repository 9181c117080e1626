// ShopLicense: who may buy a shop article or do an offline action, with the warning text shown to others.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/util/EnumTable.h"

namespace kingdom {

#define KINGDOM_SHOP_LICENSE(X)                                                                      \
    X(None, 0) X(OnlyKnight) X(OnlyStriker) X(OnlyGunner) X(OnlyFarmer) X(DisableTraveler) X(DisableChild) \
    X(DisableAdult) X(OnlyPlayer) X(OnlyAdultPC) X(OnlyChildPC)
KINGDOM_ENUM(ShopLicense, int32_t, KINGDOM_SHOP_LICENSE)
#undef KINGDOM_SHOP_LICENSE

class ShopLicenseExt {
public:
    // The system text that tells who may buy; nullopt for None and any value outside the list.
    static std::optional<std::string> GetWarningText(ShopLicense license);
};

} // namespace kingdom
