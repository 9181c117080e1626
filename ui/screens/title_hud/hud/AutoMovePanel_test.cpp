// Tests of the auto-move map and the warp list: the area buttons and their states, a choice made once, the slots, registering and jumping.
#include "ui/screens/title_hud/hud/AutoMovePanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "testing/AreaRootFixture.h"
#include "testing/MasterRows.h"
#include "app/UiHelper.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/WarpMoveListCell.h"
#include "ui/screens/title_hud/hud/WarpMoveListPanel.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::auto_move_panel_test {
namespace {

using testing::UiHelper;

// Opens the area map and the warp list on a test root and checks them through what they change:
// button states, the world's pause, alert texts, item counts and the player's area. The base
// fixture puts the player at area_port1, and the warp list fixture adds the two bag items to it.
// Tests tap objects through UiHelper or call a click method directly, and let frames pass where a
// panel needs an update first. Expected alert texts are built from the same text table, so they
// follow its wording.
std::string Text(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }

class AutoMoveTest : public testing::AreaRootFixture {
protected:
    // The base set-up comes first, because the player is read from WorldData after it. Later
    // checks rest on the start at area_port1: its map button is disabled, it is the area a warp
    // slot registers, and a refused jump leaves the player there.
    void SetUp() override
    {
        AreaRootFixture::SetUp();
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        player->SetNowArea(AreaName::area_port1);
    }
    // Reports a failure without stopping, since the fatal checks of gtest cannot be used in a
    // function that returns a value. Callers therefore assert the pointer before using it.
    AutoMovePanel* OpenMap()
    {
        engine::GameObject* object = root->AddAutoMoveListPanel(nullptr);
        EXPECT_NE(object, nullptr);
        return object ? object->GetComponent<AutoMovePanel>() : nullptr;
    }
    // The map names its buttons after the area enumerators, so the path is built from the name. An
    // area without a button gives null.
    engine::GameObject* AreaButton(AutoMovePanel& panel, AreaName area) const
    {
        return panel.GetGameObject().FindChild("MapViewModel/Scroll/Root/" + std::string(EnumUtility::GetName(area)));
    }
    // A missing object or one without a UIButton counts as disabled, so only a true result also
    // shows that the button exists.
    static bool Enabled(engine::GameObject* button)
    {
        auto* b = button ? button->GetComponent<engine::UIButton>() : nullptr;
        return b && b->IsEnabled();
    }
    // Gives an empty string when no alert is open, so a comparison with a message fails instead of
    // reading through null.
    std::string TopAlertText() const
    {
        AlertPanel* alert = UiHelper::TopAlert();
        return alert ? alert->MessageText() : std::string();
    }

    HumanData* player = nullptr;
};

TEST_F(AutoMoveTest, TheCurrentAreaHasADisabledButtonAndTheWorldWaits)
{
    AutoMovePanel* panel = OpenMap();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(WorldData::IsPauseWorld());
    EXPECT_FALSE(Enabled(AreaButton(*panel, AreaName::area_port1))) << "the player is there";
    // This button is enabled before a frame has passed; what still holds presses back then is the
    // panel's own enable flag, which starts false.
    EXPECT_TRUE(Enabled(AreaButton(*panel, AreaName::area_port2)));
    engine::GameObject* home = panel->GetGameObject().FindChild("MapViewModel/Scroll/Root/" +
                                                                std::string(EnumUtility::GetName(player->HomeArea())));
    if (player->HomeArea() == AreaName::unknown) {
        EXPECT_EQ(home, nullptr);
    }
    // The handler is called directly, so the refusal comes from the panel and not from a disabled
    // widget. The same call works after one frame.
    panel->OnCancelButton();
    EXPECT_TRUE(panel->IsRunning()) << "the buttons are enabled only from the first frame on";
    Frames(1);
    panel->OnCancelButton();
    EXPECT_FALSE(panel->IsRunning());
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

TEST_F(AutoMoveTest, APressWhileDisabledIsNotRepeatedByTheSameButton)
{
    AutoMovePanel* panel = OpenMap();
    ASSERT_NE(panel, nullptr);
    // Tapped before the first frame: the area number already changes from 0 to area_port2, but the
    // move is not carried out.
    ASSERT_TRUE(UiHelper::TapObject(*AreaButton(*panel, AreaName::area_port2)));
    EXPECT_EQ(panel->AreaNumber(), static_cast<int32_t>(AreaName::area_port2));
    Frames(1);
    // The buttons work by now, yet setting area_port2 again is no change, so the area listener
    // stays silent. Only another value, area_port3 below, gets through.
    ASSERT_TRUE(UiHelper::TapObject(*AreaButton(*panel, AreaName::area_port2)));
    EXPECT_TRUE(panel->IsRunning()) << "the value did not change, so nothing was asked";
    ASSERT_TRUE(UiHelper::TapObject(*AreaButton(*panel, AreaName::area_port3)));
    EXPECT_FALSE(panel->IsRunning()) << "a new area starts the walk and closes the map";
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

TEST_F(AutoMoveTest, AHomeBoundPlayerSeesEveryButtonDisabledAndTheReason)
{
    player->SetCriticalCondition();
    AutoMovePanel* panel = OpenMap();
    ASSERT_NE(panel, nullptr);
    // From area_port1 this button is normally enabled, so its state here comes from the critical
    // condition and not from the player's place.
    EXPECT_FALSE(Enabled(AreaButton(*panel, AreaName::area_port2)));
    engine::GameObject* message = panel->GetGameObject().FindChild("MapViewModel/Message");
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->ActiveSelf());
    EXPECT_EQ(message->FindChild("Label")->GetComponent<engine::UILabel>()->Text(), Text(SystemText::DailyCriticalNoMove));
}

class WarpListTest : public AutoMoveTest {
protected:
    void SetUp() override
    {
        AutoMoveTest::SetUp();
        testing::AddBagItemRow(WarpMoveListPanel::SlotItemId, {{"name", "Warp Slot"}});
        testing::AddBagItemRow(WarpMoveListPanel::RegistrationItemId, {{"name", "Warp Stone"}});
    }
    // Lets one frame pass before handing out the list, so the tests see it after its first update.
    // As with the map, callers must check for null.
    WarpMoveListPanel* OpenList()
    {
        engine::GameObject* object = root->AddWarpMoveListPanel(nullptr);
        EXPECT_NE(object, nullptr);
        Frames(1);
        return object ? object->GetComponent<WarpMoveListPanel>() : nullptr;
    }
};

TEST_F(WarpListTest, SlotItemsAddSlotsUpToTwentyAndTheAddCellLastWhileFewer)
{
    struct Case {
        int held;
        int slots;
        bool addCell;
    };
    // Three slots come without items: 16 held give 19 and 17 give 20. With the add cell the first
    // case also has 20 cells, so the count alone cannot tell the cases apart and the index of the
    // last cell decides.
    for (const Case c : {Case{16, 19, true}, Case{17, 20, false}}) {
        // Adds the difference to what is already held, as the player keeps the items between
        // rounds: the second round adds 17 - 16 = 1.
        player->AddItem(WarpMoveListPanel::SlotItemId, c.held - player->CountItem(WarpMoveListPanel::SlotItemId));
        WarpMoveListPanel* list = OpenList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Cells(), c.slots + (c.addCell ? 1 : 0)) << c.held;
        EXPECT_EQ(list->Cell(list->Cells() - 1)->Index() == WarpMoveListCell::AddSlotIndex, c.addCell) << c.held;
        // The list is closed and given a frame before the next round opens its own.
        list->Close();
        Frames(1);
    }
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

TEST_F(WarpListTest, RegisteringWarnsBeforeAnOverwriteAndRefusesTheSameArea)
{
    WorldData::SaveData()->AddWarpArea(0, AreaName::area_port2);
    WorldData::SaveData()->AddWarpArea(1, AreaName::area_port1);
    player->AddItem(WarpMoveListPanel::RegistrationItemId, 2);
    WarpMoveListPanel* list = OpenList();
    ASSERT_NE(list, nullptr);

    // Slot 1 already holds area_port1, where the player stands, so an alert refuses it and both
    // stones are kept.
    list->RegisterButtonClick(list->Cell(1));
    EXPECT_EQ(TopAlertText(), StringExt::FormatText(Text(SystemText::WarpRegisteredArea), {AreaData::GetAreaName(AreaName::area_port1)}));
    EXPECT_EQ(player->CountItem(WarpMoveListPanel::RegistrationItemId), 2);
    // Closed by hand, so that the next alert read is the one of the other slot.
    UiHelper::TopAlert()->Close();

    list->RegisterButtonClick(list->Cell(0));
    // Position 0 means that the message begins with the overwrite warning; further text may
    // follow. A missing warning gives npos and fails too.
    EXPECT_EQ(TopAlertText().find(StringExt::FormatText(Text(SystemText::WarpRegisterOverwriteConfirm),
                                                        {AreaData::GetAreaName(AreaName::area_port2)})),
              0u);
    // Yes replaces area_port2 in slot 0 and takes one stone, 2 to 1, although slot 1 holds
    // area_port1 as well.
    ASSERT_TRUE(UiHelper::TapAlertButton(SystemText::Yes));
    EXPECT_EQ(WorldData::SaveData()->GetWarpArea(0), AreaName::area_port1) << "two slots may hold the same area";
    EXPECT_EQ(player->CountItem(WarpMoveListPanel::RegistrationItemId), 1);
}

TEST_F(WarpListTest, WithoutSkipsTheGoButtonOffersOnlyMoreSkipsAndClosing)
{
    WorldData::SaveData()->AddWarpArea(0, AreaName::area_port2);
    WarpMoveListPanel* list = OpenList();
    ASSERT_NE(list, nullptr);
    WarpMoveListCell* cell = list->Cell(0);
    ASSERT_TRUE(cell->GoButton()->ActiveSelf());
    // A precondition: with a skip left, the button would ask for the jump instead.
    ASSERT_LT(WorldData::GetLeftSkipCount(), 1);
    cell->GoButtonClick();
    EXPECT_EQ(TopAlertText(), Text(SystemText::WarpMoveSkipShortageConfirm));
    // Calls the confirming step past the alert, which shows that the skips are checked again there
    // and not only when the question is chosen.
    cell->goYesButtonClick();
    EXPECT_EQ(player->NowArea(), AreaName::area_port1) << "no skip, no jump";
    EXPECT_FALSE(list->IsClosed());
    EXPECT_FALSE(list->Cell(1)->GoButton()->ActiveSelf()) << "an empty slot has no go button";
}

// The player registers the port, walks away to the next port and warps back with a skip.
TEST_F(WarpListTest, RegisterAnAreaMoveAwayAndJumpBack)
{
    WorldData::SaveAccount("ann", "pw", 3, std::nullopt, false, std::nullopt);
    // Read after the account is saved and kept, because both the question's text and the final
    // count are compared with it.
    const int32_t skips = WorldData::GetLeftSkipCount();
    ASSERT_GE(skips, 1);
    player->AddItem(WarpMoveListPanel::RegistrationItemId, 1);
    WarpMoveListPanel* list = OpenList();
    ASSERT_NE(list, nullptr);
    list->RegisterButtonClick(list->Cell(0));
    // An empty slot also asks before it takes the stone.
    ASSERT_TRUE(UiHelper::TapAlertButton(SystemText::Yes));
    EXPECT_EQ(WorldData::SaveData()->GetWarpArea(0), AreaName::area_port1);
    EXPECT_EQ(player->CountItem(WarpMoveListPanel::RegistrationItemId), 0);
    list->Close();
    Frames(1);

    // The player moves while no list is open, so the new list is built for a player at area_port2
    // with area_port1 in slot 0.
    player->SetNowArea(AreaName::area_port2);
    list = OpenList();
    ASSERT_NE(list, nullptr);
    WarpMoveListCell* cell = list->Cell(0);
    ASSERT_TRUE(cell->GoButton()->ActiveSelf());
    cell->GoButtonClick();
    EXPECT_EQ(TopAlertText(), StringExt::FormatText(Text(SystemText::WarpMoveSkipConfirm), {std::to_string(skips)}));
    // The question named the count before the jump; Yes uses one skip, moves the player, closes
    // the list and lets the world run again.
    ASSERT_TRUE(UiHelper::TapAlertButton(SystemText::Yes));
    EXPECT_EQ(player->NowArea(), AreaName::area_port1);
    EXPECT_EQ(WorldData::GetLeftSkipCount(), skips - 1);
    EXPECT_TRUE(list->IsClosed());
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::auto_move_panel_test
