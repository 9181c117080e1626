// Tests of the shop and sale rows: reading and cache forms, the shop list with its rights, the active sale and the prices.
#include "master/MasterShop.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/resources/SystemText.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "master/MasterSale.h"
#include "platform/codec/Json.h"
#include "platform/codec/ObjectSerializer.h"
#include "platform/engine/DeviceClock.h"
#include "server/user/User.h"
#include "server/user/UserSale.h"
#include "testing/GameFixture.h"
#include "testing/MasterRows.h"

namespace kingdom::master_shop_test {
namespace {

using testing::ReadRow;

// The item, weapon and skill rows the shops sell, and a user whose rights and sale counts the test sets.
class MasterShopTables : public ::testing::Test {
protected:
    // Runs before each test, and some tests call it again themselves to get the article rows back
    // after Master::Initialize(). It adds no shop or sale rows; those are up to each test.
    void SetUp() override
    {
        Master::Initialize();
        // An item without a category, used where an article must not count as a charges item.
        Master::AddItemRecord(ReadRow<MasterItem>({{"item_id", "2411"}, {"name", "Bait"}, {"rarity", "1"}}));
        // The charges item that GemRow sells. A sale applies only when this row is found, so tests
        // of sale prices depend on it.
        Master::AddItemRecord(ReadRow<MasterItem>({{"item_id", "4420"}, {"name", "Ticket"}, {"category", "Charges"}, {"rarity", "4"}}));
        // The item and the weapon below share the id 77 on purpose, so that a right given for one
        // type can be shown not to open the other.
        Master::AddItemRecord(ReadRow<MasterItem>({{"item_id", "77"}, {"name", "Deed"}, {"category", "RightToUse"}}));
        Master::AddWeaponRecord(ReadRow<MasterWeapon>({{"id", "77"}, {"name", "Blade"}, {"category", "RightToUse"}, {"rarity", "3"}}));
        Master::AddWeaponRecord(ReadRow<MasterWeapon>({{"id", "101"}, {"name", "Sword"}, {"rarity", "2"}}));
        Master::AddSkillRecord(ReadRow<MasterSkill>({{"id", "5"}, {"name", "Heal"}, {"rarity", "2"}}));
        User::ResetClassState();
    }
    void TearDown() override
    {
        // Rights and sale counts are held by the User class and not by the fixture object, so they
        // would otherwise reach the next test.
        User::ResetClassState();
        Master::Initialize();
    }

    // The user's rights list gains the right; a sale row of the user's sale table says how often
    // the user bought at the sale.
    static void Grant(UserRight::Type type, uint32_t id)
    {
        // The list may not exist yet after a reset, so the first grant creates it and later grants
        // add to it.
        if (!User::Right()) {
            User::SetRight(std::make_shared<std::vector<std::shared_ptr<UserRight>>>());
        }
        User::Right()->push_back(std::make_shared<UserRight>(id, type));
    }
    static void Bought(uint32_t saleId, int32_t count)
    {
        // The table is keyed by the row's own id, while sale_id names the sale that was bought.
        // Numbers are sent as texts, the form in which the answer's rows carry them here.
        const engine::JsonValue rows = {
            {"1", {{"id", "1"}, {"sale_id", std::to_string(saleId)}, {"buy_count", std::to_string(count)}}}};
        User::ApplyAnswer(User::Type::Sale, &rows, false);
    }

    // The smallest row the list tests need, at 100 gold. Being paid in gold, it gets no sale
    // unless the test changes the currency.
    static engine::JsonValue ShopJson(uint32_t id, uint32_t shopNo, const char* type, uint32_t article)
    {
        return {{"id", std::to_string(id)}, {"shop_no", std::to_string(shopNo)}, {"article_type", type},
                {"article_id", std::to_string(article)}, {"price", "100"}, {"currency", "Gold"}};
    }
    // limit is the number of purchases a user may make at the sale, and price is the sale price,
    // where 0 keeps the shop row's price.
    static MasterSale Sale(uint32_t saleId, uint32_t shopId, uint32_t limit, uint32_t price)
    {
        return ReadRow<MasterSale>({{"sale_id", std::to_string(saleId)}, {"master_shop_id", std::to_string(shopId)},
                                 {"limit_sale", std::to_string(limit)}, {"limit_price", std::to_string(price)}});
    }
    // A gem-shop row of the charges item at price 100.
    static MasterShop GemRow(uint32_t id)
    {
        // Gem currency together with the charges item 4420 meets both conditions of masterSale(),
        // so a sale row naming this id can apply. The 9 is just the shop number.
        engine::JsonValue json = ShopJson(id, 9, "Item", 4420);
        json["currency"] = "Gem";
        return ReadRow<MasterShop>(json);
    }

};

TEST(MasterShopRow, FieldsAndCacheForm)
{
    // Each of the 21 keys gets a value other than its default, so a field that is not read or not
    // saved shows up below. 255 is the largest byte, -5 needs a signed field, and 4000000000 is
    // above the int32 maximum of 2147483647 and needs an unsigned one.
    const engine::JsonValue json{{"id", "30"},          {"article_type", "Weapon"},   {"article_id", "101"},
                                 {"num", "2"},          {"material_item_id_1", "7"},  {"material_num_1", "3"},
                                 {"material_item_id_2", "8"}, {"material_num_2", "4"}, {"shop_no", "255"},
                                 {"tab", "2"},          {"sort", "-5"},               {"price", "4000000000"},
                                 {"currency", "Ad"},    {"start_date", "2024-01-01 00:00:00"},
                                 {"end_date", "2024-02-01 00:00:00"}, {"country_level", "3"},
                                 {"finished_quest_id", "205"}, {"season", "Summer"}, {"license", "OnlyGunner"},
                                 {"bonus_lottery", "6100"}, {"date", "2024-01-01 00:00:00"}};
    const MasterShop row = ReadRow<MasterShop>(json);
    EXPECT_EQ(row.Id(), 30u);
    EXPECT_EQ(row.ArticleType(), ArticleType::Weapon);
    EXPECT_TRUE(row.IsWeapon());
    EXPECT_EQ(row.Num(), 2);
    EXPECT_EQ(row.MaterialItemId_1(), 7u);
    EXPECT_EQ(row.MaterialNum_2(), 4);
    EXPECT_EQ(row.ShopNo(), 255);
    EXPECT_EQ(row.Tab(), 2);
    EXPECT_EQ(row.Sort(), -5);
    // A weapon has no sale, so masterSale() returns before it touches the item or sale tables, and
    // this test needs no fixture.
    EXPECT_EQ(row.Price(), 4000000000u);
    EXPECT_TRUE(row.IsAdCurrency());
    // Ad counts as a charges currency beside Gem.
    EXPECT_TRUE(row.IsChargesPay());
    EXPECT_EQ(row.CountryLevel(), 3);
    EXPECT_EQ(row.FinishedQuestId(), 205u);
    EXPECT_EQ(row.Season(), GameDate::Season::Summer);
    EXPECT_EQ(row.License(), ShopLicense::OnlyGunner);
    EXPECT_TRUE(row.IsEnableBonus());
    ASSERT_NE(row.Range(), nullptr);
    EXPECT_EQ(row.Range()->BegDay(), DateTime(2024, 1, 1));
    EXPECT_EQ(row.Range()->EndDay(), DateTime(2024, 2, 1));

    const engine::SerialObject entry = row.GetObjectData();
    // One member for each entry of the field table; the range remembered by the calls above is not
    // among them.
    EXPECT_EQ(entry.members.size(), 21u);
    // The byte field is expected as a uint32 in the cache form, so the reader has to narrow it
    // again.
    EXPECT_EQ(entry.members.at("shop_no"), engine::SerialValue(uint32_t{255}));
    EXPECT_EQ(entry.members.at("article_type"), engine::SerialValue("Weapon"));
    const MasterShop back = MasterShop::FromCache(engine::SerialInfo(entry));
    // Writing the row read back and comparing the entries covers every saved field at once,
    // including those without a check above.
    EXPECT_EQ(back.GetObjectData().members, entry.members);

    // Unreadable rows and defaults.
    for (const auto& [key, value] : std::vector<std::pair<const char*, engine::JsonValue>>{
             {"shop_no", "256"}, {"tab", "-1"}, {"price", "-1"}, {"sort", "2147483648"}, {"id", 30}, {"license", 1}}) {
        // Each round spoils one key of a readable row, so the failure can come only from that key.
        // 256 is beyond a byte, -1 is below an unsigned field, 2147483648 is one beyond int32, and
        // the bare 30 and 1 are JSON numbers where a text is required.
        engine::JsonValue bad = json;
        bad[key] = value;
        EXPECT_FALSE(MasterShop::FromJson(bad).has_value()) << key;
    }
    // The error stays set once raised, so it is cleared here to make sure the check below sees the
    // one from License().
    EnumUtility::ResetErrorForTests();
    // An empty object is a readable row, since no key of a shop row is required.
    const MasterShop bare = ReadRow<MasterShop>(engine::JsonValue::object());
    EXPECT_EQ(bare.Id(), 0u);
    EXPECT_EQ(bare.Range(), nullptr);
    EXPECT_FALSE(bare.IsEnableBonus());
    EXPECT_EQ(bare.License(), ShopLicense::None);
    EXPECT_TRUE(EnumUtility::IsEnumError()); // an absent text read as an enumeration
    // Cleared again, so that the error raised on purpose does not reach a later test.
    EnumUtility::ResetErrorForTests();
}

TEST(MasterShopRow, RangeIsOpenFromBeginUntilBeforeEnd)
{
    testing::GameFixture game;
    engine::JsonValue json{{"id", "1"}, {"start_date", "2024-03-01 00:00:00"}, {"end_date", "2024-03-10 12:00:00"}};
    const MasterShop row = ReadRow<MasterShop>(json);
    ASSERT_NE(row.Range(), nullptr);
    // The exact begin time already counts as inside the range.
    engine::DeviceClock::SetFixed(DateTime(2024, 3, 1).Ticks());
    EXPECT_TRUE(row.Range()->IsEnable());
    // The exact end time is already outside: the offer ends at 12:00:00 and not after it.
    engine::DeviceClock::SetFixed(DateTime(2024, 3, 10, 12, 0, 0).Ticks());
    EXPECT_FALSE(row.Range()->IsEnable());
    // An empty text counts as no date, so the begin date alone gives no range. A new row is read
    // for this, because the first one has remembered its range.
    json["end_date"] = "";
    EXPECT_EQ(ReadRow<MasterShop>(json).Range(), nullptr);
}

TEST(MasterSaleRow, CamelCaseCacheKeys)
{
    // The download's keys go in here, while the cache form below has to come out with the field
    // names. The date is kept as plain text, so even "d" reads.
    const MasterSale sale = ReadRow<MasterSale>(
        {{"sale_id", "5"}, {"master_shop_id", "9001"}, {"limit_sale", "2"}, {"limit_price", "70"}, {"date", "d"}});
    EXPECT_EQ(sale.SaleId(), 5u);
    EXPECT_EQ(sale.MasterShopId(), 9001u);
    EXPECT_EQ(sale.LimitCount(), 2u);
    EXPECT_EQ(sale.LimitPrice(), 70u);
    const engine::SerialObject entry = sale.GetObjectData();
    std::vector<std::string> keys;
    for (const auto& [key, value] : entry.members) {
        keys.push_back(key);
    }
    // The order matters in this comparison: members come out in the order of the field table.
    // Sorted by name, date would be first.
    EXPECT_EQ(keys, (std::vector<std::string>{"saleId", "masterShopId", "limitCount", "limitPrice", "date"}));
    const MasterSale back = MasterSale::FromCache(engine::SerialInfo(entry));
    EXPECT_EQ(back.SaleId(), 5u);
    EXPECT_EQ(back.MasterShopId(), 9001u);
    EXPECT_EQ(back.LimitCount(), 2u);
    EXPECT_EQ(back.LimitPrice(), 70u);
    EXPECT_EQ(back.Date(), std::optional<std::string>("d"));
    EXPECT_FALSE(MasterSale::FromJson({{"sale_id", "x"}}).has_value());
    // 4294967296 is one more than a uint32 holds, so the row fails and the value does not wrap to
    // 0.
    EXPECT_FALSE(MasterSale::FromJson({{"limit_price", "4294967296"}}).has_value());
    // A bare JSON number fails even though 3 would fit the field.
    EXPECT_FALSE(MasterSale::FromJson({{"master_shop_id", 3}}).has_value());
}

TEST_F(MasterShopTables, ShopListSortsByIdAndHonoursRights)
{
    // The rows are added out of id order, so a list that merely kept the order of the table would
    // not pass.
    Master::AddShopRecord(ReadRow<MasterShop>(ShopJson(30, 1, "Item", 2411)));
    Master::AddShopRecord(ReadRow<MasterShop>(ShopJson(10, 1, "Weapon", 101)));
    Master::AddShopRecord(ReadRow<MasterShop>(ShopJson(20, 1, "Money", 0)));
    Master::AddShopRecord(ReadRow<MasterShop>(ShopJson(40, 1, "Item", 77)));   // right to use
    Master::AddShopRecord(ReadRow<MasterShop>(ShopJson(50, 1, "Weapon", 77))); // right to use
    Master::AddShopRecord(ReadRow<MasterShop>(ShopJson(60, 1, "Item", 999)));  // no such item
    Master::AddShopRecord(ReadRow<MasterShop>(ShopJson(5, 2, "Skill", 5)));
    auto ids = [](uint32_t shopNo) {
        std::vector<uint32_t> out;
        for (const auto& row : Master::GetShopRecords(shopNo)) {
            out.push_back(row->Id());
        }
        return out;
    };
    // 40 and 50 are hidden until their rights are granted, 60 because its item does not exist, and
    // 5 belongs to shop 2.
    EXPECT_EQ(ids(1), (std::vector<uint32_t>{10, 20, 30}));
    // A weapon right does not unlock the item of the same id.
    Grant(UserRight::Type::Weapon, 77);
    // Only the weapon offer 50 appears; the item offer 40 has the same article id 77 but stays
    // hidden.
    EXPECT_EQ(ids(1), (std::vector<uint32_t>{10, 20, 30, 50}));
    Grant(UserRight::Type::Item, 77);
    EXPECT_EQ(ids(1), (std::vector<uint32_t>{10, 20, 30, 40, 50}));
    EXPECT_EQ(ids(2), (std::vector<uint32_t>{5}));
    // Shop numbers are bytes in the row. 257 cut down to a byte would be 1 and would list the
    // first shop, so the number must be compared in full.
    EXPECT_EQ(ids(257), std::vector<uint32_t>{});

    // Names and rarities by article type.
    EXPECT_EQ(Master::FindMasterShop(10)->Name(), std::optional<std::string>("Sword"));
    EXPECT_EQ(Master::FindMasterShop(10)->Rarity(), 2);
    EXPECT_EQ(Master::FindMasterShop(5)->Name(), std::optional<std::string>("Heal"));
    // Money has no article row, so it has neither a name nor a rarity.
    EXPECT_EQ(Master::FindMasterShop(20)->Name(), std::nullopt);
    EXPECT_EQ(Master::FindMasterShop(20)->Rarity(), 0);
    // The row is hidden from the list but can still be found by its id; its missing item gives no
    // name.
    EXPECT_EQ(Master::FindMasterShop(60)->Name(), std::nullopt);
    // Row 30 sells an item, so asking it for a weapon gives null without a lookup.
    EXPECT_EQ(Master::FindMasterShop(30)->Weapon(), nullptr);
    EXPECT_EQ(Master::FindMasterShop(0), nullptr);

    // A replaced row goes to the end of the table but the list stays sorted.
    Master::AddShopRecord(ReadRow<MasterShop>(ShopJson(10, 1, "Money", 0)));
    // Row 10 was a weapon and is now money. It still appears once and in first place.
    EXPECT_EQ(ids(1), (std::vector<uint32_t>{10, 20, 30, 40, 50}));
    EXPECT_EQ(Master::FindMasterShop(10)->ArticleType(), ArticleType::Money);
}

TEST_F(MasterShopTables, TheSmallestUnusedSaleApplies)
{
    Master::AddShopRecord(GemRow(9001));
    // The sale with the larger id is added first, so picking the first match in the table would
    // give 7 and not 5.
    Master::AddSaleRecord(Sale(7, 9001, 1, 90));
    Master::AddSaleRecord(Sale(5, 9001, 2, 70));
    const MasterShop* row = Master::FindMasterShop(9001);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->masterSale(), nullptr);
    EXPECT_EQ(row->masterSale()->SaleId(), 5u);
    EXPECT_EQ(row->Price(), 70u);
    EXPECT_EQ(row->specialPrice(), 70u);
    // (100 - 70) * 100 / 100 gives 30 percent.
    EXPECT_EQ(row->RatePrice(), 30);
    EXPECT_TRUE(row->IsSpecialPrice());
    // Started at -1, a value that neither outcome gives here, so the checks show that both were
    // written.
    int32_t purchased = -1, limit = -1;
    // One purchase of two leaves sale 5 active.
    Bought(5, 1);
    EXPECT_TRUE(row->GetSpecialPurchasedAndLimit(purchased, limit));
    EXPECT_EQ(purchased, 1);
    EXPECT_EQ(limit, 2);

    // 2 purchases reach the limit of 2, so sale 5 drops out and sale 7 takes over. The same row
    // pointer shows the new price because the sale is worked out on each read.
    Bought(5, 2);
    ASSERT_NE(row->masterSale(), nullptr);
    EXPECT_EQ(row->masterSale()->SaleId(), 7u);
    EXPECT_EQ(row->Price(), 90u);
    EXPECT_EQ(row->RatePrice(), 10);

    // Sale 7 allows a single purchase. No sale is left only because the count for sale 5 is kept
    // beside the new one.
    Bought(7, 1);
    EXPECT_EQ(row->masterSale(), nullptr);
    EXPECT_EQ(row->Price(), 100u);
    EXPECT_EQ(row->specialPrice(), 0u);
    EXPECT_EQ(row->RatePrice(), 0);
    EXPECT_FALSE(row->IsSpecialPrice());
    EXPECT_FALSE(row->GetSpecialPurchasedAndLimit(purchased, limit));
    // The variables held 1 and 2 from the successful call, so these zeros show that the failing
    // call writes them too.
    EXPECT_EQ(purchased, 0);
    EXPECT_EQ(limit, 0);
}

TEST_F(MasterShopTables, SalePricesAboveOrAtZero)
{
    // The discount is worked out in whole numbers and rounded down: 80 of 100 is 20 % off, 33 of 100 is 67 %.
    struct Case {
        uint32_t salePrice;
        uint32_t price;
        int32_t rate;
        bool special;
    };
    // 70 is a plain discount. 120 and 100 are not below the shop price of 100: they still apply as
    // the price and count as special, but give a rate of 0. A sale price of 0 keeps 100 and is not
    // special, although its sale is active.
    for (const Case c : {Case{70, 70, 30, true}, Case{120, 120, 0, true}, Case{100, 100, 0, true}, Case{0, 100, 0, false},
                         Case{1, 1, 99, true}, Case{33, 33, 67, true},
                         Case{80, 80, 20, true}}) {
        Master::Initialize();
        // Brings back the item rows for each case. Without the charges item 4420 masterSale()
        // would return null, and every case would show the plain price.
        SetUp();
        Master::AddShopRecord(GemRow(9001));
        Master::AddSaleRecord(Sale(5, 9001, 3, c.salePrice));
        const MasterShop* row = Master::FindMasterShop(9001);
        EXPECT_EQ(row->Price(), c.price) << c.salePrice;
        EXPECT_EQ(row->RatePrice(), c.rate) << c.salePrice;
        EXPECT_EQ(row->IsSpecialPrice(), c.special) << c.salePrice;
        int32_t purchased = -1, limit = -1;
        // True even for the sale price 0: the limit belongs to the active sale, whether or not it
        // changes the price.
        EXPECT_TRUE(row->GetSpecialPurchasedAndLimit(purchased, limit)) << c.salePrice;
        EXPECT_EQ(limit, 3);
    }
}

TEST_F(MasterShopTables, SalesApplyOnlyToChargesItemsPaidInGems)
{
    // Each of the three rows misses a condition of masterSale(): this one has the charges item but
    // the wrong currency.
    engine::JsonValue gold = ShopJson(1, 9, "Item", 4420); // paid in gold
    engine::JsonValue plainItem = ShopJson(2, 9, "Item", 2411);
    plainItem["currency"] = "Gem"; // not a charges item
    // Paid in gems but not an item, so it is turned away before any item lookup.
    engine::JsonValue money = ShopJson(3, 9, "Money", 0);
    money["currency"] = "Gem";
    for (const engine::JsonValue& json : {gold, plainItem, money}) {
        Master::AddShopRecord(ReadRow<MasterShop>(json));
    }
    for (uint32_t id : {1u, 2u, 3u}) {
        // The sale names the shop row and has purchases left, so it would bring the price down to
        // 10 if the row qualified.
        Master::AddSaleRecord(Sale(id, id, 5, 10));
        const MasterShop* row = Master::FindMasterShop(id);
        EXPECT_EQ(row->masterSale(), nullptr) << id;
        EXPECT_EQ(row->Price(), 100u) << id;
    }
}

TEST_F(MasterShopTables, TheDownloadReplacesTheSaleRowsOfAReceivedSaleId)
{
    Master::AddShopRecord(GemRow(9001));
    Master::AddSaleRecord(Sale(5, 9001, 1, 70));
    // Same sale id but another shop row. It shows that the deletion goes by sale_id alone.
    Master::AddSaleRecord(Sale(5, 9002, 1, 60));
    Master::AddSaleRecord(Sale(6, 9001, 1, 80));
    const engine::JsonValue received{{"sale_id", "5"}, {"master_shop_id", "9001"}, {"limit_sale", "4"}, {"limit_price", "50"}};
    // Deleting comes before adding: both rows of sale 5 go, then the received one is added at the
    // end. That leaves sale 6 in front and the new sale 5 behind it.
    ASSERT_TRUE(Master::DelJsonRecord(Master::Type::Sale, received));
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Sale, received));
    ASSERT_EQ(Master::Sale().size(), 2u);
    EXPECT_EQ(Master::Sale()[0]->SaleId(), 6u);
    EXPECT_EQ(Master::Sale()[1]->LimitPrice(), 50u);
    // An id that is no number is reported as a failure.
    EXPECT_FALSE(Master::DelJsonRecord(Master::Type::Sale, {{"sale_id", "five"}}));
    EXPECT_FALSE(Master::DelJsonRecord(Master::Type::Shop, received));

    // Equal sale ids: the later row wins.
    Master::AddSaleRecord(Sale(5, 9001, 4, 40));
    // Sale 5 now stands at 50 and at 40 with purchases left at both. The later row gives 40, and
    // sale 6 loses by its larger id.
    EXPECT_EQ(Master::FindMasterShop(9001)->Price(), 40u);
    ASSERT_NE(Master::Sale().back()->Shop(), nullptr);
    EXPECT_EQ(Master::Sale().back()->Shop()->Id(), 9001u);
}

TEST_F(MasterShopTables, TablesSurviveTheirCacheFiles)
{
    testing::GameFixture game;
    game.RunFrames(1);
    // Puts the article rows and an empty user state in place again once the game has run its
    // frame.
    SetUp();
    Master::AddShopRecord(GemRow(9001));
    Master::AddSaleRecord(Sale(5, 9001, 2, 70));
    ASSERT_TRUE(Master::SaveCash(Master::Type::Shop));
    ASSERT_TRUE(Master::SaveCash(Master::Type::Sale));
    Master::Initialize();
    // Restores the article rows only. The shop and sale rows are not added again, so the checks
    // below rest on what SaveCash wrote.
    SetUp();
    const MasterShop* row = Master::FindMasterShop(9001);
    ASSERT_NE(row, nullptr);
    // 70 needs both tables back: the shop row alone would give 100.
    EXPECT_EQ(row->Price(), 70u);
    ASSERT_EQ(Master::Sale().size(), 1u);
    EXPECT_EQ(Master::Sale()[0]->LimitCount(), 2u);
}

TEST(ShopLicenseTexts, WarningTexts)
{
    EXPECT_EQ(ShopLicenseExt::GetWarningText(ShopLicense::None), std::nullopt);
    // A number without a warning text gives nullopt, just as None does.
    EXPECT_EQ(ShopLicenseExt::GetWarningText(static_cast<ShopLicense>(11)), std::nullopt);
    EXPECT_EQ(ShopLicenseExt::GetWarningText(ShopLicense::OnlyKnight), SystemTextExt::GetText(SystemText::ShopLicenseOnlyKnight));
    EXPECT_EQ(ShopLicenseExt::GetWarningText(ShopLicense::OnlyChildPC), SystemTextExt::GetText(SystemText::ShopLicenseOnlyChildPC));
}

} // namespace
} // namespace kingdom::master_shop_test
