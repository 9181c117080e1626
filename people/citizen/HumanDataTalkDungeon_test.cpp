// Tests of the dungeon team agreed on in talks: joining and its limit, the team dissolved at night, the walk to the wanted dungeon, moving the team there at once, and the in-dungeon marks.
#include "people/citizen/HumanData.h"

#include <optional>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "master/Master.h"
#include "master/MasterRequest.h"
#include "people/family/BloodDataTestTree.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/codec/Json.h"
#include "testing/AreaTableFolder.h"
#include "world/areas/AreaData.h"

namespace kingdom::human_data_talk_dungeon_test {
namespace {

using A = AreaName;
using Access = HumanDataTestAccess;
using Code = ActionData::ActionCode;
using Hour = GameDate::Hour;
using Flags = HumanData::humanFlags;

// Four grown citizens in the fountain park, Afternoon of a working day; dungeon_1 may be entered.
class DungeonTeamTest : public testing::KinTree {
protected:
    void SetUp() override
    {
        testing::KinTree::SetUp();
        Master::Initialize();
        folder.emplace("dungeon_team_");
        // The area table is copied into the test's folder before the loaded resources are dropped,
        // so it is there when the texts are next read.
        folder->CopyShipped("AreaData_en.txt");
        ResourceLoad::Unload();
        const engine::JsonValue rows = {{"1",
                                         {{"id", "1"}, {"area", "dungeon_1"}, {"name", "River Grotto"},
                                          {"stage_num", "2"}, {"first_stage_id", "1"}, {"license", "All"},
                                          {"beg_date", ""}, {"end_date", ""}, {"date", "2024-01-01 00:00:00"}}}};
        // Exactly one row must be taken over. If the dungeon were missing, the later licence and
        // walk tests would fail for a reason that has nothing to do with teams.
        ASSERT_EQ(MasterRequest::ApplyRows(Master::Type::Dungeon, rows), 1);
        SetHour(Hour::Afternoon);
        for (const char* name : {"Lead", "One", "Two", "Three"}) {
            auto man = Person(name, M, 10, next);
            // One counter serves both as the last argument of Person and as the house number, and
            // it moves on only here. Each of the four therefore gets its own number, from 1 to 4,
            // and a home of its own.
            House(next++, Id(man));
            MoveTo(*man, A::area_fountainpark);
            team.push_back(man);
        }
    }
    void TearDown() override
    {
        folder.reset();
        // Nothing read from the test's folder is kept: the texts are read again from the game's.
        ResourceLoad::Unload();
        SystemTextExt::ClearCache();
        SystemTextExt::GetText(SystemText::OK);
        Master::Initialize();
        testing::KinTree::TearDown();
    }
    // Only the hour varies between calls; year, day and koku stay the same, so a test can go to
    // night and back to the afternoon without changing the day.
    void SetHour(Hour hour) { Info().Today()->Set(GameDate(202, 5, hour, GameDate::Koku::Second).Value(), 0); }

    HumanData& Lead() { return *team[0]; }

    std::optional<testing::AreaTableFolder> folder;
    std::vector<std::shared_ptr<HumanData>> team;
    uint32_t next = 1;
};

TEST_F(DungeonTeamTest, ATeamTakesTwoMembersAndRefusesAThird)
{
    HumanData& lead = Lead();
    EXPECT_TRUE(lead.IsJoinDungeon());
    EXPECT_TRUE(lead.JoinDungeonMember(team[1].get(), true)) << "no list yet: test only says yes";
    // The test-only call before this must not have created a list with a member in it, or the
    // citizen would already count as a leader.
    EXPECT_FALSE(lead.IsDungeonLeader()) << "a test changes nothing";
    ASSERT_TRUE(lead.JoinDungeonMember(team[1].get(), false));
    EXPECT_TRUE(lead.IsDungeonLeader());
    EXPECT_TRUE(team[1]->IsDungeonMember());
    ASSERT_TRUE(team[1]->DungeonLeaderId().has_value());
    EXPECT_EQ(team[1]->DungeonLeaderId()->Who(), Id(team[0]));
    // With one member the team is still open; it closes only after the second one, as checked
    // below.
    EXPECT_TRUE(lead.IsJoinDungeon());
    EXPECT_TRUE(lead.JoinDungeonMember(team[2].get(), true)) << "one member: room for one more";
    ASSERT_TRUE(lead.JoinDungeonMember(team[2].get(), false));
    EXPECT_FALSE(lead.IsJoinDungeon());
    EXPECT_FALSE(lead.JoinDungeonMember(team[3].get(), true));
    // The third member is refused in earnest as well as in test mode, and the next line makes sure
    // that the refused citizen was not left half joined with a leader id.
    EXPECT_FALSE(lead.JoinDungeonMember(team[3].get(), false));
    EXPECT_FALSE(team[3]->IsDungeonMember());
    // A join marks both sides, so the flag is checked on the leader as well as on a member.
    EXPECT_TRUE(team[0]->chkBasicFlags(AnimalData::animalFlags::NeedSaveBattle));
    EXPECT_TRUE(team[2]->chkBasicFlags(AnimalData::animalFlags::NeedSaveBattle));

    // A member neither leads nor joins another team; a leader is nobody's member.
    EXPECT_FALSE(team[1]->JoinDungeonMember(team[3].get(), true));
    EXPECT_FALSE(team[3]->JoinDungeonMember(team[1].get(), true));
    EXPECT_FALSE(team[3]->JoinDungeonMember(team[0].get(), true));
    EXPECT_FALSE(team[1]->IsJoinDungeon());

    const std::optional<std::vector<std::shared_ptr<HumanData>>> members = lead.TeamDungeons();
    ASSERT_TRUE(members.has_value());
    // The members come back in the order in which they joined.
    EXPECT_EQ(Ids(*members), (std::vector<uint32_t>{Id(team[1]), Id(team[2])}));
    EXPECT_FALSE(team[3]->TeamDungeons().has_value());
}

TEST_F(DungeonTeamTest, AtNightTheTeamIsGoneAndTheFirstCallClearsIt)
{
    HumanData& lead = Lead();
    ASSERT_TRUE(lead.JoinDungeonMember(team[1].get(), false));
    ASSERT_TRUE(lead.JoinDungeonMember(team[2].get(), false));
    lead.SetTogetherDungeon(A::dungeon_1);
    SetHour(Hour::Night);
    // Each accessor answers as if there were no team.
    EXPECT_FALSE(team[1]->IsDungeonMember());
    EXPECT_FALSE(lead.IsDungeonLeader());
    EXPECT_FALSE(lead.TeamDungeons().has_value());
    EXPECT_FALSE(lead.IsArrivedWithDungeon());
    EXPECT_FALSE(lead.GoTogetherDungeon());
    EXPECT_FALSE(lead.IsJoinDungeon());
    EXPECT_FALSE(lead.JoinDungeonMember(team[3].get(), true));
    // The data of leader and members is gone, also by day.
    SetHour(Hour::Afternoon);
    EXPECT_FALSE(lead.IsDungeonLeader());
    EXPECT_FALSE(Access::dungeonMember(lead).has_value());
    // The wish for a dungeon goes with the team, so a team formed the next day does not inherit an
    // old goal.
    EXPECT_EQ(Access::wantDungeon(lead), 0);
    for (int32_t i = 1; i <= 2; ++i) {
        EXPECT_FALSE(team[i]->IsDungeonMember()) << i;
        EXPECT_FALSE(Access::dungeonLeader(*team[i]).has_value()) << i;
    }
    EXPECT_TRUE(lead.IsJoinDungeon());
}

TEST_F(DungeonTeamTest, TheTeamWalksToTheLeadersDungeonAndArrivesThere)
{
    HumanData& lead = Lead();
    EXPECT_FALSE(lead.GoTogetherDungeon()) << "no team";
    ASSERT_TRUE(lead.JoinDungeonMember(team[1].get(), false));
    // A team alone is not enough to set out; the leader must also have named a dungeon.
    EXPECT_FALSE(lead.GoTogetherDungeon()) << "no wanted dungeon";
    lead.SetTogetherDungeon(A::dungeon_1);
    // Without the licence the walk would fail for another reason, so it is made sure of first.
    ASSERT_TRUE(AreaData::IsDungeonLicense(A::dungeon_1, &lead));
    // The member walks although only the leader holds a wish, which shows that the area is looked
    // up through the leader.
    ASSERT_TRUE(team[1]->GoTogetherDungeon());
    EXPECT_EQ(team[1]->GetActionData()->Action(), Code::FreeRandom);
    EXPECT_EQ(team[1]->GetActionData()->StoredTargetArea(), A::dungeon_1);
    EXPECT_FALSE(team[1]->IsArrivedWithDungeon());
    MoveTo(*team[1], A::dungeon_1);
    EXPECT_TRUE(team[1]->IsArrivedWithDungeon());
    // Only the member was moved. Arrival is judged for each citizen alone, so the leader still
    // counts as on the way.
    EXPECT_FALSE(lead.IsArrivedWithDungeon());
    lead.SetTogetherDungeon(A::unknown);
    // The member has not left the dungeon, but without a wish there is no goal left to have
    // arrived at.
    EXPECT_FALSE(team[1]->IsArrivedWithDungeon());
    team[1]->ResetAction();
}

TEST_F(DungeonTeamTest, AWarpMovesOnlyThoseWhoMayGo)
{
    HumanData& lead = Lead();
    ASSERT_TRUE(lead.JoinDungeonMember(team[1].get(), false));
    ASSERT_TRUE(lead.JoinDungeonMember(team[2].get(), false));
    lead.SetTogetherDungeon(A::dungeon_1);
    // The flag is set directly, so a baby is the only thing that sets this member apart from the
    // other one.
    Access::phFlags(*team[2]) |= static_cast<uint32_t>(Flags::HaveBaby);
    EXPECT_FALSE(HumanData::testWarpTogetherDungeon(A::dungeon_1, team[2].get()));
    EXPECT_FALSE(HumanData::testWarpTogetherDungeon(A::dungeon_1, nullptr));
    lead.WarpTogetherDungeon();
    // The leader is moved along with its members, not only the citizens in its list.
    EXPECT_EQ(lead.NowArea(), A::dungeon_1);
    EXPECT_EQ(team[1]->NowArea(), A::dungeon_1);
    EXPECT_EQ(team[2]->NowArea(), A::area_fountainpark) << "a citizen with a baby stays";
    EXPECT_FALSE(HumanData::testWarpTogetherDungeon(A::dungeon_1, team[1].get())) << "already there";
}

TEST_F(DungeonTeamTest, LeavingADungeonMarksTheCitizenAndDropsItsWrapSlot)
{
    HumanData& man = Lead();
    man.SetDungeonFlag(true);
    EXPECT_TRUE(man.IsDungeon());
    EXPECT_FALSE(man.IsOutNowDungeon());
    // Any number other than 0 would do here; it lets the check below see that leaving sets the
    // slot back.
    Access::wrapSlotNo(man) = 3;
    man.SetDungeonFlag(false);
    EXPECT_FALSE(man.IsDungeon());
    EXPECT_TRUE(man.IsOutNowDungeon());
    EXPECT_EQ(Access::wrapSlotNo(man), 0);
    // Entering again forgets the mark; leaving without having been inside gives none.
    man.SetDungeonFlag(true);
    EXPECT_FALSE(man.IsOutNowDungeon());
    man.SetDungeonFlag(false);
    // After the mark is cleared, leaving once more must not bring it back, because the citizen is
    // no longer inside.
    man.ClearOutDungeon();
    EXPECT_FALSE(man.IsOutNowDungeon());
    man.SetDungeonFlag(false);
    EXPECT_FALSE(man.IsOutNowDungeon());
}

TEST_F(DungeonTeamTest, OnlyLivingStudentsAndAdultsGoIntoDungeons)
{
    auto pupil = Person("Pupil", M, 4, 0);
    pupil->Profile()->IsAdmission();
    // The toddler is living too, so its refusal comes from being neither a student nor an adult.
    auto toddler = Person("Toddler", M, 1, 0);
    EXPECT_TRUE(Lead().IsCanDungeon());
    EXPECT_TRUE(pupil->IsCanDungeon());
    EXPECT_FALSE(toddler->IsCanDungeon());
    // The killed citizen is one of the grown ones, so being dead is the only thing that shuts it
    // out.
    Kill(team[1]);
    EXPECT_FALSE(team[1]->IsCanDungeon());
}

} // namespace
} // namespace kingdom::human_data_talk_dungeon_test
