// Tests of the purchase dialog: the number input's maximum and the buy button, weapon and advert rows, a gem shortage, an ended sale, the shop pause over a shop screen, and a paid item bought once through the development server.
#include "ui/screens/items_shops/shops/ShopBuyConfirmPanel.h"

#include <gtest/gtest.h>

#include "core/util/StringExt.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UISprite.h"
#include "server/user/UserServerFixture.h"
#include "app/UiHelper.h"
#include "ui/screens/items_shops/shops/ShopArticleInfoDrawer.h"
#include "ui/screens/items_shops/shops/ShopBuyTestFixture.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/dialogs/NumInputPanel.h"

namespace kingdom::shop_buy_confirm_panel_test {
namespace {

constexpr uint32_t Cloth = 7611;
constexpr uint32_t Sword = 101;

class ShopBuyConfirmPanelTest : public testing::ShopBuyTestFixture {
protected:
    void SetUp() override
    {
        ShopBuyTestFixture::SetUp();
        testing::AddBagItemRow(Cloth, {{"name", "Cloth"}});
        Master::AddWeaponRecord(testing::ReadRow<MasterWeapon>({{"id", std::to_string(Sword)}, {"name", "Sword"}}));
    }
    static AlertPanel* Alert() { return testing::UiHelper::TopAlert(); }
};

// The money covers 3 of the 10 sets the bag has room for: the number input stops at 3, and a
// count of 0 switches the buy button off.
TEST_F(ShopBuyConfirmPanelTest, TheNumberInputStopsAtWhatTheMoneyBuys)
{
    const MasterShop* row = AddRow(1, ShopData::FlowerShopId, "Item", Cloth, 10, "Gold");
    player->AddItem(Cloth, 989);
    player->SetMoney(30);
    ShopBuyConfirmPanel* panel = Open(row);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Mode(), ShopBuyConfirmPanel::Modes::NormalShop);
    EXPECT_TRUE(panel->ModeOnlyObject(ShopBuyConfirmPanel::Modes::NormalShop)->ActiveSelf());
    EXPECT_FALSE(panel->ModeOnlyObject(ShopBuyConfirmPanel::Modes::ChargesShop)->ActiveSelf());
    EXPECT_EQ(panel->buyMax(), 3);
    ASSERT_NE(panel->NumInputObject(), nullptr);
    EXPECT_TRUE(panel->NumInputObject()->ActiveSelf());
    ASSERT_NE(panel->BuyButton(), nullptr);
    EXPECT_TRUE(panel->BuyButton()->IsEnabled());

    panel->NumInputButtonClick();
    auto* input = panel->SubPanel() ? panel->SubPanel()->GetComponent<NumInputPanel>() : nullptr;
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(panel->SubPanelOpen().Value());
    input->MaxButtonClick();
    EXPECT_EQ(input->Num(), 3);
    input->ClearButtonClick();
    input->OKButtonClick();
    EXPECT_EQ(panel->buyNum(), 0);
    EXPECT_FALSE(panel->BuyButton()->IsEnabled());
    EXPECT_FALSE(panel->SubPanelOpen().Value());
    panel->inputFinished(3);
    EXPECT_TRUE(panel->BuyButton()->IsEnabled());
    panel->BuyButtonClick();
    EXPECT_EQ(player->CountItem(Cloth), 992);
    EXPECT_EQ(player->Money(), 0);
    EXPECT_TRUE(panel->IsClosed()) << "a gold purchase closes the dialog";
}

// A weapon is bought without a number; a gold shop closes at once, with no finished alert, and
// the opener's buy callback runs once.
TEST_F(ShopBuyConfirmPanelTest, AWeaponIsBoughtWithoutANumberAndClosesWithoutAnAlert)
{
    const MasterShop* row = AddRow(1, ShopData::WeaponShopId, "Weapon", Sword, 0, "Gold");
    int bought = 0;
    int closed = 0;
    ShopBuyConfirmPanel* panel = Open(row, [&bought] { ++bought; }, [&closed] { ++closed; });
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->NumInputObject()->ActiveSelf());
    panel->BuyButtonClick();
    EXPECT_TRUE(player->IsHaveWeapon(Sword));
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_EQ(Alert(), nullptr);
}

// Gems short: the button stays on and its press tells the shortage; nothing is bought.
TEST_F(ShopBuyConfirmPanelTest, ShortGemsAreToldWhenBuyIsPressed)
{
    const MasterShop* row = AddRow(1, ShopData::DefaultChargesShopId, "Item", Cloth, 50, "Gem");
    SetGems(20);
    ShopBuyConfirmPanel* panel = Open(row);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Mode(), ShopBuyConfirmPanel::Modes::ChargesShop);
    EXPECT_TRUE(panel->BuyButton()->IsEnabled());
    EXPECT_EQ(panel->BuyButton()->GetGameObject().GetComponent<engine::UISprite>()->SpriteName(), "button_foot_red");
    panel->BuyButtonClick();
    ASSERT_NE(Alert(), nullptr);
    EXPECT_EQ(Alert()->MessageText(), System(SystemText::ShopGemShortageMessage));
    EXPECT_TRUE(panel->SubPanelOpen().Value());
    EXPECT_EQ(player->CountItem(Cloth), 0);
    EXPECT_EQ(TovikGem::GetGemCount(), 20);
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Back));
    EXPECT_FALSE(panel->SubPanelOpen().Value());
    EXPECT_FALSE(panel->IsClosed());
}

// With no advert left today the advert row's button is off and says what it would do.
TEST_F(ShopBuyConfirmPanelTest, AnAdvertRowWithNoAdvertLeftIsOff)
{
    const MasterShop* row = AddRow(1, ShopData::AdsItemShopId, "Item", Cloth, 1, "Ad");
    ShopBuyConfirmPanel* panel = Open(row);
    ASSERT_NE(panel, nullptr);
    engine::UIButton* buy = panel->BuyButton();
    EXPECT_FALSE(buy->IsEnabled());
    EXPECT_EQ(buy->GetGameObject().GetComponent<engine::UISprite>()->SpriteName(), "button_foot_blue");
    EXPECT_EQ(Text(buy->GetGameObject().GetComponentInChildren<engine::UILabel>(true)), System(SystemText::AdShow));
    EXPECT_FALSE(panel->NumInputObject()->ActiveSelf());
}

// An offer whose dates have passed refuses the purchase with the expiry alert, whose OK closes.
TEST_F(ShopBuyConfirmPanelTest, AnEndedSaleRefusesThePurchase)
{
    const MasterShop* row = AddRow(1, ShopData::FlowerShopId, "Item", Cloth, 0, "Gold",
                                   {{"start_date", "2001-01-01 00:00:00"}, {"end_date", "2002-01-01 00:00:00"}});
    ShopBuyConfirmPanel* panel = Open(row);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->BuyButton()->IsEnabled());
    panel->BuyButtonClick();
    EXPECT_EQ(player->CountItem(Cloth), 0);
    ASSERT_NE(Alert(), nullptr);
    EXPECT_EQ(Alert()->MessageText(), System(SystemText::PurchaseExpired));
    EXPECT_FALSE(panel->Enabled());
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::OK));
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_EQ(player->CountItem(Cloth), 0);
}

// The dialog pauses the world for the shop only when nothing did, and resumes only its own pause.
TEST_F(ShopBuyConfirmPanelTest, TheShopPauseIsTheDialogsOnlyWhenItSetIt)
{
    const MasterShop* row = AddRow(1, ShopData::FlowerShopId, "Item", Cloth, 0, "Gold");
    ShopBuyConfirmPanel* alone = Open(row);
    ASSERT_NE(alone, nullptr);
    EXPECT_TRUE(alone->IsPauseStart());
    EXPECT_TRUE(WorldData::IsPauseShop());
    alone->CloseButtonClick();
    EXPECT_FALSE(WorldData::IsPauseShop());

    WorldData::PauseAllAnimals(WorldData::PauseMode::Shop);
    ShopBuyConfirmPanel* over = Open(row);
    ASSERT_NE(over, nullptr);
    EXPECT_FALSE(over->IsPauseStart());
    over->CloseButtonClick();
    EXPECT_TRUE(WorldData::IsPauseShop()) << "the shop screen's pause stays";
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Shop);
}

// A trade: the trade labels count the currency item, and the finished alert's Close ends it.
TEST_F(ShopBuyConfirmPanelTest, ATradeEndsWithTheFinishedAlert)
{
    constexpr uint32_t Amber = 7612;
    testing::AddBagItemRow(Amber, {{"name", "Amber"}});
    const MasterShop* row = AddRow(1, 202, "Item", Cloth, 0, "None",
                                   {{"material_item_id_1", std::to_string(Amber)}, {"material_num_1", "5"}});
    player->AddItem(Amber, 12);
    ShopBuyConfirmPanel* panel = Open(row);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Mode(), ShopBuyConfirmPanel::Modes::TradeShop);
    EXPECT_EQ(Text(panel->TradeCurrencyBeforeCountLabel()), "12");
    EXPECT_EQ(Text(panel->TradeCurrencyAfterCountLabel()), "7");
    EXPECT_FALSE(panel->NumInputObject()->ActiveSelf());
    panel->BuyButtonClick();
    EXPECT_EQ(player->CountItem(Amber), 7);
    EXPECT_EQ(player->CountItem(Cloth), 1);
    ASSERT_NE(Alert(), nullptr);
    EXPECT_EQ(Alert()->MessageText(), StringExt::FormatText(System(SystemText::ShopBuyFinished), {"Cloth", "1"}));
    EXPECT_FALSE(panel->IsClosed()) << "the dialog waits for the alert";
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Close));
    EXPECT_TRUE(panel->IsClosed());
}

// A trade the player cannot afford, five medals held against a row of ten: the dialog reads the row's
// real price and the medals as they are, never a balance below nothing, and refuses the trade.
TEST_F(ShopBuyConfirmPanelTest, AnUnaffordableTradeShowsItsPriceAndNoNegativeBalance)
{
    constexpr uint32_t Medal = 7613;
    testing::AddBagItemRow(Medal, {{"name", "Medal"}});
    const MasterShop* row = AddRow(1, 202, "Item", Cloth, 0, "None",
                                   {{"material_item_id_1", std::to_string(Medal)}, {"material_num_1", "10"}});
    player->AddItem(Medal, 5);
    ShopBuyConfirmPanel* panel = Open(row);
    ASSERT_NE(panel, nullptr);
    ShopArticleInfoDrawer* drawer = panel->InfoDrawer();
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(Text(drawer->PriceLabel()), "10");
    EXPECT_EQ(Text(drawer->CurrencyBeforeCountLabel()), "5");
    EXPECT_EQ(Text(drawer->CurrencyAfterCountLabel()), "5");
    EXPECT_EQ(Text(panel->TradeCurrencyBeforeCountLabel()), "5");
    EXPECT_EQ(Text(panel->TradeCurrencyAfterCountLabel()), "5");
    EXPECT_EQ(Text(drawer->WarningLabel()), StringExt::FormatText(System(SystemText::WarningCurrencyShortage), {"Medal"}));
    EXPECT_FALSE(panel->BuyButton()->IsEnabled());
}

// A paid item bought for gems against the development server: a second press while the answer is
// awaited sends nothing; the answer brings the finished alert and the buy callback once.
class ShopBuyConfirmServerTest : public testing::UserServerFixture {
protected:
    static constexpr uint32_t Ticket = 4420;
};

TEST_F(ShopBuyConfirmServerTest, APaidItemIsBoughtOnceThroughTheServer)
{
    testing::MakeSmallKingdom(18164);
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    AddItemRow(Ticket, {{"name", "Premium ticket"}, {"category", "Charges"}, {"attribute", "Bag"}});
    Master::AddShopRecord(testing::ReadRow<MasterShop>({{"id", "9001"},
                                                        {"shop_no", std::to_string(ShopData::DefaultChargesShopId)},
                                                        {"article_type", "Item"},
                                                        {"article_id", std::to_string(Ticket)},
                                                        {"num", "1"},
                                                        {"price", "100"},
                                                        {"currency", "Gem"}}));
    SetGemBalance(500);
    AbstractRoot* root = testing::UiHelper::ReplaceSceneRoot();
    ASSERT_NE(root, nullptr);
    int bought = 0;
    engine::GameObject* object = root->AddShopBuyConfirmPanel(Master::FindMasterShop(9001), nullptr, [&bought] { ++bought; });
    auto* panel = object ? object->GetComponent<ShopBuyConfirmPanel>() : nullptr;
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Idle());
    fixture.Server().ClearReceived();

    panel->BuyButtonClick();
    EXPECT_TRUE(panel->IsPurchasing());
    panel->BuyButtonClick();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Calls("sale.php").size(), 1u);
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(panel->IsPurchasing());
    EXPECT_LT(TovikGem::GetGemCount(), 500) << "the server charged the gems";
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), StringExt::FormatText(SystemTextExt::Text(SystemText::ShopBuyFinished), {"Premium ticket", "1"}));
    // The alert takes its tap once the loading overlay of the purchase's save has gone.
    ASSERT_TRUE(fixture.RunUntil([] { return testing::UiHelper::TapAlertButton(SystemText::Close); }));
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_EQ(bought, 1);
}

} // namespace
} // namespace kingdom::shop_buy_confirm_panel_test
