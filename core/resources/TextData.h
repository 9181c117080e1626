// TextData: a cursor reader over one line of design-data text: numbers, quoted texts and brace lists.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kingdom {

// Items are separated by ","; blanks (space and tab) between items are skipped; a text is enclosed
// in double quotes without escapes; a list is "{" numbers separated by "," "}". The cursor counts
// UTF-16 code units from 0. Malformed input gives 0, null or an empty list, never an error.
class TextData {
public:
    // No line: every read gives 0, null or false.
    TextData() = default;
    explicit TextData(std::string_view line) { reset(line); }

    // Reads this line from its start.
    void reset(std::string_view line);

    std::optional<std::string> currentString() const;
    void SetCurrentString(std::optional<std::string_view> line);
    int32_t currentIndex() const { return tmpCur; }
    void SetCurrentIndex(int32_t index) { tmpCur = index; }

    // The next character that is not a blank, with the cursor moved past it; nullopt (cursor
    // unchanged) without a line, with a negative cursor, or when only blanks remain.
    std::optional<std::string> getCurrentChar();
    // True when the next non-blank character is ","; the cursor stays.
    bool testComma() const;
    // A decimal int up to the next "," (else "}", else "{"), the cursor moved past that character;
    // 0 with the cursor unchanged when there is none or the cursor stands on it. Not a number: 0.
    int32_t getCurrentInt();
    // A float up to the next ",", the cursor moved past it; 0 with the cursor unchanged when there
    // is no "," after the cursor. Not a number: 0.
    float getCurrentFloat();
    // A quoted text, one leading "," allowed before it; nullopt when the next character is no
    // double quote (what was read stays read). Without a closing quote the rest of the line.
    std::optional<std::string> getCurrentText();
    // A brace list of ints; elements that are no number are skipped. nullopt when the next
    // character is not "{", an empty list without a closing brace. Afterwards the cursor stands
    // after the "}" and a "," that follows it.
    std::optional<std::vector<int32_t>> getCurrentSimpleIntArray();

private:
    static bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }
    // Index of the next non-blank unit from the cursor; -1 when none (or no line, negative cursor).
    int32_t NextNonBlank() const;
    int32_t Find(char16_t c) const; // from the cursor; -1 when none
    std::string Slice(int32_t from, int32_t to) const;

    std::optional<std::u16string> tmpStr;
    int32_t tmpCur = 0;
};

} // namespace kingdom
