// Tests of the progress record's parliament and contest operations, the contest votes, the save folder, the warp slots and the players' log.
#include "world/save/SaveInfo.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/VoskConData.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyLeaders.h"
#include "society/FriendInfo.h"
#include "society/ParliamentaryData.h"
#include "society/PlayersLogData.h"
#include "society/RankManager.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom::save_info_society_test {
namespace {

using Policy = ParliamentaryData::Policy;
using Sex = ProfileData::SexCode;

// Fixture for the parliament, the contest, the save folder, the warp slots and the players' log.
// Its helpers set what those depend on: the date, one-sided relations between citizens, and a way
// to read a man's votes.
class SaveInfoSocietyTest : public testing::WorldFixture {
protected:
    void TearDown() override
    {
        // This clears resources held by the class itself, which would otherwise outlive the test.
        // It runs before the base fixture takes the world down.
        ParliamentaryData::ClearResource();
        WorldFixture::TearDown();
    }

    // Sets today's date. `day0` counts from 0, so SetDay(2) is day 3; the year after the first one
    // keeps the date clear of the game's start.
    void SetDay(int32_t day0, GameDate::Hour hour = GameDate::Hour::Afternoon)
    {
        Info().Today()->Set(GameDate(GameDate::BeginYear + 1, day0, hour, GameDate::Koku::First).Value(), 0);
    }

    // The relation that `of` keeps with `to`.
    static void Relate(HumanData& of, const HumanData& to, FriendRank rank)
    {
        // Works on a copy, appends and writes the list back, so earlier relations stay. Just `of`
        // gets the entry; `to` knows nothing of it.
        std::vector<FriendInfo> friends = of.ListFriends().value_or(std::vector<FriendInfo>{});
        FriendInfo info(to.ManId());
        info.setRank(rank);
        friends.push_back(info);
        AnimalDataTestAccess::SetFriends(of, std::move(friends));
    }

    // The votes of a man's entry; -1 when he does not stand.
    static int32_t Votes(const SaveInfo& info, const std::shared_ptr<HumanData>& man)
    {
        // The loop runs over a copy from value_or, so a contest without entries is simply an empty
        // list. A result of 0 means he stands without votes, unlike -1.
        for (const auto& entry : info.Contest()->EntriesMale().value_or(VoskConData::EntryList{})) {
            if (entry.Man().Who() == man->ManId()) {
                return entry.Point();
            }
        }
        return -1;
    }
};

TEST_F(SaveInfoSocietyTest, ParliamentOperationsReachTheParliamentAndMarkTheRecord)
{
    auto pc = AddCitizen("Pia");
    HumanData::SetPlayerId(pc->ManId());
    SetDay(2); // the emphasis assembly
    Info().SetIsChanged(false);
    // With no proposal on the table the decision falls to the king.
    EXPECT_EQ(Info().TestResolution(), ParliamentaryData::Resolution::KingResolution);
    EXPECT_EQ(Info().CurrentPolicy(), Policy::Unknown) << "before the day's reset";
    EXPECT_FALSE(Info().IsChanged()) << "reading marks nothing";

    Info().InitDiscussion();
    EXPECT_TRUE(Info().IsChanged());
    EXPECT_EQ(Info().DiscussionTitle(), "Assembly on the Kingdom's Emphasis");
    // The emphasis assembly has three policies, so two are left besides the current one.
    EXPECT_EQ(Info().OtherPolicys().size(), 2u);
    const Policy proposal = Info().OtherPolicys().front();

    Info().SetIsChanged(false);
    EXPECT_EQ(Info().SelectPolicy(pc.get(), proposal), proposal);
    EXPECT_TRUE(Info().IsChanged());
    EXPECT_EQ(Info().TargetPolicy(), proposal);
    EXPECT_EQ(Info().Policy2String(proposal), ParliamentaryData::GetPolicyText(proposal));
    // A second citizen approves the player's proposal, which is enough for an approval.
    Info().SetApprovalOrDisapproval(AddCitizen("Member").get(), true);
    EXPECT_EQ(Info().TestResolution(), ParliamentaryData::Resolution::Approval);

    Info().SetIsChanged(false);
    Info().FinalizeDiscussion();
    EXPECT_TRUE(Info().IsChanged());
    EXPECT_EQ(Info().CurrentPolicy(), proposal);
    const bool flags[] = {Info().IsEmphasisMartial(), Info().IsEmphasisFarm(), Info().IsEmphasisLife()};
    // Adding the flags up avoids naming the policy: whichever proposal came first, exactly one
    // emphasis must hold.
    EXPECT_EQ(int(flags[0]) + int(flags[1]) + int(flags[2]), 1);
    // The discussions are keyed by the day counted from 1, so day value 2 is found under 3.
    EXPECT_EQ(Info().Parliament()->DiscussionData().at(3)->CurrentPolicy(), proposal);
    EXPECT_EQ(Info().GetDragonPrize(), 0);
}

TEST_F(SaveInfoSocietyTest, TheCouncilMemberOfTheDaysCompanyProposes)
{
    auto knight = testing::AddKingdomCitizen("Kay", 20, Sex::Male);
    auto chair = testing::AddKingdomCitizen("Cara", 20, Sex::Female);
    knight->SetCompany(HumanData::Group::Knight);
    CompanyData& companys = *WorldData::Companys();
    // The company's own list matters as well as the citizen's group: the council finds its knight
    // there.
    companys.Knights->ListKnightsId()->emplace_back(ManID(knight));

    SetDay(2);
    Info().InitDiscussion();
    // Nobody leads yet, so there is no council, the proposer is null and the answer is Unknown.
    EXPECT_EQ(Info().SelectPolicyAutoNPC(), Policy::Unknown) << "no council: nobody proposes";
    EXPECT_FALSE(Info().Parliament()->IsSelected(knight.get()));

    // Naming a leader is what brings the council about; from here the knight's seat is filled by
    // Kay.
    companys.Leaders->SetLeader(chair);
    Info().SetIsChanged(false);
    const Policy proposal = Info().SelectPolicyAutoNPC();
    EXPECT_TRUE(Info().IsChanged());
    EXPECT_NE(proposal, Policy::Unknown);
    // The policy was drawn from those of day 3, which is day value 2 counted from 1.
    EXPECT_EQ(ParliamentaryData::GetPolicyDay(proposal), 3);
    EXPECT_EQ(Info().TargetPolicy(), proposal);
    EXPECT_TRUE(Info().Parliament()->IsSelected(knight.get()));

    // Another day: the standing policy, nobody chooses.
    SetDay(3);
    Info().InitDiscussion();
    EXPECT_EQ(Info().SelectPolicyAutoNPC(), Info().CurrentPolicy());
    // The new discussion has dropped Kay's earlier choice, and day value 3 belongs to no company,
    // so he is not asked again.
    EXPECT_FALSE(Info().Parliament()->IsSelected(knight.get()));
}

TEST_F(SaveInfoSocietyTest, TheCouncilMembersButThePlayerVote)
{
    auto knight = testing::AddKingdomCitizen("Kay", 20, Sex::Male);
    auto gunner = testing::AddKingdomCitizen("Gus", 20, Sex::Male);
    auto farmer = testing::AddKingdomCitizen("Fay", 20, Sex::Female);
    auto chair = testing::AddKingdomCitizen("Cara", 20, Sex::Female);
    knight->SetCompany(HumanData::Group::Knight);
    gunner->SetCompany(HumanData::Group::Gunner);
    farmer->SetCompany(HumanData::Group::Farmer);
    CompanyData& companys = *WorldData::Companys();
    companys.Knights->ListKnightsId()->emplace_back(ManID(knight));
    // Gunners and farmers get their council member from the top place of the ranking, at key 0,
    // while the knights use a plain id list.
    companys.Gunners->RankData()->Current().insert_or_assign(0, ManID(gunner));
    companys.Farmers->RankData()->Current().insert_or_assign(0, ManID(farmer));
    SetDay(10);
    Info().InitDiscussion();

    Info().SetApprovalOrDisapprovalAutoNPC();
    EXPECT_TRUE(Info().Parliament()->TargetCount().empty()) << "an empty council casts nothing";

    companys.Leaders->SetLeader(chair);
    // Gus becomes the player while holding the gunners' seat, so the automatic vote has a member
    // to skip.
    HumanData::SetPlayerId(gunner->ManId());
    // Proposing also counts as the proposer's vote, so Gus has voted before the others are asked.
    Info().SelectPolicy(gunner.get(), Info().CurrentPolicy());
    Info().SetApprovalOrDisapprovalAutoNPC();
    EXPECT_TRUE(Info().Parliament()->IsSelected(knight.get()));
    EXPECT_TRUE(Info().Parliament()->IsSelected(farmer.get()));
    // Gus's proposal and the automatic votes of Kay and Fay make 1 + 2 = 3. Cara leads the council
    // but adds no vote.
    EXPECT_EQ(Info().Parliament()->TargetCount().size(), 3u) << "the player's own proposal vote stays the only one";
}

TEST_F(SaveInfoSocietyTest, CitizensVoteForTheirFianceBeforeTheirLoverAndBestFriend)
{
    SetDay(19);
    auto a = testing::AddKingdomCitizen("A", 20, Sex::Male);
    auto b = testing::AddKingdomCitizen("B", 20, Sex::Male);
    auto c = testing::AddKingdomCitizen("C", 20, Sex::Male);
    auto woman = [](const char* name) { return testing::AddKingdomCitizen(name, 20, Sex::Female); };
    auto v = woman("V");
    auto x = woman("X");
    auto y = woman("Y");
    auto u = woman("U");
    auto z = woman("Z");
    auto player = woman("Player");
    // The player is an adult woman like the other voters, so her id alone keeps her out of the
    // automatic round.
    HumanData::SetPlayerId(player->ManId());
    ASSERT_TRUE(Info().InitVoskCon20th());
    // The three men are all entrants, and the counts below depend on nobody else standing.
    ASSERT_EQ(Info().ListVoskMembersMale().size(), 3u);

    // The relations are stored on the men because the vote reads the entrant's side. V has all
    // three kinds and must end at B, her fiance; X has a lover and a best friend and must end at
    // A.
    Relate(*a, *v, FriendRank::FreshLover);
    Relate(*a, *x, FriendRank::KissLover);
    Relate(*a, *u, FriendRank::OldLover);
    Relate(*b, *v, FriendRank::Fiance);
    Relate(*c, *v, FriendRank::BestFriend);
    Relate(*c, *x, FriendRank::BestFriend);
    Relate(*c, *y, FriendRank::BestFriend);
    Relate(*c, *z, FriendRank::Fiance);
    // Z would vote for her fiance C, so C's count shows whether the finished mark is respected.
    z->SetIsFinishedVoteM(true);
    // The three men vote too, at random among the entrants; give them their mark first.
    for (const auto& man : {a, b, c}) {
        // Men vote in the men's contest as well, and without relations their random choice would
        // blur the counts.
        man->SetIsFinishedVoteM(true);
    }

    Info().NpcVoskVoteMale();
    EXPECT_EQ(Votes(Info(), a), 2) << "X and U";
    EXPECT_EQ(Votes(Info(), b), 1) << "V votes for her fiance";
    EXPECT_EQ(Votes(Info(), c), 1) << "Y; Z had voted already";
    for (const auto& voter : {v, x, y, u}) {
        EXPECT_TRUE(voter->IsFinishedVoteM());
        // The women's contest keeps its own mark, which the men's round must not touch.
        EXPECT_FALSE(voter->IsFinishedVoteF());
    }
    EXPECT_FALSE(player->IsFinishedVoteM()) << "the player votes on the screen";

    // A second round changes nothing: everybody has voted.
    Info().NpcVoskVoteMale();
    // V, X, Y and U make four votes in all; a repeated vote would raise the sum.
    EXPECT_EQ(Votes(Info(), a) + Votes(Info(), b) + Votes(Info(), c), 4);
    ASSERT_TRUE(Info().TopVoskMemberMale());
    // A leads with 2 votes against 1 and 1, so the result does not hang on how a tie is settled.
    EXPECT_EQ(Info().TopVoskMemberMale()->Man().Who(), a->ManId());
}

TEST_F(SaveInfoSocietyTest, ThePlayerVotesForAnEntrantOfTheTargetsSex)
{
    auto man = testing::AddKingdomCitizen("Max", 20, Sex::Male);
    auto woman = testing::AddKingdomCitizen("Wen", 20, Sex::Female);
    auto pc = testing::AddKingdomCitizen("Kid", 3, Sex::Male); // a child: no entrant
    HumanData::SetPlayerId(pc->ManId());
    ASSERT_TRUE(Info().InitVoskCon20th());

    Info().PcVoskVote(nullptr);
    // The player is male but has no entry, so the lookup gives -1 and neither a vote nor a mark
    // follows.
    Info().PcVoskVote(pc.get());
    EXPECT_EQ(Votes(Info(), man), 0);
    EXPECT_FALSE(pc->IsFinishedVoteM());

    Info().PcVoskVote(man.get());
    EXPECT_EQ(Votes(Info(), man), 1);
    EXPECT_TRUE(pc->IsFinishedVoteM());
    // Voting for a man closes just the men's contest, so the vote for Wen below is still open.
    EXPECT_FALSE(pc->IsFinishedVoteF());
    Info().PcVoskVote(woman.get());
    // Wen is the one adult woman, so hers is the first and sole entry.
    EXPECT_EQ((*Info().Contest()->EntriesFemale())[0].Point(), 1);
    EXPECT_TRUE(pc->IsFinishedVoteF());
}

TEST_F(SaveInfoSocietyTest, TheContestsWinnersHoldTheContestChildTitle)
{
    auto man = testing::AddKingdomCitizen("Max", 20, Sex::Male);
    auto rival = testing::AddKingdomCitizen("Rex", 20, Sex::Male);
    auto woman = testing::AddKingdomCitizen("Wen", 20, Sex::Female);
    auto pc = testing::AddKingdomCitizen("Kid", 3, Sex::Male);
    HumanData::SetPlayerId(pc->ManId());
    ASSERT_TRUE(Info().InitVoskCon20th());
    // One vote is enough to put Rex ahead of Max, who stays at 0 and must go without the title.
    Info().PcVoskVote(rival.get());
    Info().PcVoskVote(woman.get());

    Info().FinalizeVoskCon21th();
    EXPECT_TRUE(rival->IsVoskChild());
    EXPECT_TRUE(woman->IsVoskChild());
    EXPECT_FALSE(man->IsVoskChild());
}

TEST_F(SaveInfoSocietyTest, ChangingTheSaveFolder)
{
    Info().SetIsChanged(false);
    EXPECT_TRUE(Info().ChangeSaveFolder("sv3"));
    EXPECT_EQ(Info().GetSaveFolder(), "sv3");
    EXPECT_FALSE(WorldData::IsAlreadySaved()) << "the next save writes every file";
    EXPECT_FALSE(Info().ChangeSaveFolder("sv3")) << "the current folder";
    // A name that is not accepted is refused like the current one, and the folder stays sv3.
    EXPECT_FALSE(Info().ChangeSaveFolder("sv10"));
    EXPECT_FALSE(Info().ChangeSaveFolder(""));
    EXPECT_EQ(Info().GetSaveFolder(), "sv3");
    // Changing the folder is no change of the record itself, so the flag stays clear although the
    // next save writes everything.
    EXPECT_FALSE(Info().IsChanged());
}

TEST_F(SaveInfoSocietyTest, WarpSlotsGrowWithTheWarpItem)
{
    const AreaName a = AreaName::area_port1;
    // Three is the base limit, which holds even when there is no player whose bag could be looked
    // at.
    EXPECT_EQ(Info().LimitWarpArea(), 3) << "no player";
    auto pc = AddCitizen("Pia");
    HumanData::SetPlayerId(pc->ManId());
    struct Case {
        int32_t held;
        int32_t limit;
        bool canAdd;
    };
    // The limit is 3 plus the number held, up to 20: 5 gives 8, 17 gives exactly 20, and 40 would
    // give 43 but stays at 20. Once 20 is reached no more can be added.
    for (const Case& c : {Case{0, 3, true}, Case{5, 8, true}, Case{17, 20, false}, Case{40, 20, false}}) {
        HumanDataTestAccess::bagItems(*pc) = SaveManager::DictUintInt{{SaveInfo::WarpSlotItemId, c.held}};
        EXPECT_EQ(Info().LimitWarpArea(), c.limit) << c.held << " held";
        EXPECT_EQ(Info().IsAddWarpSlot(), c.canAdd) << c.held << " held";
    }
    HumanDataTestAccess::bagItems(*pc) = SaveManager::DictUintInt{{SaveInfo::WarpSlotItemId, 5}};
    // With 5 held the limit is 8 and is itself a valid index: 9 is refused without creating the
    // list, and 8 is taken.
    Info().AddWarpArea(9, a);
    EXPECT_FALSE(Info().SaveWarpAreas()) << "beyond the last slot";
    Info().AddWarpArea(8, a);
    ASSERT_TRUE(Info().SaveWarpAreas());
    // Writing index 8 fills the list up from 0, which makes nine places.
    EXPECT_EQ(Info().SaveWarpAreas()->size(), 9u);
    EXPECT_EQ(Info().GetWarpArea(8), a);
}

TEST_F(SaveInfoSocietyTest, ThePlayersLogFollowsTheGenerations)
{
    SetDay(5);
    auto first = AddCitizen("First");
    HumanData::SetPlayerId(first->ManId());
    // The count is raised twice so that the return to 1 below is visible.
    Info().IncPlayersGeneration();
    Info().IncPlayersGeneration();
    Info().SetIsChanged(false);
    Info().ResetPlayersLog();
    EXPECT_TRUE(Info().IsChanged());
    EXPECT_EQ(Info().PlayersGeneration(), 1);
    ASSERT_EQ(Info().PlayersLog()->ListPlayersLog().size(), 1u);
    EXPECT_EQ(Info().PlayersLog()->ListPlayersLog()[0]->ProfileId(), first->ManId());
    EXPECT_EQ(Info().PlayersLog()->ListPlayersLog()[0]->Generation(), 1);

    // The heir takes over: kingdom experience and a handed-over entry.
    auto heir = AddCitizen("Heir");
    // The heir becomes the player and the generation rises before the swap is recorded, the order
    // AddExpOnSwapPC needs for its new entry.
    HumanData::SetPlayerId(heir->ManId());
    Info().IncPlayersGeneration();
    const int32_t exp = Info().CurrentCountryExp();
    Info().AddExpOnSwapPC();
    EXPECT_EQ(Info().CurrentCountryExp(), exp + 1000);
    const auto& log = Info().PlayersLog()->ListPlayersLog();
    ASSERT_EQ(log.size(), 2u);
    // The first entry is closed by the swap: it names the heir and gets a date for the
    // inheritance.
    EXPECT_EQ(log[0]->NextProf(), heir->ManId());
    EXPECT_TRUE(log[0]->When(PlayersLogData::LogType::Inherit));
    EXPECT_EQ(log[1]->ProfileId(), heir->ManId());
    EXPECT_EQ(log[1]->Generation(), 2);
    // An heir's entry has no date for a beginning; the line was begun by the first player.
    EXPECT_FALSE(log[1]->When(PlayersLogData::LogType::Begin));
}

TEST_F(SaveInfoSocietyTest, ATravellerStartsANewLineEvenBeforeTheStartDate)
{
    // SetDay is not called here, because the test needs the fixture's date from before the start.
    ASSERT_TRUE(Info().Today()->IsBeforeStart());
    auto pc = AddCitizen("Trav");
    HumanData::SetPlayerId(pc->ManId());
    Info().ResetPlayersLog();
    EXPECT_TRUE(Info().PlayersLog()->ListPlayersLog().empty()) << "a citizen before the start date";

    // The group is written as its raw byte, which makes the same citizen a traveller without going
    // through SetCompany.
    HumanDataTestAccess::hcg(*pc) = static_cast<uint8_t>(HumanData::Group::Traveler);
    Info().ResetPlayersLog();
    ASSERT_EQ(Info().PlayersLog()->ListPlayersLog().size(), 1u);
    const auto begin = Info().PlayersLog()->ListPlayersLog()[0]->When(PlayersLogData::LogType::Begin);
    ASSERT_TRUE(begin);
    // Today is still earlier than the start, so the entry takes the game's begin date and not the
    // current one.
    EXPECT_EQ(begin->Value(), GameDate::beginDateValue) << "dated on the game's begin date";
    EXPECT_EQ(Info().PlayersLog()->ListPlayersLog()[0]->Group(), static_cast<uint8_t>(HumanData::Group::Traveler));
}

} // namespace
} // namespace kingdom::save_info_society_test
