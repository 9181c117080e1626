// Tests of the dungeon boost list: what is listed and in which order, the dimming against the active boost, the refusal of a boost as strong, the confirmation of a stronger one and the empty list.
#include "ui/screens/items_shops/items/DungeonBoostItemListPanel.h"

#include <gtest/gtest.h>

#include "battle/DungeonData.h"
#include "battle/PartyManager.h"
#include "battle/PartyTestKit.h"
#include "core/resources/SystemTextExt.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "app/UiHelper.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/items/DungeonBoostItemListCell.h"
#include "ui/screens/items_shops/items/ItemUseConfirmPanel.h"
#include "ui/screens/items_shops/shops/ChargesShopListPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::dungeon_boost_item_list_panel_test {
namespace {

constexpr uint32_t Exp20 = 7831;
constexpr uint32_t Exp30 = 7832;
constexpr uint32_t Shoo10 = 7833;
constexpr uint32_t Shoo20 = 7834;
constexpr uint32_t ShooEndless = 7835;
constexpr uint32_t Regen = 7836;
constexpr uint32_t Charm = 7837;

class DungeonBoostItemListPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(18126);
        Master::Initialize();
        SystemTextExt::ClearCache();
        WorldData::SetDungeonPartys(std::make_shared<PartyManager>());
        testing::AddDungeon(testing::PartyDungeon, testing::PartyDungeonId, 1);
        testing::AddStage(testing::PartyDungeonId, 1, {{"step", "10"}});
        const auto row = [](uint32_t id, const char* type, const char* value) {
            testing::AddBagItemRow(id, {{"type", type}, {"effect_value", value}, {"name", "Boost " + std::to_string(id)}});
        };
        row(Exp20, "ExpBoost", "20");
        row(Exp30, "ExpBoost", "30");
        row(Shoo10, "EnemyAvoid", "10");
        row(Shoo20, "EnemyAvoid", "20");
        row(ShooEndless, "EnemyAvoid", "-1");
        row(Regen, "Regenerate", "5");
        row(Charm, "TrapAvoid", "10");
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        party = WorldData::DungeonPartys()->CreateParty(testing::PartyDungeon, player);
        ASSERT_NE(party, nullptr);
        ASSERT_NE(party->Data(), nullptr);
    }
    void TearDown() override
    {
        WorldData::SetDungeonPartys(nullptr);
        Master::Initialize();
        UiFixture::TearDown();
    }
    DungeonBoostItemListPanel* Open()
    {
        engine::GameObject* object = root->AddDungeonBoostItemListPanel();
        return object ? object->GetComponent<DungeonBoostItemListPanel>() : nullptr;
    }
    static std::vector<uint32_t> Listed(const DungeonBoostItemListPanel& panel)
    {
        std::vector<uint32_t> ids;
        for (const ItemListCell* cell : panel.Cells()) {
            ids.push_back(cell->Item().Id());
        }
        return ids;
    }
    static DungeonBoostItemListCell* Cell(const DungeonBoostItemListPanel& panel, uint32_t id)
    {
        for (ItemListCell* cell : panel.Cells()) {
            if (cell->Item().Id() == id) {
                return dynamic_cast<DungeonBoostItemListCell*>(cell);
            }
        }
        return nullptr;
    }
    static engine::GameObject* Top() { return testing::UiHelper::TopPanel(); }

    HumanData* player = nullptr;
    std::shared_ptr<PartyManager::PartyData> party;
};

// The boosts but Regenerate are listed by type, then effect value with -1 last, then id.
TEST_F(DungeonBoostItemListPanelTest, BoostsAreListedByTypeThenValueWithTheEndlessOneLast)
{
    for (uint32_t id : {Exp30, Exp20, ShooEndless, Shoo20, Shoo10, Regen, Charm}) {
        player->AddItem(id, 1);
    }
    DungeonBoostItemListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Listed(*panel), (std::vector<uint32_t>{Shoo10, Shoo20, ShooEndless, Charm, Exp20, Exp30}));
}

// An active experience boost of 20 dims the 20 stack and leaves the 30 one bright; only the active
// stack carries the use mark.
TEST_F(DungeonBoostItemListPanelTest, AnActiveExpBoostDimsOnlyStacksNoStronger)
{
    player->AddItem(Exp20, 2);
    player->AddItem(Exp30, 1);
    ASSERT_TRUE(party->Data()->UseBoostItem(Exp20).IsExist());
    DungeonBoostItemListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    DungeonBoostItemListCell* weak = Cell(*panel, Exp20);
    DungeonBoostItemListCell* strong = Cell(*panel, Exp30);
    ASSERT_NE(weak, nullptr);
    ASSERT_NE(strong, nullptr);
    EXPECT_FLOAT_EQ(weak->Brightness(), 0.5f);
    EXPECT_FLOAT_EQ(strong->Brightness(), 1.0f);
    EXPECT_TRUE(weak->UseMark()->ActiveSelf());
    EXPECT_FALSE(strong->UseMark()->ActiveSelf());
    EXPECT_FLOAT_EQ(weak->ItemInfo()->NameLabel()->Alpha(), 0.5f);
}

// An active enemy avoidance dims every avoidance; a tap on one no stronger shows the alert, a tap
// on a stronger one opens the use confirmation.
TEST_F(DungeonBoostItemListPanelTest, AnActiveAvoidanceDimsAllAndRefusesOnlyTheWeaker)
{
    player->AddItem(Shoo10, 1);
    player->AddItem(Shoo20, 1);
    ASSERT_TRUE(party->Data()->UseBoostItem(Shoo10).IsExist());
    DungeonBoostItemListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(Cell(*panel, Shoo10)->Brightness(), 0.5f);
    EXPECT_FLOAT_EQ(Cell(*panel, Shoo20)->Brightness(), 0.5f);

    Cell(*panel, Shoo10)->OnClick();
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_NE(alert->GetGameObject().GetComponentInChildren<engine::UILabel>(true), nullptr);
    EXPECT_EQ(Top()->GetComponent<ItemUseConfirmPanel>(), nullptr);
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Close));
    Frames(1);

    Cell(*panel, Shoo20)->OnClick();
    ASSERT_NE(Top(), nullptr);
    EXPECT_NE(Top()->GetComponent<ItemUseConfirmPanel>(), nullptr);
}

// A use without a dungeon run to take it closes the list all the same.
TEST_F(DungeonBoostItemListPanelTest, AFailedUseClosesTheList)
{
    player->AddItem(Charm, 1);
    DungeonBoostItemListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->useItem(ItemData(Charm, 1));
    EXPECT_TRUE(panel->IsClosed());
}

// Without boosts (a Regenerate stack is not one here) the list is empty and says so.
TEST_F(DungeonBoostItemListPanelTest, NoBoostsShowTheEmptyText)
{
    player->AddItem(Regen, 3);
    DungeonBoostItemListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Cells().empty());
    ASSERT_NE(panel->NoCellLabel(), nullptr);
    EXPECT_TRUE(panel->NoCellLabel()->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->NoCellLabel()->Text(), SystemTextExt::Text(SystemText::ItemSelectListNoCell));
}

// The list shows (its button taps by path) and its shop button opens the boost shop; a boost bought
// there is listed once the shop closes.
TEST_F(DungeonBoostItemListPanelTest, TheShopButtonOpensTheBoostShopAndItsCloseRebuildsTheList)
{
    DungeonBoostItemListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->GetGameObject().ActiveInHierarchy()) << "the list shows";
    ASSERT_TRUE(panel->Cells().empty());
    ASSERT_TRUE(testing::UiHelper::Tap(testing::UiHelper::PathOf(panel->GetGameObject()) + "/ShopButton"));
    engine::GameObject* top = Top();
    auto* shop = top ? top->GetComponent<ChargesShopListPanel>() : nullptr;
    ASSERT_NE(shop, nullptr) << "the boost shop, a paid-currency shop";
    EXPECT_EQ(shop->Shop()->ShopId(), DungeonBoostItemListPanel::BoostShopId);
    // What the shop sells arrives in the bag; the list takes it in once the shop closes.
    player->AddItem(Exp20, 1);
    EXPECT_TRUE(Listed(*panel).empty());
    shop->Close();
    Frames(1);
    EXPECT_EQ(Listed(*panel), (std::vector<uint32_t>{Exp20}));
    EXPECT_FALSE(panel->IsClosed());
}

} // namespace
} // namespace kingdom::dungeon_boost_item_list_panel_test
