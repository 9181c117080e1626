// UTF-16 view of UTF-8 texts: lengths, positions and character tests counted in 16-bit code units.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kingdom {

// Texts are stored as UTF-8, but the game counts, cuts and tests them by UTF-16 code units
// (a character outside the basic plane is two units). Invalid UTF-8 reads as U+FFFD, one
// replacement per bad sequence, and an unpaired surrogate writes as U+FFFD; nothing throws.
// Each position helper converts the whole text; a walk over many positions converts once with
// ToUtf16 and works on the units.
class Utf16 {
public:
    static std::u16string ToUtf16(std::string_view text);
    static std::string ToUtf8(std::u16string_view text);

    // Number of UTF-16 code units of the text.
    static int32_t Length(std::string_view text);

    // The units [start, start + length). Out-of-range bounds are clamped to the text; a cut
    // through a surrogate pair leaves a lone half, which writes as U+FFFD.
    static std::string Substring(std::string_view text, int32_t start, int32_t length);
    static std::string Substring(std::string_view text, int32_t start);

    // Ordinal search in code units from startIndex; -1 when not found or startIndex lies outside
    // [0, Length]. An empty value is found at startIndex.
    static int32_t IndexOf(std::string_view text, std::string_view value, int32_t startIndex = 0);
    static int32_t IndexOf(std::string_view text, char16_t value, int32_t startIndex = 0);

    // The code unit at index; 0 when index is outside the text.
    static char16_t CharAt(std::string_view text, int32_t index);

    // The white space of the runtime's character test: U+0009..U+000D, U+0020, U+0085, U+00A0,
    // U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000.
    static bool IsWhiteSpace(char16_t c);
    static bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
    static bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
    static bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

    // The text without the white space (as IsWhiteSpace) at both ends.
    static std::string_view Trim(std::string_view text);

    // The simple lower-case folding of a unit (Latin, Greek, Cyrillic and full-width Latin
    // letters); other units unchanged.
    static char16_t FoldCase(char16_t c);
    // The order of names shown to the player: -1, 0 or 1 comparing the folded UTF-16 units, and
    // on a tie the units themselves, so that only equal texts compare equal.
    static int CompareText(std::string_view a, std::string_view b);
};

} // namespace kingdom
