// AssetBundleHash: the 128-bit version hash of a bundle file (MD5 of its bytes), written as 32 hex digits.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// The manifest names each bundle file's version by this hash, and the download cache keeps a bundle
// under it. An all-zero hash is "no version": such a bundle is never taken from or put in the cache.
class AssetBundleHash {
public:
    AssetBundleHash() = default;
    explicit AssetBundleHash(const std::array<uint8_t, 16>& bytes) : bytes(bytes) {}

    // The MD5 digest of the bytes.
    static AssetBundleHash Compute(std::span<const uint8_t> data);
    static AssetBundleHash Compute(std::string_view text);
    // Exactly 32 hex digits (either letter case); nullopt for anything else.
    static std::optional<AssetBundleHash> Parse(std::string_view text);

    // 32 lower-case hex digits.
    std::string ToString() const;
    bool IsValid() const;
    const std::array<uint8_t, 16>& Bytes() const { return bytes; }

    bool operator==(const AssetBundleHash&) const = default;

private:
    std::array<uint8_t, 16> bytes{};
};

} // namespace engine
