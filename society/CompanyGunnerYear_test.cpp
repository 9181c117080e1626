// Tests of the gunners' and farmers' year: the desk's daily ceiling, automatic candidates, the sorting days with the shop man, and the gunner leader's house on the new year.
#include <gtest/gtest.h>

#include "core/resources/ResourceLoad.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyGunner.h"
#include "society/EarnedPoints.h"
#include "testing/WorldFixture.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::company_gunner_year_test {
namespace {
using Group = HumanData::Group;
using Humans = std::vector<std::shared_ptr<HumanData>>;

// Gives each test a fresh world and plain pointers to its two companies. The world's company data
// owns them, so the pointers must not outlive the fixture's world.
class GunnerYearTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        gunners = WorldData::Companys()->Gunners.get();
        farmers = WorldData::Companys()->Farmers.get();
    }

    // The default year 195 is neither a cup year nor the year before one, so the cup rules stay
    // out of a test unless it names another year. Days count from 0.
    void SetDay(int32_t day, int32_t year = 195)
    {
        Info().Today()->Set(GameDate(year, day, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    }

    // AddCitizen takes the age in days, 30 to a year: age 20 becomes 600. Both figures of each
    // EarnedPoints get the same value, so a sort gives the same order whichever of the two it
    // reads.
    std::shared_ptr<HumanData> Citizen(const std::string& name, Group group, int32_t explore = 0, int32_t job = 0,
                                       uint32_t familyId = 0, int32_t age = 20)
    {
        auto man = AddCitizen(name, familyId, age * 30);
        man->Profile()->IncDay();
        man->SetCompany(group);
        HumanDataTestAccess::explorePoint(*man) = EarnedPoints(explore, explore);
        HumanDataTestAccess::jobPoint(*man) = EarnedPoints(job, job);
        return man;
    }

    // Writes the list directly, because AddCandidate would refuse on days outside the application
    // period. The list starts anew on each call, so the counts of successive cases do not add up.
    void Candidates(int32_t count)
    {
        gunners->RankCandidate().emplace();
        for (int32_t i = 0; i < count; ++i) {
            gunners->RankCandidate()->emplace_back(ManID(Citizen("C" + std::to_string(i), Group::People)));
        }
    }

    CompanyGunner* gunners = nullptr;
    CompanyFarmer* farmers = nullptr;
};

TEST_F(GunnerYearTest, TheDesksCeilingByDay)
{
    // Year 192 is the year before a cup year, 193 a cup year.
    struct Case {
        int32_t year;
        int32_t day;
        int32_t candidates;
        bool open;
    };
    // The cases stand on both sides of each ceiling: 4 and 5 on day 28, 11 and 12 on day 29, 15
    // and 16 on day 0. Around the cup even an empty list is refused, which shows that the day is
    // closed and not merely full.
    const Case cases[] = {
        {195, 28, 4, true},  {195, 28, 5, false}, {195, 29, 5, true},  {195, 29, 11, true}, {195, 29, 12, false},
        {195, 0, 15, true},  {195, 0, 16, false}, {193, 0, 0, false},  {192, 28, 0, false}, {192, 29, 0, false},
        {195, 1, 0, false},  {195, 27, 0, false},
    };
    for (const Case& c : cases) {
        Candidates(c.candidates);
        SetDay(c.day, c.year);
        EXPECT_EQ(gunners->TestCandidateLimitDaily(), c.open)
            << "year " << c.year << " day " << c.day << " with " << c.candidates << " candidates";
    }
}

TEST_F(GunnerYearTest, AutoCandidatePrefersCommonersAndStopsAtFour)
{
    SetDay(1);
    Humans commoners;
    // Five commoners make the random draw predictable: the four rounds see 5, 4, 3 and 2 of them,
    // so the pool never widens to the knights.
    for (int32_t i = 0; i < 5; ++i) {
        commoners.push_back(Citizen("P" + std::to_string(i), Group::People));
    }
    Humans knights{Citizen("K0", Group::Knight), Citizen("K1", Group::Knight), Citizen("K2", Group::Knight)};
    auto pc = Citizen("Pc", Group::People);
    // The player is a commoner as well and would belong to the preferred pool if AutoCandidate did
    // not leave the player out.
    HumanData::SetPlayerId(pc->ManId());
    Citizen("Striker", Group::Striker);
    gunners->AutoCandidate();
    ASSERT_EQ(gunners->CountCandidateList(), 4);
    for (const auto& man : gunners->GetCandidateList()) {
        EXPECT_EQ(man->Company(), Group::People);
        EXPECT_NE(man, pc) << "the player applies himself";
    }

    SetDay(1, 193);
    // Emptied first, since the four candidates from above would stop the loop even without the
    // cup-year check.
    gunners->RankCandidate().emplace();
    gunners->AutoCandidate();
    EXPECT_EQ(gunners->CountCandidateList(), 0) << "nobody applies in a cup year";
}

TEST_F(GunnerYearTest, WithOneCommonerEveryQualifiedCitizenMayBeDrawn)
{
    SetDay(1);
    auto commoner = Citizen("P", Group::People);
    // Five citizens qualify and four are drawn. One commoner can take at most one place, so at
    // least three knights get in whatever the random numbers are.
    Humans knights{Citizen("K0", Group::Knight), Citizen("K1", Group::Knight), Citizen("K2", Group::Knight),
                   Citizen("K3", Group::Knight)};
    gunners->AutoCandidate();
    EXPECT_EQ(gunners->CountCandidateList(), 4);
    int32_t knightsTaken = 0;
    for (const auto& man : gunners->GetCandidateList()) {
        knightsTaken += man->Company() == Group::Knight ? 1 : 0;
    }
    EXPECT_GE(knightsTaken, 3);
}

TEST_F(GunnerYearTest, SortingDaysRankTheCandidatesAndNameTheShopMan)
{
    SetDay(28);
    auto gunner = Citizen("Gunner", Group::Gunner, 10);
    gunners->AddMember(gunner);
    auto applicant = Citizen("Applicant", Group::People, 500);
    // The applicant is put on the list directly; SortGunner resolves the ids through
    // GetCandidateList.
    gunners->RankCandidate()->emplace_back(ManID(applicant));
    gunners->SortGunner({});
    EXPECT_EQ(gunners->CountCandidateList(), 0) << "the candidates start again";
    EXPECT_EQ(Ids(gunners->NextMembers()), Ids(Humans{gunner, applicant}));

    Humans farmersNow;
    // The points run from 100 to 113 against the order of joining, so F13 has the most points but
    // stands last, at index 13. He gets the stall, which leaves the first place of next year to
    // F12 with 112.
    for (int32_t i = 0; i < 14; ++i) {
        farmersNow.push_back(Citizen("F" + std::to_string(i), Group::Farmer, 0, 100 + i));
        farmers->Add(farmersNow.back());
    }
    farmers->SortFarm({});
    EXPECT_EQ(farmers->ShopMan(), farmersNow[13]) << "the only one below the upper thirteen";
    EXPECT_TRUE(farmersNow[13]->TestTitles(static_cast<uint32_t>(HumanData::Titles::MVP)));
    EXPECT_EQ(farmers->NextMembers().front(), farmersNow[12]) << "the best by job points leads next year";

    // A separate company without members, given a shop man beforehand so that the sort has
    // something to clear.
    CompanyFarmer empty;
    empty.SetShopManId(ManID(farmersNow[0]));
    empty.SortFarm({});
    EXPECT_EQ(empty.ShopMan(), nullptr) << "no second tier: the stall closes";
}

// The shipped area table: the gunner leader's house with the master's household and lodgers.
class GunnerYearHouseTest : public GunnerYearTest {
protected:
    void SetUp() override
    {
        // The resource root and the loader must stand before the area table is first used, so they
        // come ahead of the reset and of the base set-up.
        engine::Resources::SetRoot("");
        engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
        AreaData::Reset();
        GunnerYearTest::SetUp();
        house = AreaData::GunnerLeaderHomes();
        ASSERT_TRUE(AreaNameExt::IsEnable(house));
    }
    void TearDown() override
    {
        // Reset again, so that the next test does not start with this fixture's area data.
        AreaData::Reset();
        GunnerYearTest::TearDown();
    }

    // As a member it exists before SetUp creates the GameSystem object and is destroyed only after
    // TearDown.
    engine::Runtime runtime;
    AreaName house = AreaName::unknown;
};

TEST_F(GunnerYearHouseTest, LodgersLeaveTheLeadersHouseAndTheMastersChildStays)
{
    auto master = Citizen("Master", Group::Gunner, 0, 0, 901, 40);
    auto wife = Citizen("Wife", Group::People, 0, 0, 902, 40);
    auto home = Household(300, master, wife);
    home->ChangeHome(house);
    // The son's family id is the number of the master's household, 300; together with AddChild
    // this gives the parent link asserted below.
    auto son = Citizen("Son", Group::People, 0, 0, 300, 18);
    home->AddChild(son->ManId());
    auto lodger = Citizen("Lodger", Group::People, 0, 0, 904);
    Household(400, lodger)->ChangeHome(house);
    // The knight has no tie to the master either, so only his group keeps him out of the lodgers
    // that GoOutGunTopHouse gathers.
    auto knight = Citizen("Knight", Group::Knight, 0, 0, 905);
    Household(500, knight)->ChangeHome(house);

    ASSERT_TRUE(son->IsParentID(master->ManId()));
    // The first call runs before the master is ranked: the lodger is found, but with no leader to
    // compare him with the method stops.
    gunners->GoOutGunTopHouse();
    EXPECT_EQ(lodger->HomeArea(), house) << "without a gunner master nobody is sent away";

    gunners->AddMember(master);
    gunners->GoOutGunTopHouse();
    EXPECT_EQ(son->HomeArea(), house);
    EXPECT_EQ(wife->HomeArea(), house);
    EXPECT_NE(lodger->HomeArea(), house);
    EXPECT_TRUE(AreaNameExt::IsEnable(lodger->HomeArea()));
    EXPECT_EQ(knight->HomeArea(), house) << "only commoners are sent away";
}

} // namespace
} // namespace kingdom::company_gunner_year_test
