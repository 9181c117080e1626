// RoadFile: reading a road: its file within its bound, its lines and which of them hold steps, its options line, and how far its includes may expand it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kingdom::road {

// One step a line. A line whose first character that is not blank is "#" is a comment; a "#" later
// in a line is part of the step. A UTF-8 byte-order mark at the start is skipped.
//
// A comment line "# options: ..." names the app's options the road is played with (for example
// `--seed 7 --day-frame-seconds 0.5`, or the development server's `--refuse-saves N` and
// `--event-table NAME`); the app takes those the command line does not give, and scripts/roads.sh and
// the road tests play it with them alone. A "pending" comment line says what the road starts from that
// the game cannot reach yet; roads.sh skips it.
class RoadFile {
public:
    // The most a road file (and a file it includes) may hold.
    static constexpr long long maxFileBytes = 1024 * 1024;
    // The most a road may expand to with its includes, each include's file counted as often as it is
    // included: its steps and the bytes of its files. A road past either is refused as it is read,
    // before it takes the memory or the time.
    static constexpr size_t maxSteps = 1000000;
    static constexpr long long maxBytes = 64 * 1024 * 1024;
    // Includes nest at most this deep, so a road that includes itself is refused.
    static constexpr int maxIncludeDepth = 8;

    // The file's lines; none when it cannot be read.
    static std::optional<std::vector<std::string>> ReadLines(const std::string& path);
    // Why the file cannot be a road (missing, no regular file, larger than maxFileBytes); empty when
    // it can. A folder, a device or a pipe would be read without end or not at all.
    static std::string Refusal(const std::string& path);
    // A line that holds a step: neither blank nor a comment.
    static bool IsStepLine(const std::string& raw);
    // The step on a step line, blanks around it removed.
    static std::string StepText(const std::string& raw);
    // Drops a UTF-8 byte-order mark that begins the first line.
    static void SkipByteOrderMark(std::vector<std::string>& lines);
    // The words of the first "# options:" line (split at blanks; no quoting); empty without one.
    static std::vector<std::string> OptionWords(const std::vector<std::string>& lines);

    // The file an include or while step names, from the step's text; none for another step or a line
    // that does not read.
    using IncludedFile = std::function<std::optional<std::string>(const std::string& stepText)>;
    // Walks the files that the include and while steps of lines (a road in folder) name, as the road's
    // reading will read them, adding up their steps and bytes without keeping them: "line N: ..." of
    // the include that takes the road past maxSteps or maxBytes (within an include, its line and its
    // own include's); empty when none does, or where a line or a file cannot be read (the reading
    // itself then tells why).
    static std::string ExpansionRefusal(const std::vector<std::string>& lines, const std::string& folder,
                                        const IncludedFile& includedFile);
};

} // namespace kingdom::road
