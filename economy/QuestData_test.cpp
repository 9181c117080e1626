// Tests of the quest book's saved record: both lists, the empty records, absent lists and damaged counts.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/QuestData.h"
#include "testing/RecordFileFixture.h"

namespace kingdom::quest_data_test {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes SaveBook(const QuestData& book)
{
    return SavedRecord(book);
}

QuestData LoadBook(Bytes bytes)
{
    SaveManagerTestAccess::OpenRead(std::move(bytes));
    QuestData book = QuestData::Load5792();
    EXPECT_TRUE(SaveManager::Dispose());
    return book;
}

void AppendText(Bytes& out, const std::string& text)
{
    out.push_back(1);
    out.push_back(static_cast<uint8_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

TEST(QuestDataTest, DayLimitOfATakenQuest)
{
    const DateTime when(2024, 5, 7, 9, 0, 0);
    const QuestData::Current unlimited(1, 0, 0, when);
    EXPECT_TRUE(unlimited.Unlimited());
    EXPECT_EQ(unlimited.LeftDay(), 1);
    const QuestData::Current oneDay(1, 1, 0, when);
    EXPECT_FALSE(oneDay.Unlimited());
    EXPECT_EQ(oneDay.LeftDay(), 1);
    QuestData::Current fiveDays(1, 5, 0, when);
    EXPECT_EQ(fiveDays.LeftDay(), 5);
    EXPECT_TRUE(fiveDays.IsNew());
    EXPECT_TRUE(fiveDays.SetReaded());
    EXPECT_FALSE(fiveDays.SetReaded());
    EXPECT_EQ(fiveDays.DecLeft(), 4);
    QuestData::Current forever = unlimited;
    EXPECT_EQ(forever.DecLeft(), 1);
}

// Completed records: id, date text, mode, weekday; current records: id, new mark, days, giver,
// date text, unlimited mark. An id of 0 is written alone.
TEST(QuestDataTest, BookRecordHoldsBothListsInOrder)
{
    QuestData book;
    book.ListCompleted().emplace_back(999, DateTime(2024, 5, 6, 17, 0, 0), 3, 3);
    book.ListCompleted().emplace_back();
    book.ListCurrent().emplace();
    book.ListCurrent()->emplace_back(212, 5, 0x41, DateTime(2024, 5, 7, 9, 30, 0));
    book.ListCurrent()->emplace_back();

    Bytes expected = {2, 0, 0, 0, 0xE7, 0x03, 0, 0};
    AppendText(expected, "2024-05-06 17:00:00");
    expected.insert(expected.end(), {3, 3, 0, 0, 0, 0, 2, 0, 0, 0, 212, 0, 0, 0, 1, 5, 0, 0, 0, 0x41, 0, 0, 0});
    AppendText(expected, "2024-05-07 09:30:00");
    expected.insert(expected.end(), {0, 0, 0, 0, 0});
    const Bytes bytes = SaveBook(book);
    EXPECT_EQ(bytes, expected);

    QuestData back = LoadBook(bytes);
    ASSERT_TRUE(back.CompletedRecords().has_value());
    ASSERT_EQ(back.CompletedRecords()->size(), 2u);
    const QuestData::Finished& done = back.CompletedRecords()->at(0);
    EXPECT_EQ(done.QuestID(), 999u);
    EXPECT_EQ(done.RealDay(), DateTime(2024, 5, 6, 17, 0, 0));
    EXPECT_EQ(done.Mode(), 3);
    EXPECT_EQ(done.WeekValue(), 3);
    EXPECT_EQ(back.CompletedRecords()->at(1).WeekValue(), QuestData::Finished::WeekNone);
    ASSERT_TRUE(back.ListCurrent().has_value());
    ASSERT_EQ(back.ListCurrent()->size(), 2u);
    EXPECT_EQ(back.ListCurrent()->at(0), book.ListCurrent()->at(0));
    // The empty current record is kept in the list.
    EXPECT_EQ(back.ListCurrent()->at(1).QuestID(), 0u);
    EXPECT_EQ(back.ListCurrent()->at(1).LeftDay(), 0);
    EXPECT_FALSE(back.ListCurrent()->at(1).Unlimited());
    EXPECT_EQ(SaveBook(back), bytes);
}

// An empty book is two zero counts; reading it makes the current list but not the completed one.
TEST(QuestDataTest, EmptyBookReadsWithAnEmptyCurrentList)
{
    const Bytes bytes = SaveBook(QuestData());
    EXPECT_EQ(bytes, (Bytes{0, 0, 0, 0, 0, 0, 0, 0}));
    QuestData back = LoadBook(bytes);
    EXPECT_FALSE(back.CompletedRecords().has_value());
    ASSERT_TRUE(back.ListCurrent().has_value());
    EXPECT_TRUE(back.ListCurrent()->empty());
    EXPECT_FALSE(back.IsLimit());
}

// Negative counts and counts beyond what the data can hold read no records and fail the file,
// instead of spinning or filling memory.
TEST(QuestDataTest, DamagedCountsReadNoEndlessLists)
{
    for (const Bytes& bytes : {Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF}, Bytes{0xFF, 0xFF, 0xFF, 0x7F},
                               Bytes{2, 0, 0, 0, 7, 0, 0, 0}}) {
        SaveManagerTestAccess::OpenRead(bytes);
        QuestData book = QuestData::Load5792();
        EXPECT_TRUE(SaveManager::IsError());
        SaveManager::Reset();
        EXPECT_FALSE(book.CompletedRecords().has_value());
        EXPECT_TRUE(book.ListCurrent()->empty());
    }
}

TEST(QuestDataTest, LimitIsTwentyCurrentQuests)
{
    QuestData book;
    book.ListCurrent().emplace();
    for (uint32_t id = 1; id < QuestData::limitCurrent; ++id) {
        book.ListCurrent()->emplace_back(id, 3, 0, DateTime(2024, 1, 1));
    }
    EXPECT_FALSE(book.IsLimit());
    book.ListCurrent()->emplace_back(99, 3, 0, DateTime(2024, 1, 1));
    EXPECT_TRUE(book.IsLimit());
}

} // namespace
} // namespace kingdom::quest_data_test

namespace kingdom::quest_data_test {
namespace {

// The quest day begins at 17:00; the quest week on Monday at 17:00 (2024-05-06 is a Monday).
TEST(QuestDataResetTest, DailyWeekdayAndWeeklyResets)
{
    const DateTime mon1659(2024, 5, 6, 16, 59, 0);
    EXPECT_FALSE(QuestData::IsChangeDaily(mon1659, DateTime(2024, 5, 6, 16, 59, 59)));
    EXPECT_TRUE(QuestData::IsChangeDaily(mon1659, DateTime(2024, 5, 6, 17, 0, 0)));
    const DateTime mon1700(2024, 5, 6, 17, 0, 0);
    EXPECT_FALSE(QuestData::IsChangeDaily(mon1700, DateTime(2024, 5, 7, 16, 59, 59)));
    EXPECT_TRUE(QuestData::IsChangeDaily(mon1700, DateTime(2024, 5, 7, 17, 0, 0)));

    // Completed on a Wednesday quest day; offered again on the next Wednesday quest day.
    const DateTime wed(2024, 5, 8, 18, 0, 0);
    EXPECT_FALSE(QuestData::IsChangeDayOfWeek(wed, DateTime(2024, 5, 9, 10, 0, 0), 3));
    EXPECT_FALSE(QuestData::IsChangeDayOfWeek(wed, DateTime(2024, 5, 15, 16, 59, 0), 3));
    EXPECT_TRUE(QuestData::IsChangeDayOfWeek(wed, DateTime(2024, 5, 15, 17, 0, 0), 3));

    const DateTime monMorning(2024, 5, 6, 10, 0, 0);
    EXPECT_FALSE(QuestData::IsChangeWeekly(monMorning, DateTime(2024, 5, 6, 16, 59, 59)));
    EXPECT_TRUE(QuestData::IsChangeWeekly(monMorning, DateTime(2024, 5, 6, 17, 0, 0)));
    EXPECT_TRUE(QuestData::IsChangeWeekly(monMorning, DateTime(2024, 5, 13, 9, 0, 0)));
    EXPECT_FALSE(QuestData::IsChangeWeekly(mon1700, DateTime(2024, 5, 13, 16, 59, 59)));
    EXPECT_TRUE(QuestData::IsChangeWeekly(mon1700, DateTime(2024, 5, 13, 17, 0, 0)));
    const DateTime sunNight(2024, 5, 12, 23, 0, 0);
    EXPECT_FALSE(QuestData::IsChangeWeekly(sunNight, DateTime(2024, 5, 13, 16, 59, 59)));
    EXPECT_TRUE(QuestData::IsChangeWeekly(sunNight, DateTime(2024, 5, 13, 17, 0, 0)));
}

// Without retry any record counts; with retry a mode without reset counts for good. (The resets
// with retry read the game clock, which these tests do not start.)
TEST(QuestDataResetTest, CompletionCountsByRecordAndMode)
{
    QuestData book;
    EXPECT_FALSE(book.IsCompleted(5, false));
    book.ListCompleted().emplace_back(5, DateTime(2024, 5, 6), 2, -1);
    book.ListCompleted().emplace_back(6, DateTime(2024, 5, 6), 1, -1);
    EXPECT_TRUE(book.IsCompleted(5, false));
    EXPECT_TRUE(book.IsCompleted(6, true));
    EXPECT_FALSE(book.IsCompleted(7, false));
}

} // namespace
} // namespace kingdom::quest_data_test
