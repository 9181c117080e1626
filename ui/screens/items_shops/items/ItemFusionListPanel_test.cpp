// Tests of the crafting screen: which recipes each place and mode lists, the recipe book's menus, dimmed rows, crafting through the confirmation, and the handicraft picker at a table.
#include "ui/screens/items_shops/items/ItemFusionListPanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIPopupList.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/ItemFusionConfirmPanel.h"
#include "ui/screens/items_shops/items/ItemFusionList.h"
#include "ui/screens/items_shops/items/ItemFusionListCell.h"
#include "ui/screens/items_shops/items/ItemSelectList.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom::item_fusion_list_panel_test {
namespace {

// Checks the crafting screen against a small fixed world of one material, two loom products and
// two kitchen dishes. SetUp builds the kingdom, then adds the item rows, the recipes and an empty
// achievement record. The tests open the panel through the root and look at it in two ways: the
// lists' data through Products and List, and the object tree by path. Some call the panel's
// methods directly, while others tap buttons and so cover the route through the confirmations.
constexpr uint32_t Wool = 7641;
constexpr uint32_t Scarf = 7642;
constexpr uint32_t Cloak = 7643;
constexpr uint32_t Soup = 7644;
constexpr uint32_t Stew = 7645;
// Paths into the panel are built from this one, so it must match the opened object's name,
// "(Clone)" included.
constexpr const char* PanelPath = "UI Root/ItemFusionListPanel(Clone)";

class ItemFusionListPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(18106);
        Master::Initialize();
        testing::AddBagItemRow(Wool, {{"type", "Material"}, {"name", "Wool"}, {"price", "5"}});
        testing::AddBagItemRow(Scarf, {{"type", "Material"}, {"name", "Scarf"}, {"price", "50"}});
        testing::AddBagItemRow(Cloak, {{"type", "Material"}, {"name", "Cloak"}, {"price", "90"}});
        testing::AddBagItemRow(Soup, {{"type", "Food"}, {"name", "Soup"}, {"price", "30"}});
        testing::AddBagItemRow(Stew, {{"type", "Food"}, {"name", "Stew"}, {"price", "40"}});
        // The recipes differ in just what the tests separate: Cloak alone has a rank, which hides
        // it from a child, and Stew alone is on tab 2, which keeps it off the recipe book's first
        // page.
        AddRecipe(1, Scarf, "Loom", "None", 1);
        AddRecipe(2, Cloak, "Loom", "Adult", 1);
        AddRecipe(3, Soup, "Kitchen", "None", 1);
        AddRecipe(4, Stew, "Kitchen", "None", 2);
        // Starts with nothing made; a test that needs a product to count as made has to record it.
        WorldData::SetAchievement(std::make_shared<AchievementData>());
        SystemTextExt::ClearCache();
        player = WorldData::PlayerData();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests use
        // player without checking it.
        ASSERT_NE(player, nullptr);
    }
    void TearDown() override
    {
        // Sets the master data up anew, so the rows added for one test do not reach the next.
        Master::Initialize();
        UiFixture::TearDown();
    }
    // Every recipe needs two Wool and nothing else, so the Wool in the bag alone decides how often
    // it can be made: 1 is too few, 2 make one, 4 make two.
    static void AddRecipe(uint32_t id, uint32_t product, const char* place, const char* rank, int tab)
    {
        Master::AddItemFusionRecord(testing::ReadRow<MasterItemFusion>({{"id", std::to_string(id)},
                                                                         {"finished_item_id", std::to_string(product)},
                                                                         {"material_item_id_1", std::to_string(Wool)},
                                                                         {"material_num_1", "2"},
                                                                         {"tab", std::to_string(tab)},
                                                                         {"place", place},
                                                                         {"rank", rank}}));
    }
    // Gives null when no panel was made, so callers assert the result before using it.
    ItemFusionListPanel* Open(FusionPlace place, bool readOnly, bool table = false, ItemFusionListPanel::UseCallback use = nullptr)
    {
        engine::GameObject* o = root->AddItemFusionListPanel(place, readOnly, table, std::move(use));
        return o ? o->GetComponent<ItemFusionListPanel>() : nullptr;
    }
    // Keeps the list's own order, so comparing the result checks the order of the recipes as well
    // as which ones are there.
    static std::vector<uint32_t> Products(const ItemFusionListPanel& panel)
    {
        std::vector<uint32_t> ids;
        for (const auto& f : panel.FusionList()->List()) {
            ids.push_back(f->FinishedItemId());
        }
        return ids;
    }
    // Makes a new citizen the player. The fixture's player still points at the first one, and the
    // table test uses it to switch back.
    static void MakeChild()
    {
        auto kid = testing::AddKingdomCitizen("Kit", 4, ProfileData::SexCode::Female);
        HumanData::SetPlayerId(kid->ManId());
    }

    HumanData* player = nullptr;
};

// Each case opens, checks and closes its own panel, so the pause is seen both held and released
// every time. The text in what is printed with a failure to tell which case it was.
TEST_F(ItemFusionListPanelTest, EachPlaceAndModeListsItsOwnRecipes)
{
    struct Case {
        const char* what;
        FusionPlace place;
        bool readOnly;
        bool child;
        bool scarfMade;
        std::vector<uint32_t> products;
    };
    for (const Case& c : {
             // Expects Soup alone because the panel opens on recipe tab 1 and Stew is on tab 2.
             Case{"the recipe book: the tab's recipes away from home", FusionPlace::Kitchen, true, false, false, {Soup}},
             Case{"the kitchen away from home: none", FusionPlace::Kitchen, false, false, false, {}},
             Case{"the loom for an adult", FusionPlace::Loom, false, false, false, {Scarf, Cloak}},
             Case{"the loom for a child: no adult's recipe", FusionPlace::Loom, false, true, false, {Scarf}},
             Case{"the loom read-only: only what was made", FusionPlace::Loom, true, false, true, {Scarf}},
         }) {
        // A fresh record for each case, so the Scarf marked as made in one case cannot show up in
        // another.
        WorldData::SetAchievement(std::make_shared<AchievementData>());
        if (c.scarfMade) {
            WorldData::Achievement()->AddCookingList(Scarf);
        }
        if (c.child) {
            MakeChild();
        }
        ItemFusionListPanel* panel = Open(c.place, c.readOnly);
        ASSERT_NE(panel, nullptr) << c.what;
        ASSERT_NE(panel->FusionList(), nullptr) << c.what;
        EXPECT_EQ(Products(*panel), c.products) << c.what;
        // The filter menu's object is expected to be shown only where crafting is allowed.
        EXPECT_EQ(panel->FusionList()->FilterObject()->ActiveSelf(), !c.readOnly) << c.what;
        EXPECT_TRUE(WorldData::IsPauseWorld()) << c.what;
        panel->Close();
        EXPECT_FALSE(WorldData::IsPauseWorld()) << c.what;
        // Gives the closed panel a frame to go before the next case opens one under the same name.
        Frames(1);
        if (c.child) {
            // Makes the first citizen the player again, so the cases after this one do not run as
            // the child.
            HumanData::SetPlayerId(player->ManId());
        }
    }
}

TEST_F(ItemFusionListPanelTest, TheRecipeBooksFilterHasOnlyAllAndItsSecondTabListsTheOtherDish)
{
    ItemFusionListPanel* panel = Open(FusionPlace::Kitchen, true);
    ASSERT_NE(panel, nullptr);
    engine::UIPopupList* filter = panel->FusionList()->FilterPullDown();
    ASSERT_NE(filter, nullptr);
    // Read-only leaves out the possible and impossible entries, and the product kinds belong to
    // the handicraft place, so All is what remains.
    EXPECT_EQ(filter->Items(), (std::vector<std::string>{SystemTextExt::Text(SystemText::All)}));
    // Set on the list itself, without the panel's tab buttons; tab 2 of the kitchen holds Stew
    // alone.
    panel->FusionList()->SetTab(true, 2);
    EXPECT_EQ(Products(*panel), (std::vector<uint32_t>{Stew}));
}

// Goes from one Wool, short of the two needed, to exactly two, and expects the same row to change
// from dimmed to bright.
TEST_F(ItemFusionListPanelTest, ARecipeShortOfMaterialsIsDimmed)
{
    player->AddItem(Wool, 1);
    ItemFusionListPanel* panel = Open(FusionPlace::Loom, false);
    ASSERT_NE(panel, nullptr);
    Frames(2);
    // Row 0 is the Scarf, the first recipe of the loom's list.
    engine::GameObject* row = engine::GameObject::Find(std::string(PanelPath) + "/FusionList/ScrollObject/Scroll/Grid/0");
    ASSERT_NE(row, nullptr);
    auto* cell = row->GetComponent<ItemFusionListCell>();
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->IsBright());
    auto* name = engine::GameObject::Find(std::string(PanelPath) + "/FusionList/ScrollObject/Scroll/Grid/0/Info/Name");
    ASSERT_NE(name, nullptr);
    // An exact comparison works here because 0.5 has an exact float value.
    EXPECT_EQ(name->GetComponent<engine::UIWidget>()->Alpha(), 0.5f);
    player->AddItem(Wool, 1);
    // Rebuilds the rows with the second Wool in the bag; row 0 is then looked up again instead of
    // reusing the earlier pointer.
    panel->FusionList()->createList();
    Frames(2);
    row = engine::GameObject::Find(std::string(PanelPath) + "/FusionList/ScrollObject/Scroll/Grid/0");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->GetComponent<ItemFusionListCell>()->IsBright());
}

TEST_F(ItemFusionListPanelTest, ACraftClosesThePanelWhetherOrNotItIsMade)
{
    for (const bool enough : {false, true}) {
        // Adds the difference to the wanted amount, so what the previous pass left does not
        // matter. The first pass has 1 Wool, too few for two Scarves; the second is brought to 4,
        // exactly 2 x 2.
        player->AddItem(Wool, (enough ? 4 : 1) - player->CountItem(Wool));
        ItemFusionListPanel* panel = Open(FusionPlace::Loom, false);
        ASSERT_NE(panel, nullptr);
        // Held by its own shared_ptr, so the recipe stays alive while fusion closes the panel.
        const std::shared_ptr<MasterItemFusion> scarf = panel->FusionList()->List().front();
        panel->fusion(scarf, FusionPlace::Loom, 2);
        EXPECT_TRUE(panel->IsClosed()) << enough;
        EXPECT_EQ(player->CountItem(Scarf), enough ? 2 : 0) << enough;
        EXPECT_FALSE(WorldData::IsPauseWorld()) << enough;
        Frames(1);
    }
}

TEST_F(ItemFusionListPanelTest, ATappedRecipeOpensItsConfirmationWhoseCraftMakesTheProduct)
{
    // Enough for exactly one craft, so one Scarf gained and no Wool left shows that the
    // confirmation made a single one.
    player->AddItem(Wool, 2);
    ItemFusionListPanel* panel = Open(FusionPlace::Loom, false);
    ASSERT_NE(panel, nullptr);
    Frames(2);
    ASSERT_TRUE(testing::UiHelper::Tap(std::string(PanelPath) + "/FusionList/ScrollObject/Scroll/Grid/0/Button"));
    ASSERT_NE(engine::GameObject::Find("UI Root/ItemFusionConfirmPanel(Clone)"), nullptr);
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/ItemFusionConfirmPanel(Clone)/Buttons/FusionButton"));
    EXPECT_EQ(player->CountItem(Scarf), 1);
    EXPECT_EQ(player->CountItem(Wool), 0);
    EXPECT_TRUE(panel->IsClosed());
}

TEST_F(ItemFusionListPanelTest, AtATableWithoutAToolThePickerOpensAndItsChoiceIsPutDown)
{
    player->AddItem(Soup, 1);
    // Wool is in the bag to be left out: the picker has to list Soup alone.
    player->AddItem(Wool, 3);
    uint32_t chosen = 0;
    // Stores the id through a reference; chosen starts at 0, so finding Soup there later proves
    // the callback ran.
    ItemFusionListPanel* panel = Open(FusionPlace::Handicraft, false, true, [&](const ItemData& i) { chosen = i.Id(); });
    ASSERT_NE(panel, nullptr);
    Frames(3);
    // Initialize first shows the recipes through setTab, then enables the Food tab because the
    // player has no tool; the hidden list shows that the second step took effect.
    EXPECT_FALSE(panel->FusionList()->GetGameObject().ActiveSelf());
    ASSERT_TRUE(panel->SelectList()->GetGameObject().ActiveSelf()) << "the Food tab is on";
    std::vector<uint32_t> listed;
    for (const ItemData& i : panel->SelectList()->List()) {
        listed.push_back(i.Id());
    }
    EXPECT_EQ(listed, (std::vector<uint32_t>{Soup})) << "only what may go on a table";
    ASSERT_TRUE(testing::UiHelper::Tap(std::string(PanelPath) + "/SelectList/ScrollObject/Scroll/Grid/0/Button"));
    engine::GameObject* confirm = engine::GameObject::Find("UI Root/ItemUseConfirmPanel(Clone)");
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/ItemUseConfirmPanel(Clone)/Buttons/UseButton"));
    EXPECT_EQ(chosen, Soup);
    EXPECT_TRUE(panel->IsClosed());
}

} // namespace
} // namespace kingdom::item_fusion_list_panel_test
