// Tests of an event actor slot: the player's role, a refusal by the filters that is final for the scene, the missing start marker and the event mark.
#include "events/staging/EventActor.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "events/scripts/EventData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLoader.h"
#include "testing/FieldFixture.h"

namespace kingdom::event_actor_test {
namespace {

using Label = ScheduleSystem::EventLabel;
using Json = nlohmann::ordered_json;

// Builds a small scene for each slot and checks what casting leaves behind. Slot makes an event
// root with one actor slot and a Stage marker at (3, 0, 4), filled with just the fields a test
// cares about. Casting takes place when a frame runs, so the tests build the scene, run Frame and
// then read the cast, the slot's active flag and the player's event mark.
class EventActorTest : public testing::FieldFixture {
protected:
    void TearDown() override
    {
        FinishSaving();
        FieldFixture::TearDown();
    }
    // A scene of the test script whose one slot has those fields.
    EventActor* Slot(Json fields)
    {
        // Written over the caller's fields, so each slot made here belongs to Dinner, the label
        // the player is later expected to carry.
        fields["EventId"] = "Dinner";
        const Json description = {
            {"name", "evtSlot"},
            {"components", Json::array({{{"type", "EventData"}, {"fields", {{"ScriptFileName", "evtTest"}, {"Actor3", {"Slot"}}}}}})},
            {"children", Json::array({{{"name", "Slot"},
                                       {"components", Json::array({{{"type", "EventActor"}, {"fields", fields}}})}},
                                      {{"name", "Stage"}, {"position", {3, 0, 4}}}})}};
        engine::GameObject* made = engine::SceneLoader::Create(description);
        engine::GameObject* slot = made ? made->FindChild("Slot") : nullptr;
        return slot ? slot->GetComponent<EventActor>() : nullptr;
    }
};

TEST_F(EventActorTest, ThePlayerSlotCastsThePlayerMarksItAndTakesItsMarker)
{
    EventActor* slot = Slot({{"Actors", "Player"}, {"InitialPointMarker", "Stage"}});
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->AnimalData(), nullptr) << "nothing before the slot starts";
    Frame(0.1f);
    EXPECT_EQ(slot->AnimalData(), player);
    EXPECT_EQ(player->CurrentEvent(), Label::Dinner);
    // This is the position of Stage, the marker named in InitialPointMarker.
    EXPECT_EQ(slot->GetTransform().Position(), engine::Vector3(3, 0, 4));
}

TEST_F(EventActorTest, AFilterRefusalIsFinalForTheScene)
{
    EventActor* slot = Slot({{"Actors", "Player"}, {"EnableAdult", false}});
    ASSERT_NE(slot, nullptr);
    Frame(0.1f);
    EXPECT_EQ(slot->AnimalData(), nullptr) << "the player is an adult";
    EXPECT_FALSE(slot->GetGameObject().ActiveSelf());
    // The filter would now let the player in, so the next check passes only if the refusal was
    // remembered and is not worked out anew on each call.
    slot->EnableAdult = true;
    EXPECT_EQ(slot->AnimalData(), nullptr) << "never cast again";
    // A refused player must not be left marked as taking part.
    EXPECT_EQ(player->CurrentEvent(), Label::Unknown);

    EventActor* female = Slot({{"Actors", "Player"}, {"Sex", "Female"}});
    Frame(0.1f);
    EXPECT_EQ(female->AnimalData(), nullptr) << "the player is a man";
}

TEST_F(EventActorTest, AMissingStartMarkerEmptiesTheSlot)
{
    EventActor* slot = Slot({{"Actors", "Player"}, {"InitialPointMarker", "NoSuchMarker"}});
    ASSERT_NE(slot, nullptr);
    Frame(0.1f);
    // Actors changes from Player to Empty, so afterwards the slot reads like one that was meant to
    // have no cast.
    EXPECT_EQ(slot->Actors, EventActor::ActorsVal::Empty);
    EXPECT_EQ(slot->AnimalData(), nullptr);
    EXPECT_FALSE(slot->GetGameObject().ActiveSelf());
}

} // namespace
} // namespace kingdom::event_actor_test
