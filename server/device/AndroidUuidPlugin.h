// AndroidUuidPlugin: the Android side of the install id stores and the device ids, over the platform's device services.
#pragma once

#include <string>
#include <string_view>

namespace kingdom {

// Every call into the device is guarded: a failure is written to the debug log with the call's
// prefix and replaced by the next source (IMEI or serial -> the engine's device id -> ANDROID_ID ->
// a random GUID).
class AndroidUuidPlugin {
public:
    // The shared preferences name and the external file name of the install id.
    static constexpr std::string_view PREFS_NAME = "tovik_uniq";
    static constexpr std::string_view key = "uuid";

    static int getSdkVer();
    // Writes the id to the shared preferences, then to the external file; a failure of the first
    // does not stop the second.
    static void SetUUID(std::string_view str);
    // The Android store keeps the id: nothing is deleted.
    static void DelUUID() {}
    // The Android store's id when there is one, else the IMEI (or its fallbacks).
    static std::string GetUUID();
    // The Android store: the external file when it holds something, else the shared preferences.
    static std::string getUUID();
    static std::string getIMEI();
    static std::string GetSerialID();
    // The engine's device id, else ANDROID_ID.
    static std::string getSafeDeviceId();
    static std::string getAndroidId();
    // 1 when some network is connected, 0 when none is or the query fails.
    static int IsConnectingToInternet();

    // A random GUID in its 36-character text form (8-4-4-4-12 lower-case hex digits).
    static std::string NewGuidText();
};

} // namespace kingdom
