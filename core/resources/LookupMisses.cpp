// LookupMisses: the kept misses, the set of those told, the expected list and its Markdown reader.
#include "core/resources/LookupMisses.h"

#include <fstream>
#include <iterator>
#include <mutex>
#include <unordered_set>
#include <utility>

#include "platform/engine/Debug.h"

namespace kingdom {

namespace {

// Keeps one process-wide record of failed design-data lookups and warns once for each table and
// key, unless a list of expected misses covers the pair. That list comes from Markdown tables: a
// file is read whole, parsed into entries and then swapped in. A lookup that fails passes through
// the expected list first, then through the set of pairs already told, and only then is kept and
// logged. All of this shares one mutex, which the public methods take and the helpers below do
// not.
struct MissState {
    // Worker threads may look rows up too (a server answer read off the main thread), hence the lock.
    std::mutex mutex;
    std::vector<LookupMisses::Miss> misses;
    std::unordered_set<std::string> told; // table + '\n' + key
    std::vector<LookupMisses::Expected> expected;
};

// Built on the first call, which the language makes thread-safe, so a lookup made while other
// static objects are still being constructed finds a ready state.
MissState& State()
{
    static MissState state;
    return state;
}

// The table must match exactly; a key ending in '*' matches by prefix. "12*" covers "12" and "123"
// but not "1", and a lone "*" covers every key of its table.
bool Covers(const LookupMisses::Expected& entry, std::string_view table, std::string_view key)
{
    if (entry.table != table) {
        return false;
    }
    const std::string_view pattern = entry.key;
    if (!pattern.empty() && pattern.back() == '*') {
        return key.substr(0, pattern.size() - 1) == pattern.substr(0, pattern.size() - 1);
    }
    return key == pattern;
}

// The caller must already hold the mutex. It is not recursive, so calling IsExpected from Record's
// locked block instead would lock it twice.
bool CoveredLocked(const MissState& state, std::string_view table, std::string_view key)
{
    for (const LookupMisses::Expected& entry : state.expected) {
        if (Covers(entry, table, key)) {
            return true;
        }
    }
    return false;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    // Files are read in binary mode, so a line with a CRLF ending still carries its '\r' here.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// A cell's text without the blanks and the backquotes around it.
std::string Cell(std::string_view text)
{
    text = Trim(text);
    // The size check keeps a lone backquote, which is both front and back, from being cut as a
    // pair.
    if (text.size() >= 2 && text.front() == '`' && text.back() == '`') {
        text = text.substr(1, text.size() - 2);
    }
    return std::string(text);
}

// The cells of a table row "| a | b | c |"; a "|" inside backquotes belongs to its cell.
std::vector<std::string> Cells(std::string_view line)
{
    line = Trim(line);
    // Needs a line that starts with '|'; ParseExpected skips all others before it calls this.
    line.remove_prefix(1);
    if (!line.empty() && line.back() == '|') {
        line.remove_suffix(1);
    }
    std::vector<std::string> cells;
    bool quoted = false;
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '`') {
            quoted = !quoted;
        } else if (line[i] == '|' && !quoted) {
            cells.push_back(Cell(line.substr(start, i - start)));
            start = i + 1;
        }
    }
    // The closing bar is already gone, so the last cell has no bar to end it and is added here. "|
    // a | b |" gives "a" and "b", without an empty third cell.
    cells.push_back(Cell(line.substr(start)));
    return cells;
}

// At least one dash is required, so a row of only bars and blanks does not pass as a rule line.
bool IsRuleLine(std::string_view line)
{
    line = Trim(line);
    for (const char c : line) {
        if (c != '|' && c != '-' && c != ':' && c != ' ') {
            return false;
        }
    }
    return line.find('-') != std::string_view::npos;
}

// The project's root as this file's path names it.
std::string_view SourceRoot()
{
    // Worked out once. A path "/src/core/resources/LookupMisses.cpp" gives "/src/"; a path that
    // does not end in the expected name gives an empty root, and callers' paths then keep their
    // front part.
    static const std::string root = [] {
        constexpr std::string_view self = "core/resources/LookupMisses.cpp";
        const std::string file = std::filesystem::path(__FILE__).lexically_normal().generic_string();
        return file.size() >= self.size() && file.substr(file.size() - self.size()) == self
                   ? file.substr(0, file.size() - self.size())
                   : std::string();
    }();
    return root;
}

// The caller's place as the misses name it: the source file from the project's root, its line and
// the function ("ui/screens/.../ItemUseConfirmPanel.cpp:57 Initialize").
std::string CallerText(const LookupCaller& where)
{
    // A unity build names its sources from its batch's folder ("kingdom_unity/x/../../../../core/...").
    const std::string normal = std::filesystem::path(where.file ? where.file : "").lexically_normal().generic_string();
    std::string_view file = normal;
    const std::string_view root = SourceRoot();
    if (!root.empty() && file.substr(0, root.size()) == root) {
        file.remove_prefix(root.size());
    }
    // Normalizing cancels only the folders a path names itself:
    // "kingdom_unity/x/../../../../core/a.cpp" becomes "../../core/a.cpp", and this loop leaves
    // "core/a.cpp".
    while (file.substr(0, 3) == "../") {
        file.remove_prefix(3);
    }
    std::string text(file);
    text += ':';
    text += std::to_string(where.line);
    if (where.function && *where.function) {
        text += ' ';
        text += where.function;
    }
    return text;
}

} // namespace

void LookupMisses::Record(std::string_view source, std::string_view table, std::string_view key,
                          const LookupCaller& where)
{
    MissState& state = State();
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        // Tested before the pair enters the told set, so an expected miss leaves no trace and can
        // still be reported if the expected list is replaced later.
        if (CoveredLocked(state, table, key)) {
            return;
        }
        std::string told(table);
        // The separator keeps pairs apart: without it, table "ab" with key "c" and table "a" with
        // key "bc" would count as one miss.
        told += '\n';
        told += key;
        // A repeat stops here, so the kept caller is the first one that asked.
        if (!state.told.insert(std::move(told)).second) {
            return;
        }
        state.misses.push_back(Miss{std::string(table), std::string(key), CallerText(where)});
    }
    // Logged after the lock is released, so other threads do not wait for the output and logging
    // code that itself records a miss would not block on this mutex.
    engine::Debug::LogWarning(std::string(source) + ": no " + std::string(table) + " row for " + std::string(key));
}

// Returns a copy made under the lock, which stays valid while other threads go on recording.
std::vector<LookupMisses::Miss> LookupMisses::Misses()
{
    MissState& state = State();
    const std::lock_guard<std::mutex> lock(state.mutex);
    return state.misses;
}

void LookupMisses::ClearMisses()
{
    MissState& state = State();
    const std::lock_guard<std::mutex> lock(state.mutex);
    // Both go together: if the told set stayed, a miss seen before would never be kept again. The
    // expected list remains.
    state.misses.clear();
    state.told.clear();
}

bool LookupMisses::IsExpected(std::string_view table, std::string_view key)
{
    MissState& state = State();
    const std::lock_guard<std::mutex> lock(state.mutex);
    return CoveredLocked(state, table, key);
}

// Replaces the whole list and affects later lookups only; misses already kept stay, even if the
// new list covers them.
void LookupMisses::SetExpected(std::vector<Expected> expected)
{
    MissState& state = State();
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.expected = std::move(expected);
}

std::optional<std::vector<LookupMisses::Expected>> LookupMisses::ParseExpected(std::string_view text, std::string& error)
{
    std::vector<Expected> expected;
    // A table's first row is its header; its rows follow the rule line.
    bool inTable = false;
    bool header = false;
    int32_t number = 0;
    // The last line needs no newline: end becomes the text's size, and start then passes it and
    // ends the loop. Text that ends in a newline yields one more, empty line, which is skipped.
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        ++number;
        // Prose between tables is ignored, and any such line ends the table, so the next row with
        // a bar is read as a new header.
        if (line.empty() || line.front() != '|') {
            inTable = false;
            header = false;
            continue;
        }
        if (!inTable) {
            inTable = true;
            header = true;
            continue;
        }
        if (header) {
            if (!IsRuleLine(line)) {
                error = "line " + std::to_string(number) + ": a table's header is followed by its |---| line";
                return std::nullopt;
            }
            header = false;
            continue;
        }
        std::vector<std::string> cells = Cells(line);
        // A bar outside backquotes splits its cell, so a reason containing one gives four cells
        // and the whole text is refused.
        if (cells.size() != 3) {
            error = "line " + std::to_string(number) + ": a row has three cells (table, key, why), not " +
                    std::to_string(cells.size());
            return std::nullopt;
        }
        for (const std::string& cell : cells) {
            if (cell.empty()) {
                error = "line " + std::to_string(number) + ": a row names its table, its key and why";
                return std::nullopt;
            }
        }
        expected.push_back(Expected{std::move(cells[0]), std::move(cells[1]), std::move(cells[2])});
    }
    return expected;
}

std::optional<std::vector<LookupMisses::Expected>> LookupMisses::ReadExpected(const std::filesystem::path& file,
                                                                              std::string& error)
{
    // A list of a few hundred rows; anything far larger is no such list.
    constexpr std::uintmax_t bound = 1 << 20;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec) || std::filesystem::file_size(file, ec) > bound || ec) {
        error = "'" + file.string() + "' is no regular file of at most 1 MB";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        error = "'" + file.string() + "' cannot be read";
        return std::nullopt;
    }
    std::optional<std::vector<Expected>> expected = ParseExpected(text, error);
    if (!expected) {
        error = file.string() + ": " + error;
    }
    return expected;
}

bool LookupMisses::UseExpected(const std::filesystem::path& file, std::string& error)
{
    std::optional<std::vector<Expected>> expected = ReadExpected(file, error);
    // A file that fails to load leaves an empty list, not the previous one, so every miss is
    // reported from then on. Moving the vector out does not empty the optional, so the result
    // below still tells success from failure.
    SetExpected(expected ? std::move(*expected) : std::vector<Expected>{});
    return expected.has_value();
}

// One line per miss, in the order they were recorded; no misses give an empty string.
std::string LookupMisses::Describe(const std::vector<Miss>& misses)
{
    std::string text;
    for (const Miss& miss : misses) {
        text += miss.table + " row for " + miss.key + ", first asked by " + miss.caller + "\n";
    }
    return text;
}

// Unlike ClearMisses, this drops the expected list as well.
void LookupMisses::Reset()
{
    MissState& state = State();
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.misses.clear();
    state.told.clear();
    state.expected.clear();
}

} // namespace kingdom
