// Tests of the gramophone's record list: the records listed, the trial that plays or stops a record, the footer that keeps the music and the close control that puts it back, and the music of a record's number.
#include "ui/screens/items_shops/items/ItemBgmSelectListPanel.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "field/AreaController.h"
#include "field/zones/ZoneBgmTable.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/ItemDetailsPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::item_bgm_select_list_panel_test {
namespace {

// Opens the record list through the root in a small kingdom, after putting chosen items in the
// player's bag, and mostly works it by tapping objects found by path. The outcome is read from the
// gramophone override on AreaController, which the panel writes and the fixture presets. A
// record's effect_value counts from 1 into GramophoneDatas, so the fixture's rows and its music
// table have to be changed together.
constexpr uint32_t Waltz = 7901;  // record 1
constexpr uint32_t March = 7902;  // record 2
constexpr uint32_t Silent = 7903; // record 0: no music
constexpr uint32_t Bread = 7904;
constexpr const char* PanelPath = "UI Root/ItemBgmSelectListPanel(Clone)";

class ItemBgmSelectListPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(18132);
        Master::Initialize();
        testing::AddBagItemRow(Waltz, {{"type", "Record"}, {"name", "Waltz"}, {"effect_value", "1"}});
        testing::AddBagItemRow(March, {{"type", "Record"}, {"name", "March"}, {"effect_value", "2"}});
        testing::AddBagItemRow(Silent, {{"type", "Record"}, {"name", "Silence"}, {"effect_value", "0"}});
        testing::AddBagItemRow(Bread, {{"type", "Food"}, {"name", "Bread"}});
        auto table = std::make_shared<ZoneBgmTable::Table>();
        // effect_value 1 reaches index 0, "bgm_waltz", and 2 reaches index 1, "bgm_march".
        table->GramophoneDatas = {{"bgm_waltz"}, {"bgm_march"}};
        ZoneBgmTable::SetTable(table);
        controller = engine::GameObject::Create("AreaController")->AddComponent<AreaController>();
        // A starting value that is neither empty nor a record's music, so that putting it back can
        // be told apart from stopping, which leaves "".
        controller->SetOverwriteBgmGramophone("bgm_before");
        player = WorldData::PlayerData();
        // A fatal failure in SetUp keeps the test body from running, so the tests use player
        // without checking it.
        ASSERT_NE(player, nullptr);
    }
    void TearDown() override
    {
        // The music table is set through a static call and outlives the fixture unless it is reset
        // here.
        ZoneBgmTable::Reset();
        Master::Initialize();
        UiFixture::TearDown();
    }
    // Null when the root makes no object or the object lacks the component, so each test asserts
    // the result before using it.
    ItemBgmSelectListPanel* Open()
    {
        engine::GameObject* o = root->AddItemBgmSelectListPanel();
        return o ? o->GetComponent<ItemBgmSelectListPanel>() : nullptr;
    }
    // The index is the place in the sorted list from 0, not the order in which items were added.
    static std::string Row(int index, const char* part)
    {
        return std::string(PanelPath) + "/ScrollObject/Scroll/Grid/" + std::to_string(index) + "/" + part;
    }
    // Reads the mark's own active flag. A missing panel or mark also gives false, so a false
    // result means something only beside a true one for the same row.
    static bool StopShown(int index)
    {
        engine::GameObject* panel = engine::GameObject::Find(PanelPath);
        engine::GameObject* o = panel ? panel->FindChild("ScrollObject/Scroll/Grid/" + std::to_string(index) +
                                                         "/TrialListeningButton/StopMark")
                                      : nullptr;
        return o && o->ActiveSelf();
    }

    AreaController* controller = nullptr;
    HumanData* player = nullptr;
};

TEST_F(ItemBgmSelectListPanelTest, WithoutRecordsTheListShowsItsTextAndHidesTheFilter)
{
    // Bread keeps the bag from being empty, so the empty list shows that items of another type are
    // left out.
    player->AddItem(Bread, 1);
    ItemBgmSelectListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Frames(2);
    EXPECT_TRUE(panel->List().empty());
    EXPECT_EQ(panel->MicroWindowLabel()->Text(), SystemTextExt::Text(SystemText::ItemSelectListNoCell));
    EXPECT_TRUE(panel->MicroWindowLabel()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->FilterObject()->ActiveSelf());
    EXPECT_TRUE(panel->SortObject()->ActiveSelf());
    EXPECT_TRUE(WorldData::IsItemView());
    // Called directly, without a tap or a further frame: the item view has to be over when the
    // call returns.
    panel->decisionButton();
    EXPECT_FALSE(WorldData::IsItemView());
}

TEST_F(ItemBgmSelectListPanelTest, TheTrialPlaysARecordStopsThePlayingOneAndMovesTheStopMark)
{
    player->AddItem(Waltz, 1);
    player->AddItem(March, 1);
    ItemBgmSelectListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Frames(2);
    ASSERT_EQ(panel->List().size(), 2u);
    // March sorts before Waltz although it was added second and has the higher id, so below row 0
    // is March and row 1 is Waltz.
    EXPECT_EQ(panel->List()[0].Id(), March) << "by name";
    // The music at the opening is remembered before any trial changes it; the close control
    // depends on this value.
    EXPECT_EQ(panel->TemporarilySaveNowBgm(), "bgm_before");
    ASSERT_TRUE(testing::UiHelper::Tap(Row(1, "TrialListeningButton")));
    EXPECT_EQ(controller->OverwriteBgmGramophone(), "bgm_waltz");
    EXPECT_TRUE(StopShown(1));
    EXPECT_FALSE(StopShown(0));
    // A tap on another row switches straight over, with no stop in between, and the mark leaves
    // row 1.
    ASSERT_TRUE(testing::UiHelper::Tap(Row(0, "TrialListeningButton")));
    EXPECT_EQ(controller->OverwriteBgmGramophone(), "bgm_march");
    EXPECT_TRUE(StopShown(0));
    EXPECT_FALSE(StopShown(1));
    ASSERT_TRUE(testing::UiHelper::Tap(Row(0, "TrialListeningButton")));
    // Stopping a trial leaves silence and does not bring "bgm_before" back; only closing does
    // that.
    EXPECT_EQ(controller->OverwriteBgmGramophone(), "") << "the playing record stops";
    EXPECT_FALSE(StopShown(0));
    ASSERT_TRUE(testing::UiHelper::Tap(Row(0, "TrialListeningButton")));
    EXPECT_EQ(controller->OverwriteBgmGramophone(), "bgm_march") << "and plays again";
}

TEST_F(ItemBgmSelectListPanelTest, TheFooterKeepsTheMusicAndTheCloseControlPutsBackTheOneFromTheOpening)
{
    player->AddItem(Waltz, 1);
    for (const bool keep : {true, false}) {
        // The first pass leaves "bgm_waltz" behind, which the second opening would otherwise
        // remember as the music to put back.
        controller->SetOverwriteBgmGramophone("bgm_before");
        ItemBgmSelectListPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        Frames(2);
        ASSERT_TRUE(testing::UiHelper::Tap(Row(0, "TrialListeningButton")));
        // Both ways out follow the same trial, so the override alone tells them apart: "bgm_waltz"
        // after the footer, "bgm_before" after the close control.
        ASSERT_TRUE(testing::UiHelper::Tap(std::string(PanelPath) + (keep ? "/Footer/DecisionButton" : "/CloseButton")));
        EXPECT_TRUE(panel->IsClosed());
        EXPECT_FALSE(panel->isEnableButtons());
        EXPECT_EQ(controller->OverwriteBgmGramophone(), keep ? "bgm_waltz" : "bgm_before");
        EXPECT_FALSE(WorldData::IsItemView());
        // Both passes find their controls by the same PanelPath, so a frame runs after the close
        // before the next panel opens.
        Frames(1);
    }
}

TEST_F(ItemBgmSelectListPanelTest, ARecordsNumberNamesItsMusicAndARowOpensItsDetails)
{
    EXPECT_EQ(ItemBgmSelectListPanel::GetBgmFileName(ItemData(Waltz, 1)), "bgm_waltz");
    EXPECT_EQ(ItemBgmSelectListPanel::GetBgmFileName(ItemData(Silent, 1)), "") << "record 0 has no music";
    // Number 9 lies beyond the two entries of the table, which gives the first entry and not an
    // empty name.
    testing::AddBagItemRow(7905, {{"type", "Record"}, {"name", "Far"}, {"effect_value", "9"}});
    EXPECT_EQ(ItemBgmSelectListPanel::GetBgmFileName(ItemData(7905, 1)), "bgm_waltz") << "past the end: the first";

    player->AddItem(Silent, 2);
    ItemBgmSelectListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Frames(2);
    ASSERT_TRUE(testing::UiHelper::Tap(Row(0, "TrialListeningButton")));
    // The override goes from "bgm_before" to "", so the tap did act although the record has no
    // music.
    EXPECT_EQ(controller->OverwriteBgmGramophone(), "") << "a record without music plays none";
    // "Button" is the row itself, a separate target from the trial button beside it.
    ASSERT_TRUE(testing::UiHelper::Tap(Row(0, "Button")));
    const auto details = root->FindPanels<ItemDetailsPanel>();
    ASSERT_EQ(details.size(), 1u);
}

} // namespace
} // namespace kingdom::item_bgm_select_list_panel_test
