// AssetBundleFile: the bytes of a bundle file: a small archive of named assets, written and read bounds-checked.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/AssetBundleAsset.h"

namespace engine {

// Layout, all numbers little-endian:
//   0  4  magic "KGAB"
//   4  2  format version (1)
//   6  2  flags (0)
//   8  4  number of entries
//  12  4  CRC-32 of every byte from offset 16 to the end
//  16     entries, each: kind (1 byte), name length (2), name (UTF-8), data length (4), data
// Names are 1 to 1024 bytes without NUL and unique within the file. A bundle holds either scenes
// only (a scene bundle) or no scene at all. Nothing may follow the last entry.
class AssetBundleFile {
public:
    static constexpr uint16_t FormatVersion = 1;
    static constexpr size_t HeaderSize = 16;
    static constexpr size_t MaxNameBytes = 1024;

    struct Entry {
        std::string name;
        AssetBundleAsset::Kind kind = AssetBundleAsset::Kind::Json;
        std::vector<uint8_t> data;
    };

    // The file bytes; nullopt when the entries break a rule above (the data itself is not checked).
    static std::optional<std::vector<uint8_t>> Write(const std::vector<Entry>& entries);
    // The entries in file order; nullopt for anything that is not a whole, undamaged bundle file.
    // Never reads outside the given bytes, whatever they hold.
    static std::optional<std::vector<Entry>> Read(std::span<const uint8_t> bytes);

private:
    static bool CheckEntries(const std::vector<Entry>& entries);
};

} // namespace engine
