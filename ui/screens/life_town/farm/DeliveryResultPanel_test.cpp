// Tests of the delivery report: the delivered items in their drawers, the point lines, and the closing report of the items received.
#include "ui/screens/life_town/farm/DeliveryResultPanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::delivery_result_panel_test {
namespace {

// Opens the delivery report on a small test kingdom and checks it up to its close. A test hands
// stacks to the player, builds a ResultDelivery from them and opens the panel through the root, so
// the result's own point and output sums feed the screen. The item rows added in SetUp decide the
// numbers expected later. Two tests follow the close: without received items it is immediate, with
// them it waits for an alert.
constexpr uint32_t FirstGoods = 5301;

class DeliveryResultPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(16126);
        SystemTextExt::ClearCache();
        // Five goods, 5301 to 5305, worth 6 points each; that is more kinds than the panel has
        // drawers.
        for (uint32_t id = FirstGoods; id < FirstGoods + 5; ++id) {
            testing::AddBagItemRow(id, {{"price", "10"}, {"point_type", "Delivery"}, {"point", "6"}});
        }
        // The two ores that the blast furnace test hands in.
        for (uint32_t ore : {700u, 701u}) {
            testing::AddBagItemRow(ore, {{"price", "10"}, {"point_type", "Delivery"}, {"point", "10"}});
        }
        // The two items that the blast furnace test expects back; its expected message reads their
        // names.
        for (uint32_t out : {720u, 721u}) {
            testing::AddBagItemRow(out, {{"price", "10"}});
        }
        player = WorldData::FindHuman(HumanData::PlayerId());
        ASSERT_NE(player, nullptr);
    }
    // Hands the stacks in at the place; the player holds them first.
    std::shared_ptr<HumanData::ResultDelivery> Deliver(std::vector<ItemData> stacks, WorldData::Tag tag)
    {
        for (const ItemData& stack : stacks) {
            player->AddItem(stack.Id(), stack.Count());
        }
        // The stacks are moved only after the loop above has read them.
        return std::make_shared<HumanData::ResultDelivery>(player.get(), std::move(stacks), tag);
    }
    DeliveryResultPanel* Open(const std::shared_ptr<HumanData::ResultDelivery>& result, int32_t local, int32_t total)
    {
        engine::GameObject* object = root->AddDeliveryResultPanel(result, local, total);
        // Keeping a Ref beside the returned pointer lets a test ask whether the object still lives
        // after a click.
        panelObject = object;
        return object ? object->GetComponent<DeliveryResultPanel>() : nullptr;
    }
    // A missing label turns into a text mismatch instead of a null access.
    static std::string Text(const engine::UILabel* label) { return label ? label->Text() : "<unbound>"; }
    static std::string System(SystemText id) { return SystemTextExt::Text(id); }

    std::shared_ptr<HumanData> player;
    engine::Ref<engine::GameObject> panelObject;
};

TEST_F(DeliveryResultPanelTest, FiveDeliveredItemsFillTheThreeDrawersAndThePointsRise)
{
    std::vector<ItemData> stacks;
    for (uint32_t id = FirstGoods; id < FirstGoods + 5; ++id) {
        stacks.emplace_back(id, 1);
    }
    const auto result = Deliver(stacks, WorldData::Tag::Delivery);
    // Five items at 6 points each give the 30 that both point lines below must add.
    ASSERT_EQ(result->Point(), 30);
    DeliveryResultPanel* panel = Open(result, 120, 4000);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
    ASSERT_EQ(panel->ItemInfoCount(), 3);
    // Three drawers for five items: they show 5301, 5302 and 5303 in the order of delivery.
    for (int i = 0; i < 3; ++i) {
        ItemInfoDrawer* drawer = panel->ItemInfo(i);
        ASSERT_NE(drawer, nullptr);
        EXPECT_TRUE(drawer->GetGameObject().ActiveSelf());
        EXPECT_EQ(drawer->Item().Id(), FirstGoods + static_cast<uint32_t>(i));
    }
    // The panel gets the points from before the delivery and adds the result's: 120 + 30 = 150,
    // and below 4000 + 30 = 4030.
    EXPECT_EQ(Text(panel->PointLocalLabel()),
              StringExt::FormatText(System(SystemText::YearPointLabelFormat), {"120\u2192150"}));
    EXPECT_EQ(Text(panel->PointTotalLabel()),
              StringExt::FormatText(System(SystemText::TotalPointLabelFormat), {"4000\u21924030"}));

    // Nothing came back: the close button closes at once.
    panel->CloseButtonClick();
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr);
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
}

TEST_F(DeliveryResultPanelTest, OneDeliveredItemHidesTheOtherDrawers)
{
    DeliveryResultPanel* panel = Open(Deliver({ItemData(FirstGoods, 2)}, WorldData::Tag::Delivery), 0, 0);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->ItemInfo(0)->GetGameObject().ActiveSelf());
    // One stack of two fills one drawer with count 2, not two drawers.
    EXPECT_EQ(panel->ItemInfo(0)->Item().Count(), 2);
    EXPECT_FALSE(panel->ItemInfo(1)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->ItemInfo(2)->GetGameObject().ActiveSelf());
}

TEST_F(DeliveryResultPanelTest, TwoReceivedItemsAreReportedInOneAlertBeforeTheClose)
{
    // Three and one ore make one pair and two left over.
    const auto result = Deliver({ItemData(700, 3), ItemData(701, 1)}, WorldData::Tag::BlastFurnace);
    ASSERT_TRUE(result->ListOutput());
    ASSERT_EQ(result->ListOutput()->size(), 2u);
    DeliveryResultPanel* panel = Open(result, 0, 0);
    ASSERT_NE(panel, nullptr);
    // The pair, item 721, comes before the leftover, item 720. With 3 and 1 ore handed in, one
    // pair uses one of each and 3 - 1 = 2 remain.
    EXPECT_EQ(panel->OutputItem1().Id(), 721u);
    EXPECT_EQ(panel->OutputItem2().Id(), 720u);

    panel->CloseButtonClick();
    ASSERT_TRUE(panelObject) << "the report comes first";
    // While the alert is up the panel is disabled but still exists, because the alert's button has
    // to report back to it.
    EXPECT_FALSE(panel->PanelEnabled());
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    const ItemData pair(721, 1);
    const ItemData rest(720, 2);
    // KugiriDelivery stands between the two item phrases, and ReportDelivery follows once at the
    // end.
    const std::string expected =
        StringExt::FormatText(System(SystemText::WhatDelivery), {pair.Name().value_or(""), "1"}) +
        System(SystemText::KugiriDelivery) +
        StringExt::FormatText(System(SystemText::WhatDelivery), {rest.Name().value_or(""), "2"}) +
        System(SystemText::ReportDelivery);
    EXPECT_EQ(alert->MessageText(), expected);

    // The alert's own button finishes the close and ends the pause.
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Close));
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
}

} // namespace
} // namespace kingdom::delivery_result_panel_test
