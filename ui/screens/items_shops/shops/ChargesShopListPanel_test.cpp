// Tests of the paid-currency list: the order by sort value from two rows on, the tabs, one confirmation a tap, an advert row with no advert left, and resuming only its own pause.
#include "ui/screens/items_shops/shops/ChargesShopListPanel.h"

#include <gtest/gtest.h>

#include "platform/widgets/UIButton.h"
#include "server/features/AdManager.h"
#include "app/UiHelper.h"
#include "ui/screens/items_shops/shops/ChargesShopListCell.h"
#include "ui/screens/items_shops/shops/ShopBuyTestFixture.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"

namespace kingdom::charges_shop_list_panel_test {
namespace {

constexpr uint32_t Cloth = 7611;
constexpr uint32_t Shop = ShopData::DefaultChargesShopId;

class ChargesShopListPanelTest : public testing::ShopBuyTestFixture {
protected:
    void SetUp() override
    {
        ShopBuyTestFixture::SetUp();
        AdManager::ResetClassState();
        testing::AddBagItemRow(Cloth, {{"name", "Cloth"}});
    }
    void TearDown() override
    {
        AdManager::ResetClassState();
        ShopBuyTestFixture::TearDown();
    }
    static void Gem(uint32_t id, int sort, int tab, const char* currency = "Gem")
    {
        AddRow(id, Shop, "Item", Cloth, 10, currency, {{"sort", std::to_string(sort)}, {"tab", std::to_string(tab)}});
    }
    ChargesShopListPanel* Open()
    {
        engine::GameObject* object = root->AddShopPanel(Shop, nullptr);
        return object ? object->GetComponent<ChargesShopListPanel>() : nullptr;
    }
    static std::vector<uint32_t> Listed(const ChargesShopListPanel& panel)
    {
        std::vector<uint32_t> ids;
        for (const ChargesShopListCell* cell : panel.Cells()) {
            ids.push_back(cell->Shop()->Id());
        }
        return ids;
    }
};

// Two rows already follow their sort values: (sort 9, id 1) comes after (sort 1, id 2).
TEST_F(ChargesShopListPanelTest, TwoRowsFollowTheirSortValues)
{
    Gem(1, 9, 1);
    Gem(2, 1, 1);
    ChargesShopListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Listed(*panel), (std::vector<uint32_t>{2, 1}));
}

// Tab 1 lists its own rows, tab 2 every row; one tap on a row's button opens one confirmation.
TEST_F(ChargesShopListPanelTest, TabsAndOneConfirmationATap)
{
    Gem(1, 1, 1);
    Gem(2, 2, 0);
    Gem(3, 3, 2);
    ChargesShopListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->CurrentTab(), 1);
    EXPECT_EQ(Listed(*panel), (std::vector<uint32_t>{1}));
    panel->Tab2ButtonClick();
    Frames(2);
    EXPECT_EQ(Listed(*panel), (std::vector<uint32_t>{1, 2, 3}));

    ChargesShopListCell* cell = panel->Cells().front();
    ASSERT_NE(cell->NodeButton(), nullptr);
    ASSERT_TRUE(testing::UiHelper::TapObject(cell->NodeButton()->GetGameObject()));
    EXPECT_EQ(root->FindPanels<ShopBuyConfirmPanel>().size(), 1u);
    ASSERT_NE(panel->ConfirmPanel(), nullptr);
    cell->OnClick();
    EXPECT_EQ(root->FindPanels<ShopBuyConfirmPanel>().size(), 1u) << "one confirmation at a time";
}

// An advert row is bought at once; with no advert left today it says so and buys nothing.
TEST_F(ChargesShopListPanelTest, AnAdvertRowWithNoAdvertLeftSaysSo)
{
    Gem(1, 1, 1, "Ad");
    Gem(2, 2, 1);
    ASSERT_EQ(AdManager::LeftCount(), 0);
    ChargesShopListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->CellTemplate2(), nullptr);
    ChargesShopListCell* advert = panel->Cells().front();
    ASSERT_EQ(advert->Shop()->Id(), 1u);
    advert->OnClick();
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), System(SystemText::CannotAdShow));
    EXPECT_EQ(panel->ConfirmPanel(), nullptr);
    EXPECT_EQ(player->CountItem(Cloth), 0);
}

// The list resumes the world only from the pause it set itself.
TEST_F(ChargesShopListPanelTest, ClosingResumesOnlyItsOwnPause)
{
    Gem(1, 1, 1);
    Gem(2, 2, 1);
    ChargesShopListPanel* own = Open();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->IsPauseStart());
    own->Close();
    EXPECT_FALSE(WorldData::IsPauseShop());

    WorldData::PauseAllAnimals(WorldData::PauseMode::Shop);
    ChargesShopListPanel* over = Open();
    ASSERT_NE(over, nullptr);
    EXPECT_FALSE(over->IsPauseStart());
    over->Close();
    EXPECT_TRUE(WorldData::IsPauseShop()) << "the other screen's pause stays";
}

} // namespace
} // namespace kingdom::charges_shop_list_panel_test
