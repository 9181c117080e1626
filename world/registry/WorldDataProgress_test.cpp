// Tests of the registry's farm table, judge caches with the traffic rebuild, free-house count and book reader.
#include "world/registry/WorldData.h"

#include <vector>

#include <gtest/gtest.h>

#include "economy/FarmData.h"
#include "master/Master.h"
#include "platform/codec/Json.h"
#include "testing/GameFixture.h"
#include "testing/WorldFixture.h"
#include "world/BookData.h"

namespace kingdom::world_data_progress_test {
namespace {

// Checks the registry's caches and tables through their public calls, on a world built by the
// fixture. The fixture class adds nothing of its own and only gives the first two tests their
// suite name. The book test stands apart: it runs on a GameFixture, puts its own rows into the
// master data and then walks one shared reader through them. Its steps depend on each other, since
// each selection starts from the state the last one left.
class WorldDataProgressTest : public testing::WorldFixture {};

TEST_F(WorldDataProgressTest, OnlyTheDailyCleanupRebuildsTheTraffic)
{
    auto mob = AddCitizen("Ann");
    MoveTo(*mob, AreaName::area_port1);
    WorldData::initAreaTraffic();
    // One citizen in the area gives a count of 1, the base for the drift below.
    ASSERT_EQ(WorldData::GetAreaTraffic(AreaName::area_port1, false), 1);
    // A count that drifted from the creatures (one more noted than stand there).
    WorldData::AppendAreaTraffic(AreaName::area_port1);
    WorldData::CleanAllJudge(false);
    EXPECT_EQ(WorldData::GetAreaTraffic(AreaName::area_port1, false), 2) << "the reset leaves the counts alone";
    WorldData::CleanAllJudge(true);
    EXPECT_EQ(WorldData::GetAreaTraffic(AreaName::area_port1, false), 1) << "the day's cleanup counts anew";
}

TEST_F(WorldDataProgressTest, FreeHousesAndTheFarmTable)
{
    EXPECT_EQ(WorldData::CountFreeHouseNormal(), 0) << "no list yet";
    // Two areas in the list must give a count of 2.
    WorldData::SetAreaFreeHouseNormal(std::vector<AreaName>{AreaName::area_port1, AreaName::area_farm1});
    EXPECT_EQ(WorldData::CountFreeHouseNormal(), 2);

    // Clearing the table first makes sure that the one found below comes from InitializeGarden.
    WorldData::SetFarmDatas(nullptr);
    WorldData::InitializeGarden();
    ASSERT_NE(WorldData::FarmDatas(), nullptr);
    EXPECT_TRUE(WorldData::FarmDatas()->IsChanged());
    EXPECT_FALSE(WorldData::FarmDatas()->AllFarms().empty());
    // Holding the old table keeps it alive, so the new one cannot get the same address and the
    // comparison below is sound.
    const auto first = WorldData::FarmDatas();
    WorldData::InitializeGarden();
    EXPECT_NE(WorldData::FarmDatas(), first) << "a new table each time";
}

// Builds one master row with its ids as text. Chapter 0 leaves the chapter columns out, which
// makes a book without chapters.
engine::JsonValue BookRow(uint32_t id, const char* type, uint32_t chapter = 0, const char* title = "",
                          const char* message = "")
{
    engine::JsonValue row{{"book_id", std::to_string(id)}, {"type", type}, {"title", "Book"}, {"date", "2024-01-01 00:00:00"}};
    if (chapter != 0) {
        row["chapter_id"] = std::to_string(chapter);
        row["chapter_title"] = title;
        row["chapter_message"] = message;
    }
    return row;
}

TEST(BookData, OpeningBooksAndSteppingThroughChapters)
{
    testing::GameFixture game;
    game.RunFrames(1);
    // Book 4 gets three rows, one for each chapter; books 7 and 8 get one row without a chapter.
    for (const auto& row : {BookRow(4, "Book", 1, "Settlers", "Families."), BookRow(4, "Book", 2, "Winter", "Snow."),
                            BookRow(4, "Book", 3, "Crown", "A king."), BookRow(7, "History"), BookRow(8, "Book")}) {
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Book, row)) << row.dump();
    }

    BookData& reader = WorldData::BookData();
    // Equal addresses show that the second call returns the same reader.
    EXPECT_EQ(&reader, &WorldData::BookData()) << "made once";
    EXPECT_EQ(reader.CurrentType(), BookData::BookType::Unknown);
    EXPECT_FALSE(reader.CurrentChapterList());
    EXPECT_FALSE(reader.CurrentMessage());

    reader.SelectCurrentBookByID(4);
    EXPECT_EQ(reader.CurrentType(), BookData::BookType::Book);
    EXPECT_EQ(reader.CurrentChapterList(), (std::vector<std::string>{"Settlers", "Winter", "Crown"}));
    EXPECT_EQ(reader.CurrentMessage(), "Families.");
    struct Case {
        int32_t index;
        int32_t chapter;
    };
    // With three chapters the index is held to 0..2: -5 becomes 0 and 9 becomes 2. The last case
    // goes back to 0, so a move down is tested too.
    for (const Case& c : {Case{-5, 0}, Case{1, 1}, Case{2, 2}, Case{9, 2}, Case{0, 0}}) {
        reader.SelectCurrentChapter(c.index);
        EXPECT_EQ(reader.CurrentChapter(), c.chapter) << "index " << c.index;
    }
    // The index counts from 0, so 2 picks the third chapter.
    reader.SelectCurrentChapter(2);
    EXPECT_EQ(reader.CurrentMessage(), "A king.");

    // Another book starts at chapter 0; one without chapters keeps the chapter as it is.
    reader.SelectCurrentBookByID(8);
    EXPECT_EQ(reader.CurrentChapter(), 0);
    EXPECT_FALSE(reader.CurrentChapterList());
    // With no chapters to step through, index 3 must leave the chapter at 0.
    reader.SelectCurrentChapter(3);
    EXPECT_EQ(reader.CurrentChapter(), 0);
    EXPECT_FALSE(reader.CurrentMessage());
    reader.SelectCurrentBookByID(7);
    EXPECT_EQ(reader.CurrentType(), BookData::BookType::History);

    // No row has id 999, so the selection must drop book 7's type rather than keep it.
    reader.SelectCurrentBookByID(999);
    EXPECT_EQ(reader.CurrentType(), BookData::BookType::Unknown);
    EXPECT_FALSE(reader.CurrentChapterList());
    EXPECT_FALSE(reader.CurrentMessage());
}

} // namespace
} // namespace kingdom::world_data_progress_test
