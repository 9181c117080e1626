// The desktop stand-in of the app's external files directory (Context.getExternalFilesDir(null)).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/device/DeviceResult.h"

namespace engine {

// The folder is Application::PersistentDataPath() + "/external", created on first use. Tests can
// make the storage unavailable, as an unmounted card is. File names must be plain names.
class ExternalFiles {
public:
    // The folder's absolute path; nullopt while the storage is unavailable or the folder cannot be
    // made.
    static std::optional<std::string> Directory();
    static void SetAvailable(bool available);

    // The whole content of a file in the folder; empty when the file does not exist. Fails while the
    // storage is unavailable, when reading fails, or while AndroidBridge says so.
    static DeviceResult<std::string> ReadText(std::string_view fileName);
    // Replaces the file's content. Same failures.
    static DeviceResult<bool> WriteText(std::string_view fileName, std::string_view text);

    // Available again.
    static void Reset();
};

} // namespace engine
