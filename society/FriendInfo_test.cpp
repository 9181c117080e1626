// Tests of the saved form of a relation.
#include "society/FriendInfo.h"

#include <gtest/gtest.h>

#include "testing/RecordFileFixture.h"

namespace kingdom {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(FriendInfoRecord, AFullRecordIsTwentyBytesAndAnEmptyOneFour)
{
    const Bytes full{7, 0, 0, 0, 3, 0xFE, 0xFF, 0x00, 0x40, 2, 3, 0, 0x88, 0x13, 0, 0, 0x61, 0x09, 0, 0};
    SaveManagerTestAccess::OpenRead(full);
    const FriendInfo info = FriendInfo::Load5792();
    EXPECT_TRUE(SaveManager::Dispose());
    EXPECT_EQ(info.Who(), 7u);
    EXPECT_EQ(info.Rank(), FriendRank::Friends);
    EXPECT_EQ(info.Impression(), -2);
    EXPECT_EQ(info.UserMark(), 0x4000);
    EXPECT_EQ(info.Hair(), 2);
    EXPECT_EQ(info.HairCol(), 3);
    EXPECT_EQ(info.Beard(), 0);
    EXPECT_EQ(info.Costume(), 5000u);
    EXPECT_EQ(info.Glass(), 2401u);

    SaveManagerTestAccess::OpenWrite();
    info.Save5792();
    FriendInfo::None().Save5792();
    const Bytes written = SaveManagerTestAccess::Written();
    Bytes expected = full;
    expected.insert(expected.end(), {0, 0, 0, 0});
    EXPECT_EQ(written, expected);

    // An empty record reads back from its four bytes, and the reader stops there.
    SaveManagerTestAccess::OpenRead({0, 0, 0, 0, 9});
    const FriendInfo empty = FriendInfo::Load5792();
    EXPECT_FALSE(empty.IsExist());
    EXPECT_EQ(empty.Rank(), FriendRank::Unknown);
    EXPECT_EQ(SaveManager::ReadByte(), 9);
    SaveManager::Reset();
}

TEST(FriendInfoRecord, RanksAndSortValuesOfNewRelations)
{
    EXPECT_EQ(FriendInfo(5).Rank(), FriendRank::Acquaintance);
    EXPECT_EQ(FriendInfo(0u).Rank(), FriendRank::Unknown);
    EXPECT_EQ(FriendInfo(5).SortValue(), 60000);
    EXPECT_EQ(FriendInfo(5), FriendInfo(5));
}

} // namespace
} // namespace kingdom
