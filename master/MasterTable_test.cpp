// Tests of a master table's add steps per table kind, its derived caches and its cache file.
#include "master/MasterTable.h"

#include <gtest/gtest.h>

#include "core/storage/FileSystem.h"
#include "testing/GameFixture.h"

namespace kingdom::master_table_test {
namespace {

// A row with a cache form, keyed by id or by (id, level).
struct Line {
    static constexpr std::string_view SerialTypeName = "Line";
    uint32_t id = 0;
    int32_t level = 0;
    std::string text;

    // Reads each member on its own: one that is absent or does not convert keeps a default, so an
    // entry without "id" still gives a row, with id 0. The last test relies on this leniency.
    static Line FromCache(const engine::SerialInfo& entry)
    {
        Line line;
        if (const auto* v = entry.Find("id")) {
            line.id = v->ToUInt32().value_or(0);
        }
        if (const auto* v = entry.Find("level")) {
            line.level = v->ToInt32().value_or(0);
        }
        if (const auto* v = entry.Find("text")) {
            line.text = v->ToString().value_or("");
        }
        return line;
    }
    // The member names written here must match those FromCache looks for, because a name it does
    // not find is silently read as the default. The type name goes along so that a reader can tell
    // entries of another row type apart.
    engine::SerialObject GetObjectData() const
    {
        engine::SerialObject entry;
        entry.type = std::string(SerialTypeName);
        entry.members.insert({"id", engine::SerialValue(id)});
        entry.members.insert({"level", engine::SerialValue(level)});
        entry.members.insert({"text", engine::SerialValue(text)});
        return entry;
    }
};

// Goes through List, so a table that was reset is loaded again before its texts are taken. The
// result keeps table order, which lets the tests check positions as well as content.
std::vector<std::string> Texts(MasterTable<Line>& table)
{
    std::vector<std::string> out;
    for (const auto& row : table.List()) {
        out.push_back(row->text);
    }
    return out;
}

using TextList = std::vector<std::string>;

auto ById = [](const Line& r) { return r.id; };
// The pair compares equal only when both parts do, so rows that share just the id or just the
// level count as different.
auto ByIdAndLevel = [](const Line& r) { return std::pair(r.id, r.level); };

TEST(MasterTableAdd, ReplaceByKeyMovesTheRowToTheEnd)
{
    MasterTable<Line> table{Master::Type::Skill};
    table.AddReplace({1, 0, "a"}, ById);
    table.AddReplace({2, 0, "b"}, ById);
    table.AddReplace({3, 0, "c"}, ById);
    // Key 1 is already taken by "a". That row is dropped and the new one goes to the back, so a,
    // b, c becomes b, c, a2 rather than a2, b, c.
    table.AddReplace({1, 0, "a2"}, ById);
    EXPECT_EQ(Texts(table), (TextList{"b", "c", "a2"}));
    EXPECT_EQ(table.Find([](const Line& r) { return r.id == 1; })->text, "a2");
    EXPECT_EQ(table.Find([](const Line& r) { return r.id == 9; }), nullptr);
}

TEST(MasterTableAdd, TwoKeysReplaceOnlyWhenBothMatch)
{
    MasterTable<Line> table{Master::Type::Exp};
    table.AddReplace({0, 1, "c0l1"}, ByIdAndLevel);
    table.AddReplace({0, 2, "c0l2"}, ByIdAndLevel);
    table.AddReplace({1, 1, "c1l1"}, ByIdAndLevel);
    // Shares its id with "c0l2" and its level with "c1l1", but both parts only with "c0l1", so
    // that row alone gives way.
    table.AddReplace({0, 1, "c0l1-new"}, ByIdAndLevel);
    EXPECT_EQ(Texts(table), (TextList{"c0l2", "c1l1", "c0l1-new"}));
}

TEST(MasterTableAdd, SingleRowTableKeepsOneRow)
{
    MasterTable<Line> table{Master::Type::Version};
    for (const char* text : {"v1", "v2", "v3"}) {
        table.AddSingle({0, 0, text});
    }
    EXPECT_EQ(Texts(table), (TextList{"v3"}));
}

// A book arrives as one row per chapter; rows of a known book merge into it where it stands.
TEST(MasterTableAdd, BookRowsMergeIntoTheFirstBookOfTheirId)
{
    struct Book {
        uint32_t bookId = 0;
        std::string title;
        std::vector<uint32_t> chapters;
    };
    MasterTable<Book> table{Master::Type::Book};
    auto byId = [](const Book& b) { return b.bookId; };
    // Touches only the chapters, so the title of the row that came first stands and "Ignored"
    // never shows up. The joined list is sorted again because the added chapters can belong before
    // the existing ones.
    auto merge = [](Book& existing, const Book& add) {
        existing.chapters.insert(existing.chapters.end(), add.chapters.begin(), add.chapters.end());
        std::sort(existing.chapters.begin(), existing.chapters.end());
    };
    auto prepare = [](Book& book) { std::sort(book.chapters.begin(), book.chapters.end()); };
    table.AddMerge({7, "First", {2}}, byId, merge, prepare);
    table.AddMerge({8, "Other", {1}}, byId, merge, prepare);
    // The address is taken before the merges so that it can be compared afterwards; a merge that
    // replaced the row would leave a different object at the front.
    const Book* before = table.Find([](const Book& b) { return b.bookId == 7; });
    // The chapters of book 7 go from {2} to {2, 1}, sorted to {1, 2}, and the next add makes them
    // {1, 2, 3}. Book 8 is not touched, which is why the table still has two rows.
    table.AddMerge({7, "Ignored", {1}}, byId, merge, prepare);
    table.AddMerge({7, "Ignored", {3}}, byId, merge, prepare);
    ASSERT_EQ(table.List().size(), 2u);
    const Book& book = *table.List().front();
    EXPECT_EQ(&book, before); // merged in place, the held row stays valid
    EXPECT_EQ(book.title, "First");
    EXPECT_EQ(book.chapters, (std::vector<uint32_t>{1, 2, 3}));
}

// A sale's rows are replaced as a set: the download removes rows of the sale id before appending.
TEST(MasterTableAdd, SaleRowsOfTheSameSaleAreRemovedBeforeAppending)
{
    MasterTable<Line> table{Master::Type::Sale};
    table.Append({1, 0, "sale1-a"});
    table.Append({1, 0, "sale1-b"});
    table.Append({2, 0, "sale2"});
    const std::vector<Line> received{{1, 0, "sale1-new"}};
    // The removal runs over the whole download before the first append. In a single loop, a second
    // received row with the same sale id would remove the one appended just before it.
    for (const auto& row : received) {
        table.RemoveIf([&](const Line& r) { return r.id == row.id; });
    }
    for (const auto& row : received) {
        table.Append(row);
    }
    EXPECT_EQ(Texts(table), (TextList{"sale2", "sale1-new"}));
}

TEST(MasterTableDerived, AnIndexIsRebuiltAfterEveryChangeOfItsTable)
{
    MasterTable<Line> table{Master::Type::Skill};
    MasterDerived<size_t> count;
    // Counts the runs of the build function, which tells a cached answer apart from a rebuilt one
    // even when both give the same size.
    int builds = 0;
    auto build = [&](const Master::Rows<Line>& rows) {
        ++builds;
        return rows.size();
    };
    // The first Get builds although the table is empty, so builds is 1 here. The add below makes
    // it 2, and the repeated Get after that is served from the cache.
    EXPECT_EQ(count.Get(table, build), 0u);
    table.AddReplace({1, 0, "a"}, ById);
    EXPECT_EQ(count.Get(table, build), 1u);
    EXPECT_EQ(count.Get(table, build), 1u);
    EXPECT_EQ(builds, 2);
    table.AddReplace({1, 0, "a2"}, ById); // same size, still a change
    EXPECT_EQ(count.Get(table, build), 1u);
    EXPECT_EQ(builds, 3);
    table.RemoveIf([](const Line&) { return false; }); // nothing removed: no change
    count.Get(table, build);
    EXPECT_EQ(builds, 3);
    // A reset counts as a change too, so the fourth build runs. The row added above was never
    // saved, and the count falls back to 0.
    table.Reset();
    EXPECT_EQ(count.Get(table, build), 0u);
    EXPECT_EQ(builds, 4);

    MasterGroupCache<Line> groups;
    table.Append({5, 1, "x"});
    table.Append({6, 1, "y"});
    table.Append({5, 2, "z"});
    // Rows 5, 6, 5 are in the table, and the group of 5 takes the first and the third in table
    // order, so index 1 is "z".
    const auto& five = groups.Get(table, 5, ById);
    ASSERT_EQ(five.size(), 2u);
    EXPECT_EQ(five[1]->text, "z");
    EXPECT_TRUE(groups.Get(table, 9, ById).empty());
    // Groups are made when asked for: 5 and 9 were requested and make two, while 6 has a row but
    // no group yet.
    EXPECT_EQ(groups.GroupCount(), 2u); // the empty group is kept too
    table.Append({5, 3, "w"});
    // The append made the cached groups stale, so the group is asked for again instead of reusing
    // the reference taken above. It now holds x, z and w.
    EXPECT_EQ(groups.Get(table, 5, ById).size(), 3u);
}

TEST(MasterTableCache, RowsSurviveTheCacheFileAndABrokenFileIsLoadedAgain)
{
    testing::GameFixture game;
    game.RunFrames(1);
    FileSystem* files = FileSystem::Current();
    ASSERT_NE(files, nullptr);

    MasterTable<Line> table{Master::Type::Book};
    EXPECT_TRUE(table.List().empty()); // no cache file yet
    // Added with the higher id first, so the order check after the reload shows that the file
    // keeps table order and does not sort by id.
    table.AddReplace({3, 1, "three"}, ById);
    table.AddReplace({1, 2, "one"}, ById);
    ASSERT_TRUE(table.Save());
    EXPECT_TRUE(files->IsFileExists("c_book"));
    // The date is kept apart from the rows and has to be stored separately. The later checks need
    // a date other than InitialDate here to show that a failed load sets it back.
    ASSERT_TRUE(Master::SaveCashIndex(Master::Type::Book, "2024-05-01 00:00:00"));

    table.Reset();
    // After the reset the rows are gone from memory, so the texts compared next can only come from
    // the cache file.
    EXPECT_FALSE(table.IsLoaded());
    EXPECT_EQ(Texts(table), (TextList{"three", "one"}));
    EXPECT_EQ(table.List()[1]->level, 2);
    EXPECT_EQ(Master::GetCashDate(Master::Type::Book), std::optional<std::string>("2024-05-01 00:00:00"));

    // Entries of another row type: the table reads as empty and is dated back for a new load.
    MasterTable<Line> wrong{Master::Type::Book};
    {
        engine::SerialObject alien;
        alien.type = "NotALine";
        ASSERT_TRUE(files->WriteCryptoObj("c_book", engine::SerialValue(engine::SerialValue::List{engine::SerialValue(alien)})));
    }
    // This is the first List of this table, so it loads only now and meets the foreign entry
    // written above, not the rows saved earlier.
    EXPECT_TRUE(wrong.List().empty());
    EXPECT_EQ(Master::GetCashDate(Master::Type::Book), std::optional<std::string>(Master::InitialDate));

    // Bytes that do not decipher: the same.
    ASSERT_TRUE(Master::SaveCashIndex(Master::Type::Book, "2024-06-01 00:00:00"));
    // Written with WriteFile and not WriteCryptoObj, so the load already fails while deciphering,
    // a step before the type check of the case above.
    const uint8_t junk[] = {1, 2, 3, 4, 5};
    ASSERT_TRUE(files->WriteFile("c_book", junk));
    table.Reset();
    EXPECT_TRUE(table.List().empty());
    EXPECT_EQ(Master::GetCashDate(Master::Type::Book), std::optional<std::string>(Master::InitialDate));
    Master::Initialize();
}

// A row that refuses a cache entry without its id.
struct CheckedLine : Line {
    // The same name as in Line, so entries written from a Line are accepted as this type and only
    // the id check can refuse them.
    static constexpr std::string_view SerialTypeName = "Line";
    static CheckedLine FromCache(const engine::SerialInfo& entry) { return {Line::FromCache(entry)}; }
    // An empty optional refuses the entry. The test on the key itself is needed because FromCache
    // would turn a missing id into 0, which looks like a read value.
    static std::optional<CheckedLine> FromCacheChecked(const engine::SerialInfo& entry)
    {
        if (!entry.Has("id")) {
            return std::nullopt;
        }
        return FromCache(entry);
    }
};

TEST(MasterTableCache, ARefusedEntryMakesTheWholeTableUnreadable)
{
    testing::GameFixture game;
    game.RunFrames(1);
    FileSystem* files = FileSystem::Current();
    ASSERT_NE(files, nullptr);
    ASSERT_TRUE(Master::SaveCashIndex(Master::Type::EnemyGroup, "2024-05-01 00:00:00"));
    engine::SerialObject good = Line{7, 1, "seven"}.GetObjectData();
    // A copy of the good entry that differs only in the missing id, so nothing else can be the
    // cause of the refusal.
    engine::SerialObject noId = good;
    noId.members.erase("id");
    ASSERT_TRUE(files->WriteCryptoObj(
        "c_enemy_group", engine::SerialValue(engine::SerialValue::List{engine::SerialValue(good), engine::SerialValue(noId)})));

    MasterTable<CheckedLine> table{Master::Type::EnemyGroup};
    // One refused entry out of two empties the whole table, the good row 7 included, and the date
    // goes back so that the table is loaded anew.
    EXPECT_TRUE(table.List().empty());
    EXPECT_EQ(Master::GetCashDate(Master::Type::EnemyGroup), std::optional<std::string>(Master::InitialDate));

    // The same file through a row type that takes every entry: both rows, the second without id.
    ASSERT_TRUE(Master::SaveCashIndex(Master::Type::EnemyGroup, "2024-05-01 00:00:00"));
    MasterTable<Line> lenient{Master::Type::EnemyGroup};
    ASSERT_EQ(lenient.List().size(), 2u);
    EXPECT_EQ(lenient.List()[1]->id, 0u);
    Master::Initialize();
}

} // namespace
} // namespace kingdom::master_table_test
