// Tests of the announcement of the player's held event: the yes/no dialog and its two buttons, the angel panel of a principal and a dialog that cannot open.
#include <gtest/gtest.h>

#include "events/ScheduleSystem.h"
#include "events/schedule/EventCheck.h"
#include "testing/FieldFixture.h"
#include "testing/UiHelper.h"
#include "ui/screens/title_hud/AlertPanel.h"
#include "world/WorldData.h"

namespace kingdom {
namespace {

using Label = ScheduleSystem::EventLabel;

class AnnounceTest : public testing::FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        schedule = gs->ScheduleManager();
        ASSERT_NE(schedule, nullptr);
    }
    void TearDown() override
    {
        WorldData::ClearEventWarp();
        ScheduleSystem::isReservedEvent = false;
        FinishSaving();
        FieldFixture::TearDown();
    }
    void Hold(Label label, std::shared_ptr<EventCheck> check = nullptr)
    {
        schedule->SetHeldEvent(std::make_shared<ScheduleSystem::delayEventPC>(
            label, nullptr, check ? std::move(check) : std::make_shared<EventCheck>(label)));
    }
    // Announces from a dungeon: the callback counts the calls.
    void Announce() { schedule->PrintDelayPanel([this] { ++calls; }); }

    ScheduleSystem* schedule = nullptr;
    int calls = 0;
};

TEST_F(AnnounceTest, DecliningResolvesTheEventAndReleasesTheWorld)
{
    Hold(Label::Funeral);
    Announce();
    ASSERT_NE(testing::UiHelper::TopAlert(), nullptr) << "the yes/no dialog";
    EXPECT_TRUE(WorldData::IsWarpEvent());
    EXPECT_TRUE(gs->IsPause());
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::No));
    Frame(0.1f);
    EXPECT_EQ(schedule->HeldEvent(), nullptr);
    EXPECT_FALSE(WorldData::IsWarpEvent());
    EXPECT_FALSE(gs->IsPause());
    EXPECT_EQ(calls, 1);
}

// Yes: the dungeon is told to end, the pause flag goes and the warp reason stays for the scene. In
// this fixture no event runner starts, so the frame step that takes the player there releases it.
TEST_F(AnnounceTest, AcceptingKeepsTheWarpReasonUntilTheFrameStepTakesThePlayerThere)
{
    Hold(Label::Funeral);
    Announce();
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    EXPECT_EQ(calls, 1) << "the dungeon is told to end";
    EXPECT_FALSE(ScheduleSystem::IsReservedEvent()) << "the player is out of any dungeon";
    EXPECT_NE(schedule->HeldEvent(), nullptr);
    EXPECT_FALSE(gs->IsPause());
    EXPECT_TRUE(WorldData::IsWarpEvent());
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(schedule->HeldEvent(), nullptr) << "the frame step took the event";
    EXPECT_FALSE(WorldData::IsWarpEvent()) << "no runner started: the reason is not left behind";
}

TEST_F(AnnounceTest, APrincipalIsToldWithoutAChoiceAndNoRootLeavesTheWorldRunning)
{
    const int32_t year = Today().ValueYear();
    const int32_t day = Today().ValueDay();
    Hold(Label::DailyAngel, EventCheck::CheckEnvironment(Label::DailyAngel, year, day));
    schedule->PrintDelayPanel(nullptr);
    EXPECT_FALSE(WorldData::IsWarpEvent()) << "no field root and no dungeon callback: nothing is shown";
    EXPECT_FALSE(gs->IsPause());
    EXPECT_NE(schedule->HeldEvent(), nullptr);

    Announce();
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr) << "a principal cannot decline";
    EXPECT_TRUE(WorldData::IsWarpEvent());
}

} // namespace
} // namespace kingdom
