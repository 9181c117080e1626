// Tests of the match record: the standing moves of wins and losses, draws, wrapping counters and the saved record.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "battle/WinLossRecord.h"
#include "testing/RecordFileFixture.h"

namespace kingdom::win_loss_record_test {
namespace {

using Code = WinLossRecord::ResultCode;

// Drives the match record through its public calls and compares the standing, the counts and the
// saved bytes. A table covers wins and losses from eight standings, and the other tests take
// draws, resets, wrapping and storage. Only the storage test touches SaveManager, which it resets
// at the end.
TEST(WinLossRecordTest, WinsAndLossesMoveTheStanding)
{
    struct Case {
        Code before;
        Code afterWin;
        Code afterLoss;
    };
    // The last four rows start outside the running contest, so the code must stay put while the
    // counts still rise.
    const Case cases[] = {
        {Code::Entry, Code::FirstWin, Code::FirstLose},
        {Code::FirstWin, Code::SecondWin, Code::SecondLose},
        {Code::SecondWin, Code::SemifinalWin, Code::SemifinalLose},
        {Code::SemifinalWin, Code::Champion, Code::FinishSecond},
        {Code::Unknown, Code::Unknown, Code::Unknown},
        {Code::FirstLose, Code::FirstLose, Code::FirstLose},
        {Code::Champion, Code::Champion, Code::Champion},
        {Code::FinishSecond, Code::FinishSecond, Code::FinishSecond},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.before));
        WinLossRecord won(4, 2, 1);
        won.SetResult(c.before);
        EXPECT_EQ(won.IncWin(), 3);
        EXPECT_EQ(won.Result(), c.afterWin);
        EXPECT_EQ(won.All(), 5);

        WinLossRecord lost(4, 2, 1);
        lost.SetResult(c.before);
        EXPECT_EQ(lost.IncLoss(), 2);
        EXPECT_EQ(lost.Result(), c.afterLoss);
        EXPECT_EQ(lost.All(), 5);
        EXPECT_EQ(lost.Win(), 2);
    }
}

TEST(WinLossRecordTest, EntrySeedClearAndDraws)
{
    WinLossRecord r(5, 2, 2);
    // 5 fights with 2 wins and 2 losses already hold one draw, so this is the second.
    EXPECT_EQ(r.IncDraw(), 2);
    EXPECT_EQ(r.All(), 6);
    r.Seed();
    EXPECT_EQ(r.Result(), Code::FirstWin);
    r.Entry();
    EXPECT_EQ(r.Result(), Code::Entry);
    r.Clear();
    EXPECT_EQ(r, WinLossRecord());
}

TEST(WinLossRecordTest, CountersWrapAtSixteenBits)
{
    WinLossRecord r(65535, 65535, 0);
    // 65535 + 1 does not fit in 16 bits; the stored count and the returned one are both 0.
    EXPECT_EQ(r.IncWin(), 0);
    EXPECT_EQ(r.All(), 0);
}

TEST(WinLossRecordTest, RecordIsResultThenThreeCounts)
{
    // 0x0102 and 0x0201 have differing bytes, so a swapped byte or field order would show. The low
    // byte comes first.
    WinLossRecord r(0x0102, 3, 0x0201);
    r.SetResult(Code::SemifinalWin);
    SaveManagerTestAccess::OpenWrite();
    r.Save5792();
    const std::vector<uint8_t> bytes = SaveManagerTestAccess::Written();
    EXPECT_EQ(bytes, (std::vector<uint8_t>{7, 0x02, 0x01, 3, 0, 0x01, 0x02}));
    SaveManagerTestAccess::OpenRead(bytes);
    EXPECT_EQ(WinLossRecord::Load5792(), r);
    SaveManager::Reset();
}

} // namespace
} // namespace kingdom::win_loss_record_test
