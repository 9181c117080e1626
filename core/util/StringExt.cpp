// StringExt: line-end removal for single-line inputs, splitting and the text-table formatter.
#include "core/util/StringExt.h"

namespace kingdom {

std::string StringExt::CutCR(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c != '\r' && c != '\n') {
            out.push_back(c);
        }
    }
    return out;
}

std::vector<std::string_view> StringExt::Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        // After a trailing separator start equals the size; the search then finds nothing and an
        // empty last piece is added, so "-a-" gives "", "a", "".
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string StringExt::FormatText(std::string_view format, std::initializer_list<std::optional<std::string>> args)
{
    std::string out;
    out.reserve(format.size() + 16);
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as the text "{0}"
        // and is not filled in.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            const size_t close = format.find('}', i + 1);
            size_t index = 0;
            size_t j = i + 1;
            bool digits = false;
            // The limit on index stops reading after at most four digits, so a long run of digits
            // cannot overflow. The size check matters when there is no closing brace and close is
            // npos.
            while (j < close && j < format.size() && format[j] >= '0' && format[j] <= '9' && index < 1000) {
                index = index * 10 + static_cast<size_t>(format[j] - '0');
                digits = true;
                ++j;
            }
            // Digits must reach the closing brace or a colon: "{1:N2}" uses argument 1, while
            // "{1x}" is copied as it stands.
            const bool wellFormed = close != std::string_view::npos && digits && (j == close || format[j] == ':');
            if (wellFormed && index < args.size()) {
                const std::optional<std::string>& arg = *(args.begin() + index);
                if (arg) {
                    out += *arg;
                }
                i = close + 1;
                continue;
            }
        }
        // A brace that starts no usable placeholder is copied alone, and scanning resumes at the
        // very next character.
        out += c;
        ++i;
    }
    return out;
}

} // namespace kingdom
