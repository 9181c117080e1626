// The device description values.
#include "platform/device/SystemInfo.h"

namespace engine {

namespace {
// Holds one set of device values for the whole process, which the getters copy out and the setters
// overwrite. A value set by one test therefore stays for the next until Reset. Reset assigns a
// fresh record, so the member initialisers here are the only place where the defaults are kept,
// the vibration count included.
struct Info {
    std::string uniqueId = SystemInfo::DefaultDeviceUniqueIdentifier;
    std::string model = "Desktop";
    std::string os = "Linux";
    std::string language = "English";
    bool vibration = false;
    int vibrations = 0;
};

Info& currentInfo()
{
    // Built on first use, so a call made during another file's static initialisation also finds it
    // ready.
    static Info info;
    return info;
}
} // namespace

std::string SystemInfo::DeviceUniqueIdentifier() { return currentInfo().uniqueId; }
void SystemInfo::SetDeviceUniqueIdentifier(std::string id) { currentInfo().uniqueId = std::move(id); }
std::string SystemInfo::DeviceModel() { return currentInfo().model; }
void SystemInfo::SetDeviceModel(std::string model) { currentInfo().model = std::move(model); }
std::string SystemInfo::OperatingSystem() { return currentInfo().os; }
void SystemInfo::SetOperatingSystem(std::string description) { currentInfo().os = std::move(description); }
std::string SystemInfo::SystemLanguage() { return currentInfo().language; }
void SystemInfo::SetSystemLanguage(std::string language) { currentInfo().language = std::move(language); }
bool SystemInfo::SupportsVibration() { return currentInfo().vibration; }
void SystemInfo::SetSupportsVibration(bool supported) { currentInfo().vibration = supported; }
// Counts whatever SupportsVibration says; callers that care have to ask first.
void SystemInfo::Vibrate() { ++currentInfo().vibrations; }
int SystemInfo::VibrationCount() { return currentInfo().vibrations; }
void SystemInfo::Reset() { currentInfo() = Info{}; }

} // namespace engine
