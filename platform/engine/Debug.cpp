// The engine debug log: a mutex-guarded ring of entries with sequence numbers for scoped captures.
#include "platform/engine/Debug.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <utility>

namespace engine {

namespace {
// Strips each message of its rich-text tags, numbers it and appends it to one process-wide ring,
// echoing it to stderr when that is on. Readers get copies of the entries from a given sequence
// number on, so a capture holds nothing but the number that was next when it was made. One mutex
// covers the ring, the counter and the echo settings, and the public calls take it through short
// scopes that don't nest.
struct Stored {
    uint64_t sequence;
    Debug::Entry entry;
};

// Worker threads (the HTTP facility, for one) may log too, hence the lock.
struct LogState {
    std::mutex mutex;
    std::deque<Stored> ring;
    uint64_t nextSequence = 0;
    bool echo = false;
    Debug::Level echoLeast = Debug::Level::Log;
};

LogState& logState()
{
    static LogState state;
    return state;
}

const char* LevelPrefix(Debug::Level level)
{
    switch (level) {
    case Debug::Level::Warning:
        return "warning: ";
    case Debug::Level::Error:
        return "error: ";
    case Debug::Level::Log:
        // Leaves the switch for the return below, so that every path yields a prefix.
        break;
    }
    return "log: ";
}

// The text without the rich-text tags that some messages carry (<color=red>, </color>, <b>, <i>,
// <size=N> and their ends): the log is plain text.
std::string PlainLogText(std::string_view text)
{
    static constexpr std::string_view tags[] = {"color", "b", "i", "size"};
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            // With no '>' further on, the '<' is ordinary text and is kept.
            const size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view inner = text.substr(i + 1, close - i - 1);
                if (!inner.empty() && inner.front() == '/') {
                    inner.remove_prefix(1);
                }
                // In "color=red" the name is "color"; without a '=' find returns npos and substr
                // takes the whole, so "/b", its slash gone, gives "b".
                const std::string_view name = inner.substr(0, inner.find('='));
                bool tag = false;
                for (const std::string_view known : tags) {
                    tag = tag || (name == known && (inner.size() == name.size() || inner[name.size()] == '='));
                }
                if (tag) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Copies one character and not the whole bracket, so a tag that begins inside an unknown
        // one is still found: "<x <b>" becomes "<x ".
        out.push_back(text[i++]);
    }
    return out;
}

std::vector<Debug::Entry> EntriesFrom(uint64_t start)
{
    LogState& s = logState();
    std::lock_guard lock(s.mutex);
    std::vector<Debug::Entry> out;
    // Walks the ring from its front, so the copies come out oldest first.
    for (const Stored& stored : s.ring) {
        if (stored.sequence >= start) {
            out.push_back(stored.entry);
        }
    }
    return out;
}
} // namespace

void Debug::Log(std::string_view text) { Write(Level::Log, text); }
void Debug::LogWarning(std::string_view text) { Write(Level::Warning, text); }
void Debug::LogError(std::string_view text) { Write(Level::Error, text); }

void Debug::Write(Level level, std::string_view text)
{
    LogState& s = logState();
    std::lock_guard lock(s.mutex);
    // Makes room before the append below, so the ring never holds more than Capacity entries.
    if (s.ring.size() >= Capacity) {
        s.ring.pop_front();
    }
    std::string plain = PlainLogText(text);
    // Levels compare in the order of their declaration: Log, Warning, Error.
    if (s.echo && level >= s.echoLeast) {
        // Each line of the entry carries its level's prefix, so that none reads as the run's own.
        const std::string prefix = LevelPrefix(level);
        std::string echoed = prefix;
        for (const char c : plain) {
            echoed += c;
            // An error "a\nb" is echoed as "error: a" and "error: b" on two lines.
            if (c == '\n') {
                echoed += prefix;
            }
        }
        // Printed while the lock is held, so echoed entries of several threads don't mix and come
        // in ring order.
        std::fprintf(stderr, "%s\n", echoed.c_str());
    }
    // The text is moved away here, so the echo has to be built before this.
    s.ring.push_back(Stored{s.nextSequence++, Entry{level, std::move(plain)}});
}

void Debug::SetEcho(bool echo)
{
    LogState& s = logState();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
    // Drops a threshold that SetEchoLevel left behind; without this, switching the echo on would
    // still hide lower levels.
    s.echoLeast = Level::Log;
}

void Debug::SetEchoLevel(Level least)
{
    LogState& s = logState();
    std::lock_guard lock(s.mutex);
    s.echo = true;
    s.echoLeast = least;
}

bool Debug::ParseLevel(std::string_view name, Level& out)
{
    static constexpr std::pair<std::string_view, Level> names[] = {
        {"log", Level::Log}, {"warning", Level::Warning}, {"error", Level::Error}};
    for (const auto& [text, level] : names) {
        if (text == name) {
            // Written on a match only: for an unknown name the caller's value stays as it was.
            out = level;
            return true;
        }
    }
    return false;
}

bool Debug::IsEcho()
{
    LogState& s = logState();
    std::lock_guard lock(s.mutex);
    return s.echo;
}

std::vector<Debug::Entry> Debug::Entries() { return EntriesFrom(0); }

void Debug::Clear()
{
    LogState& s = logState();
    std::lock_guard lock(s.mutex);
    // The sequence counter is left alone. If it went back to 0, a capture begun at 7 would miss
    // the next seven entries.
    s.ring.clear();
}

Debug::Capture::Capture()
{
    LogState& s = logState();
    std::lock_guard lock(s.mutex);
    // The number the next entry will get, so what is already in the ring falls outside the
    // capture.
    start = s.nextSequence;
}

std::vector<Debug::Entry> Debug::Capture::Entries() const { return EntriesFrom(start); }

bool Debug::Capture::Contains(Level level, std::string_view fragment) const
{
    // Each call copies the captured entries afresh, so the search runs without the lock and sees
    // entries logged since the last call.
    for (const Entry& e : Entries()) {
        if (e.level == level && e.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

size_t Debug::Capture::Count(Level level) const
{
    size_t n = 0;
    for (const Entry& e : Entries()) {
        n += e.level == level ? 1 : 0;
    }
    return n;
}

} // namespace engine
