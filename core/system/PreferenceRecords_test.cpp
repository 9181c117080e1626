// Tests of the preference records: shown notices, the server-save condition, the point-receive mark and event points.
#include <gtest/gtest.h>

#include "core/system/GameSystem.h"
#include "core/system/LocalEventPoint.h"
#include "core/system/NoticeInfo.h"
#include "core/system/PointReceiveMark.h"
#include "core/system/ServerSaveConditionRecord.h"
#include "master/Master.h"
#include "platform/engine/PlayerPrefs.h"
#include "testing/StorageFixture.h"

namespace kingdom::preference_records_test {
namespace {

using engine::PlayerPrefs;
using PreferenceRecordsTest = testing::StorageFixture;

// Drives each preference record through its public calls and compares the result with the raw text
// or number in PlayerPrefs. A restart between writing and reading shows that a change was flushed
// and not just held in memory. Tests that need a limited event use the second fixture, which
// registers one in the master data; the others run without an event.
TEST_F(PreferenceRecordsTest, NoticeIdsAreKeptOnceInOrder)
{
    EXPECT_TRUE(NoticeInfo::Get().empty());
    NoticeInfo::Save(12);
    // This id is above 2147483647, the largest int32_t, so it would not survive being stored or
    // parsed as a signed number.
    NoticeInfo::Save(4000000000u);
    NoticeInfo::Save(12);
    EXPECT_EQ(PlayerPrefs::GetString(NoticeInfo::keyNoticeInfo), "12,4000000000");
    EXPECT_EQ(NoticeInfo::Get(), (std::vector<uint32_t>{12, 4000000000u}));
}

TEST_F(PreferenceRecordsTest, UnreadableAndZeroNoticePartsAreSkipped)
{
    // The empty part, "0" and "word" are all dropped, because a parse result of 0 counts as no id;
    // the order of the rest is kept.
    PlayerPrefs::SetString(NoticeInfo::keyNoticeInfo, "3,,0,word,7");
    EXPECT_EQ(NoticeInfo::Get(), (std::vector<uint32_t>{3, 7}));
    NoticeInfo::Save(9);
    EXPECT_EQ(PlayerPrefs::GetString(NoticeInfo::keyNoticeInfo), "3,7,9");
    NoticeInfo::Reset();
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey(NoticeInfo::keyNoticeInfo));
}

TEST_F(PreferenceRecordsTest, ServerSaveConditionTravelsByMemberNameAndIsFlushed)
{
    EXPECT_EQ(ServerSaveConditionRecord::Get(), ServerSaveCondition::Unknown);
    ServerSaveConditionRecord::Change(ServerSaveCondition::Finished);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetString(ServerSaveConditionRecord::keyServerCondition), "Finished");
    EXPECT_EQ(ServerSaveConditionRecord::Get(), ServerSaveCondition::Finished);

    // A text that names no member has to read as Unknown instead of failing.
    PlayerPrefs::SetString(ServerSaveConditionRecord::keyServerCondition, "NoSuchMember");
    EXPECT_EQ(ServerSaveConditionRecord::Get(), ServerSaveCondition::Unknown);
    // Storing a member other than Unknown first means that the Unknown at the end can only come
    // from the reset.
    ServerSaveConditionRecord::Change(ServerSaveCondition::AddPointStart);
    ServerSaveConditionRecord::Reset();
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey(ServerSaveConditionRecord::keyServerCondition));
    EXPECT_EQ(ServerSaveConditionRecord::Get(), ServerSaveCondition::Unknown);
}

TEST_F(PreferenceRecordsTest, PointReceiveMarkIsSetUntilCleared)
{
    EXPECT_FALSE(PointReceiveMark::Test());
    PointReceiveMark::Enable();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetString(PointReceiveMark::KeyPointReceive), "true");
    EXPECT_TRUE(PointReceiveMark::Test());
    PointReceiveMark::Clear();
    Restart();
    EXPECT_FALSE(PointReceiveMark::Test());
    EXPECT_FALSE(PlayerPrefs::HasKey(PointReceiveMark::KeyPointReceive));
}

TEST_F(PreferenceRecordsTest, WithoutARunningEventNoPointsAreStoredOrRead)
{
    // 0 is also what a missing id reads as, so this is the stored id most likely to be mistaken
    // for a match when no event runs.
    PlayerPrefs::SetInt(LocalEventPoint::localKeyEventId, 0);
    PlayerPrefs::SetInt(LocalEventPoint::localKeyEventV1, 55);
    PlayerPrefs::SetString(LocalEventPoint::localKeyEventV2, "kept");
    // With an event running, the empty option would delete the stored one; here "kept" must
    // survive, as must the 55 points.
    LocalEventPoint::Save(120, "");
    EXPECT_EQ(PlayerPrefs::GetInt(LocalEventPoint::localKeyEventV1), 55);
    EXPECT_EQ(PlayerPrefs::GetString(LocalEventPoint::localKeyEventV2), "kept");
    EXPECT_EQ(LocalEventPoint::Load(), 0);
    EXPECT_FALSE(LocalEventPoint::LoadOption().has_value());

    // Reset does not ask for a running event, so it clears the keys here too.
    LocalEventPoint::Reset();
    Restart();
    for (std::string_view key : {LocalEventPoint::localKeyEventId, LocalEventPoint::localKeyEventV1, LocalEventPoint::localKeyEventV2}) {
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    }
}

// Runs a test with a GameSystem and with master data that starts out empty. The master records are
// static, so they are cleared before and after each test to keep an event from leaking into the
// next one.
class LocalEventPointTest : public testing::StorageFixture {
protected:
    void SetUp() override
    {
        StorageFixture::SetUp();
        holder->AddComponent<GameSystem>(); // the event's dates are tested on the corrected clock
        Master::Initialize();
    }
    void TearDown() override
    {
        Master::Initialize();
        StorageFixture::TearDown();
    }
    // A plain Restart is not enough here: a GameSystem has to be added again before the event's
    // dates can be tested.
    void RestartWithGameSystem()
    {
        Restart();
        holder->AddComponent<GameSystem>();
    }
    static void RunEvent(int32_t id)
    {
        // Clearing first leaves the new event as the sole record, so a second RunEvent replaces
        // the running event.
        Master::Initialize();
        // The period spans 2000 to 2999, so the event is running whatever the date of the test
        // run.
        Master::AddLimitedEventRecord(MasterLimitedEvent{id, "2000-01-01 00:00:00", "2999-12-31 00:00:00"});
        // A failed ASSERT leaves this helper only; the calling test carries on.
        ASSERT_NE(Master::GetLimitedEventRecord(), nullptr);
    }
};

TEST_F(LocalEventPointTest, PointsBelongToTheEventThatRanWhenTheyWereStored)
{
    RunEvent(41);
    LocalEventPoint::Save(120, "route=a");
    RestartWithGameSystem(); // flushed
    EXPECT_EQ(PlayerPrefs::GetInt(LocalEventPoint::localKeyEventId), 41);
    EXPECT_EQ(LocalEventPoint::Load(), 120);
    EXPECT_EQ(LocalEventPoint::LoadOption(), std::optional<std::string>("route=a"));

    LocalEventPoint::Save(150, ""); // an empty option deletes the stored one
    EXPECT_EQ(LocalEventPoint::Load(), 150);
    EXPECT_FALSE(PlayerPrefs::HasKey(LocalEventPoint::localKeyEventV2));
    // The id still matches, so the result holds an empty string; nullopt is kept for points of
    // another event.
    EXPECT_EQ(LocalEventPoint::LoadOption(), std::optional<std::string>(""));

    // The store still holds id 41 with 150 points, and only the comparison with 42 hides them.
    RunEvent(42); // another event now: the stored points are not its points
    EXPECT_EQ(LocalEventPoint::Load(), 0);
    EXPECT_FALSE(LocalEventPoint::LoadOption().has_value());
}

} // namespace
} // namespace kingdom::preference_records_test
