// Tests of the yearly payroll: each institution's formula, the royal rules, who is paid and what the player is told.
#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/EarnedPoints.h"
#include "society/KingData.h"
#include "testing/WorldFixture.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::company_data_payroll_test {
namespace {
using Group = HumanData::Group;
using Job = JobTitle::Index;

class PayrollTest : public testing::WorldFixture {
protected:
    // Builds a citizen whose salary depends only on the arguments. Job::Unknown leaves the current
    // job untouched, and the points are written last, so the figures hold whatever joining the
    // company or taking the job did.
    std::shared_ptr<HumanData> Worker(const std::string& name, Group group, Job job, int32_t jobPoints,
                                      int32_t explorePoints, int32_t age = 20, uint32_t familyId = 0)
    {
        auto man = AddCitizen(name, familyId, age * 30);
        man->Profile()->IncDay();
        man->SetCompany(group);
        if (job != Job::Unknown) {
            man->SetCurrentJob(static_cast<uint8_t>(job));
        }
        HumanDataTestAccess::jobPoint(*man) = EarnedPoints(jobPoints, jobPoints);
        HumanDataTestAccess::explorePoint(*man) = EarnedPoints(explorePoints, explorePoints);
        return man;
    }
};

// Each worker is made the player in turn, because CalcPayroll returns the player's pay alone. The
// purse is compared as well, so a sum that is reported but not paid would fail.
TEST_F(PayrollTest, EachInstitutionPaysByItsFormula)
{
    struct Case {
        const char* who;
        Group group;
        Job job;
        int32_t job_points;
        int32_t explore_points;
        int32_t pay;
    };
    // The knights' figures can be traced through the rates of PayMartialSalary: the captain gets
    // 20000 + 1000 + 800, the heavy knight 15000 + 1100 + 600, the light knight 10000 + 1200 +
    // 400. The commoner's 3 points give 3.6, cut to 3. The chairperson without points shows the
    // bare base.
    const Case cases[] = {
        {"knight captain", Group::Knight, Job::KnightCaptain, 1000, 100, 21800},
        {"knight chairperson", Group::Knight, Job::Chairperson, 0, 0, 20000},
        {"heavy knight", Group::Knight, Job::KnightHeavy, 1000, 100, 16700},
        {"light knight", Group::Knight, Job::KnightLight, 1000, 100, 11600},
        {"gunner leader", Group::Gunner, Job::GunnerLeader, 1000, 0, 1100},
        {"idle gunner leader", Group::Gunner, Job::GunnerLeader, 0, 0, 0},
        {"gunner master", Group::Gunner, Job::GunnerMaster, 10, 10, 90},
        {"gunner", Group::Gunner, Job::Gunner, 10, 10, 52},
        {"farmer admin", Group::Farmer, Job::FarmerAdmin, 0, 0, 2500},
        {"caretaker", Group::Farmer, Job::FarmerCaretakers, 1000, 0, 7750},
        {"sub-leader", Group::Farmer, Job::FarmerSubLeader, 100, 0, 10300},
        {"commoner", Group::People, Job::Unknown, 3, 0, 3},
        {"traveller", Group::Traveler, Job::Unknown, 1000, 1000, 0},
        {"student", Group::School, Job::Unknown, 1000, 1000, 0},
    };
    for (const Case& c : cases) {
        auto man = Worker(c.who, c.group, c.job, c.job_points, c.explore_points);
        HumanData::SetPlayerId(man->ManId());
        const int32_t before = man->Money();
        EXPECT_EQ(WorldData::Companys()->CalcPayroll(), c.pay) << c.who;
        EXPECT_EQ(man->Money() - before, c.pay) << c.who;
        // The payroll passes over the dead, so this leaves the next round with one worker to pay.
        Kill(man);
    }
}

// With the heavy knight's post the pay is 15000 + 1100. Once the post is taken away the Warrior
// title alone still brings the third post's terms, 10000 + 1200.
TEST_F(PayrollTest, AWarriorIsPaidAsAThirdPost)
{
    auto man = Worker("Warrior", Group::Knight, Job::KnightHeavy, 1000, 0);
    man->SetTitles(static_cast<uint32_t>(HumanData::Titles::Warrior));
    HumanData::SetPlayerId(man->ManId());
    EXPECT_EQ(WorldData::Companys()->CalcPayroll(), 16100) << "the heavy knight's post comes first";
    man->SetCurrentJob(static_cast<uint8_t>(Job::Unknown));
    EXPECT_EQ(WorldData::Companys()->CalcPayroll(), 11200);
}

// The king's household in its home; a cousin of the crown living elsewhere.
TEST_F(PayrollTest, RoyalsArePaidAsRoyalsOnlyInTheKingsHome)
{
    // The king and consort start in families of their own and are joined in household 300. The
    // child is created afterwards with that family number, and the home checks below confirm that
    // it shares the king's house while the cousin does not.
    auto king = Worker("King", Group::Royal, Job::Unknown, 1000, 0, 30, 901);
    auto consort = Worker("Consort", Group::Royal, Job::KingHusband, 1000, 0, 30, 902);
    Household(300, king, consort)->ChangeHome(AreaName::area_castletown_1_1_1F);
    auto child = Worker("Child", Group::Royal, Job::KingChild, 1000, 0, 20, 300);
    auto cousin = Worker("Cousin", Group::Royal, Job::KingChild, 1000, 0, 20, 903);
    Household(400, cousin)->ChangeHome(AreaName::area_castletown_1_1_2F);
    ASSERT_EQ(child->HomeArea(), king->HomeArea());
    ASSERT_NE(cousin->HomeArea(), king->HomeArea());

    // Without a king every royal is paid as a commoner.
    const auto paid = [&](const std::shared_ptr<HumanData>& man) {
        // Every call runs a full payroll, so the purses of all royals grow each time. Only the
        // returned amount is compared, which is why the order of the calls does not disturb the
        // figures.
        HumanData::SetPlayerId(man->ManId());
        return WorldData::Companys()->CalcPayroll();
    };
    EXPECT_EQ(paid(consort), 1200);
    EXPECT_EQ(paid(child), 1200);

    Crown(king);
    king->SetCurrentJob(static_cast<uint8_t>(Job::King));
    // With 1000 job points each, the king gets 100000 + 1000, the consort 40000 + 1000 and the
    // child 20000 + 1200. The cousin falls back to the commoner's 1.2 rate, the same 1200 the
    // others had before the crowning.
    EXPECT_EQ(paid(king), 101000);
    EXPECT_EQ(paid(consort), 41000);
    EXPECT_EQ(paid(child), 21200);
    EXPECT_EQ(paid(cousin), 1200) << "outside the king's home";
    consort->SetCurrentJob(static_cast<uint8_t>(Job::KingHusbandOld));
    EXPECT_EQ(paid(consort), 41000) << "the former consort's title counts too";
}

// All four have the same 1000 points and the same group, so the difference in pay comes only from
// age, death or the arena mark. The adult's 1200 shows that the payroll did run although it
// returned 0 for the player.
TEST_F(PayrollTest, OnlyLivingAdultsOutsideTheArenaArePaid)
{
    auto child = Worker("Child", Group::People, Job::Unknown, 1000, 0, 4);
    auto dead = Worker("Dead", Group::People, Job::Unknown, 1000, 0);
    Kill(dead);
    auto opponent = Worker("Opponent", Group::People, Job::Unknown, 1000, 0);
    opponent->SetIsEnemyPvP(true);
    auto adult = Worker("Adult", Group::People, Job::Unknown, 1000, 0);
    HumanData::SetPlayerId(child->ManId());

    EXPECT_EQ(WorldData::Companys()->CalcPayroll(), 0) << "the player is a child";
    EXPECT_EQ(child->Money(), 0);
    EXPECT_EQ(dead->Money(), 0);
    EXPECT_EQ(opponent->Money(), 0);
    EXPECT_EQ(adult->Money(), 1200);
}

// The null calls check the conversion alone: fractions are dropped toward zero, so -0.5 becomes 0,
// and sums beyond the integer range stop at its ends.
TEST_F(PayrollTest, SalariesTruncateAndSaturate)
{
    EXPECT_EQ(CompanyData::PaySalary(nullptr, 3.99f), 3);
    EXPECT_EQ(CompanyData::PaySalary(nullptr, -0.5f), 0);
    EXPECT_EQ(CompanyData::PaySalary(nullptr, 1e12f), 2147483647);
    // The lowest int32_t is written as a subtraction because 2147483648 does not fit an int before
    // the minus sign is applied.
    EXPECT_EQ(CompanyData::PaySalary(nullptr, -1e12f), -2147483647 - 1);
    auto man = Worker("Man", Group::People, Job::Unknown, 0, 0);
    EXPECT_EQ(CompanyData::PaySalary(man, 0.9f), 0);
    EXPECT_EQ(man->Money(), 0) << "nothing below 1 is paid";
}

} // namespace
} // namespace kingdom::company_data_payroll_test
