// Tests of the shop row drawer: council discount and totals, sale marks and percentages, the buy maximum by stack room, money and materials, the warnings in their order, trade and advert rows, and the sale end date.
#include "ui/screens/items_shops/shops/ShopArticleInfoDrawer.h"

#include <gtest/gtest.h>

#include "core/system/GameSystem.h"
#include "core/util/DateTime.h"
#include "core/util/StringExt.h"
#include "platform/widgets/UISprite.h"
#include "ui/screens/items_shops/shops/ShopBuyTestFixture.h"

namespace kingdom::shop_article_info_drawer_test {
namespace {

constexpr uint32_t Cloth = 7601;   // an ordinary bag item, 999 to a stack
constexpr uint32_t Ticket = 7602;  // a paid item, which gem sales apply to
constexpr uint32_t Amber = 7603;   // the currency item of a trade counter
constexpr uint32_t Sword = 101;

class ShopArticleInfoDrawerTest : public testing::ShopBuyTestFixture {
protected:
    void SetUp() override
    {
        ShopBuyTestFixture::SetUp();
        testing::AddBagItemRow(Cloth, {{"name", "Cloth"}});
        testing::AddBagItemRow(Ticket, {{"name", "Ticket"}, {"category", "Charges"}});
        testing::AddBagItemRow(Amber, {{"name", "Amber"}});
        Master::AddWeaponRecord(testing::ReadRow<MasterWeapon>({{"id", std::to_string(Sword)}, {"name", "Sword"}}));
    }
    ShopArticleInfoDrawer* Drawer(const MasterShop* row)
    {
        ShopBuyConfirmPanel* panel = Open(row);
        return panel ? panel->InfoDrawer() : nullptr;
    }
};

// Shop 4 while the kingdom emphasises life: 120 is sold for 96, three sets for ceil(0.8 x 360);
// the money buys exactly as many sets as it covers.
TEST_F(ShopArticleInfoDrawerTest, TheCouncilDiscountSetsUnitPriceTotalAndMaximum)
{
    SetPolicy(ParliamentaryData::Policy::EmphasisLife);
    const MasterShop* row = AddRow(1, ShopData::GrocerShopId, "Item", Cloth, 120, "Gold");
    player->SetMoney(288);
    ShopArticleInfoDrawer* drawer = Drawer(row);
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(drawer->Price(), 96);
    EXPECT_EQ(drawer->NoDiscountPrice(), 120);
    EXPECT_FLOAT_EQ(drawer->DiscountRate(), 0.8f);
    EXPECT_EQ(Text(drawer->PriceLabel()), "96 G");
    drawer->SetBuyCount(3, 0);
    EXPECT_EQ(drawer->PriceTotal(), 288);
    EXPECT_EQ(Text(drawer->PriceTotalLabel()), "288");
    EXPECT_EQ(Text(drawer->CountLabel()), "3");
    EXPECT_EQ(drawer->BuyMax(), 3);
    EXPECT_TRUE(drawer->IsBuy());
    player->SetMoney(287);
    EXPECT_EQ(drawer->BuyMax(), 2);
    EXPECT_FALSE(drawer->IsBuy());
    player->SetMoney(0);
    EXPECT_EQ(drawer->BuyMax(), 0) << "no money buys no set of a priced row";
    drawer->SetBuyCount(1, 0);
    EXPECT_EQ(Text(drawer->WarningLabel()), System(SystemText::WarningMoneyShortage));
    EXPECT_EQ(Text(drawer->CurrencyBeforeTitleLabel()), "") << "gold rows show their money elsewhere";
}

// A gem sale below the row's price: the sale price with its percentage in red, the sale colour
// and mark, and the purchases against the sale's limit when nothing else blocks.
TEST_F(ShopArticleInfoDrawerTest, AGemSaleShowsItsDiscountMarkAndPurchaseCount)
{
    struct Case {
        uint32_t salePrice;
        const char* mark;
    };
    for (const Case c : {Case{70, "70 gems[FF0000](30%OFF)[-]"}, Case{80, "80 gems[FF0000](20%OFF)[-]"}}) {
        SCOPED_TRACE(c.salePrice);
        Master::Initialize();
        testing::AddBagItemRow(Ticket, {{"name", "Ticket"}, {"category", "Charges"}});
        const MasterShop* row = AddRow(9001, ShopData::DefaultChargesShopId, "Item", Ticket, 100, "Gem");
        AddSale(5, 9001, 2, c.salePrice);
        SetGems(500);
        ShopArticleInfoDrawer* drawer = Drawer(row);
        ASSERT_NE(drawer, nullptr);
        EXPECT_EQ(Text(drawer->PriceLabel()), c.mark);
        ASSERT_NE(drawer->NodeBg(), nullptr);
        EXPECT_EQ(drawer->NodeBg()->Color(), AbstractRoot::SaleCellColor);
        ASSERT_NE(drawer->SpecialPriceMark(), nullptr);
        EXPECT_TRUE(drawer->SpecialPriceMark()->GetGameObject().ActiveSelf());
        EXPECT_EQ(drawer->SpLimit(), 2);
        EXPECT_EQ(drawer->SpPurchased(), 0);
        EXPECT_EQ(drawer->BuyMax(), 2) << "the sale's purchases left";
        EXPECT_EQ(Text(drawer->WarningLabel()),
                  StringExt::FormatText(System(SystemText::SpecialPrice), {std::to_string(100 - c.salePrice), "0", "2"}));
        EXPECT_EQ(Text(drawer->CurrencyBeforeTitleLabel()), "Owned gems") << "the held gems, with no blank ahead";
        EXPECT_EQ(Text(drawer->CurrencyBeforeCountLabel()), "500");
        EXPECT_EQ(Text(drawer->CurrencyAfterCountLabel()), std::to_string(500 - c.salePrice));
        drawer->GetGameObject().Parent()->Parent()->GetComponent<ShopBuyConfirmPanel>()->Close();
    }
}

// What blocks a purchase, in the drawer's order, with the buy maximum that goes with it.
TEST_F(ShopArticleInfoDrawerTest, LimitsAndOwnershipBlockWithTheirWarning)
{
    // A free row is never short of money.
    const MasterShop* free = AddRow(1, ShopData::FlowerShopId, "Item", Cloth, 0, "Gold");
    ShopArticleInfoDrawer* drawer = Drawer(free);
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(Text(drawer->PriceLabel()), "0 G");
    EXPECT_EQ(drawer->PriceTotal(), 0);
    EXPECT_TRUE(drawer->IsBuy());
    EXPECT_EQ(Text(drawer->WarningLabel()), "");
    EXPECT_EQ(drawer->BuyMax(), 999);
    ASSERT_EQ(drawer->WarningObjects().size(), 1u);
    EXPECT_FALSE(drawer->WarningObjects().front()->ActiveSelf());

    // A full stack.
    player->AddItem(Cloth, 999);
    drawer->Initialize(*free);
    EXPECT_TRUE(drawer->IsLimitBuy());
    EXPECT_EQ(drawer->BuyMax(), 0);
    EXPECT_EQ(Text(drawer->WarningLabel()), System(SystemText::WarningItemLimit));
    EXPECT_TRUE(drawer->WarningObjects().front()->ActiveSelf());
    EXPECT_EQ(Text(drawer->HaveCountLabel()), StringExt::FormatText(System(SystemText::HaveNumFormat), {"999"}));
    // A count of 0 leaves the warning as it stood.
    drawer->SetBuyCount(0, 0);
    EXPECT_EQ(Text(drawer->WarningLabel()), System(SystemText::WarningItemLimit));
    EXPECT_TRUE(drawer->WarningObjects().front()->ActiveSelf());

    // A weapon is one piece, bought once.
    const MasterShop* weapon = AddRow(2, ShopData::WeaponShopId, "Weapon", Sword, 0, "Gold");
    drawer->Initialize(*weapon);
    EXPECT_EQ(drawer->BuyMax(), 1);
    ASSERT_TRUE(player->AddWeapon(Sword));
    drawer->Initialize(*weapon);
    EXPECT_EQ(drawer->BuyMax(), 0);
    EXPECT_EQ(Text(drawer->HaveCountLabel()), StringExt::FormatText(System(SystemText::HaveNumFormat), {"1"}));
}

// A trade counter takes five amber a set, its price: twelve leave seven; three, too few for the
// trade, stay three (no balance below nothing) and tell that amber is short; two sets of ten pieces
// with room for fifteen are not sold.
TEST_F(ShopArticleInfoDrawerTest, TradeRowsCountTheirCurrencyItem)
{
    const MasterShop* row = AddRow(1, 202, "Item", Cloth, 0, "None",
                                   {{"material_item_id_1", std::to_string(Amber)}, {"material_num_1", "5"}});
    player->AddItem(Amber, 12);
    ShopArticleInfoDrawer* drawer = Drawer(row);
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(Text(drawer->CurrencyBeforeTitleLabel()), "Amber" + System(SystemText::HaveNum));
    EXPECT_EQ(Text(drawer->PriceLabel()), "5") << "the trade's price is its currency item";
    EXPECT_EQ(Text(drawer->CurrencyBeforeCountLabel()), "12");
    EXPECT_EQ(Text(drawer->CurrencyAfterCountLabel()), "7");
    EXPECT_EQ(drawer->CurrencyAfterCountLabel()->Color(), AbstractRoot::DefaultTextColor);
    EXPECT_EQ(Text(drawer->WarningLabel()), "");
    EXPECT_EQ(Text(drawer->MaterialNameLabel(1)), "Amber");
    EXPECT_EQ(Text(drawer->MaterialCountLabel(1)), StringExt::FormatText(System(SystemText::MaterialNumFormat), {"12", "5"}));
    EXPECT_EQ(Text(drawer->MaterialNeedCountLabel(1)), "5");
    EXPECT_EQ(Text(drawer->MaterialNameLabel(2)), "-");
    EXPECT_EQ(Text(drawer->MaterialCountLabel(2)), System(SystemText::MaterialEmpty));
    EXPECT_EQ(drawer->BuyMax(), 2);

    player->AddItem(Amber, -9);
    drawer->Initialize(*row);
    EXPECT_EQ(Text(drawer->PriceLabel()), "5");
    EXPECT_EQ(Text(drawer->CurrencyAfterCountLabel()), "3");
    EXPECT_EQ(drawer->CurrencyAfterCountLabel()->Color(), AbstractRoot::WarningTextColor);
    EXPECT_EQ(drawer->MaterialNameLabel(1)->Color(), AbstractRoot::WarningTextColor);
    EXPECT_EQ(Text(drawer->WarningLabel()), StringExt::FormatText(System(SystemText::WarningCurrencyShortage), {"Amber"}));
    EXPECT_FALSE(drawer->IsBuy());
    EXPECT_EQ(drawer->BuyMax(), 0);

    const MasterShop* bundle = AddRow(2, 202, "Item", Cloth, 0, "None",
                                      {{"num", "10"}, {"material_item_id_1", std::to_string(Amber)}, {"material_num_1", "1"}});
    player->AddItem(Cloth, 984);
    drawer->Initialize(*bundle);
    EXPECT_FALSE(drawer->IsLimitBuy()) << "one set still fits";
    EXPECT_TRUE(drawer->IsBuy());
    EXPECT_EQ(drawer->BuyMax(), 1);
    drawer->SetBuyCount(2, 0);
    EXPECT_FALSE(drawer->IsBuy()) << "the twenty pieces of two sets do not";
}

// An advert row counts the adverts left, shows no balance after and hides its price objects.
TEST_F(ShopArticleInfoDrawerTest, AdvertRowsCountAdvertsAndHideTheirPrice)
{
    const MasterShop* row = AddRow(1, ShopData::AdsItemShopId, "Item", Cloth, 1, "Ad");
    ShopArticleInfoDrawer* drawer = Drawer(row);
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(Text(drawer->CurrencyBeforeTitleLabel()), System(SystemText::AdShowCount));
    EXPECT_EQ(Text(drawer->CurrencyAfterTitleLabel()), "");
    ASSERT_FALSE(drawer->AdDisableObject().empty());
    for (engine::GameObject* o : drawer->AdDisableObject()) {
        EXPECT_FALSE(o->ActiveSelf()) << o->Name();
    }
    EXPECT_EQ(drawer->BuyMax(), 999) << "the adverts left do not limit it";
}

// The end date shows when it lies within the year ahead; a far or missing one shows nothing.
TEST_F(ShopArticleInfoDrawerTest, TheSaleEndShowsOnlyWithinAYear)
{
    const DateTime soon = GameSystem::CorrectedNow() + TimeSpan::FromDays(30);
    struct Case {
        const char* what;
        std::optional<std::string> end;
        bool shown;
    };
    const Case cases[] = {{"within the year", GameSystem::Date2String(soon), true},
                          {"beyond it", std::string("2999-01-01 00:00:00"), false},
                          {"no end date", std::nullopt, false}};
    uint32_t id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::JsonValue more = engine::JsonValue::object();
        if (c.end) {
            more["start_date"] = "2000-01-01 00:00:00";
            more["end_date"] = *c.end;
        }
        const MasterShop* row = AddRow(id++, ShopData::FlowerShopId, "Item", Cloth, 0, "Gold", more);
        ShopArticleInfoDrawer* drawer = Drawer(row);
        ASSERT_NE(drawer, nullptr);
        const std::string shown = Text(drawer->LimitDateLabel());
        if (c.shown) {
            EXPECT_EQ(shown, StringExt::FormatText(System(SystemText::SaleUntilFormat), {GameSystem::Date2String(soon)}));
        } else {
            EXPECT_EQ(shown, "");
        }
    }
}

} // namespace
} // namespace kingdom::shop_article_info_drawer_test
