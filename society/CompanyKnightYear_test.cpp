// Tests of the knights' year: free knight houses, new knights, the houses' moves and payments of the new year, and the knights' deputy after it.
#include <gtest/gtest.h>

#include "battle/TournamentData.h"
#include "battle/WinLossRecord.h"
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
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "testing/WorldFixture.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::company_knight_year_test {
namespace {
using Group = HumanData::Group;
using Category = CompanyKnight::Category;
using Humans = std::vector<std::shared_ptr<HumanData>>;
using Job = JobTitle::Index;

// The shipped area table with its knight houses and the knight leader's house.
class KnightYearTest : public testing::WorldFixture {
protected:
    // The resource root and loader are in place and AreaData is reset before the base class builds
    // the world. The pointer and the house are fetched afterwards, since they come from that world
    // and the loaded table.
    void SetUp() override
    {
        engine::Resources::SetRoot("");
        engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
        AreaData::Reset();
        WorldFixture::SetUp();
        knights = WorldData::Companys()->Knights.get();
        leaderHouse = AreaData::KnightLeaderHomes();
        ASSERT_TRUE(AreaNameExt::IsEnable(leaderHouse));
        ASSERT_FALSE(AreaData::KnightHomes().empty());
        // Day 0 of year 195 lies outside the cup period, so the winner of the chivalric final
        // counts as the next chief.
        Info().Today()->Set(GameDate(195, 0, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    }
    void TearDown() override
    {
        // AreaData is static and would otherwise carry this fixture's table into the next test.
        AreaData::Reset();
        WorldFixture::TearDown();
    }

    // An adult of the group with its own household at home, that many season wins and money.
    std::shared_ptr<HumanData> Citizen(const std::string& name, Group group, AreaName home, int32_t wins = 0,
                                       int32_t money = 0)
    {
        // Ages are given in days and a year has 30 of them, so this is a citizen of twenty.
        auto man = AddCitizen(name, 0, 20 * 30);
        man->Profile()->IncDay();
        man->SetCompany(group);
        WinLossRecord season(wins, wins, 0);
        season.SetResult(WinLossRecord::ResultCode::Entry);
        // Wins and money are written straight into the fields, so no game rule alters the numbers
        // a test starts from.
        HumanDataTestAccess::matchPointLocal(*man) = season;
        HumanDataTestAccess::money(*man) = money;
        // With AreaName::unknown he gets no household here, and the test can give him one later.
        if (AreaNameExt::IsEnable(home)) {
            Household(++nextFamily, man)->ChangeHome(home);
        }
        return man;
    }

    // Replaces the list without going through AddKnight, so jobs, ranks and houses stay as the
    // test made them.
    void SetList(const Humans& list)
    {
        knights->ListKnightsId().emplace();
        for (const auto& man : list) {
            knights->ListKnightsId()->emplace_back(ManID(man));
        }
    }

    TournamentData& Tournament(Category category) { return *knights->Tournaments()->at(static_cast<size_t>(category)); }

    // Seeds and game ids both count from 1, hence the two subtractions. The slot's side decides
    // which half of the match receives the man.
    void Seat(Category category, int32_t seed, const std::shared_ptr<HumanData>& man)
    {
        const auto& slot = TournamentData::InitializeList()[static_cast<size_t>(seed - 1)];
        auto& match = Tournament(category).Schedules()[static_cast<size_t>(slot.gameId) - 1];
        (slot.side == TournamentData::Zone::Left ? match.left : match.right) = ManID(man);
    }

    // Repeats the check of the code under test, whose own helper is private to its source file.
    static bool IsKnightHouse(AreaName area) { return AreaData::GetDiscountType(area) == AreaData::AreaType::Knight; }

    engine::Runtime runtime;
    // Points into the world's company data and owns nothing; SetUp fetches it anew for each test.
    CompanyKnight* knights = nullptr;
    AreaName leaderHouse = AreaName::unknown;
    // Raised before use, so the first household is 101. The fixed ids 300, 301 and 400 used below
    // stay clear of it.
    uint32_t nextFamily = 100;
};

TEST_F(KnightYearTest, ScanFreeHouseFromTheLeadersHouseToNone)
{
    EXPECT_EQ(knights->scanFreeHouse(true), leaderHouse) << "no knights yet: the captain's house";

    const AreaData::AreaList homes = AreaData::KnightHomes();
    Humans residents;
    // Stops one short, so the last knight house stays empty. There must be at least two knight
    // houses, or residents.front() would have nothing to return.
    for (size_t i = 0; i + 1 < homes.size(); ++i) {
        residents.push_back(Citizen("R" + std::to_string(i), Group::People, homes[i]));
    }
    // One entry is enough to get past the rule for an empty list, which would answer with the
    // leader's house again.
    SetList({residents.front()});
    EXPECT_EQ(knights->scanFreeHouse(true), homes.back()) << "the one knight house nobody lives in";

    Kill(residents.front());
    // The dead man's entry remains in the knight list, so the search still goes through the knight
    // houses. Two are free now and the choice is random, so either is accepted.
    WorldData::Companys()->CleanupListHuman();
    const AreaName freed = knights->scanFreeHouse(true);
    EXPECT_TRUE(freed == homes.front() || freed == homes.back()) << "a dead resident leaves the house free";

    // The residents are commoners: a house counts as taken whatever the company of the one who
    // lives there.
    residents.push_back(Citizen("Last", Group::People, homes.back()));
    residents.push_back(Citizen("First", Group::People, homes.front()));
    EXPECT_EQ(knights->scanFreeHouse(true), AreaName::unknown) << "every knight house taken";
    // The same full state, but ordinary houses are now allowed, so the search falls through to the
    // world's free houses.
    const AreaName any = knights->scanFreeHouse(false);
    EXPECT_TRUE(AreaNameExt::IsEnable(any));
    EXPECT_FALSE(IsKnightHouse(any));
}

TEST_F(KnightYearTest, AddKnightTakesAPlaceAndAHouse)
{
    auto captain = Citizen("Captain", Group::People, AreaName::area_castletown_1_1_2F);
    // The list is present but empty, so he gets rank 0, the captain's job and the leader's house.
    ASSERT_TRUE(knights->AddKnight(captain));
    EXPECT_EQ(captain->Company(), Group::Knight);
    EXPECT_EQ(captain->CurrentJob(), static_cast<uint8_t>(Job::KnightCaptain));
    EXPECT_TRUE(captain->TestTitles(static_cast<uint32_t>(HumanData::Titles::SwordMan)));
    EXPECT_EQ(captain->HomeArea(), leaderHouse);

    auto second = Citizen("Second", Group::People, AreaName::area_castletown_1_2_2F);
    // One knight is listed, so the new rank is 1, still a heavy knight, and the house is drawn
    // from the free knight houses.
    ASSERT_TRUE(knights->AddKnight(second));
    EXPECT_EQ(second->Rank(), 1);
    EXPECT_EQ(second->CurrentJob(), static_cast<uint8_t>(Job::KnightHeavy));
    EXPECT_TRUE(IsKnightHouse(second->HomeArea()));
    // The answer is true because he already holds a place; the size checked next shows that no
    // second entry was made.
    EXPECT_TRUE(knights->AddKnight(second)) << "already a knight";
    EXPECT_EQ(knights->ListKnightsId()->size(), 2u);

    auto child = AddCitizen("Child", 0, 2 * 30);
    EXPECT_FALSE(knights->AddKnight(child)) << "a child may not be a knight";
}

TEST_F(KnightYearTest, TheChairpersonStaysChairpersonAsKnight)
{
    auto chair = Citizen("Chair", Group::People, AreaName::area_castletown_1_1_2F);
    WorldData::Companys()->Leaders->SetLeader(chair);
    // Called directly, so the list stays untouched. Rank 3 shows that the chair is decided by the
    // council and not by the place.
    knights->initKnightInfo(chair, 3);
    EXPECT_EQ(chair->CurrentJob(), static_cast<uint8_t>(Job::Chairperson));
    EXPECT_EQ(chair->Company(), Group::Knight);
    EXPECT_EQ(chair->Rank(), 3);
}

// The new year: the champion stays captain, fourteen knights keep their places and the one with
// the fewest wins is dropped; a commoner and a former gunner come through the Choose tournament.
TEST_F(KnightYearTest, NewYearMovesAndChargesNewcomersAndDroppedKnights)
{
    // The wins run from 20 down to 6 without a tie, so the order by results is certain and the
    // last man is the one to go.
    Humans old;
    for (int32_t i = 0; i < 15; ++i) {
        old.push_back(Citizen("K" + std::to_string(i), Group::Knight, AreaName::unknown, 20 - i));
    }
    // The captain starts in an ordinary house, which makes his move to the leader's house visible.
    Household(++nextFamily, old[0])->ChangeHome(AreaName::area_castletown_1_1_2F);
    const AreaName knightHouse = AreaData::KnightHomes().front();
    Household(++nextFamily, old[14])->ChangeHome(knightHouse);
    // Enough money to be sure that he can pay for an ordinary house; without it he would stay in
    // the knight house.
    HumanDataTestAccess::money(*old[14]) = 100000;
    SetList(old);
    auto& final = Tournament(Category::Chivalric).Schedules().back();
    final.left = ManID(old[0]);
    final.right = ManID(old[1]);
    final.win = ManID(old[0]);

    auto commoner = Citizen("Commoner", Group::People, AreaName::area_castletown_1_3_2F, 0, 100000);
    // He has no money, unlike the commoner, so the same rule gives the two newcomers different
    // outcomes.
    auto gunner = Citizen("Gunner", Group::Gunner, AreaName::area_castletown_1_4_2F);
    WorldData::Companys()->Gunners->AddMember(gunner);
    Seat(Category::Choose, 1, commoner);
    Seat(Category::Choose, 2, gunner);
    // Kept before the new year, to compare with his home afterwards.
    const AreaName gunnerHome = gunner->HomeArea();

    knights->NewYear();
    // The captain, thirteen more knights and the two entrants make sixteen, which leaves no place
    // for the fifteenth knight.
    ASSERT_EQ(knights->ListKnightsId()->size(), 16u);
    EXPECT_EQ(knights->ListKnightsId()->back()->Who(), gunner->ManId());
    EXPECT_EQ(knights->Leader(), old[0]);
    EXPECT_EQ(old[0]->HomeArea(), leaderHouse) << "the captain takes the leader's house";
    EXPECT_EQ(old[0]->CurrentJob(), static_cast<uint8_t>(Job::KnightCaptain));

    EXPECT_EQ(commoner->Company(), Group::Knight);
    EXPECT_TRUE(IsKnightHouse(commoner->HomeArea()));
    // The house is drawn at random, so the expected price is worked out from the one he got, and
    // after he became a knight.
    EXPECT_EQ(commoner->Money(), 100000 - AreaData::HomePrice(commoner->HomeArea(), commoner.get()))
        << "a newcomer pays the knight's price";

    EXPECT_EQ(gunner->Company(), Group::Knight);
    EXPECT_EQ(gunner->HomeArea(), gunnerHome) << "a former gunner pays and cannot";
    EXPECT_EQ(WorldData::Companys()->Gunners->CountLifeMember(), 0) << "he left the gunners";

    EXPECT_EQ(old[14]->Company(), Group::People);
    const AreaName moved = old[14]->HomeArea();
    EXPECT_TRUE(AreaNameExt::IsEnable(moved));
    EXPECT_FALSE(IsKnightHouse(moved)) << "a dropped knight leaves the knight house";
    EXPECT_EQ(old[14]->Money(), 100000 - AreaData::HomePrice(moved, old[14].get())) << "and pays for the new one";
    // Makes sure the check before it means something: with a price of 0 it would pass even if
    // nobody had paid.
    EXPECT_GT(AreaData::HomePrice(moved, old[14].get()), 0);

    // Sixteen entries do not exceed the limit of sixteen, so the cache was cleared but still
    // exists.
    ASSERT_TRUE(knights->CacheNextList());
    EXPECT_TRUE(knights->CacheNextList()->empty()) << "the list taken is emptied";
    EXPECT_EQ(knights->ScanDeputy({}), old[0]) << "with next year's list empty the knights themselves are scanned";
}

// A striker reaches next year's list only as the chief kept from before he joined a striker
// family; he leaves the strikers and moves into the leader's house without paying.
TEST_F(KnightYearTest, AStrikerNewcomerLeavesTheStrikersAndDoesNotPay)
{
    auto knight = Citizen("Knight", Group::Knight, AreaName::area_castletown_1_1_2F);
    // Only the other knight is listed, so the chief counts as a newcomer in the new year.
    SetList({knight});
    auto chief = Citizen("Chief", Group::Knight, AreaName::area_castletown_1_2_2F, 5, 10);
    auto& final = Tournament(Category::Chivalric).Schedules().back();
    final.left = ManID(chief);
    final.right = ManID(knight);
    final.win = ManID(chief);
    // Besides checking the choice, this call stores it. It has to come before the change of
    // company, because a striker would not be chosen afresh.
    ASSERT_EQ(knights->NextChief(), chief);
    chief->SetCompany(Group::Striker);

    knights->NewYear();

    EXPECT_EQ(knights->Leader(), chief);
    EXPECT_EQ(chief->Company(), Group::Knight);
    EXPECT_EQ(chief->HomeArea(), leaderHouse);
    // As captain he is moved by the free move for rank 0 and never reaches payAndMove, so his 10
    // remain.
    EXPECT_EQ(chief->Money(), 10);
    EXPECT_EQ(knights->access(1), knight);
    EXPECT_EQ(knight->CurrentJob(), static_cast<uint8_t>(Job::KnightHeavy));
}

TEST_F(KnightYearTest, PayAndMoveKeepsThePlayerAndThoseShortOfMoney)
{
    // Rich on purpose: with 100000 at hand, only his being the player can hold him back.
    auto pc = Citizen("Pc", Group::Knight, AreaName::area_castletown_1_1_2F, 0, 100000);
    HumanData::SetPlayerId(pc->ManId());
    const AreaName target = AreaData::KnightHomes().front();
    CompanyKnight::payAndMove(pc, target, true, true);
    EXPECT_EQ(pc->HomeArea(), AreaName::area_castletown_1_1_2F) << "the player chooses a house himself";

    auto poor = Citizen("Poor", Group::Knight, AreaName::area_castletown_1_2_2F, 0, 10);
    CompanyKnight::payAndMove(poor, target, true, true);
    EXPECT_EQ(poor->HomeArea(), AreaName::area_castletown_1_2_2F);
    // The same man and house as before, now without payment, so the price is not even asked.
    CompanyKnight::payAndMove(poor, target, true, false);
    EXPECT_EQ(poor->HomeArea(), target) << "a move without payment";
    EXPECT_EQ(poor->Money(), 10);
    // A house that is not enabled is refused although nothing is to be paid.
    CompanyKnight::payAndMove(poor, AreaName::unknown, true, false);
    EXPECT_EQ(poor->HomeArea(), target);
}

// The captain's house: the new captain's household, a grandson of his, a lodger's household of
// two and a child lodger.
TEST_F(KnightYearTest, ForeignHouseholdsLeaveTheLeadersHouseOnce)
{
    CompanyData& companys = *WorldData::Companys();
    auto captain = Citizen("Captain", Group::Knight, AreaName::unknown);
    auto wife = Citizen("Wife", Group::People, AreaName::unknown);
    auto home = Household(300, captain, wife);
    home->ChangeHome(leaderHouse);
    // Born into household 300 and married into 301, so he is tied to the captain by descent and
    // not by a shared household.
    auto son = AddCitizen("Son", 300, 15 * 30);
    son->Profile()->IncDay();
    home->AddChild(son->ManId());
    auto sonWife = Citizen("SonWife", Group::People, AreaName::unknown);
    Household(301, son, sonWife)->ChangeHome(leaderHouse);
    auto grandson = AddCitizen("Grandson", 301, 7 * 30);
    grandson->Profile()->IncDay();
    WorldData::FindFamily(301)->AddChild(grandson->ManId());
    auto lodger = Citizen("Lodger", Group::People, AreaName::unknown);
    auto partner = Citizen("Partner", Group::People, AreaName::unknown);
    Household(400, lodger, partner)->ChangeHome(leaderHouse);
    // He belongs to the lodger's family, so he should follow that household although he is not on
    // the list of leavers.
    auto child = AddCitizen("Child", 400, 2 * 30);
    ASSERT_EQ(grandson->HomeArea(), leaderHouse);
    // Descent from the captain runs through the son. If this link were missing, the check on the
    // grandson below would test nothing.
    ASSERT_TRUE(grandson->IsParentID(son->ManId()));

    EXPECT_FALSE(companys.TestLeaderHouseExitFamily(wife.get(), captain.get(), leaderHouse)) << "his household";
    EXPECT_FALSE(companys.TestLeaderHouseExitFamily(son.get(), captain.get(), leaderHouse)) << "his son";
    EXPECT_FALSE(companys.TestLeaderHouseExitFamily(grandson.get(), captain.get(), leaderHouse)) << "his grandson";
    EXPECT_TRUE(companys.TestLeaderHouseExitFamily(sonWife.get(), captain.get(), leaderHouse))
        << "the son's wife has parents of her own";
    EXPECT_TRUE(companys.TestLeaderHouseExitFamily(lodger.get(), captain.get(), leaderHouse));
    EXPECT_FALSE(companys.TestLeaderHouseExitFamily(child.get(), captain.get(), leaderHouse)) << "not an adult";
    // Without a captain there is nobody to be foreign to, so no one has to leave.
    EXPECT_FALSE(companys.TestLeaderHouseExitFamily(lodger.get(), nullptr, leaderHouse));
    EXPECT_FALSE(companys.TestLeaderHouseExitFamily(lodger.get(), captain.get(), AreaName::area_castletown_1_1_2F));

    // Both spouses are listed, although moving one takes the whole household along. The second
    // must not trigger another move.
    std::vector<std::shared_ptr<HumanData>> exit{lodger, partner};
    companys.ExpelLeaderHouse(exit, leaderHouse);
    EXPECT_TRUE(exit.empty());
    const AreaName moved = lodger->HomeArea();
    EXPECT_NE(moved, leaderHouse);
    EXPECT_EQ(partner->HomeArea(), moved) << "the household moves together, once";
    EXPECT_EQ(child->HomeArea(), moved);
    EXPECT_EQ(captain->HomeArea(), leaderHouse);
}

TEST_F(KnightYearTest, WithoutAFreeHouseNobodyIsExpelled)
{
    CompanyData& companys = *WorldData::Companys();
    auto lodger = Citizen("Lodger", Group::People, leaderHouse);
    // Empties the pool of ordinary free houses; the loop then fills the other homes, so that no
    // search can find a place.
    WorldData::SetAreaFreeHouseNormal(std::vector<AreaName>{});
    for (const AreaName home : AreaData::HomeAreas()) {
        if (home != leaderHouse && AreaNameExt::IsEnable(home)) {
            // The area number in the name keeps the residents' names apart.
            Citizen("In" + std::to_string(static_cast<int32_t>(home)), Group::People, home);
        }
    }
    std::vector<std::shared_ptr<HumanData>> exit{lodger};
    companys.ExpelLeaderHouse(exit, leaderHouse);
    // The list is emptied only when the expulsion succeeds; here it keeps its one entry.
    EXPECT_EQ(exit.size(), 1u) << "the list stays for a later try";
    EXPECT_EQ(lodger->HomeArea(), leaderHouse);
}

} // namespace
} // namespace kingdom::company_knight_year_test
