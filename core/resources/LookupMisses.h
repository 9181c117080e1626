// LookupMisses: the lookups of design data that found no row, each told once at the warning level and kept with its first caller, unless a list of expected misses names it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/resources/LookupCaller.h"

namespace kingdom {

// A rule that asks a table for a row (by id, by name, by level) and finds none goes on with its
// answer for "none"; this says so once, so that a rule left silent by a missing row is heard. The
// misses are kept in the order they came, for the tests that play the development data.
class LookupMisses {
public:
    struct Miss {
        std::string table;  // "master_exp", "SystemText_en"
        std::string key;    // "curve 1 level 100"
        std::string caller; // "battle/BattleMember.cpp:120 AddExp"
    };

    // A miss that is the rule's normal answer: the table, the key (a key ending in "*" stands for
    // every key that begins with the rest; "*" alone for any key) and why no row answers it.
    struct Expected {
        std::string table;
        std::string key;
        std::string reason;
    };

    // A lookup of the table found no row for the key. Unless an expected miss covers it, the first
    // miss of that table and key is kept with its caller and logged as one warning
    // "<source>: no <table> row for <key>" (source: "master", "text"); later ones say nothing.
    static void Record(std::string_view source, std::string_view table, std::string_view key,
                       const LookupCaller& where);

    // The misses kept since the last ClearMisses, in the order they first came.
    static std::vector<Miss> Misses();
    // Forgets the misses kept (and that they were told), not the expected ones.
    static void ClearMisses();

    // Whether an expected miss covers the table's key.
    static bool IsExpected(std::string_view table, std::string_view key);
    static void SetExpected(std::vector<Expected> expected);

    // The expected misses of a Markdown table: every row "| table | key | why |" under a header
    // row and its "|---|" line (backquotes around a cell are dropped). Nullopt, with the line and
    // the fault in error, for a row without three cells or with an empty one.
    static std::optional<std::vector<Expected>> ParseExpected(std::string_view text, std::string& error);
    // The same from a file; nullopt, with the reason in error, when it cannot be read.
    static std::optional<std::vector<Expected>> ReadExpected(const std::filesystem::path& file, std::string& error);

    // Reads the file's list and expects it (an unreadable one: none); false, with the reason in
    // error, when it cannot be read.
    static bool UseExpected(const std::filesystem::path& file, std::string& error);

    // One line per miss: "<table> row for <key>, first asked by <caller>".
    static std::string Describe(const std::vector<Miss>& misses);

    // No misses and no expected ones: the start state.
    static void Reset();
};

} // namespace kingdom
