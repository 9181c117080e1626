// StepWords: the words of a step's line after its verb, the readers of arguments that the steps share, and the words of the loaded data a road is checked against.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/EnumUtility.h"

namespace kingdom::road {

struct Step;

// The words of a road's steps that the loaded data decides: the areas that have a scene (warp) and
// the item ids of the item table (hold, use). A road naming another is refused when it is read.
struct RoadWords {
    std::set<std::string> scenedAreas;
    std::set<uint32_t> items;
};

class StepWords {
public:
    // The words of text after its verb, the word at verbAt; words, when given, are the loaded data's.
    StepWords(const std::string& text, size_t verbAt, const RoadWords* words);

    const std::string& Verb() const { return verb; }
    // The words after the verb.
    const std::vector<std::string>& Args() const { return args; }
    // The text after the verb, blanks around it removed.
    const std::string& Rest() const { return rest; }
    // The text after the verb and its first n arguments, blanks around it removed.
    std::string AfterArgs(size_t n) const { return After(text, verbAt + 1 + n); }
    // The loaded data's words; null when the road is read without them.
    const RoadWords* Data() const { return words; }

    // At least count arguments, else why is "VERB needs WHAT".
    bool Needs(size_t count, std::string_view what, std::string& why) const;
    // Nothing after the argument at index.
    bool NothingAfter(size_t index, std::string& why) const;
    // The optional limit in seconds at Args()[index], and nothing after it.
    bool LimitAt(size_t index, Step& step, std::string& why) const;
    // "PATH = TEXT", both parts given: the step's name and text2.
    bool PathAndText(Step& step, std::string& why) const;

    // The readers that several steps share: an optional limit alone, no argument, a path (the rest of
    // the line), PATH = TEXT.
    static bool ReadLimit(Step& step, const StepWords& words, std::string& why);
    static bool ReadNothing(Step& step, const StepWords& words, std::string& why);
    static bool ReadPath(Step& step, const StepWords& words, std::string& why);
    static bool ReadPathAndText(Step& step, const StepWords& words, std::string& why);

    // The words of a step, split at spaces and tabs only: the same blanks that mark a blank line and
    // that After skips, so that a line holding other control characters is never read as having no verb.
    static std::vector<std::string> Split(const std::string& text);
    // The text after the first n words (blanks around it removed).
    static std::string After(const std::string& text, size_t n);
    // A positive, finite number of seconds.
    static std::optional<double> Seconds(const std::string& word);
    // A whole number from 0 to max, digits only.
    static std::optional<int64_t> Count(const std::string& word, int64_t max);
    // A member of the enumeration named exactly.
    template <class E>
    static std::optional<int32_t> Member(const std::string& word)
    {
        for (const EnumItem& item : EnumUtility::Items<E>()) {
            if (item.name == word) {
                return static_cast<int32_t>(item.value);
            }
        }
        return std::nullopt;
    }

private:
    const std::string& text;
    size_t verbAt;
    std::string verb;
    std::vector<std::string> args;
    std::string rest;
    const RoadWords* words;
};

} // namespace kingdom::road
