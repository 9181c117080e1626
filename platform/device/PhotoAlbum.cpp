// Album writes into the pictures folder.
#include "platform/device/PhotoAlbum.h"

#include "platform/device/DeviceFile.h"
#include "platform/engine/Application.h"

namespace engine {

namespace {
// Saves picture bytes below the data folder after three checks: the availability switch, the file
// name, then the data. The first check that fails decides the error text, and a success hands back
// the full path. The switch is one shared static, so SetAvailable affects later writes until
// Reset.
bool& albumAvailable()
{
    static bool available = true;
    return available;
}
} // namespace

std::string PhotoAlbum::Directory() { return Application::PersistentDataPath() + "/Pictures"; }

DeviceResult<std::string> PhotoAlbum::WriteToAlbum(std::string_view fileName, std::span<const uint8_t> png)
{
    if (!albumAvailable()) {
        return DeviceResult<std::string>::Fail("the album plug-in is not available");
    }
    // The name is appended to the folder as it stands, so "../outside.png" has to be stopped here.
    if (!DeviceFile::IsPlainName(fileName)) {
        return DeviceResult<std::string>::Fail("invalid picture name: " + std::string(fileName));
    }
    if (png.empty()) {
        return DeviceResult<std::string>::Fail("no picture data");
    }
    const std::string path = Directory() + "/" + std::string(fileName);
    std::string error;
    // The view carries an explicit length, so zero bytes inside the PNG don't cut it short.
    if (!DeviceFile::Write(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), error)) {
        return DeviceResult<std::string>::Fail(error);
    }
    return DeviceResult<std::string>::Ok(path);
}

void PhotoAlbum::SetAvailable(bool available) { albumAvailable() = available; }

void PhotoAlbum::Reset() { albumAvailable() = true; }

} // namespace engine
