// Tests of a citizen's wedding queries, its engagement end and the kisses it counts for the achievements.
#include "people/citizen/HumanData.h"

#include <gtest/gtest.h>

#include "testing/RecordFileFixture.h"
#include "testing/WorldFixture.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"
#include "world/calendar/WeddingData.h"
#include "world/registry/WorldData.h"

namespace kingdom::human_data_calendar_test {
namespace {

using Sex = ProfileData::SexCode;
using Bytes = std::vector<uint8_t>;

// Gives each test two citizens, day 4 of year 200 and fresh calendar records. The calendar is
// static, so it is reset before and after each test, or a booking would carry over.
class HumanCalendarTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        testing::WorldFixture::SetUp();
        WorldData::resetCalendarRecords();
        SetToday(200, 4);
        man = AddCitizen("Groom", 0, 30 * 20, Sex::Male);
        woman = AddCitizen("Bride", 0, 30 * 20, Sex::Female);
    }
    void TearDown() override
    {
        WorldData::resetCalendarRecords();
        testing::WorldFixture::TearDown();
    }
    void SetToday(int32_t year, int32_t day)
    {
        Info().Today()->Set(GameDate(year, day, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    }
    // Writes the lowest byte first, as the stored calendar is read: 200 becomes 200, 0, 0, 0.
    static void AppendInt(Bytes& out, uint32_t v)
    {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
        }
    }

    std::shared_ptr<HumanData> man;
    std::shared_ptr<HumanData> woman;
};

TEST_F(HumanCalendarTest, GroomAndBrideAreTheOnlyOnesMarryingOnTheirDay)
{
    auto other = AddCitizen("Guest", 0, 30 * 20, Sex::Male);
    ASSERT_NE(WorldData::WeddingSchedules()->SetWedding(woman.get(), man.get()), nullptr); // day 6
    // The booking made on day 4 falls on day 6, so it is tomorrow's on day 5 and today's on day 6,
    // never both at once.
    SetToday(200, 5);
    EXPECT_TRUE(man->IsTomorrowWedding());
    EXPECT_TRUE(woman->IsTomorrowWedding());
    EXPECT_FALSE(other->IsTomorrowWedding());
    EXPECT_FALSE(man->IsTodayWedding());
    SetToday(200, 6);
    EXPECT_TRUE(man->IsTodayWedding());
    EXPECT_TRUE(woman->IsTodayWedding());
    EXPECT_FALSE(other->IsTodayWedding());
    EXPECT_FALSE(man->IsTomorrowWedding());

    // Without a calendar nobody marries.
    WorldData::SetWeddingSchedules(nullptr);
    EXPECT_FALSE(man->IsTodayWedding());
    EXPECT_FALSE(man->IsTomorrowWedding());
}

TEST_F(HumanCalendarTest, AWeddingWithoutBothPartnersCountsForNobody)
{
    // Today's booking with a groom and no bride, as a stored calendar may hold it.
    Bytes bytes{1, 0, 1};
    // Day 4 of year 200 is the fixture's current date, which makes this booking today's.
    AppendInt(bytes, 4);
    AppendInt(bytes, 200);
    bytes.push_back(1);
    AppendInt(bytes, man->ManId());
    // The 1 before the groom's id says that a partner follows; this 0 says that there is none, so
    // no id is written.
    bytes.push_back(0);
    SaveManagerTestAccess::OpenRead(bytes);
    WorldData::SetWeddingSchedules(WeddingData::Load5792());
    SaveManager::Reset();
    ASSERT_NE(WorldData::WeddingSchedules()->Today(), nullptr);
    // The groom himself is recognised, so the refusal below comes from the missing bride.
    EXPECT_TRUE(WorldData::WeddingSchedules()->Today()->Check(man.get()));
    EXPECT_FALSE(man->IsTodayWedding());

    // A partner who left the world counts for nobody as well.
    WorldData::resetCalendarRecords();
    ASSERT_NE(WorldData::WeddingSchedules()->SetWedding(man.get(), woman.get()), nullptr); // day 6
    SetToday(200, 5);
    ASSERT_TRUE(man->IsTomorrowWedding());
    WorldData::RemoveAnimal(woman);
    // The world and the test both let go of the bride. The booking does not keep her alive, so the
    // couple is no longer complete.
    woman.reset();
    EXPECT_FALSE(man->IsTomorrowWedding());
}

TEST_F(HumanCalendarTest, TomorrowsWeddingIsNeverFoundAcrossTheYearEnd)
{
    SetToday(200, 27);
    auto booked = WorldData::WeddingSchedules()->SetWedding(man.get(), woman.get());
    // Two days after day 27 would be day 29, the last of the year, but the booking moves to day 3
    // of year 201. On day 29 the next day is day 0, so the wedding is still not tomorrow's.
    ASSERT_NE(booked, nullptr);
    ASSERT_EQ(booked->Year(), 201);
    ASSERT_EQ(booked->Day(), 3);
    SetToday(200, 29);
    EXPECT_FALSE(man->IsTomorrowWedding());
    SetToday(201, 2);
    EXPECT_TRUE(man->IsTomorrowWedding());
    SetToday(201, 3);
    EXPECT_TRUE(woman->IsTodayWedding());
}

TEST_F(HumanCalendarTest, CancelFianceEndsOnlyTheFirstEngagement)
{
    EXPECT_FALSE(man->CancelFiance()) << "no friend list";
    FriendInfo friendOf(woman->ManId());
    friendOf.setRank(FriendRank::GoodFriend);
    // The fiance's id belongs to neither citizen of the fixture; the engagement is found by the
    // rank in the entry.
    FriendInfo fiance(woman->ManId() + 100);
    fiance.setRank(FriendRank::Fiance);
    AnimalDataTestAccess::SetFriends(*man, std::vector<FriendInfo>{fiance, friendOf});
    EXPECT_TRUE(man->CancelFiance());
    // The entry stays in the list and becomes a former lover, which is why a second call finds no
    // engagement.
    EXPECT_EQ(man->ListFriends()->at(0).Rank(), FriendRank::OldLover);
    EXPECT_EQ(man->ListFriends()->at(1).Rank(), FriendRank::GoodFriend);
    EXPECT_FALSE(man->CancelFiance()) << "no engagement left";
}

TEST_F(HumanCalendarTest, OnlyThePlayersKissesAreCounted)
{
    HumanData::SetPlayerId(man->ManId());
    woman->IncCountKiss();
    // No entry may appear at all, not even one with a count of 0.
    EXPECT_TRUE(WorldData::Achievement()->SaveCount().empty());
    man->IncCountKiss();
    man->IncCountKiss();
    EXPECT_EQ(WorldData::Achievement()->CurrentCount(AchievementData::Condition::Kiss), 2);
    // Both kisses are added to one entry instead of making one each.
    EXPECT_EQ(WorldData::Achievement()->SaveCount().size(), 1u);
}

} // namespace
} // namespace kingdom::human_data_calendar_test
