// The headless player plays the test event: the schedule holds it for the player in the port, the scene is made, played with its waits and taps, and ends.
#include "app/EventAnswers.h"

#include <gtest/gtest.h>

#include "events/ScheduleSystem.h"
#include "events/schedule/ScheduleData.h"
#include "events/scripts/EventData.h"
#include "field/AreaController.h"
#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "testing/FieldFixture.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

namespace kingdom {
namespace {

using Label = ScheduleSystem::EventLabel;

class EventAnswersTest : public testing::FieldFixture {
protected:
    void TearDown() override
    {
        for (int i = 0; gs && i < 300 && gs->IsNowSaving(); ++i) {
            Frame(1.0f / 30.0f);
        }
        FieldFixture::TearDown();
    }
};

TEST_F(EventAnswersTest, TheTestEventPlaysFromTheScheduleToItsEnd)
{
    EXPECT_FALSE(EventAnswers::Answer()) << "no event";
    AreaController* controller = engine::GameObject::Create("AreaController")->AddComponent<AreaController>();
    controller->Initialize();
    ScheduleData::Words words{"*", "*", "Morning", "First", "area_port1", "evtTest", "Personal"};
    gs->ScheduleManager()->SetHeldEvent(
        std::make_shared<ScheduleSystem::delayEventPC>(Label::evtTest, std::make_shared<ScheduleData>(words), nullptr));

    EventData* runner = nullptr;
    for (int frame = 0; frame < 30 && !runner; ++frame) {
        Frame(1.0f / 30.0f);
        runner = engine::GameObject::FindObjectOfType<EventData>();
    }
    ASSERT_NE(runner, nullptr) << "the held event became a scene";
    EXPECT_TRUE(controller->IsEvent());
    EXPECT_EQ(gs->FadeAlpha(), 1.0f) << "blacked out";
    EXPECT_TRUE(WorldData::IsEventPause());
    EXPECT_TRUE(gs->IsNowSaving()) << "the player is saved";
    const auto& listed = WorldData::SaveData()->ListEvents();
    ASSERT_TRUE(listed && !listed->empty());
    EXPECT_EQ(listed->back()->Name(), "evtTest");

    const engine::Ref<EventData> alive(runner);
    int taps = 0;
    size_t left = 0;
    int frames = 0;
    for (; frames < 30 * 120 && alive; ++frames) {
        left = alive->ListScript() ? alive->ListScript()->size() : left;
        Frame(1.0f / 30.0f);
        taps += EventAnswers::Answer() ? 1 : 0;
    }
    ASSERT_FALSE(alive) << "the scene ended within two minutes";
    EXPECT_EQ(left, 0u) << "every block ran: the event ended on its End block";
    EXPECT_EQ(taps, 3) << "a chain wait, a pause and a scene wait";
    EXPECT_FALSE(controller->IsEvent());
    EXPECT_FALSE(WorldData::IsEventPause()) << "the world goes on";
    const auto& after = WorldData::SaveData()->ListEvents();
    EXPECT_TRUE(!after || after->empty()) << "the event list forgets it";
    for (int frame = 0; frame < 60; ++frame) {
        Frame(1.0f / 30.0f);
    }
    EXPECT_EQ(gs->FadeAlpha(), 0.0f) << "the screen faded in";
    EXPECT_EQ(player->CurrentEvent(), Label::Unknown);
}

} // namespace
} // namespace kingdom
