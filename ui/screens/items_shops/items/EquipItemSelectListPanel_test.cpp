// Tests of the equip item picker and the amulet box: choosing, clearing and replacing the hand's amulet with its row mark, the close held while offline, the slot drawer and the box's one list.
#include "ui/screens/items_shops/items/EquipItemSelectListPanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/net/Network.h"
#include "platform/widgets/UILabel.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/items/AmuletChangePanel.h"
#include "ui/screens/items_shops/items/EquipItemInfoDrawer.h"
#include "ui/screens/items_shops/items/EquipItemSelectListCell.h"
#include "world/registry/WorldData.h"

namespace kingdom::equip_item_select_list_panel_test {
namespace {

// Exercises the amulet picker, the slot drawer and the amulet box on real widget objects, tapping
// rows by their path and checking that the hand, the choice and the marks agree. SetUp gives the
// player one each of two amulets and a food, the food being there to show that the picker filters
// it out. Changes that a widget picks up in its own update need a frame before they can be
// checked, whereas the results of a tap are checked at once.
constexpr uint32_t RedAmulet = 7631;
constexpr uint32_t BlueAmulet = 7632;
constexpr uint32_t Bread = 7633;
constexpr const char* ListPath = "UI Root/EquipItemSelectListPanel(Clone)";

class EquipItemSelectListPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Reachability is shared by the whole process and one test turns it off, so it is reset
        // both here and in TearDown.
        engine::Network::Reset();
        testing::MakeSmallKingdom(18124);
        Master::Initialize();
        // The rows come before AddItem, so the three ids already have their type, name and price
        // when the bag receives them.
        testing::AddBagItemRow(RedAmulet, {{"type", "Amulet"}, {"name", "Red amulet"}, {"price", "10"}});
        testing::AddBagItemRow(BlueAmulet, {{"type", "Amulet"}, {"name", "Blue amulet"}, {"price", "20"}});
        testing::AddBagItemRow(Bread, {{"type", "Food"}, {"name", "Bread"}, {"price", "5"}});
        SystemTextExt::ClearCache();
        player = WorldData::PlayerData();
        // A fatal assertion ends SetUp here, before the AddItem calls would go through a null
        // player.
        ASSERT_NE(player, nullptr);
        player->AddItem(RedAmulet, 1);
        player->AddItem(BlueAmulet, 1);
        player->AddItem(Bread, 1);
    }
    void TearDown() override
    {
        engine::Network::Reset();
        Master::Initialize();
        UiFixture::TearDown();
    }
    EquipItemSelectListCell* Row(int index) const
    {
        // Grid nodes are named by their index, so row 1 is the object "1" under Grid. Null comes
        // back when there is no such object or it has no picker cell.
        engine::GameObject* o = engine::GameObject::Find(std::string(ListPath) + "/ScrollObject/Scroll/Grid/" + std::to_string(index));
        return o ? o->GetComponent<EquipItemSelectListCell>() : nullptr;
    }
    // A missing row or mark also gives false, so an EXPECT_FALSE on its own doesn't prove that the
    // row exists; the successful taps on the same rows do that.
    bool Marked(int index) const
    {
        EquipItemSelectListCell* row = Row(index);
        return row && row->EquippedMark() && row->EquippedMark()->ActiveSelf();
    }
    bool TapRow(int index) { return testing::UiHelper::Tap(std::string(ListPath) + "/ScrollObject/Scroll/Grid/" + std::to_string(index) + "/Button"); }

    HumanData* player = nullptr;
};

// Walks the choice through none, red, blue and none again. After each tap the hand and both marks
// are checked, so a mark left behind on the previous row fails the test.
TEST_F(EquipItemSelectListPanelTest, TappingTheChosenAmuletClearsItAndAnotherReplacesIt)
{
    engine::GameObject* o = root->AddAmuletChangeListPanel(nullptr);
    ASSERT_NE(o, nullptr);
    auto* panel = o->GetComponent<EquipItemSelectListPanel>();
    ASSERT_NE(panel, nullptr);
    Frames(2);
    ASSERT_EQ(panel->List().size(), 2u) << "the amulets only";
    // Fixes the order the taps rely on: row 0 is red and row 1 is therefore blue.
    ASSERT_EQ(panel->List()[0].Id(), RedAmulet);
    EXPECT_FALSE(Marked(0));
    EXPECT_FALSE(Marked(1));

    ASSERT_TRUE(TapRow(0));
    EXPECT_EQ(player->HandItemId(), RedAmulet);
    EXPECT_EQ(panel->ToUseItem().Id(), RedAmulet);
    EXPECT_EQ(panel->SelectedItemInfo()->Item().Id(), RedAmulet);
    EXPECT_TRUE(Marked(0));
    EXPECT_FALSE(Marked(1));

    ASSERT_TRUE(TapRow(1));
    EXPECT_EQ(player->HandItemId(), BlueAmulet) << "another amulet replaces it";
    EXPECT_FALSE(Marked(0));
    EXPECT_TRUE(Marked(1));

    ASSERT_TRUE(TapRow(1));
    EXPECT_EQ(player->HandItemId(), 0u) << "the chosen one again empties the hand";
    EXPECT_FALSE(panel->ToUseItem().IsExist());
    EXPECT_FALSE(Marked(0));
    EXPECT_FALSE(Marked(1));
}

// Covers the preselected amulet and then one close attempt offline and one online on the same
// panel, so the callback count goes 0, 0, 1.
TEST_F(EquipItemSelectListPanelTest, TheHandsAmuletStartsChosenAndTheCloseWaitsForTheNetwork)
{
    // The hand has to be filled before the panel opens, because the preselection is read once, at
    // opening.
    ASSERT_TRUE(player->SetHandItem(ItemData(BlueAmulet, 1), true));
    int closed = 0;
    engine::GameObject* o = root->AddAmuletChangeListPanel([&] { ++closed; });
    ASSERT_NE(o, nullptr);
    auto* panel = o->GetComponent<EquipItemSelectListPanel>();
    Frames(2);
    EXPECT_EQ(panel->ToUseItem().Id(), BlueAmulet);
    // Blue is the second amulet in the list, so its mark is expected on row 1.
    EXPECT_TRUE(Marked(1));
    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    panel->CloseButtonClick();
    EXPECT_EQ(closed, 0) << "offline the close does nothing";
    // The world staying paused shows that the panel is still up, not merely that the callback was
    // skipped.
    EXPECT_TRUE(WorldData::IsPauseWorld());
    engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    panel->CloseButtonClick();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

// The drawer's Type is left at its default of 0, the hand slot. Nothing calls reflesh directly;
// the frames between the steps let the drawer notice each change by itself.
TEST_F(EquipItemSelectListPanelTest, TheSlotDrawerFollowsTheHand)
{
    engine::GameObject* holder = engine::GameObject::Create("Slot");
    auto* nameObject = engine::GameObject::Create("Name", holder);
    auto* name = nameObject->AddComponent<engine::UILabel>();
    auto* drawer = holder->AddComponent<EquipItemInfoDrawer>();
    drawer->SetNameLabel(name);
    Frames(1);
    EXPECT_EQ(name->Text(), "");
    ASSERT_TRUE(player->SetHandItem(ItemData(Bread, 1), true));
    Frames(1);
    EXPECT_EQ(drawer->Item().Id(), Bread);
    EXPECT_EQ(name->Text(), "Bread");
    // The hand still holds the bread here. Only the slot number changes, to one outside 0 to 2,
    // and the drawer must drop the item for that reason alone.
    drawer->Type = 7;
    Frames(1);
    EXPECT_FALSE(drawer->Item().IsExist()) << "no such slot shows nothing";
}

// Opens the list from the box twice, then chooses an amulet and closes, following the box's label
// from the "not set" text to the amulet's name.
TEST_F(EquipItemSelectListPanelTest, TheAmuletBoxOpensOneListAndIsRefreshedWhenItCloses)
{
    engine::GameObject* box = engine::GameObject::Create("AmuletChange", &root->GetGameObject());
    auto* infoObject = engine::GameObject::Create("Info", box);
    auto* nameObject = engine::GameObject::Create("Name", infoObject);
    auto* name = nameObject->AddComponent<engine::UILabel>();
    auto* info = infoObject->AddComponent<ItemInfoDrawer>();
    info->SetNameLabel(name);
    auto* panel = box->AddComponent<AmuletChangePanel>();
    panel->ReadFields({{"SelectedAmuletInfo", "Info"}});
    panel->Initialize();
    EXPECT_EQ(name->Text(), SystemTextExt::Text(SystemText::AmuletNotSetting));

    panel->OpenListButtonClick();
    EquipItemSelectListPanel* first = panel->ListPanel();
    ASSERT_NE(first, nullptr);
    panel->OpenListButtonClick();
    EXPECT_EQ(panel->ListPanel(), first) << "one list only";
    int lists = 0;
    // Counting the box's children catches a second list that was created while ListPanel() went on
    // returning the first.
    for (engine::GameObject* child : box->Children()) {
        lists += child->GetComponent<EquipItemSelectListPanel>() ? 1 : 0;
    }
    EXPECT_EQ(lists, 1);

    Frames(2);
    // This list hangs under the box and not directly under the root, so ListPath and TapRow don't
    // reach it. Row 0 is the red amulet.
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/AmuletChange/EquipItemSelectListPanel(Clone)/ScrollObject/Scroll/Grid/0/Button"));
    first->CloseButtonClick();
    EXPECT_FALSE(panel->IsOpenList());
    EXPECT_EQ(name->Text(), "Red amulet");
}

} // namespace
} // namespace kingdom::equip_item_select_list_panel_test
