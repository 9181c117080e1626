// Tests of the day's message backlog: the shared cache, the file "BackLog.txt" and the change of day.
#include "world/BackLogData.h"

#include <gtest/gtest.h>

#include "testing/StorageFixture.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::back_log_data_test {
namespace {

// Checks the message log through its shared cache, its file and the day key that ties both to the
// clock. Each test starts on day 5 of year 200 with an empty cache and a fresh save record. Inner
// blocks matter here: leaving one destroys the log object, and that is the moment the file is
// written. Dropping the cache between two objects forces the second to read the file, while
// leaving it in place shows what the objects share.
const std::string File = std::string(BackLogData::fileName);

class BackLogDataTest : public testing::StorageFixture {
protected:
    void SetUp() override
    {
        StorageFixture::SetUp();
        WorldData::Reset();
        // The cache is static, so messages of an earlier test would still be served if they
        // carried the same day key.
        BackLogData::ResetClassState();
        WorldData::SetSaveData(std::make_shared<SaveInfo>());
        SetDay(200, 5);
    }
    void TearDown() override
    {
        BackLogData::ResetClassState();
        WorldData::Reset();
        StorageFixture::TearDown();
    }
    // Some period of that day (the day key is year × 30 + day).
    static void SetDay(int32_t year, int32_t day, int32_t period = 0)
    {
        // A day has 16 clock values, so periods 0 to 15 share one key: (6005 × 16) + 9 still
        // belongs to day 6005.
        WorldData::SaveData()->Today()->Set(((year * 30 + day) * 16) + period, 0.0f);
    }
    static std::vector<std::string> Messages(const BackLogData& log)
    {
        std::vector<std::string> out;
        for (int32_t i = 0; i < log.Count(); ++i) {
            out.push_back(log[i]);
        }
        return out;
    }
    // Messages of a new object after the process started again.
    std::vector<std::string> ReadBack()
    {
        // Without this the new object would find a valid cache and the file would not be read at
        // all.
        BackLogData::ResetClassState();
        Restart();
        BackLogData log;
        return Messages(log);
    }
};

TEST_F(BackLogDataTest, MessagesSurviveAWriteAndARead)
{
    {
        BackLogData log;
        log.Add("The king is\ndead.\n");
        log.Add("Wind\r\nand rain\r");
        log.Add("");
        log.Add("A child is born.");
        EXPECT_EQ(Messages(log),
                  (std::vector<std::string>{"The king is\ndead.\n", "Wind\nand rain", "A child is born."}));
        EXPECT_FALSE(Exists(File)) << "written only when disposed";
    }
    // The first message ends in a line break of its own, written as "\r"; the "\n" after it closes
    // the line.
    EXPECT_EQ(ReadRaw(File), "6005\nThe king is\rdead.\r\nWind\rand rain\nA child is born.\n");
    EXPECT_EQ(ReadBack(), (std::vector<std::string>{"The king is\ndead.\n", "Wind\nand rain", "A child is born."}));
}

TEST_F(BackLogDataTest, AnObjectWritesOnlyWhatItAddedItselfAndOnlyOnce)
{
    BackLogData writer;
    writer.Add("first");
    BackLogData reader;
    EXPECT_EQ(reader.Count(), 1) << "the cache is shared before any write";
    reader.Dispose();
    EXPECT_FALSE(Exists(File)) << "the reader added nothing";

    writer.Dispose();
    EXPECT_EQ(ReadRaw(File), "6005\nfirst\n");
    // Foreign content serves as a probe: a second write by the same object would replace it.
    WriteRaw(File, "changed");
    writer.Add("ignored by the file"); // the cache takes it, but the object is disposed
    writer.Dispose();
    EXPECT_EQ(ReadRaw(File), "changed");

    BackLogData empty;
    empty.Add("");
    empty.Dispose();
    EXPECT_EQ(ReadRaw(File), "changed") << "an empty message changes nothing";
}

TEST_F(BackLogDataTest, AFileOfAnotherDayReadsEmptyAndTheNextWriteReplacesIt)
{
    {
        BackLogData log;
        log.Add("yesterday");
    }
    SetDay(200, 5, 9);
    // Period 9 leaves the key at 6005, so the temporary object is served from the cache.
    EXPECT_EQ(BackLogData().Count(), 1) << "later the same day";

    SetDay(200, 6);
    {
        BackLogData log;
        EXPECT_EQ(log.Count(), 0);
        log.Add("today");
    }
    EXPECT_EQ(ReadRaw(File), "6006\ntoday\n");

    // The cache of an earlier day takes no more messages.
    BackLogData stale;
    // The loaded cache has key 6006 and the clock now gives 6007. Add therefore drops the text
    // without marking the object, and Dispose writes nothing.
    SetDay(200, 7);
    stale.Add("lost");
    EXPECT_EQ(stale.Count(), 0);
    stale.Dispose();
    EXPECT_EQ(ReadRaw(File), "6006\ntoday\n");
}

TEST_F(BackLogDataTest, UnusableFilesReadAsAnEmptyBacklog)
{
    // The first lines cover no number, zero, the day before, a negative number and 2^64, one more
    // than an unsigned 64-bit value can hold.
    for (const std::string text : {"", "\n", "abc\nmessage\n", "0\nmessage\n", "6004\nmessage\n", "-6005\nmessage\n",
                                   "18446744073709551616\nmessage\n"}) {
        SCOPED_TRACE(text);
        WriteRaw(File, text);
        EXPECT_EQ(ReadBack(), std::vector<std::string>());
    }
    // The blank before the number is accepted, so the key still matches today.
    WriteRaw(File, " 6005\n\nkept\n\n");
    EXPECT_EQ(ReadBack(), std::vector<std::string>{"kept"}) << "empty lines are skipped";
}

TEST_F(BackLogDataTest, DeleteRemovesTheFileAndTheCache)
{
    {
        BackLogData log;
        log.Add("gone soon");
    }
    ASSERT_TRUE(Exists(File));
    BackLogData::Delete();
    EXPECT_FALSE(Exists(File));
    EXPECT_FALSE(BackLogData::IsValid());
    EXPECT_EQ(BackLogData().Count(), 0);
    BackLogData::Delete(); // no file: nothing to do
}

TEST_F(BackLogDataTest, WithoutAKingdomRecordNothingIsShown)
{
    {
        BackLogData log;
        log.Add("kept for day 6005");
    }
    BackLogData::ResetClassState();
    // Without a record the day key is 0, which the stored 6005 does not match, so the list starts
    // empty.
    WorldData::SetSaveData(nullptr);
    BackLogData log;
    EXPECT_EQ(log.Count(), 0);
    EXPECT_EQ(log[0], "");
    EXPECT_EQ(log[-1], "");
}

TEST_F(BackLogDataTest, WithoutAFileStoreTheMessagesStayInTheCache)
{
    StopFileSystem();
    {
        BackLogData log;
        log.Add("not written");
    }
    // The first object is gone, but the static cache still carries today's key, so nothing is
    // loaded over it.
    BackLogData again;
    EXPECT_EQ(Messages(again), std::vector<std::string>{"not written"});
    EXPECT_EQ(again[1], "");
}

} // namespace
} // namespace kingdom::back_log_data_test
