// Tests of the drops registry: the room limits, the bazaar and seed purchases, the day clean-ups and the drops file with its incubators.
#include "economy/DropData.h"

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "economy/IncubatorData.h"
#include "master/Master.h"
#include "master/MasterInterior.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "testing/MasterRows.h"
#include "testing/RecordFileFixture.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::drop_data_test {
namespace {

using Kind = DropData::Kind;

constexpr uint32_t Plain = 5101;
constexpr uint32_t Gem = 5102;
constexpr uint32_t Chair = 5103;
constexpr uint32_t Dish = 5104;

class DropTest : public RecordFileFixture {
protected:
    void SetUp() override
    {
        RecordFileFixture::SetUp();
        testing::StartEmptyKingdom(20240701);
        WorldData::InitializeDrops();
        testing::AddBagItemRow(Plain, {{"price", "10"}});
        testing::AddBagItemRow(Gem, {{"price", "10"}, {"category", "Charges"}});
        testing::AddBagItemRow(Chair, {{"price", "10"}, {"type", "Interior"}});
        testing::AddBagItemRow(Dish, {{"price", "7"}, {"type", "Food"}, {"flags", "256"}});
        testing::AddBagItemRow(ItemLabel::WheatSeed, {{"price", "20"}, {"point", "6"}});
        Master::AddInteriorRecord(testing::ReadRow<MasterInterior>(
            {{"item_id", std::to_string(Chair)}, {"prefab", "chair"}, {"category", "Tabletop"}, {"date", "d"}}));
        SetDay(7);
    }

    DropData& Drops() { return *WorldData::DropData(); }

    void SetDay(int32_t day0, GameDate::Hour hour = GameDate::Hour::Morning)
    {
        WorldData::SaveData()->Today()->Set(GameDate(3, day0, hour, GameDate::Koku::First).Value(), 0);
    }

    std::shared_ptr<HumanData> Citizen(const std::string& name, uint8_t age = 20)
    {
        auto man = testing::AddKingdomCitizen(name, age, ProfileData::SexCode::Male);
        AnimalDataTestAccess::SetNowPoint(*man, std::make_shared<GamePoint>(AreaName::area_fountainpark));
        return man;
    }

    void MakeShopMan(const std::shared_ptr<HumanData>& man)
    {
        WorldData::Companys()->Farmers->SetShopManId(ManID(man->ManId()));
    }

    static GamePoint At(AreaName area, float x) { return GamePoint(area, {x, 0.0f, 0.0f}, {}); }

    bool DropsFileWritten() const { return std::filesystem::exists(Root() / "sv1_ws_drops_org"); }
};

// 300 drops outside interiors fill the world: a new one is refused even in an empty area, while
// furniture still fits; an area of 99 takes the 100th drop and refuses the 101st.
TEST_F(DropTest, TheWorldAndAreaLimits)
{
    const AreaName areas[] = {AreaName::area_farm1_1, AreaName::area_farm1_2, AreaName::area_farm1_3};
    for (int i = 0; i < 300; ++i) {
        const GamePoint p = At(areas[i / 100], static_cast<float>(i % 100));
        ASSERT_TRUE(Drops().Drop(nullptr, &p, Plain, Kind::Normal)) << i;
    }
    auto man = Citizen("Ann");
    man->AddItem(Plain, 1);
    const GamePoint empty = At(AreaName::area_castlegarden, 1.0f);
    EXPECT_FALSE(Drops().Add(man.get(), &empty, Plain)) << "300 drops in the world";

    auto player = Citizen("Pia");
    HumanData::SetPlayerId(player->ManId());
    player->AddItem(Chair, 1);
    player->SetHandItem(Chair, false);
    const GamePoint room = At(AreaName::area_farm1_1, 0.5f);
    EXPECT_TRUE(Drops().StoreInterior(player.get(), &room)) << "furniture counts on its own";

    WorldData::InitializeDrops();
    for (int i = 0; i < 99; ++i) {
        const GamePoint p = At(AreaName::area_farm1_1, static_cast<float>(i));
        ASSERT_TRUE(Drops().Drop(nullptr, &p, Plain, Kind::Normal));
    }
    const GamePoint next = At(AreaName::area_farm1_1, 500.0f);
    EXPECT_TRUE(Drops().Add(man.get(), &next, Plain)) << "the 100th drop of the area";
    man->AddItem(Plain, 1);
    const GamePoint over = At(AreaName::area_farm1_1, 600.0f);
    EXPECT_FALSE(Drops().Add(man.get(), &over, Plain)) << "the 101st";
}

// Two citizens cannot put things at one spot, but the shop man stacks goods on one stand; nobody
// puts down what he does not hold.
TEST_F(DropTest, OneSpotForADropButManyGoodsOnAStand)
{
    auto man = Citizen("Ann");
    man->AddItem(Plain, 4);
    const GamePoint p = At(AreaName::area_fountainpark, 2.0f);
    ASSERT_TRUE(Drops().Add(man.get(), &p, Plain));
    EXPECT_FALSE(Drops().Add(man.get(), &p, Plain));
    EXPECT_EQ(man->FindBagItem(Plain).Count(), 3);

    auto seller = Citizen("Sam");
    MakeShopMan(seller);
    seller->AddItem(Plain, 2);
    const GamePoint stand = At(AreaName::area_fountainpark, 9.0f);
    EXPECT_TRUE(Drops().StoreBazaar(seller.get(), &stand, Plain));
    EXPECT_TRUE(Drops().StoreBazaar(seller.get(), &stand, Plain));
    EXPECT_FALSE(Drops().StoreBazaar(seller.get(), &stand, Plain)) << "nothing left to sell";
    EXPECT_FALSE(Drops().StoreBazaar(man.get(), &stand, Plain)) << "only the shop man sells";

    auto empty = Citizen("Eve");
    const GamePoint other = At(AreaName::area_fountainpark, 20.0f);
    EXPECT_FALSE(Drops().Add(empty.get(), &other, Plain));
    EXPECT_FALSE(Drops().Drop(empty.get(), &other, Plain, Kind::Normal));
}

// The shop man takes his own goods for nothing; a buyer pays trunc(1.5 x price) to him, and one who
// covers the unit price but not the bazaar price is offered the goods and then refused.
TEST_F(DropTest, BazaarPurchases)
{
    auto seller = Citizen("Sam");
    MakeShopMan(seller);
    seller->AddItem(Plain, 3);
    const GamePoint stand = At(AreaName::area_fountainpark, 9.0f);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Drops().StoreBazaar(seller.get(), &stand, Plain));
    }
    seller->SetMoney(100);
    EXPECT_EQ(Drops().BuyBazaar(seller.get(), &stand, true), 0);
    EXPECT_EQ(seller->Money(), 100);
    EXPECT_EQ(seller->FindBagItem(Plain).Count(), 1);

    auto buyer = Citizen("Bob");
    buyer->SetMoney(40);
    EXPECT_EQ(Drops().BuyBazaar(buyer.get(), &stand, false), 15) << "a price query";
    EXPECT_EQ(buyer->Money(), 40);
    EXPECT_EQ(Drops().BuyBazaar(buyer.get(), &stand, true), 15);
    EXPECT_EQ(buyer->Money(), 25);
    EXPECT_EQ(seller->Money(), 115);
    EXPECT_EQ(buyer->FindBagItem(Plain).Count(), 1);

    auto poor = Citizen("Pat");
    poor->SetMoney(12);
    EXPECT_EQ(Drops().FindBazaar(poor.get(), false), Drops().ListDrops().front());
    EXPECT_EQ(Drops().BuyBazaar(poor.get(), &stand, true), -1);
    EXPECT_EQ(poor->Money(), 12);

    SetDay(8);
    EXPECT_EQ(Drops().BuyBazaar(buyer.get(), &stand, true), -1) << "no bazaar today";
}

// The bazaar of a test kingdom opens, sells, and is recalled on day 28: the player's own goods come
// back to him; the stands of a non-player shop man are cleared.
TEST_F(DropTest, TheBazaarIsRecalled)
{
    auto player = Citizen("Pia");
    HumanData::SetPlayerId(player->ManId());
    MakeShopMan(player);
    player->AddItem(Plain, 2);
    const GamePoint stand = At(AreaName::area_fountainpark, 1.0f);
    ASSERT_TRUE(Drops().StoreBazaar(player.get(), &stand, Plain));
    ASSERT_TRUE(Drops().StoreBazaar(player.get(), &stand, Plain));
    EXPECT_FALSE(player->IsHaveItem(Plain));
    auto buyer = Citizen("Bob");
    buyer->SetMoney(100);
    EXPECT_EQ(Drops().BuyBazaar(buyer.get(), &stand, true), 15);

    SetDay(28);
    Drops().RecalledBazaar();
    EXPECT_TRUE(Drops().ListDrops().empty());
    EXPECT_EQ(player->FindBagItem(Plain).Count(), 1);

    SetDay(7);
    auto seller = Citizen("Sam");
    MakeShopMan(seller);
    seller->AddItem(Plain, 1);
    ASSERT_TRUE(Drops().StoreBazaar(seller.get(), &stand, Plain));
    WorldData::Companys()->Farmers->CleanupShop();
    EXPECT_TRUE(Drops().ListDrops().empty());
    EXPECT_FALSE(seller->IsHaveItem(Plain));
}

// Wheat seed costs 30 on day 24; a buyer without the money is refused, the farmers beside him earn
// the seed's points.
TEST_F(DropTest, WheatSeedNeedsTheMoney)
{
    SetDay(24);
    auto farmer = Citizen("Fay");
    farmer->SetCompany(HumanData::Group::Farmer);
    farmer->AddItem(ItemLabel::WheatSeed, 1);
    const GamePoint table = At(AreaName::area_fountainpark, 3.0f);
    ASSERT_TRUE(Drops().StoreWheatSeed(farmer.get(), &table));
    const int32_t farmerPoints = farmer->JobPoint()->Local();

    auto buyer = Citizen("Bob");
    buyer->SetMoney(29);
    EXPECT_EQ(Drops().BuyWheatSeed(buyer.get(), &table, true), -1);
    EXPECT_EQ(buyer->Money(), 29);
    EXPECT_FALSE(buyer->IsHaveItem(ItemLabel::WheatSeed));
    buyer->SetMoney(30);
    EXPECT_EQ(Drops().BuyWheatSeed(buyer.get(), &table, true), 30);
    EXPECT_EQ(buyer->Money(), 0);
    EXPECT_TRUE(buyer->IsHaveItem(ItemLabel::WheatSeed));
    EXPECT_GT(farmer->JobPoint()->Local(), farmerPoints);
}

// A charges item rewrites the drops file at once; a common item waits for the next save.
TEST_F(DropTest, ValuableItemsAreSavedAtOnce)
{
    const GamePoint p = At(AreaName::area_fountainpark, 1.0f);
    ASSERT_TRUE(Drops().Drop(nullptr, &p, Plain, Kind::Normal));
    EXPECT_FALSE(DropsFileWritten());
    EXPECT_TRUE(Drops().IsChanged());
    const GamePoint q = At(AreaName::area_fountainpark, 2.0f);
    ASSERT_TRUE(Drops().Drop(nullptr, &q, Gem, Kind::Normal));
    EXPECT_TRUE(DropsFileWritten()) << "committed into the slot, not left as a temporary file";
    EXPECT_FALSE(std::filesystem::exists(Root() / "tmp_ws_drops_org"));
    EXPECT_FALSE(Drops().IsChanged());
}

// The drops file round trip: the drops in order, a random spot drawn anew, the incubators after
// them; a file without incubators reads four empty slots.
TEST_F(DropTest, TheDropsFileRoundTrips)
{
    const GamePoint p = At(AreaName::area_fountainpark, 1.0f);
    ASSERT_TRUE(Drops().Drop(nullptr, &p, Plain, Kind::Poo));
    GamePoint random(AreaName::area_farm1);
    ASSERT_TRUE(random.IsRandomPoint());
    auto drawn = Drops().Drop(nullptr, &random, Gem, Kind::Feed);
    ASSERT_TRUE(drawn);
    const float firstX = drawn->Point()->Point().x;
    EXPECT_TRUE(Drops().Save(true));

    WorldData::InitializeDrops();
    ASSERT_EQ(Drops().Load(true), 2);
    ASSERT_EQ(Drops().ListDrops().size(), 2u);
    EXPECT_EQ(Drops().ListDrops()[0]->ItemId(), Plain);
    EXPECT_EQ(Drops().ListDrops()[0]->DropKind(), Kind::Poo);
    EXPECT_FLOAT_EQ(Drops().ListDrops()[0]->Point()->Point().x, 1.0f);
    EXPECT_TRUE(Drops().ListDrops()[1]->Point()->IsRandomPoint());
    EXPECT_NE(Drops().ListDrops()[1]->Point()->Point().x, firstX);
    EXPECT_FALSE(Drops().IsChanged());
    ASSERT_TRUE(WorldData::IncubatorDatas());
    EXPECT_EQ(WorldData::IncubatorDatas()->Incubators().size(), 4u);

    // The list alone, as written before incubators existed.
    const std::vector<uint8_t> bytes = SaveRecord("ws_drops", [] { SaveManager::Write(int32_t{0}); });
    ASSERT_EQ(bytes.size(), 4u);
    ASSERT_EQ(Drops().Load(true), 0);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(WorldData::IncubatorDatas()->IsEmpty(i));
    }
}

// Droppings and betting tickets: the areas of three droppings, the sweeping farmer, and the tickets
// taken from every living citizen even when none lies on the ground.
TEST_F(DropTest, DroppingsAndTickets)
{
    for (int i = 0; i < 3; ++i) {
        const GamePoint p = At(AreaName::area_ranch, static_cast<float>(i));
        ASSERT_TRUE(Drops().Drop(nullptr, &p, ItemLabel::LadaPooh, Kind::Poo));
    }
    const auto areas = Drops().ListAreaPoo();
    ASSERT_TRUE(areas);
    EXPECT_EQ(*areas, (std::vector<AreaName>(3, AreaName::area_ranch)));
    EXPECT_FALSE(Drops().ListAreaNormal());

    testing::AddBagItemRow(ItemLabel::Gibbles01, {{"price", "1"}});
    auto man = Citizen("Ann");
    man->AddItem(ItemLabel::Gibbles01, 3);
    Drops().CleanupGibble();
    EXPECT_FALSE(man->IsHaveItem(ItemLabel::Gibbles01));
    EXPECT_EQ(Drops().ListDrops().size(), 3u);
}

} // namespace
} // namespace kingdom::drop_data_test
