// Tests of the character slots: the info drawer's texts and rows, the list's cells, buying a slot, and storing the outgoing character in arranging mode.
#include "ui/screens/characters/slots/CharacterSlotListPanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "economy/EnchantData.h"
#include "economy/ShopData.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "master/MasterShop.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "core/util/StringExt.h"
#include "server/user/User.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "app/UiHelper.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/slots/CharacterSlotInfoDrawer.h"
#include "ui/screens/characters/slots/CharacterSlotProfilePanel.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/items/ItemUseConfirmPanel.h"
#include "ui/screens/items_shops/shops/ShopBuyConfirmPanel.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom::character_slot_list_panel_test {
namespace {

using Code = AnimalData::ParamCode;
using Param = AnimalData::Param;

constexpr uint32_t SlotItem = 4020;
constexpr uint32_t StrengthSphere = 9101;

class CharacterSlotTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Master::Initialize();
        // The kingdom is made after the master tables are initialised, and the slot item and the
        // sphere are then added on top of them, so the tests can rely on those two rows.
        testing::MakeSmallKingdom(17801);
        testing::AddBagItemRow(SlotItem, {{"type", "CharacterSlot"}, {"name", "Character Slot"}, {"effect_value", "1"}});
        Master::AddItemRecord(testing::ReadRow<MasterItem>({{"item_id", std::to_string(StrengthSphere)},
                                                            {"type", "BoostStrength"},
                                                            {"attribute", "Sphere"},
                                                            {"name", "Strength Sphere"},
                                                            {"effect_value", "12"}}));
        SystemTextExt::ClearCache();
        player = WorldData::PlayerData();
        // A fatal failure in SetUp keeps googletest from running the test body, so the tests use
        // player without checking it again.
        ASSERT_NE(player, nullptr);
        // Both pointers are borrowed: the save belongs to WorldData, and the tests must not keep
        // it beyond the kingdom.
        info = WorldData::SaveData().get();
    }
    void TearDown() override
    {
        // Slot items live in the account's store, which outlives the kingdom.
        User::ResetClassState();
        Master::Initialize();
        UiFixture::TearDown();
    }
    CharacterSlotListPanel* Open(CharacterSlotListPanel::SwapPlayerDelegate swap)
    {
        // The argument picks the mode: nullptr opens the read-only list, a callback opens
        // arranging mode. One frame runs before the component is fetched.
        engine::GameObject* object = root->AddCharacterSlotListPanel(std::move(swap));
        Frames(1);
        return object ? object->GetComponent<CharacterSlotListPanel>() : nullptr;
    }
    // A missing label gives a marker instead of an empty string, so a check for "" passes just
    // when the label exists and is really blank.
    static std::string Text(const engine::UILabel* label) { return label ? label->Text() : "<unbound>"; }
    static std::string System(SystemText id) { return SystemTextExt::Text(id); }
    static std::string AlertText()
    {
        // The marker text keeps a missing alert apart from an alert with an empty message when a
        // comparison fails.
        AlertPanel* alert = testing::UiHelper::TopAlert();
        return alert ? alert->MessageText() : "<no alert>";
    }
    static void Tap(CharacterSlotListCell* cell)
    {
        // ASSERT needs a function returning void and leaves just that function. The test goes on
        // after a failed tap, which is why later steps check their own results.
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(testing::UiHelper::TapObject(cell->GetGameObject()));
    }
    std::shared_ptr<SlotPC> Record(int32_t generation, const std::string& name, uint16_t strength = 10,
                                   std::shared_ptr<EnchantData> enchant = nullptr)
    {
        const std::shared_ptr<HumanData> man = testing::AddKingdomCitizen(name, 30, ProfileData::SexCode::Female);
        // Strength is the middle of the three parameters, so the strength argument changes that
        // one; the other two stay at 10.
        const SlotPC::ParamArray params{Param(10, 150, 0, 0, 0), Param(strength, 150, 0, 0, 0), Param(10, 150, 0, 0, 0)};
        // The record takes the profile of a citizen made for it. In this kingdom a citizen named
        // "Bea" has the full name "Bea Beas", which the tests compare with.
        return std::make_shared<SlotPC>(generation, std::make_shared<JobTitle>(JobTitle::Index::People), man->Profile(),
                                        params, nullptr, nullptr, nullptr, nullptr, std::move(enchant));
    }

    HumanData* player = nullptr;
    SaveInfo* info = nullptr;
};

TEST_F(CharacterSlotTest, TheDrawerShowsGenerationBonusEnchantRowsAndEmptyCostume)
{
    CharacterSlotListPanel* panel = Open(nullptr);
    ASSERT_NE(panel, nullptr);
    CharacterSlotListCell* cell = panel->Cell(0);
    ASSERT_NE(cell, nullptr);
    // The drawer of the list's first cell is borrowed and filled with other records, so the cell's
    // own slot plays no part in this test.
    CharacterSlotInfoDrawer* drawer = cell->infoDrawer();
    ASSERT_NE(drawer, nullptr);
    const auto visibleEnchants = [drawer] {
        int shown = 0;
        for (int i = 0; i < CharacterSlotInfoDrawer::EnchantInfoCount; ++i) {
            // A row counts as shown when it exists and its own active flag is set; a null row adds
            // 0.
            ItemInfoDrawer* row = drawer->EnchantInfo(i);
            shown += row && row->GetGameObject().ActiveSelf() ? 1 : 0;
        }
        return shown;
    };

    // This enchant has three places and one of them holds the sphere. It should give three visible
    // rows, the first with an item and the others without.
    auto sphere = std::make_shared<EnchantData>(3);
    sphere->SetEquips(std::vector<EnchantData::EquipData>{{ItemData(StrengthSphere, 1), false}});
    struct Case {
        std::shared_ptr<SlotPC> slot;
        std::string generation;
        std::string strength;
        int enchantRows;
    };
    // A record without its own enchant shows rows by its generation: 1 for the first, 2 for the
    // second, and 3 for the fifth. The player's current record shows none. Bea is of generation 2
    // but shows 3 because of her enchant, and her strength 40 with the sphere's effect value 12
    // reads "40+12".
    const Case cases[] = {
        {Record(1, "Ada"), System(SystemText::FirstGeneration), "10", 1},
        {player->CreateSlotPC(), System(SystemText::NowCharacter), std::to_string(player->GetParam(Code::Strength).Now), 0},
        {Record(2, "Bea", 40, sphere), "Generation 2", "40+12", 3},
        {Record(2, "Cid"), "Generation 2", "10", 2},
        {Record(5, "Dot"), "Generation 5", "10", 3},
    };
    for (const Case& c : cases) {
        // One drawer serves the cases in turn, and the expected counts 1, 0, 3, 2, 3 go up and
        // down, so rows left over from the case before would be noticed.
        drawer->Initialize(c.slot);
        // The trace names the case in a failure message, since the checks are the same lines for
        // each record.
        SCOPED_TRACE(c.generation + " / " + c.strength);
        EXPECT_EQ(Text(drawer->GenerationLabel()), c.generation);
        EXPECT_EQ(Text(drawer->StrengthLabel()), c.strength);
        EXPECT_EQ(visibleEnchants(), c.enchantRows);
        ASSERT_NE(drawer->CostumeInfo(), nullptr);
        EXPECT_EQ(Text(drawer->CostumeInfo()->NameLabel()), System(SystemText::EquipNone)) << "no costume item";
    }
    // The sphere's row names the item; the rows without an item say so.
    drawer->Initialize(cases[2].slot);
    // The drawer is back on Bea's record here, because the loop ended on another one.
    EXPECT_EQ(drawer->EnchantInfo(0)->Item().Id(), StrengthSphere);
    EXPECT_EQ(Text(drawer->EnchantInfo(1)->EnchantNameLabel()), System(SystemText::EquipNone));
    EXPECT_EQ(Text(drawer->FullNameLabel()), "Bea Beas");
}

TEST_F(CharacterSlotTest, ANewGameShowsThreeEmptySlotsAndTheAddCellTenSlotsNone)
{
    CharacterSlotListPanel* panel = Open(nullptr);
    ASSERT_NE(panel, nullptr);
    // The list holds the world's pause from its opening, and the check after Back shows that
    // closing gives it up.
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
    EXPECT_EQ(Text(panel->MessageLabel()), System(SystemText::CharacterSlotStatus));
    EXPECT_EQ(Text(panel->CloseButtonLabel()), System(SystemText::Back));
    // The new game has a limit of 3, so three numbered cells and the add cell make four.
    ASSERT_EQ(panel->CellCount(), 4);
    for (int i = 0; i < 3; ++i) {
        // Position and slot number differ by one: position 0 is slot 1 and position 2 is slot 3.
        EXPECT_EQ(panel->Cell(i)->Index(), i + 1);
        EXPECT_TRUE(panel->Cell(i)->IsEmptySlot());
        EXPECT_EQ(Text(panel->Cell(i)->fullNameLabel()), System(SystemText::CharacterSlotEmpty));
        EXPECT_EQ(Text(panel->Cell(i)->generationLabel()), "");
    }
    EXPECT_TRUE(panel->Cell(3)->IsAddSlot());
    EXPECT_EQ(Text(panel->Cell(3)->fullNameLabel()), System(SystemText::CharacterSlotAdd));

    // An empty slot does nothing in the read-only list; Back closes it and resumes the world.
    Tap(panel->Cell(0));
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr);
    EXPECT_EQ(testing::UiHelper::TopPanel(), &panel->GetGameObject());
    // This goes through the real button, and so through CloseButtonClick; in read-only mode it
    // closes without an alert.
    ASSERT_TRUE(testing::UiHelper::TapObject(*panel->GetGameObject().FindChild("CloseButton")));
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));

    // The limit becomes 3 + 7 = 10. The count stays at 10 instead of 11 because the add cell is
    // left out once the limit cannot grow.
    ASSERT_TRUE(info->AddLimitSlot(7));
    panel = Open(nullptr);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->CellCount(), 10);
    // The last cell carries slot number 10, which shows that it is a real slot and not the add
    // cell.
    EXPECT_EQ(panel->Cell(9)->Index(), 10);
}

TEST_F(CharacterSlotTest, TheAddCellUsesTheFirstSlotItemElseOpensTheSlotShop)
{
    // The slot shop gets one article, a single slot item for 100 gems, so that tapping the add
    // cell without an item has something to offer.
    Master::AddShopRecord(testing::ReadRow<MasterShop>({{"id", "11201"},
                                                        {"shop_no", std::to_string(ShopData::CharacterSlotChargesShopId)},
                                                        {"article_type", "Item"},
                                                        {"article_id", std::to_string(SlotItem)},
                                                        {"num", "1"},
                                                        {"price", "100"},
                                                        {"currency", "Gem"}}));
    CharacterSlotListPanel* panel = Open(nullptr);
    ASSERT_NE(panel, nullptr);
    // With a limit of 3 the add cell stands at position 3, behind slots 1 to 3.
    Tap(panel->Cell(3));
    engine::GameObject* top = testing::UiHelper::TopPanel();
    ASSERT_NE(top, nullptr);
    EXPECT_NE(top->GetComponent<ShopBuyConfirmPanel>(), nullptr) << "no slot item: the slot shop";
    // The purchase is not made; the panel is closed so that the list is uncovered for the second
    // tap.
    top->GetComponent<AbstractPanel>()->Close();

    // Slot items are kept in the account's item store, which the bag's list shows.
    player->AddItem(SlotItem, 1);
    // This confirms that the bag's search finds the item, which is what SelectCell goes by when it
    // chooses between the item and the shop.
    ASSERT_EQ(player->FindBagItem(SlotItem).count, 1);
    Tap(panel->Cell(3));
    top = testing::UiHelper::TopPanel();
    ASSERT_NE(top, nullptr);
    ItemUseConfirmPanel* confirm = top->GetComponent<ItemUseConfirmPanel>();
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(testing::UiHelper::Tap(testing::UiHelper::PathOf(confirm->GetGameObject()) + "/Buttons/UseButton"));
    // Frames are run after the use, before the rebuilt cells are counted.
    Frames(2);
    // The item's effect value is 1, so the limit goes from 3 to 4.
    EXPECT_EQ(info->LimitSlot(), 4);
    EXPECT_EQ(player->FindBagItem(SlotItem).count, 0) << "the item is spent";
    ASSERT_EQ(panel->CellCount(), 5) << "the list is built again with the new slot";
    // Position 3 held the add cell before the use; now it holds slot 4, and the add cell has moved
    // to position 4.
    EXPECT_EQ(panel->Cell(3)->Index(), 4);
}

TEST_F(CharacterSlotTest, AViewedDeadPredecessorsBagPaysForSlots)
{
    const std::shared_ptr<HumanData> heir = testing::AddKingdomCitizen("Heir", 18, ProfileData::SexCode::Male);
    HumanData* dead = player;
    dead->AddItem(SlotItem, 1);
    heir->SetDeadPlayer(dead);
    ASSERT_TRUE(heir->IsDeadViewPC());
    EXPECT_EQ(CharacterSlotListPanel::getPlayerData(), dead);

    ASSERT_EQ(dead->FindBagItem(SlotItem).count, 1);

    CharacterSlotListPanel* panel = Open(nullptr);
    ASSERT_NE(panel, nullptr);
    Tap(panel->Cell(3));
    ItemUseConfirmPanel* confirm = testing::UiHelper::TopPanel()->GetComponent<ItemUseConfirmPanel>();
    ASSERT_NE(confirm, nullptr) << "the dead character holds one";
    ASSERT_TRUE(testing::UiHelper::Tap(testing::UiHelper::PathOf(confirm->GetGameObject()) + "/Buttons/UseButton"));
    // The save and the bag are checked right after the tap, without running frames, because they
    // do not depend on the cells being rebuilt.
    EXPECT_EQ(info->LimitSlot(), 4);
    EXPECT_EQ(dead->FindBagItem(SlotItem).count, 0) << "the dead character's item is spent";
}

TEST_F(CharacterSlotTest, ArrangingStoresInAnEmptySlotAtOnceAndCallsTheSwapOnceBeforeTheClose)
{
    // This puts the outgoing character's record at index 0 of the save, from where arranging
    // copies it to the chosen slot.
    player->AppendSlotPC();
    int swaps = 0;
    // It starts as true, so the check for false further down also fails if the swap did not run at
    // all.
    bool closedAtSwap = true;
    CharacterSlotListPanel* panel = nullptr;
    // The callback reads panel by reference. It is declared before Open and assigned when Open
    // returns, and the swap runs later, on the alert's Close button.
    panel = Open([&] {
        ++swaps;
        closedAtSwap = panel->IsClosed();
    });
    ASSERT_NE(panel, nullptr);
    // Both texts are taken before anything is stored, so they can be compared with the opening
    // message and with the finished alert.
    const std::string generation = info->GetCurrentSlotGenerationText().value_or("");
    const std::string name = info->GetCurrentSlotFullName().value_or("");
    EXPECT_EQ(Text(panel->MessageLabel()),
              StringExt::FormatText(System(SystemText::CharacterSlotSelectMessage), {generation, name}));
    EXPECT_EQ(Text(panel->CloseButtonLabel()), System(SystemText::ButtonNotSave));

    // Position 1 is slot 2. The tap needs no further answer because the slot is empty.
    Tap(panel->Cell(1));
    // The two shared pointers are compared, so slot 2 must hold the very same record as index 0,
    // not an equal copy.
    EXPECT_EQ(info->GetSlotPC(2), info->GetSlotPC(0)) << "slot 2 holds the outgoing record";
    // Slot 1 stays empty, which shows that the store went by the tapped cell and not by the first
    // free slot.
    EXPECT_TRUE(info->IsEmptySlot(1));
    EXPECT_EQ(AlertText(), StringExt::FormatText(System(SystemText::CharacterSlotOverwriteFinished), {generation, name}));
    // Storing alone does not swap the player; the swap waits until the finished alert is closed.
    EXPECT_EQ(swaps, 0);
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Close));
    EXPECT_EQ(swaps, 1);
    EXPECT_FALSE(closedAtSwap) << "the swap runs just before the close";
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
}

TEST_F(CharacterSlotTest, AnOccupiedSlotAsksTwiceAndQuitStoresNothing)
{
    const std::shared_ptr<SlotPC> former = Record(1, "Old");
    // Slot 1 is filled before the list opens, since the cells read their records when they are
    // created.
    info->AddSlotPC(1, former);
    player->AppendSlotPC();
    int swaps = 0;
    CharacterSlotListPanel* panel = Open([&] { ++swaps; });
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel->Cell(0)->fullNameLabel()), "Old Olds");

    // The profile's decision comes back with the slot number; the alert asks again.
    Tap(panel->Cell(0));
    // The tap is remembered at once, before the profile gives its answer.
    EXPECT_EQ(panel->SelectedCell(), panel->Cell(0));
    EXPECT_EQ(info->GetSlotPC(1), former) << "nothing is stored before both answers";
    CharacterSlotProfilePanel* profile = root->FindPanel<CharacterSlotProfilePanel>();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->SlotNo(), 1);
    // The profile runs the list's callback and then closes itself, which leaves the confirming
    // alert on top.
    profile->DecisionButtonClick();
    EXPECT_TRUE(profile->IsClosed());
    EXPECT_EQ(AlertText(), System(SystemText::CharacterSlotOverwriteConfirm));
    // Quit leads to overwriteCancelButtonClick, which stores nothing and leaves the list open.
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Quit));
    EXPECT_EQ(info->GetSlotPC(1), former);
    EXPECT_FALSE(panel->IsClosed());

    // The list's handler is called directly instead of going through the profile again. The cell
    // selected before is still remembered, so the overwrite goes to slot 1.
    panel->overwriteConfirmButtonClick(1);
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::ButtonOverwrite));
    EXPECT_EQ(info->GetSlotPC(1), info->GetSlotPC(0));
    // Overwriting opens the finished alert, and its Close button runs the swap and closes the
    // list.
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Close));
    EXPECT_EQ(swaps, 1);
    EXPECT_TRUE(panel->IsClosed());
}

TEST_F(CharacterSlotTest, ClosingInArrangingModeAsksAndBackKeepsTheMode)
{
    player->AppendSlotPC();
    int swaps = 0;
    CharacterSlotListPanel* panel = Open([&] { ++swaps; });
    ASSERT_NE(panel, nullptr);
    engine::GameObject* close = panel->GetGameObject().FindChild("CloseButton");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(testing::UiHelper::TapObject(*close));
    EXPECT_EQ(AlertText(), System(SystemText::CharacterSlotNotSaveWarning));
    // Back answers the warning without touching the delegate, so the list is still arranging and
    // can ask again.
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Back));
    EXPECT_FALSE(panel->IsClosed());
    EXPECT_FALSE(panel->isReadOnly());

    ASSERT_TRUE(testing::UiHelper::TapObject(*close));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::ButtonNotSave));
    // Leaving without saving still swaps the player; what is left out is the store, as the loop
    // below checks.
    EXPECT_EQ(swaps, 1);
    EXPECT_TRUE(panel->IsClosed());
    // Slot numbers run from 1 to the limit inclusive. Index 0 is left out because it holds the
    // record appended above.
    for (int32_t i = 1; i <= info->LimitSlot(); ++i) {
        EXPECT_TRUE(info->IsEmptySlot(i)) << "nothing stored in slot " << i;
    }
}

} // namespace
} // namespace kingdom::character_slot_list_panel_test
