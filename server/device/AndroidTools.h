// AndroidTools: the device's Android SDK level and the photo-album plug-in.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace kingdom {

class AndroidTools {
public:
    // Android SDK levels by their Android names.
    struct VERSION_CODES {
        static constexpr int LOLLIPOP_MR1 = 22;
        static constexpr int M = 23;
        static constexpr int N = 24;
        static constexpr int N_MR1 = 25;
        static constexpr int O = 26;
        static constexpr int O_MR1 = 27;
        static constexpr int P = 28;
        static constexpr int Q = 29;
        static constexpr int R = 30;
        static constexpr int S = 31;
        static constexpr int S_V2 = 32;
        static constexpr int TIRAMISU = 33;
    };
    // The album plug-in's package (a build setting) and class.
    static constexpr std::string_view ALBUM_PACKAGE = "jp.kingdom.plugin.album";
    static constexpr std::string_view ALBUM_CLASS = "NativeAlbum";

    // -1 in the engine's editor, -2 when the level cannot be read, else the device's level.
    static int GetSdkInt();
    static bool IsApi23over() { return GetSdkInt() >= VERSION_CODES::M; }
    static bool IsApi26over() { return GetSdkInt() >= VERSION_CODES::O; }
    static bool IsApi28over() { return GetSdkInt() >= VERSION_CODES::P; }
    static bool IsApi29over() { return GetSdkInt() >= VERSION_CODES::Q; }
    // Saves PNG bytes under the name in the public album; every failure is ignored silently.
    static void WritePublicPicture(std::string_view filename, std::span<const uint8_t> png);
};

} // namespace kingdom
