// Tests of the rankings' year: the promotion and relegation between the tiers and the candidates, the gunners' chief at the top, and the new year's jobs and houses.
#include <gtest/gtest.h>

#include "core/resources/ResourceLoad.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyGunner.h"
#include "society/EarnedPoints.h"
#include "society/RankManager.h"
#include "testing/WorldFixture.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::rank_manager_year_test {
namespace {
using Group = HumanData::Group;
using Humans = std::vector<std::shared_ptr<HumanData>>;
using Job = JobTitle::Index;
// Builds small rankings with known points, runs the yearly swap or the new year on them, and
// compares the resulting order, titles, jobs and homes. RankYearTest supplies the citizens and the
// calendar; the swap tests use a manager of their own, while the new year tests work on the
// world's companies, because SetupNewYear looks up the chief and the citizens there. RankHouseTest
// adds the real area table for the rules on homes and prices.
constexpr uint32_t Title(enum HumanData::Titles t) { return static_cast<uint32_t>(t); }
constexpr auto Explore = WorldData::SortType::ExplorePointYearDescendingOrder;

class RankYearTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        SetDay(28);
    }

    // Tests set day 0 of a later year before calling SetupNewYear; the year matters, as it decides
    // whether the gunners keep next year's ranking.
    void SetDay(int32_t day, int32_t year = 195)
    {
        Info().Today()->Set(GameDate(year, day, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    }

    std::shared_ptr<HumanData> Citizen(const std::string& name, Group group, int32_t explore, int32_t job = 0)
    {
        auto man = AddCitizen(name, 0, 20 * 30);
        man->Profile()->IncDay();
        man->SetCompany(group);
        // Both values of the points are set alike, so the sort order does not depend on which of
        // them is read.
        HumanDataTestAccess::explorePoint(*man) = EarnedPoints(explore, explore);
        HumanDataTestAccess::jobPoint(*man) = EarnedPoints(job, job);
        return man;
    }

    // Gunners at those positions, each with the explore points given.
    Humans Place(RankManager& rank, int32_t first, std::initializer_list<int32_t> points, const std::string& prefix)
    {
        // Returned in position order: element i stands at first + i, whatever its points. A start
        // above zero leaves a gap below, which the tests use to fill the second tier alone.
        Humans placed;
        int32_t position = first;
        for (const int32_t explore : points) {
            auto man = Citizen(prefix + std::to_string(position), Group::Gunner, explore);
            rank.Current().insert_or_assign(position++, ManID(man));
            placed.push_back(man);
        }
        return placed;
    }

    static std::vector<uint32_t> NextIds(const RankManager& rank) { return Ids(rank.NextMembers()); }
    static std::vector<uint32_t> Concat(std::initializer_list<Humans> parts)
    {
        std::vector<uint32_t> ids;
        for (const Humans& part : parts) {
            for (const auto& man : part) {
                ids.push_back(man->ManId());
            }
        }
        return ids;
    }
};

// Traced with tiers of 4 and 12: A holds 90 and 50, fewer than the 3 that may stay, so nobody
// drops. B sorts to 70, 60, 40, 20, 10; its first two fill A, and the other three follow as the
// second tier.
TEST_F(RankYearTest, AShortTopTierRelegatesNobodyAndTakesTheBestOfTheSecond)
{
    RankManager rank;
    Humans a = Place(rank, 0, {50, 90}, "A");
    Humans b = Place(rank, 4, {10, 70, 40, 60, 20}, "B");
    // The empty list matters: passing no list would let every eligible citizen in as a candidate.
    const auto first = rank.SwapRanker(Explore, 4, 1, 12, 2, Humans{}, {});
    EXPECT_EQ(first, b[1]) << "the best of the second tier before the swap";
    EXPECT_EQ(NextIds(rank), Concat({{a[1], a[0], b[1], b[3]}, {b[2], b[4], b[0]}}));
    EXPECT_TRUE(a[1]->TestTitles(Title(HumanData::Titles::MasterGun)));
    // The two and five members placed above, since the swap writes only next year's ranking.
    EXPECT_EQ(rank.Current().size(), 7u) << "this year's ranking stays";
}

// Both tiers start full. In each case the member with 100 points drops out of A and the one with
// 95 rises, so B is back at twelve, and up to two of its worst give way to candidates.
TEST_F(RankYearTest, TheExchangeWithTheCandidates)
{
    struct Case {
        const char* name;
        int32_t candidates;
        size_t dropped;
    };
    const Case cases[] = {{"no candidates: the second tier keeps its size", 0, 0},
                          {"one candidate takes the worst place", 1, 1},
                          {"at most two are dropped", 3, 2}};
    for (const Case& c : cases) {
        RankManager rank;
        Humans a = Place(rank, 0, {400, 300, 200, 100}, "A");
        Humans b = Place(rank, 4, {95, 90, 85, 80, 75, 70, 65, 60, 55, 50, 45, 40}, "B");
        Humans candidates;
        for (int32_t i = 0; i < c.candidates; ++i) {
            // Candidates outscore every member and are already in descending order, so candidate i
            // is the i-th to be taken; even so they enter at the bottom of the second tier, not at
            // the top.
            candidates.push_back(Citizen("C" + std::to_string(i), Group::People, 1000 - i));
        }
        rank.SwapRanker(Explore, 4, 1, 12, 2, candidates, {});
        const Humans next = rank.NextMembers();
        ASSERT_EQ(next.size(), 16u) << c.name;
        EXPECT_EQ(Ids({next.begin(), next.begin() + 4}), Concat({{a[0], a[1], a[2], b[0]}})) << c.name;
        EXPECT_EQ(next[4], a[3]) << c.name << ": the relegated one heads the second tier";
        for (size_t i = 0; i < c.dropped; ++i) {
            // Newcomers close the ranking of sixteen: one candidate stands at 15, two at 14 and
            // 15.
            EXPECT_EQ(next[16 - c.dropped + i], candidates[i]) << c.name;
            EXPECT_TRUE(candidates[i]->TestTitles(Title(HumanData::Titles::NextGunner))) << c.name;
        }
        // The old second tier ends just before the newcomers. With two dropped, index 13 holds
        // b[9], because b[10] and b[11] were removed.
        EXPECT_EQ(next[15 - c.dropped], b[11 - c.dropped]) << c.name << ": the last kept of the tier";
        // The third candidate finds the ranking full at sixteen and so is neither ranked nor given
        // the title.
        if (c.candidates > static_cast<int32_t>(c.dropped)) {
            EXPECT_FALSE(candidates.back()->TestTitles(Title(HumanData::Titles::NextGunner))) << c.name;
        }
    }
}

// No candidate list is passed, so the knight and the child are both found by the open search and
// have to be kept out by testNextKnight.
TEST_F(RankYearTest, NextYearsKnightsAndTheImmovableAreLeftOut)
{
    RankManager rank;
    Humans a = Place(rank, 0, {50, 40}, "A");
    auto knight = Citizen("Knight", Group::People, 900);
    auto child = AddCitizen("Child", 0, 2 * 30);
    const auto first = rank.SwapRanker(WorldData::SortType::JobPointYearDescendingOrder, 13, 3, 20, 5, std::nullopt,
                                       {ManID(knight)});
    // Both members stand below position 13 and so belong to the first tier.
    EXPECT_EQ(first, nullptr) << "no second tier";
    const Humans next = rank.NextMembers();
    EXPECT_EQ(std::count(next.begin(), next.end(), knight), 0);
    EXPECT_EQ(std::count(next.begin(), next.end(), child), 0);
    EXPECT_FALSE(a[0]->TestTitles(Title(HumanData::Titles::MasterGun))) << "only the gunners name a master";
}

TEST_F(RankYearTest, TheGunnersChiefMovesToTheTop)
{
    // The world's own company is needed, since SetupNewYear asks the registry's gunners for the
    // next chief.
    CompanyGunner& gunners = *WorldData::Companys()->Gunners;
    RankManager& rank = *gunners.RankData();
    Humans g;
    for (int32_t i = 0; i < 4; ++i) {
        g.push_back(Citizen("G" + std::to_string(i), Group::Gunner, 0));
    }
    // Position 2 is left empty on purpose, to show how jobs and the shift treat a gap.
    rank.Next() = RankManager::Ranking{{0, ManID(g[0])}, {1, ManID(g[1])}, {3, ManID(g[2])}, {4, ManID(g[3])}};
    gunners.SetNextChief(g[0]);
    SetDay(0, 196);
    gunners.SetupNewYear();
    EXPECT_EQ(Ids(*rank.AllMembers()), Ids(g)) << "a chief already at the top leaves the order";
    EXPECT_EQ(g[0]->CurrentJob(), static_cast<uint8_t>(Job::GunnerMaster));
    // He stands at position 3, but two members are kept before him, so his rank is 2.
    EXPECT_EQ(g[2]->Rank(), 2) << "jobs follow the order of the kept, not the positions";
    EXPECT_FALSE(rank.Next()) << "next year's ranking is used up";
    EXPECT_FALSE(gunners.NextChiefId());

    // Prepared afresh, because the first new year used up both the ranking and the chosen chief.
    rank.Next() = RankManager::Ranking{{0, ManID(g[0])}, {1, ManID(g[1])}, {3, ManID(g[2])}, {4, ManID(g[3])}};
    gunners.SetNextChief(g[2]);
    SetDay(0, 197);
    gunners.SetupNewYear();
    const RankManager::Ranking& now = rank.Current();
    ASSERT_EQ(now.size(), 4u);
    EXPECT_EQ(now.at(0).Who(), g[2]->ManId());
    // The chief came from 3. Position 3 is erased because 2 was empty, then g[1] goes from 1 to 2
    // and g[0] from 0 to 1; g[3], below the chief's old place, stays at 4.
    EXPECT_EQ(now.at(1).Who(), g[0]->ManId());
    EXPECT_EQ(now.at(2).Who(), g[1]->ManId());
    EXPECT_EQ(now.count(3), 0u) << "a position whose upper neighbour is empty is cleared";
    EXPECT_EQ(now.at(4).Who(), g[3]->ManId());
    EXPECT_EQ(g[2]->CurrentJob(), static_cast<uint8_t>(Job::GunnerMaster));
    ASSERT_TRUE(rank.Next()) << "in a cup year the gunners keep the ranking for next year too";
    // The shift was made in next year's ranking before it was copied, so the kept one has the
    // chief at the top as well.
    EXPECT_EQ(rank.Next()->size(), 4u);
}

TEST_F(RankYearTest, TheFarmersNewYearClearsEveryWorkerTitleAndDropsTheIneligible)
{
    CompanyFarmer& farmers = *WorldData::Companys()->Farmers;
    RankManager& rank = *farmers.RankData();
    auto worker = Citizen("Worker", Group::People, 0);
    auto knight = Citizen("Knight", Group::Knight, 0);
    // A knight outside the farmers' ranking, there to show that the clearing reaches every
    // company.
    knight->SetTitles(Title(HumanData::Titles::NextSword));
    auto striker = Citizen("Striker", Group::Striker, 0);
    // The striker is put first so that dropping him has a visible effect: the worker behind him at
    // position 1 receives job number 0, the leader's.
    rank.Next() = RankManager::Ranking{{0, ManID(striker)}, {1, ManID(worker)}};
    worker->SetTitles(Title(HumanData::Titles::Worker));
    SetDay(0, 196);
    farmers.SetupNewYear();
    EXPECT_FALSE(knight->TestTitles(Title(HumanData::Titles::NextSword)));
    EXPECT_FALSE(worker->TestTitles(Title(HumanData::Titles::Worker)));
    EXPECT_EQ(worker->Company(), Group::Farmer);
    EXPECT_EQ(worker->CurrentJob(), static_cast<uint8_t>(Job::FarmerLeader)) << "the striker was not kept";
    EXPECT_EQ(striker->Company(), Group::Striker);
    EXPECT_EQ(rank.Current().size(), 1u);
}

// The shipped area table: farm houses, the gunners' leader house, prices.
class RankHouseTest : public RankYearTest {
protected:
    void SetUp() override
    {
        // The area table is loaded and reset before the base fixture builds its world, so that the
        // citizens' homes and prices come from it.
        engine::Resources::SetRoot("");
        engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
        AreaData::Reset();
        RankYearTest::SetUp();
        // The tests below index into this list, so a table that failed to load stops them here.
        ASSERT_FALSE(AreaData::FarmersHomes().empty());
    }
    void TearDown() override
    {
        // Clears the table again, so that later tests do not see these areas.
        AreaData::Reset();
        RankYearTest::TearDown();
    }

    // As a member it exists before SetUp creates the game object and lasts until after TearDown.
    engine::Runtime runtime;
};

// Neither old farmer is in the new ranking, so both lose the job; only the money separates them,
// as both live alone in farm houses.
TEST_F(RankHouseTest, FormerFarmersBecomeCommonersAndMoveWhenTheyCanPay)
{
    CompanyFarmer& farmers = *WorldData::Companys()->Farmers;
    const AreaData::AreaList farms = AreaData::FarmersHomes();
    auto poor = Citizen("Poor", Group::Farmer, 0);
    Household(700, poor)->ChangeHome(farms[0]);
    auto rich = Citizen("Rich", Group::Farmer, 0);
    Household(701, rich)->ChangeHome(farms[1]);
    HumanDataTestAccess::money(*rich) = 1000000;
    auto kept = Citizen("Kept", Group::People, 0);
    // One newcomer makes up the whole new ranking, which turns both present farmers into leavers.
    farmers.RankData()->Next() = RankManager::Ranking{{0, ManID(kept)}};
    SetDay(0, 196);
    farmers.SetupNewYear();

    EXPECT_EQ(poor->Company(), Group::People);
    EXPECT_EQ(poor->HomeArea(), farms[0]) << "short of money he keeps his house";
    EXPECT_EQ(rich->Company(), Group::People);
    EXPECT_NE(rich->HomeArea(), farms[1]);
    EXPECT_TRUE(AreaNameExt::IsEnable(rich->HomeArea()));
    // The price is looked up for the house he ended in, which shows that exactly that amount was
    // taken, and once.
    EXPECT_EQ(rich->Money(), 1000000 - AreaData::HomePrice(rich->HomeArea(), rich.get()));
    EXPECT_EQ(kept->Company(), Group::Farmer);
}

TEST_F(RankHouseTest, AFormerFarmerStaysWithAFarmerOfHisHousehold)
{
    const AreaData::AreaList farms = AreaData::FarmersHomes();
    auto farmer = Citizen("Farmer", Group::Farmer, 0);
    auto wife = Citizen("Wife", Group::Farmer, 0);
    Household(800, farmer, wife)->ChangeHome(farms[0]);
    // The wife is living, in the same home and still a farmer, which is reason enough to stay.
    EXPECT_TRUE(RankManager::testRankerFamily(farmer.get(), Group::Farmer));
    wife->SetCompany(Group::People);
    // He is still a farmer himself, but his own entry is skipped, so with the wife a commoner
    // nobody is left to hold the house.
    EXPECT_FALSE(RankManager::testRankerFamily(farmer.get(), Group::Farmer));
    // Decided by the kind of house alone, before the family is looked at.
    EXPECT_TRUE(RankManager::testRankerFamily(farmer.get(), Group::Gunner)) << "not a gunners' house";
    EXPECT_FALSE(RankManager::testSpecialHouse(farmer.get())) << "an ordinary farm house";
}

} // namespace
} // namespace kingdom::rank_manager_year_test
