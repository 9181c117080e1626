// Tests of the parliament's panels: both vote panels closing at once without a meeting (their callbacks run, another's pause kept), the proposal, the vote's question and confirmation, and the board's members, entries and its two tabs.
#include "ui/screens/life_town/parliament/PolicySelectPanel.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "society/CompanyData.h"
#include "society/CompanyLeaders.h"
#include "society/ParliamentaryData.h"
#include "testing/SmallKingdom.h"
#include "testing/SoundProbe.h"
#include "testing/UiFixture.h"
#include "app/UiHelper.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/parliament/ParliamentaryPanel.h"
#include "ui/screens/life_town/parliament/PolicyApprovalOrDisapprovalPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::policy_select_panel_test {
namespace {

using Policy = ParliamentaryData::Policy;

// Drives the parliament's panels through a real root: panels are added, frames are run, buttons
// are tapped, and then the save, the pause and the callback counters are checked. The fixture
// builds a small kingdom for each test, and Meeting() moves its date to a day with an assembly for
// the tests that need a policy in force. Expected texts come from the same text table as the
// panels, so no wording is fixed here. Frames() runs after each opening or tap, before its effects
// are checked.
std::string Text(SystemText id) { return SystemTextExt::Text(id); }

// Builds a new kingdom for each test and keeps its player and save at hand. Tests that need a
// meeting call Meeting() themselves, because the kingdom starts on a day without one.
class ParliamentTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(16166);
        // Drops cached texts so that none from an earlier test is used here.
        SystemTextExt::ClearCache();
        player = WorldData::PlayerData();
        // The tests use player without checking it, so a missing one must stop the test here.
        ASSERT_NE(player, nullptr);
        info = WorldData::SaveData();
    }
    // The day of the emphasis assembly, its debate under way.
    void Meeting()
    {
        // The date must be set before InitDiscussion(), whose result depends on the day: on the
        // starting date the same call leaves the policy Unknown, as the test without a meeting
        // shows. The assertion guards the choice of day, so a change in the calendar fails here
        // and not in some later check.
        info->Today()->Set((193 * 30 + 2) * 16 + 4, 0.0f);
        info->InitDiscussion();
        ASSERT_NE(info->CurrentPolicy(), Policy::Unknown) << "the day holds an assembly";
    }
    static std::string AlertMessage()
    {
        AlertPanel* alert = testing::UiHelper::TopAlert();
        // The placeholder lets a missing alert show up as a readable mismatch in the comparison
        // instead of a null access.
        return alert ? alert->MessageText() : "<no alert>";
    }

    HumanData* player = nullptr;
    std::shared_ptr<SaveInfo> info;
};

TEST_F(ParliamentTest, WithoutAMeetingBothVotePanelsCloseAtOnceRunTheirCallbackAndKeepAnotherPause)
{
    // Run on the kingdom's starting day, this leaves no policy in force, which is the condition
    // for both panels to close at once.
    info->InitDiscussion();
    ASSERT_EQ(info->CurrentPolicy(), Policy::Unknown);
    // Another screen holds the same pause reason: the vote panels must not clear it.
    WorldData::PauseAllAnimals(WorldData::PauseMode::Etc);
    int closed = 0;
    int voted = 0;
    // Both panels count into the same variable, so the expected 2 stands for one close callback
    // from each, while the vote callback must stay at 0.
    root->AddPolicySelectPanel([&closed] { ++closed; });
    root->AddPolicyApprovalOrDisapprovalPanel([&voted] { ++voted; }, [&closed] { ++closed; });
    Frames(2);
    EXPECT_EQ(closed, 2) << "both close callbacks ran";
    EXPECT_EQ(voted, 0);
    EXPECT_EQ(root->FindPanel<PolicySelectPanel>(), nullptr);
    EXPECT_EQ(root->FindPanel<PolicyApprovalOrDisapprovalPanel>(), nullptr);
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr);
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc)) << "the other screen's pause is kept";
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Etc);
    // Once the other screen's reason is gone the world must run again, which shows that neither
    // panel left a pause behind.
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

TEST_F(ParliamentTest, TheProposalListsThePolicyInForceFirstAndEntersThePlayersChoice)
{
    Meeting();
    int closed = 0;
    engine::GameObject* object = root->AddPolicySelectPanel([&closed] { ++closed; });
    Frames(2);
    auto* panel = object ? object->GetComponent<PolicySelectPanel>() : nullptr;
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
    // One cell for the policy in force plus one for each alternative: two alternatives, for
    // example, give three cells.
    ASSERT_EQ(panel->CellCount(), static_cast<int>(1 + info->OtherPolicys().size()));
    PolicySelectCell* first = panel->Cell(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetPolicy(), info->CurrentPolicy());
    EXPECT_EQ(first->StatusLabel()->Text(), Text(SystemText::ToInherit));
    // Cell 1 is the first alternative, so the day must offer at least one besides the policy in
    // force.
    ASSERT_GE(panel->CellCount(), 2);
    PolicySelectCell* other = panel->Cell(1);
    EXPECT_EQ(other->StatusLabel()->Text(), Text(SystemText::ToChange));
    EXPECT_EQ(other->PolicyLabel()->Text(), info->Policy2String(other->GetPolicy()).value_or(""));

    // Copied now because the panel and its cells are gone by the time the entered policy is
    // compared.
    const Policy change = other->GetPolicy();
    // Back first: nothing is entered; then the proposal.
    other->OnClick();
    Frames(1);
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Back));
    Frames(1);
    // The tap on the cell only sets the panel's own selectPolicy; the save's target must still be
    // Unknown after Back, with the panel open for another try.
    EXPECT_EQ(info->TargetPolicy(), Policy::Unknown);
    EXPECT_EQ(closed, 0);
    other->OnClick();
    Frames(1);
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Proposal));
    Frames(2);
    EXPECT_EQ(info->TargetPolicy(), change);
    // The player must not be asked to vote again on a proposal of their own, so entering it has to
    // mark them as having voted.
    EXPECT_TRUE(info->Parliament()->IsSelected(player)) << "the proposal counts as the player's vote";
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

TEST_F(ParliamentTest, TheVoteAsksAboutTheProposalBackAsksAgainAndOkEntersApprovalOrDisapproval)
{
    Meeting();
    const std::shared_ptr<HumanData> proposer = testing::AddKingdomCitizen("Proposer", 40, ProfileData::SexCode::Female);
    // Another citizen proposes keeping the policy in force, so the question must use the
    // PolicyNotChange text and the player's own vote is still open.
    ASSERT_EQ(info->SelectPolicy(proposer.get(), info->CurrentPolicy()), info->CurrentPolicy());
    // Both answers run against the same meeting. In the second round the player's approval from
    // the first is already stored, so that round also shows a later vote replacing an earlier one.
    for (const bool approval : {true, false}) {
        SCOPED_TRACE(approval);
        int voted = 0;
        int closed = 0;
        // A copy, not a reference, so that it can show the stored votes did not move when Back was
        // tapped. In the second round it already holds the player's first vote.
        const ParliamentaryData::VoteMap before = info->Parliament()->TargetCount();
        root->AddPolicyApprovalOrDisapprovalPanel([&voted] { ++voted; }, [&closed] { ++closed; });
        Frames(2);
        const std::string question = AlertMessage();
        EXPECT_NE(question.find(Text(SystemText::PolicyNotChange)), std::string::npos)
            << question << ": the policy in force proposed";
        EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
        const SystemText answer = approval ? SystemText::Approval : SystemText::Disapproval;
        // The path is question, answer, Back, question, answer, OK. The answer is tapped twice
        // because Back returns to the question and not to the confirmation.
        ASSERT_TRUE(testing::UiHelper::TapAlertButton(answer));
        Frames(1);
        ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Back));
        Frames(1);
        EXPECT_EQ(AlertMessage(), question) << "back asks the question again";
        EXPECT_EQ(info->Parliament()->TargetCount(), before) << "without a vote";
        ASSERT_TRUE(testing::UiHelper::TapAlertButton(answer));
        Frames(1);
        ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::OK));
        Frames(2);
        const auto& votes = info->Parliament()->TargetCount();
        const auto mine = votes.find(player->ManId());
        ASSERT_NE(mine, votes.end());
        // The map is keyed by the voter's id, and the value tells the answer: a player with id 7
        // is stored as 7 to 7 on approval and as 7 to 0 on disapproval. The entry exists either
        // way, so finding the key alone does not mean approval.
        EXPECT_EQ(mine->second, approval ? player->ManId() : 0u);
        EXPECT_EQ(voted, 1);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(root->FindPanel<PolicyApprovalOrDisapprovalPanel>(), nullptr);
        EXPECT_FALSE(WorldData::IsPauseWorld());
    }
}

TEST_F(ParliamentTest, TheBoardHidesTheSeatsAndEntriesItHasNoneForAndPausesWhileOpen)
{
    const std::shared_ptr<HumanData> chair = testing::AddKingdomCitizen("Chair", 50, ProfileData::SexCode::Male);
    // Set before the board is opened, so the chairperson's label and details button have someone
    // to show.
    WorldData::Companys()->Leaders->SetLeader(chair);
    engine::GameObject* object = root->AddParliamentaryPanel();
    Frames(2);
    auto* panel = object ? object->GetComponent<ParliamentaryPanel>() : nullptr;
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
    const std::shared_ptr<HumanData> leader = WorldData::Companys()->Leaders->Leader();
    ASSERT_EQ(leader, chair);
    ASSERT_NE(panel->LeaderNameLabel(), nullptr);
    EXPECT_EQ(panel->LeaderNameLabel()->Text(), chair->AutoNameLong().value_or(""));
    // The count is read from the kingdom and not fixed here, so the test holds for whatever
    // council was generated.
    const size_t members = WorldData::Companys()->Leaders->Members().size();
    const std::vector<engine::GameObject*> seats = panel->MemberObjects();
    ASSERT_EQ(seats.size(), 4u);
    for (size_t i = 0; i < seats.size(); ++i) {
        ASSERT_NE(seats[i], nullptr);
        // Seats fill from the front: with 1 member, seat 0 is active and seats 1 to 3 are hidden.
        EXPECT_EQ(seats[i]->ActiveSelf(), i < members) << i;
    }
    const size_t entries = info->GetBulletinBoardMessage().size();
    const std::vector<engine::GameObject*> boards = panel->MessageObjects();
    ASSERT_EQ(boards.size(), 4u);
    for (size_t i = 0; i < boards.size(); ++i) {
        EXPECT_EQ(boards[i]->ActiveSelf(), i < entries) << i;
    }
    panel->LeaderDetailsButtonClick();
    Frames(2);
    // rfind with position 0 matches only at the start, so this is a prefix test and the name may
    // carry a suffix.
    EXPECT_EQ(testing::UiHelper::TopPanel()->Name().rfind("ProfilePanel", 0), 0u) << "the chairperson's profile";
    panel->Close();
    Frames(2);
    // Checks the Etc reason alone, not the whole world's pause, since the profile was opened and
    // is not closed here.
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
}

// The two tabs show the council or the board, the council first; a hidden page's buttons take no tap.
TEST_F(ParliamentTest, TheBoardsTabsShowTheCouncilOrTheBoardOnePageAtATime)
{
    // Created before the board opens, so the count at the end covers the opening as well as the
    // taps.
    testing::SoundProbe sounds;
    const std::shared_ptr<HumanData> chair = testing::AddKingdomCitizen("Chair", 50, ProfileData::SexCode::Male);
    WorldData::Companys()->Leaders->SetLeader(chair);
    engine::GameObject* object = root->AddParliamentaryPanel();
    Frames(2);
    ASSERT_NE(object, nullptr);
    engine::GameObject* council = object->FindChild("Council");
    engine::GameObject* board = object->FindChild("Board");
    engine::GameObject* tab1 = object->FindChild("Tab1Button");
    engine::GameObject* tab2 = object->FindChild("Tab2Button");
    // The button lies inside the council page, so hiding that page must also put it out of reach.
    engine::GameObject* details = object->FindChild("Council/Leader/LeaderDetailsButton");
    // One check for all five paths, because the lines below dereference them.
    ASSERT_TRUE(council && board && tab1 && tab2 && details);
    // ActiveInHierarchy also takes the parents into account, so it tells whether a page is really
    // showing and not just its own flag.
    EXPECT_TRUE(council->ActiveInHierarchy()) << "the council shows first";
    EXPECT_FALSE(board->ActiveInHierarchy());

    ASSERT_TRUE(testing::UiHelper::TapObject(*tab2));
    Frames(2);
    EXPECT_TRUE(board->ActiveInHierarchy()) << "Board shows the board";
    EXPECT_FALSE(council->ActiveInHierarchy());
    // TapObject must return false here; the same button takes a tap again further down, once its
    // page is back.
    EXPECT_FALSE(testing::UiHelper::TapObject(*details)) << "the hidden council's details take no tap";

    ASSERT_TRUE(testing::UiHelper::TapObject(*tab1));
    Frames(2);
    EXPECT_TRUE(council->ActiveInHierarchy()) << "Council shows the council again";
    EXPECT_FALSE(board->ActiveInHierarchy());
    // Two taps give exactly two sounds, so showing the council on opening must not play one.
    EXPECT_EQ(sounds.Count("se_tab"), 2u) << "each tab plays its sound";
    ASSERT_TRUE(testing::UiHelper::TapObject(*details));
    Frames(2);
    EXPECT_EQ(testing::UiHelper::TopPanel()->Name().rfind("ProfilePanel", 0), 0u) << "the chairperson's profile";
}

} // namespace
} // namespace kingdom::policy_select_panel_test
