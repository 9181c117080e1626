// The device description values.
#include "platform/device/SystemInfo.h"

namespace engine {

namespace {
struct Info {
    std::string uniqueId = SystemInfo::DefaultDeviceUniqueIdentifier;
    std::string model = "Desktop";
    std::string os = "Linux";
    std::string language = "English";
    bool vibration = false;
    int vibrations = 0;
};

Info& Current()
{
    static Info info;
    return info;
}
} // namespace

std::string SystemInfo::DeviceUniqueIdentifier() { return Current().uniqueId; }
void SystemInfo::SetDeviceUniqueIdentifier(std::string id) { Current().uniqueId = std::move(id); }
std::string SystemInfo::DeviceModel() { return Current().model; }
void SystemInfo::SetDeviceModel(std::string model) { Current().model = std::move(model); }
std::string SystemInfo::OperatingSystem() { return Current().os; }
void SystemInfo::SetOperatingSystem(std::string description) { Current().os = std::move(description); }
std::string SystemInfo::SystemLanguage() { return Current().language; }
void SystemInfo::SetSystemLanguage(std::string language) { Current().language = std::move(language); }
bool SystemInfo::SupportsVibration() { return Current().vibration; }
void SystemInfo::SetSupportsVibration(bool supported) { Current().vibration = supported; }
void SystemInfo::Vibrate() { ++Current().vibrations; }
int SystemInfo::VibrationCount() { return Current().vibrations; }
void SystemInfo::Reset() { Current() = Info{}; }

} // namespace engine
