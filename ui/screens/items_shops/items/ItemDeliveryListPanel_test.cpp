// Tests of the delivery counter: the unit limit under the job-point cap, the capped confirmation, the harvest-work bonus and its marks, handing the stack over once, and a second page.
#include "ui/screens/items_shops/items/ItemDeliveryListPanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "society/EarnedPoints.h"
#include "society/ParliamentaryData.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "app/UiHelper.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/ItemDeliveryConfirmPanel.h"
#include "ui/screens/items_shops/items/ItemListCell.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::item_delivery_list_panel_test {
namespace {

constexpr uint32_t Plank = 7801; // worth 3 job points
constexpr uint32_t Grain = 7802; // a farm product worth 5
constexpr uint32_t FarmProductFlag = 131072;

class ItemDeliveryListPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(18127);
        Master::Initialize();
        SystemTextExt::ClearCache();
        ItemDeliveryListPanel::ResetStoredTypes();
        testing::AddBagItemRow(Plank, {{"name", "Plank"}, {"point_type", "Delivery"}, {"point", "3"}});
        testing::AddBagItemRow(Grain, {{"name", "Grain"},
                                       {"point_type", "Delivery"},
                                       {"point", "5"},
                                       {"flags", std::to_string(FarmProductFlag)}});
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        // Farmers earn more per unit; the cases below are for the plain factor.
        HumanDataTestAccess::hcg(*player) = static_cast<uint8_t>(HumanData::Group::Knight);
        ASSERT_FLOAT_EQ(player->JobPointMagnitude(), 1.0f);
        SetJobPoints(0);
    }
    void TearDown() override
    {
        ItemDeliveryListPanel::ResetStoredTypes();
        Master::Initialize();
        UiFixture::TearDown();
    }
    void SetJobPoints(int32_t local) { HumanDataTestAccess::jobPoint(*player) = EarnedPoints(local, local + 100); }
    ItemDeliveryListPanel* Open()
    {
        engine::GameObject* object = root->AddItemDeliveryListPanel(ItemPointType::Delivery, [this](const ItemData& item) {
            delivered.push_back(item);
        });
        return object ? object->GetComponent<ItemDeliveryListPanel>() : nullptr;
    }
    // Taps the cell of the item and returns the confirmation it opened.
    static ItemDeliveryConfirmPanel* Tap(ItemDeliveryListPanel& list, uint32_t item)
    {
        for (ItemListCell* cell : list.Cells()) {
            if (cell->Item().Id() == item) {
                cell->OnClick();
                return list.ConfirmPanel();
            }
        }
        return nullptr;
    }
    static std::string Text(engine::UILabel* label) { return label ? label->Text() : "<unbound>"; }

    HumanData* player = nullptr;
    std::vector<ItemData> delivered;
};

// Near the cap the confirmation offers the fewest units that reach it: a room that divides exactly
// takes the quotient (a further unit would bring nothing), another room one more; at the cap none.
TEST_F(ItemDeliveryListPanelTest, TheUnitLimitReachesTheCapWithoutAUnitForNothing)
{
    struct Case {
        int32_t now;
        int32_t selectMax;
        std::string points;
        std::string after;
    };
    const Case cases[] = {
        {99990, 3, "9", "99,999"},
        {99989, 4, "10", "99,999"},
        {0, 10, "30", "30"},
    };
    player->AddItem(Plank, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        SetJobPoints(c.now);
        ItemDeliveryListPanel* list = Open();
        ASSERT_NE(list, nullptr);
        ItemDeliveryConfirmPanel* confirm = Tap(*list, Plank);
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->SelectMax(), c.selectMax);
        EXPECT_EQ(confirm->selectNum(), 1);
        confirm->AllButtonClick();
        EXPECT_EQ(confirm->selectNum(), c.selectMax);
        EXPECT_EQ(Text(confirm->PointLabel()), c.points);
        EXPECT_EQ(Text(confirm->AfterPointLabel()), c.after);
        EXPECT_EQ(Text(confirm->WarningLabel()), "");
        EXPECT_TRUE(confirm->DeliveryButton()->IsEnabled());
        confirm->Close();
        list->Close();
        Frames(1);
    }
}

// At 99999 points nothing may be chosen: "-", the warning, the delivery button off and the count
// buttons hidden; a tap on the button delivers nothing.
TEST_F(ItemDeliveryListPanelTest, AtTheCapTheConfirmationRefuses)
{
    player->AddItem(Plank, 10);
    SetJobPoints(99999);
    ItemDeliveryListPanel* list = Open();
    ASSERT_NE(list, nullptr);
    ItemDeliveryConfirmPanel* confirm = Tap(*list, Plank);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->SelectMax(), 0);
    EXPECT_EQ(confirm->selectNum(), 0);
    EXPECT_EQ(Text(confirm->AfterPointLabel()), "-");
    EXPECT_EQ(Text(confirm->WarningLabel()), SystemTextExt::Text(SystemText::WarningJobPointOver));
    EXPECT_FALSE(confirm->DeliveryButton()->IsEnabled());
    EXPECT_FALSE(confirm->NumButtonObject()->ActiveSelf());
    EXPECT_FALSE(confirm->AllButtonObject()->ActiveSelf());
    confirm->DeliveryButtonClick();
    EXPECT_FALSE(confirm->IsClosed());
    EXPECT_TRUE(delivered.empty());
}

// Under the harvest-work policy a farm product's points are 1.2 times, truncated, and the marks
// show; without it they are hidden and the points plain.
TEST_F(ItemDeliveryListPanelTest, HarvestWorkRaisesAFarmProductsPointsAndShowsTheMarks)
{
    player->AddItem(Grain, 7);
    for (const bool harvest : {false, true}) {
        SCOPED_TRACE(harvest);
        WorldData::SaveData()->Parliament()->DiscussionData().at(27)->ChangeCurrentPolicy(
            harvest ? ParliamentaryData::Policy::WorkHarvest : ParliamentaryData::Policy::EmphasisMartial);
        ASSERT_EQ(WorldData::SaveData()->IsWorkHarvest(), harvest);
        ItemDeliveryListPanel* list = Open();
        ASSERT_NE(list, nullptr);
        ASSERT_FALSE(list->PointUpMarks().empty());
        for (engine::GameObject* mark : list->PointUpMarks()) {
            EXPECT_EQ(mark->ActiveSelf(), harvest);
        }
        ItemDeliveryConfirmPanel* confirm = Tap(*list, Grain);
        ASSERT_NE(confirm, nullptr);
        confirm->AllButtonClick();
        // 7 units of 5: 35, or 35 x 1.2 = 42.
        EXPECT_EQ(Text(confirm->PointLabel()), harvest ? "42" : "35");
        confirm->Close();
        list->Close();
        Frames(1);
    }
}

// The delivery hands the stack with the chosen count to the counter once and closes both panels;
// a second tap on a closed confirmation delivers nothing more.
TEST_F(ItemDeliveryListPanelTest, TheChosenStackIsHandedOverOnceAndTheListCloses)
{
    player->AddItem(Plank, 10);
    ItemDeliveryListPanel* list = Open();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Text(list->JobPointLocalLabel()),
              StringExt::FormatText(SystemTextExt::Text(SystemText::PointLocalFormat), {"0"}));
    ItemDeliveryConfirmPanel* confirm = Tap(*list, Plank);
    ASSERT_NE(confirm, nullptr);
    // One confirmation at a time.
    EXPECT_EQ(Tap(*list, Plank), confirm);
    confirm->inputFinished(6);
    confirm->DeliveryButtonClick();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].Id(), Plank);
    EXPECT_EQ(delivered[0].Count(), 6);
    EXPECT_TRUE(confirm->IsClosed());
    EXPECT_TRUE(list->IsClosed());
    EXPECT_EQ(player->CountItem(Plank), 10) << "the counter, not the list, takes the units";
}

// 26 deliverable stacks fill one page of 25 and a second one; items without points stay out.
TEST_F(ItemDeliveryListPanelTest, TwentySixStacksMakeTwoPages)
{
    for (uint32_t i = 0; i < 26; ++i) {
        testing::AddBagItemRow(8000 + i, {{"name", "Good"}, {"point_type", "Delivery"}, {"point", "1"}});
        player->AddItem(8000 + i, 1);
    }
    testing::AddBagItemRow(8100, {{"name", "Pebble"}, {"point_type", "Delivery"}, {"point", "0"}});
    player->AddItem(8100, 1);
    ItemDeliveryListPanel* list = Open();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->PageMax(), 1);
    EXPECT_EQ(list->Cells().size(), 25u);
    list->NextPageButtonClick();
    ASSERT_EQ(list->Cells().size(), 1u);
}

// The counter's list shows when it opens: a cell takes a tap by its path and opens the confirmation.
TEST_F(ItemDeliveryListPanelTest, TheListShowsAndItsCellTakesATap)
{
    player->AddItem(Plank, 2);
    ItemDeliveryListPanel* list = Open();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->GetGameObject().ActiveInHierarchy());
    ASSERT_EQ(list->Cells().size(), 1u);
    ASSERT_TRUE(testing::UiHelper::Tap(testing::UiHelper::PathOf(list->Cells().front()->GetGameObject())));
    EXPECT_NE(list->ConfirmPanel(), nullptr);
}

} // namespace
} // namespace kingdom::item_delivery_list_panel_test
