// The external files folder and its whole-file reads and writes.
#include "platform/device/ExternalFiles.h"

#include <filesystem>
#include <system_error>

#include "platform/device/AndroidBridge.h"
#include "platform/device/DeviceFile.h"
#include "platform/engine/Application.h"

namespace engine {

namespace {
// Keeps text files in one folder under the persistent data path, behind a process-wide
// availability flag that starts out true. ReadText and WriteText go through the same gates in the
// same order: a failure set in AndroidBridge, then the file name, then the folder, and only then
// DeviceFile. The first gate that refuses supplies the error message.
bool& externalFilesAvailable()
{
    static bool available = true;
    return available;
}

// The file's path, or the reason it has none.
DeviceResult<std::string> PathOf(std::string_view fileName)
{
    // Checking the name before joining keeps the path directly inside the folder: "sub/file" and
    // ".." both stop here, and no folder is made for them.
    if (!DeviceFile::IsPlainName(fileName)) {
        return DeviceResult<std::string>::Fail("invalid external file name: " + std::string(fileName));
    }
    auto folder = ExternalFiles::Directory();
    if (!folder) {
        return DeviceResult<std::string>::Fail("external storage is not available");
    }
    return DeviceResult<std::string>::Ok(*folder + "/" + std::string(fileName));
}
} // namespace

std::optional<std::string> ExternalFiles::Directory()
{
    if (!externalFilesAvailable()) {
        return std::nullopt;
    }
    const std::string folder = Application::PersistentDataPath() + "/external";
    std::error_code ec;
    // A folder that already exists is no error, so each call may repeat this.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        return std::nullopt;
    }
    return folder;
}

void ExternalFiles::SetAvailable(bool available) { externalFilesAvailable() = available; }

DeviceResult<std::string> ExternalFiles::ReadText(std::string_view fileName)
{
    if (auto failure = AndroidBridge::Failure(AndroidCall::ExternalFileRead)) {
        return DeviceResult<std::string>::Fail(*failure);
    }
    auto path = PathOf(fileName);
    if (path.Failed()) {
        return path;
    }
    std::string error;
    auto text = DeviceFile::Read(path.value, error);
    // A missing file arrives as an empty string and not as nullopt, so it goes on to Ok below.
    if (!text) {
        return DeviceResult<std::string>::Fail(error);
    }
    return DeviceResult<std::string>::Ok(std::move(*text));
}

DeviceResult<bool> ExternalFiles::WriteText(std::string_view fileName, std::string_view text)
{
    if (auto failure = AndroidBridge::Failure(AndroidCall::ExternalFileWrite)) {
        return DeviceResult<bool>::Fail(*failure);
    }
    auto path = PathOf(fileName);
    if (path.Failed()) {
        return DeviceResult<bool>::Fail(path.error);
    }
    std::string error;
    if (!DeviceFile::Write(path.value, text, error)) {
        return DeviceResult<bool>::Fail(error);
    }
    // The value is true on each success; callers tell the outcome by Failed().
    return DeviceResult<bool>::Ok(true);
}

void ExternalFiles::Reset() { externalFilesAvailable() = true; }

} // namespace engine
