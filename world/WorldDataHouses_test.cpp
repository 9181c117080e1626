// Tests of the free-house list: the draw among the cheapest, taking a house, the rebuild and putting houses back.
#include "world/WorldData.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/resources/ResourceLoad.h"
#include "core/util/EnumUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "testing/WorldFixture.h"
#include "world/AreaData.h"

namespace kingdom {
namespace {

namespace fs = std::filesystem;
using List = std::vector<AreaName>;

// The fixture's households live in this house.
constexpr AreaName Taken = AreaName::area_castletown_1_1_1F;
// The two cheap houses tie at 100 in the table that SetUp writes, the dear one costs 150 and the
// taken one 300. The expected list orders below follow from these prices.
constexpr AreaName CheapA = AreaName::area_suburb1_1;
constexpr AreaName CheapB = AreaName::area_suburb1_2;
constexpr AreaName Dear = AreaName::area_suburb1_3;

// Gives each test its own resource folder with a five-entry area table, on top of the world
// fixture's citizens and households.
class FreeHouseTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        testing::WorldFixture::SetUp();
        // Process id and test name keep runs in parallel from sharing, and deleting, one folder.
        root = fs::temp_directory_path() / ("freehouse_test_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "Text");
        engine::Resources::SetRoot(root.string());
        engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
        AreaData::Reset();
        // The dear house stands first in the table: the list sorts by price, not table order.
        std::ofstream(root / "Text" / "AreaData_en.txt", std::ios::binary) << R"({
            "area_suburb1_3": {"type": "Home", "keyword": "Residence", "price": "150"},
            "area_suburb1_1": {"type": "Home", "keyword": "Residence", "price": "100"},
            "area_castletown_1_1_1F": {"type": "Home", "keyword": "Castle", "price": "300"},
            "area_suburb1_2": {"type": "Home", "keyword": "Residence", "price": "100"},
            "area_marketstreet": {"type": "Public", "price": "10"}})";
        ResourceLoad::Unload();
    }
    void TearDown() override
    {
        AreaData::Reset();
        engine::Resources::SetRoot("");
        EnumUtility::ResetErrorForTests();
        // With an error code remove_all reports a failure instead of throwing, so the clean-up
        // still reaches the base TearDown.
        std::error_code ignored;
        fs::remove_all(root, ignored);
        testing::WorldFixture::TearDown();
    }

    // A citizen at home in the taken house.
    std::shared_ptr<HumanData> Resident(uint32_t familyId)
    {
        auto man = AddCitizen("Res" + std::to_string(familyId), familyId);
        Household(familyId, man);
        return man;
    }

    // A missing list and an empty one look the same here; tests that care about the difference ask
    // AreaFreeHouseNormal directly.
    static List Free() { return WorldData::AreaFreeHouseNormal().value_or(List{}); }

    engine::Runtime runtime;
    fs::path root;
};

TEST_F(FreeHouseTest, TheDrawGivesEachCheapestHouseAndNeverADearerOne)
{
    // There is no list yet, so the first draw below has to make it.
    ASSERT_FALSE(WorldData::AreaFreeHouseNormal());
    WorldData::SetChangeFreeHouse(false);
    std::map<AreaName, int> drawn;
    // A fair draw gives each cheap house about 100 of 200, with a standard deviation near 7. The
    // bound of 60 is more than five deviations away, so chance hardly ever fails the test.
    for (int i = 0; i < 200; ++i) {
        ++drawn[WorldData::freeHouse()];
    }
    // The street costs 10 but is Public, so it is left out. The taken house is listed because this
    // test has no resident.
    EXPECT_EQ(Free(), (List{CheapA, CheapB, Dear, Taken})) << "made from every home, cheapest first";
    EXPECT_TRUE(WorldData::IsChangeFreeHouse());
    // Checked before the lookups below, since operator[] would insert a missing house and change
    // the size.
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_GT(drawn[CheapA], 60);
    EXPECT_GT(drawn[CheapB], 60);
    EXPECT_EQ(drawn.count(Dear), 0u);
    // Counts the houses that share the lowest price: 100, 100, 150, 300 gives 2.
    EXPECT_EQ(WorldData::scanPriceCount(Free()), 2);
    EXPECT_EQ(WorldData::scanPriceCount(List{Dear}), 1);
    // 200 draws later the four houses are still there: freeHouse draws without taking, unlike
    // FreeHouse.
    EXPECT_EQ(WorldData::CountFreeHouse(), 4);
}

TEST_F(FreeHouseTest, TakingAHouseRemovesItAndAnEmptyListIsRebuiltOnce)
{
    Resident(1);
    WorldData::SetAreaFreeHouseNormal(List{CheapA, CheapB, Dear});
    // Either cheap house may come first, so the test accepts both and checks that the second call
    // gives the other one. The dear house follows once both are gone.
    const AreaName first = WorldData::FreeHouse();
    ASSERT_TRUE(first == CheapA || first == CheapB);
    EXPECT_FALSE(WorldData::TestFreeHouse(first));
    const AreaName second = WorldData::FreeHouse();
    EXPECT_NE(second, first);
    EXPECT_TRUE(second == CheapA || second == CheapB);
    EXPECT_EQ(WorldData::FreeHouse(), Dear);
    EXPECT_EQ(WorldData::CountFreeHouse(), 0);

    // Nobody lives in the three houses yet: the rebuild finds them again, the taken one stays out.
    WorldData::SetChangeFreeHouse(false);
    // The list is empty and the flag is false, which lets this call rebuild the list before it
    // draws.
    const AreaName again = WorldData::FreeHouse();
    EXPECT_TRUE(again == CheapA || again == CheapB);
    EXPECT_TRUE(WorldData::IsChangeFreeHouse());
    // The rebuild finds three houses, and the one just handed out leaves two.
    EXPECT_EQ(WorldData::CountFreeHouse(), 2);
    EXPECT_FALSE(WorldData::TestFreeHouse(Taken));
}

TEST_F(FreeHouseTest, WithEveryHomeTakenNoHouseIsGiven)
{
    Resident(1);
    // An empty list, not a missing one: the draw has to look for homes again and still find none.
    WorldData::SetAreaFreeHouseNormal(List{});
    // The only home left in the table is lived in.
    AreaData::Reset();
    // Opening the stream truncates the file, so this one home replaces the five entries. The
    // temporary stream closes at the end of the statement, and the text is on disk before Unload.
    std::ofstream(root / "Text" / "AreaData_en.txt", std::ios::binary)
        << R"({"area_castletown_1_1_1F": {"type": "Home", "keyword": "Residence", "price": "300"}})";
    ResourceLoad::Unload();
    EXPECT_EQ(WorldData::freeHouse(), AreaName::unknown);
    EXPECT_EQ(WorldData::FreeHouse(), AreaName::unknown);
    EXPECT_EQ(WorldData::CountFreeHouse(), 0);
}

TEST_F(FreeHouseTest, PushRefusesAnInhabitedHouseAStreetAndAListedHouse)
{
    auto resident = Resident(1);
    WorldData::SetAreaFreeHouseNormal(List{CheapA, Dear});
    WorldData::SetChangeFreeHouse(false);
    struct Case {
        const char* what;
        AreaName home;
    };
    // One case for each ground of refusal. The list is compared after each, so a refused house
    // must leave no trace.
    for (const Case& c : {Case{"inhabited", Taken}, Case{"no home", AreaName::area_marketstreet},
                          Case{"listed", CheapA}, Case{"unknown", AreaName::unknown}}) {
        EXPECT_FALSE(WorldData::PushFreeHouse(c.home, nullptr)) << c.what;
        EXPECT_EQ(Free(), (List{CheapA, Dear})) << c.what;
    }
    // The flag was set to false above, so this shows that refused houses do not set it.
    EXPECT_FALSE(WorldData::IsChangeFreeHouse());

    // The only resident moving out offers the house; a cheap one goes before the dear one.
    EXPECT_TRUE(WorldData::testHumanByHome(Taken, nullptr));
    // The second argument is a citizen left out of the search. Without the resident nobody else
    // holds the house, which is why the push below succeeds for somebody moving out.
    EXPECT_FALSE(WorldData::testHumanByHome(Taken, resident.get()));
    EXPECT_TRUE(WorldData::PushFreeHouse(Taken, resident.get()));
    EXPECT_TRUE(WorldData::PushFreeHouse(CheapB, nullptr));
    // Houses go in by price, not in order of arrival: the one at 100 was pushed last but stands
    // before 150 and 300.
    EXPECT_EQ(Free(), (List{CheapA, CheapB, Dear, Taken}));
    EXPECT_TRUE(WorldData::IsChangeFreeHouse());

    // A dead resident or an opponent does not hold a house.
    WorldData::UseHouse(Taken);
    Kill(resident);
    // UseHouse took the house off the list first; still listed, it would be refused whatever the
    // resident's state.
    EXPECT_TRUE(WorldData::PushFreeHouse(Taken, nullptr));
    auto opponent = Resident(2);
    opponent->SetIsEnemyPvP(true);
    // The opponent's household is in the same house, but the PvP mark keeps it from counting as
    // lived in.
    EXPECT_FALSE(WorldData::testHumanByHome(Taken, nullptr));

    // Without a list nothing is put back.
    WorldData::SetAreaFreeHouseNormal(std::nullopt);
    EXPECT_FALSE(WorldData::PushFreeHouse(CheapB, nullptr));
    EXPECT_FALSE(WorldData::AreaFreeHouseNormal());
}

TEST_F(FreeHouseTest, TheHouseOfALastResidentWhoDiesIsFreeAgain)
{
    auto first = Resident(1);
    auto second = Resident(2);
    WorldData::SetAreaFreeHouseNormal(List{CheapA});
    // The test itself pushes nothing: the death has to put the house back, and only when no other
    // living resident remains.
    first->Kill();
    EXPECT_FALSE(WorldData::TestFreeHouse(Taken)) << "somebody still lives there";
    second->Kill();
    // At 300 the returned house goes behind the one at 100.
    EXPECT_EQ(Free(), (List{CheapA, Taken}));
}

TEST_F(FreeHouseTest, CitizensByTheCategoryOfTheirHome)
{
    auto resident = Resident(1);
    // Has no household and so no home, which places this citizen under Unknown.
    auto homeless = AddCitizen("Hob");
    // Reduces the citizens to their ids, so the comparison covers who is listed and in which
    // order.
    const auto ids = [](const WorldData::HumanList& list) {
        std::vector<uint32_t> out;
        for (const auto& man : list) {
            out.push_back(man->ManId());
        }
        return out;
    };
    EXPECT_EQ(ids(WorldData::GetHumansFromHomeCategory(AreaData::HomeCategory::Castle)),
              (std::vector<uint32_t>{resident->ManId()}));
    // The table has three Residence homes, but nobody lives in them: the search goes by citizens,
    // not by houses.
    EXPECT_TRUE(WorldData::GetHumansFromHomeCategory(AreaData::HomeCategory::Residence).empty());
    EXPECT_EQ(ids(WorldData::GetHumansFromHomeCategory(AreaData::HomeCategory::Unknown)),
              (std::vector<uint32_t>{homeless->ManId()}));
    // A dead citizen drops out of the category although the house is still in the table.
    Kill(resident);
    EXPECT_TRUE(WorldData::GetHumansFromHomeCategory(AreaData::HomeCategory::Castle).empty());
}

} // namespace
} // namespace kingdom
