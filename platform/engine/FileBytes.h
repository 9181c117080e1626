// Reading a whole file as bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

// The file's bytes; nullopt when it cannot be opened or a read fails part way.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path);

} // namespace engine
