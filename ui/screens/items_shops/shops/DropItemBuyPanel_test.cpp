// Tests of the drop purchase confirmation: the day's price rule, the bag and money warnings with the buy button, drops that are not for sale, the buy callback and the shop pause.
#include "ui/screens/items_shops/shops/DropItemBuyPanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "economy/DropData.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "world/calendar/GameDate.h"
#include "world/GamePoint.h"

namespace kingdom::drop_item_buy_panel_test {
namespace {

// Opens the purchase panel through the root on drops laid in a small test kingdom and checks what
// it shows and does. The fixture supplies two priced items, a shop man and a fresh DropData, while
// SetDay picks which price rule applies. Tests usually set the day, lay a drop, open the panel and
// then read its labels, button and pause state. The day has to be set before opening, because the
// price is worked out once in Initialize.
constexpr uint32_t Vase = 7501;  // bazaar goods priced 1000: 1,500 at the stall
constexpr uint32_t Seed = 7502;  // the planting day's seed, priced 10: 15 on the table
constexpr int32_t BazaarDay = 7;
// A day on which IsWheatPlantDay holds, which turns pricing over to BuyWheatSeed.
constexpr int32_t PlantingDay = 24;

class DropItemBuyPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, then the kingdom, then the master rows, which the tests
        // need before any Vase or Seed can be laid.
        UiFixture::SetUp();
        testing::MakeSmallKingdom(18169);
        Master::Initialize();
        testing::AddBagItemRow(Vase, {{"type", "Interior"}, {"name", "Vase"}, {"price", "1000"}});
        testing::AddBagItemRow(Seed, {{"type", "Seed"}, {"name", "Wheat seed"}, {"price", "10"}});
        SystemTextExt::ClearCache();
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        shopMan = testing::AddKingdomCitizen("Otto", 40, ProfileData::SexCode::Male);
        // The citizen is made the farmers' shop man because one test has him put goods out through
        // StoreBazaar.
        WorldData::Companys()->Farmers->SetShopManId(ManID(shopMan->ManId()));
        drops = std::make_shared<DropData>();
        // The registry is replaced for each test, so drops laid by an earlier one cannot answer a
        // lookup by point. The fixture keeps its own pointer to lay drops in the same registry the
        // panel reads.
        WorldData::SetDropData(drops);
    }
    void TearDown() override
    {
        Master::Initialize();
        UiFixture::TearDown();
    }
    // Only the day varies; year, hour and koku are fixed, so tests differ by the day's rule alone.
    static void SetDay(int32_t day)
    {
        WorldData::SaveData()->Today()->Set(GameDate(192, day, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    }
    // Prices are looked up by point, so x lets a test lay several drops without sharing a place.
    std::shared_ptr<DropData::DropInfo> Lay(uint32_t item, DropData::Kind kind, float x = 0)
    {
        const GamePoint at(AreaName::area_farm1, {x, 0, 2}, engine::Vector3::Zero());
        return drops->Drop(nullptr, &at, item, kind);
    }
    DropItemBuyPanel* Open(const std::shared_ptr<DropData::DropInfo>& drop, DropItemBuyPanel::BuyDelegate buy = nullptr)
    {
        engine::GameObject* object = root->AddDropItemBuyPanel(drop, std::move(buy));
        // Null here means the root opened no panel, which the tests catch with ASSERT_NE.
        return object ? object->GetComponent<DropItemBuyPanel>() : nullptr;
    }
    // A label that was never bound reads "<unbound>", so an expectation of empty text cannot pass
    // merely because the label is missing.
    static std::string Text(engine::UILabel* label) { return label ? label->Text() : "<unbound>"; }
    static std::string System(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }

    HumanData* player = nullptr;
    std::shared_ptr<HumanData> shopMan;
    std::shared_ptr<DropData> drops;
};

TEST_F(DropItemBuyPanelTest, BazaarGoodsShowTheirPriceAndCountAndPauseTheWorldUntilClosed)
{
    SetDay(BazaarDay);
    auto drop = Lay(Vase, DropData::Kind::Bazaar);
    ASSERT_NE(drop, nullptr);
    // Adding the difference sets the balance to exactly 1,500 whatever the player started with.
    player->AddMoney(1500 - player->Money());
    DropItemBuyPanel* panel = Open(drop);
    ASSERT_NE(panel, nullptr);

    EXPECT_EQ(panel->Price(), 1500);
    EXPECT_EQ(Text(panel->PriceLabel()), "1,500 G");
    EXPECT_EQ(Text(panel->CountLabel()), "1 pcs.");
    EXPECT_EQ(Text(panel->WarningLabel()), "");
    ASSERT_NE(panel->BuyButton(), nullptr);
    EXPECT_TRUE(panel->BuyButton()->IsEnabled()) << "the money covers the price exactly";
    ASSERT_NE(panel->Drawer(), nullptr);
    EXPECT_EQ(Text(panel->Drawer()->NameLabel()), "Vase");
    EXPECT_EQ(panel->Drawer()->Item().Id(), Vase);
    EXPECT_TRUE(WorldData::IsPauseShop());

    // The object is taken before closing so that its destroy request can be checked afterwards.
    engine::GameObject* object = &panel->GetGameObject();
    panel->Close();
    EXPECT_FALSE(WorldData::IsPauseShop());
    EXPECT_EQ(root->PanelCount(), 0);
    EXPECT_TRUE(object->IsDestroyRequested());
}

TEST_F(DropItemBuyPanelTest, OnThePlantingDayThePriceFollowsTheSeedRule)
{
    SetDay(PlantingDay);
    auto seed = Lay(Seed, DropData::Kind::Seed);
    ASSERT_NE(seed, nullptr);
    DropItemBuyPanel* panel = Open(seed);
    ASSERT_NE(panel, nullptr);
    // The seed's base price of 10 becomes 15, by the same half-again markup that takes the vase
    // from 1,000 to 1,500.
    EXPECT_EQ(panel->Price(), 15);
    panel->Close();

    // Goods the shop man put out on a bazaar day where the seed lies are priced as that seed on
    // this day, not as goods.
    SetDay(BazaarDay);
    shopMan->AddItem(Vase, 1);
    // The goods are stored at a copy of the seed's point, so both lie in one place and the day
    // alone decides which one the lookup prices.
    const GamePoint at(*seed->Point());
    auto goods = drops->StoreBazaar(shopMan.get(), &at, Vase);
    ASSERT_NE(goods, nullptr);
    SetDay(PlantingDay);
    panel = Open(goods);
    ASSERT_NE(panel, nullptr);
    // The panel was opened on the vase, yet the price is the seed's 15 and not 1,500, since
    // Initialize passes only the point.
    EXPECT_EQ(panel->Price(), 15);
    panel->Close();

    // On a bazaar day the same goods follow the bazaar rule, and the seed is not for sale.
    SetDay(BazaarDay);
    panel = Open(goods);
    EXPECT_EQ(panel->Price(), 1500);
    panel->Close();
}

TEST_F(DropItemBuyPanelTest, AFullBagOrShortMoneyWarnsAndDisablesTheButton)
{
    SetDay(BazaarDay);
    auto drop = Lay(Vase, DropData::Kind::Bazaar);
    ASSERT_NE(drop, nullptr);
    struct Case {
        const char* what;
        int32_t held;
        int32_t money;
        SystemText warning;
    };
    // With 999 held, one more would pass the stack limit. The second case fails both checks and
    // fixes their order, and the third misses the price of 1,500 by one.
    for (const Case& c : {Case{"999 held", 999, 5000, SystemText::WarningItemLimit},
                          Case{"999 held and no money: the bag comes first", 999, 0, SystemText::WarningItemLimit},
                          Case{"one gold short", 0, 1499, SystemText::WarningMoneyShortage}}) {
        // Differences set exact amounts and may be negative: the third case starts with 999 vases
        // held and adds 0 - 999, leaving none.
        player->AddItem(Vase, c.held - player->CountItem(Vase));
        player->AddMoney(c.money - player->Money());
        ASSERT_EQ(player->CountItem(Vase), c.held) << c.what;
        ASSERT_EQ(player->Money(), c.money) << c.what;
        DropItemBuyPanel* panel = Open(drop);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Text(panel->WarningLabel()), System(c.warning)) << c.what;
        EXPECT_FALSE(panel->BuyButton()->IsEnabled()) << c.what;
        EXPECT_FALSE(testing::UiHelper::Tap("BuyButton")) << c.what << ": a disabled button does not press";
        panel->Close();
    }
}

TEST_F(DropItemBuyPanelTest, ADropThatIsNotForSaleShowsNothingAndDoesNotPause)
{
    SetDay(BazaarDay);
    for (DropData::Kind kind : {DropData::Kind::Food, DropData::Kind::Normal}) {
        // The kind's numeric value serves as x, giving each drop its own place.
        auto drop = Lay(Vase, kind, static_cast<float>(kind));
        ASSERT_NE(drop, nullptr);
        DropItemBuyPanel* panel = Open(drop);
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(WorldData::IsPauseShop());
        // Empty text shows that Initialize returned before filling the labels; a filled count
        // would read "1 pcs.".
        EXPECT_EQ(Text(panel->PriceLabel()), "");
        EXPECT_EQ(Text(panel->CountLabel()), "");
        EXPECT_FALSE(panel->Drawer()->Item().IsExist()) << "the drawer is not filled";
        // Without a buy callback the button only closes.
        panel->BuyButtonClick();
        EXPECT_TRUE(panel->IsClosed());
        EXPECT_EQ(root->PanelCount(), 0);
    }
}

TEST_F(DropItemBuyPanelTest, TheBuyButtonHandsThePanelToTheCallbackOnce)
{
    SetDay(BazaarDay);
    auto drop = Lay(Vase, DropData::Kind::Bazaar);
    ASSERT_NE(drop, nullptr);
    // Enough for the 1,500 price, so no warning disables the button and the tap can go through.
    player->AddMoney(5000);
    int calls = 0;
    DropItemBuyPanel* seen = nullptr;
    // The callback only records its call and does not close the panel, which lets the test see
    // that BuyButtonClick leaves it open.
    DropItemBuyPanel* panel = Open(drop, [&](DropItemBuyPanel* p) {
        ++calls;
        seen = p;
    });
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/DropItemBuyPanel(Clone)/BuyButton")) << "the button the farm road presses";
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, panel);
    EXPECT_FALSE(panel->IsClosed()) << "closing is the callback's";
    EXPECT_TRUE(WorldData::IsPauseShop());

    // The first press used up the callback, so this one takes the branch that closes the panel and
    // lifts the pause.
    panel->BuyButtonClick();
    EXPECT_EQ(calls, 1) << "the callback runs once";
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_FALSE(WorldData::IsPauseShop());
}

TEST_F(DropItemBuyPanelTest, AnUnbuyableDropShowsMinusOneAndKeepsTheButton)
{
    // Not a bazaar day: the registry finds nothing to buy at the place.
    SetDay(BazaarDay + 1);
    auto drop = Lay(Vase, DropData::Kind::Bazaar);
    ASSERT_NE(drop, nullptr);
    DropItemBuyPanel* panel = Open(drop);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Price(), -1);
    EXPECT_EQ(Text(panel->PriceLabel()), "-1 G");
    EXPECT_EQ(Text(panel->WarningLabel()), "");
    // No balance of zero or more is below -1 and the bag holds no vases, so neither warning
    // applies and the button stays enabled.
    EXPECT_TRUE(panel->BuyButton()->IsEnabled());
    panel->Close();
}

} // namespace
} // namespace kingdom::drop_item_buy_panel_test
