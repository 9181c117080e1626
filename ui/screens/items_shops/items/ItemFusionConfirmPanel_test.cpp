// Tests of the craft confirmation and its recipe drawer: the material counts and colours, the most that can be made, the craft button and message, the recipe book's view and the hand-over.
#include "ui/screens/items_shops/items/ItemFusionConfirmPanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/items/ItemFusionInfoDrawer.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom::item_fusion_confirm_panel_test {
namespace {

// Checks the craft confirmation together with its recipe drawer, on a small kingdom with three
// added items and two recipes for the same product. A test sets the player's stock, opens the
// panel through the root and compares the labels, colours, button and message with what that stock
// allows. Stock has to be in place before Open, because the panel works out its state while it is
// being set up. The entered count, the hand-over and the read-only view are checked by calling the
// panel's methods or tapping its button.
constexpr uint32_t Wool = 7621;
constexpr uint32_t Dye = 7622;
constexpr uint32_t Scarf = 7623;
constexpr uint32_t OneMaterial = 1;
constexpr uint32_t TwoMaterials = 2;

// The player is shared by all openings within one test, so stock and the record of made products
// carry over from one loop pass to the next.
class ItemFusionConfirmPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(18105);
        Master::Initialize();
        testing::AddBagItemRow(Wool, {{"type", "Material"}, {"name", "Wool"}, {"price", "5"}});
        testing::AddBagItemRow(Dye, {{"type", "Material"}, {"name", "Dye"}, {"price", "5"}});
        testing::AddBagItemRow(Scarf, {{"type", "Material"}, {"name", "Scarf"}, {"price", "50"}, {"description", "Warm."}});
        // The recipe's second material is id 0 with number 0, meaning none. Both recipes take 3
        // wool, so the second differs just by its 1 dye.
        AddRecipe(OneMaterial, Wool, 3, 0, 0);
        AddRecipe(TwoMaterials, Wool, 3, Dye, 1);
        // Starts with a fresh record, in which the scarf has not been made yet; the recipe book
        // test depends on this for its first pass.
        WorldData::SetAchievement(std::make_shared<AchievementData>());
        SystemTextExt::ClearCache();
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
    }
    void TearDown() override
    {
        Master::Initialize();
        UiFixture::TearDown();
    }
    // The numbers are turned into strings because the row reader is given its columns as text.
    // Product, place and rank are the same for every recipe.
    static void AddRecipe(uint32_t id, uint32_t mat1, int32_t num1, uint32_t mat2, int32_t num2)
    {
        Master::AddItemFusionRecord(testing::ReadRow<MasterItemFusion>({{"id", std::to_string(id)},
                                                                         {"finished_item_id", std::to_string(Scarf)},
                                                                         {"material_item_id_1", std::to_string(mat1)},
                                                                         {"material_num_1", std::to_string(num1)},
                                                                         {"material_item_id_2", std::to_string(mat2)},
                                                                         {"material_num_2", std::to_string(num2)},
                                                                         {"place", "Loom"},
                                                                         {"rank", "None"}}));
    }
    // Searches the whole table and skips empty entries. An unknown id gives null, which Open would
    // pass on to the panel as it is.
    static std::shared_ptr<MasterItemFusion> Recipe(uint32_t id)
    {
        for (const auto& f : Master::ItemFusion()) {
            if (f && f->Id() == id) {
                return f;
            }
        }
        return nullptr;
    }
    // The delegate is optional; tests that do not hand over a craft leave it empty. The place is
    // Loom, so the general message is expected and not the kitchen's.
    ItemFusionConfirmPanel* Open(uint32_t recipe, bool readOnly, ItemFusionConfirmPanel::FusionDelegate fusion = nullptr)
    {
        engine::GameObject* o = root->AddItemFusionConfirmPanel(Recipe(recipe), std::move(fusion), FusionPlace::Loom, readOnly);
        return o ? o->GetComponent<ItemFusionConfirmPanel>() : nullptr;
    }
    static std::string Text(SystemText id) { return SystemTextExt::Text(id); }

    HumanData* player = nullptr;
};

TEST_F(ItemFusionConfirmPanelTest, TheMaterialsDecideTheMostThatCanBeMadeAndTheirColours)
{
    // The fields wool and dye are the stock to set up, max is the expected limit, and num1 and
    // num2 are the expected "have/need" labels.
    struct Case {
        const char* what;
        uint32_t recipe;
        int32_t wool;
        int32_t dye;
        int32_t max;
        std::string num1;
        std::string num2;
        engine::Color colour1;
        engine::Color colour2;
        bool button;
        SystemText message;
    };
    const engine::Color ok = AbstractRoot::DefaultTextColor;
    const engine::Color short_ = AbstractRoot::WarningTextColor;
    for (const Case& c : {
             // The limit is the smallest whole quotient of stock by need: 7/3 gives 2, 2/3 gives
             // 0, 9/3 and 0/1 give 0, and 9/3 and 2/1 give 2.
             Case{"seven of three: two", OneMaterial, 7, 0, 2, "7/3", "", ok, ok, true, SystemText::ItemFusionMakeConfirmMessage},
             Case{"two of three: none", OneMaterial, 2, 0, 0, "2/3", "", short_, ok, false, SystemText::ItemFusionMaterialShortage},
             Case{"the dye runs out", TwoMaterials, 9, 0, 0, "9/3", "0/1", ok, short_, false, SystemText::ItemFusionMaterialShortage},
             Case{"both limit", TwoMaterials, 9, 2, 2, "9/3", "2/1", ok, ok, true, SystemText::ItemFusionMakeConfirmMessage},
         }) {
        // Adds the difference to the current stock, since the player keeps what the previous case
        // left. Going from 7 wool to 2 adds -5.
        player->AddItem(Wool, c.wool - player->CountItem(Wool));
        player->AddItem(Dye, c.dye - player->CountItem(Dye));
        ItemFusionConfirmPanel* panel = Open(c.recipe, false);
        ASSERT_NE(panel, nullptr) << c.what;
        ItemFusionInfoDrawer* drawer = panel->InfoDrawer();
        ASSERT_NE(drawer, nullptr);
        EXPECT_EQ(drawer->FusionMax(), c.max) << c.what;
        EXPECT_EQ(drawer->Material1NumLabel()->Text(), c.num1) << c.what;
        // For the recipe with one material the second label is empty and keeps the normal colour.
        EXPECT_EQ(drawer->Material2NumLabel()->Text(), c.num2) << c.what;
        EXPECT_EQ(drawer->Material1NumLabel()->Color(), c.colour1) << c.what;
        EXPECT_EQ(drawer->Material1Info()->NameLabelColor(), c.colour1) << c.what;
        EXPECT_EQ(drawer->Material2NumLabel()->Color(), c.colour2) << c.what;
        // A material that the recipe does not need counts as present; otherwise a recipe with one
        // material could never be made.
        EXPECT_EQ(drawer->isHaveMaterialItem_2(), c.recipe == OneMaterial || c.dye >= 1) << c.what;
        EXPECT_EQ(panel->FusionButton()->IsEnabled(), c.button) << c.what;
        EXPECT_EQ(panel->MessageLabel()->Text(), Text(c.message)) << c.what;
        EXPECT_EQ(drawer->NameLabel()->Text(), "Scarf") << c.what;
        panel->Close();
    }
}

TEST_F(ItemFusionConfirmPanelTest, AtTheProductsStackLimitNothingCanBeMade)
{
    // Nine wool would be enough for three scarves, so the materials cannot be the reason for the
    // refusal.
    player->AddItem(Wool, 9);
    player->AddItem(Scarf, HumanData::LimitStackItem);
    // Confirms the precondition that not even one more scarf fits; without it the zero limit below
    // would prove nothing.
    ASSERT_TRUE(player->IsLimitStackItem(Scarf, 1));
    ItemFusionConfirmPanel* panel = Open(OneMaterial, false);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->fusionMax(), 0);
    EXPECT_FALSE(panel->FusionButton()->IsEnabled());
    EXPECT_EQ(panel->MessageLabel()->Text(), Text(SystemText::WarningItemLimit));
    EXPECT_EQ(panel->MessageLabel()->Color(), AbstractRoot::WarningTextColor);
    // The number input is hidden as well, because there is no count to choose when nothing can be
    // made.
    EXPECT_FALSE(panel->NumInputObject()->ActiveSelf());
}

TEST_F(ItemFusionConfirmPanelTest, ZeroEnteredTurnsTheButtonOffAndTheCountIsHandedOverOnce)
{
    player->AddItem(Wool, 9);
    int calls = 0;
    // Starts at -1 so that a delegate that never ran cannot be mistaken for one that received 0.
    int32_t made = -1;
    ItemFusionConfirmPanel* panel = Open(OneMaterial, false, [&](const std::shared_ptr<MasterItemFusion>& f, FusionPlace at, int32_t n) {
        ++calls;
        made = n;
        EXPECT_EQ(f->Id(), OneMaterial);
        EXPECT_EQ(at, FusionPlace::Loom);
    });
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->FusionButton()->IsEnabled());
    // Calls the input's callback target directly, without opening the number input.
    panel->inputFinished(0);
    EXPECT_FALSE(panel->FusionButton()->IsEnabled()) << "the materials suffice for none";
    panel->inputFinished(3);
    // The need is multiplied by the count: 3 wool for each of 3 scarves gives 9, against 9 in
    // stock.
    EXPECT_EQ(panel->InfoDrawer()->Material1NumLabel()->Text(), "9/9");
    EXPECT_TRUE(panel->FusionButton()->IsEnabled());
    // Taps the real button, so the message name, the handler and the delegate are covered in one
    // go. The count handed over has to be the 3 entered last, not the earlier 0.
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/ItemFusionConfirmPanel(Clone)/Buttons/FusionButton"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(made, 3);
    EXPECT_TRUE(panel->IsClosed());
}

TEST_F(ItemFusionConfirmPanelTest, TheBookShowsAProductNeverMadeAsANamelessSilhouette)
{
    player->AddItem(Wool, 9);
    // The order matters: the second pass records the scarf as made, and that record stays, so the
    // pass without it has to come first.
    for (const bool made : {false, true}) {
        if (made) {
            WorldData::Achievement()->AddCookingList(Scarf);
        }
        ItemFusionConfirmPanel* panel = Open(OneMaterial, true);
        ASSERT_NE(panel, nullptr);
        ItemFusionInfoDrawer* drawer = panel->InfoDrawer();
        EXPECT_EQ(drawer->NameLabel()->Text(), made ? "Scarf" : "???");
        // A product never made is drawn in black at an alpha of 50/255, about 0.2; once made, the
        // icon has its full colours.
        EXPECT_EQ(drawer->Icon()->Color(), made ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 0, 50.0f / 255.0f));
        EXPECT_EQ(panel->MessageLabel()->Text(), "");
        EXPECT_FALSE(panel->FusionButton()->GetGameObject().ActiveSelf());
        for (engine::UIWidget* w : panel->SemiTransWidgets()) {
            EXPECT_EQ(w->Alpha(), 0.0f);
        }
        // The button is hidden in this view, so the handler is called directly to show that it
        // refuses by itself and leaves the panel open.
        panel->FusionButtonClick();
        EXPECT_FALSE(panel->IsClosed()) << "read-only: no craft";
        panel->Close();
        Frames(1);
    }
}

} // namespace
} // namespace kingdom::item_fusion_confirm_panel_test
