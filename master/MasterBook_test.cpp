// Tests of the book rows: the chapter merge over several downloads, the cache form of chapters, and the required keys.
#include "master/MasterBook.h"

#include <gtest/gtest.h>

#include "core/system/GameSystem.h"
#include "master/Master.h"
#include "platform/codec/Json.h"
#include "platform/codec/ObjectSerializer.h"
#include "testing/GameFixture.h"

namespace kingdom::master_book_test {
namespace {

engine::JsonValue BookRow(uint32_t id, const char* type, const char* title)
{
    return {{"book_id", std::to_string(id)}, {"type", type}, {"title", title}, {"date", "2024-01-01 00:00:00"}};
}

engine::JsonValue ChapterRow(uint32_t id, uint32_t chapter, const char* title, const char* message,
                             const char* bookTitle = "The founding")
{
    engine::JsonValue row = BookRow(id, "Book", bookTitle);
    row["chapter_id"] = std::to_string(chapter);
    row["chapter_title"] = title;
    row["chapter_message"] = message;
    return row;
}

// Chapter ids and titles, in list order; "none" for a book without a chapter list.
std::string Chapters(const MasterBook* book)
{
    if (!book) {
        return "no book";
    }
    if (!book->ListChapter()) {
        return "none";
    }
    std::string out;
    for (const auto& c : *book->ListChapter()) {
        out += (out.empty() ? "" : ",") + std::to_string(c.ChapterId()) + ":" + c.Title();
    }
    return out;
}

void Download(const std::vector<engine::JsonValue>& rows)
{
    for (const auto& row : rows) {
        EXPECT_TRUE(Master::AddJsonRecord(Master::Type::Book, row)) << row.dump();
    }
    EXPECT_TRUE(Master::SaveCash(Master::Type::Book));
}

// One book arrives as rows of one chapter each; a later download merges its rows into the cached
// book, whose chapters come back from the cache numbered by position.
TEST(MasterBookTable, ChaptersMergeAcrossTwoDownloads)
{
    testing::GameFixture game;
    game.RunFrames(1);

    Download({ChapterRow(4, 2, "Winter", "Snow."), ChapterRow(4, 1, "Settlers", "Families.", "Another title"),
              ChapterRow(4, 3, "Crown", "A king."), BookRow(1, "Dict", "Dictionary")});
    ASSERT_NE(Master::GetBookRecord(4), nullptr);
    EXPECT_EQ(Chapters(Master::GetBookRecord(4)), "1:Settlers,2:Winter,3:Crown");
    EXPECT_EQ(Master::GetBookRecord(4)->Title(), "The founding"); // the first row fixes the title
    EXPECT_EQ(Chapters(Master::GetBookRecord(1)), "none");
    EXPECT_EQ(Master::GetBookRecord(2), nullptr);

    Master::Initialize(); // the next start reads the cache
    const MasterBook* cached = Master::GetBookRecord(4);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->BookType(), BookData::BookType::Book);
    EXPECT_EQ(Chapters(cached), "1:Settlers,2:Winter,3:Crown");
    EXPECT_EQ((*cached->ListChapter())[1].Message(), "Snow.");

    // Second download: chapter 2 loses its message (deleted), chapter 3 gets new texts, a new
    // chapter 5 comes with an empty title (kept), and chapter 4 is new.
    Download({ChapterRow(4, 2, "Winter", ""), ChapterRow(4, 3, "The crown", "Spring."), ChapterRow(4, 5, "", "Later."),
              ChapterRow(4, 4, "Peace", "Quiet years.")});
    EXPECT_EQ(Chapters(Master::GetBookRecord(4)), "1:Settlers,3:The crown,4:Peace,5:");
    EXPECT_EQ(Chapters(Master::GetBookRecord(1)), "none");

    // Read back again: the ids are the positions now.
    Master::Initialize();
    EXPECT_EQ(Chapters(Master::GetBookRecord(4)), "1:Settlers,2:The crown,3:Peace,4:");

    // A later row of the book without chapter keys leaves it without chapters.
    Download({BookRow(4, "Book", "The founding")});
    EXPECT_EQ(Chapters(Master::GetBookRecord(4)), "none");
    Master::Initialize();
    const MasterBook* emptied = Master::GetBookRecord(4);
    ASSERT_NE(emptied, nullptr);
    ASSERT_NE(emptied->ListChapter(), nullptr); // a Book-type book reads back a (now empty) list
    EXPECT_TRUE(emptied->ListChapter()->empty());
    Master::Initialize();
}

TEST(MasterBookRow, MergeRules)
{
    auto book = MasterBook::FromJson(ChapterRow(7, 1, "One", "1"));
    ASSERT_TRUE(book);
    // A book without chapters takes the first chapters it is given, sorted.
    auto bare = MasterBook::FromJson(BookRow(8, "Book", "Bare"));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->ListChapter(), nullptr);
    auto later = MasterBook::FromJson(ChapterRow(8, 3, "Three", "3"));
    bare->UpdateBook(*later);
    EXPECT_EQ(Chapters(&*bare), "3:Three");
    bare->UpdateBook(*MasterBook::FromJson(BookRow(8, "Book", "Bare")));
    EXPECT_EQ(Chapters(&*bare), "none");
    // A chapter of a known id with an empty title is deleted, as with an empty message.
    book->UpdateBook(*MasterBook::FromJson(ChapterRow(7, 1, "", "1")));
    EXPECT_TRUE(book->ListChapter()->empty());
}

TEST(MasterBookRow, RequiredKeysAndTheChapterKeys)
{
    for (const char* key : {"book_id", "type", "title", "date"}) {
        engine::JsonValue row = BookRow(1, "Book", "T");
        row.erase(key);
        EXPECT_FALSE(MasterBook::FromJson(row).has_value()) << key;
    }
    // Both chapter texts make a chapter, which then needs its id.
    engine::JsonValue noId = ChapterRow(1, 1, "T", "M");
    noId.erase("chapter_id");
    EXPECT_FALSE(MasterBook::FromJson(noId).has_value());
    engine::JsonValue onlyTitle = ChapterRow(1, 1, "T", "M");
    onlyTitle.erase("chapter_message");
    onlyTitle.erase("chapter_id");
    const auto titleOnly = MasterBook::FromJson(onlyTitle);
    ASSERT_TRUE(titleOnly);
    EXPECT_EQ(titleOnly->ListChapter(), nullptr);

    // Only a Book-type book keeps chapters in the cache; the chapters lie between title and date.
    auto dict = MasterBook::FromJson(ChapterRow(2, 9, "T", "M"));
    ASSERT_TRUE(dict);
    const engine::SerialObject bookEntry = dict->GetObjectData();
    std::vector<std::string> keys;
    for (const auto& [key, value] : bookEntry.members) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"book_id", "type", "title", "max_chapter", "chapter_title1",
                                              "chapter_message1", "date"}));
    EXPECT_EQ(bookEntry.members.at("max_chapter"), engine::SerialValue(int32_t{1}));

    engine::JsonValue dictRow = ChapterRow(3, 1, "T", "M");
    dictRow["type"] = "Dict";
    const engine::SerialObject dictEntry = MasterBook::FromJson(dictRow)->GetObjectData();
    EXPECT_FALSE(dictEntry.members.contains("max_chapter"));
    const MasterBook back = MasterBook::FromCache(engine::SerialInfo(dictEntry));
    EXPECT_EQ(back.BookType(), BookData::BookType::Dict);
    EXPECT_EQ(back.ListChapter(), nullptr);
    EXPECT_EQ(back.Title(), "The founding");
}

} // namespace
} // namespace kingdom::master_book_test
