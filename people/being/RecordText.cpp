// RecordText: splitting and reading the comma-separated byte lists of the people records.
#include "people/being/RecordText.h"

namespace kingdom {

// Reads comma-separated numbers from 0 to 255: Split() cuts the text at each comma, ParseByte()
// turns one piece into a byte, and ParseByteList() joins the two, giving up the whole list at the
// first bad piece. The pieces are views into the caller's text and must not outlive it.
std::vector<std::string_view> RecordText::Split(std::string_view text)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            // What follows the last comma counts as a piece even when empty: "1,2," gives "1", "2"
            // and "", so ParseByteList() refuses a trailing comma.
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

std::optional<uint8_t> RecordText::ParseByte(std::string_view text)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    // At most three digits keep value within 999, so it cannot overflow before the range test;
    // "0255" is refused for its length.
    if (text.empty() || text.size() > 3) {
        return std::nullopt;
    }
    int32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    if (value > 255) {
        return std::nullopt;
    }
    return static_cast<uint8_t>(value);
}

std::optional<std::vector<uint8_t>> RecordText::ParseByteList(std::string_view text)
{
    if (text.empty()) {
        return std::nullopt;
    }
    std::vector<uint8_t> numbers;
    for (std::string_view part : Split(text)) {
        const std::optional<uint8_t> number = ParseByte(part);
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

} // namespace kingdom
