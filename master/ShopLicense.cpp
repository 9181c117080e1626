// ShopLicenseExt: the warning texts of the shop licences.
#include "master/ShopLicense.h"

#include "core/resources/SystemText.h"
#include "core/resources/SystemTextExt.h"

namespace kingdom {

// Turns a shop licence into the system text that explains it, and keeps no state of its own. Each
// licence in the list other than None has a case with its own SystemText id, which
// SystemTextExt::GetText looks up anew at each call.
std::optional<std::string> ShopLicenseExt::GetWarningText(ShopLicense license)
{
    switch (license) {
    case ShopLicense::OnlyKnight:
        return SystemTextExt::GetText(SystemText::ShopLicenseOnlyKnight);
    case ShopLicense::OnlyStriker:
        return SystemTextExt::GetText(SystemText::ShopLicenseOnlyStriker);
    case ShopLicense::OnlyGunner:
        return SystemTextExt::GetText(SystemText::ShopLicenseOnlyGunner);
    case ShopLicense::OnlyFarmer:
        return SystemTextExt::GetText(SystemText::ShopLicenseOnlyFarmer);
    case ShopLicense::DisableTraveler:
        return SystemTextExt::GetText(SystemText::ShopLicenseDisableTraveler);
    case ShopLicense::DisableChild:
        return SystemTextExt::GetText(SystemText::ShopLicenseDisableChild);
    case ShopLicense::DisableAdult:
        return SystemTextExt::GetText(SystemText::ShopLicenseDisableAdult);
    case ShopLicense::OnlyPlayer:
        return SystemTextExt::GetText(SystemText::ShopLicenseOnlyPlayer);
    case ShopLicense::OnlyAdultPC:
        return SystemTextExt::GetText(SystemText::ShopLicenseOnlyAdultPC);
    case ShopLicense::OnlyChildPC:
        return SystemTextExt::GetText(SystemText::ShopLicenseOnlyChildPC);
    // Because of this default, a licence newly added to the list still compiles without a case
    // here and gives no text, so a new entry needs its own case above.
    default:
        return std::nullopt;
    }
}

} // namespace kingdom
