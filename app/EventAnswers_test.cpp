// The headless player plays the test event: the schedule holds it for the player in the port, the scene is made, played with its waits and taps, and ends.
#include "app/EventAnswers.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "events/ScheduleSystem.h"
#include "events/schedule/ScheduleData.h"
#include "events/scripts/EventData.h"
#include "field/AreaController.h"
#include "people/being/AnimalData.h"
#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "testing/FieldFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/save/SaveEvent.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::event_answers_test {
namespace {

using Label = ScheduleSystem::EventLabel;

// Runs event scenes and announcements in the field fixture, stepping frames by hand and calling
// EventAnswers after them as the headless player. One case hands a held event to the schedule and
// follows it until its runner is destroyed; the other opens an announcement panel directly. Both
// hold engine references to see when an object is gone, and both bound their waits by a number of
// frames.
class EventAnswersTest : public testing::FieldFixture {
protected:
    void TearDown() override
    {
        // Saving is finished first, while the fixture it belongs to is still up.
        FinishSaving();
        FieldFixture::TearDown();
    }
};

TEST_F(EventAnswersTest, TheTestEventPlaysFromTheScheduleToItsEnd)
{
    EXPECT_FALSE(EventAnswers::Answer()) << "no event";
    Today().Set(GameDate(193, 3, GameDate::Hour::Morning, GameDate::Koku::Second).Value(), 0.0f); // saves are made
    // The controller brings the field's own UI root: one root in the scene, as in the game.
    engine::Destroy(&AbstractRoot::Find()->GetGameObject());
    // A frame passes so that the old root is gone before the controller brings its own.
    Frame(1.0f / 30.0f);
    AreaController* controller = engine::GameObject::Create("AreaController")->AddComponent<AreaController>();
    controller->Initialize();
    // Earlier saves end before the time is taken, so their files cannot pass for the event's save.
    FinishSaving();
    const auto before = std::filesystem::file_time_type::clock::now();
    AnimalData::MarkChanged(); // something to save
    ScheduleData::Words words{"*", "*", "Morning", "First", "area_port1", "evtTest", "Personal"};
    gs->ScheduleManager()->SetHeldEvent(
        std::make_shared<ScheduleSystem::delayEventPC>(Label::evtTest, std::make_shared<ScheduleData>(words), nullptr));

    EventData* runner = nullptr;
    // The schedule gets at most 30 frames, one second of game time, to turn the held event into a
    // scene.
    for (int frame = 0; frame < 30 && !runner; ++frame) {
        Frame(1.0f / 30.0f);
        runner = engine::GameObject::FindObjectOfType<EventData>();
    }
    ASSERT_NE(runner, nullptr) << "the held event became a scene";
    Frame(1.0f / 30.0f);
    EXPECT_TRUE(controller->IsEvent());
    EXPECT_EQ(gs->FadeAlpha(), 1.0f) << "blacked out";
    EXPECT_TRUE(WorldData::IsEventPause());
    bool saved = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder)) {
        // Files may lie in the folder already, so the write time decides: one file written at or
        // after the mark is enough.
        saved = saved || (entry.is_regular_file() && entry.last_write_time() >= before);
    }
    EXPECT_TRUE(saved) << "the player is saved at once";
    const auto& listed = WorldData::SaveData()->ListEvents();
    ASSERT_TRUE(listed && !listed->empty());
    EXPECT_EQ(listed->back()->Name(), "evtTest");

    // The reference turns false once the runner is destroyed, where the raw pointer would dangle.
    const engine::Ref<EventData> alive(runner);
    int taps = 0;
    bool closing = false;
    // 30 frames a second for 120 seconds gives at most 3600 frames; a scene that never ends fails
    // the check below instead of hanging.
    for (int frames = 0; frames < 30 * 120 && alive; ++frames) {
        // Read before the frame, since that frame may destroy the runner. The value is overwritten
        // each time, so after the loop it tells what played just before the scene's last frame.
        closing = alive->AnimationData() && alive->AnimationData()->IsPlaying("Closing");
        Frame(1.0f / 30.0f);
        // Answer is true only when it tapped, so frames without a wait add nothing.
        taps += EventAnswers::Answer() ? 1 : 0;
    }
    ASSERT_FALSE(alive) << "the scene ended within two minutes";
    EXPECT_TRUE(closing) << "it ended on its End block while the last clip played, not by a stalled timeline";
    EXPECT_EQ(taps, 3) << "a chain wait, a pause and a scene wait";
    EXPECT_FALSE(controller->IsEvent());
    EXPECT_FALSE(WorldData::IsEventPause()) << "the world goes on";
    const auto& after = WorldData::SaveData()->ListEvents();
    // No list and an empty list both count as forgotten.
    EXPECT_TRUE(!after || after->empty()) << "the event list forgets it";
    // 60 frames give the fade two seconds to finish.
    for (int frame = 0; frame < 60; ++frame) {
        Frame(1.0f / 30.0f);
    }
    EXPECT_EQ(gs->FadeAlpha(), 0.0f) << "the screen faded in";
    EXPECT_EQ(player->CurrentEvent(), Label::Unknown);
}

// An event's announcement holds the time until its protagonist taps it: the answer taps it once and
// the event's callback runs.
TEST_F(EventAnswersTest, AnAnnouncementOutsideTheDayChangeIsTappedOnce)
{
    EXPECT_FALSE(EventAnswers::AnswerAnnouncement()) << "nothing announced";
    int taps = 0;
    const engine::Ref<engine::GameObject> panel(
        AbstractRoot::Find()->AddAngelPanel("Funeral is about to begin.", [&taps] { ++taps; }, true));
    ASSERT_TRUE(panel);
    Frame(1.0f / 30.0f);
    EXPECT_TRUE(EventAnswers::AnswerAnnouncement());
    // No frame runs between the tap and this check, so the callback has to run within the tap
    // itself.
    EXPECT_EQ(taps, 1);
    // Closing may take some frames, up to two seconds; the loop stops as soon as the panel is
    // gone.
    for (int frame = 0; frame < 60 && panel; ++frame) {
        Frame(1.0f / 30.0f);
    }
    EXPECT_FALSE(panel) << "the tapped announcement closes";
    // With the panel gone there is nothing to tap, so the callback count stays at 1.
    EXPECT_FALSE(EventAnswers::AnswerAnnouncement());
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace kingdom::event_answers_test
