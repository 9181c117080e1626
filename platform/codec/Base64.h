// Base64 text form of bytes: the standard alphabet with "=" fill and no line breaks.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    // White space (space, tab, CR, LF) anywhere is ignored; everything else must be valid: the
    // alphabet, a length that is a multiple of 4, and at most two "=" only at the end. Unused bits
    // of the last character are ignored, as the common decoders do. nullopt on invalid input.
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

} // namespace engine
