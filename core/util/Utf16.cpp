// UTF-16 view of UTF-8 texts.
#include "core/util/Utf16.h"

#include <algorithm>
#include <iterator>

#include <utf8.h>

namespace kingdom {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one well-formed scalar value at text[pos]; returns its byte length, or 0 when the bytes
// there do not start a valid sequence.
size_t DecodeAt(std::string_view text, size_t pos, char32_t& cp)
{
    // There is no bounds check here: the caller must pass a pos inside the text, and later bytes
    // are read only after the length check below.
    auto b = [&](size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    size_t left = text.size() - pos;
    unsigned char lead = b(0);
    size_t len;
    char32_t value;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        len = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        len = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        len = 4;
        value = lead & 0x07;
    } else {
        return 0;
    }
    if (left < len) {
        return 0;
    }
    // Each continuation byte adds six bits: E3 81 82 starts with 3, becomes 0xC1 and ends as
    // 0x3042.
    for (size_t i = 1; i < len; ++i) {
        if ((b(i) & 0xC0) != 0x80) {
            return 0;
        }
        value = (value << 6) | (b(i) & 0x3F);
    }
    // Rejects values that a shorter sequence could hold, values above U+10FFFF and encoded
    // surrogates.
    if ((len == 3 && value < 0x800) || (len == 4 && (value < 0x10000 || value > 0x10FFFF)) ||
        (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    cp = value;
    return len;
}

bool IsWhiteSpaceCodePoint(char32_t cp)
{
    // The range check must come first, because the cast drops the high bits: U+10020 would turn
    // into 0x0020 and count as a space.
    return cp <= 0xFFFF && Utf16::IsWhiteSpace(static_cast<char16_t>(cp));
}

} // namespace

std::u16string Utf16::ToUtf16(std::string_view text)
{
    std::u16string out;
    // The byte count is enough room, since a sequence of one to three bytes gives one unit and one
    // of four bytes gives two.
    out.reserve(text.size());
    if (utf8::is_valid(text.begin(), text.end())) {
        utf8::utf8to16(text.begin(), text.end(), std::back_inserter(out));
        return out;
    }
    // The checked utf8to16 throws on malformed input, so bad sequences are replaced by U+FFFD in a
    // copy before the conversion.
    std::string repaired;
    repaired.reserve(text.size() + 8);
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(repaired));
    utf8::utf8to16(repaired.begin(), repaired.end(), std::back_inserter(out));
    return out;
}

std::string Utf16::ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    auto inserter = std::back_inserter(out);
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        char32_t cp = c;
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // Each half supplies ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The
            // extra increment then skips the low half.
            cp = 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (IsSurrogate(c)) {
            // utf8::append throws on a surrogate value, so an unpaired half has to be replaced
            // before it gets there.
            cp = kReplacement;
        }
        utf8::append(static_cast<uint32_t>(cp), inserter);
    }
    return out;
}

int32_t Utf16::Length(std::string_view text)
{
    if (!utf8::is_valid(text.begin(), text.end())) {
        return static_cast<int32_t>(ToUtf16(text).size());
    }
    int32_t units = 0;
    // In valid text each non-continuation byte starts one character, so counting leads avoids a
    // conversion. Leads from 0xF0 start four-byte characters, which take a surrogate pair and
    // count as two.
    for (char ch : text) {
        auto b = static_cast<unsigned char>(ch);
        if ((b & 0xC0) != 0x80) {
            units += b >= 0xF0 ? 2 : 1;
        }
    }
    return units;
}

std::string Utf16::Substring(std::string_view text, int32_t start, int32_t length)
{
    std::u16string units = ToUtf16(text);
    auto size = static_cast<int64_t>(units.size());
    int64_t from = std::clamp<int64_t>(start, 0, size);
    // The length is applied after start has been clamped, so start -3 with length 2 still gives
    // the first two units. Limiting it to size - from also lets the two-argument form pass
    // INT32_MAX for "to the end".
    int64_t count = std::clamp<int64_t>(length, 0, size - from);
    return ToUtf8(std::u16string_view(units).substr(static_cast<size_t>(from), static_cast<size_t>(count)));
}

std::string Utf16::Substring(std::string_view text, int32_t start)
{
    return Substring(text, start, INT32_MAX);
}

int32_t Utf16::IndexOf(std::string_view text, std::string_view value, int32_t startIndex)
{
    std::u16string units = ToUtf16(text);
    // The negative test comes first because the cast would turn a negative index into a huge one.
    // An index equal to the size is allowed, so an empty value can be found at the very end.
    if (startIndex < 0 || static_cast<size_t>(startIndex) > units.size()) {
        return -1;
    }
    size_t found = units.find(ToUtf16(value), static_cast<size_t>(startIndex));
    return found == std::u16string::npos ? -1 : static_cast<int32_t>(found);
}

int32_t Utf16::IndexOf(std::string_view text, char16_t value, int32_t startIndex)
{
    std::u16string units = ToUtf16(text);
    if (startIndex < 0 || static_cast<size_t>(startIndex) > units.size()) {
        return -1;
    }
    size_t found = units.find(value, static_cast<size_t>(startIndex));
    return found == std::u16string::npos ? -1 : static_cast<int32_t>(found);
}

char16_t Utf16::CharAt(std::string_view text, int32_t index)
{
    std::u16string units = ToUtf16(text);
    // Unlike in IndexOf, an index equal to the size is rejected, as no unit lies there.
    if (index < 0 || static_cast<size_t>(index) >= units.size()) {
        return 0;
    }
    return units[static_cast<size_t>(index)];
}

bool Utf16::IsWhiteSpace(char16_t c)
{
    if (c == 0x20 || (c >= 0x09 && c <= 0x0D)) {
        return true;
    }
    // Settles the remaining ASCII units early, before the longer list of comparisons.
    if (c < 0x85) {
        return false;
    }
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view Utf16::Trim(std::string_view text)
{
    size_t begin = 0;
    while (begin < text.size()) {
        char32_t cp = 0;
        size_t len = DecodeAt(text, begin, cp);
        // A malformed byte decodes with length 0 and ends the trimming, so bad input is kept in
        // the result.
        if (len == 0 || !IsWhiteSpaceCodePoint(cp)) {
            break;
        }
        begin += len;
    }
    size_t end = text.size();
    while (end > begin) {
        // Step back over continuation bytes to the start of the last sequence.
        size_t start = end - 1;
        // Goes back at most four bytes, the longest sequence, and never into the part already
        // trimmed from the front.
        while (start > begin && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
            --start;
        }
        char32_t cp = 0;
        size_t len = DecodeAt(text, start, cp);
        // The decoded sequence must end exactly at end; otherwise stray bytes follow it and
        // nothing more may be cut.
        if (len != end - start || !IsWhiteSpaceCodePoint(cp)) {
            break;
        }
        end = start;
    }
    return text.substr(begin, end - begin);
}

char16_t Utf16::FoldCase(char16_t c)
{
    // In these ranges the lower-case letter lies 0x20 above the upper-case one. The excluded
    // 0x00D7 is the multiplication sign, and 0x03A2 is an unassigned gap in the Greek capitals.
    if ((c >= u'A' && c <= u'Z') || (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) || (c >= 0x0391 && c <= 0x03AB && c != 0x03A2) ||
        (c >= 0x0410 && c <= 0x042F) || (c >= 0xFF21 && c <= 0xFF3A)) {
        return static_cast<char16_t>(c + 0x20);
    }
    if (c >= 0x0400 && c <= 0x040F) {
        return static_cast<char16_t>(c + 0x50);
    }
    // Latin Extended-A pairs: upper case at the even unit, except the two runs at odd units.
    const bool oddRun = (c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E);
    // The excluded units have no partner at the next position; without the exclusion 0x0130 would
    // become 0x0131 and 0x0138 would become 0x0139.
    if (c >= 0x0100 && c <= 0x017F && c != 0x0130 && c != 0x0131 && c != 0x0138 && c != 0x0149 && c != 0x017F) {
        if (oddRun ? (c % 2 == 1) : (c % 2 == 0 && !(c >= 0x0139 && c <= 0x0148) && !(c >= 0x0179 && c <= 0x017E))) {
            // The lower case of 0x0178 lies outside this block at 0x00FF, so adding one would give
            // the wrong letter.
            return c == 0x0178 ? char16_t(0x00FF) : static_cast<char16_t>(c + 1);
        }
    }
    return c;
}

int Utf16::CompareText(std::string_view a, std::string_view b)
{
    const std::u16string ua = ToUtf16(a);
    const std::u16string ub = ToUtf16(b);
    const size_t n = std::min(ua.size(), ub.size());
    // Folding maps one unit to one unit, so positions in both texts stay aligned and no folded
    // copy is needed.
    for (size_t i = 0; i < n; ++i) {
        const char16_t fa = FoldCase(ua[i]);
        const char16_t fb = FoldCase(ub[i]);
        if (fa != fb) {
            return fa < fb ? -1 : 1;
        }
    }
    if (ua.size() != ub.size()) {
        return ua.size() < ub.size() ? -1 : 1;
    }
    // Reached only when the folded texts are equal. "Pear" then sorts before "pear" because 0x50
    // is less than 0x70, which keeps the order of such names fixed.
    const int raw = ua.compare(ub);
    return raw < 0 ? -1 : (raw > 0 ? 1 : 0);
}

} // namespace kingdom
