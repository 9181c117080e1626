// Tests of the shop screen: what the shop opener opens, the buy page without owned weapons and with one purchase at a time, the council's discount marks, the sale page and the sale confirmation's limits and warnings.
#include "ui/screens/items_shops/shops/ShopPanel.h"

#include <gtest/gtest.h>

#include "platform/widgets/UIButton.h"
#include "server/user/UserServerFixture.h"
#include "ui/screens/items_shops/items/ItemListCell.h"
#include "ui/screens/items_shops/shops/ChargesShopListPanel.h"
#include "ui/screens/items_shops/shops/ShopBuyListCell.h"
#include "ui/screens/items_shops/shops/ShopBuyListPanel.h"
#include "ui/screens/items_shops/shops/ShopBuyTestFixture.h"
#include "ui/screens/items_shops/shops/ShopSaleConfirmPanel.h"
#include "ui/screens/items_shops/shops/ShopSaleListPanel.h"
#include "world/calendar/GameDate.h"

namespace kingdom::shop_panel_test {
namespace {

constexpr uint32_t Cloth = 7611;
constexpr uint32_t Grain = 7612; // a farm product
constexpr uint32_t Stone = 7613; // no shop buys it
constexpr uint32_t Ticket = 7614; // a paid-currency item
constexpr uint32_t Sword = 101;
constexpr uint32_t Axe = 102;

class ShopPanelTest : public testing::ShopBuyTestFixture {
protected:
    void SetUp() override
    {
        ShopBuyTestFixture::SetUp();
        testing::AddBagItemRow(Cloth, {{"name", "Cloth"}, {"price", "5"}});
        testing::AddBagItemRow(Grain, {{"name", "Grain"}, {"price", "10"}, {"flags", "131072"}});
        testing::AddBagItemRow(Stone, {{"name", "Stone"}, {"price", "0"}});
        testing::AddBagItemRow(Ticket, {{"name", "Ticket"}, {"price", "50"}, {"category", "Charges"}});
        for (const uint32_t id : {Sword, Axe}) {
            Master::AddWeaponRecord(testing::ReadRow<MasterWeapon>({{"id", std::to_string(id)}, {"name", "W" + std::to_string(id)}}));
        }
    }
    ShopPanel* OpenShop(uint32_t shopId)
    {
        engine::GameObject* object = root->AddShopPanel(shopId, nullptr);
        return object ? object->GetComponent<ShopPanel>() : nullptr;
    }
    ShopSaleListPanel* SalePage(ShopPanel* shop)
    {
        ShopSaleListPanel* sale = shop->SalePanel();
        if (sale) {
            sale->GetGameObject().SetActive(true);
            Frames(2);
        }
        return sale;
    }
    ShopSaleConfirmPanel* OpenSale(uint32_t item)
    {
        engine::GameObject* object = root->AddPanel("ShopSaleConfirmPanel", true);
        auto* panel = object ? object->GetComponent<ShopSaleConfirmPanel>() : nullptr;
        if (panel) {
            panel->Initialize(ItemData(item, player->CountItem(item)), [this](const ItemData& sold) { this->sold = sold; });
        }
        return panel;
    }
    static bool Active(engine::GameObject* o) { return o && o->ActiveSelf(); }

    ItemData sold;
};

// The opener: a normal shop opens the shop screen, a gem shop with one row its confirmation and with
// two rows the gem list, and any other shop nothing.
TEST_F(ShopPanelTest, TheOpenerOpensTheScreenOfTheShopKind)
{
    AddRow(1, ShopData::WeaponShopId, "Item", Cloth, 10, "Gold");
    ShopPanel* shop = OpenShop(ShopData::WeaponShopId);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->GetGameObject().Name(), "ShopPanel(Clone)");
    EXPECT_TRUE(WorldData::IsPauseShop());
    shop->Close();
    EXPECT_FALSE(WorldData::IsPauseShop());

    AddRow(2, ShopData::DefaultChargesShopId, "Item", Cloth, 10, "Gem");
    engine::GameObject* one = root->AddShopPanel(ShopData::DefaultChargesShopId, nullptr);
    ASSERT_NE(one, nullptr);
    EXPECT_NE(one->GetComponent<ShopBuyConfirmPanel>(), nullptr);
    one->GetComponent<ShopBuyConfirmPanel>()->Close();

    AddRow(3, ShopData::DefaultChargesShopId, "Item", Cloth, 20, "Gem");
    engine::GameObject* two = root->AddShopPanel(ShopData::DefaultChargesShopId, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_NE(two->GetComponent<ChargesShopListPanel>(), nullptr);

    AddRow(4, 250, "Item", Cloth, 0, "None");
    EXPECT_EQ(root->AddShopPanel(250, nullptr), nullptr);
}

// A weapon the player owns is not offered; while one confirmation is open a second tap does nothing,
// and its close frees the page again.
TEST_F(ShopPanelTest, TheBuyPageLeavesOwnedWeaponsOutAndOpensOnePurchaseAtATime)
{
    AddRow(1, ShopData::WeaponShopId, "Weapon", Sword, 10, "Gold");
    AddRow(2, ShopData::WeaponShopId, "Weapon", Axe, 10, "Gold");
    AddRow(3, ShopData::WeaponShopId, "Item", Cloth, 10, "Gold");
    ASSERT_TRUE(player->AddWeapon(Sword));
    ShopPanel* shop = OpenShop(ShopData::WeaponShopId);
    ASSERT_NE(shop, nullptr);
    ShopBuyListPanel* page = shop->BuyPanel();
    ASSERT_NE(page, nullptr);
    const std::vector<ShopBuyListCell*> cells = page->Cells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->Shop()->ArticleId(), Axe);
    EXPECT_EQ(cells[1]->Shop()->ArticleId(), Cloth);

    cells[0]->OnClick();
    engine::GameObject* first = page->ConfirmPanel();
    ASSERT_NE(first, nullptr);
    cells[1]->OnClick();
    EXPECT_EQ(page->ConfirmPanel(), first);
    EXPECT_EQ(root->FindPanels<ShopBuyConfirmPanel>().size(), 1u);
    first->GetComponent<ShopBuyConfirmPanel>()->CloseButtonClick();
    EXPECT_EQ(page->ConfirmPanel(), nullptr);
    EXPECT_TRUE(WorldData::IsPauseShop()) << "the screen's own pause stays";
    cells[1]->OnClick();
    EXPECT_NE(page->ConfirmPanel(), nullptr);
}

// The council's discount marks: shop 4 while the kingdom emphasises life; shop 5 never.
TEST_F(ShopPanelTest, DiscountMarksFollowTheCouncilsEmphasis)
{
    SetPolicy(ParliamentaryData::Policy::EmphasisLife);
    for (const auto& [shopId, marked] : {std::pair{ShopData::GrocerShopId, true}, std::pair{ShopData::FlowerShopId, false}}) {
        AddRow(shopId * 10, shopId, "Item", Cloth, 10, "Gold");
        ShopPanel* shop = OpenShop(shopId);
        ASSERT_NE(shop, nullptr) << shopId;
        ASSERT_FALSE(shop->DiscountMarks().empty());
        EXPECT_EQ(Active(shop->DiscountMarks().front()), marked) << shopId;
        shop->Close();
    }
}

// The sale page lists the bag's sellable stacks but never paid-currency items, and a sale pays,
// takes the items and lists the rest.
TEST_F(ShopPanelTest, TheSalePageSellsBagItemsButNoPaidCurrency)
{
    AddRow(1, ShopData::FlowerShopId, "Item", Cloth, 10, "Gold");
    player->AddItem(Cloth, 3);
    player->AddItem(Ticket, 2);
    ShopPanel* shop = OpenShop(ShopData::FlowerShopId);
    ASSERT_NE(shop, nullptr);
    ShopSaleListPanel* sale = SalePage(shop);
    ASSERT_NE(sale, nullptr);
    std::vector<uint32_t> listed;
    for (ItemListCell* cell : sale->Cells()) {
        listed.push_back(cell->Item().Id());
    }
    EXPECT_NE(std::find(listed.begin(), listed.end(), Cloth), listed.end());
    EXPECT_EQ(std::find(listed.begin(), listed.end(), Ticket), listed.end()) << "paid-currency items are not offered";

    const int32_t money = player->Money();
    const int32_t bag = player->GetChangeBagChecker();
    sale->confirmPanelSaleFinished(ItemData(Cloth, 2));
    EXPECT_EQ(player->CountItem(Cloth), 1);
    EXPECT_EQ(player->Money(), money + 10);
    EXPECT_NE(player->GetChangeBagChecker(), bag) << "the close quick-saves";
    EXPECT_NE(shop->ChangeBag(), player->GetChangeBagChecker());
}

// Sale limits and warnings, one case a row: the money's room limits the number; a priced item the
// room cannot take tells the money's limit, an item without a price that shops do not buy it.
TEST_F(ShopPanelTest, TheSaleConfirmationKeepsWithinTheMoneysRoom)
{
    struct Case {
        uint32_t item;
        int32_t money;
        int32_t saleMax;
        SystemText warning; // after choosing one piece
    };
    for (const Case& c : {Case{Cloth, 9999989, 2, SystemText::None}, Case{Cloth, 9999996, 0, SystemText::WarningMoneyOver},
                          Case{Stone, 0, 0, SystemText::WarningNotSale}}) {
        SCOPED_TRACE(std::to_string(c.item) + " / " + std::to_string(c.money));
        player->AddItem(c.item, 7);
        player->SetMoney(c.money);
        ShopSaleConfirmPanel* panel = OpenSale(c.item);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->saleMax(), c.saleMax);
        EXPECT_EQ(Active(panel->NumButtonObject()), c.saleMax > 0);
        EXPECT_EQ(Active(panel->AllButtonObject()), c.saleMax > 0);
        EXPECT_EQ(Text(panel->WarningLabel()), c.warning == SystemText::None ? "" : System(c.warning));
        EXPECT_EQ(panel->SaleButton()->IsEnabled(), c.saleMax > 0);
        if (c.saleMax == 0) {
            EXPECT_EQ(Text(panel->PriceLabel()), "-");
            EXPECT_EQ(Text(panel->AfterSaleMoneyLabel()), "-");
        }
        panel->AllButtonClick();
        EXPECT_EQ(panel->saleNum(), c.saleMax);
        panel->CloseButtonClick();
        EXPECT_EQ(player->CountItem(c.item), 7) << "cancelling sells nothing";
        EXPECT_EQ(player->Money(), c.money);
        EXPECT_FALSE(sold.IsExist());
        player->AddItem(c.item, -7);
    }
}

// A farm product under the harvest-work policy fetches 1.2 times: 7 pieces of 10 bring 84, handed
// to the sale callback once.
TEST_F(ShopPanelTest, AFarmProductUnderHarvestWorkSellsDear)
{
    WorldData::SaveData()->Parliament()->DiscussionData().at(27)->ChangeCurrentPolicy(ParliamentaryData::Policy::WorkHarvest);
    player->AddItem(Grain, 7);
    ShopSaleConfirmPanel* panel = OpenSale(Grain);
    ASSERT_NE(panel, nullptr);
    panel->AllButtonClick();
    EXPECT_EQ(panel->saleNum(), 7);
    EXPECT_EQ(panel->priceTotal(), 84);
    EXPECT_EQ(Text(panel->AfterSaleMoneyLabel()), "84");
    panel->SaleButtonClick();
    EXPECT_EQ(sold.Id(), Grain);
    EXPECT_EQ(sold.Count(), 7);
    EXPECT_TRUE(panel->IsClosed());
}

// With the game running: closing the shop quick-saves the player after a purchase or a sale, and
// not after looking only.
class ShopPanelServerTest : public testing::UserServerFixture {
protected:
    void SetUp() override
    {
        UserServerFixture::SetUp();
        User::ResetClassState();
        testing::MakeSmallKingdom(171);
        User::ResetUserData();
        SystemTextExt::ClearCache();
        testing::AddBagItemRow(Cloth, {{"name", "Cloth"}, {"price", "5"}});
        Master::AddShopRecord(testing::ReadRow<MasterShop>({{"id", "1"}, {"shop_no", "5"}, {"article_type", "Item"},
                                                            {"article_id", std::to_string(Cloth)}, {"num", "1"},
                                                            {"price", "10"}, {"currency", "Gold"}}));
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        player->SetMoney(100);
        // The world is past its start day, when quick saves begin.
        WorldData::SaveData()->Today()->Set(WorldData::SaveData()->Today()->Value() + 16, 0);
        root = AbstractRoot::Find();
        ASSERT_NE(root, nullptr);
    }
    void TearDown() override
    {
        User::ResetClassState();
        UserServerFixture::TearDown();
    }
    bool Saving() { return fixture.Game().System()->IsNowSaving(); }
    ShopPanel* OpenShop()
    {
        engine::GameObject* object = root->AddShopPanel(ShopData::FlowerShopId, nullptr);
        return object ? object->GetComponent<ShopPanel>() : nullptr;
    }

    HumanData* player = nullptr;
    AbstractRoot* root = nullptr;
};

TEST_F(ShopPanelServerTest, ClosingSavesOnlyWhenTheBagChanged)
{
    ShopPanel* looked = OpenShop();
    ASSERT_NE(looked, nullptr);
    looked->Close();
    EXPECT_FALSE(Saving()) << "nothing bought or sold";
    ASSERT_TRUE(fixture.RunUntil([&] { return !Saving(); }));

    ShopPanel* bought = OpenShop();
    ASSERT_NE(bought, nullptr);
    ShopBuyListPanel* page = bought->BuyPanel();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Cells().size(), 1u);
    page->Cells().front()->OnClick();
    auto* confirm = page->ConfirmPanel() ? page->ConfirmPanel()->GetComponent<ShopBuyConfirmPanel>() : nullptr;
    ASSERT_NE(confirm, nullptr);
    confirm->BuyButtonClick();
    EXPECT_EQ(player->CountItem(Cloth), 1);
    EXPECT_EQ(player->Money(), 90);
    bought->Close();
    EXPECT_TRUE(Saving()) << "the bought cloth is quick-saved";
    ASSERT_TRUE(fixture.RunUntil([&] { return !Saving(); }));
    EXPECT_FALSE(WorldData::IsPauseShop());
}

} // namespace
} // namespace kingdom::shop_panel_test
