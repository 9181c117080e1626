// IntegerText: strict reading of decimal integer texts into fixed-width integers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kingdom {

// The integer number style: optional ASCII white space (tab to carriage return, space) before and
// after, an optional "+" or "-" directly before the digits, ASCII digits only; trailing NUL
// characters are ignored. Used by the integer parses and by enumeration number texts.
class IntegerText {
public:
    enum class Status { Ok, BadFormat, Overflow };

    // The white space the style allows around a number.
    static bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

    // bytes is the width of the target type (1, 2, 4 or 8). value is set only on Ok.
    static Status ParseSigned(std::string_view text, int bytes, int64_t& value);
    // "-0" reads as 0; any other negative value overflows.
    static Status ParseUnsigned(std::string_view text, int bytes, uint64_t& value);
    // The value of a text that may be absent; nullopt when it is absent or does not read.
    static std::optional<int64_t> Signed(const std::optional<std::string>& text, int bytes);
    static std::optional<uint64_t> Unsigned(const std::optional<std::string>& text, int bytes);
};

} // namespace kingdom
