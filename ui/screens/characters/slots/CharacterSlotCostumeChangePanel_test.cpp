// Tests of the slot dressing list: what each mode lists, the remove row, the worn row's mark, trying a row on, and the confirmation that hands the item over once.
#include "ui/screens/characters/slots/CharacterSlotCostumeChangePanel.h"

#include <algorithm>
#include <tuple>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/AppearanceData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom::character_slot_costume_change_panel_test {
namespace {

using Modes = CharacterSlotCostumeChangePanel::Modes;

// Opens the panel on a small made-up kingdom and checks its rows, marks, button, preview copies
// and confirmation. SetUp adds the master rows, puts one of each item in the player's bag and
// stores the player as slot 1. Open passes delegates that collect the handed-over items in used
// and count the closings in closed. The tests compare these with the stored slot, which the panel
// must leave as it was.
constexpr uint32_t Clothes = 6201;
constexpr uint32_t Robe = 6202;
constexpr uint32_t PaidSuit = 6204;   // a costume of the paid currency's category
constexpr uint32_t Licence = 5001;    // a costume licence
constexpr uint32_t ChildSmock = 6203; // only for children
constexpr uint32_t Glasses = 2401;
constexpr uint32_t Hat = 2402;
constexpr uint32_t RedDye = 2450;     // colour 3
constexpr uint32_t BlueDye = 2451;    // colour 7

class CharacterSlotCostumeChangeTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(15163);
        Master::Initialize();
        // Drops texts kept from before, so that the tests read them afresh.
        SystemTextExt::ClearCache();
        // Rows 60 and 61 are the man's and the woman's look of the same costume items, which is
        // why costumeId is later expected to be 60 or 61.
        testing::AddCostumeRow(60, "AdultMale");
        testing::AddCostumeRow(61, "AdultFemale");
        testing::AddCostumeRow(70, "ChildMale");
        for (uint32_t id : {Clothes, Robe, Licence}) {
            testing::AddCostumeItemRow(id, 60, 61);
        }
        testing::AddCostumeItemRow(PaidSuit, 60, 61, "Charges");
        // Both sexes get the child's row 70, so an adult cannot wear this item whatever the
        // player's sex.
        testing::AddCostumeItemRow(ChildSmock, 70, 70);
        testing::AddAccessoryRow(21, "Glass");
        testing::AddAccessoryRow(22, "Head");
        // The effect value names the accessory row: 21 is the Glass row, so this item belongs in
        // the Glass list and not in the Head list.
        testing::AddBagItemRow(Glasses, {{"type", "Accessory"}, {"effect_value", "21"}, {"name", "Glasses"}});
        testing::AddBagItemRow(Hat, {{"type", "Accessory"}, {"effect_value", "22"}, {"name", "Hat"}});
        testing::AddBagItemRow(RedDye, {{"type", "Dye"}, {"effect_value", "3"}, {"name", "Red Dye"}});
        testing::AddBagItemRow(BlueDye, {{"type", "Dye"}, {"effect_value", "7"}, {"name", "Blue Dye"}});
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        // The expected lists hold for an adult only; a child would be refused the adult costumes
        // and offered the smock.
        ASSERT_TRUE(player->IsAdult());
        // The items that must not be listed are in the bag too, so their absence from the rows
        // comes from the filter.
        for (uint32_t id : {Clothes, Robe, PaidSuit, Licence, ChildSmock, Glasses, Hat, RedDye, BlueDye}) {
            player->AddItem(id, 1);
        }
        WorldData::SaveData()->AddSlotPC(1, player->CreateSlotPC());
        slot = WorldData::SaveData()->GetSlotPC(1);
        ASSERT_NE(slot, nullptr);
    }
    void TearDown() override
    {
        // The added rows went into shared master data, so it is initialised again before the next
        // test.
        Master::Initialize();
        UiFixture::TearDown();
    }
    CharacterSlotCostumeChangePanel* Open(Modes mode)
    {
        engine::GameObject* object = root->AddCharacterSlotCostumeChangePanel(
            mode, slot, ItemData::None(), [this](const ItemData& item) { used.push_back(item); }, [this] { ++closed; });
        // No model arrives without bundles: the loading overlay would hold every tap back.
        root->RemoveNowLoadingPanel();
        return object ? object->GetComponent<CharacterSlotCostumeChangePanel>() : nullptr;
    }
    static std::vector<uint32_t> Rows(CharacterSlotCostumeChangePanel* panel)
    {
        // Keeps the order on screen. The remove row shows up as 0, the id of the empty item.
        std::vector<uint32_t> ids;
        for (ItemListCell* cell : panel->Cells()) {
            ids.push_back(cell->Item().Id());
        }
        return ids;
    }
    static ItemListCell* Row(CharacterSlotCostumeChangePanel* panel, uint32_t id)
    {
        // Gives the first row with the id, or null when there is none; the id 0 finds the remove
        // row.
        for (ItemListCell* cell : panel->Cells()) {
            if (cell->Item().Id() == id) {
                return cell;
            }
        }
        return nullptr;
    }
    // A missing row or mark counts as not shown.
    static bool MarkShown(ItemListCell* cell) { return cell && cell->SelectedMark() && cell->SelectedMark()->ActiveSelf(); }
    static std::string MarkText(ItemListCell* cell)
    {
        engine::GameObject* mark = cell ? cell->SelectedMark() : nullptr;
        engine::GameObject* label = mark ? mark->FindChild("Label") : nullptr;
        return label ? label->GetComponent<engine::UILabel>()->Text() : "";
    }
    static std::string Text(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }
    static bool DecisionEnabled(CharacterSlotCostumeChangePanel* panel) { return panel->DecisionButton()->IsEnabled(); }

    HumanData* player = nullptr;
    std::shared_ptr<SlotPC> slot;
    // Filled by the use delegate and the close delegate. Both start empty for each test but add up
    // over the loops inside one.
    std::vector<ItemData> used;
    int closed = 0;
};

TEST_F(CharacterSlotCostumeChangeTest, EachModeListsOnlyWhatTheRecordMayWearBehindTheRemoveRow)
{
    struct Case {
        Modes mode;
        std::vector<uint32_t> rows;
        SystemText title;
    };
    // Costume must leave out the paid suit, the licence and the child's smock. Hip has no item in
    // the bag and shows the remove row alone, while HairColor has no remove row at all.
    for (const Case& c : {Case{Modes::Costume, {0, Clothes, Robe}, SystemText::CostumeChange},
                          Case{Modes::Glass, {0, Glasses}, SystemText::FitmentChange},
                          Case{Modes::Head, {0, Hat}, SystemText::FitmentChange},
                          Case{Modes::Hip, {0}, SystemText::FitmentChange},
                          Case{Modes::HairColor, {RedDye, BlueDye}, SystemText::HairColorChange}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        CharacterSlotCostumeChangePanel* panel = Open(c.mode);
        ASSERT_NE(panel, nullptr);
        std::vector<uint32_t> rows = Rows(panel);
        // The order of the bag's stacks is not under test, so they are sorted. The sort starts at
        // the second row where a remove row is expected, so that its first place is still checked.
        std::sort(rows.begin() + (c.mode == Modes::HairColor ? 0 : 1), rows.end());
        EXPECT_EQ(rows, c.rows) << "no paid-currency item, licence or child costume";
        if (c.mode != Modes::HairColor) {
            EXPECT_EQ(panel->Cells().front()->ItemInfo()->NameLabel()->Text(), Text(SystemText::Remove));
        }
        EXPECT_NE(panel->CommonParts(), nullptr);
        panel->Close();
        Frames(1);
    }
}

TEST_F(CharacterSlotCostumeChangeTest, HairColourMarksTheRecordsDyeInUseAndItsReselectionDecidesNothing)
{
    // 7 is the blue dye's effect value, so the blue row must open as the one in use though the
    // record names no item. It is set before Open, which picks the opening row from the record.
    slot->Appearance()->SetCustomHairColor(7);
    CharacterSlotCostumeChangePanel* panel = Open(Modes::HairColor);
    ASSERT_NE(panel, nullptr);
    ItemListCell* blue = Row(panel, BlueDye);
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(panel->SelectedCell(), blue);
    EXPECT_TRUE(MarkShown(blue));
    EXPECT_EQ(MarkText(blue), Text(SystemText::NowUse));
    EXPECT_FALSE(MarkShown(Row(panel, RedDye)));
    EXPECT_FALSE(DecisionEnabled(panel));

    panel->SelectCell(Row(panel, RedDye));
    EXPECT_TRUE(DecisionEnabled(panel));
    EXPECT_EQ(panel->Appearance()->CustomHairColor(), 3) << "the working copy only";
    EXPECT_EQ(slot->Appearance()->CustomHairColor(), 7);
    panel->SelectCell(Row(panel, BlueDye));
    EXPECT_FALSE(DecisionEnabled(panel)) << "the worn row again";
    // Called directly, past the disabled button, to check the handler's own test for a change.
    panel->DecisionButtonClick();
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr) << "the decision does nothing then";
}

TEST_F(CharacterSlotCostumeChangeTest, TheRemoveRowIsWornWithoutACostumeAndConfirmingItHandsOverTheEmptyItemOnce)
{
    // Must come before Open, which copies the costume id from the record.
    ASSERT_TRUE(WorldData::SaveData()->SetSlotCostume(1, Clothes));
    CharacterSlotCostumeChangePanel* panel = Open(Modes::Costume);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->SelectedCell(), Row(panel, Clothes));
    EXPECT_EQ(MarkText(Row(panel, Clothes)), Text(SystemText::Equipped));
    // The item leads to row 60 for a man and 61 for a woman, so the check holds for either sex.
    EXPECT_EQ(panel->costumeId(), 60u + (slot->IsMale() ? 0u : 1u));

    panel->SelectCell(Row(panel, 0));
    EXPECT_TRUE(panel->isNowLoading()) << "the preview loads the default costume";
    // No model will arrive here to end the load, and the overlay would block the tap on the
    // decision button below.
    root->RemoveNowLoadingPanel();
    EXPECT_EQ(panel->CostumeItemId(), 0u);
    EXPECT_EQ(panel->costumeId(), slot->DefaultCostumeId());
    // The mark follows the selected row, not the record, which still wears the clothes at this
    // point.
    EXPECT_TRUE(MarkShown(Row(panel, 0)));
    EXPECT_FALSE(MarkShown(Row(panel, Clothes)));
    ASSERT_TRUE(DecisionEnabled(panel));
    // Goes through the widget and its message instead of calling the handler, so the button's
    // wiring is tested too.
    ASSERT_TRUE(testing::UiHelper::Tap(testing::UiHelper::PathOf(panel->GetGameObject()) + "/DecisionButton"));
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), Text(SystemText::RemoveEquipmentConfirm));
    EXPECT_FALSE(panel->modelDrawer()->Enabled()) << "hidden under the alert";
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    ASSERT_EQ(used.size(), 1u);
    EXPECT_FALSE(used.front().IsExist());
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_EQ(closed, 1);
    // The delegate here merely notes the item, so the record must still have its costume after
    // Yes.
    EXPECT_EQ(slot->CostumeItemId(), Clothes) << "the list changes nothing itself";
}

TEST_F(CharacterSlotCostumeChangeTest, TheConfirmationNamesEquipOrUseAndNoKeepsTheList)
{
    // One accessory and one dye, as the verb in the message depends on whether the item is a dye.
    for (const auto& [mode, id, verb] : {std::tuple{Modes::Glass, Glasses, SystemText::Equip},
                                          std::tuple{Modes::HairColor, RedDye, SystemText::Use2}}) {
        CharacterSlotCostumeChangePanel* panel = Open(mode);
        ASSERT_NE(panel, nullptr);
        panel->SelectCell(Row(panel, id));
        root->RemoveNowLoadingPanel();
        panel->DecisionButtonClick();
        AlertPanel* alert = testing::UiHelper::TopAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->MessageText(),
                  StringExt::FormatText(Text(SystemText::CharacterSlotCostumeChangeConfirm), {Text(verb)}));
        ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::No));
        // The preview was hidden for the alert and must be back after No, with the panel still
        // open.
        EXPECT_TRUE(panel->modelDrawer()->Enabled());
        EXPECT_FALSE(panel->IsClosed());
        EXPECT_TRUE(used.empty());
        // The back button closes without handing anything over.
        panel->CloseButtonClick();
        EXPECT_TRUE(panel->IsClosed());
        EXPECT_TRUE(used.empty());
        Frames(1);
    }
    // One closing for each of the two panels; the counter runs on over the loop.
    EXPECT_EQ(closed, 2);
}

TEST_F(CharacterSlotCostumeChangeTest, AnAccessoryTriedOnChangesOnlyTheWorkingCopy)
{
    CharacterSlotCostumeChangePanel* panel = Open(Modes::Glass);
    ASSERT_NE(panel, nullptr);
    // The record's accessory id is 0, the same as the empty item's, so the remove row counts as
    // worn.
    EXPECT_EQ(panel->SelectedCell(), Row(panel, 0)) << "nothing worn: the remove row";
    panel->SelectCell(Row(panel, Glasses));
    // The copy holds the item's id, 2401, and not the accessory row 21 that the item points to.
    EXPECT_EQ(panel->Accessory()->GetCurrentEquip(AccessoryType::Glass), Glasses);
    EXPECT_EQ(slot->GetCurrentAccessory(AccessoryType::Glass), 0u);
    EXPECT_TRUE(DecisionEnabled(panel));
}

} // namespace
} // namespace kingdom::character_slot_costume_change_panel_test
