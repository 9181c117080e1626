// The desktop stand-in of the photo-album plug-in: PNG pictures saved into a pictures folder.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/device/DeviceResult.h"

namespace engine {

// Pictures go to Application::PersistentDataPath() + "/Pictures"; a picture of the same name is
// replaced. Tests can take the plug-in away.
class PhotoAlbum {
public:
    // Saves the PNG bytes under the file name; the value is the picture's path. Fails when the
    // plug-in is missing, the name is not a plain file name, there are no bytes, or writing fails.
    static DeviceResult<std::string> WriteToAlbum(std::string_view fileName, std::span<const uint8_t> png);
    static std::string Directory();
    static void SetAvailable(bool available);
    static void Reset();
};

} // namespace engine
