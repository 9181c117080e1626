// UuidPlugin: the platform-neutral front of the install id and the small device services the game calls.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kingdom {

// The install id is made once, on first need, and kept in three stores: the engine's preference
// "uuid", the Android shared preferences "tovik_uniq" and the external file "tovik_uniq". A new id
// is drawn from the operating system's cryptographic random source; no device or hardware id ever
// becomes the install id.
class UuidPlugin {
public:
    static constexpr std::string_view key = "uuid";
    // Length and alphabet of a generated id (a valid id has at least this many characters).
    static constexpr int32_t Length = 41;
    static constexpr std::string_view Alphabet = "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

    // The stored id, else the Android store's (copied into the preference), else a new one
    // written to every store. Empty only when the random source fails.
    static std::string GetUUID();
    // Writes a valid id to the preference and the Android store; an invalid one is ignored.
    static void SetUUID(std::string_view uuid);
    // Forgets the preference copy only; the next GetUUID takes the id back from the Android store.
    static void DelUUID();
    // 41 characters of the alphabet, the first never the hyphen; empty when the random source fails.
    static std::string makeUUID();
    // Null, empty or shorter than 41 characters.
    static bool isEmptyUUID(const std::optional<std::string_view>& uuid);

    static bool IsConnectingToInternetForAndroid();
    // Copies a text to the device clipboard; none is ignored.
    static void SetClipBoard(const std::optional<std::string_view>& text);
    // Saves PNG bytes to the public picture album when both are given; failures are silent.
    static void WriteImageToAlbum(std::span<const uint8_t> pngData, const std::optional<std::string_view>& fileName);
    // Hooks of other platforms.
    static void InitAudioSession() {}
    static void CleanIconBadge() {}

    // Plain forwarders to the Android implementation.
    static std::string getUUID();
    static void setUUID(std::string_view uuid);
    static void delUUID();
    static std::string getSERIAL();
};

} // namespace kingdom
