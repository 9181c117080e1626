// Scenario: the parliament road: a new guest takes on the life of the knights' captain who chairs the council; at the assembly on the kingdom's emphasis he proposes a change of the policy in force and votes for it, the council's votes are counted, the other members vote for it too and the assembly's policy in force becomes his proposal.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "society/CompanyLeaders.h"
#include "society/ParliamentaryData.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/parliament/PolicyApprovalOrDisapprovalPanel.h"
#include "ui/screens/life_town/parliament/PolicySelectPanel.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::parliament_road_test {
namespace {

using Policy = ParliamentaryData::Policy;

// What the assembly's screens offered while the road ran.
struct Assembly {
    Policy standing = Policy::Unknown;
    std::vector<Policy> others;
    bool voteAsked = false;
    // The proposal and the votes once the player's vote was entered and the others had voted.
    Policy proposed = Policy::Unknown;
    std::optional<ParliamentaryData::VoteMap> votes;
    ParliamentaryData::Resolution resolution = ParliamentaryData::Resolution::KingResolution;
};

TEST(ParliamentRoadTest, TheChairpersonsProposalIsVotedForCountedAndCarriedByTheWholeCouncil)
{
    SCOPED_TRACE(testing::SeedAsRoad("parliament.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    Assembly seen;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "parliament.txt", log, [&] {
        AbstractRoot* root = AbstractRoot::Find();
        if (const PolicySelectPanel* proposal = root ? root->FindPanel<PolicySelectPanel>() : nullptr;
            proposal && seen.standing == Policy::Unknown) {
            seen.standing = proposal->CurrentPolicy();
            seen.others = proposal->OtherPolicys();
        }
        const std::shared_ptr<ParliamentaryData>& parliament = WorldData::SaveData()->Parliament();
        if (root && root->FindPanel<PolicyApprovalOrDisapprovalPanel>()) {
            seen.voteAsked = true;
        } else if (seen.voteAsked && !seen.votes && parliament) {
            seen.proposed = parliament->TargetPolicy();
            seen.votes = parliament->TargetCount();
            seen.resolution = parliament->TestResolution();
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    // The proposal offered the standing emphasis on daily life and its two others.
    EXPECT_EQ(seen.standing, Policy::EmphasisLife);
    EXPECT_EQ(seen.others, (std::vector<Policy>{Policy::EmphasisMartial, Policy::EmphasisFarm}));
    EXPECT_TRUE(seen.voteAsked);

    // The player is the council's chairperson.
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    const std::shared_ptr<CompanyLeaders>& council = WorldData::Companys()->Leaders;
    ASSERT_NE(council, nullptr);
    ASSERT_NE(council->Leader(), nullptr);
    EXPECT_EQ(council->Leader()->ManId(), player->ManId());

    // Every member's vote was counted: the player's and the others' for the proposal.
    EXPECT_EQ(seen.proposed, Policy::EmphasisMartial);
    ASSERT_TRUE(seen.votes.has_value()) << "the vote was entered";
    const ParliamentaryData::VoteMap& votes = *seen.votes;
    ASSERT_TRUE(votes.contains(player->ManId()));
    EXPECT_EQ(votes.at(player->ManId()), player->ManId()) << "the player voted for the proposal";
    const CompanyLeaders::HumanList members = council->Members();
    ASSERT_FALSE(members.empty());
    for (const std::shared_ptr<HumanData>& member : members) {
        ASSERT_TRUE(votes.contains(member->ManId())) << member->FullName().value_or("?") << " voted";
        EXPECT_EQ(votes.at(member->ManId()), member->ManId()) << member->FullName().value_or("?") << " voted for it";
    }
    EXPECT_EQ(votes.size(), members.size() + 1) << "the members and the chairperson";
    EXPECT_EQ(seen.resolution, ParliamentaryData::Resolution::Approval);

    // The carried change is the assembly's policy in force.
    const std::shared_ptr<ParliamentaryData>& parliament = WorldData::SaveData()->Parliament();
    ASSERT_NE(parliament, nullptr);
    const auto day = parliament->DiscussionData().find(3);
    ASSERT_NE(day, parliament->DiscussionData().end());
    EXPECT_EQ(day->second->CurrentPolicy(), Policy::EmphasisMartial);
    EXPECT_TRUE(parliament->IsEmphasisMartial());
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::parliament_road_test
