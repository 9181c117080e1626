// Tests of marriages: the family name that passes on, the couple's home, the state after the wedding, the group changes and the homes offered to the player.
#include "world/registry/WorldData.h"

#include <functional>
#include <optional>
#include <set>

#include <gtest/gtest.h>

#include "people/family/BloodDataTestTree.h"
#include "people/profile/JobTitle.h"
#include "platform/engine/Random.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyStriker.h"
#include "society/PlayersLogData.h"
#include "testing/AreaTableFolder.h"
#include "world/AchievementData.h"
#include "world/areas/AreaData.h"

namespace kingdom::world_data_marriage_test {
namespace {

using A = AreaName;
using G = HumanData::Group;
using Job = JobTitle::Index;
using List = std::vector<AreaName>;

// These nine homes are the rows of type Home in the table that SetUp writes: three residences, two
// homes each with the keywords Castle and Gunner, and one each for Farmer and Striker. The tests
// lean on these small numbers: with GunA taken, GunB is the one gunner home left. Adding a row can
// therefore change which home an expectation has to name.
constexpr A ResA = A::area_suburb1_1;
constexpr A ResB = A::area_suburb1_2;
constexpr A ResC = A::area_suburb1_3;
constexpr A KnightA = A::area_castletown_1_1_1F;
constexpr A KnightB = A::area_castletown_1_2_1F;
constexpr A GunA = A::area_castletown_2_1_1F;
constexpr A GunB = A::area_castletown_2_2_1F;
constexpr A FarmHome = A::area_castletown_3_1_1F;
constexpr A StrikerHome = A::area_strikerhome1_1F;

// Fixture whose helpers build whole households, because a marriage touches the person, the family,
// its home and the group together. Alone, Child and Heir register the family with WorldData
// themselves; Patriarch and LeadKnights add a rank afterwards by entering the person in an
// institution's list.
class MarriageTest : public testing::KinTree {
protected:
    void SetUp() override
    {
        testing::KinTree::SetUp();
        folder.emplace("marriage_test_");
        // The keyword is what separates the homes in the tests below: a knights' leader keeps a
        // home marked Residence but moves out of one marked Castle. The king's home and the two
        // captains' homes have types of their own, so they are not ordinary houses.
        folder->WriteAreas(R"({
            "area_kinghome": {"type": "King", "keyword": "Castle", "price": "0"},
            "area_knightcaptain": {"type": "Knight", "keyword": "Unique", "price": "0"},
            "area_magiccaptain": {"type": "Magic", "keyword": "Unique", "price": "0"},
            "area_suburb1_1": {"type": "Home", "keyword": "Residence", "price": "100"},
            "area_suburb1_2": {"type": "Home", "keyword": "Residence", "price": "100"},
            "area_suburb1_3": {"type": "Home", "keyword": "Residence", "price": "150"},
            "area_castletown_1_1_1F": {"type": "Home", "keyword": "Castle", "discount": "Knight", "price": "200"},
            "area_castletown_1_2_1F": {"type": "Home", "keyword": "Castle", "discount": "Knight", "price": "200"},
            "area_castletown_2_1_1F": {"type": "Home", "keyword": "Gunner", "discount": "Magic", "price": "200"},
            "area_castletown_2_2_1F": {"type": "Home", "keyword": "Gunner", "discount": "Magic", "price": "200"},
            "area_castletown_3_1_1F": {"type": "Home", "keyword": "Farmer", "discount": "Farm", "price": "200"},
            "area_strikerhome1_1F": {"type": "Home", "keyword": "Striker", "price": "300"}})");
        Fresh();
    }
    void TearDown() override
    {
        // The folder goes before the base class is torn down, the reverse of the order in SetUp.
        folder.reset();
        testing::KinTree::TearDown();
    }
    // An empty kingdom after its start date, with new institutions and achievement records.
    void Fresh()
    {
        // Reset runs before the setters, which then supply the new save and institutions that the
        // helpers write to. Tests that loop over cases call Fresh again so that residents of one
        // case do not occupy homes in the next.
        WorldData::Reset();
        WorldData::SetSaveData(std::make_shared<SaveInfo>());
        WorldData::SetCompanys(std::make_shared<CompanyData>());
        WorldData::resetCalendarRecords();
        Info().Today()->Set(GameDate(200, 5, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    }
    // An adult leading a household of its own in that home.
    std::shared_ptr<HumanData> Alone(const std::string& name, Sex sex, A home, G group = G::People)
    {
        // One number serves as the family id of both the person and the household, which ties the
        // two together.
        const uint32_t id = nextFamily++;
        auto man = Person(name, sex, 20, id);
        // The family name is built from the given name, so "Pat" leads the "Patson" family.
        // Couples with different given names thus have different family names, and a test can tell
        // whose name was passed on.
        auto family = MakeFamily(id, name + "son", man->ManId());
        family->ChangeHome(home);
        WorldData::ListFamilys().push_back(family);
        man->SetCompany(group);
        return man;
    }
    // A grown child living in its mother's household in that home.
    std::shared_ptr<HumanData> Child(const std::string& name, Sex sex, A home, G group = G::People)
    {
        const uint32_t id = nextFamily++;
        // The mother leads the household, so the child owns no home and shares the one it lives
        // in. Tests use Child instead of Alone where the spouse must not count as a household
        // leader or as living alone.
        auto mother = Person(name + "Mum", F, 45, id);
        auto kid = Person(name, sex, 20, id);
        auto family = MakeFamily(id, name + "son", mother->ManId(), 0, {kid->ManId()});
        family->ChangeHome(home);
        WorldData::ListFamilys().push_back(family);
        kid->SetCompany(group);
        return kid;
    }
    // A monarch reigning from the king's home with a grown heir at home.
    std::shared_ptr<HumanData> Heir(G group)
    {
        const uint32_t id = nextFamily++;
        auto king = Person("King", M, 50, id);
        auto heir = Person("Heir", M, 20, id);
        auto family = MakeFamily(id, "Crown", king->ManId(), 0, {heir->ManId()});
        family->ChangeHome(A::area_kinghome);
        WorldData::ListFamilys().push_back(family);
        Crown(king);
        heir->SetCompany(group);
        // EXPECT is used because ASSERT macros return without a value and do not compile in a
        // function that returns one. The check confirms that crowning the king made this child the
        // successor, on which the heir cases depend.
        EXPECT_EQ(King().SuccessorId(), heir->ManId());
        return heir;
    }
    CompanyData& Companys() { return *WorldData::Companys(); }
    void Patriarch(const std::shared_ptr<HumanData>& man)
    {
        // Being in the Striker group does not make a patriarch: a later test asserts that a plain
        // striker is none. This list entry supplies the rank.
        Companys().Strikers->ListStrikerId()->emplace_back(man->ManId(), 0u);
    }
    void LeadKnights(const std::shared_ptr<HumanData>& man)
    {
        Companys().Knights->ListKnightsId()->emplace_back(ManID(man->ManId()));
    }
    static List Free() { return WorldData::AreaFreeHouseNormal().value_or(List{}); }
    static bool IsFree(A home) { return WorldData::TestFreeHouse(home); }

    std::optional<testing::AreaTableFolder> folder;
    // Fresh does not set this back, so households keep distinct ids across the cases of one test.
    uint32_t nextFamily = 100;
};

TEST_F(MarriageTest, APriorityNamePassesOnWhateverTheOrderAndOtherwiseTheDrawDecides)
{
    // The patriarch is passed once as the first and once as the second argument, since the result
    // must not depend on the order.
    for (bool patriarchFirst : {true, false}) {
        auto pat = Alone("Pat", M, StrikerHome, G::Striker);
        Patriarch(pat);
        auto bride = Child("Bride", F, ResA);
        ASSERT_TRUE(pat->IsPriorityFamilyName());
        ASSERT_FALSE(bride->IsPriorityFamilyName());
        // Read before the wedding, because afterwards both spouses belong to a new household and
        // FamilyName answers for that one.
        const std::string name = pat->FamilyName();
        ASSERT_TRUE(patriarchFirst ? WorldData::MarriageHumans(pat, bride, A::unknown)
                                   : WorldData::MarriageHumans(bride, pat, A::unknown));
        EXPECT_EQ(pat->FamilyName(), name) << patriarchFirst;
        EXPECT_EQ(bride->FamilyName(), name);
        EXPECT_EQ(pat->Familys()->Leader(), pat->ManId());
        EXPECT_EQ(pat->HomeArea(), StrikerHome);
    }

    // Two commoners without the player: either name, as the seeded draw falls.
    std::set<std::string> outcomes;
    // Stops as soon as both outcomes have been seen, with twelve seeds as the limit. New people
    // are made for each seed because married citizens cannot marry again. For seed 1 the names
    // compared are "He1son" and "She1son".
    for (uint32_t seed = 1; seed <= 12 && outcomes.size() < 2; ++seed) {
        // Seeding before each wedding makes the draw repeatable from run to run.
        engine::Random::InitState(seed);
        auto he = Child("He" + std::to_string(seed), M, ResA);
        auto she = Child("She" + std::to_string(seed), F, ResB);
        const std::string hisName = he->FamilyName();
        ASSERT_TRUE(WorldData::MarriageHumans(he, she, ResC));
        outcomes.insert(he->FamilyName() == hisName ? "his" : "hers");
        EXPECT_EQ(he->FamilyName(), she->FamilyName());
    }
    EXPECT_EQ(outcomes, (std::set<std::string>{"his", "hers"}));
}

TEST_F(MarriageTest, TheCoupleLivesWhereTheKingdomsRulesSay)
{
    // The couple is a function rather than a ready pair, so that its people are created after
    // Fresh has emptied the kingdom for that case.
    struct Case {
        const char* what;
        std::function<std::pair<std::shared_ptr<HumanData>, std::shared_ptr<HumanData>>()> couple;
        A expected;
    };
    const Case cases[] = {
        {"one spouse the king",
         [&] {
             // The king leads a residence here, yet the castle wins over it.
             auto king = Alone("King", M, ResA);
             Crown(king);
             return std::pair{Child("Queen", F, ResB), king};
         },
         A::area_kinghome},
        {"a striker patriarch, even beside a residence leader",
         [&] {
             auto pat = Alone("Pat", M, StrikerHome, G::Striker);
             Patriarch(pat);
             // The wife leads a residence of her own, which shows that the patriarch's home
             // outranks it.
             return std::pair{Alone("Wife", F, ResA), pat};
         },
         StrikerHome},
        {"the knights' leader without a residence",
         [&] {
             // KnightA has the keyword Castle, not Residence, so the knight has no residence to
             // keep and the captain's home applies. The next case changes just the home to ResA
             // and gets the opposite answer.
             auto knight = Alone("Knight", M, KnightA, G::Knight);
             LeadKnights(knight);
             return std::pair{knight, Child("Bride", F, ResB)};
         },
         A::area_knightcaptain},
        {"a residence leader keeps it though leading the knights",
         [&] {
             auto knight = Alone("Knight", M, ResA, G::Knight);
             LeadKnights(knight);
             return std::pair{knight, Child("Bride", F, ResB)};
         },
         ResA},
        {"a gunner couple: a free gunner home",
         [&] {
             // The neighbour takes one of the two gunner homes, so GunB is the one possible answer
             // however the free homes are searched.
             Alone("Neighbour", M, GunA, G::Gunner);
             return std::pair{Child("Gun", M, ResA, G::Gunner), Child("Gunna", F, ResB, G::Gunner)};
         },
         GunB},
        {"a gunner couple with the heir: a free knight home",
         [&] {
             // Both spouses are gunners as in the case before, but the heir's presence turns the
             // choice to the knight homes. With KnightA taken, KnightB is left.
             Alone("Neighbour", M, KnightA, G::Knight);
             return std::pair{Heir(G::Gunner), Child("Gunna", F, ResB, G::Gunner)};
         },
         KnightB},
        {"a farmer: the free farmer home",
         [&] { return std::pair{Child("Farmer", M, ResA, G::Farmer), Child("Bride", F, ResB)}; }, FarmHome},
        {"every house taken and none to rebuild: the leader's home",
         [&] {
             auto player = Child("Player", M, ResA);
             HumanData::SetPlayerId(player->ManId());
             auto bride = Child("Bride", F, ResB);
             // Fills the homes nobody lives in yet. ResA and ResB are skipped because the couple's
             // families already live there.
             for (A home : AreaData::HomeAreas()) {
                 if (!WorldData::testHumanByHome(home, nullptr)) {
                     Alone("Resident", F, home);
                 }
             }
             // The list of free houses is emptied as well, so that no house remains on offer and
             // the choice falls back to the first argument's home.
             WorldData::SetAreaFreeHouseNormal(List{});
             return std::pair{player, bride};
         },
         ResA},
    };
    for (const Case& c : cases) {
        Fresh();
        auto [leader, partner] = c.couple();
        // A::unknown leaves the choice of home to MarriageHumans; a named home, as in the tests
        // with ResC, is taken as given.
        ASSERT_TRUE(WorldData::MarriageHumans(leader, partner, A::unknown)) << c.what;
        EXPECT_EQ(leader->HomeArea(), c.expected) << c.what;
        EXPECT_EQ(partner->HomeArea(), c.expected) << c.what;
    }
}

TEST_F(MarriageTest, AfterTheWeddingBothShareTheHouseholdAndTheOldHomesAreFree)
{
    auto he = Alone("He", M, ResA);
    auto she = Alone("She", F, ResB);
    WorldData::SetAreaFreeHouseNormal(List{ResC});
    // Clears the change mark left by setting up the households, so that the check on IsChanged
    // below speaks for the wedding.
    FamilyData::ChangeCancel();
    const size_t households = WorldData::ListFamilys().size();
    ASSERT_TRUE(WorldData::MarriageHumans(he, she, ResC));
    // The new household is added and the two old ones stay in the list, without residents. As an
    // ASSERT it also protects the use of back() that follows.
    ASSERT_EQ(WorldData::ListFamilys().size(), households + 1);
    // This refers to an element inside the list. Alone, called further down, appends to that list
    // and may move its elements, so family should not be used after that point.
    const std::shared_ptr<FamilyData>& family = WorldData::ListFamilys().back();
    EXPECT_EQ(he->FamilyId(), family->FamilyId());
    EXPECT_EQ(she->FamilyId(), family->FamilyId());
    EXPECT_EQ(family->HomeArea(), ResC);
    EXPECT_TRUE(he->IsMarriaged());
    EXPECT_FALSE(IsFree(ResC));
    // Both lived alone, so their moving out leaves ResA and ResB empty.
    EXPECT_TRUE(IsFree(ResA));
    EXPECT_TRUE(IsFree(ResB));
    EXPECT_TRUE(FamilyData::IsChanged());

    // Married citizens marry nobody else.
    auto other = Alone("Other", F, ResA);
    EXPECT_FALSE(WorldData::MarriageHumans(he, other, ResA));
}

TEST_F(MarriageTest, NoHouseholdIdLeftChangesNothing)
{
    auto he = Alone("He", M, ResA);
    auto she = Alone("She", F, ResB);
    WorldData::SetAreaFreeHouseNormal(List{ResC});
    // The largest 32-bit value stands for an exhausted id counter; one step further would wrap to
    // 0. The marriage has to be refused before anything is altered, which the checks below confirm
    // for the list, the family, the marital state and the homes.
    Info().SetNextFamilyId(UINT32_MAX);
    const size_t households = WorldData::ListFamilys().size();
    const uint32_t hisFamily = he->FamilyId();
    EXPECT_FALSE(WorldData::MarriageHumans(he, she, ResC));
    EXPECT_EQ(WorldData::ListFamilys().size(), households);
    EXPECT_EQ(he->FamilyId(), hisFamily);
    EXPECT_FALSE(he->IsMarriaged());
    EXPECT_TRUE(IsFree(ResC));
    EXPECT_FALSE(IsFree(ResA));
}

TEST_F(MarriageTest, TheGroupsFollowTheLinesTheMarriageJoins)
{
    // A striker heir's spouse from the temple keeps the temple.
    auto heir = Alone("Heir", M, StrikerHome, G::Striker);
    Patriarch(heir);
    auto priestess = Child("Priestess", F, ResA, G::Temple);
    ASSERT_TRUE(WorldData::MarriageHumans(heir, priestess, A::unknown));
    EXPECT_EQ(priestess->Company(), G::Temple);

    // One from the farmers leaves them and becomes a striker warrior.
    auto heir2 = Alone("Heir2", M, ResB, G::Striker);
    Patriarch(heir2);
    auto farmer = Child("Farmer", F, ResA, G::Farmer);
    // The farmer must really be entered with the farmers, or the count of 0 after the wedding
    // would prove nothing.
    ASSERT_GE(Companys().Farmers->Add(farmer), 0);
    ASSERT_TRUE(WorldData::MarriageHumans(farmer, heir2, A::unknown));
    EXPECT_EQ(farmer->Company(), G::Striker);
    EXPECT_EQ(farmer->CurrentJob(), static_cast<uint8_t>(Job::Striker));
    EXPECT_TRUE(farmer->TestTitles(static_cast<uint32_t>(HumanData::Titles::Warrior)));
    EXPECT_TRUE(farmer->IsMarryStriker());
    EXPECT_EQ(Companys().Farmers->CountLifeMember(), 0);

    // The king's spouse becomes the king's husband and joins the royals.
    auto king = Alone("King", M, ResC);
    Crown(king);
    auto queen = Child("Queen", F, ResA);
    ASSERT_TRUE(WorldData::MarriageHumans(queen, king, A::unknown));
    // The job is named KingHusband whatever the sex of the spouse; here it goes to a woman.
    EXPECT_EQ(queen->CurrentJob(), static_cast<uint8_t>(Job::KingHusband));
    EXPECT_EQ(queen->Company(), G::Royal);
    EXPECT_EQ(king->Company(), G::Royal);
}

TEST_F(MarriageTest, TheHeirsCommonerSpouseJoinsTheRoyalsAndAPlainStrikerBecomesACommoner)
{
    auto heir = Heir(G::Royal);
    auto bride = Child("Bride", F, ResA);
    ASSERT_TRUE(WorldData::MarriageHumans(bride, heir, A::unknown));
    EXPECT_EQ(bride->Company(), G::Royal);

    auto striker = Child("Striker", M, ResB, G::Striker);
    auto commoner = Child("Commoner", F, ResC);
    // Guards the premise: without the patriarch's rank the striker leaves his group on marrying,
    // whereas the heirs in the test above keep their line.
    ASSERT_FALSE(WorldData::isPatriarch(striker.get()));
    ASSERT_TRUE(WorldData::MarriageHumans(striker, commoner, A::unknown));
    EXPECT_EQ(striker->Company(), G::People);
    EXPECT_EQ(striker->CurrentJob(), static_cast<uint8_t>(Job::People));
    EXPECT_EQ(commoner->Company(), G::People);
}

TEST_F(MarriageTest, ThePlayerIsOfferedTheChosenHomeTheResidenceAndTheSpousesHome)
{
    auto player = Alone("Player", M, ResA);
    HumanData::SetPlayerId(player->ManId());
    // The spouse lives alone, not in a residence: the kingdom's choice is a free house.
    auto spouse = Alone("Spouse", F, KnightA);
    WorldData::SetAreaFreeHouseNormal(List{ResC});
    // The order matters as well as the content: first the kingdom's choice ResC, then the player's
    // residence ResA, then KnightA, where the spouse lives alone.
    EXPECT_EQ(WorldData::ScanNewHouseByMarry(player.get(), spouse.get()), (List{ResC, ResA, KnightA}));
    EXPECT_EQ(WorldData::ScanNewHouseByMarry(spouse.get(), player.get()), (List{ResC, ResA, KnightA}))
        << "the player's residence before the homes lived in alone";
    EXPECT_EQ(WorldData::scanNewMarriagedHome(player.get(), spouse.get()), ResC)
        << "the player's residence is only offered";

    // The lodger lives with her mother, so KnightB drops out and the list ends with the player's
    // residence.
    auto lodger = Child("Lodger", F, KnightB);
    EXPECT_EQ(WorldData::ScanNewHouseByMarry(player.get(), lodger.get()), (List{ResC, ResA}))
        << "a home shared with others is not offered";

    // The monarch is a woman here, so the rule follows the crown and not the sex. The castle
    // replaces the whole list, including the player's own residence.
    auto king = Alone("King", F, ResC);
    Crown(king);
    EXPECT_EQ(WorldData::ScanNewHouseByMarry(player.get(), king.get()), (List{A::area_kinghome}));
}

TEST_F(MarriageTest, ThePlayersMarriageIsChronicledAndCompletesTheAchievement)
{
    auto player = Child("Player", M, ResA);
    HumanData::SetPlayerId(player->ManId());
    Info().ResetPlayersLog();
    auto bride = Child("Bride", F, ResB);
    // The player is the second argument, so the chronicle and the achievement must not depend on
    // the player being named first.
    ASSERT_TRUE(WorldData::MarriageHumans(bride, player, ResC));
    // An ASSERT, because back() on an empty list in the next check would be undefined.
    ASSERT_FALSE(Info().PlayersLog()->ListPlayersLog().empty());
    EXPECT_NE(Info().PlayersLog()->ListPlayersLog().back()->When(PlayersLogData::LogType::Marry), nullptr);
    EXPECT_TRUE(WorldData::Achievement()->IsCompleted(AchievementData::Kind::Marriage));
}

} // namespace
} // namespace kingdom::world_data_marriage_test
