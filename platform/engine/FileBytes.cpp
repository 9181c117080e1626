// Reading a whole file as bytes.
#include "platform/engine/FileBytes.h"

#include <fstream>
#include <iterator>

namespace engine {

// Copies the stream's raw characters through buffer iterators, which skip no whitespace, while
// binary mode keeps line endings as stored. An empty file gives an empty vector, not nullopt.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace engine
