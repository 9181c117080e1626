// Tests of moving house: who may move, how a move asked for touches the player's household, the move itself with the king's household following, and the home-alone test.
#include "people/citizen/HumanData.h"

#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/resources/ResourceLoad.h"
#include "economy/FarmData.h"
#include "people/family/BloodData.h"
#include "people/family/BloodDataTestTree.h"
#include "people/family/FamilyData.h"
#include "people/profile/JobTitle.h"
#include "society/CompanyData.h"
#include "society/CompanyStriker.h"
#include "testing/AreaTableFolder.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::human_data_home_test {
namespace {

using A = AreaName;
using G = HumanData::Group;
using Job = JobTitle::Index;
using List = std::vector<AreaName>;

// The table in SetUp gives these homes their prices: 100 for ResA and ResB, 150 for ResC, 0 for
// FreeRes, -5 for Locked and 300 for StrikerHome. The expected sums below depend on them.
constexpr A ResA = A::area_suburb1_1;
constexpr A ResB = A::area_suburb1_2;
constexpr A ResC = A::area_suburb1_3;
constexpr A FreeRes = A::area_suburb1_4;
constexpr A Locked = A::area_suburb1_5;
constexpr A StrikerHome = A::area_strikerhome1_1F;

// Builds small kingdoms for the tests: a temporary area table sets types and prices, Fresh clears
// the world, and Home, Leave and Alone place citizens in households. Tests can call Fresh again to
// start over.
class MovingTest : public testing::KinTree {
protected:
    void SetUp() override
    {
        testing::KinTree::SetUp();
        folder.emplace("home_test_");
        // Written before Fresh, so the prices are in place before any citizen is housed. The
        // keywords matter as much as the prices, because ChangeNewHouse has rules of its own for a
        // Residence.
        folder->WriteAreas(R"({
            "area_kinghome": {"type": "King", "keyword": "Castle", "price": "0"},
            "area_suburb1_1": {"type": "Home", "keyword": "Residence", "price": "100"},
            "area_suburb1_2": {"type": "Home", "keyword": "Residence", "price": "100"},
            "area_suburb1_3": {"type": "Home", "keyword": "Residence", "price": "150"},
            "area_suburb1_4": {"type": "Home", "keyword": "Residence", "price": "0"},
            "area_suburb1_5": {"type": "Home", "keyword": "Residence", "price": "-5"},
            "area_strikerhome1_1F": {"type": "Home", "keyword": "Striker", "price": "300"}})");
        Fresh();
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp.
        folder.reset();
        testing::KinTree::TearDown();
    }
    // An empty kingdom after its start date.
    void Fresh()
    {
        WorldData::Reset();
        // Save data and companies are set again after the reset because the moving code reads
        // both, for the king and for the group leaders.
        WorldData::SetSaveData(std::make_shared<SaveInfo>());
        WorldData::SetCompanys(std::make_shared<CompanyData>());
        Info().Today()->Set(GameDate(200, 5, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
        // Numbering starts over, so the household ids in one case do not depend on the cases
        // before it.
        nextFamily = 100;
    }
    // A household in that home: the leader, a partner and the children, all born into it.
    std::shared_ptr<FamilyData> Home(A home, const std::shared_ptr<HumanData>& leader,
                                     const std::shared_ptr<HumanData>& partner = nullptr,
                                     std::vector<std::shared_ptr<HumanData>> children = {})
    {
        const uint32_t id = nextFamily++;
        std::vector<uint32_t> ids;
        for (const auto& child : children) {
            ids.push_back(child->ManId());
        }
        // A partner id of 0 stands for no partner.
        auto family = MakeFamily(id, "Clan" + std::to_string(id), leader->ManId(), partner ? partner->ManId() : 0, ids);
        family->ChangeHome(home);
        WorldData::ListFamilys().push_back(family);
        // Membership is held on both sides: the household lists its people and each profile
        // carries the household id. Find uses the first and FamilyId the second, so both have to
        // agree.
        leader->Profile()->SetNewPerson(id);
        if (partner) {
            partner->Profile()->SetNewPerson(id);
        }
        for (const auto& child : children) {
            child->Profile()->SetNewPerson(id);
        }
        return family;
    }
    std::shared_ptr<HumanData> Adult(const std::string& name, Sex sex = M)
    {
        // At 20 the citizen passes the adult test. The People company lets the king test see a
        // child change over to Royal.
        auto man = Person(name, sex, 20, 0);
        man->SetCompany(G::People);
        return man;
    }
    // The citizen leaves its household of birth to lead one of its own in that home.
    std::shared_ptr<FamilyData> Leave(const std::shared_ptr<HumanData>& man, A home)
    {
        const uint32_t id = nextFamily++;
        auto family = MakeFamily(id, "Clan" + std::to_string(id), man->ManId());
        family->ChangeHome(home);
        WorldData::ListFamilys().push_back(family);
        MarryInto(man, id);
        return family;
    }
    // The citizen leads a household of one, so a refusal to move cannot come from lacking the
    // leader's place.
    std::shared_ptr<HumanData> Alone(const std::string& name, A home)
    {
        auto man = Adult(name);
        Home(home, man);
        return man;
    }
    void Play(const std::shared_ptr<HumanData>& man) { HumanData::SetPlayerId(man->ManId()); }

    std::optional<testing::AreaTableFolder> folder;
    uint32_t nextFamily = 100;
};

// Runs each case in a fresh kingdom and asks for a move to ResB. Independence is passed as false
// throughout, so a household of its own can only come from the rules in ChangeNewHouse.
TEST_F(MovingTest, AMoveAskedForFollowsTheHouseholdsRules)
{
    struct Case {
        const char* what;
        // A function and not a ready citizen, since Fresh wipes the kingdom before each case and
        // the people must be made after it.
        std::function<std::shared_ptr<HumanData>()> mover;
        bool pay;
        // The three expectations belong together: where the mover lives afterwards, which home is
        // noted for the player to decide on, and whether the household id has changed.
        A expectedHome;
        A offered;
        bool ownHousehold;
    };
    const Case cases[] = {
        {"paying moves and takes the price",
         [&] {
             auto man = Alone("Buyer", ResA);
             // 500 less the 100 for ResB leaves the 400 checked at the end.
             man->SetMoney(500);
             return man;
         },
         true, ResB, A::unknown, false},
        {"the king's household keeps the king's house",
         [&] {
             auto king = Adult("King");
             Home(A::area_kinghome, king, Adult("Queen", F));
             // Being crowned is not enough to stay: the rule also needs the king in the same
             // household and the mover as its leader or partner.
             Crown(king);
             return king;
         },
         false, A::area_kinghome, A::unknown, false},
        {"the king's partner in the household stays too",
         [&] {
             auto king = Adult("King");
             auto queen = Adult("Queen", F);
             // The queen is not the king herself; her partner's slot in his household is what
             // keeps her.
             Home(A::area_kinghome, king, queen);
             Crown(king);
             return queen;
         },
         false, A::area_kinghome, A::unknown, false},
        {"the player in a residence chooses later",
         [&] {
             // ResA is a Residence, so the move is only noted and the player goes on living there.
             auto player = Alone("Player", ResA);
             Play(player);
             return player;
         },
         false, ResA, ResB, false},
        {"the player's spouse in a residence: the player chooses later",
         [&] {
             auto player = Adult("Player");
             auto spouse = Adult("Spouse", F);
             // The spouse has to be the partner here, because the rule finds the player through
             // GetHusband.
             Home(ResA, player, spouse);
             Play(player);
             return spouse;
         },
         false, ResA, ResB, false},
        {"the player's grown child leaves as a household of its own",
         [&] {
             auto player = Adult("Player");
             auto child = Adult("Child");
             // The child sits in a child slot of the player's household. Both conditions are
             // needed: kinship switches independence on, and the slot allows the split.
             Home(ResA, player, nullptr, {child});
             Play(player);
             return child;
         },
         false, ResB, A::unknown, true},
        {"the player's brother leaves as a household of its own",
         [&] {
             auto mother = Person("Mother", F, 45, 0);
             auto player = Adult("Player");
             auto brother = Adult("Brother");
             // Both are children of the same mother, which makes them siblings through one shared
             // parent. The mother leads, so the player is no leader here.
             Home(ResA, mother, nullptr, {player, brother});
             Play(player);
             return brother;
         },
         false, ResB, A::unknown, true},
        {"the player's parent stays",
         [&] {
             auto mother = Person("Mother", F, 45, 0);
             auto player = Adult("Player");
             // The mother leads the household, so her move would carry the player along; she stays
             // and nothing is noted.
             Home(ResA, mother, nullptr, {player});
             Play(player);
             return mother;
         },
         false, ResA, A::unknown, false},
        {"anybody else moves",
         [&] {
             auto mother = Person("Mother", F, 45, 0);
             auto child = Adult("Child");
             // No player is set, so no rule applies. The child takes the mother's whole household
             // along and becomes its leader, which leaves the household id unchanged.
             Home(ResA, mother, nullptr, {child});
             return child;
         },
         false, ResB, A::unknown, false},
    };
    for (const Case& c : cases) {
        Fresh();
        const std::shared_ptr<HumanData> mover = c.mover();
        // Read before the move, as the comparison below needs the old id.
        const uint32_t household = mover->FamilyId();
        mover->ChangeNewHouse(ResB, false, c.pay);
        EXPECT_EQ(mover->HomeArea(), c.expectedHome) << c.what;
        // The value unknown means that no home was noted.
        EXPECT_EQ(WorldData::NewJobHouse(), c.offered) << c.what;
        EXPECT_EQ(mover->FamilyId() != household, c.ownHousehold) << c.what;
        if (c.pay) {
            EXPECT_EQ(mover->Money(), 400) << c.what;
        }
    }
}

// Checks the split of a household: the child gets a new id, home and farm while the rest stay
// behind.
TEST_F(MovingTest, AChildFoundsItsOwnHouseholdWithAFarmAndTheParentsStay)
{
    // A single farm is enough, so the front of the list can only be the one the child receives.
    std::ofstream(folder->Root() / "Text" / "FarmData.txt", std::ios::binary)
        << R"({"11": {"area": "area_farm1", "Vegetable": "4", "Wheat": "4"}})";
    // Drops the tables already loaded, so that the FarmData made next reads the file just written.
    ResourceLoad::Unload();
    WorldData::SetFarmDatas(std::make_shared<FarmData>());
    auto mother = Person("Mother", F, 45, 0);
    auto child = Adult("Child");
    auto sister = Adult("Sister", F);
    const uint32_t birth = Home(ResA, mother, nullptr, {child, sister})->FamilyId();
    // ResB is offered as free beforehand, or the later check that it is taken would prove nothing.
    WorldData::SetAreaFreeHouseNormal(List{ResB});

    ASSERT_TRUE(child->ChangeNewHouseBySelectPanel(ResB, true, false));
    EXPECT_NE(child->FamilyId(), birth);
    // The new household replaces FamilyId, while the tie to the parents' household is kept
    // separately.
    EXPECT_EQ(child->ParentsHomeId(), birth);
    EXPECT_EQ(child->Familys()->Leader(), child->ManId());
    EXPECT_EQ(child->HomeArea(), ResB);
    EXPECT_EQ(mother->HomeArea(), ResA);
    EXPECT_FALSE(WorldData::TestFreeHouse(ResB)) << "taken";
    EXPECT_FALSE(WorldData::TestFreeHouse(ResA)) << "the mother still lives there";
    EXPECT_EQ(WorldData::FarmDatas()->AllFarms().front()->StoredOwner(), child->FamilyId());

    // No household id left: no move at all.
    Info().SetNextFamilyId(UINT32_MAX);
    // The sister is still in a child slot, so the call gets as far as founding a household and
    // stops there, before the shared home is touched.
    EXPECT_FALSE(sister->ChangeNewHouseBySelectPanel(ResC, true, false));
    EXPECT_EQ(sister->FamilyId(), birth);
    EXPECT_EQ(mother->HomeArea(), ResA);
}

// Follows one man through three moves: to the same home, to a free house and to one he cannot pay
// for.
TEST_F(MovingTest, TheOldHomeGoesFreeAndPayingTakesThePriceOrRefuses)
{
    auto man = Alone("Man", ResA);
    // ResA is left out of the list, so it can only turn up as free through a move away from it.
    WorldData::SetAreaFreeHouseNormal(List{FreeRes, ResC});
    ASSERT_TRUE(man->ChangeNewHouseBySelectPanel(ResA, false, false));
    EXPECT_FALSE(WorldData::TestFreeHouse(ResA)) << "the same home offers no free house";

    man->SetMoney(120);
    // Paying is asked for, but a price of 0 skips the charge, and the 120 stays whole.
    ASSERT_TRUE(man->ChangeNewHouseBySelectPanel(FreeRes, false, true));
    EXPECT_EQ(man->Money(), 120) << "a free house costs nothing";
    EXPECT_EQ(man->HomeArea(), FreeRes);
    EXPECT_TRUE(WorldData::TestFreeHouse(ResA));

    // The price test comes before any change, so home, money and the list of free houses must all
    // be as they were.
    EXPECT_FALSE(man->ChangeNewHouseBySelectPanel(ResC, false, true)) << "150 for 120 is refused";
    EXPECT_EQ(man->HomeArea(), FreeRes);
    EXPECT_EQ(man->Money(), 120);
    EXPECT_TRUE(WorldData::TestFreeHouse(ResC));
}

// A king moving without paying: one living child lives elsewhere, two live at home.
TEST_F(MovingTest, TheKingsChildrenAtHomeAfterOneElsewhereAreKingsChildren)
{
    auto king = Adult("King");
    auto queen = Adult("Queen", F);
    auto away = Adult("Away");
    auto second = Adult("Second");
    auto third = Adult("Third", F);
    // The order of the children matters: the one who lives elsewhere comes first and therefore
    // holds the successor's place.
    Home(ResA, king, queen, {away, second, third});
    // Done before the move, so that his household id already differs from the king's when the
    // children are walked.
    Leave(away, ResC);
    Crown(king);
    // The children are only given posts when the king is crowned and also belongs to the Royal
    // company.
    king->SetCompany(G::Royal);
    // Unpaid, since a paid move leaves the jobs of the household alone.
    ASSERT_TRUE(king->ChangeNewHouseBySelectPanel(A::area_kinghome, false, false));
    EXPECT_EQ(second->CurrentJob(), static_cast<uint8_t>(Job::KingChild));
    EXPECT_EQ(third->CurrentJob(), static_cast<uint8_t>(Job::KingChild));
    EXPECT_EQ(second->Company(), G::Royal);
    // The partner's post comes from the king data and not from the walk over the children.
    EXPECT_EQ(queen->CurrentJob(), static_cast<uint8_t>(Job::KingHusband));
    EXPECT_EQ(queen->Company(), G::Royal);
}

// Goes through the checks in the order in which the code makes them: age and traveling, price,
// leader or player, then kinship with the striker leader.
TEST_F(MovingTest, WhoMayMoveHouse)
{
    auto toddler = Person("Toddler", M, 3, 0);
    // The toddler leads a household in a priced home, so only its age can be the reason for the
    // refusal.
    Home(ResA, toddler);
    EXPECT_FALSE(toddler->TestHouseMovingPrivilege()) << "a child";
    auto traveller = Alone("Traveller", ResB);
    traveller->SetCompany(G::Traveler);
    EXPECT_FALSE(traveller->TestHouseMovingPrivilege()) << "a traveller";
    // He leads his household as well, which shows that the price is tested before the leader's
    // right.
    EXPECT_FALSE(Alone("Locked", Locked)->TestHouseMovingPrivilege()) << "a negative price";
    // At price 0 the area type decides, and Home is none of the official types.
    EXPECT_FALSE(Alone("Free", FreeRes)->TestHouseMovingPrivilege()) << "price 0 outside an official house";
    EXPECT_TRUE(Alone("Owner", ResC)->TestHouseMovingPrivilege()) << "the leader of the household";

    auto mother = Person("Mother", F, 45, 0);
    auto player = Adult("Player");
    // The player is listed as a child under the mother, so only being the player gives the right
    // to move.
    Home(ResA, mother, nullptr, {player});
    Play(player);
    EXPECT_TRUE(player->TestHouseMovingPrivilege()) << "the player who leads no household";

    // The striker leader's sister's daughter lives in the striker's home, in her parents' household.
    auto grandma = Person("Grandma", F, 60, 0);
    auto leader = Adult("Leader");
    auto sister = Adult("Sister", F);
    Home(ResB, grandma, nullptr, {leader, sister});
    // The leader founds his household in the striker home, while his sister remains in the one
    // they were born into.
    Leave(leader, StrikerHome);
    leader->SetCompany(G::Striker);
    // Being in the Striker company is not enough; the leader also goes on the list of strikers, so
    // that he can be found for those living in his home.
    WorldData::Companys()->Strikers->ListStrikerId()->emplace_back(leader->ManId(), 0u);
    auto husband = Adult("Husband");
    auto niece = Person("Niece", F, 15, 0);
    const uint32_t id = nextFamily++;
    // Built by hand and not with Home, because the sister was born into another household and has
    // to marry into this one. The niece is a child in it, so she cannot pass as its leader.
    auto parents = MakeFamily(id, "Hus", husband->ManId(), sister->ManId(), {niece->ManId()});
    parents->ChangeHome(StrikerHome);
    WorldData::ListFamilys().push_back(parents);
    husband->Profile()->SetNewPerson(id);
    MarryInto(sister, id);
    niece->Profile()->SetNewPerson(id);
    // Settles the relation first, so that a failure below points to the moving rule and not to the
    // family tree.
    ASSERT_EQ(BloodData::GetRelation(leader->Profile(), niece->Profile()), BloodData::Relation::Niece);
    EXPECT_TRUE(niece->TestHouseMovingPrivilege());
    auto lodger = Adult("Lodger");
    // The lodger's position matches the niece's, a child in a household of the same home. Only the
    // missing kinship makes the difference.
    Home(StrikerHome, Adult("Stranger"), nullptr, {lodger});
    EXPECT_FALSE(lodger->TestHouseMovingPrivilege()) << "no kin of the striker leader";
}

// Tests both cached answers by changing the household behind the cache and then clearing it, once
// by hand and once through a move.
TEST_F(MovingTest, TheHomeAloneAnswerIsKeptForTheDayUntilAMove)
{
    auto mother = Person("Mother", F, 45, 0);
    auto child = Adult("Child");
    Home(ResA, mother, nullptr, {child});
    EXPECT_FALSE(mother->TestHomeAlone());
    // The only other member dies, so a new count would say alone; the cached level 1 still says
    // otherwise.
    Kill(child);
    EXPECT_FALSE(mother->TestHomeAlone()) << "kept for the day";
    mother->ResetAloneCheck();
    EXPECT_TRUE(mother->TestHomeAlone());

    auto lodger = Adult("Lodger");
    // The lodger is added to the household's list and gets its id in the profile, because the
    // home-alone test compares the ids.
    mother->Familys()->AddChild(lodger->ManId());
    lodger->Profile()->SetNewPerson(mother->FamilyId());
    EXPECT_TRUE(mother->TestHomeAlone()) << "still the cached answer";
    // The lodger belongs to the household and moves along, so the new count finds him and the
    // answer turns to false.
    ASSERT_TRUE(mother->ChangeNewHouseBySelectPanel(ResB, false, false));
    EXPECT_FALSE(mother->TestHomeAlone()) << "a move asks again";
}

} // namespace
} // namespace kingdom::human_data_home_test
