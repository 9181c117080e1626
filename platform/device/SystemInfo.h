// What the engine tells about the device: model, operating system, language, its unique id, vibration.
#pragma once

#include <string>

namespace engine {

// Fixed desktop values that tests may change.
class SystemInfo {
public:
    static constexpr const char* DefaultDeviceUniqueIdentifier = "8c1f6e2a94d03b57e1a6c9f0d2b4e873";

    // The engine's own device identifier (32 hexadecimal digits); "n/a" where a device has none.
    static std::string DeviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string id);
    static std::string DeviceModel();
    static void SetDeviceModel(std::string model);
    static std::string OperatingSystem();
    static void SetOperatingSystem(std::string description);
    // The name of the device's language ("English", "Japanese", ...).
    static std::string SystemLanguage();
    static void SetSystemLanguage(std::string language);
    // A desktop cannot vibrate.
    static bool SupportsVibration();
    static void SetSupportsVibration(bool supported);
    // One short vibration; the desktop only counts them.
    static void Vibrate();
    static int VibrationCount();

    static void Reset();
};

} // namespace engine
