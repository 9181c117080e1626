// Tests of the lent-item list: the empty list, taking one item back, taking everything back, and a take-back that fails.
#include "ui/screens/characters/costume/CostumeBackListPanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "testing/MasterRows.h"
#include "ui/screens/characters/costume/CostumeChangePanel.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::costume_back_list_panel_test {
namespace {

// Runs the lent-item list in a small kingdom with test master rows: citizens are dressed from the
// player's bag, the list is opened, and items are taken back through cells and alert buttons. Lend
// both puts an item on a citizen and sets the gave flag for its place, while Open, Cells and
// AlertText read the resulting screen back. A take-back goes through two alerts, a question and a
// result, and the list is rebuilt when the result is closed, so the tests step through both before
// checking the rows.
constexpr uint32_t Gown = 7811;
constexpr uint32_t Glasses = 7813;
constexpr uint32_t Hat = 7814;
// Accessory row ids are separate from the bag item ids above: item 7813 leads to row 7911 and item
// 7814 to row 7912 through effect_value.
constexpr uint32_t GlassesRow = 7911;
constexpr uint32_t HatRow = 7912;

class CostumeBackListPanelTest : public testing::UiFixture {
protected:
    // The test rows go in after the master data and costume resources are reset, and the player is
    // fetched from the kingdom made here.
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(15141);
        Master::Initialize();
        CostumeData::ResetResource();
        // The gown refers to costume rows 60 and 61, added right after it as the adult male and
        // adult female versions.
        testing::AddCostumeItemRow(Gown, 60, 61);
        testing::AddCostumeRow(60, "AdultMale");
        testing::AddCostumeRow(61, "AdultFemale");
        testing::AddAccessoryRow(GlassesRow, "Glass");
        testing::AddAccessoryRow(HatRow, "Head");
        testing::AddBagItemRow(Glasses, {{"type", "Accessory"}, {"name", "Glasses"}, {"effect_value", std::to_string(GlassesRow)}});
        testing::AddBagItemRow(Hat, {{"type", "Accessory"}, {"name", "Hat"}, {"effect_value", std::to_string(HatRow)}});
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
    }
    void TearDown() override
    {
        // Master data is static and outlives the fixture, so it is initialized again to keep the
        // test rows out of later tests.
        Master::Initialize();
        CostumeData::ResetResource();
        UiFixture::TearDown();
    }
    // The player dresses the citizen from the bag, which marks the places as lent.
    void Lend(HumanData& man, uint32_t costume, std::initializer_list<std::pair<AccessoryType, uint32_t>> accessories)
    {
        // A costume of 0 lends accessories alone. The item goes into the bag first, because
        // dressing takes it from there.
        if (costume != 0) {
            player->AddItem(costume, 1);
            ASSERT_TRUE(man.SetCostume(player, costume));
            // Set by hand, since the citizen is dressed directly and not through
            // CostumeChangePanel::setCostume, which calls GiveFlag itself.
            man.SetIsGaveCostume(true);
        }
        for (const auto& [type, item] : accessories) {
            player->AddItem(item, 1);
            ASSERT_TRUE(man.SetAccessory(player, type, item, false));
            // Just two places are told apart: any type other than Glass sets the head flag, so
            // pass only Glass or Head.
            if (type == AccessoryType::Glass) {
                man.SetIsGaveGlass(true);
            } else {
                man.SetIsGaveHead(true);
            }
        }
    }
    CostumeBackListPanel* Open()
    {
        // Two frames run before the screen is read. The result is null when no object was made or
        // it lacks the component, so callers assert on it.
        engine::GameObject* object = root->AddCostumeBackListPanel();
        Frames(2);
        return object ? object->GetComponent<CostumeBackListPanel>() : nullptr;
    }
    // The shown cells that hold an entry, in grid order.
    static std::vector<CostumeBackCell*> Cells(const CostumeBackListPanel& panel)
    {
        std::vector<CostumeBackCell*> cells;
        LightweightGrid* grid = panel.Grid();
        if (!grid) {
            return cells;
        }
        for (engine::GameObject* row : grid->GetGameObject().Children()) {
            CostumeBackCell* cell = row->GetComponent<CostumeBackCell>();
            // Hidden rows and rows without a loan are skipped, so the number of cells can be
            // compared with the size of List().
            if (cell && row->ActiveSelf() && cell->LoanData()) {
                cells.push_back(cell);
            }
        }
        return cells;
    }
    static std::string AlertText()
    {
        // With no alert open this gives an empty string, so tests can compare texts without a null
        // check.
        AlertPanel* alert = testing::UiHelper::TopAlert();
        return alert ? alert->MessageText() : std::string();
    }

    HumanData* player = nullptr;
};

TEST_F(CostumeBackListPanelTest, NothingLentShowsTheEmptyText)
{
    CostumeBackListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsInitialized());
    EXPECT_TRUE(panel->List().empty());
    ASSERT_NE(panel->MicroWindow(), nullptr);
    EXPECT_EQ(panel->MicroWindow()->PlainText(), SystemTextExt::Text(SystemText::ItemListNoCell));
    EXPECT_TRUE(panel->MicroWindow()->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Item));

    // Closing must release the Item pause at once; no frame runs before the check.
    panel->Close();
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Item));
}

TEST_F(CostumeBackListPanelTest, TakingOneItemBackRemovesOnlyItsRow)
{
    auto otto = testing::AddKingdomCitizen("Otto", 30, ProfileData::SexCode::Male);
    // One costume and two accessories make 3 entries, which become 2 once the glasses are back.
    Lend(*otto, Gown, {{AccessoryType::Glass, Glasses}, {AccessoryType::Head, Hat}});
    CostumeBackListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->List().size(), 3u);
    std::vector<CostumeBackCell*> cells = Cells(*panel);
    ASSERT_EQ(cells.size(), 3u);
    // Name order: Glasses, Gown's name, Hat; find the glasses row.
    CostumeBackCell* glassesCell = nullptr;
    for (CostumeBackCell* cell : cells) {
        EXPECT_EQ(cell->NameLabelOfWearer()->PlainText(), otto->FullName().value_or("")) << "the wearer's name";
        if (cell->LoanData()->Item.Id() == Glasses) {
            glassesCell = cell;
        }
    }
    ASSERT_NE(glassesCell, nullptr);

    // The tap only raises the question, with the item's name filled in; Yes does the take-back and
    // raises the result alert.
    ASSERT_TRUE(testing::UiHelper::TapObject(glassesCell->CellButton()->GetGameObject()));
    EXPECT_EQ(AlertText(), StringExt::FormatText(SystemTextExt::Text(SystemText::RentalCostumeReturnConfirmation), {"Glasses"}));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    Frames(1);
    EXPECT_EQ(AlertText(), StringExt::FormatText(SystemTextExt::Text(SystemText::RentalCostumeReturnResult), {"Glasses"}));
    // The glasses are in the bag before the result is closed, while the list still has 3 rows:
    // data and list change at different moments.
    EXPECT_EQ(player->CountItem(Glasses), 1);
    EXPECT_EQ(panel->List().size(), 3u) << "the row stays until the result is closed";
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Close));
    Frames(1);
    ASSERT_EQ(panel->List().size(), 2u);
    for (const Loan& loan : panel->List()) {
        EXPECT_NE(loan.Item.Id(), Glasses);
        EXPECT_EQ(loan.Owner, otto.get());
    }
    EXPECT_EQ(Cells(*panel).size(), 2u);
}

TEST_F(CostumeBackListPanelTest, TakingEverythingBackEmptiesTheList)
{
    auto otto = testing::AddKingdomCitizen("Otto", 30, ProfileData::SexCode::Male);
    auto ida = testing::AddKingdomCitizen("Ida", 30, ProfileData::SexCode::Female);
    // Two loans from Otto and one from Ida make 3, so taking everything back has to reach more
    // than one wearer.
    Lend(*otto, Gown, {{AccessoryType::Head, Hat}});
    Lend(*ida, 0, {{AccessoryType::Glass, Glasses}});
    CostumeBackListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->List().size(), 3u);

    // Called directly instead of through its footer button, so this test covers the alerts and the
    // take-back but not the button.
    panel->All();
    EXPECT_EQ(AlertText(), SystemTextExt::Text(SystemText::AllRentalCostumeReturnConfirmation));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    Frames(1);
    EXPECT_EQ(AlertText(), SystemTextExt::Text(SystemText::AllRentalCostumeReturnResult));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Close));
    Frames(1);
    EXPECT_TRUE(panel->List().empty());
    EXPECT_EQ(player->CountItem(Gown), 1);
    EXPECT_EQ(player->CountItem(Hat), 1);
    EXPECT_EQ(player->CountItem(Glasses), 1);
}

TEST_F(CostumeBackListPanelTest, AFailedTakeBackSaysSoAndRebuildsTheList)
{
    auto otto = testing::AddKingdomCitizen("Otto", 30, ProfileData::SexCode::Male);
    Lend(*otto, 0, {{AccessoryType::Glass, Glasses}});
    CostumeBackListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->List().size(), 1u);
    // Taken as a copy, because the list is rebuilt later and a reference into it would not outlive
    // that.
    const Loan shown = panel->List().front();
    // The glasses come off behind the list's back: the shown row is stale.
    ASSERT_TRUE(otto->SetAccessory(player, AccessoryType::Glass, 0, false));

    // True here means only that the question was asked; the failure shows after Yes.
    ASSERT_TRUE(panel->Select(shown));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    Frames(1);
    EXPECT_EQ(AlertText(), SystemTextExt::Text(SystemText::RentedCostumesCouldNotCollected));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Close));
    Frames(1);
    EXPECT_TRUE(panel->List().empty()) << "the list is rebuilt after a failure";
}

TEST_F(CostumeBackListPanelTest, GlassesLentThroughTheCostumeChangeComeBackFromTheList)
{
    auto otto = testing::AddKingdomCitizen("Otto", 30, ProfileData::SexCode::Male);
    player->AddItem(Glasses, 1);
    // Lent through the change screen's own method instead of Lend, so no flag is set by hand and
    // the list has to find what that method recorded.
    ASSERT_TRUE(CostumeChangePanel::setAccessory(otto.get(), AccessoryType::Glass, Glasses));
    ASSERT_EQ(player->CountItem(Glasses), 0);
    CostumeBackListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    std::vector<CostumeBackCell*> cells = Cells(*panel);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->LoanData()->Item.Id(), Glasses);
    ASSERT_TRUE(testing::UiHelper::TapObject(cells[0]->CellButton()->GetGameObject()));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Close));
    Frames(1);
    // Wearer, bag and list must agree: the place is 0, the bag holds 1 again and no row is left.
    EXPECT_EQ(otto->GetCurrentAccessory(AccessoryType::Glass), 0u);
    EXPECT_EQ(player->CountItem(Glasses), 1);
    EXPECT_TRUE(panel->List().empty());
}

TEST_F(CostumeBackListPanelTest, TheCharacterMenuOpensTheList)
{
    engine::GameObject* menu = root->AddCharacterMenuPanel();
    ASSERT_NE(menu, nullptr);
    Frames(2);
    const std::string label = SystemTextExt::Text(SystemText::MenuRentalCostumes);
    bool tapped = false;
    // A depth-first walk with its own stack looks for the entry by caption, so the test does not
    // depend on the menu's node paths.
    std::vector<engine::GameObject*> open{menu};
    while (!open.empty() && !tapped) {
        engine::GameObject* o = open.back();
        open.pop_back();
        engine::UILabel* l = o->GetComponent<engine::UILabel>();
        if (l && l->PlainText() == label) {
            // The caption may sit below its button, so the climb goes through the parents until a
            // node with a UIButton accepts the tap.
            for (engine::GameObject* up = o; up && !tapped; up = up->Parent()) {
                if (up->GetComponent<engine::UIButton>()) {
                    tapped = testing::UiHelper::TapObject(*up);
                }
            }
        }
        for (engine::GameObject* c : o->Children()) {
            open.push_back(c);
        }
    }
    ASSERT_TRUE(tapped);
    Frames(2);
    EXPECT_FALSE(root->FindPanels<CostumeBackListPanel>().empty());
}

} // namespace
} // namespace kingdom::costume_back_list_panel_test
