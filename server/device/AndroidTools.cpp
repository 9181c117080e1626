// AndroidTools: the SDK level read and the album write.
#include "server/device/AndroidTools.h"

#include "platform/device/AndroidDevice.h"
#include "platform/device/PhotoAlbum.h"
#include "platform/engine/Application.h"

namespace kingdom {

int AndroidTools::GetSdkInt()
{
    switch (engine::Application::Platform()) {
    case engine::RuntimePlatform::WindowsEditor:
    case engine::RuntimePlatform::OSXEditor:
    case engine::RuntimePlatform::LinuxEditor:
        return -1;
    default:
        break;
    }
    auto level = engine::AndroidDevice::SdkInt();
    return level.Failed() ? -2 : level.value;
}

void AndroidTools::WritePublicPicture(std::string_view filename, std::span<const uint8_t> png)
{
    // The plug-in's answer is not used, and a missing plug-in or a refused call is not reported.
    (void)engine::PhotoAlbum::WriteToAlbum(filename, png);
}

} // namespace kingdom
