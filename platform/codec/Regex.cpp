// Regex: compiling the pattern, finding a match from an offset and reading its named groups.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "platform/codec/Regex.h"

#include <pcre2.h>

#include <vector>

namespace engine {

// Owns the compiled pattern. The regex and its matches share one Code through shared_ptr, so a
// match stays usable after its Regex is gone. Don't copy the struct: each copy would free the same
// pattern.
struct Regex::Code {
    pcre2_code* compiled = nullptr;
    ~Code() { pcre2_code_free(compiled); }
};

Regex::Regex(std::string_view pattern, Options options)
{
    // UTF mode makes the dot and character classes take whole characters, while offsets stay in
    // bytes.
    uint32_t flags = PCRE2_UTF;
    if ((static_cast<uint32_t>(options) & static_cast<uint32_t>(Options::IgnoreCase)) != 0) {
        flags |= PCRE2_CASELESS;
    }
    if ((static_cast<uint32_t>(options) & static_cast<uint32_t>(Options::Singleline)) != 0) {
        flags |= PCRE2_DOTALL;
    }
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* compiled = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &errorCode,
                                         &errorOffset, nullptr);
    // On failure code stays null, which is what IsValid tests and what makes find return no match.
    if (!compiled) {
        PCRE2_UCHAR message[256] = {};
        pcre2_get_error_message(errorCode, message, sizeof message);
        error = std::string(reinterpret_cast<const char*>(message)) + " at " + std::to_string(errorOffset);
        return;
    }
    auto owned = std::make_shared<Code>();
    owned->compiled = compiled;
    code = std::move(owned);
}

RegexMatch Regex::Match(std::string_view text, size_t start) const
{
    // Copies the text once; the match and all that follow from NextMatch share the copy, so the
    // caller's view may end.
    return RegexMatch::find(code, std::make_shared<const std::string>(text), start);
}

RegexMatch RegexMatch::find(const std::shared_ptr<const Regex::Code>& code, const std::shared_ptr<const std::string>& text,
                            size_t start)
{
    RegexMatch m;
    m.code = code;
    m.text = text;
    // A start equal to the size is allowed, because an empty match can sit at the very end.
    if (!code || !text || start > text->size()) {
        return m;
    }
    // Sized from the pattern, so there is room for each group's offsets.
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(code->compiled, nullptr);
    if (!data) {
        return m;
    }
    // The whole text is passed with an offset, not cut, so lookbehind and anchors still see what
    // comes before start. No match and errors are both negative.
    const int rc = pcre2_match(code->compiled, reinterpret_cast<PCRE2_SPTR>(text->data()), text->size(), start, 0, data,
                               nullptr);
    if (rc > 0) {
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
        m.success = true;
        m.index = ovector[0];
        m.length = ovector[1] >= ovector[0] ? ovector[1] - ovector[0] : 0;
        const uint32_t pairs = pcre2_get_ovector_count(data);
        m.groups.reserve(static_cast<size_t>(pairs) * 2);
        // Copies the offsets out, since the match data is freed below. Two groups give three
        // pairs, thus six entries.
        for (uint32_t i = 0; i < pairs * 2; ++i) {
            m.groups.push_back(ovector[i]);
        }
    }
    pcre2_match_data_free(data);
    return m;
}

std::string RegexMatch::Value() const
{
    return success && text ? text->substr(index, length) : std::string();
}

std::optional<std::string> RegexMatch::Group(std::string_view name) const
{
    if (!success || !code || !text) {
        return std::nullopt;
    }
    // The lookup needs a terminated string, which a string_view does not promise.
    const std::string key(name);
    const int number = pcre2_substring_number_from_name(code->compiled, reinterpret_cast<PCRE2_SPTR>(key.c_str()));
    if (number < 0) {
        return std::nullopt;
    }
    // Group n has its start at 2n and its end at 2n + 1.
    const auto at = static_cast<size_t>(number) * 2;
    if (at + 1 >= groups.size() || groups[at] == PCRE2_UNSET || groups[at + 1] < groups[at]) {
        return std::nullopt;
    }
    std::optional<std::string> value = text->substr(groups[at], groups[at + 1] - groups[at]);
    return value;
}

RegexMatch RegexMatch::NextMatch() const
{
    if (!success || !text) {
        RegexMatch none;
        none.code = code;
        none.text = text;
        return none;
    }
    // After an empty match at 0 in "é" (two bytes), start goes to 1, a continuation byte, and then
    // to 2. That equals the size and is still searched; the next step, 3, ends the walk.
    size_t start = index + length;
    if (length == 0) {
        // Past one whole UTF-8 character, so an empty match cannot repeat in place.
        ++start;
        while (start < text->size() && (static_cast<unsigned char>((*text)[start]) & 0xC0) == 0x80) {
            ++start;
        }
        if (start > text->size()) {
            RegexMatch none;
            none.code = code;
            none.text = text;
            return none;
        }
    }
    return find(code, text, start);
}

} // namespace engine
