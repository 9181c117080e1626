// The engine debug log: leveled entries kept in a bounded in-memory ring and optionally echoed to stderr.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Debug {
public:
    enum class Level { Log, Warning, Error };

    struct Entry {
        Level level = Level::Log;
        std::string text;
    };

    // The ring keeps this many most recent entries; older ones are dropped.
    static constexpr size_t Capacity = 1000;

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);

    // Echo to stderr is off until someone turns it on (the app does at start), so test runs stay quiet.
    // SetEcho(true) echoes every level; SetEchoLevel echoes the entries of that level and above.
    static void SetEcho(bool echo);
    static void SetEchoLevel(Level least);
    static bool IsEcho();
    // A level by its name ("log", "warning", "error"); false for any other text.
    static bool ParseLevel(std::string_view name, Level& out);

    // The kept entries, oldest first.
    static std::vector<Entry> Entries();
    static void Clear();

    // Sees only the entries logged during its lifetime (as far as the ring still holds them).
    class Capture {
    public:
        Capture();
        std::vector<Entry> Entries() const;
        // Whether an entry of that level holds the fragment anywhere in its text.
        bool Contains(Level level, std::string_view fragment) const;
        size_t Count(Level level) const;

    private:
        uint64_t start;
    };

private:
    static void Write(Level level, std::string_view text);
};

} // namespace engine
