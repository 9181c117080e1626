// Tests of the root's openers with logic of their own: template choices, the dungeon short-cut, the shop screens, the seed and skip lists and the lottery effects.
#include <gtest/gtest.h>

#include "economy/ArticleData.h"
#include "economy/ItemData.h"
#include "economy/ShopData.h"
#include "master/Master.h"
#include "master/MasterCrop.h"
#include "master/MasterShop.h"
#include "people/kinds/ImuData.h"
#include "people/kinds/MonsterData.h"
#include "testing/MasterRows.h"
#include "testing/RecordFileFixture.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom::abstract_root_openers_test {
namespace {

// ---- Rules over the world's records ----

class OpenerRulesTest : public RecordFileFixture {
protected:
    // The base fixture is set up before the kingdom is started on top of it. The tests below read
    // the current day and add citizens straight away, so both steps must be done by then.
    void SetUp() override
    {
        RecordFileFixture::SetUp();
        testing::StartEmptyKingdom(20241228);
    }
    // Only the id and the shop number vary. Each row sells one piece of item 5201 for 5 Gem, so a
    // test using this helper also adds the item row 5201 itself.
    static void AddShopRow(uint32_t id, uint32_t shop)
    {
        engine::JsonValue row = {{"id", std::to_string(id)}, {"shop_no", std::to_string(shop)}, {"article_type", "Item"},
                                 {"article_id", "5201"}, {"num", "1"}, {"price", "5"}, {"currency", "Gem"}};
        Master::AddShopRecord(testing::ReadRow<MasterShop>(row));
    }
};

TEST_F(OpenerRulesTest, TheProfileTemplateFollowsTheCreaturesKind)
{
    const GameDate* today = WorldData::SaveData()->Today().get();
    auto citizen = testing::AddKingdomCitizen("Ann", 20, ProfileData::SexCode::Female);
    auto imu = AnimalData::Create<ImuData>(today);
    auto monster = AnimalData::Create<MonsterData>(today);
    // This check matters most for the monster: a null creature also gives no template, so a failed
    // creation would let the monster's expectation below pass for the wrong reason.
    ASSERT_TRUE(citizen && imu && monster);
    EXPECT_EQ(AbstractRoot::ProfilePanelTemplate(citizen.get()), std::optional<std::string>("ProfilePanel"));
    EXPECT_EQ(AbstractRoot::ProfilePanelTemplate(imu.get()), std::optional<std::string>("AnimalProfilePanel"));
    EXPECT_EQ(AbstractRoot::ProfilePanelTemplate(monster.get()), std::nullopt);
    EXPECT_EQ(AbstractRoot::ProfilePanelTemplate(nullptr), std::nullopt);
}

// A gem shop with one row confirms that row, with two it lists them; 1-9 are shops, 250 nothing.
TEST_F(OpenerRulesTest, TheShopScreenFollowsTheShopAndItsRows)
{
    // The shop rows added below name item 5201 as their article, so its item row is put in before
    // them.
    testing::AddBagItemRow(5201, {{"price", "10"}});
    auto player = testing::AddKingdomCitizen("Pia", 20, ProfileData::SexCode::Female);
    HumanData::SetPlayerId(player->ManId());
    using Screen = AbstractRoot::ShopScreen;
    AddShopRow(1, ShopData::DefaultChargesShopId);
    // Makes sure that exactly one row was taken in, so that the confirm screen below really comes
    // from the row count.
    ASSERT_EQ(ShopData(ShopData::DefaultChargesShopId, player.get()).Count(), 1);
    EXPECT_EQ(AbstractRoot::ShopPanelScreen(ShopData(ShopData::DefaultChargesShopId, player.get())), Screen::BuyConfirm);
    // The second row goes to the same shop under another id. Each check builds a new ShopData
    // after the rows it is meant to see were added.
    AddShopRow(2, ShopData::DefaultChargesShopId);
    EXPECT_EQ(AbstractRoot::ShopPanelScreen(ShopData(ShopData::DefaultChargesShopId, player.get())), Screen::ChargesList);
    // Together with the checks above this covers all three cases: no row gives the list, one row
    // the confirm screen, two rows the list again. A test for "fewer than two" would break here.
    EXPECT_EQ(AbstractRoot::ShopPanelScreen(ShopData(ShopData::SkipChargesShopId, player.get())), Screen::ChargesList)
        << "a gem shop with no rows lists nothing";
    EXPECT_EQ(AbstractRoot::ShopPanelScreen(ShopData(ShopData::WorkShopId, player.get())), Screen::Shop);
    EXPECT_EQ(AbstractRoot::ShopPanelScreen(ShopData(250, player.get())), Screen::Nothing);
    // 0 lies just under the range of shops and must open nothing, just as 250 does above it.
    EXPECT_EQ(AbstractRoot::ShopPanelScreen(ShopData(0, player.get())), Screen::Nothing);
}

TEST_F(OpenerRulesTest, TheSeedListTakesSeedsWhoseFirstStageFitsThePlot)
{
    // Crop 7 starts at stage 1 with a vegetable plot. The seeds below point to it through their
    // effect value, not through their item id.
    const engine::JsonValue crop = {{"crop_id", "7"}, {"stage_id", "1"}, {"name", "Bean"}, {"garden_type", "Vegetable"},
                                    {"next_stage_id", "0"}, {"item_lottery_id", "1"}, {"fail_item_lottery_id", "2"},
                                    {"days", "3"}, {"care", "2"}, {"fatigue", "1"}, {"model_name", "m"}, {"date", "d"}};
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Crop, crop));
    // Only 6001 can match. The other three each miss on one point: 6002 names no crop, 6003 names
    // crop 8, and 6004 has the right effect value but is food.
    testing::AddBagItemRow(6001, {{"type", "Seed"}, {"effect_value", "7"}});
    testing::AddBagItemRow(6002, {{"type", "Seed"}, {"effect_value", "0"}});
    testing::AddBagItemRow(6003, {{"type", "Seed"}, {"effect_value", "8"}}); // no crop row
    testing::AddBagItemRow(6004, {{"type", "Food"}, {"effect_value", "7"}});
    // The matcher is made once for a plot kind and then asked about one stack after another, so
    // the plot is fixed here and only the item changes below.
    const AbstractRoot::ItemMatch field = AbstractRoot::SeedItemMatch(GardenType::HouseVegetable);
    EXPECT_TRUE(field(ItemData(6001, 1))) << "a house plot counts as its field kind";
    EXPECT_FALSE(field(ItemData(6002, 1))) << "an effect value of 0 names no crop";
    EXPECT_FALSE(field(ItemData(6003, 1)));
    EXPECT_FALSE(field(ItemData(6004, 1))) << "not a seed";
    // This is the same stack that the house plot accepted, so only the plot kind can be the reason
    // for the refusal.
    EXPECT_FALSE(AbstractRoot::SeedItemMatch(GardenType::Garden)(ItemData(6001, 1))) << "a vegetable is no flower";
}

TEST_F(OpenerRulesTest, TheGoMeetTextsNameTheCreatureAndItsArea)
{
    testing::AddBagItemRow(3500, {{"name", "Compass"}});
    auto imu = AnimalData::Create<ImuData>(WorldData::SaveData()->Today().get());
    ASSERT_TRUE(imu);
    // The pair holds the message first and the warning second. The message must name the item and
    // the creature, the warning the area where the creature is now.
    const auto [message, warning] = AbstractRoot::GoMeetTexts(*imu, ItemData(3500, 1));
    // The texts are searched for the names instead of being compared whole, so their wording can
    // change without breaking the test.
    EXPECT_NE(message.find("Compass"), std::string::npos) << message;
    EXPECT_NE(message.find(imu->FullName().value_or("?")), std::string::npos) << message;
    EXPECT_NE(warning.find(AreaData::GetAreaName(imu->NowArea()).value_or("?")), std::string::npos) << warning;
    EXPECT_NE(AbstractRoot::SkipItemListMessage().find("30"), std::string::npos);
}

// ---- Openers on a root ----

class OpenerRootTest : public testing::UiFixture {};

TEST_F(OpenerRootTest, TheDungeonShortCutGoesHomeThenToBedThenToThePort)
{
    // The three areas differ, so each expected result can come from one rule only. The arguments
    // are the present area, the home and the bed area, in that order.
    const AreaName home = AreaName::area_castletown_1_1_1F;
    const AreaName bed = AreaName::area_orchard;
    const AreaName away = AreaName::area_waterfall;
    EXPECT_EQ(AbstractRoot::DungeonShortCutArea(away, home, bed), home);
    EXPECT_EQ(AbstractRoot::DungeonShortCutArea(home, home, bed), bed);
    // With home and bed in one place, both targets equal the present area, and the port is what
    // remains.
    EXPECT_EQ(AbstractRoot::DungeonShortCutArea(home, home, home), WorldData::NewPortArea());
    EXPECT_EQ(AbstractRoot::DungeonShortCutArea(bed, home, bed), home) << "from the bed area, home";
}

TEST_F(OpenerRootTest, OnlyListedTicketsHaveALotteryEffect)
{
    EXPECT_EQ(AbstractRoot::GachaEffectName(4800), std::optional<std::string>("gacha_effect_1"));
    EXPECT_EQ(AbstractRoot::GachaEffectName(4801), std::optional<std::string>("gacha_effect_g"));
    EXPECT_EQ(AbstractRoot::GachaEffectName(4810), std::optional<std::string>("shop2_effect_1"));
    EXPECT_EQ(AbstractRoot::GachaEffectName(4820), std::optional<std::string>("shop2_effect_1"));
    // 4802 follows directly on two listed tickets and still has no effect, so tickets are matched
    // one by one and not by range.
    EXPECT_EQ(AbstractRoot::GachaEffectName(4802), std::nullopt);
    // The opener must look up the effect before it puts anything on the stack: a ticket without
    // one gives null and leaves the panel count at 0.
    EXPECT_EQ(root->AddGachaEffectPanel(ItemData(4802, 1), {}, std::nullopt, nullptr), nullptr);
    EXPECT_EQ(root->PanelCount(), 0) << "nothing opened";
    // Shop 250 is the number for which the screen choice is Nothing, so the opener returns null
    // and adds no panel.
    EXPECT_EQ(root->AddShopPanel(250, nullptr), nullptr);
    EXPECT_EQ(root->PanelCount(), 0);
    EXPECT_EQ(root->AddItemGetPanel(ItemData::None(), nullptr), nullptr);
    EXPECT_EQ(root->PanelCount(), 0) << "an empty stack shows nothing";
    EXPECT_EQ(AbstractRoot::TournamentPanelTemplate(TournamentMode::DDCup), "DDCupTournamentPanel");
    EXPECT_EQ(AbstractRoot::TournamentPanelTemplate(TournamentMode::KnightsChivalric), "KnightsTournamentPanel");
}

} // namespace
} // namespace kingdom::abstract_root_openers_test
