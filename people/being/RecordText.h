// RecordText: the comma-separated number lists that the people records exchange as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kingdom {

class RecordText {
public:
    // The text split at every comma (empty parts kept).
    static std::vector<std::string_view> Split(std::string_view text);
    // A decimal number from 0 to 255 (blanks around it allowed); none otherwise.
    static std::optional<uint8_t> ParseByte(std::string_view text);
    // Every part of the text as such a number; none for an empty text or when any part is not one.
    static std::optional<std::vector<uint8_t>> ParseByteList(std::string_view text);
};

} // namespace kingdom
