// Tests of the amber exchange: the trade limit by the amber's room, the pending amber in the label while the bag loses the pieces, and settling it once on closing.
#include "ui/screens/items_shops/items/ItemToAmberListPanel.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "app/UiHelper.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/ItemDeliveryConfirmPanel.h"
#include "ui/screens/items_shops/items/ItemGetPanel.h"
#include "ui/screens/items_shops/items/ItemListCell.h"
#include "world/registry/WorldData.h"

namespace kingdom::item_to_amber_list_panel_test {
namespace {

constexpr uint32_t Amber = 3200;
constexpr uint32_t Quartz = 7811; // worth 5 amber a piece
constexpr uint32_t Bread = 7812;  // worth nothing

class ItemToAmberListPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Closing after a trade quick-saves the player: whatever it writes stays in this folder.
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string());
        testing::MakeSmallKingdom(18109);
        Master::Initialize();
        SystemTextExt::ClearCache();
        testing::AddBagItemRow(Amber, {{"name", "Amber"}});
        testing::AddBagItemRow(Quartz, {{"name", "Quartz"}, {"point_type", "Amber"}, {"point", "5"}});
        testing::AddBagItemRow(Bread, {{"name", "Bread"}, {"point_type", "Delivery"}, {"point", "5"}});
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
    }
    void TearDown() override
    {
        Master::Initialize();
        UiFixture::TearDown();
        engine::Application::SetPersistentDataPath("");
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    ItemToAmberListPanel* Open()
    {
        engine::GameObject* object = root->AddItemToAmberListPanel([this] { ++closed; });
        return object ? object->GetComponent<ItemToAmberListPanel>() : nullptr;
    }
    static ItemDeliveryConfirmPanel* Tap(ItemToAmberListPanel& list, uint32_t item)
    {
        for (ItemListCell* cell : list.Cells()) {
            if (cell->Item().Id() == item) {
                cell->OnClick();
                return list.ConfirmPanel();
            }
        }
        return nullptr;
    }
    // Trades count pieces of the item through the confirmation and the get panel.
    void Trade(ItemToAmberListPanel& list, uint32_t item, int32_t count)
    {
        ItemDeliveryConfirmPanel* confirm = Tap(list, item);
        ASSERT_NE(confirm, nullptr);
        confirm->inputFinished(count);
        confirm->DeliveryButtonClick();
        engine::GameObject* top = testing::UiHelper::TopPanel();
        auto* get = top ? top->GetComponent<ItemGetPanel>() : nullptr;
        ASSERT_NE(get, nullptr);
        get->Close();
    }
    std::string AmberLabel(int32_t count) const
    {
        return StringExt::FormatText(SystemTextExt::Text(SystemText::HaveCurrencyFormat), {"Amber", std::to_string(count)});
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("item_to_amber_" + std::to_string(::getpid()));
    HumanData* player = nullptr;
    int closed = 0;
};

// Only stacks worth amber are listed; the most pieces offered are what the amber's room takes.
TEST_F(ItemToAmberListPanelTest, TheOfferIsBoundByTheAmbersRoom)
{
    struct Case {
        int32_t amber;
        int32_t selectMax;
    };
    const Case cases[] = {{0, 3}, {987, 2}, {999, 0}};
    player->AddItem(Quartz, 3);
    player->AddItem(Bread, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amber);
        player->AddItem(Amber, c.amber - player->CountItem(Amber));
        ItemToAmberListPanel* list = Open();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->Cells().size(), 1u);
        ItemDeliveryConfirmPanel* confirm = Tap(*list, Quartz);
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->SelectMax(), c.selectMax);
        if (c.selectMax == 0) {
            EXPECT_EQ(confirm->WarningLabel()->Text(), SystemTextExt::Text(SystemText::WarningAmberOver));
        } else {
            EXPECT_EQ(confirm->NowPointTitleLabel()->Text(), SystemTextExt::Text(SystemText::Amber));
        }
        confirm->Close();
        list->Close();
        Frames(1);
    }
}

// Trading 2 pieces of 5 with 10 amber held: the pieces leave the bag at once, the label shows 20
// while the bag holds 10; closing adds the pending 10 once.
TEST_F(ItemToAmberListPanelTest, TheAmberStaysPendingUntilTheListCloses)
{
    player->AddItem(Quartz, 3);
    player->AddItem(Amber, 10);
    ItemToAmberListPanel* list = Open();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->CurrencyLabel()->Text(), AmberLabel(10));
    Trade(*list, Quartz, 2);
    EXPECT_EQ(player->CountItem(Quartz), 1);
    EXPECT_EQ(player->CountItem(Amber), 10);
    EXPECT_EQ(list->PendingCount(), 10);
    EXPECT_EQ(list->CurrencyLabel()->Text(), AmberLabel(20));
    // The pending amber counts against the room of the next trade.
    player->AddItem(Amber, 975);
    ItemDeliveryConfirmPanel* confirm = Tap(*list, Quartz);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->SelectMax(), 0);
    confirm->Close();
    list->Close();
    EXPECT_EQ(player->CountItem(Amber), 995);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(list->PendingCount(), 0) << "the pending amber is added once";
}

// A confirmation closed without trading changes nothing, and closing then adds nothing.
TEST_F(ItemToAmberListPanelTest, ClosingWithoutATradeAddsNothing)
{
    player->AddItem(Quartz, 3);
    ItemToAmberListPanel* list = Open();
    ASSERT_NE(list, nullptr);
    ItemDeliveryConfirmPanel* confirm = Tap(*list, Quartz);
    ASSERT_NE(confirm, nullptr);
    confirm->Close();
    Frames(1);
    EXPECT_EQ(list->ConfirmPanel(), nullptr);
    list->Close();
    EXPECT_EQ(player->CountItem(Quartz), 3);
    EXPECT_EQ(player->CountItem(Amber), 0);
}

// The exchange shows when it opens: a cell takes a tap by its path and opens the confirmation.
TEST_F(ItemToAmberListPanelTest, TheExchangeShowsAndItsCellTakesATap)
{
    player->AddItem(Quartz, 3);
    ItemToAmberListPanel* list = Open();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->GetGameObject().ActiveInHierarchy());
    ASSERT_EQ(list->Cells().size(), 1u);
    ASSERT_TRUE(testing::UiHelper::Tap(testing::UiHelper::PathOf(list->Cells().front()->GetGameObject())));
    EXPECT_NE(list->ConfirmPanel(), nullptr);
}

} // namespace
} // namespace kingdom::item_to_amber_list_panel_test
