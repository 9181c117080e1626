// Tests of a citizen's institution members: rank, rank classes, council seat, the job title with the king rule and its labels, honorary titles with their groups, texts and achievements, the contest title, and the striker house test.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "master/MasterItemFusion.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "testing/WorldFixture.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::human_data_striker_test {
namespace {

using Group = HumanData::Group;
using Job = JobTitle::Index;
using Titles = enum HumanData::Titles;
using TitleGroup = HumanData::TitleGroup;

// Turns a title into its raw flag, so that several can be joined with | for SetTitles and
// TestTitles. HumanData has both an enum and a method called Titles, which is why the alias above
// needs the word enum.
constexpr uint32_t Bit(Titles title) { return static_cast<uint32_t>(title); }

class HumanDataStrikerTest : public testing::WorldFixture {
protected:
    // Builds a citizen whose institution and job title are set independently, so a test can pair
    // them freely, even a knight captain in the temple. The age is given in years.
    std::shared_ptr<HumanData> Citizen(int32_t age, Group group = Group::People, Job job = Job::People)
    {
        // Ages are passed on in days, with 30 days to a year: age 20 becomes 600.
        auto man = AddCitizen("Someone", 0, age * 30);
        man->Profile()->IncDay();
        man->SetCompany(group);
        // The title record is put in place directly, not through SetCurrentJob, so the king rule,
        // the title history and the Royal achievement play no part in the setup.
        HumanDataTestAccess::jobTitle(*man) = std::make_shared<JobTitle>(job);
        return man;
    }
    // Achievements are completed only once the kingdom's first day has begun.
    void StartTheKingdom() { Info().Today()->Set(GameDate::beginDateValue + 16, 0); }
};

// The class follows from the pair of institution and job, not from the job alone: a Chairperson is
// of class A among knights and strikers but of class D among the people.
TEST_F(HumanDataStrikerTest, RankGroupByInstitutionAndJobTitle)
{
    struct Case {
        Group group;
        Job job;
        FusionRank rank;
    };
    // The last three rows are pairs that no institution lists. They fall through to class D, even
    // for a knight captain in the temple or a king.
    const std::vector<Case> cases = {
        {Group::Temple, Job::PriestMaster, FusionRank::A}, {Group::Temple, Job::MikoMaster, FusionRank::A},
        {Group::Temple, Job::Priest, FusionRank::B},       {Group::Temple, Job::Miko, FusionRank::B},
        {Group::Knight, Job::KnightCaptain, FusionRank::A}, {Group::Knight, Job::Chairperson, FusionRank::A},
        {Group::Knight, Job::KnightHeavy, FusionRank::B},   {Group::Knight, Job::KnightLight, FusionRank::C},
        {Group::Striker, Job::StrikerCaptain, FusionRank::A}, {Group::Striker, Job::Chairperson, FusionRank::A},
        {Group::Striker, Job::StrikerLeader, FusionRank::B}, {Group::Striker, Job::Striker, FusionRank::D},
        {Group::Gunner, Job::GunnerMaster, FusionRank::A},   {Group::Gunner, Job::GunnerLeader, FusionRank::B},
        {Group::Gunner, Job::Gunner, FusionRank::C},         {Group::Farmer, Job::FarmerLeader, FusionRank::A},
        {Group::Farmer, Job::FarmerSubLeader, FusionRank::B}, {Group::Farmer, Job::FarmerCaretakers, FusionRank::C},
        {Group::Farmer, Job::FarmerAdmin, FusionRank::D},    {Group::People, Job::Chairperson, FusionRank::D},
        {Group::Temple, Job::KnightCaptain, FusionRank::D},  {Group::Royal, Job::King, FusionRank::D},
    };
    for (const Case& c : cases) {
        auto man = Citizen(20, c.group, c.job);
        EXPECT_EQ(man->RankGroup(), c.rank) << static_cast<int>(c.group) << " " << static_cast<int>(c.job);
        EXPECT_EQ(man->isRankerA(), c.rank == FusionRank::A);
        EXPECT_EQ(man->isRankerB(), c.rank == FusionRank::B);
        // Unlike the checks for A and B, which match their own class exactly, isRankerD holds for
        // every row of the table, class A included.
        EXPECT_TRUE(man->isRankerD());
    }
    // A child is not ranked even with a leader's title; an adult Warrior without a listed title
    // is of class C.
    EXPECT_EQ(Citizen(4, Group::Knight, Job::KnightCaptain)->RankGroup(), FusionRank::None);
    // The table gives this same pair of institution and job class D, so the C expected below can
    // come only from the Warrior title.
    auto warrior = Citizen(20, Group::Striker, Job::Striker);
    warrior->SetTitles(Bit(Titles::Warrior));
    EXPECT_EQ(warrior->RankGroup(), FusionRank::C);
    EXPECT_TRUE(warrior->isRankerC());
}

// A rank belongs to one institution: SetCompany resets it to -1 on a real change and leaves it
// alone when the group stays the same.
TEST_F(HumanDataStrikerTest, ChangingTheInstitutionDropsTheRank)
{
    auto man = Citizen(20, Group::Gunner, Job::Gunner);
    man->SetRank(5);
    // The change mark is shared by the whole class and may be left over from the setup. It is
    // cleared here so that the check below speaks of SetCompany alone.
    AnimalData::ChangeCancel(false);
    man->SetCompany(Group::Gunner);
    EXPECT_EQ(man->Rank(), 5) << "the same institution changes nothing";
    EXPECT_FALSE(AnimalData::IsChanged());
    // The order matters: the man starts as a gunner and each group differs from the one before it.
    // A repeated group would be no change and would leave the rank at 3.
    for (Group group : {Group::Farmer, Group::People, Group::Royal, Group::Striker}) {
        // The previous pass left the rank at -1. Without a new value the check below would pass
        // even if nothing were dropped.
        man->SetRank(3);
        man->SetCompany(group);
        EXPECT_EQ(man->Company(), group);
        EXPECT_EQ(man->companyGroup(), group);
        EXPECT_EQ(man->Rank(), -1) << static_cast<int>(group);
    }

    // The player joining the royal family completes Royal, but not while the world is made.
    StartTheKingdom();
    auto achievement = std::make_shared<AchievementData>();
    WorldData::SetAchievement(achievement);
    auto player = Citizen(20);
    HumanData::SetPlayerId(player->ManId());
    // The flag is raised around this one call, so the same move into the royal family can be
    // compared with and without it.
    WorldData::SetIsMakingInitialData(true);
    player->SetCompany(Group::Royal);
    WorldData::SetIsMakingInitialData(false);
    EXPECT_FALSE(achievement->IsCompleted(AchievementData::Kind::Royal));
    // The player is already royal from the call above, and setting the same group again does
    // nothing. Leaving first makes the next call a real change.
    player->SetCompany(Group::People);
    player->SetCompany(Group::Royal);
    EXPECT_TRUE(achievement->IsCompleted(AchievementData::Kind::Royal));
}

TEST_F(HumanDataStrikerTest, RankSeatAndInstitutionNames)
{
    auto man = Citizen(20, Group::Gunner, Job::Gunner);
    // The value -1 means no rank and is accepted like any other rank.
    man->SetRank(-1);
    EXPECT_EQ(man->Rank(), -1);
    man->SetRank(7);
    // CompanyRank reads the same value that SetRank stored and Rank returns.
    EXPECT_EQ(man->CompanyRank(), 7);

    struct Case {
        Group group;
        int32_t seat;
        bool named;
    };
    // Seat 4 is shared by the school and by the three groups that have no name here, so a seat of
    // 4 does not tell which institution a citizen belongs to.
    const std::vector<Case> cases = {
        {Group::Knight, 0, true}, {Group::Striker, 1, true}, {Group::Gunner, 2, true}, {Group::Farmer, 3, true},
        {Group::School, 4, true}, {Group::Temple, 4, false}, {Group::People, 4, false}, {Group::Royal, 4, false},
    };
    // One man is moved through the groups while his job stays Gunner, so the seat follows from the
    // institution and not from the title.
    for (const Case& c : cases) {
        man->SetCompany(c.group);
        EXPECT_EQ(man->LeadersGroup(), c.seat) << static_cast<int>(c.group);
        EXPECT_EQ(HumanData::GetGroupName(c.group).has_value(), c.named) << static_cast<int>(c.group);
    }
    EXPECT_EQ(HumanData::GetGroupName(Group::Striker), "Strikers");

    // The list holds raw job values, and one match is enough. After the loop the man belongs to
    // the royal group, so it is his job, Gunner, that matches here. A null list matches nobody.
    const std::vector<uint8_t> leaders = {static_cast<uint8_t>(Job::GunnerMaster), static_cast<uint8_t>(Job::Gunner)};
    EXPECT_TRUE(man->testRankGroup(&leaders));
    EXPECT_FALSE(man->testRankGroup(nullptr));
    const std::vector<uint8_t> others = {static_cast<uint8_t>(Job::GunnerLeader)};
    EXPECT_FALSE(man->testRankGroup(&others));
}

// SetCurrentJob refuses to replace a king's title. For others it stores the new title, keeps the
// former one in the history and completes Royal when the player marries into the crown outside
// world making.
TEST_F(HumanDataStrikerTest, AKingsTitleStaysAndBecomingRoyalCompletesRoyal)
{
    StartTheKingdom();
    auto achievement = std::make_shared<AchievementData>();
    WorldData::SetAchievement(achievement);
    auto king = Citizen(30, Group::Royal, Job::King);
    // Creating the king may have set the shared change mark. It is cleared so that IsChanged below
    // shows whether the refused title touched anything.
    AnimalData::ResetClassState();
    king->SetCurrentJob(static_cast<uint8_t>(Job::People));
    EXPECT_EQ(king->CurrentJob(), static_cast<uint8_t>(Job::King));
    EXPECT_FALSE(AnimalData::IsChanged()) << "nothing happens at all";

    auto player = Citizen(25, Group::Knight, Job::KnightCaptain);
    HumanData::SetPlayerId(player->ManId());
    WorldData::SetIsMakingInitialData(true);
    player->SetCurrentJob(static_cast<uint8_t>(Job::KingHusband));
    WorldData::SetIsMakingInitialData(false);
    EXPECT_EQ(player->CurrentJob(), static_cast<uint8_t>(Job::KingHusband));
    // World making holds back the achievement but not the record: the captain's post is still
    // found in the history after the title has changed.
    EXPECT_TRUE(player->IsHandTitle(static_cast<uint8_t>(Job::KnightCaptain))) << "the history is written";
    EXPECT_FALSE(achievement->IsCompleted(AchievementData::Kind::Royal)) << "not while the world is made";

    // The first player already became KingHusband while the world was made. A fresh captain takes
    // over as player, so the title changes for real with the flag down.
    auto captain = Citizen(25, Group::Knight, Job::KnightCaptain);
    HumanData::SetPlayerId(captain->ManId());
    captain->SetCurrentJob(static_cast<uint8_t>(Job::KingHusband));
    EXPECT_TRUE(AnimalData::IsChanged());
    EXPECT_TRUE(achievement->IsCompleted(AchievementData::Kind::Royal));

    // A citizen without a title record gets one.
    auto bare = Citizen(20);
    // Citizen always creates a title record, so it has to be removed by hand to reach this case.
    HumanDataTestAccess::jobTitle(*bare).reset();
    bare->SetCurrentJob(static_cast<uint8_t>(Job::Gunner));
    EXPECT_EQ(bare->CurrentJob(), static_cast<uint8_t>(Job::Gunner));
}

// The label depends on the king's state as well as on his title, and a former royal post is kept
// apart from the current one.
TEST_F(HumanDataStrikerTest, JobTitleLabelsOfTheLivingKingAndOfAFormerPost)
{
    auto king = Citizen(30, Group::Royal, Job::King);
    EXPECT_EQ(king->JobTitleLabel(), "King-to-be") << "not crowned yet";
    // The title stays King throughout; the critical illness flag alone turns the label from
    // King-to-be to King, without a coronation.
    king->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::Dangerously));
    EXPECT_EQ(king->JobTitleLabel(), "King") << "a critically ill king reads as king";
    EXPECT_FALSE(king->JobTitleOldLabel().has_value());

    // A knight captain keeps the post and records the royal past.
    auto widow = Citizen(30, Group::Knight, Job::KnightCaptain);
    // KingHusbandOld is not taken as a current job. It goes to the old label, so the two labels
    // can show a present post and a past one together.
    widow->SetCurrentJob(static_cast<uint8_t>(Job::KingHusbandOld));
    EXPECT_EQ(widow->CurrentJob(), static_cast<uint8_t>(Job::KnightCaptain));
    EXPECT_EQ(widow->JobTitleOldLabel(), "Former Prince Consort");
    // Without a title record there is no label at all, rather than an empty or default text.
    HumanDataTestAccess::jobTitle(*widow).reset();
    EXPECT_FALSE(widow->JobTitleLabel().has_value());

    widow->SetEnableReload(false);
    EXPECT_FALSE(widow->EnableReload());
}

// Group and text are looked up for one single flag. A mask of several titles is not split up but
// counts as unknown, even when each of its titles is known.
TEST_F(HumanDataStrikerTest, TitleGroupsAndTexts)
{
    struct Case {
        uint32_t flag;
        TitleGroup group;
        const char* text;
    };
    // The last three rows are the inputs without an answer: no flag, two known flags joined, and a
    // bit that belongs to no title.
    const std::vector<Case> cases = {
        {Bit(Titles::DragonSlayer), TitleGroup::Fight, "Dragon Slayer"},
        {Bit(Titles::VoskChild), TitleGroup::Other, "Festival Child"},
        {Bit(Titles::MasterAxe), TitleGroup::Fight, "Master of the Axe"},
        {Bit(Titles::BestWorker), TitleGroup::Job, "Best Worker"},
        {Bit(Titles::MVP), TitleGroup::Job, "Most Valuable Farmer"},
        {Bit(Titles::MasterBishop), TitleGroup::Temple, "High Cleric"},
        {Bit(Titles::FishMaster), TitleGroup::Other, "Fish Master"},
        {0, TitleGroup::Unknown, nullptr},
        {Bit(Titles::Hero) | Bit(Titles::Leaders), TitleGroup::Unknown, nullptr},
        {1u << 20, TitleGroup::Unknown, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HumanData::GetGroupTitle(c.flag), c.group) << c.flag;
        const std::optional<std::string> text = HumanData::GetStringTitle(c.flag);
        EXPECT_EQ(text.has_value(), c.text != nullptr) << c.flag;
        // A mismatch in presence is already reported above. The guard keeps an empty optional or a
        // null expected text from being read.
        if (text && c.text) {
            EXPECT_EQ(*text, c.text);
        }
    }

    auto man = Citizen(20);
    EXPECT_FALSE(man->TitleStringGroup(TitleGroup::Job).has_value());
    man->SetTitles(Bit(Titles::Worker));
    // SetTitles adds to the titles held, so the man now has both Worker and BestWorker. The choice
    // between them goes by flag value, not by the order in which they were given.
    man->SetTitles(Bit(Titles::BestWorker));
    EXPECT_EQ(man->TitleStringGroup(TitleGroup::Job), "Best Worker") << "the lower value comes first";
    EXPECT_FALSE(man->TitleStringGroup(TitleGroup::Temple).has_value());
}

TEST_F(HumanDataStrikerTest, SetTitlesNeverStoresMvpAndClearsTheYearlyOnes)
{
    auto man = Citizen(20);
    AnimalData::ChangeCancel(false);
    man->SetTitles(Bit(Titles::MVP));
    EXPECT_EQ(man->flagTitles(), 0u);
    EXPECT_FALSE(AnimalData::IsChanged()) << "nothing to store";
    // The MVP bit is taken out of the mask and the rest is stored, so one unstorable title does
    // not spoil the call.
    man->SetTitles(Bit(Titles::Hero) | Bit(Titles::Leaders) | Bit(Titles::MVP));
    EXPECT_EQ(man->Titles(), Bit(Titles::Hero) | Bit(Titles::Leaders));
    EXPECT_TRUE(AnimalData::IsChanged());
    // TestTitles asks whether at least one of the given flags is held: Leaders is enough here
    // although Gunner is missing.
    EXPECT_TRUE(man->TestTitles(Bit(Titles::Leaders) | Bit(Titles::Gunner)));
    EXPECT_FALSE(man->TestTitles(Bit(Titles::Gunner)));

    // These join Hero and Leaders from the call above, so six titles are held when the clearing
    // begins.
    man->SetTitles(Bit(Titles::NextSword) | Bit(Titles::Worker) | Bit(Titles::VoskChild) | Bit(Titles::DragonSlayer));
    EXPECT_TRUE(man->IsDragonSlayer());
    EXPECT_TRUE(man->IsVoskChild());
    man->ClearWorkerFlag();
    // Since one held flag would make TestTitles true, a false result for the pair proves that both
    // are gone.
    EXPECT_FALSE(man->TestTitles(Bit(Titles::NextSword) | Bit(Titles::Worker)));
    EXPECT_TRUE(man->IsVoskChild());
    man->clearVoskChild();
    EXPECT_FALSE(man->IsVoskChild());
    // Of the six titles, two went with ClearWorkerFlag and one with clearVoskChild. The remaining
    // three must be untouched.
    EXPECT_EQ(man->Titles(), Bit(Titles::Hero) | Bit(Titles::Leaders) | Bit(Titles::DragonSlayer));
}

// MVP is not stored among the titles but worked out from the farmers' shop man id when it is asked
// for, so it moves as soon as that id changes.
TEST_F(HumanDataStrikerTest, TheFarmersShopManCountsAsMvp)
{
    auto shopMan = Citizen(20, Group::Farmer, Job::FarmerAdmin);
    // This man has the same institution and the same job, which shows that the id decides and not
    // the FarmerAdmin title.
    auto other = Citizen(20, Group::Farmer, Job::FarmerAdmin);
    WorldData::Companys()->Farmers->SetShopManId(ManID(shopMan->ManId()));
    EXPECT_TRUE(shopMan->TestTitles(Bit(Titles::MVP)));
    EXPECT_FALSE(shopMan->TestTitles(Bit(Titles::BestWorker)));
    EXPECT_EQ(shopMan->TitleStringGroup(TitleGroup::Job), "Most Valuable Farmer");
    EXPECT_FALSE(other->TestTitles(Bit(Titles::MVP)));
}

// An achievement is tied to a call of SetTitles that passes exactly one title, and one title may
// complete more than one achievement.
TEST_F(HumanDataStrikerTest, ThePlayerCompletesTheAchievementsOfASingleTitle)
{
    StartTheKingdom();
    auto player = Citizen(20);
    HumanData::SetPlayerId(player->ManId());
    auto achievement = std::make_shared<AchievementData>();
    WorldData::SetAchievement(achievement);
    using Kind = AchievementData::Kind;

    player->SetTitles(Bit(Titles::Hero) | Bit(Titles::Leaders));
    EXPECT_FALSE(achievement->IsCompleted(Kind::DDCWinner)) << "several titles at once complete none";
    EXPECT_FALSE(achievement->IsCompleted(Kind::Assemblyman));
    // The player still holds Hero and Leaders at this point. What counts is that this call passes
    // a single flag, not how many titles are held.
    player->SetTitles(Bit(Titles::SwordMan));
    EXPECT_TRUE(achievement->IsCompleted(Kind::Knight));
    EXPECT_TRUE(achievement->IsCompleted(Kind::MartialArtsOrg));
    player->SetTitles(Bit(Titles::FishMaster));
    EXPECT_TRUE(achievement->IsCompleted(Kind::FishingExpert));

    auto npc = Citizen(20);
    npc->SetTitles(Bit(Titles::TopStudent));
    EXPECT_FALSE(achievement->IsCompleted(Kind::TopSeat)) << "only the player's titles count";
}

TEST_F(HumanDataStrikerTest, TheContestTitleIsGivenOnce)
{
    StartTheKingdom();
    auto player = Citizen(20);
    HumanData::SetPlayerId(player->ManId());
    auto achievement = std::make_shared<AchievementData>();
    WorldData::SetAchievement(achievement);
    auto npc = Citizen(20);

    // Clears the shared change mark before the first award. The player id set above is not lost by
    // this, as the player's achievement below depends on it.
    AnimalData::ResetClassState();
    npc->SetVoskChild();
    EXPECT_TRUE(npc->IsVoskChild());
    EXPECT_TRUE(AnimalData::IsChanged());
    EXPECT_FALSE(achievement->IsCompleted(AchievementData::Kind::VoskChild)) << "only the player's title counts";

    player->SetVoskChild();
    EXPECT_TRUE(player->IsVoskChild());
    EXPECT_TRUE(achievement->IsCompleted(AchievementData::Kind::VoskChild));

    // Held already: nothing at all happens, not even a change mark.
    AnimalData::ResetClassState();
    npc->SetVoskChild();
    EXPECT_FALSE(AnimalData::IsChanged());
    EXPECT_EQ(npc->Titles(), Bit(Titles::VoskChild));
}

// The player passes the check in any case shown here; the player's child passes with true as the
// argument while standing in the player's area.
TEST_F(HumanDataStrikerTest, CheckUpdateCompanyForThePlayerAndThePlayersChildren)
{
    auto player = Citizen(20);
    HumanData::SetPlayerId(player->ManId());
    auto partner = Citizen(20);
    // The id 50 ties the three together: it is the player's marriage id, the child's family id and
    // the id of the family in the world's list.
    auto family = MakeFamily(50, "Home", player->ManId(), partner->ManId());
    WorldData::ListFamilys().push_back(family);
    player->Profile()->SetMarriage(50);
    auto child = AddCitizen("Child", 50, 30 * 3);
    // The child carries the family id already but is also entered in the family's own list of
    // children.
    family->AddChild(child->ManId());
    auto stranger = Citizen(10);

    EXPECT_TRUE(player->checkUpdateCompany(false));
    EXPECT_FALSE(child->checkUpdateCompany(false));
    MoveTo(*player, AreaName::area_castletown_1_1_1F);
    MoveTo(*child, AreaName::area_castletown_1_1_1F);
    // The stranger is put in the same area as the child, so that kinship alone makes the
    // difference between the two results.
    MoveTo(*stranger, AreaName::area_castletown_1_1_1F);
    EXPECT_TRUE(child->checkUpdateCompany(true));
    EXPECT_FALSE(stranger->checkUpdateCompany(true));
    MoveTo(*child, AreaName::area_castletown_1_2_1F);
    EXPECT_FALSE(child->checkUpdateCompany(true)) << "only in the player's area";
}

// Being a striker leader is not enough. The institution and job stay the same between the two
// checks, and changing the family's home alone turns the answer.
TEST_F(HumanDataStrikerTest, IsStrikerHomeByTheTypeOfTheHome)
{
    auto man = Citizen(20, Group::Striker, Job::StrikerLeader);
    auto family = MakeFamily(60, "Stone", man->ManId());
    WorldData::ListFamilys().push_back(family);
    man->Profile()->SetMarriage(60);
    EXPECT_FALSE(man->IsStrikerHome());
    family->ChangeHome(AreaName::area_strikerhome1_1F);
    EXPECT_TRUE(man->IsStrikerHome());
}

} // namespace
} // namespace kingdom::human_data_striker_test
