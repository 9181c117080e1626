// Tests of the temple: who may hold a post, the order in which free posts are taken, the candidate scans, the salaries and the posts emptied on leaving.
#include <gtest/gtest.h>

#include "people/citizen/HumanDataTestAccess.h"

#include "master/MasterItemFusion.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyTemple.h"
#include "society/EarnedPoints.h"
#include "society/KingData.h"
#include "testing/WorldFixture.h"
#include "world/areas/AreaData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::company_temple_test {
namespace {
using Group = HumanData::Group;
using Sex = ProfileData::SexCode;
using Rank = CompanyTemple::TempleRank;
// Kept as uint32_t because SetTitles and TestTitles are handed raw numbers here, not the enum.
constexpr uint32_t Bishop = static_cast<uint32_t>(HumanData::Titles::Bishop);

// Each test starts from the world built by WorldFixture and works on the temple that world owns.
// Citizens are created as plain commoners, and a test then adds only the title, household or job
// it is about.
class CompanyTempleTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        // A borrowed pointer: the world's CompanyData owns the temple, so it is valid only while
        // that object lives.
        temple = WorldData::Companys()->Temples.get();
        // A fatal failure in SetUp makes gtest skip the test body, so no test dereferences a null
        // temple.
        ASSERT_NE(temple, nullptr);
    }

    // A commoner of that age and sex (born into household familyId, 0 for none that exists).
    std::shared_ptr<HumanData> Citizen(const std::string& name, int32_t age, Sex sex, uint32_t familyId = 0,
                                       int32_t extraDays = 0)
    {
        // Age is given in years of 30 days, so age 12 without extra days becomes 360. Without a
        // familyId each citizen gets a birth family number of their own, which keeps two of them
        // from being taken for siblings.
        auto man = AddCitizen(name, familyId == 0 ? nextFamily++ : familyId, age * 30 + extraDays, sex);
        man->Profile()->IncDay();
        man->SetCompany(Group::People);
        HumanDataTestAccess::life(*man) = 3000;
        return man;
    }

    CompanyTemple* temple = nullptr;
    // Starts above the household numbers the tests use (10 to 200), so an automatic birth family
    // does not coincide with one of them.
    uint32_t nextFamily = 900;
};

TEST_F(CompanyTempleTest, FreePostsAreTakenMastersFirst)
{
    // A married woman with a temple title heads the shrine maidens; a single untitled one serves.
    auto husband = Citizen("Husband", 12, Sex::Male);
    auto wife = Citizen("Wife", 11, Sex::Female);
    Household(100, husband, wife);
    // The title has to be set before IsJoin, since it is what opens the master's post to her.
    wife->SetTitles(Bishop);
    auto maiden = Citizen("Maiden", 8, Sex::Female);
    Household(200, maiden);

    // With exeJoin false the answer is yes but no post is filled; the same question with true then
    // fills it.
    ASSERT_TRUE(temple->IsJoin(wife, false));
    EXPECT_EQ(temple->WhoMikoMaster(), 0u) << "only asked";
    ASSERT_TRUE(temple->IsJoin(wife, true));
    ASSERT_TRUE(temple->IsJoin(maiden, true));
    EXPECT_EQ(temple->findRank(wife->ManId()), Rank::MikoMaster);
    EXPECT_EQ(temple->findRank(maiden->ManId()), Rank::MikoSlave);
    EXPECT_EQ(wife->Company(), Group::Temple);
    EXPECT_EQ(wife->CurrentJob(), static_cast<uint8_t>(JobTitle::Index::MikoMaster));
    EXPECT_EQ(maiden->CurrentJob(), static_cast<uint8_t>(JobTitle::Index::Miko));
    // Joining also changes titles: the wife came with Bishop and now has MasterBishop, while the
    // untitled maiden now has Bishop.
    EXPECT_TRUE(wife->TestTitles(static_cast<uint32_t>(HumanData::Titles::MasterBishop)));
    EXPECT_TRUE(maiden->TestTitles(Bishop));
    EXPECT_EQ(maiden->HomeArea(), AreaData::MikoHomes()) << "a servant moves into the temple home";

    // Both miko posts are taken: a third woman finds none.
    auto late = Citizen("Late", 8, Sex::Female);
    // Both priest posts are still empty at this point, so the refusal also shows that a woman is
    // not put into a man's post.
    EXPECT_FALSE(temple->IsJoin(late, true));
    EXPECT_EQ(late->Company(), Group::People);
}

TEST_F(CompanyTempleTest, TheHeirsFamilyAndRankedFarmersNeverServe)
{
    // Three generations are built: household 10 (king and queen), household 20 (their son and his
    // wife) and household 30 (the son's daughter and her husband). Each row of the table then
    // stands for another way of being tied to the heir.
    auto king = Citizen("King", 20, Sex::Male);
    auto queen = Citizen("Queen", 19, Sex::Female);
    Household(10, king, queen);
    auto heir = Citizen("Heir", 14, Sex::Male, 10);
    // The citizen's birth family and the family's list of children are separate records, so both
    // are set for a parent-child link.
    WorldData::FindFamily(10)->AddChild(heir->ManId());
    auto heirWife = Citizen("HeirWife", 14, Sex::Female);
    Household(20, heir, heirWife);
    auto granddaughter = Citizen("Granddaughter", 7, Sex::Female, 20);
    WorldData::FindFamily(20)->AddChild(granddaughter->ManId());
    auto sonInLaw = Citizen("SonInLaw", 8, Sex::Male);
    Household(30, sonInLaw, granddaughter);
    Crown(king);
    // Guards the premise: were someone else the heir, the refusals below would prove nothing about
    // the heir's family.
    ASSERT_EQ(Info().KingData()->PrinceData(), heir);

    auto farmerA = Citizen("FarmerA", 9, Sex::Male);
    farmerA->SetCompany(Group::Farmer);
    farmerA->SetCurrentJob(static_cast<uint8_t>(JobTitle::Index::FarmerLeader));
    auto farmerB = Citizen("FarmerB", 9, Sex::Male);
    farmerB->SetCompany(Group::Farmer);
    farmerB->SetCurrentJob(static_cast<uint8_t>(JobTitle::Index::FarmerCaretakers));
    auto commoner = Citizen("Commoner", 9, Sex::Male);

    struct Case {
        const char* who;
        HumanData* man;
        bool passes;
    };
    // The raw pointers stay valid because the shared pointers above outlive the table. The
    // commoner is the row that must pass, so a checker that refused everybody would be caught.
    const std::vector<Case> cases = {
        {"heir", heir.get(), false},
        {"heir's wife", heirWife.get(), false},
        {"heir's daughter", granddaughter.get(), false},
        {"heir's son-in-law", sonInLaw.get(), false},
        {"farmer of rank group A", farmerA.get(), false},
        {"commoner", commoner.get(), true},
        {"nobody", nullptr, false},
    };
    // Confirms that the FarmerLeader job really puts farmerA in rank group A, the only thing that
    // should bar him.
    ASSERT_EQ(farmerA->RankGroup(), FusionRank::A);
    for (const Case& c : cases) {
        EXPECT_EQ(CompanyTemple::templeJobChecker(c.man), c.passes) << c.who;
    }
    ASSERT_NE(farmerB->RankGroup(), FusionRank::A);
    EXPECT_TRUE(CompanyTemple::templeJobChecker(farmerB.get())) << "a farmer of another rank group may";

    WorldData::FindFamily(30)->ChangeHome(AreaData::KingHomes());
    // Lodger has the age, sex and group of the commoner who passed and no tie to the heir, so his
    // home is what must refuse him.
    auto lodger = Citizen("Lodger", 9, Sex::Male);
    Household(40, lodger)->ChangeHome(AreaData::KingHomes());
    EXPECT_FALSE(CompanyTemple::templeJobChecker(lodger.get())) << "nobody from the king's house";
}

TEST_F(CompanyTempleTest, KillEmptiesThePostAndTellsAServantApart)
{
    auto master = Citizen("Master", 12, Sex::Male);
    master->SetTitles(Bishop);
    auto servant = Citizen("Servant", 7, Sex::Male);
    ASSERT_TRUE(temple->IsJoin(master, true));
    ASSERT_TRUE(temple->IsJoin(servant, true));
    ASSERT_EQ(temple->WhoPriestSlave(), servant->ManId());
    // The joins may have set the flag, and a new temple starts out changed; clearing it lets the
    // next check prove that Kill itself sets it.
    temple->SetIsChanged(false);

    EXPECT_FALSE(temple->Kill(Citizen("Nobody", 9, Sex::Male).get()));
    EXPECT_TRUE(temple->IsChanged()) << "changed even without a post";
    EXPECT_TRUE(temple->Kill(servant.get()));
    EXPECT_EQ(temple->WhoPriestSlave(), 0u);
    // False does not mean that nothing happened: a master's post and no post at all give the same
    // answer, so the emptied post is checked separately.
    EXPECT_FALSE(temple->Kill(master.get()));
    EXPECT_EQ(temple->WhoPriestMaster(), 0u);
}

TEST_F(CompanyTempleTest, MasterCandidatesPreferTheSingleAndTheOlderOverTheYoung)
{
    // Oldest first: a married 15-year-old and then a single 8-year-old graduate: the elder stays.
    auto elder = Citizen("Elder", 15, Sex::Male);
    Household(100, elder, Citizen("ElderWife", 15, Sex::Female));
    auto young = Citizen("Young", 8, Sex::Male);
    // The braces copy the shared pointers, not the citizens, so the titles reach elder and young
    // themselves.
    for (auto& man : {elder, young}) {
        man->SetTitles(Bishop);
    }
    EXPECT_EQ(temple->ScanNewPriestMasterCandidate(), elder);

    // Under prime age the single one is taken even after older married candidates.
    Kill(elder);
    // Young is still alive, single and titled, so the list by age is Married 10, Single 9, Young
    // 8. The married man is passed over and the first single one, aged 9, is taken before the
    // younger single one.
    auto married = Citizen("Married", 10, Sex::Male);
    Household(200, married, Citizen("MarriedWife", 10, Sex::Female));
    auto single = Citizen("Single", 9, Sex::Male);
    for (auto& man : {married, single}) {
        man->SetTitles(Bishop);
    }
    EXPECT_EQ(temple->ScanNewPriestMasterCandidate(), single);
}

TEST_F(CompanyTempleTest, ServantCandidatesPreferTheYoungestUntitled)
{
    auto only = Citizen("Only", 9, Sex::Female);
    // The choice is random, so one draw would prove little. With the random branch used 40 % of
    // the time, the chance that 20 draws never reach it is about 0.00004.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(temple->ScanNewMikoSlaveCandidate(), only);
    }
    // At 6 she is younger than Youngest at 7, so a choice by age alone would take her; only the
    // missing title puts the others first.
    auto titled = Citizen("Titled", 6, Sex::Female);
    titled->SetTitles(Bishop);
    auto youngest = Citizen("Youngest", 7, Sex::Female);
    int youngestCount = 0;
    for (int i = 0; i < 200; ++i) {
        const auto chosen = temple->ScanNewMikoSlaveCandidate();
        ASSERT_NE(chosen, titled) << "an untitled candidate exists";
        youngestCount += chosen == youngest ? 1 : 0;
    }
    // Two untitled women remain, so if the random 40 % is shared evenly the youngest gets 60 + 20
    // = 80 %, about 160 of 200 draws. The limit of 120 leaves ample room for chance.
    EXPECT_GE(youngestCount, 120) << "the youngest at least 60 % of the time";
}

TEST_F(CompanyTempleTest, PayrollByPost)
{
    auto master = Citizen("Master", 12, Sex::Male);
    master->SetTitles(Bishop);
    auto servant = Citizen("Servant", 8, Sex::Female);
    auto nobody = Citizen("Nobody", 8, Sex::Male);
    ASSERT_TRUE(temple->IsJoin(master, true));
    ASSERT_TRUE(temple->IsJoin(servant, true));
    ASSERT_EQ(temple->WhoPriestMaster(), master->ManId());
    // The untitled servant lands in the apprentice's post although the MikoMaster post is empty,
    // so trying masters first does not promote somebody without a title.
    ASSERT_EQ(temple->WhoMikoSlave(), servant->ManId());
    struct Case {
        std::shared_ptr<HumanData> man;
        int32_t points, pay;
    };
    // The expected pay is 40,000 + 1,234 = 41,234 for the master, 20,000 + 1.2 x 1,000 = 21,200
    // for the servant, and 0 without a post.
    for (const Case& c : {Case{master, 1234, 41234}, Case{servant, 1000, 21200}, Case{nobody, 1000, 0}}) {
        HumanDataTestAccess::jobPoint(*c.man) = EarnedPoints(c.points, c.points);
        // Starting from zero makes the money afterwards equal to the payment, which shows that
        // CalcPayroll pays the salary as well as returning it.
        HumanDataTestAccess::money(*c.man) = 0;
        EXPECT_EQ(temple->CalcPayroll(c.man.get()), c.pay) << c.man->Name().value_or("");
        EXPECT_EQ(c.man->Money(), c.pay);
    }
}

TEST_F(CompanyTempleTest, HandingOnAServantPostNeedsAFreeHouse)
{
    auto servant = Citizen("Servant", 8, Sex::Female);
    Household(200, servant);
    ASSERT_TRUE(temple->IsJoin(servant, true));
    ASSERT_EQ(servant->HomeArea(), AreaData::MikoHomes());
    auto next = Citizen("Next", 7, Sex::Female);
    next->SetTitles(Bishop);

    auto man = Citizen("Man", 7, Sex::Male);
    EXPECT_FALSE(temple->ChangeNextGeneration(servant, man)) << "not of the same sex";
    EXPECT_EQ(temple->WhoMikoSlave(), servant->ManId()) << "nothing changed";
    // The servant lives in the temple home and must move out. Offering a single house makes her
    // new address predictable.
    WorldData::SetAreaFreeHouseNormal(std::vector<AreaName>{AreaName::area_castletown_1_2_1F});
    ASSERT_TRUE(temple->ChangeNextGeneration(servant, next));
    // The successor does not simply inherit the post: she is placed like any newcomer, masters
    // first, so the servant's post ends up empty.
    EXPECT_EQ(temple->WhoMikoMaster(), next->ManId()) << "a titled newcomer takes the free master's post";
    EXPECT_EQ(temple->WhoMikoSlave(), 0u);
    EXPECT_EQ(servant->Company(), Group::People);
    EXPECT_EQ(servant->HomeArea(), AreaName::area_castletown_1_2_1F);
}

} // namespace
} // namespace kingdom::company_temple_test
