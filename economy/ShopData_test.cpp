// Tests of the shop: discounts and limits of prices, funds by currency, selling with the price rates, the bag sale list, present money, buying with materials, the gem shop's materials against the development server's answers, and the trade safeguard.
#include "economy/ShopData.h"

#include <memory>

#include <gtest/gtest.h>

#include "economy/EnchantData.h"
#include "master/Master.h"
#include "master/MasterShop.h"
#include "people/citizen/HumanData.h"
#include "people/profile/PersonalityData.h"
#include "platform/engine/PlayerPrefs.h"
#include "server/account/TovikGem.h"
#include "server/user/UserServerFixture.h"
#include "society/ParliamentaryData.h"
#include "testing/MasterRows.h"
#include "platform/device/RewardedAds.h"
#include "server/features/AdManager.h"
#include "testing/RecordFileFixture.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "devserver/DevServerState.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::shop_data_test {
namespace {

using Policy = ParliamentaryData::Policy;

constexpr uint32_t Rope = 5201;
constexpr uint32_t Grain = 5202;
constexpr uint32_t Ore = 5203;

class ShopTest : public RecordFileFixture {
protected:
    void SetUp() override
    {
        RecordFileFixture::SetUp();
        testing::StartEmptyKingdom(20240702);
        TovikGem::ResetGemCache();
        testing::AddBagItemRow(Rope, {{"price", "10"}});
        testing::AddBagItemRow(Grain, {{"price", "10"}, {"flags", "131072"}});
        testing::AddBagItemRow(Ore, {{"price", "4"}});
        SetDay(3);
        // The parliament draws its standing policies; start from ones that change no price.
        SetPolicy(3, Policy::EmphasisMartial);
        SetPolicy(27, Policy::WorkBudget);
    }

    void TearDown() override
    {
        TovikGem::ResetGemCache();
        RecordFileFixture::TearDown();
    }

    void SetDay(int32_t day0)
    {
        WorldData::SaveData()->Today()->Set(GameDate(3, day0, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    }

    static void SetPolicy(int32_t day, Policy policy)
    {
        WorldData::SaveData()->Parliament()->DiscussionData().at(day)->ChangeCurrentPolicy(policy);
    }

    static std::shared_ptr<MasterShop> AddRow(uint32_t id, uint32_t shop, uint32_t article, uint32_t price,
                                              const char* currency, engine::JsonValue more = engine::JsonValue::object())
    {
        more["id"] = std::to_string(id);
        more["shop_no"] = std::to_string(shop);
        more["article_type"] = "Item";
        more["article_id"] = std::to_string(article);
        more["num"] = more.contains("num") ? more["num"] : "1";
        more["price"] = std::to_string(price);
        more["currency"] = currency;
        Master::AddShopRecord(testing::ReadRow<MasterShop>(more));
        for (const auto& row : Master::GetShopRecords(shop)) {
            if (row->Id() == id) {
                return row;
            }
        }
        ADD_FAILURE() << "row " << id;
        return nullptr;
    }

    static std::shared_ptr<HumanData> Citizen(const std::string& name, uint8_t age = 20)
    {
        return testing::AddKingdomCitizen(name, age, ProfileData::SexCode::Male);
    }
};

// Shop 3 under the farming emphasis: three sets of price 5 cost ceil(0.8 x 15) = 12; a free row
// stays free and a dear one stops at 9,999,999.
TEST_F(ShopTest, PricesWithTheDiscountAndTheLimits)
{
    auto row = AddRow(1, ShopData::WorkShopId, Rope, 5, "Gold");
    auto man = Citizen("Ann");
    EXPECT_EQ(ShopData::GetBuyPriceDiscount(man.get(), row.get(), 3), 15);
    SetPolicy(3, Policy::EmphasisFarm);
    EXPECT_FLOAT_EQ(ShopData::GetDiscountRate(ShopData::WorkShopId), 0.8f);
    EXPECT_FLOAT_EQ(ShopData::GetDiscountRate(ShopData::GrocerShopId), 1.0f);
    EXPECT_EQ(ShopData::GetBuyPriceDiscount(man.get(), row.get(), 3), 12);

    auto free = AddRow(2, ShopData::WorkShopId, Rope, 0, "Gold");
    EXPECT_EQ(ShopData::GetBuyPrice(man.get(), free.get(), 50), 0);
    EXPECT_EQ(ShopData::GetBuyPriceDiscount(man.get(), free.get(), 50), 0);
    auto dear = AddRow(3, ShopData::WialaShopId, Rope, 3000000000u, "Gold");
    EXPECT_EQ(ShopData::GetBuyPrice(man.get(), dear.get(), 1000), ShopData::LimitPrice);
    EXPECT_EQ(ShopData::GetBuyPriceDiscount(man.get(), dear.get(), 1000), ShopData::LimitPrice);
}

// A gem row: the player's funds are his gem balance, a non-player citizen has none.
TEST_F(ShopTest, GemRowsAreForThePlayerOnly)
{
    auto row = AddRow(1, ShopData::DefaultChargesShopId, Rope, 5, "Gem");
    const nlohmann::ordered_json answer{{"gem_data", {{"gem", "100"}}}};
    TovikGem::Login(&answer);
    auto player = Citizen("Pia");
    HumanData::SetPlayerId(player->ManId());
    auto man = Citizen("Ann");
    man->SetMoney(1000);
    EXPECT_EQ(ShopData::Funds(player.get(), row.get()), 100);
    EXPECT_EQ(ShopData::Funds(man.get(), row.get()), 0);
    EXPECT_TRUE(ShopData::IsBuy(player.get(), row.get(), 1, true));
    EXPECT_FALSE(ShopData::IsBuy(man.get(), row.get(), 1, true));
    EXPECT_TRUE(ShopData::IsBuy(man.get(), row.get(), 1, false));

    // Offers: a gem row is kept only in a charges shop, a gold row only in a normal shop.
    AddRow(2, ShopData::DefaultChargesShopId, Rope, 5, "Gold");
    const ShopData charges(ShopData::DefaultChargesShopId, man.get());
    ASSERT_EQ(charges.Count(), 1);
    EXPECT_EQ(charges.ListShop()->front()->Id(), 1u);
    EXPECT_EQ(ShopData(150).ShopName(), std::optional<std::string>("Gem Shop"));
    EXPECT_FALSE(ShopData(ShopData::PcCaravanShopId).ShopName());
}

// A gem row bought by the player: the item goes into the bag and the price leaves the gem balance.
TEST_F(ShopTest, AGemRowChargesTheGemBalance)
{
    auto row = AddRow(1, ShopData::DefaultChargesShopId, Rope, 5, "Gem");
    const nlohmann::ordered_json answer{{"gem_data", {{"gem", "100"}}}};
    TovikGem::Login(&answer);
    auto player = Citizen("Pia");
    HumanData::SetPlayerId(player->ManId());
    bool delegated = false;
    ASSERT_TRUE(ShopData::Buy(player.get(), row.get(), 2, [&] { delegated = true; }));
    EXPECT_EQ(player->CountItem(Rope), 2);
    EXPECT_EQ(TovikGem::GetGemCount(), 90);
    EXPECT_TRUE(delegated);
    EXPECT_FALSE(ShopData::Buy(player.get(), row.get(), 19, nullptr)) << "19 ropes cost 95 gems, more than the 90 left";
    EXPECT_EQ(TovikGem::GetGemCount(), 90);
}

// A gem row of gold gives its amount for each piece bought and charges the gems.
TEST_F(ShopTest, AGemRowOfGoldGivesTheGold)
{
    engine::JsonValue money{{"id", "2"}, {"shop_no", std::to_string(ShopData::DefaultChargesShopId)}, {"article_type", "Money"},
                            {"article_id", "0"}, {"num", "1000"}, {"price", "50"}, {"currency", "Gem"}};
    Master::AddShopRecord(testing::ReadRow<MasterShop>(money));
    std::shared_ptr<MasterShop> row;
    for (const auto& each : Master::GetShopRecords(ShopData::DefaultChargesShopId)) {
        row = each->Id() == 2 ? each : row;
    }
    ASSERT_NE(row, nullptr);
    const nlohmann::ordered_json answer{{"gem_data", {{"gem", "120"}}}};
    TovikGem::Login(&answer);
    auto player = Citizen("Pia");
    HumanData::SetPlayerId(player->ManId());
    const int32_t before = player->Money();
    bool delegated = false;
    ASSERT_TRUE(ShopData::Buy(player.get(), row.get(), 2, [&] { delegated = true; }));
    EXPECT_EQ(player->Money(), before + 2000);
    EXPECT_EQ(TovikGem::GetGemCount(), 20);
    EXPECT_TRUE(delegated);
}

// An advert row bought by the player shows the advert; the item comes with its reward, not now.
TEST_F(ShopTest, AnAdvertRowShowsTheAdvertForThePlayer)
{
    engine::RewardedAds::Reset();
    AdManager::ResetClassState();
    holder->AddComponent<AdManager>();
    runtime->Step(0.1f);
    runtime->Step(0.1f);
    testing::AddBagItemRow(Rope, {{"price", "10"}}); // the game-system object's start forgot the master tables
    AdManager::UpdateAdsInfo(2);
    auto row = AddRow(1, ShopData::DefaultChargesShopId, Rope, 1, "Ad");
    auto player = Citizen("Pia");
    HumanData::SetPlayerId(player->ManId());
    auto man = Citizen("Ann");
    EXPECT_FALSE(ShopData::IsBuy(man.get(), row.get(), 1, true)) << "advert views are the player's only";
    bool delegated = false;
    ASSERT_TRUE(ShopData::Buy(player.get(), row.get(), 1, [&] { delegated = true; }));
    EXPECT_TRUE(delegated);
    EXPECT_TRUE(engine::RewardedAds::Showing());
    EXPECT_EQ(player->CountItem(Rope), 0);
    engine::RewardedAds::Reset();
    AdManager::ResetClassState();
}

// Three farm products of price 10 sold with a BusinessAcumen value of 20 under the harvest-work
// policy bring floor(1.2 x (1.2 x 10 x 3)) = 43.
TEST_F(ShopTest, SellingWithTheRates)
{
    constexpr uint32_t TradeSphere = 5290;
    Master::AddItemRecord(testing::ReadRow<MasterItem>(
        {{"item_id", std::to_string(TradeSphere)}, {"type", "BusinessAcumen"}, {"attribute", "Sphere"}, {"effect_value", "20"}}));
    auto man = Citizen("Ann");
    auto set = std::make_shared<EnchantData>(1);
    set->SetEquips(std::vector<EnchantData::EquipData>{{ItemData(TradeSphere, 1), false}});
    AnimalDataTestAccess::SetEnchant(*man, set);
    ASSERT_FLOAT_EQ(man->SaleMagnitude(), 1.2f);
    man->AddItem(Grain, 3);
    const ItemData stack(Grain, 3);
    EXPECT_EQ(ShopData::getSalePriceUp(man.get(), stack), 36);
    SetPolicy(27, Policy::WorkHarvest);
    EXPECT_FLOAT_EQ(ShopData::GetPriceUpRate(JobPointData::Type::StoreBarleyA), 1.2f);
    EXPECT_FLOAT_EQ(ShopData::GetPriceUpRate(JobPointData::Type::Milking), 1.0f);
    EXPECT_EQ(ShopData::getSalePriceUp(man.get(), stack), 43);
    EXPECT_FALSE(ShopData::IsSale(man.get(), ItemData(Grain, 4))) << "more than he holds";
    ASSERT_TRUE(ShopData::Sale(man.get(), stack));
    EXPECT_EQ(man->Money(), 43);
    EXPECT_FALSE(man->IsHaveItem(Grain));
}

// The bag's sale list: every food after the first one, every gift after the first one.
TEST_F(ShopTest, TheSaleListKeepsTheFirstOfAKind)
{
    const uint32_t foods[] = {5211, 5212, 5213};
    const uint32_t gifts[] = {5221, 5222};
    auto man = Citizen("Ann");
    for (uint32_t id : foods) {
        testing::AddBagItemRow(id, {{"price", "3"}, {"type", "Food"}});
        man->AddItem(id, 1);
    }
    std::optional<std::vector<ItemData>> list = ShopData::ListSale(man.get());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].Id(), foods[1]);
    EXPECT_EQ((*list)[1].Id(), foods[2]);

    auto giver = Citizen("Gil");
    for (uint32_t id : gifts) {
        testing::AddBagItemRow(id, {{"price", "3"}, {"flags", "4"}});
        giver->AddItem(id, 1);
    }
    list = ShopData::ListSale(giver.get());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ(list->front().Id(), gifts[1]);
    EXPECT_TRUE(ShopData::ChoiceItemAndSale(giver.get()));
    EXPECT_FALSE(giver->IsHaveItem(gifts[1]));
    EXPECT_FALSE(ShopData::ChoiceItemAndSale(giver.get())) << "one gift is kept";
}

// Money for a present: age x (day + 1) x (diligence + 1) x 25; days 28 and 29 always pass.
TEST_F(ShopTest, MoneyForAPresent)
{
    auto man = Citizen("Ann", 20);
    const int32_t diligence = man->Personality() ? man->Personality()->DiligenceValue() : 0;
    const int32_t needed = man->Age() * 4 * (diligence + 1) * 25;
    ASSERT_GT(needed, 0);
    man->SetMoney(needed - 1);
    EXPECT_FALSE(ShopData::IsHavePresentMoney(man.get()));
    man->SetMoney(needed);
    EXPECT_TRUE(ShopData::IsHavePresentMoney(man.get()));
    man->SetMoney(0);
    SetDay(28);
    EXPECT_TRUE(ShopData::IsHavePresentMoney(man.get()));
    HumanData::SetPlayerId(man->ManId());
    EXPECT_FALSE(ShopData::IsHavePresentMoney(man.get()));
}

// A purchase against two materials takes neither when the second is missing, and both once the
// article was granted; gold is paid.
TEST_F(ShopTest, MaterialsAreTakenOnlyForAGrantedArticle)
{
    auto row = AddRow(1, ShopData::WialaShopId, Rope, 6, "Gold",
                      {{"material_item_id_1", std::to_string(Ore)}, {"material_num_1", "2"},
                       {"material_item_id_2", std::to_string(Grain)}, {"material_num_2", "1"}});
    auto man = Citizen("Ann");
    man->SetMoney(100);
    man->AddItem(Ore, 4);
    EXPECT_FALSE(ShopData::Buy(man.get(), row.get(), 2));
    EXPECT_EQ(man->FindBagItem(Ore).Count(), 4) << "the first material stays";
    man->AddItem(Grain, 2);
    int called = 0;
    EXPECT_TRUE(ShopData::Buy(man.get(), row.get(), 2, [&called] { ++called; }));
    EXPECT_EQ(called, 1);
    EXPECT_EQ(man->FindBagItem(Rope).Count(), 2);
    EXPECT_FALSE(man->IsHaveItem(Ore));
    EXPECT_FALSE(man->IsHaveItem(Grain));
    EXPECT_EQ(man->Money(), 88);
}

// A trade is kept under "save_amberdata_for_abort" and given back once after an interruption.
TEST_F(ShopTest, ATradeIsRestoredOnce)
{
    auto row = AddRow(1, ShopData::TradeShopItemId, Rope, 0, "None",
                      {{"num", "2"}, {"material_item_id_1", std::to_string(Ore)}, {"material_num_1", "1"}});
    auto player = Citizen("Pia");
    HumanData::SetPlayerId(player->ManId());
    player->AddItem(Ore, 3);
    ASSERT_TRUE(ShopData::Buy(player.get(), row.get(), 3));
    EXPECT_EQ(player->FindBagItem(Rope).Count(), 6);
    EXPECT_EQ(engine::PlayerPrefs::GetString(ShopData::keyAmber4880), std::to_string(Rope) + ",6");

    ShopData::RecoverSaveAmber();
    EXPECT_EQ(player->FindBagItem(Rope).Count(), 12);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(ShopData::keyAmber4880));
    ShopData::RecoverSaveAmber();
    EXPECT_EQ(player->FindBagItem(Rope).Count(), 12) << "the second failed upload adds nothing";

    engine::PlayerPrefs::SetString(ShopData::keyAmber4880, "x,3");
    ShopData::RecoverSaveAmber();
    EXPECT_EQ(player->FindBagItem(Rope).Count(), 12);
}

// On the harvest day a citizen who can afford the harvest bait buys it first.
TEST_F(ShopTest, HarvestBaitFirstOnTheHarvestDay)
{
    testing::AddBagItemRow(ItemLabel::HarvestBait, {{"price", "5"}, {"type", "FishingBait"}});
    for (uint32_t id = 1; id <= 5; ++id) {
        AddRow(id, ShopData::WorkShopId, Rope, 5, "Gold");
    }
    AddRow(9, ShopData::WorkShopId, ItemLabel::HarvestBait, 5, "Gold");
    auto man = Citizen("Ann");
    man->SetMoney(50);
    SetDay(7);
    ShopData::Row row = ShopData::ChoiceBuy(man.get(), ShopData::WorkShopId, 1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->ArticleId(), ItemLabel::HarvestBait);
    man->SetMoney(1);
    EXPECT_FALSE(ShopData::ChoiceBuy(man.get(), ShopData::WorkShopId, 1));
}

// The gem shop against the development server: row 9001 sells the charged item 4420 for gems,
// here also against one piece of ore.
class GemShopTest : public testing::UserServerFixture {
protected:
    static constexpr uint32_t Ticket = 4420;

    void SetUp() override
    {
        UserServerFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        testing::MakeSmallKingdom(20240703);
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        testing::AddBagItemRow(Ore, {{"price", "4"}});
        AddItemRow(Ticket, {{"category", "Charges"}, {"attribute", "Bag"}});
        Master::AddShopRecord(testing::ReadRow<MasterShop>(
            {{"id", "9001"}, {"shop_no", std::to_string(ShopData::DefaultChargesShopId)}, {"article_type", "Item"},
             {"article_id", std::to_string(Ticket)}, {"num", "1"}, {"price", "100"}, {"currency", "Gem"},
             {"material_item_id_1", std::to_string(Ore)}, {"material_num_1", "1"}}));
        row = Master::GetShopRecords(ShopData::DefaultChargesShopId).front();
        ASSERT_EQ(row->Id(), 9001u);
    }

    void Answer(devserver::ScriptReply reply)
    {
        fixture.Server().Register("sale.php", devserver::ScriptAccess::User,
                                  [reply](const devserver::ScriptCall&, devserver::DevServerState&) { return reply; });
    }
    static engine::JsonValue Purchase()
    {
        return {{"pay", "100"}, {"left", "400"}, {"cgi_key", "x"}, {"what", std::to_string(Ticket)}, {"count", "1"}};
    }

    HumanData* player = nullptr;
    std::shared_ptr<MasterShop> row;
};

// The ore leaves the bag once, when the answer delivered the ticket; an answer that delivers
// nothing (a balance that disagrees, a malformed answer, a refusal) leaves it.
TEST_F(GemShopTest, TheMaterialIsTakenOnlyWhenTheServerDeliveredTheArticle)
{
    struct Case {
        const char* what;
        std::optional<devserver::ScriptReply> reply; // none: the development server's own sale
        int64_t balance;
        int32_t oreLeft;
        int32_t delegated;
    };
    engine::JsonValue malformed = Purchase();
    malformed.erase("cgi_key");
    const Case cases[] = {
        {"the development server's sale", std::nullopt, 500, 0, 1},
        {"a balance that disagrees", devserver::ScriptReply::Ok(Purchase()), 450, 1, 1},
        {"a malformed answer", devserver::ScriptReply::Ok(malformed), 500, 1, 0},
        {"a refused purchase", devserver::ScriptReply::Error("Err:121"), 500, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.reply) {
            Answer(*c.reply);
        }
        SetGemBalance(c.balance);
        player->AddItem(Ore, 1 - player->CountItem(Ore));
        ASSERT_EQ(player->CountItem(Ore), 1);
        fixture.Server().ClearReceived();
        int32_t delegated = 0;
        ASSERT_TRUE(ShopData::Buy(player, row.get(), 1, [&delegated] { ++delegated; }));
        EXPECT_EQ(player->CountItem(Ore), 1) << "nothing is taken before the answer";
        EXPECT_EQ(delegated, 0);
        ASSERT_TRUE(Idle());
        EXPECT_FALSE(Calls("sale.php").empty());
        EXPECT_EQ(player->CountItem(Ore), c.oreLeft);
        EXPECT_EQ(delegated, c.delegated) << "the buy delegate runs with the ok action";
    }
    EXPECT_EQ(StoredCode(), GameSystem::HttpErrorCode::ItemSaveFailed) << "the refusal stored its code";
}

// Without the ore the purchase is refused before anything is sent.
TEST_F(GemShopTest, AMissingMaterialRefusesBeforeSending)
{
    SetGemBalance(500);
    EXPECT_EQ(player->CountItem(Ore), 0);
    EXPECT_FALSE(ShopData::Buy(player, row.get(), 1, nullptr));
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(Calls("sale.php").empty());
    EXPECT_EQ(TovikGem::GetGemCount(), 500);
}

} // namespace
} // namespace kingdom::shop_data_test
