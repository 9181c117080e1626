// The desktop stand-in of the Android build information and device ids; tests set the values or make calls fail.
#pragma once

#include <string>

#include "platform/device/DeviceResult.h"

namespace engine {

// Each read fails while AndroidBridge says so for its call; otherwise it gives the set value. A
// desktop has no telephony and no readable serial, so both read empty until set.
class AndroidDevice {
public:
    static constexpr int DefaultSdkInt = 33;
    static constexpr const char* DefaultAndroidId = "5f3c9a1e0b7d2468";

    // android.os.Build$VERSION.SDK_INT.
    static DeviceResult<int> SdkInt();
    static void SetSdkInt(int level);
    // The hardware serial (android.os.Build.getSerial, or SERIAL on old levels).
    static DeviceResult<std::string> Serial();
    static void SetSerial(std::string serial);
    // The telephony manager's device id (IMEI).
    static DeviceResult<std::string> Imei();
    static void SetImei(std::string imei);
    // Settings$Secure "android_id": 16 hexadecimal digits.
    static DeviceResult<std::string> AndroidId();
    static void SetAndroidId(std::string id);

    // Back to the defaults above (failures are AndroidBridge's).
    static void Reset();
};

} // namespace engine
