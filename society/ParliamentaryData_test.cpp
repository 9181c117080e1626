// Tests of the parliament's default assemblies, its policy tests and its saved form.
#include "society/ParliamentaryData.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "testing/WorldFixture.h"

namespace kingdom {
namespace {

using Bytes = std::vector<uint8_t>;
using Policy = ParliamentaryData::Policy;

class ParliamentTest : public testing::WorldFixture {
protected:
    void TearDown() override
    {
        ParliamentaryData::ClearResource();
        WorldFixture::TearDown();
    }
};

TEST_F(ParliamentTest, EachAssemblyDayStandsOnOneOfItsPolicies)
{
    ParliamentaryData parliament;
    EXPECT_TRUE(parliament.IsChanged());
    EXPECT_EQ(parliament.DragonDropPrize(), 0);
    ASSERT_EQ(parliament.DiscussionData().size(), 5u);
    for (int32_t day : ParliamentaryData::allParliamentaryDays) {
        const auto& record = parliament.DiscussionData().at(day);
        ASSERT_GE(record->ListPolicys().size(), 2u) << "day " << day;
        const auto& list = record->ListPolicys();
        EXPECT_NE(std::find(list.begin(), list.end(), record->CurrentPolicy()), list.end()) << "day " << day;
        for (Policy p : list) {
            EXPECT_EQ(ParliamentaryData::GetPolicyDay(p), day) << "day " << day;
        }
    }
    // Exactly one emphasis stands.
    const int emphasis = int(parliament.IsEmphasisMartial()) + int(parliament.IsEmphasisFarm()) + int(parliament.IsEmphasisLife());
    EXPECT_EQ(emphasis, 1);
    EXPECT_EQ(parliament.CurrentPolicy(), Policy::Unknown) << "no assembly today";
}

TEST_F(ParliamentTest, PolicyDays)
{
    EXPECT_EQ(ParliamentaryData::GetPolicyDay(Policy::Unknown), 0);
    EXPECT_EQ(ParliamentaryData::GetPolicyDay(Policy::EmphasisLife), 3);
    EXPECT_EQ(ParliamentaryData::GetPolicyDay(Policy::EducationQuick), 11);
    EXPECT_EQ(ParliamentaryData::GetPolicyDay(Policy::PromoteDragon), 19);
    EXPECT_EQ(ParliamentaryData::GetPolicyDay(Policy::WorkBudget), 27);
    EXPECT_EQ(ParliamentaryData::GetPolicyDay(Policy::Gunner4), 29);
    EXPECT_EQ(ParliamentaryData::GetPolicyDay(Policy::FarmerMember), 30);
    EXPECT_EQ(ParliamentaryData::GetPolicyDay(static_cast<Policy>(21)), 0);
}

TEST_F(ParliamentTest, TheSavedFormReplacesTheDefaults)
{
    // Prize 150000; one assembly (day 3, EmphasisFarm of 1, 2, 3); proposal 3; today's assembly
    // day 30 with candidates 7 and 0; two votes.
    const Bytes bytes{0xF0, 0x49, 0x02, 0x00, 0x01, 0x03, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x03,
                      0x01, 0x02, 0x03, 0x00, 0x03, 0x01, 0x1E, 0x00, 0x00, 0x00, 0x11, 0x00, 0x01, 0x02, 0x00,
                      0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x05, 0x00, 0x00, 0x00, 0x05, 0x00,
                      0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    SaveManagerTestAccess::OpenRead(bytes);
    std::shared_ptr<ParliamentaryData> parliament = ParliamentaryData::Load5792();
    EXPECT_FALSE(SaveManager::IsError());
    SaveManager::Reset();
    EXPECT_FALSE(parliament->IsChanged());
    EXPECT_EQ(parliament->DragonDropPrize(), 150000);
    ASSERT_EQ(parliament->DiscussionData().size(), 1u);
    EXPECT_TRUE(parliament->IsEmphasisFarm());
    EXPECT_EQ(parliament->TargetPolicy(), Policy::EmphasisLife);
    ASSERT_NE(parliament->TargetDiscussion(), nullptr);
    EXPECT_EQ(parliament->TargetDiscussion()->Day(), 30);
    EXPECT_EQ(parliament->CurrentPolicy(), Policy::KnightMember);
    EXPECT_EQ(parliament->TargetDiscussion()->CandidateIds(), (std::vector<uint32_t>{7, 0}));
    EXPECT_EQ(parliament->TargetCount().at(5), 5u);
    EXPECT_EQ(parliament->TargetCount().at(6), 0u);
    EXPECT_EQ(ResaveRecord<ParliamentaryData>(bytes), bytes);
}

} // namespace
} // namespace kingdom
