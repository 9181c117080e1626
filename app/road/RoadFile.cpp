// RoadFile: the road's file read within its bound, its lines, its options line and the walk over its includes that bounds what they expand to.
#include "app/road/RoadFile.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string_view>

#include "platform/device/BoundedFile.h"

namespace kingdom::road {

std::optional<std::vector<std::string>> RoadFile::ReadLines(const std::string& path)
{
    const engine::BoundedFile::Result read = engine::BoundedFile::Read(path, maxFileBytes);
    if (read.outcome != engine::BoundedFile::Outcome::Read) {
        return std::nullopt;
    }
    std::vector<std::string> lines;
    const std::string_view text = read.bytes;
    // Without a further newline, find returns npos and min cuts it to the text's size, so an
    // unended last line is kept. "a\n\nb\n" gives "a", "" and "b", with no empty line after the
    // last newline. An empty file gives an empty list, which differs from the nullopt of a failed
    // read.
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        lines.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

std::string RoadFile::Refusal(const std::string& path)
{
    return engine::BoundedFile::Refusal(path, maxFileBytes);
}

// The carriage return counts as blank, so an empty line with a CRLF ending is no step.
bool RoadFile::IsStepLine(const std::string& raw)
{
    const size_t begin = raw.find_first_not_of(" \t\r");
    return begin != std::string::npos && raw[begin] != '#';
}

std::string RoadFile::StepText(const std::string& raw)
{
    const size_t begin = raw.find_first_not_of(" \t\r");
    return begin == std::string::npos ? std::string() : raw.substr(begin, raw.find_last_not_of(" \t\r") - begin + 1);
}

void RoadFile::SkipByteOrderMark(std::vector<std::string>& lines)
{
    // The mark would otherwise hide a "#" or an options prefix that begins the first line.
    if (!lines.empty() && lines.front().rfind("\xEF\xBB\xBF", 0) == 0) {
        lines.front().erase(0, 3);
    }
}

std::vector<std::string> RoadFile::OptionWords(const std::vector<std::string>& lines)
{
    static constexpr std::string_view prefix = "# options:";
    for (const std::string& line : lines) {
        // The prefix must stand at the very start of the line; an indented one is passed over.
        if (line.rfind(prefix, 0) != 0) {
            continue;
        }
        std::vector<std::string> words;
        std::istringstream in(line.substr(prefix.size()));
        for (std::string word; in >> word;) {
            words.push_back(word);
        }
        // The first match ends the search even when no words follow its prefix.
        return words;
    }
    return {};
}

std::string RoadFile::ExpansionRefusal(const std::vector<std::string>& lines, const std::string& folder,
                                       const IncludedFile& includedFile)
{
    // Both totals are shared by every level of the walk, so a file included twice counts twice.
    size_t steps = 0;
    long long bytes = 0;
    for (const std::string& raw : lines) {
        steps += IsStepLine(raw) ? 1 : 0;
        // The added byte stands for the newline that ReadLines took off.
        bytes += static_cast<long long>(raw.size()) + 1;
    }
    // A std::function, so that the lambda can call itself by name.
    const std::function<std::string(const std::vector<std::string>&, const std::string&, int)> walk =
        [&](const std::vector<std::string>& text, const std::string& from, int level) -> std::string {
        for (size_t i = 0; i < text.size(); ++i) {
            // Only an include or while step names a file, and each holds the word "include".
            if (text[i].find("include") == std::string::npos || !IsStepLine(text[i])) {
                continue;
            }
            const std::optional<std::string> name = includedFile(StepText(text[i]));
            if (!name) {
                continue;
            }
            // A relative name is resolved from the folder of the file that includes it, not from
            // the first road's.
            const std::filesystem::path path = std::filesystem::path(from) / *name;
            std::optional<std::vector<std::string>> included;
            // The depth is tested before the read, so a file nested too deep is never opened.
            // Returning empty ends only this file's walk; the caller goes on with its next
            // include.
            if (level >= maxIncludeDepth || name->find('\0') != std::string::npos ||
                !(included = ReadLines(path.string()))) {
                return {};
            }
            for (const std::string& raw : *included) {
                steps += IsStepLine(raw) ? 1 : 0;
                bytes += static_cast<long long>(raw.size()) + 1;
            }
            const std::string head = "line " + std::to_string(i + 1) + ": ";
            // Checked before descending, so the walk stops at the first file that passes a limit.
            if (steps > maxSteps || bytes > maxBytes) {
                return head + "'" + *name + "' takes the road past " +
                       (steps > maxSteps ? std::to_string(maxSteps) + " steps"
                                         : engine::BoundedFile::SizeText(maxBytes) + " of files") +
                       " with its includes";
            }
            if (std::string inner = walk(*included, path.parent_path().string(), level + 1); !inner.empty()) {
                return head + *name + " " + inner;
            }
        }
        return {};
    };
    return walk(lines, folder, 0);
}

} // namespace kingdom::road
