// StringExt: small text helpers: line ends of single-line inputs, splitting at a separator and the placeholders of text-table formats.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kingdom {

class StringExt {
public:
    // The text without any carriage return or line feed (an empty text stays empty).
    static std::string CutCR(std::string_view s);
    // The pieces between the separators, empty ones kept: "a--b" gives "a", "", "b"; "" gives "".
    // The pieces view the text.
    static std::vector<std::string_view> Split(std::string_view text, char separator);
    // Fills the numbered placeholders "{0}", "{1}", ... of a text-table format with the arguments;
    // "{{" and "}}" stand for single braces, and a format part after ":" is ignored (the arguments
    // arrive as text). An absent argument fills in as nothing; a placeholder without an argument
    // stays as it is.
    static std::string FormatText(std::string_view format, std::initializer_list<std::optional<std::string>> args);
};

} // namespace kingdom
