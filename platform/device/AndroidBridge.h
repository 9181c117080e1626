// Steers the desktop stand-ins of the Android runtime's calls: which of them fail, and with what message.
#pragma once

#include <optional>
#include <string>

namespace engine {

// The runtime calls a stand-in can be told to fail, as the phone's would by throwing.
enum class AndroidCall {
    SdkInt,                 // android.os.Build$VERSION.SDK_INT
    Serial,                 // android.os.Build.getSerial / SERIAL
    Imei,                   // the telephony manager's device id
    AndroidId,              // Settings$Secure "android_id"
    SharedPreferencesRead,
    SharedPreferencesWrite,
    ExternalFileRead,
    ExternalFileWrite,
    Connectivity,           // the connectivity manager's network list
    StatusBar,              // the window's insets and the status-bar dimension
};

class AndroidBridge {
public:
    // Every later call of that kind fails with the message (an empty one reads "failure") until
    // cleared.
    static void SetFailure(AndroidCall call, std::string message);
    static void ClearFailure(AndroidCall call);
    static std::optional<std::string> Failure(AndroidCall call);
    // No call fails.
    static void Reset();
};

} // namespace engine
