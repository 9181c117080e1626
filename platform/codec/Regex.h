// Regex: regular expressions with named groups, case-insensitive matching and a dot that matches line breaks (PCRE2 underneath).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RegexMatch;

// Patterns are UTF-8 in Perl syntax, with named groups written "(?<name>...)". Positions and lengths
// are byte offsets into the UTF-8 text.
class Regex {
public:
    enum class Options : uint32_t {
        None = 0,
        IgnoreCase = 1,
        // The dot also matches line breaks.
        Singleline = 2,
    };

    // A pattern that does not compile gives a regex that never matches (IsValid false, Error says why).
    explicit Regex(std::string_view pattern, Options options = Options::None);

    bool IsValid() const { return code != nullptr; }
    const std::string& Error() const { return error; }
    // The first match at or after the byte offset start.
    RegexMatch Match(std::string_view text, size_t start = 0) const;

    struct Code;

private:
    std::shared_ptr<const Code> code;
    std::string error;
};

constexpr Regex::Options operator|(Regex::Options a, Regex::Options b)
{
    return static_cast<Regex::Options>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

// One match, or the failure to find one; it keeps the text and the pattern, so it can look for the
// next match on its own.
class RegexMatch {
public:
    RegexMatch() = default;

    bool Success() const { return success; }
    size_t Index() const { return index; }
    size_t Length() const { return length; }
    // The matched text; empty without a match.
    std::string Value() const;
    // The text of the named group; none when the match failed, there is no such group or it took
    // no part in the match.
    std::optional<std::string> Group(std::string_view name) const;
    // The next match after this one (an empty match moves on by one character first).
    RegexMatch NextMatch() const;

private:
    friend class Regex;
    static RegexMatch find(const std::shared_ptr<const Regex::Code>& code, const std::shared_ptr<const std::string>& text,
                           size_t start);

    std::shared_ptr<const Regex::Code> code;
    std::shared_ptr<const std::string> text;
    bool success = false;
    size_t index = 0;
    size_t length = 0;
    // Start and end offset of every group, the whole match first; unset groups hold the largest size.
    std::vector<size_t> groups;
};

} // namespace engine
