// Tests of the free-house list: the draw among the cheapest, taking a house, the rebuild and putting houses back.
#include "world/registry/WorldData.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/resources/ResourceLoad.h"
#include "core/util/EnumUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "testing/AreaTableFolder.h"
#include "testing/WorldFixture.h"
#include "economy/FarmData.h"
#include "master/Master.h"
#include "people/looks/AccessoryData.h"
#include "testing/MasterRows.h"
#include "world/areas/AreaData.h"

namespace kingdom::world_data_houses_test {
namespace {

namespace fs = std::filesystem;
using List = std::vector<AreaName>;
using Sex = ProfileData::SexCode;
// Checks the life of the free-house list: building, drawing, taking, emptying, rebuilding and
// giving back, and then the people who depend on it. The fixture writes its own area table with
// four homes and one street, and Resident settles citizens in the Taken house. Tests set the list
// directly through SetAreaFreeHouseNormal, where nullopt means no list yet and an empty list means
// that all homes were given out. Many also clear the change flag first, to see whether a step
// raises it.
constexpr uint32_t InitialGlass = 2401;

// The fixture's households live in this house.
constexpr AreaName Taken = AreaName::area_castletown_1_1_1F;
// SetUp prices these two at 100, which makes the tie that the draw needs; Dear costs 150 and Taken
// 300.
constexpr AreaName CheapA = AreaName::area_suburb1_1;
constexpr AreaName CheapB = AreaName::area_suburb1_2;
constexpr AreaName Dear = AreaName::area_suburb1_3;

class FreeHouseTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        testing::WorldFixture::SetUp();
        // The folder is made after the base fixture is up and dropped before that goes down.
        folder.emplace("freehouse_test_");
        root = folder->Root();
        // The dear house stands first in the table: the list sorts by price, not table order.
        folder->WriteAreas(R"({
            "area_suburb1_3": {"type": "Home", "keyword": "Residence", "price": "150"},
            "area_suburb1_1": {"type": "Home", "keyword": "Residence", "price": "100"},
            "area_castletown_1_1_1F": {"type": "Home", "keyword": "Castle", "price": "300"},
            "area_suburb1_2": {"type": "Home", "keyword": "Residence", "price": "100"},
            "area_marketstreet": {"type": "Public", "price": "10"}})");
    }
    void TearDown() override
    {
        folder.reset();
        testing::WorldFixture::TearDown();
    }

    // A citizen at home in the taken house.
    std::shared_ptr<HumanData> Resident(uint32_t familyId)
    {
        // The family id is part of the name, so residents of different families can be told apart.
        auto man = AddCitizen("Res" + std::to_string(familyId), familyId);
        Household(familyId, man);
        return man;
    }

    // A missing list reads as empty here, so tests that care about the difference ask
    // AreaFreeHouseNormal itself.
    static List Free() { return WorldData::AreaFreeHouseNormal().value_or(List{}); }
    // The table keeps only the fixture's lived-in house as a home.
    void OnlyTheTakenHome()
    {
        folder->WriteAreas(R"({"area_castletown_1_1_1F": {"type": "Home", "keyword": "Castle", "price": "300"}})");
    }

    std::optional<testing::AreaTableFolder> folder;
    fs::path root;
};

TEST_F(FreeHouseTest, TheDrawGivesEachCheapestHouseAndNeverADearerOne)
{
    // The first draw has to build the list, so none may exist yet.
    ASSERT_FALSE(WorldData::AreaFreeHouseNormal());
    WorldData::SetChangeFreeHouse(false);
    std::map<AreaName, int> drawn;
    // An even draw gives each cheap home about 100 of the 200, so the bound of 60 below leaves
    // wide room for chance.
    for (int i = 0; i < 200; ++i) {
        ++drawn[WorldData::freeHouse()];
    }
    // freeHouse only draws and removes nothing, so all four homes are still listed after 200
    // calls. Taken is among them, and the street is not, though at 10 it would be the cheapest.
    EXPECT_EQ(Free(), (List{CheapA, CheapB, Dear, Taken})) << "made from every home, cheapest first";
    EXPECT_TRUE(WorldData::IsChangeFreeHouse());
    // The size is read before the bracket lookups below, which would add a missing key to the map.
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_GT(drawn[CheapA], 60);
    EXPECT_GT(drawn[CheapB], 60);
    EXPECT_EQ(drawn.count(Dear), 0u);
    EXPECT_EQ(WorldData::scanPriceCount(Free()), 2);
    EXPECT_EQ(WorldData::scanPriceCount(List{Dear}), 1);
    EXPECT_EQ(WorldData::CountFreeHouse(), 4);
}

TEST_F(FreeHouseTest, TakingAHouseRemovesItAndAnEmptyListIsRebuiltOnce)
{
    // Someone must live in Taken, or the rebuild further down would list it as well.
    Resident(1);
    WorldData::SetAreaFreeHouseNormal(List{CheapA, CheapB, Dear});
    const AreaName first = WorldData::FreeHouse();
    ASSERT_TRUE(first == CheapA || first == CheapB);
    EXPECT_FALSE(WorldData::TestFreeHouse(first));
    // One cheap home is left in front of Dear, so the cheapest run is a single home and the draw
    // has no choice.
    const AreaName second = WorldData::FreeHouse();
    EXPECT_NE(second, first);
    EXPECT_TRUE(second == CheapA || second == CheapB);
    EXPECT_EQ(WorldData::FreeHouse(), Dear);
    EXPECT_EQ(WorldData::CountFreeHouse(), 0);

    // Nobody lives in the three houses yet: the rebuild finds them again, the taken one stays out.
    WorldData::SetChangeFreeHouse(false);
    const AreaName again = WorldData::FreeHouse();
    EXPECT_TRUE(again == CheapA || again == CheapB);
    EXPECT_TRUE(WorldData::IsChangeFreeHouse());
    // The rebuild lists three homes and the call takes one of them, which leaves two.
    EXPECT_EQ(WorldData::CountFreeHouse(), 2);
    EXPECT_FALSE(WorldData::TestFreeHouse(Taken));
}

TEST_F(FreeHouseTest, WithEveryHomeTakenNoHouseIsGiven)
{
    Resident(1);
    // An empty list, not a missing one: a first build would take the lived-in home too, while the
    // rebuild leaves it out.
    WorldData::SetAreaFreeHouseNormal(List{});
    // The only home left in the table is lived in.
    OnlyTheTakenHome();
    EXPECT_EQ(WorldData::freeHouse(), AreaName::unknown);
    // The unknown from the draw passes through UseHouse without touching the list.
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
    // Each case meets a different refusal: Taken has a resident, the street and unknown are not
    // among the home areas, and CheapA is listed already.
    for (const Case& c : {Case{"inhabited", Taken}, Case{"no home", AreaName::area_marketstreet},
                          Case{"listed", CheapA}, Case{"unknown", AreaName::unknown}}) {
        EXPECT_FALSE(WorldData::PushFreeHouse(c.home, nullptr)) << c.what;
        EXPECT_EQ(Free(), (List{CheapA, Dear})) << c.what;
    }
    // A refused push must not raise the flag, for the list stayed as it was.
    EXPECT_FALSE(WorldData::IsChangeFreeHouse());

    // The only resident moving out offers the house; a cheap one goes before the dear one.
    EXPECT_TRUE(WorldData::testHumanByHome(Taken, nullptr));
    // With the resident himself left out nobody else lives there, so the same house counts as
    // empty.
    EXPECT_FALSE(WorldData::testHumanByHome(Taken, resident.get()));
    EXPECT_TRUE(WorldData::PushFreeHouse(Taken, resident.get()));
    EXPECT_TRUE(WorldData::PushFreeHouse(CheapB, nullptr));
    // Taken, at 300, went to the end; CheapB was pushed last but moved up behind CheapA, which has
    // the same price.
    EXPECT_EQ(Free(), (List{CheapA, CheapB, Dear, Taken}));
    EXPECT_TRUE(WorldData::IsChangeFreeHouse());

    // A dead resident or an opponent does not hold a house.
    WorldData::UseHouse(Taken);
    Kill(resident);
    EXPECT_TRUE(WorldData::PushFreeHouse(Taken, nullptr));
    auto opponent = Resident(2);
    // The opponent is alive and has Taken as his home, so the mark alone makes the check pass over
    // him.
    opponent->SetIsEnemyPvP(true);
    EXPECT_FALSE(WorldData::testHumanByHome(Taken, nullptr));

    // Without a list nothing is put back.
    WorldData::SetAreaFreeHouseNormal(std::nullopt);
    // The push neither fails loudly nor starts a list; building one is left to freeHouse.
    EXPECT_FALSE(WorldData::PushFreeHouse(CheapB, nullptr));
    EXPECT_FALSE(WorldData::AreaFreeHouseNormal());
}

// Here nobody calls PushFreeHouse: the deaths themselves must bring the house back, and only the
// second one, as two families share it.
TEST_F(FreeHouseTest, TheHouseOfALastResidentWhoDiesIsFreeAgain)
{
    auto first = Resident(1);
    auto second = Resident(2);
    WorldData::SetAreaFreeHouseNormal(List{CheapA});
    first->Kill();
    EXPECT_FALSE(WorldData::TestFreeHouse(Taken)) << "somebody still lives there";
    second->Kill();
    EXPECT_EQ(Free(), (List{CheapA, Taken}));
}

TEST_F(FreeHouseTest, CitizensByTheCategoryOfTheirHome)
{
    auto resident = Resident(1);
    auto homeless = AddCitizen("Hob");
    // Compares by id, which also fixes the number of people found and their order.
    const auto ids = [](const WorldData::HumanList& list) {
        std::vector<uint32_t> out;
        for (const auto& man : list) {
            out.push_back(man->ManId());
        }
        return out;
    };
    EXPECT_EQ(ids(WorldData::GetHumansFromHomeCategory(AreaData::HomeCategory::Castle)),
              (std::vector<uint32_t>{resident->ManId()}));
    // The table has homes of this category, but nobody lives in them.
    EXPECT_TRUE(WorldData::GetHumansFromHomeCategory(AreaData::HomeCategory::Residence).empty());
    // The citizen without a home is the one found under Unknown.
    EXPECT_EQ(ids(WorldData::GetHumansFromHomeCategory(AreaData::HomeCategory::Unknown)),
              (std::vector<uint32_t>{homeless->ManId()}));
    Kill(resident);
    EXPECT_TRUE(WorldData::GetHumansFromHomeCategory(AreaData::HomeCategory::Castle).empty());
}

// Follows CreateAdult from its refusal to a full success: first with no house to give, then with
// exactly one. The rows and files it reads are prepared beforehand.
TEST_F(FreeHouseTest, ANewAdultNeedsAFreeHouseAndIsRegisteredHousedGivenAFarmAndItsGlasses)
{
    Master::Initialize();
    // The item's effect_value of 1 points to the accessory row with id 1 added next.
    testing::AddBagItemRow(InitialGlass, {{"type", "Accessory"}, {"effect_value", "1"}});
    testing::AddAccessoryRow(1, "Glass");
    // Every starting kit of a citizen who is not the player holds the glasses.
    for (uint32_t category = 1; category <= 16; ++category) {
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Distribution,
                                          {{"id", std::to_string(category)}, {"category_id", std::to_string(category)},
                                           {"article_type", "Item"}, {"article_id", std::to_string(InitialGlass)},
                                           {"num", "1"}, {"date", "2024-01-01 00:00:00"}}));
    }
    std::ofstream(root / "Text" / "FarmData.txt", std::ios::binary)
        << R"({"11": {"area": "area_farm1", "Vegetable": "4", "Wheat": "4"}})";
    // Unloading comes after the farm file is written and before FarmData is made, so that the new
    // text is the one read.
    ResourceLoad::Unload();
    WorldData::SetFarmDatas(std::make_shared<FarmData>());
    // A player is set beforehand, so the new adult can be shown not to have become one.
    HumanData::SetPlayerId(AddCitizen("Pia")->ManId());

    // Every home taken and none to rebuild: nothing is made and no id is used.
    Resident(1);
    OnlyTheTakenHome();
    WorldData::SetAreaFreeHouseNormal(std::vector<AreaName>{});
    // Both counters are kept from before the call, to show that the refusal registers no being and
    // uses up no id.
    const int32_t beings = WorldData::AnimalsCount();
    const uint32_t lastId = Info().LastAnimalId();
    EXPECT_EQ(WorldData::CreateAdult("Ada", "Vale", Sex::Female), nullptr);
    EXPECT_EQ(WorldData::AnimalsCount(), beings);
    EXPECT_EQ(Info().LastAnimalId(), lastId);

    // With a single home on offer the draw is certain, so the new adult's address can be checked
    // exactly.
    WorldData::SetAreaFreeHouseNormal(std::vector<AreaName>{CheapA});
    const std::shared_ptr<HumanData> man = WorldData::CreateAdult("Ada", "Vale", Sex::Female);
    ASSERT_NE(man, nullptr);
    EXPECT_EQ(WorldData::FindAnimal(man->ManId()), man);
    EXPECT_EQ(WorldData::Companys()->FindHuman(man->ManId()), man);
    EXPECT_EQ(man->HomeArea(), CheapA);
    EXPECT_EQ(WorldData::CountFreeHouse(), 0) << "the house is taken";
    EXPECT_EQ(man->Age(), ProfileData::AgeAdult);
    EXPECT_EQ(man->FamilyName(), "Vale");
    EXPECT_NE(HumanData::PlayerId(), man->ManId());
    const auto& farms = WorldData::FarmDatas()->AllFarms();
    EXPECT_TRUE(std::any_of(farms.begin(), farms.end(),
                            [&](const auto& farm) { return farm->StoredOwner() == man->FamilyId(); }))
        << "the household owns a farm";
    EXPECT_EQ(man->GetCurrentAccessory(AccessoryType::Glass), InitialGlass);
    EXPECT_EQ(man->CountItem(InitialGlass), 0) << "worn, not in the bag";
    // Drops the rows added here, so that later tests do not find them.
    Master::Initialize();
}

} // namespace
} // namespace kingdom::world_data_houses_test
