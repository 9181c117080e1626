// Tests of the event stage clear screen over a real dungeon controller: the skip cost message and its shortage, the skip item list, spending the skips once, the event points, and the screen after the event stopped taking points.
#include "ui/screens/battle_events/events/LimitedEventDungeonStageClearPanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "platform/widgets/UILabel.h"
#include "testing/DungeonSceneFixture.h"
#include "app/UiHelper.h"
#include "ui/screens/characters/models/AnimalModelDrawer.h"
#include "ui/screens/items_shops/items/ItemSelectListPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"

namespace kingdom::limited_event_dungeon_stage_clear_panel_test {
namespace {

std::string Text(SystemText id) { return SystemTextExt::Text(id); }

constexpr const char* NextStageButton = "UI Root(Clone)/LimitedEventDungeonStageClearPanel(Clone)/NextStageButton";

class LimitedEventDungeonStageClearPanelTest : public testing::DungeonSceneFixture {
protected:
    void TearDown() override
    {
        WorldData::CacheClear();
        DungeonSceneFixture::TearDown();
    }
    // The account holding that many skips, and a first stage whose next step costs use skips.
    void Prepare(int32_t skips, int32_t use)
    {
        // The account lives in memory; this fixture has no folder to write it to.
        WorldData::SaveAccount("kate", "pw", 0, std::nullopt, false, std::nullopt);
        ASSERT_NE(WorldData::Account(), nullptr);
        const int32_t left = WorldData::GetLeftSkipCount();
        if (left > skips) {
            ASSERT_TRUE(WorldData::DecSkipCount(left - skips));
        } else if (left < skips) {
            ASSERT_TRUE(WorldData::AddSkipCount(skips - left));
        }
        ASSERT_EQ(WorldData::GetLeftSkipCount(), skips);
        testing::AddStage(DungeonId, 1,
                          {{"step", "10"}, {"next_stage_id", "2"}, {"boss_group_id", "0"}, {"elapsed_time", std::to_string(use)}});
        Enter();
        ASSERT_EQ(Run().UseSkipCount(), use);
    }
    LimitedEventDungeonStageClearPanel* Open()
    {
        root->AddLimitedEventDungeonStageClearPanel(false, [this] { ++closed; });
        LoadModels();
        return root->FindPanel<LimitedEventDungeonStageClearPanel>();
    }
    static std::string Plain(const std::string& first)
    {
        return "[543733]" + first + "\n" + Text(SystemText::DungeonStageClearMessage) + "[-]";
    }
    static std::string UseText(int32_t use)
    {
        return StringExt::FormatText(Text(SystemText::LimitedEventDungeonUseSkip), {std::to_string(use)});
    }
    int closed = 0;
};

// A stage that costs nothing says so and moving on takes no skips.
TEST_F(LimitedEventDungeonStageClearPanelTest, AStageWithoutCostNeedsNoSkipsAndTakesNone)
{
    Prepare(3, 0);
    Run().AddClearPoint(7);
    LimitedEventDungeonStageClearPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->MessageLabel()->Text(), Plain(Text(SystemText::LimitedEventDungeonNotUseSkip)));
    EXPECT_EQ(panel->NextStageLabel()->Text(), Text(SystemText::MoveOn));
    EXPECT_EQ(panel->ClearPointLabel()->Text(), std::to_string(Run().ClearPointTotal()));
    EXPECT_NE(panel->ClearPointLabel()->Text(), "0") << "an ordinary dungeon is always in its holding period";
    panel->goNextStage();
    EXPECT_EQ(WorldData::GetLeftSkipCount(), 3);
    EXPECT_EQ(Run().StageId(), 2u);
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_EQ(closed, 1);
}

// Three skips for a cost of five: the shortage in the warning colour, the button offers skips and
// opens the skip item list; once the count reaches five the next frame shows the plain message,
// and moving on takes exactly five, once.
TEST_F(LimitedEventDungeonStageClearPanelTest, AShortageOffersTheSkipListUntilTheCountSufficesThenMovingOnTakesTheCostOnce)
{
    Prepare(3, 5);
    LimitedEventDungeonStageClearPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->MessageLabel()->Text(),
              "[543733]" + UseText(5) + "\n[-][E7262B]" + Text(SystemText::LimitedEventDungeonSkipShortage) + "[-]");
    EXPECT_EQ(panel->NextStageLabel()->Text(), Text(SystemText::Supplement));

    ASSERT_TRUE(testing::UiHelper::Tap(NextStageButton));
    ItemSelectListPanel* list = root->FindPanel<ItemSelectListPanel>();
    ASSERT_NE(list, nullptr) << "the skip item list";
    EXPECT_FALSE(panel->IsRequesting());
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr) << "no check while short";
    list->Close();
    Frame(0.05f);
    EXPECT_EQ(Run().StageId(), 1u);
    EXPECT_FALSE(panel->IsClosed());

    ASSERT_TRUE(WorldData::AddSkipCount(2));
    EXPECT_EQ(panel->NextStageLabel()->Text(), Text(SystemText::Supplement)) << "until the next frame";
    Frame(0.05f);
    EXPECT_EQ(panel->MessageLabel()->Text(), Plain(UseText(5)));
    EXPECT_EQ(panel->NextStageLabel()->Text(), Text(SystemText::MoveOn));

    panel->goNextStage();
    EXPECT_EQ(WorldData::GetLeftSkipCount(), 0);
    EXPECT_EQ(Run().StageId(), 2u);
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_EQ(closed, 1);
}

// When the event takes no more points, the check's answer says so and OK leads to the leave
// question; staying gives a screen that takes input again, and the next tap asks the server anew.
TEST_F(LimitedEventDungeonStageClearPanelTest, AfterTheEventStoppedTakingPointsStayingEnablesTheScreenAgain)
{
    Prepare(5, 5);
    LimitedEventDungeonStageClearPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(testing::UiHelper::Tap(NextStageButton));
        AlertPanel* alert = testing::UiHelper::TopAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->MessageText(), Text(SystemText::LimitedEventSentPoint));
        EXPECT_FALSE(panel->PanelEnabled());
        EXPECT_FALSE(panel->IsRequesting()) << "the answer ends the check";
        ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::OK));
        alert = testing::UiHelper::TopAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->MessageText(), Text(SystemText::StageClearConfirmMessage));
        ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::No));
        EXPECT_TRUE(panel->PanelEnabled());
        EXPECT_FALSE(panel->IsClosed());
        EXPECT_EQ(WorldData::GetLeftSkipCount(), 5) << "nothing spent";
        EXPECT_EQ(Run().StageId(), 1u);
    }
}

// A failed check shows the communication error; its OK gives the screen back for another try.
TEST_F(LimitedEventDungeonStageClearPanelTest, AFailedCheckAllowsAnotherTry)
{
    Prepare(5, 5);
    LimitedEventDungeonStageClearPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->SetPanelEnabled(false);
    panel->requestNG();
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), Text(SystemText::CommunicationError));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::OK));
    EXPECT_TRUE(panel->PanelEnabled());
    EXPECT_FALSE(panel->IsRequesting());
    ASSERT_TRUE(testing::UiHelper::Tap(NextStageButton));
    alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), Text(SystemText::LimitedEventSentPoint)) << "a new check";
}

} // namespace
} // namespace kingdom::limited_event_dungeon_stage_clear_panel_test
