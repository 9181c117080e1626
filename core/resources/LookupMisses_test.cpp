// Tests of the recorder of lookup misses: a miss told once and kept with its caller, the expected misses that are not, and the reader of their Markdown list.
#include "core/resources/LookupMisses.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace kingdom::lookup_misses_test {
namespace {

// Drives the miss recorder through its static calls and compares the misses it keeps with the
// warnings counted by a Debug::Capture. The recorder's misses and expected list are static, so the
// fixture resets both before and after a test; otherwise a miss told in one test would stay silent
// in the next. The first two tests call Record directly, the third reaches it through a text
// lookup, and the last two feed Markdown text to ParseExpected, checking either the rows it gives
// or the error it sets.
class LookupMissesTest : public ::testing::Test {
protected:
    void SetUp() override { LookupMisses::Reset(); }
    void TearDown() override { LookupMisses::Reset(); }
};

TEST_F(LookupMissesTest, AMissIsToldOnceAndKeptWithItsFirstCaller)
{
    const engine::Debug::Capture log;
    // The expected caller names the line directly below, so the first Record must stay there; a
    // line put between them makes the caller check fail.
    const unsigned firstLine = __LINE__ + 1;
    LookupMisses::Record("master", "master_exp", "curve 1 level 100", {});
    LookupMisses::Record("master", "master_exp", "curve 1 level 100", {});
    // The key differs from the first only in its level, and the next call differs only in its
    // table, so both halves of the pair must count for a miss to be new.
    LookupMisses::Record("master", "master_exp", "curve 1 level 12", {});
    LookupMisses::Record("master", "master_item", "curve 1 level 100", {});

    const std::vector<LookupMisses::Miss> misses = LookupMisses::Misses();
    ASSERT_EQ(misses.size(), 3u) << "the same table and key once; another key or table apart";
    EXPECT_EQ(misses[0].table, "master_exp");
    EXPECT_EQ(misses[0].key, "curve 1 level 100");
    // TestBody is the method that GoogleTest's TEST_F puts around this body, so it is the function
    // name a caller recorded here carries.
    EXPECT_EQ(misses[0].caller, "core/resources/LookupMisses_test.cpp:" + std::to_string(firstLine) +
                                    " TestBody");
    EXPECT_EQ(misses[1].key, "curve 1 level 12");
    EXPECT_EQ(misses[2].table, "master_item");
    EXPECT_EQ(log.Count(engine::Debug::Level::Warning), 3u);
    const std::vector<engine::Debug::Entry> entries = log.Entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().text, "master: no master_exp row for curve 1 level 100");

    // Forgotten misses are told again, as a new run of the development data meets them.
    LookupMisses::ClearMisses();
    EXPECT_TRUE(LookupMisses::Misses().empty());
    LookupMisses::Record("master", "master_exp", "curve 1 level 100", {});
    EXPECT_EQ(LookupMisses::Misses().size(), 1u);
    // The capture is not emptied by ClearMisses: three warnings from before plus the one told
    // again make 4.
    EXPECT_EQ(log.Count(engine::Debug::Level::Warning), 4u);
}

TEST_F(LookupMissesTest, AnExpectedMissIsNeitherToldNorKept)
{
    // One entry for each form of key: a beginning followed by "*", a full key, and "*" alone.
    LookupMisses::SetExpected({{"master_dungeon", "area *", "the field asks whether an area is a dungeon"},
                               {"master_item", "id 318", "only compared against"},
                               {"SystemText_en", "*", "any text"}});
    struct Case {
        const char* table;
        const char* key;
        bool expected;
    };
    // "area " is the beginning with nothing after it and still matches. "id 3180" and "id 31" hold
    // the full key "id 318" to an exact match in both directions. The last row has a key that is
    // covered, but under another table.
    const Case cases[] = {
        {"master_dungeon", "area area_port1", true}, {"master_dungeon", "area ", true},
        {"master_dungeon", "id 3", false},           {"master_item", "id 318", true},
        {"master_item", "id 3180", false},           {"master_item", "id 31", false},
        {"SystemText_en", "RecordTitle", true},      {"master_exp", "area area_port1", false},
    };
    const engine::Debug::Capture log;
    // Counts the unexpected cases so far, so the check inside the loop points at the very row that
    // went wrong. Four cases are unexpected and their table and key pairs differ, so it ends at 4.
    size_t told = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(LookupMisses::IsExpected(c.table, c.key), c.expected) << c.table << " " << c.key;
        LookupMisses::Record("master", c.table, c.key, {});
        told += c.expected ? 0 : 1;
        EXPECT_EQ(LookupMisses::Misses().size(), told) << c.table << " " << c.key;
    }
    EXPECT_EQ(log.Count(engine::Debug::Level::Warning), told);
}

TEST_F(LookupMissesTest, ASystemTextWithoutATextIsToldByItsId)
{
    // The shipped English table, read from the real resource folder.
    const engine::Runtime runtime;
    // ResourceLoad's static loads work through a living instance, so one is made before a text is
    // asked for.
    engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
    SystemTextExt::ClearCache();
    const engine::Debug::Capture log;
    // The number has no row in the table, and the miss is kept under that number written as text.
    const auto undeclared = static_cast<SystemText>(99999);
    EXPECT_EQ(SystemTextExt::GetText(undeclared), std::nullopt) << "the answer stays none";
    EXPECT_EQ(SystemTextExt::Text(undeclared), "");
    const std::vector<LookupMisses::Miss> misses = LookupMisses::Misses();
    // GetText and Text both asked for the same id; sharing one table and key, they leave a single
    // miss.
    ASSERT_EQ(misses.size(), 1u);
    EXPECT_EQ(misses[0].table, "SystemText_en");
    EXPECT_EQ(misses[0].key, "99999");
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Warning, "text: no SystemText_en row for 99999"));

    // A text the table holds is no miss.
    ASSERT_TRUE(SystemTextExt::GetText(SystemText::OK));
    EXPECT_EQ(LookupMisses::Misses().size(), 1u);
    SystemTextExt::ClearCache();
}

TEST_F(LookupMissesTest, TheListIsReadFromTheRowsOfItsMarkdownTables)
{
    // Besides plain rows the text holds what the reader must pass over: a heading, prose with a
    // bar inside the line, a second table with its own header, and a separator line with alignment
    // colons.
    const std::string text = "# Misses\n"
                             "\n"
                             "Words before the table | with a bar.\n"
                             "\n"
                             "| table | key | why |\n"
                             "|---|---|---|\n"
                             "| `master_item` | `id 318` | only compared against |\n"
                             "| master_dungeon | `area *` | a probe: `a | b` stays one cell |\n"
                             "\n"
                             "| table | key | why |\n"
                             "| :-- | :-- | :-- |\n"
                             "| SystemText_en | None | the id of no text |\n";
    std::string error;
    const auto expected = LookupMisses::ParseExpected(text, error);
    ASSERT_TRUE(expected) << error;
    ASSERT_EQ(expected->size(), 3u);
    EXPECT_EQ((*expected)[0].table, "master_item");
    EXPECT_EQ((*expected)[0].key, "id 318");
    EXPECT_EQ((*expected)[0].reason, "only compared against");
    EXPECT_EQ((*expected)[1].key, "area *");
    // Backquotes are dropped only when they enclose a whole cell, as around "area *". Here they
    // stand inside the cell, so they stay, and the bar between them does not start a fourth cell.
    EXPECT_EQ((*expected)[1].reason, "a probe: `a | b` stays one cell");
    EXPECT_EQ((*expected)[2].table, "SystemText_en");
}

TEST_F(LookupMissesTest, AListRowWithoutItsThreeCellsIsRefusedNamingItsLine)
{
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"| table | key | why |\n|---|---|---|\n| master_item | id 1 |\n", "line 3: a row has three cells"},
        {"| table | key | why |\n|---|---|---|\n| master_item | id 1 | why | more |\n", "line 3: a row has three cells"},
        {"| table | key | why |\n|---|---|---|\n| master_item | | no key |\n", "line 3: a row names its table, its key and why"},
        {"| table | key | why |\n|---|---|---|\n| master_item | id 1 |  |\n", "line 3: a row names its table"},
        {"\n| table | key | why |\n| master_item | id 1 | why |\n", "line 3: a table's header is followed by"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(LookupMisses::ParseExpected(c.text, error)) << c.text;
        // rfind with position 0 can match only at the start, so a case may give just the beginning
        // of its message.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

} // namespace
} // namespace kingdom::lookup_misses_test
