// IntegerText: strict reading of decimal integer texts.
#include "core/util/IntegerText.h"

namespace kingdom {

namespace {

// Splits the text into sign and magnitude; magnitudes beyond 64 bits set overflow.
IntegerText::Status Scan(std::string_view text, bool& negative, uint64_t& magnitude)
{
    size_t i = 0, n = text.size();
    // Only NULs at the very end are dropped: "12" followed by a NUL reads as 12, but a NUL
    // followed by a space stays and gives BadFormat.
    while (n > 0 && text[n - 1] == '\0') {
        --n;
    }
    while (i < n && IntegerText::IsWhite(text[i])) {
        ++i;
    }
    negative = false;
    // No white space is skipped after the sign, so "- 5" finds no digit and is BadFormat.
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    size_t digitsStart = i;
    bool overflow = false;
    magnitude = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
        auto d = static_cast<uint64_t>(text[i] - '0');
        // Tests magnitude * 10 + d against the 64-bit limit without computing it, since the
        // product could wrap. At 1844674407370955161 a next digit 5 still fits, while 6 gives a
        // bound of 1844674407370955160 and overflows.
        if (magnitude > (UINT64_MAX - d) / 10) {
            // The scan goes on after an overflow, so an overlong number followed by a letter still
            // reports BadFormat.
            overflow = true;
        } else {
            magnitude = magnitude * 10 + d;
        }
        ++i;
    }
    // Reached by empty or blank text and by a lone sign.
    if (i == digitsStart) {
        return IntegerText::Status::BadFormat;
    }
    while (i < n && IntegerText::IsWhite(text[i])) {
        ++i;
    }
    if (i != n) {
        return IntegerText::Status::BadFormat;
    }
    return overflow ? IntegerText::Status::Overflow : IntegerText::Status::Ok;
}

} // namespace

IntegerText::Status IntegerText::ParseSigned(std::string_view text, int bytes, int64_t& value)
{
    bool negative;
    uint64_t magnitude;
    Status status = Scan(text, negative, magnitude);
    if (status != Status::Ok) {
        return status;
    }
    // One byte gives (1 << 7) - 1 = 127.
    uint64_t maxPositive = bytes >= 8 ? static_cast<uint64_t>(INT64_MAX) : (uint64_t{1} << (bytes * 8 - 1)) - 1;
    if (negative) {
        // The negative side reaches one further: for one byte "-128" passes and "-129" overflows.
        if (magnitude > maxPositive + 1) {
            return Status::Overflow;
        }
        // Negate in unsigned arithmetic so that the most negative value does not overflow.
        value = static_cast<int64_t>(~magnitude + 1);
    } else {
        if (magnitude > maxPositive) {
            return Status::Overflow;
        }
        value = static_cast<int64_t>(magnitude);
    }
    return Status::Ok;
}

IntegerText::Status IntegerText::ParseUnsigned(std::string_view text, int bytes, uint64_t& value)
{
    bool negative;
    uint64_t magnitude;
    Status status = Scan(text, negative, magnitude);
    if (status != Status::Ok) {
        return status;
    }
    // Eight bytes need their own case because shifting a 64-bit value by 64 is undefined. One byte
    // gives 255.
    uint64_t max = bytes >= 8 ? UINT64_MAX : (uint64_t{1} << (bytes * 8)) - 1;
    if ((negative && magnitude != 0) || magnitude > max) {
        return Status::Overflow;
    }
    value = magnitude;
    return Status::Ok;
}

std::optional<int64_t> IntegerText::Signed(const std::optional<std::string>& text, int bytes)
{
    int64_t value = 0;
    // Absent, malformed and out-of-range texts all become nullopt; a caller that must tell them
    // apart needs ParseSigned.
    if (!text || ParseSigned(*text, bytes, value) != Status::Ok) {
        return std::nullopt;
    }
    return value;
}

std::optional<uint64_t> IntegerText::Unsigned(const std::optional<std::string>& text, int bytes)
{
    uint64_t value = 0;
    if (!text || ParseUnsigned(*text, bytes, value) != Status::Ok) {
        return std::nullopt;
    }
    return value;
}

} // namespace kingdom
