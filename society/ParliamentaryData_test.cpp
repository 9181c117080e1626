// Tests of the parliament's default assemblies, its policy tests and its saved form.
#include "society/ParliamentaryData.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "people/HumanData.h"
#include "people/HumanDataTestAccess.h"
#include "testing/WorldFixture.h"
#include "world/GameDate.h"
#include "world/SaveInfo.h"

namespace kingdom {
namespace {

using Bytes = std::vector<uint8_t>;
using Policy = ParliamentaryData::Policy;

using Resolution = ParliamentaryData::Resolution;

class ParliamentTest : public testing::WorldFixture {
protected:
    void TearDown() override
    {
        ParliamentaryData::ClearResource();
        WorldFixture::TearDown();
    }

    // The clock on a 1-based day of the year, in the afternoon.
    void SetDay(int32_t day1, int32_t year = GameDate::BeginYear)
    {
        Info().Today()->Set(GameDate(year, day1 - 1, GameDate::Hour::Afternoon, GameDate::Koku::First).Value(), 0);
    }

    // Today's assembly opened on that day with that standing policy.
    void OpenAssembly(ParliamentaryData& parliament, int32_t day1, Policy standing)
    {
        SetDay(day1);
        parliament.DiscussionData().at(day1)->ChangeCurrentPolicy(standing);
        parliament.InitDiscussion();
        ASSERT_NE(parliament.TargetDiscussion(), nullptr);
    }

    // Votes of that many approving and disapproving members.
    void Vote(ParliamentaryData& parliament, int approvals, int disapprovals)
    {
        for (int i = 0; i < approvals + disapprovals; ++i) {
            auto member = AddCitizen("Member" + std::to_string(i));
            parliament.SetApprovalOrDisapproval(member.get(), i < approvals);
        }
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

TEST_F(ParliamentTest, TheAssemblyOfTheDayAndItsTexts)
{
    ParliamentaryData parliament;
    OpenAssembly(parliament, 3, Policy::EmphasisLife);
    EXPECT_EQ(parliament.TargetDiscussion()->Day(), 3);
    EXPECT_EQ(parliament.Title(), "Assembly on the Kingdom's Emphasis");
    EXPECT_EQ(parliament.CurrentPolicy(), Policy::EmphasisLife);
    EXPECT_EQ(parliament.OtherPolicys(), (std::vector<Policy>{Policy::EmphasisMartial, Policy::EmphasisFarm}));
    EXPECT_EQ(parliament.Policy2String(Policy::EmphasisMartial), "Emphasis on martial arts");
    EXPECT_EQ(ParliamentaryData::GetPolicyOption2Text(Policy::EmphasisMartial), "The dragon cup prize fund grows faster.");
    EXPECT_EQ(ParliamentaryData::GetPolicyOption2Text(Policy::EmphasisFarm), std::nullopt) << "a missing option";
    EXPECT_EQ(ParliamentaryData::GetPolicyText(static_cast<Policy>(21)), std::nullopt);
    EXPECT_EQ(ParliamentaryData::GetPolicyText(Policy::Unknown), std::nullopt);

    // The next day holds no assembly: the reset clears proposal, assembly and votes.
    parliament.SelectPolicy(AddCitizen("Ann").get(), Policy::EmphasisFarm);
    SetDay(4);
    parliament.InitDiscussion();
    EXPECT_EQ(parliament.TargetDiscussion(), nullptr);
    EXPECT_EQ(parliament.TargetPolicy(), Policy::Unknown);
    EXPECT_TRUE(parliament.TargetCount().empty());
    EXPECT_EQ(parliament.CurrentPolicy(), Policy::Unknown);
    EXPECT_EQ(parliament.Title(), std::nullopt);
    EXPECT_EQ(parliament.Policy2String(Policy::EmphasisMartial), std::nullopt);
    EXPECT_TRUE(parliament.OtherPolicys().empty());
    EXPECT_EQ(parliament.SelectPolicy(AddCitizen("Bob").get(), Policy::EmphasisFarm), Policy::Unknown);
    EXPECT_TRUE(parliament.TargetCount().empty()) << "no vote without an assembly";
}

TEST_F(ParliamentTest, TheOutcomeCountsApprovalsAgainstDisapprovals)
{
    struct Case {
        int approvals;
        int disapprovals;
        Resolution expected;
    };
    for (const Case& c : {Case{0, 0, Resolution::KingResolution}, Case{3, 3, Resolution::KingResolution},
                          Case{4, 3, Resolution::Approval}, Case{3, 4, Resolution::Disapproval},
                          Case{1, 0, Resolution::Approval}, Case{0, 1, Resolution::Disapproval}}) {
        ParliamentaryData parliament;
        OpenAssembly(parliament, 11, Policy::EducationQuick);
        Vote(parliament, c.approvals, c.disapprovals);
        EXPECT_EQ(parliament.TestResolution(), c.expected) << c.approvals << " to " << c.disapprovals;
    }
}

TEST_F(ParliamentTest, ARejectedKeepingChangesThePolicyAndARejectedChangeKeepsIt)
{
    auto player = AddCitizen("Pia");
    HumanData::SetPlayerId(player->ManId());
    {
        ParliamentaryData parliament;
        OpenAssembly(parliament, 3, Policy::EmphasisLife);
        parliament.SelectPolicy(player.get(), Policy::EmphasisLife);
        Vote(parliament, 0, 2);
        ASSERT_EQ(parliament.TestResolution(), Resolution::Disapproval);
        parliament.FinalizeDiscussion();
        const Policy now = parliament.DiscussionData().at(3)->CurrentPolicy();
        EXPECT_TRUE(now == Policy::EmphasisMartial || now == Policy::EmphasisFarm) << static_cast<int>(now);
        EXPECT_EQ(parliament.TargetPolicy(), now);
        for (const auto& [voter, vote] : parliament.TargetCount()) {
            EXPECT_EQ(vote, voter) << "the members' votes are rewritten to approval";
        }
    }
    {
        ParliamentaryData parliament;
        OpenAssembly(parliament, 3, Policy::EmphasisLife);
        parliament.SelectPolicy(player.get(), Policy::EmphasisMartial);
        Vote(parliament, 0, 2);
        parliament.FinalizeDiscussion();
        EXPECT_TRUE(parliament.IsEmphasisLife());
        EXPECT_EQ(parliament.TargetCount().at(player->ManId()), player->ManId()) << "the player's vote stays";
    }
    {
        ParliamentaryData parliament;
        OpenAssembly(parliament, 3, Policy::EmphasisLife);
        parliament.SelectPolicy(player.get(), Policy::EmphasisFarm);
        Vote(parliament, 2, 1);
        parliament.FinalizeDiscussion();
        EXPECT_TRUE(parliament.IsEmphasisFarm()) << "an approved change stands";
        EXPECT_EQ(parliament.DiscussionData().at(3), parliament.TargetDiscussion());
    }
}

TEST_F(ParliamentTest, ATieGoesToTheMonarchOrPassesWithoutOne)
{
    auto proposer = AddCitizen("Pete");
    auto king = AddCitizen("King");
    struct Case {
        const char* story;
        Policy proposal;
        int approvals;
        int disapprovals;
        bool monarch;
        std::optional<Policy> standing; // none: one of the other policies
    };
    // The proposer's own approval counts as one vote.
    for (const Case& c : {Case{"the monarch turns keeping into a change", Policy::WorkBudget, 0, 1, true, std::nullopt},
                          Case{"the monarch keeps what a change would replace", Policy::WorkFarm, 0, 1, true, Policy::WorkBudget},
                          Case{"without a monarch the proposal passes", Policy::WorkHarvest, 2, 3, false, Policy::WorkHarvest}}) {
        ParliamentaryData parliament;
        OpenAssembly(parliament, 27, Policy::WorkBudget);
        parliament.SelectPolicy(proposer.get(), c.proposal);
        Vote(parliament, c.approvals, c.disapprovals);
        ASSERT_EQ(parliament.TestResolution(), Resolution::KingResolution) << c.story;
        if (c.monarch) {
            parliament.KingSelectPolicy(king.get());
            EXPECT_EQ(parliament.TestResolution(), Resolution::Approval) << c.story;
        }
        parliament.FinalizeDiscussion();
        const Policy now = parliament.DiscussionData().at(27)->CurrentPolicy();
        if (c.standing) {
            EXPECT_EQ(now, *c.standing) << c.story;
        } else {
            EXPECT_TRUE(now == Policy::WorkFarm || now == Policy::WorkHarvest) << c.story;
        }
    }
}

TEST_F(ParliamentTest, AdoptingTheDragonCupPromotionFillsThePrizeFund)
{
    auto proposer = AddCitizen("Pete");
    ParliamentaryData parliament;
    parliament.DiscussionData().at(3)->ChangeCurrentPolicy(Policy::EmphasisMartial);
    for (int year = 0; year < 2; ++year) {
        OpenAssembly(parliament, 19, Policy::PromoteMartial);
        parliament.SelectPolicy(proposer.get(), Policy::PromoteDragon);
        parliament.FinalizeDiscussion();
        EXPECT_TRUE(parliament.IsPromoteDragon());
    }
    EXPECT_EQ(parliament.DragonDropPrize(), 200000);

    parliament.DiscussionData().at(3)->ChangeCurrentPolicy(Policy::EmphasisFarm);
    OpenAssembly(parliament, 19, Policy::PromoteMartial);
    parliament.SelectPolicy(proposer.get(), Policy::PromoteDragon);
    parliament.FinalizeDiscussion();
    EXPECT_EQ(parliament.DragonDropPrize(), 250000);
}

TEST_F(ParliamentTest, AutomaticProposals)
{
    ParliamentaryData parliament;
    OpenAssembly(parliament, 11, Policy::EducationMind);
    // No proposer: no proposal, no vote, and finalising leaves the standing policy alone.
    EXPECT_EQ(parliament.SelectPolicy(static_cast<const HumanData*>(nullptr), false), Policy::Unknown);
    EXPECT_TRUE(parliament.TargetCount().empty());
    parliament.FinalizeDiscussion();
    EXPECT_TRUE(parliament.IsEducationMind());

    // A proposer without a wish for change (here: without a personality) keeps the standing
    // policy and approves.
    auto proposer = AddCitizen("Pete");
    HumanDataTestAccess::personality(*proposer).reset();
    EXPECT_EQ(parliament.SelectPolicy(proposer.get(), false), Policy::EducationMind);
    EXPECT_TRUE(parliament.IsSelected(proposer.get()));
    EXPECT_EQ(parliament.TargetCount().at(proposer->ManId()), proposer->ManId());
    EXPECT_FALSE(parliament.IsSelected(AddCitizen("Other").get()));
}

} // namespace
} // namespace kingdom
