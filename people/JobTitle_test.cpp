// Tests of the job title's saved record.
#include "people/JobTitle.h"

#include <gtest/gtest.h>

#include "testing/RecordFileFixture.h"

namespace kingdom {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(JobTitleRecord, CurrentTitleThenHistoryOldestFirst)
{
    SaveManagerTestAccess::OpenWrite();
    JobTitle(JobTitle::Index::Baby).Save5792();
    EXPECT_EQ(SaveManagerTestAccess::Written(), (Bytes{41, 0})) << "no history: count 0";

    // A chairperson who was knight captain, then farmer leader.
    EXPECT_EQ(ResaveRecord<JobTitle>({7, 2, 9, 24}), (Bytes{7, 2, 9, 24}));
    // A saved history of length 0 loads as none and saves as the count 0 again.
    EXPECT_EQ(ResaveRecord<JobTitle>({38, 0}), (Bytes{38, 0}));
    // Unnamed title numbers are kept as they are.
    EXPECT_EQ(ResaveRecord<JobTitle>({12, 1, 46}), (Bytes{12, 1, 46}));
}

TEST(JobTitleRecord, CopyKeepsTheHistory)
{
    SaveManagerTestAccess::OpenRead({7, 1, 9});
    auto title = JobTitle::Load5792();
    JobTitle copy(*title);
    SaveManagerTestAccess::OpenWrite();
    copy.Save5792();
    EXPECT_EQ(SaveManagerTestAccess::Written(), (Bytes{7, 1, 9}));
    SaveManager::Reset();
}

TEST(JobTitleRecord, ThroughTheRecordWriterBehindAPresenceByte)
{
    SaveManagerTestAccess::OpenWrite();
    SaveManager::Write(std::make_shared<JobTitle>(JobTitle::Index::Traveler));
    SaveManager::Write(std::shared_ptr<JobTitle>());
    EXPECT_EQ(SaveManagerTestAccess::Written(), (Bytes{1, 42, 0, 0}));

    SaveManagerTestAccess::OpenRead({1, 42, 0, 0});
    EXPECT_NE(SaveManager::ReadJobTitle(), nullptr);
    EXPECT_EQ(SaveManager::ReadJobTitle(), nullptr);
    EXPECT_TRUE(SaveManager::Dispose());
}

} // namespace
} // namespace kingdom
