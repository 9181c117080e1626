// TextData: the item readers of one design-data line.
#include "core/resources/TextData.h"

#include <charconv>

#include "core/util/EngineUtility.h"
#include "core/util/Utf16.h"

namespace kingdom {

namespace {

// The int of a list element: decimal digits with an optional sign and white space around them.
std::optional<int32_t> ParseElement(std::string_view text)
{
    text = Utf16::Trim(text);
    // std::from_chars reads a leading "-" but no "+", so the plus is removed by hand. Without the
    // second check "+-5" would be read as -5.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) {
            return std::nullopt;
        }
    }
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole element: "12x" stops early and "99999999999" is out of range,
    // so both give nullopt and the list reader skips them.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

void TextData::reset(std::string_view line)
{
    tmpStr = Utf16::ToUtf16(line);
    tmpCur = 0;
}

std::optional<std::string> TextData::currentString() const
{
    if (!tmpStr) {
        return std::nullopt;
    }
    return Utf16::ToUtf8(*tmpStr);
}

// Unlike reset, this keeps the cursor. If the new line is shorter, the cursor may stand past its
// end, where both search helpers return -1.
void TextData::SetCurrentString(std::optional<std::string_view> line)
{
    if (line) {
        tmpStr = Utf16::ToUtf16(*line);
    } else {
        tmpStr.reset();
    }
}

int32_t TextData::NextNonBlank() const
{
    if (!tmpStr || tmpCur < 0) {
        return -1;
    }
    const int32_t length = static_cast<int32_t>(tmpStr->size());
    for (int32_t i = tmpCur; i < length; ++i) {
        if (!IsBlank((*tmpStr)[i])) {
            return i;
        }
    }
    return -1;
}

int32_t TextData::Find(char16_t c) const
{
    if (!tmpStr || tmpCur < 0 || static_cast<size_t>(tmpCur) >= tmpStr->size()) {
        return -1;
    }
    const size_t at = tmpStr->find(c, static_cast<size_t>(tmpCur));
    return at == std::u16string::npos ? -1 : static_cast<int32_t>(at);
}

// Needs a line and 0 <= from <= to <= its size; "to" is exclusive. Callers take the bounds from
// Find or the line's size.
std::string TextData::Slice(int32_t from, int32_t to) const
{
    return Utf16::ToUtf8(std::u16string_view(*tmpStr).substr(static_cast<size_t>(from), static_cast<size_t>(to - from)));
}

std::optional<std::string> TextData::getCurrentChar()
{
    const int32_t at = NextNonBlank();
    if (at < 0) {
        return std::nullopt;
    }
    tmpCur = at + 1;
    return Utf16::ToUtf8(std::u16string_view(*tmpStr).substr(static_cast<size_t>(at), 1));
}

bool TextData::testComma() const
{
    const int32_t at = NextNonBlank();
    // An index of 0 or more proves that a line is set, so tmpStr can be dereferenced.
    return at >= 0 && (*tmpStr)[at] == u',';
}

int32_t TextData::getCurrentInt()
{
    // A comma anywhere in the rest of the line wins over a nearer brace; the braces are tried only
    // once no comma is left.
    int32_t end = Find(u',');
    if (end < 0) {
        end = Find(u'}');
    }
    if (end < 0) {
        end = Find(u'{');
    }
    if (end < 0 || tmpCur >= end) {
        return 0;
    }
    const int32_t value = EngineUtility::ParseInt(Slice(tmpCur, end));
    tmpCur = end + 1;
    return value;
}

float TextData::getCurrentFloat()
{
    // There is no brace fallback here, so the last float of a line needs a comma after it.
    const int32_t end = Find(u',');
    if (end < 0) {
        return 0.0f;
    }
    const float value = EngineUtility::ParseFloat(Slice(tmpCur, end));
    tmpCur = end + 1;
    return value;
}

std::optional<std::string> TextData::getCurrentText()
{
    // Reading a text leaves the comma after its closing quote unread, so the next call drops it
    // here.
    std::optional<std::string> c = getCurrentChar();
    if (c && *c == ",") {
        c = getCurrentChar();
    }
    if (!c || *c != "\"") {
        return std::nullopt;
    }
    const int32_t close = Find(u'"');
    const int32_t end = close < 0 ? static_cast<int32_t>(tmpStr->size()) : close;
    std::string text = Slice(tmpCur, end);
    tmpCur = close < 0 ? end : close + 1;
    return text;
}

std::optional<std::vector<int32_t>> TextData::getCurrentSimpleIntArray()
{
    std::optional<std::string> c = getCurrentChar();
    if (!c || *c != "{") {
        return std::nullopt;
    }
    std::vector<int32_t> list;
    const int32_t close = Find(u'}');
    if (close < 0) {
        return list;
    }
    while (tmpCur < close) {
        const int32_t comma = Find(u',');
        // A comma beyond the brace belongs to the next item. In "{5}, {7}" the comma is at 3 and
        // the brace at 2, so the element ends at 2.
        const int32_t end = comma >= 0 && comma < close ? comma : close;
        if (std::optional<int32_t> value = ParseElement(Slice(tmpCur, end))) {
            list.push_back(*value);
        }
        // After the last element this puts the cursor at close + 1, which ends the loop.
        tmpCur = end + 1;
    }
    // An empty list (or one ending in ",") leaves the cursor on the "}": step past it too, so that
    // every list leaves the cursor after its brace and the "," that follows.
    if (tmpCur == close) {
        tmpCur = close + 1;
    }
    // Blanks may precede the comma: "{1} , 2" leaves the cursor at 5.
    if (testComma()) {
        tmpCur = NextNonBlank() + 1;
    }
    return list;
}

} // namespace kingdom
