// Tests of the parliament's default assemblies, its policy tests and its saved form.
#include "society/ParliamentaryData.h"

#include <algorithm>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/PersonalityData.h"
#include "society/CompanyLeaders.h"
#include "society/FriendInfo.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"

namespace kingdom::parliamentary_data_test {
namespace {

using Bytes = std::vector<uint8_t>;
using Policy = ParliamentaryData::Policy;

using Resolution = ParliamentaryData::Resolution;

// The helpers bring a parliament into a known state by two routes. OpenAssembly uses the default
// records and the daily reset, while LoadElection reads a hand-written save, because election
// candidates would otherwise have to be next chiefs of their companies.
class ParliamentTest : public testing::WorldFixture {
protected:
    void TearDown() override
    {
        // The resource cache is reached through a static call and belongs to no single parliament,
        // so it would outlive the test. Dropping it here makes the next test's first parliament
        // read the resource again.
        ParliamentaryData::ClearResource();
        WorldFixture::TearDown();
    }

    // The clock on a 1-based day of the year, in the afternoon.
    void SetDay(int32_t day1, int32_t year = GameDate::BeginYear)
    {
        // GameDate counts the days of a year from 0 while assembly days count from 1, hence the
        // subtraction: assembly day 30 is passed as 29.
        Info().Today()->Set(GameDate(year, day1 - 1, GameDate::Hour::Afternoon, GameDate::Koku::First).Value(), 0);
    }

    // Today's assembly opened on that day with that standing policy.
    void OpenAssembly(ParliamentaryData& parliament, int32_t day1, Policy standing)
    {
        // The clock has to be set before InitDiscussion, which picks today's record by the current
        // day. The day must be one of the assembly days, since at() throws for a day without a
        // record.
        SetDay(day1);
        parliament.DiscussionData().at(day1)->ChangeCurrentPolicy(standing);
        // The reset also clears the proposal and the votes, so a test must propose and vote after
        // opening the assembly, not before.
        parliament.InitDiscussion();
        // A failed ASSERT returns from the enclosing function, which therefore has to be void.
        // LoadElection returns a value and uses EXPECT for the same reason.
        ASSERT_NE(parliament.TargetDiscussion(), nullptr);
    }

    // A parliament read from a save on the election day: today's assembly is day 30 with those
    // candidates (ids as saved) and votes (voter, vote) in that order.
    std::shared_ptr<ParliamentaryData> LoadElection(const std::vector<uint32_t>& candidates,
                                                    const std::vector<std::pair<uint32_t, uint32_t>>& votes = {})
    {
        // The clock stands on the election day before the load, because proposals and candidate
        // lists behave differently on day 30.
        SetDay(30);
        SaveManagerTestAccess::OpenWrite();
        // The save has no field names, so the writes must follow the order and the integer widths
        // that Load5792 reads: prize fund, assemblies, proposal, today's assembly, votes. A change
        // to the saved form has to be repeated here.
        SaveManager::Write(int32_t{0});
        SaveManager::Write(uint8_t{0}); // the defaults of every assembly stay
        SaveManager::Write(static_cast<uint8_t>(Policy::Unknown));
        // This flag says that a record of today's assembly follows. That record is written in
        // full, separately from the assemblies counted above.
        SaveManager::Write(true);
        SaveManager::Write(int32_t{30});
        SaveManager::Write(static_cast<uint8_t>(Policy::KnightMember));
        // No policies are listed for this record. The election tests depend on its candidates and
        // votes, not on a policy list.
        SaveManager::Write(uint8_t{0});
        // The list is optional because a record may have no candidates saved at all. An empty
        // vector, as the chairperson test passes, is still written as a present list.
        SaveManager::Write(std::optional<std::vector<uint32_t>>(candidates));
        // The count takes a single byte, so at most 255 votes fit. With 256 the count would be
        // written as 0 although the pairs still follow.
        SaveManager::Write(static_cast<uint8_t>(votes.size()));
        for (const auto& [voter, vote] : votes) {
            SaveManager::Write(voter);
            SaveManager::Write(vote);
        }
        SaveManagerTestAccess::OpenRead(SaveManagerTestAccess::Written());
        std::shared_ptr<ParliamentaryData> parliament = ParliamentaryData::Load5792();
        // The error state is asked for before Reset, so that the answer belongs to the load just
        // made.
        EXPECT_FALSE(SaveManager::IsError());
        SaveManager::Reset();
        return parliament;
    }

    // The group is written straight into the citizen's field. A vote by choice compares the chosen
    // group with the candidates' groups, so this value decides which candidate receives the vote.
    std::shared_ptr<HumanData> Member(const std::string& name, HumanData::Group group)
    {
        auto man = AddCitizen(name);
        HumanDataTestAccess::hcg(*man) = static_cast<uint8_t>(group);
        return man;
    }

    // Votes of that many approving and disapproving members.
    void Vote(ParliamentaryData& parliament, int approvals, int disapprovals)
    {
        // Votes are keyed by the voter's id, so each one needs a citizen of its own; a repeated
        // voter would overwrite the earlier vote. The first ones approve: for 3 approvals and 4
        // disapprovals, i = 0 to 2 approve and 3 to 6 do not.
        for (int i = 0; i < approvals + disapprovals; ++i) {
            auto member = AddCitizen("Member" + std::to_string(i));
            // An approval is stored as the voter's own id and a disapproval as 0, the two values
            // the count tells apart.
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
        // With two or more policies on a day there is an alternative to the standing one, so a
        // rejected proposal to keep it can lead to a real change.
        ASSERT_GE(record->ListPolicys().size(), 2u) << "day " << day;
        const auto& list = record->ListPolicys();
        // The standing policy is drawn at random, so the test checks that it belongs to the list
        // instead of expecting a particular one.
        EXPECT_NE(std::find(list.begin(), list.end(), record->CurrentPolicy()), list.end()) << "day " << day;
        for (Policy p : list) {
            EXPECT_EQ(ParliamentaryData::GetPolicyDay(p), day) << "day " << day;
        }
    }
    // Exactly one emphasis stands.
    const int emphasis = int(parliament.IsEmphasisMartial()) + int(parliament.IsEmphasisFarm()) + int(parliament.IsEmphasisLife());
    EXPECT_EQ(emphasis, 1);
    // InitDiscussion has not been called, so no record is today's assembly, although the five
    // records already have standing policies.
    EXPECT_EQ(parliament.CurrentPolicy(), Policy::Unknown) << "no assembly today";
}

TEST_F(ParliamentTest, PolicyDays)
{
    EXPECT_EQ(ParliamentaryData::GetPolicyDay(Policy::Unknown), 0);
    EXPECT_EQ(ParliamentaryData::GetPolicyDay(Policy::EmphasisLife), 3);
    EXPECT_EQ(ParliamentaryData::GetPolicyDay(Policy::EducationQuick), 11);
    EXPECT_EQ(ParliamentaryData::GetPolicyDay(Policy::PromoteDragon), 19);
    EXPECT_EQ(ParliamentaryData::GetPolicyDay(Policy::WorkBudget), 27);
    // Day 29 has policy texts in the resource but is not among the assembly days, so a policy's
    // day does not imply that a sitting is held on it.
    EXPECT_EQ(ParliamentaryData::GetPolicyDay(Policy::Gunner4), 29);
    EXPECT_EQ(ParliamentaryData::GetPolicyDay(Policy::FarmerMember), 30);
    // 21 is one past the last policy, FarmerMember with 20, and checks the upper bound of the
    // lookup.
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
    // A new parliament starts out as changed; a loaded one equals its save and must not be marked
    // as changed.
    EXPECT_FALSE(parliament->IsChanged());
    EXPECT_EQ(parliament->DragonDropPrize(), 150000);
    // One saved assembly replaces all five defaults. A saved count of zero leaves the defaults in
    // place, which LoadElection relies on.
    ASSERT_EQ(parliament->DiscussionData().size(), 1u);
    EXPECT_TRUE(parliament->IsEmphasisFarm());
    EXPECT_EQ(parliament->TargetPolicy(), Policy::EmphasisLife);
    ASSERT_NE(parliament->TargetDiscussion(), nullptr);
    EXPECT_EQ(parliament->TargetDiscussion()->Day(), 30);
    EXPECT_EQ(parliament->CurrentPolicy(), Policy::KnightMember);
    // The ids are compared before any call of ListMembers, so they are still as saved and need not
    // belong to living citizens.
    EXPECT_EQ(parliament->TargetDiscussion()->CandidateIds(), (std::vector<uint32_t>{7, 0}));
    EXPECT_EQ(parliament->TargetCount().at(5), 5u);
    EXPECT_EQ(parliament->TargetCount().at(6), 0u);
    // Loading and saving again must give the same bytes, which also covers the unresolved
    // candidate ids and the stored 0 of a disapproval.
    EXPECT_EQ(ResaveRecord<ParliamentaryData>(bytes), bytes);
}

TEST_F(ParliamentTest, TheAssemblyOfTheDayAndItsTexts)
{
    ParliamentaryData parliament;
    OpenAssembly(parliament, 3, Policy::EmphasisLife);
    EXPECT_EQ(parliament.TargetDiscussion()->Day(), 3);
    EXPECT_EQ(parliament.Title(), "Assembly on the Kingdom's Emphasis");
    EXPECT_EQ(parliament.CurrentPolicy(), Policy::EmphasisLife);
    // The other policies keep the order of the day's list with the standing one left out: 1, 2, 3
    // without 3 gives 1, 2.
    EXPECT_EQ(parliament.OtherPolicys(), (std::vector<Policy>{Policy::EmphasisMartial, Policy::EmphasisFarm}));
    EXPECT_EQ(parliament.Policy2String(Policy::EmphasisMartial), "Emphasis on martial arts");
    // The static text lookups work on any day. Policy2String returns the same policy text while an
    // assembly is open and nothing otherwise, as the checks after the next reset show.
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
    // The cases lie on both sides of equality. No votes at all count as a tie too, so an empty
    // assembly yields KingResolution and not Disapproval.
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
        // The proposal is the standing policy, so it asks to keep things as they are. The player's
        // own approval makes the count 1 to 2, still a rejection.
        parliament.SelectPolicy(player.get(), Policy::EmphasisLife);
        Vote(parliament, 0, 2);
        ASSERT_EQ(parliament.TestResolution(), Resolution::Disapproval);
        parliament.FinalizeDiscussion();
        const Policy now = parliament.DiscussionData().at(3)->CurrentPolicy();
        // Either alternative is correct, as the replacement is drawn by chance from the two
        // policies that were not standing.
        EXPECT_TRUE(now == Policy::EmphasisMartial || now == Policy::EmphasisFarm) << static_cast<int>(now);
        EXPECT_EQ(parliament.TargetPolicy(), now);
        // Since the outcome now differs from what was voted on, a vote counts as approval of the
        // new policy. An approval equals the voter's id, so each pair must hold the same number
        // twice.
        for (const auto& [voter, vote] : parliament.TargetCount()) {
            EXPECT_EQ(vote, voter) << "the members' votes are rewritten to approval";
        }
    }
    {
        ParliamentaryData parliament;
        OpenAssembly(parliament, 3, Policy::EmphasisLife);
        parliament.SelectPolicy(player.get(), Policy::EmphasisMartial);
        Vote(parliament, 0, 2);
        // The count is again 1 to 2, but here a change is rejected. That needs no draw: the
        // standing policy simply remains.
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
        // Both are the same object, not equal copies. The outcome written to today's assembly is
        // thereby also the outcome in the day's record.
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
        // The value is empty where the result is drawn by chance, and the check below then accepts
        // either of the two alternatives.
        std::optional<Policy> standing; // none: one of the other policies
    };
    // The proposer's own approval counts as one vote.
    for (const Case& c : {Case{"the monarch turns keeping into a change", Policy::WorkBudget, 0, 1, true, std::nullopt},
                          Case{"the monarch keeps what a change would replace", Policy::WorkFarm, 0, 1, true, Policy::WorkBudget},
                          Case{"without a monarch the proposal passes", Policy::WorkHarvest, 2, 3, false, Policy::WorkHarvest}}) {
        ParliamentaryData parliament;
        OpenAssembly(parliament, 27, Policy::WorkBudget);
        // The proposer votes here, before the members, and tips the counts into a tie: 1 to 1 in
        // the first two cases, and 1 + 2 = 3 to 3 in the last.
        parliament.SelectPolicy(proposer.get(), c.proposal);
        Vote(parliament, c.approvals, c.disapprovals);
        ASSERT_EQ(parliament.TestResolution(), Resolution::KingResolution) << c.story;
        if (c.monarch) {
            // The monarch has to act between the tie and FinalizeDiscussion. The call replaces the
            // proposal and adds an approval, turning 1 to 1 into 2 to 1, so the replaced proposal
            // then passes in the ordinary way.
            parliament.KingSelectPolicy(king.get());
            EXPECT_EQ(parliament.TestResolution(), Resolution::Approval) << c.story;
        }
        // In the case without a monarch the count is still a tie at this point, and finalising
        // lets the proposal through.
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
    // The growth of the fund depends on the standing policy of another assembly, day 3, so that
    // record is fixed here instead of being left to the random default.
    parliament.DiscussionData().at(3)->ChangeCurrentPolicy(Policy::EmphasisMartial);
    for (int year = 0; year < 2; ++year) {
        // Reopening sets the standing policy back to PromoteMartial, so each pass adopts the
        // promotion anew. The daily reset leaves the prize fund alone, and the amounts add up.
        OpenAssembly(parliament, 19, Policy::PromoteMartial);
        parliament.SelectPolicy(proposer.get(), Policy::PromoteDragon);
        parliament.FinalizeDiscussion();
        EXPECT_TRUE(parliament.IsPromoteDragon());
    }
    // Two adoptions under the martial emphasis add 100000 each.
    EXPECT_EQ(parliament.DragonDropPrize(), 200000);

    parliament.DiscussionData().at(3)->ChangeCurrentPolicy(Policy::EmphasisFarm);
    OpenAssembly(parliament, 19, Policy::PromoteMartial);
    parliament.SelectPolicy(proposer.get(), Policy::PromoteDragon);
    parliament.FinalizeDiscussion();
    // Without the martial emphasis an adoption adds 50000, so 200000 becomes 250000.
    EXPECT_EQ(parliament.DragonDropPrize(), 250000);
}

TEST_F(ParliamentTest, AutomaticProposals)
{
    ParliamentaryData parliament;
    OpenAssembly(parliament, 11, Policy::EducationMind);
    // No proposer: no proposal, no vote, and finalising leaves the standing policy alone.
    EXPECT_EQ(parliament.SelectPolicy(static_cast<const HumanData*>(nullptr), false), Policy::Unknown);
    EXPECT_TRUE(parliament.TargetCount().empty());
    // An empty count is a tie, and a tie can pass. The Unknown proposal is what stops finalising
    // here, otherwise it could replace the standing policy.
    parliament.FinalizeDiscussion();
    EXPECT_TRUE(parliament.IsEducationMind());

    // A proposer without a wish for change (here: without a personality) keeps the standing
    // policy and approves.
    auto proposer = AddCitizen("Pete");
    // Removing the personality takes chance out of the test, since a proposer who wants change may
    // draw another policy.
    HumanDataTestAccess::personality(*proposer).reset();
    EXPECT_EQ(parliament.SelectPolicy(proposer.get(), false), Policy::EducationMind);
    EXPECT_TRUE(parliament.IsSelected(proposer.get()));
    EXPECT_EQ(parliament.TargetCount().at(proposer->ManId()), proposer->ManId());
    EXPECT_FALSE(parliament.IsSelected(AddCitizen("Other").get()));
}

TEST_F(ParliamentTest, TheNoticeBoardDatesEachResultByItsLatestSitting)
{
    ParliamentaryData parliament;
    parliament.DiscussionData().at(3)->ChangeCurrentPolicy(Policy::EmphasisMartial);
    parliament.DiscussionData().at(11)->ChangeCurrentPolicy(Policy::EducationQuick);
    parliament.DiscussionData().at(19)->ChangeCurrentPolicy(Policy::PromoteDragon);
    parliament.DiscussionData().at(27)->ChangeCurrentPolicy(Policy::WorkBudget);
    // Two years after the beginning, so that the previous year shown for sittings still to come is
    // also a year of the kingdom.
    const int32_t year = GameDate::BeginYear + 2;
    struct Case {
        GameDate::Hour hour;
        std::vector<int32_t> years; // shown for days 3, 11, 19, 27
    };
    // The date's day index 10 is assembly day 11. In the morning that day's sitting does not count
    // yet and shows the year before; in the afternoon it shows the current year. Day 3 has passed
    // in both cases, days 19 and 27 have not.
    for (const Case& c : {Case{GameDate::Hour::Morning, {year, year - 1, year - 1, year - 1}},
                          Case{GameDate::Hour::Afternoon, {year, year, year - 1, year - 1}}}) {
        Info().Today()->Set(GameDate(year, 10, c.hour, GameDate::Koku::First).Value(), 0);
        const std::vector<ParliamentaryData::BoardMessage> board = parliament.GetBoardMessage();
        ASSERT_EQ(board.size(), 4u) << "day 30 has no line";
        // The board's lines run parallel to the first four assembly days, so one index serves
        // both.
        for (size_t i = 0; i < board.size(); ++i) {
            EXPECT_EQ(board[i].DateStr, "Year " + std::to_string(c.years[i]) + " Day " +
                                            std::to_string(ParliamentaryData::allParliamentaryDays[i]));
        }
        EXPECT_EQ(board[1].Title, "Assembly on Education, Year " + std::to_string(c.years[1]));
    }

    const ParliamentaryData::BoardMessage emphasis = parliament.GetBoardMessage()[0];
    EXPECT_EQ(emphasis.TitleStr, "Assembly on the Kingdom's Emphasis");
    EXPECT_EQ(emphasis.PolicyStr, "Emphasis on martial arts");
    // The second option is longer than a board line and is broken before its last word.
    EXPECT_EQ(emphasis.Body, "Emphasis on martial arts\n\u3000Fighters receive more support gold.\n\u3000"
                             "The dragon cup prize fund grows\n   faster.");
    EXPECT_EQ(emphasis.OptionStr, "Fighters receive more support gold.\nThe dragon cup prize fund grows\n   faster.");

    // A missing option leaves its line out of the body and empty in the options.
    parliament.DiscussionData().at(3)->ChangeCurrentPolicy(Policy::EmphasisFarm);
    // The board is built from the records on each call, so it has to be fetched again after the
    // policy change.
    const ParliamentaryData::BoardMessage farm = parliament.GetBoardMessage()[0];
    EXPECT_EQ(farm.Body, "Emphasis on farming\n\u3000Farmers receive more support gold.");
    // The line break stays even when the second option is missing, so the text still consists of
    // two parts, the second one empty.
    EXPECT_EQ(farm.OptionStr, "Farmers receive more support gold.\n");
}

using HumanList = std::vector<std::shared_ptr<HumanData>>;

TEST_F(ParliamentTest, AnElectionVoteByChoiceGoesToTheGroupsCandidate)
{
    // Nobody is a next chief: a vote for the gunners' candidate names the voter.
    SetDay(30);
    ParliamentaryData empty;
    empty.InitDiscussion();
    auto vera = AddCitizen("Vera");
    EXPECT_TRUE(empty.ListMembers().empty());
    EXPECT_EQ(empty.SelectPolicy(vera.get(), Policy::GunnerMember), Policy::GunnerMember);
    // A vote by choice is never lost: with no candidate in the chosen group it is stored under the
    // voter's own id.
    EXPECT_EQ(empty.TargetCount().at(vera->ManId()), vera->ManId());

    auto knight = Member("Kurt", HumanData::Group::Knight);
    auto gunner = Member("Gina", HumanData::Group::Gunner);
    auto parliament = LoadElection({knight->ManId(), gunner->ManId()});
    // The candidates come back in the order of the saved ids.
    EXPECT_EQ(parliament->ListMembers(), (HumanList{knight, gunner})) << "the saved candidates, resolved";
    auto bob = AddCitizen("Bob");
    auto fay = AddCitizen("Fay");
    EXPECT_EQ(parliament->SelectPolicy(vera.get(), Policy::GunnerMember), Policy::GunnerMember);
    EXPECT_EQ(parliament->SelectPolicy(bob.get(), Policy::KnightMember), Policy::KnightMember);
    EXPECT_EQ(parliament->SelectPolicy(fay.get(), Policy::FarmerMember), Policy::FarmerMember);
    // The stored vote is the candidate's id, not the group, while SelectPolicy returns the group
    // that was chosen.
    EXPECT_EQ(parliament->TargetCount().at(vera->ManId()), gunner->ManId());
    EXPECT_EQ(parliament->TargetCount().at(bob->ManId()), knight->ManId());
    EXPECT_EQ(parliament->TargetCount().at(fay->ManId()), fay->ManId()) << "the farmers have no candidate";
}

TEST_F(ParliamentTest, TheCandidatesAreDrawnAnewWhenOneCannotStand)
{
    auto knight = Member("Kurt", HumanData::Group::Knight);
    auto gunner = Member("Gina", HumanData::Group::Gunner);
    {
        // A healthy list stays and is saved as the candidates' ids.
        auto parliament = LoadElection({knight->ManId(), gunner->ManId()});
        // This read resolves the saved ids into citizens, so the save below starts from a list
        // that is already in use and must turn it back into ids.
        ASSERT_EQ(parliament->ListMembers().size(), 2u);
        SaveManagerTestAccess::OpenWrite();
        parliament->Save5792();
        SaveManagerTestAccess::OpenRead(SaveManagerTestAccess::Written());
        std::shared_ptr<ParliamentaryData> back = ParliamentaryData::Load5792();
        SaveManager::Reset();
        ASSERT_NE(back->TargetDiscussion(), nullptr);
        EXPECT_EQ(back->TargetDiscussion()->CandidateIds(), (std::vector<uint32_t>{knight->ManId(), gunner->ManId()}));
    }
    struct Case {
        const char* story;
        // The parliament is passed in for the year-end reset, which acts on it; the other cases
        // change the captured gunner instead.
        std::function<void(ParliamentaryData&)> fault;
    };
    const std::vector<Case> cases = {
        {"critically ill", [&](ParliamentaryData&) { HumanDataTestAccess::phFlags(*gunner) |= static_cast<uint32_t>(HumanData::humanFlags::Dangerously); }},
        {"pregnant", [&](ParliamentaryData&) { HumanDataTestAccess::phFlags(*gunner) |= static_cast<uint32_t>(HumanData::humanFlags::Pregnant); }},
        {"the year-end reset", [&](ParliamentaryData& p) { p.Init30thMorning(); }},
        {"dead", [&](ParliamentaryData&) { gunner->Profile()->Kill(*Info().Today()); }}, // last: for good
    };
    for (const Case& c : cases) {
        // The flags are cleared before each load. Otherwise the illness of the first case would
        // still be set in the second and would cause the new draw by itself.
        HumanDataTestAccess::phFlags(*gunner) = 0;
        auto parliament = LoadElection({knight->ManId(), gunner->ManId()});
        // The first read must show both candidates; an empty list after the fault would otherwise
        // say nothing about the fault.
        ASSERT_EQ(parliament->ListMembers().size(), 2u) << c.story;
        c.fault(*parliament);
        // Nobody is a next chief in this kingdom, so the new list is empty.
        EXPECT_TRUE(parliament->ListMembers().empty()) << c.story;
        // The automatic vote has nobody to choose from, so it proposes nothing and stores nothing,
        // unlike a vote by choice, which falls back to the voter.
        EXPECT_EQ(parliament->SelectPolicy(knight.get(), false), Policy::Unknown) << c.story;
        EXPECT_TRUE(parliament->TargetCount().empty()) << c.story;
    }
    // One id that finds no citizen is enough to give up the whole saved list, even though the
    // knight could still stand.
    EXPECT_TRUE(LoadElection({knight->ManId(), 9999})->ListMembers().empty()) << "a vanished candidate";
}

TEST_F(ParliamentTest, AnAutomaticElectionVote)
{
    auto knight = Member("Kurt", HumanData::Group::Knight);
    auto gunner = Member("Gina", HumanData::Group::Gunner);
    auto farmer = Member("Finn", HumanData::Group::Farmer);
    {
        // The last voter follows the lead: the gunner is named twice, the knight once.
        auto parliament = LoadElection({knight->ManId(), gunner->ManId()},
                                       {{knight->ManId(), gunner->ManId()}, {gunner->ManId(), gunner->ManId()},
                                        {farmer->ManId(), knight->ManId()}});
        auto king = AddCitizen("King");
        // The proposal is the group of the leading candidate, who has two votes to the knight's
        // one before the king votes.
        EXPECT_EQ(parliament->SelectPolicy(king.get(), true), Policy::GunnerMember);
        EXPECT_EQ(parliament->TargetCount().at(king->ManId()), gunner->ManId());
        // With the king's vote the gunner has three. He can be elected because he is also among
        // the voters, as the count covers voters alone.
        EXPECT_EQ(parliament->TestNewPredident(), gunner);
    }
    {
        // Any other voter picks by personality; with one candidate the pick is his.
        auto parliament = LoadElection({knight->ManId()});
        // A single candidate makes the choice certain whatever the farmer's personality, so the
        // test does not depend on chance.
        EXPECT_EQ(parliament->SelectPolicy(farmer.get(), false), Policy::KnightMember);
        EXPECT_EQ(parliament->TargetCount().at(farmer->ManId()), knight->ManId());
        EXPECT_EQ(parliament->SelectPolicy(static_cast<const HumanData*>(nullptr), false), Policy::Unknown);
    }
}

// The count goes through the voters in the order of their votes and adds up the votes naming each
// one. A later voter takes the lead with strictly more votes, or whenever the current leader has
// none.
TEST_F(ParliamentTest, TheNewChairpersonIsTheFirstVoterWithStrictlyMostVotes)
{
    auto a = AddCitizen("Ann");
    auto b = AddCitizen("Ben");
    auto c = AddCitizen("Cid");
    auto d = AddCitizen("Dot");
    auto outsider = AddCitizen("Eve");
    const uint32_t A = a->ManId(), B = b->ManId(), C = c->ManId(), D = d->ManId(), E = outsider->ManId();
    struct Case {
        const char* story;
        std::vector<std::pair<uint32_t, uint32_t>> votes;
        std::shared_ptr<HumanData> expected;
    };
    // In the first case A and B have two votes each, and A voted first. In the second the counts
    // are 0, 1 and 2, so the lead passes on to C. In the third both votes name E, who did not vote
    // and is not counted; A and B have none, so the lead passes from A to B.
    const std::vector<Case> cases = {
        {"a tie keeps the first", {{A, B}, {B, B}, {C, A}, {D, A}}, a},
        {"a later voter needs strictly more", {{A, B}, {B, C}, {C, C}}, c},
        {"a leader without votes gives way even to none", {{A, E}, {B, E}}, b},
        {"no votes", {}, nullptr},
    };
    for (const Case& k : cases) {
        // The candidate list is empty throughout, which shows that the result depends on the votes
        // alone.
        EXPECT_EQ(LoadElection({}, k.votes)->TestNewPredident(), k.expected) << k.story;
    }
    a->Profile()->Kill(*Info().Today());
    // The death is checked after the winner is found: A has both votes, and B does not move up in
    // his place. It comes last because A is expected to win a case above.
    EXPECT_EQ(LoadElection({}, {{A, A}, {B, A}})->TestNewPredident(), nullptr) << "the elected died";
}

TEST_F(ParliamentTest, MembersVoteAfterThePlayerWhenSeatedElseAfterTheProposer)
{
    auto chair = AddCitizen("Chair");
    auto proposer = AddCitizen("Pete");
    auto player = AddCitizen("Pia");
    HumanData::SetPlayerId(player->ManId());
    auto member = AddCitizen("Mo");
    // Rarely approving, but a best friend of both the player and the proposer.
    HumanDataTestAccess::personality(*member) = std::make_shared<PersonalityData>(
        PersonalityData::Rank::VeryHigh, PersonalityData::Rank::Low, PersonalityData::Rank::Low);
    std::vector<FriendInfo> friends;
    for (const auto& who : {player, proposer}) {
        FriendInfo info(who->ManId());
        info.setRank(FriendRank::BestFriend);
        friends.push_back(info);
    }
    // The friendships are set on the voting member, for both possible leaders, so the cases differ
    // in whom the member follows and not in how strongly.
    AnimalDataTestAccess::SetFriends(*member, friends);

    struct Case {
        const char* story;
        std::vector<uint32_t> seats;
        int lowApprovals; // of 100 votes
        int highApprovals;
    };
    const uint32_t P = player->ManId(), K = proposer->ManId();
    // A chance of 200 - 400 is below zero and gives no approval at all. A chance of 200 + 400
    // gives about 60 in 100; 45 and 75 lie some three standard deviations of 4.9 away, leaving
    // room for the random draws.
    const std::vector<Case> cases = {
        // The player sits and disapproves: the member follows the player (200 - 400 per mille).
        {"the seated player leads", {K, 0, P, 0}, 0, 0},
        // The player is no member: the member follows the proposer's approval (200 + 400).
        {"the proposer leads", {K, 0, 0, 0}, 45, 75},
        // The player proposes and disapproves: on the assembly day the proposer's 0 is no
        // disapproval when the proposer is the player.
        {"the player's own proposal", {P, 0, 0, 0}, 45, 75},
    };
    for (const Case& c : cases) {
        // Leader and seats belong to the world and not to the parliament, so each case has to set
        // them again.
        WorldData::Companys()->Leaders->SetStoredLeader(ManID(chair->ManId()));
        std::vector<ManID> seats;
        for (uint32_t id : c.seats) {
            seats.emplace_back(id);
        }
        WorldData::Companys()->Leaders->SetSeats(seats);
        ParliamentaryData parliament;
        OpenAssembly(parliament, 3, Policy::EmphasisLife);
        parliament.SelectPolicy(proposer.get(), Policy::EmphasisLife);
        // The player's disapproval is stored as a vote of 0, which is different from not having
        // voted. All three cases hold the same two votes and differ in their seats.
        parliament.SetApprovalOrDisapproval(player.get(), false);
        int approvals = 0;
        // Each call overwrites the member's single vote, so the hundred draws do not pile up and
        // each one starts from the same votes of player and proposer.
        for (int i = 0; i < 100; ++i) {
            const bool approval = parliament.TestApprovalOrDisapproval(member.get());
            EXPECT_EQ(parliament.TargetCount().at(member->ManId()), approval ? member->ManId() : 0u);
            approvals += approval ? 1 : 0;
        }
        EXPECT_GE(approvals, c.lowApprovals) << c.story;
        EXPECT_LE(approvals, c.highApprovals) << c.story;
    }
}

} // namespace
} // namespace kingdom::parliamentary_data_test
