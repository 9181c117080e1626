// StepWords: splitting a step's line into its words and the readers of arguments that the steps share.
#include "app/road/StepWords.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/road/Step.h"

namespace kingdom::road {

// Text is kept by reference and AfterArgs cuts it again later, so the caller's string must outlive
// this object. For "optional tap A/B" with verbAt 1, verb is "tap", args holds "A/B" and rest is
// "A/B". A verbAt past the last word leaves all three empty.
StepWords::StepWords(const std::string& text, size_t verbAt, const RoadWords* words)
    : text(text), verbAt(verbAt), words(words)
{
    std::vector<std::string> all = Split(text);
    verb = verbAt < all.size() ? all[verbAt] : std::string();
    if (verbAt + 1 < all.size()) {
        args.assign(all.begin() + static_cast<std::ptrdiff_t>(verbAt + 1), all.end());
    }
    rest = After(text, verbAt + 1);
}

bool StepWords::Needs(size_t count, std::string_view what, std::string& why) const
{
    if (args.size() < count) {
        why = verb + " needs " + std::string(what);
        return false;
    }
    return true;
}

bool StepWords::NothingAfter(size_t index, std::string& why) const
{
    // An argument missing at index passes too, which lets LimitAt treat the limit as optional.
    if (args.size() > index + 1) {
        why = "extra words after '" + args[index] + "'";
        return false;
    }
    return true;
}

bool StepWords::LimitAt(size_t index, Step& step, std::string& why) const
{
    if (!NothingAfter(index, why)) {
        return false;
    }
    if (args.size() == index + 1) {
        const std::optional<double> seconds = Seconds(args[index]);
        if (!seconds) {
            why = "'" + args[index] + "' is not a number of seconds";
            return false;
        }
        // Reached only when a limit is written. Without one step.limit keeps its value, so a
        // reader may set its own default before the call, as ReadDays does.
        step.limit = *seconds;
    }
    return true;
}

bool StepWords::PathAndText(Step& step, std::string& why) const
{
    // The first " = " divides, so "A/B = x = y" gives the path "A/B" and the text "x = y". As rest
    // is trimmed, "A/B = " has lost its last blank, does not match and is refused.
    const size_t equals = rest.find(" = ");
    if (equals == std::string::npos || equals == 0) {
        why = verb + " needs PATH = TEXT";
        return false;
    }
    step.name = rest.substr(0, equals);
    step.text2 = rest.substr(equals + 3);
    return true;
}

bool StepWords::ReadLimit(Step& step, const StepWords& words, std::string& why)
{
    return words.LimitAt(0, step, why);
}

bool StepWords::ReadNothing(Step& /*step*/, const StepWords& words, std::string& why)
{
    if (!words.args.empty()) {
        why = words.verb + " takes no argument";
        return false;
    }
    return true;
}

bool StepWords::ReadPath(Step& step, const StepWords& words, std::string& why)
{
    if (words.rest.empty()) {
        why = words.verb + " needs a path";
        return false;
    }
    // The rest of the line is taken, not the first argument, so a path may hold blanks.
    step.name = words.rest;
    return true;
}

bool StepWords::ReadPathAndText(Step& step, const StepWords& words, std::string& why)
{
    return words.PathAndText(step, why);
}

std::vector<std::string> StepWords::Split(const std::string& text)
{
    std::vector<std::string> words;
    for (size_t at = text.find_first_not_of(" \t"); at != std::string::npos; at = text.find_first_not_of(" \t", at)) {
        const size_t end = text.find_first_of(" \t", at);
        words.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end;
    }
    return words;
}

std::string StepWords::After(const std::string& text, size_t n)
{
    size_t at = 0;
    for (size_t i = 0; i < n; ++i) {
        at = text.find_first_not_of(" \t", at);
        // With no word left, at stays at the end of the text and the result is empty. Blanks
        // inside the remainder are kept: After("tap A  B ", 1) is "A  B".
        at = at == std::string::npos ? text.size() : text.find_first_of(" \t", at);
        if (at == std::string::npos) {
            return {};
        }
    }
    const size_t begin = text.find_first_not_of(" \t", at);
    if (begin == std::string::npos) {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

std::optional<double> StepWords::Seconds(const std::string& word)
{
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    // The end check refuses "5s". An empty word would pass that check, so it is tested by itself.
    // strtod also reads "inf" and "nan", which isfinite turns away.
    if (word.empty() || end != word.c_str() + word.size() || !std::isfinite(value) || value <= 0 || value > 1e9) {
        return std::nullopt;
    }
    return value;
}

std::optional<int64_t> StepWords::Count(const std::string& word, int64_t max)
{
    // At most 12 digits, leading zeros included, so strtoll cannot overflow before the value is
    // compared with max.
    if (word.empty() || word.size() > 12 || !std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const int64_t value = std::strtoll(word.c_str(), nullptr, 10);
    if (value > max) {
        return std::nullopt;
    }
    return value;
}

} // namespace kingdom::road
