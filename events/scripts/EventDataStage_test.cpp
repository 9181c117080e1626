// Tests of a scene's direction: clips played, skipped and disabled, camera switches with the area's offset, lines, and the Mode commands on actors, cameras, goals and props.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "economy/DropData.h"
#include "events/scripts/EventData.h"
#include "events/scripts/EventDataTestAccess.h"
#include "events/scripts/ExpansionEvent.h"
#include "events/staging/EventActor.h"
#include "events/staging/EventObject.h"
#include "field/AreaController.h"
#include "field/zones/ZoneTable.h"
#include "master/Master.h"
#include "master/MasterInterior.h"
#include "master/MasterMessage.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLoader.h"
#include "platform/tween/TransformTween.h"
#include "platform/widgets/UILabel.h"
#include "testing/FieldFixture.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/GamePoint.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::event_data_stage_test {
namespace {

using Keys = EventData::Keys;
using Block = EventData::Block;
using Json = nlohmann::ordered_json;
using engine::Quaternion;
using engine::Vector3;
using ObjType = EventData::EventObject::EventObjectType;

// Each camera stands 2 high on the z axis. Later tests rely on these positions to tell the cameras
// apart and to recognise a restored one: Cam2 starts at (0, 2, -8).
Json Camera(const std::string& name, float z)
{
    return {{"name", name}, {"position", {0, 2, z}}, {"components", Json::array({{{"type", "Camera"}}})}};
}

// The slot starts with the actor entry "Empty"; Scene casts the people into it afterwards. A slot
// given no children has no "FaceTarget", which the goal tests use for the player.
Json Slot(const std::string& name, float x, Json children = Json::array())
{
    return {{"name", name},
            {"position", {x, 0, 0}},
            {"components", Json::array({{{"type", "EventActor"}, {"fields", {{"EventId", "evtTest"}, {"Actors", "Empty"}}}}})},
            {"children", std::move(children)}};
}

// A scene with three clips, four cameras, two markers and two slots: the player in Actor00 at the
// origin, a citizen in Actor01 at x 3 whose head ("FaceTarget") is 1.5 up.
class EventStage : public testing::FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        // ExEvent is shared state that outlives a single test. Markers left from an earlier scene
        // would otherwise still be in the list when goals are looked up.
        EventData::ExEvent().eventObj.clear();
    }
    void TearDown() override
    {
        // The list is released while the scene and the world still exist, and saving is finished
        // before the base fixture takes them down.
        EventData::ExEvent().ReleaseList();
        FinishSaving();
        FieldFixture::TearDown();
    }
    // Returns null when the scene cannot be built, so tests assert on it before touching runner.
    // Anything the scene should find at its creation, such as the current area, has to be set
    // before this call.
    EventData* Scene()
    {
        const Json description = {
            {"name", "evtStage"},
            {"components",
             Json::array({{{"type", "Animation"},
                           {"fields", {{"clips", Json::array({{{"name", "Opening"}, {"length", 8.0}},
                                                              {{"name", "Talk"}, {"length", 20.0}},
                                                              {{"name", "Closing"}, {"length", 8.0}}})}}}},
                          {{"type", "EventData"},
                           {"fields",
                            {{"EventID", "evtTest"},
                             {"ScriptFileName", "none"},
                             {"Actor3", {"Actor00", "Actor01"}},
                             {"Cameras", {"Cam0", "Cam1", "Cam2", "Cam3"}}}}}})},
            {"children", Json::array({Camera("Cam0", -4), Camera("Cam1", -6), Camera("Cam2", -8), Camera("Cam3", -10),
                                      {{"name", "MarkerCenter"}, {"position", {0, 0, 0}}},
                                      {{"name", "MarkerSide"}, {"position", {2, 0, 1}}},
                                      Slot("Actor00", 0),
                                      Slot("Actor01", 3, Json::array({{{"name", "FaceTarget"}, {"position", {0, 1.5, 0}}}}))})}};
        root = engine::SceneLoader::Create(description);
        runner = root ? root->GetComponent<EventData>() : nullptr;
        if (!runner) {
            return nullptr;
        }
        // The markers, as the scene's start gathers them.
        for (engine::GameObject* child : root->Children()) {
            // Every direct child of the root goes in, cameras and slots as well as the two
            // markers.
            EventData::ExEvent().eventObj.emplace_back(child);
        }
        ann = testing::AddKingdomCitizen("Ann", 30, ProfileData::SexCode::Female);
        // The cast order fixes who is who in all tests: index 0 is the player at the origin, index
        // 1 is Ann at x 3.
        EventDataTestAccess::Cast(*runner->Actor3[0], *player);
        EventDataTestAccess::Cast(*runner->Actor3[1], *ann);
        return runner.Get();
    }
    // No range check: this scene has the indices 0 and 1, and Cam below takes 0 to 3.
    EventActor* Actor(size_t i) const { return runner->Actor3[i].Get(); }
    engine::Camera* Cam(size_t i) const { return runner->Cameras[i].Get(); }
    // The returned number is the wait the block asks for. Zero is how the tests recognise a block
    // that was stopped or skipped, which is why those blocks carry a Wait.
    float Run(Block block) { return runner->executeScript(block); }
    // With setFlag the resolved goal is also recorded in ExEvent for the camera; by default the
    // text is just turned into a position.
    Vector3 Goal(const std::string& text, bool setFlag = false) { return runner->getStringContentsPosition(text, setFlag); }
    // Goals are sums of floats such as 1.5 and 0.3, so they are compared by distance and not for
    // equality.
    static void ExpectNear(const Vector3& a, const Vector3& b)
    {
        EXPECT_NEAR((a - b).Magnitude(), 0.0f, 1e-5f) << a.x << "," << a.y << "," << a.z;
    }

    engine::GameObject* root = nullptr;
    engine::Ref<EventData> runner;
    std::shared_ptr<HumanData> ann;
};

TEST_F(EventStage, PlayingAClipThatPlaysDoesNotRestartItAndANameThatIsNoClipEndsThemAll)
{
    ASSERT_NE(Scene(), nullptr);
    engine::Animation* timeline = runner->AnimationData();
    Run({{Keys::Play, "Talk"}});
    EXPECT_EQ(runner->CurrentScene(), "Talk");
    // The clip is moved by hand to 4 of its 20 seconds. A restart by the second Play would bring
    // the time back to the beginning.
    timeline->GetState("Talk")->Time = 4.0f;
    Run({{Keys::Play, "Talk"}});
    EXPECT_EQ(timeline->GetState("Talk")->Time, 4.0f);

    Run({{Keys::Play, "NoSuchClip"}});
    // Each clip is put at its own end: 8 for Opening, 20 for Talk, 8 for Closing.
    for (engine::AnimationState* state : timeline->States()) {
        EXPECT_EQ(state->Time, state->Length()) << state->Name();
    }
}

TEST_F(EventStage, ADisabledClipKeepsOneEntryAndItsBlocksNeverRun)
{
    ASSERT_NE(Scene(), nullptr);
    Run({{Keys::Play, "Talk"}});
    // Control case: before the clip is disabled the same block runs and returns a wait, so the
    // zero further down is due to Disable.
    EXPECT_GT(Run({{Keys::Scene, "Talk"}, {Keys::Wait, "2"}}), 0.0f);
    Run({{Keys::Disable, "Talk"}});
    Run({{Keys::Disable, "Talk"}});
    EXPECT_EQ(EventDataTestAccess::DisabledCount(*runner), 1u);
    // Disabling leaves the current scene alone. The block below still names the current clip and
    // is refused because that clip is disabled.
    EXPECT_EQ(runner->CurrentScene(), "Talk");
    EXPECT_EQ(Run({{Keys::Scene, "Talk"}, {Keys::Wait, "2"}}), 0.0f);
}

TEST_F(EventStage, TheCameraNumberCountsFromTheAreasOffsetAndANumberPastTheLastChangesNothing)
{
    // The area has to be set before the scene is made. Its offset of 3 is added to the numbers in
    // plain Camera commands.
    WorldData::SaveCurrentAreaName(AreaName::dungeon_1);
    ASSERT_EQ(AreaData::GetEventCameraType(AreaName::dungeon_1), 3);
    ASSERT_NE(Scene(), nullptr);
    // 0 + 3 selects index 3, the last of the four cameras.
    Run({{Keys::Camera, "0"}});
    EXPECT_EQ(runner->CurrentCamera(), Cam(3));
    EXPECT_EQ(EventData::ExEvent().CurrentCameraNo, 3);
    // Switching also turns the other cameras off, so exactly one is enabled.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Cam(i)->Enabled(), i == 3) << i;
    }
    Run({{Keys::Camera, "1"}});
    EXPECT_EQ(runner->CurrentCamera(), Cam(3)) << "index 4 is past the last camera";
    EXPECT_TRUE(Cam(3)->Enabled());

    // A camera left in the middle of its move stands at its end when another takes over.
    Run({{Keys::Mode, "CameraMove"}, {Keys::Camera, "3"}, {Keys::Goal, "5,1,0"}, {Keys::Time, "3"}});
    // Here -2 + 3 gives camera 1. The CameraMove before it takes its number as it stands, since 3
    // + 3 would lie outside the list.
    Run({{Keys::Camera, "-2"}});
    EXPECT_EQ(runner->CurrentCamera(), Cam(1));
    EXPECT_EQ(EventData::ExEvent().CurrentCameraNo, 1);
    // No frame has run since the three-second move began, so the camera can have reached its goal
    // only through the switch.
    EXPECT_EQ(Cam(3)->GetTransform().Position(), Vector3(5, 1, 0));
    EXPECT_FALSE(EventData::ExEvent().cameraMoving[3]);
}

TEST_F(EventStage, AnEmptyLineStopsItsBlockWithItsWait)
{
    ASSERT_NE(Scene(), nullptr);
    // The block stops at the empty line, so neither the camera command nor the wait behind it
    // takes effect. The same block with text, further down, does both.
    EXPECT_EQ(Run({{Keys::Speak, ""}, {Keys::Camera, "0"}, {Keys::Wait, "1.5"}}), 0.0f);
    EXPECT_EQ(runner->CurrentCamera(), nullptr);
    EXPECT_EQ(Run({{Keys::Speak, "Hello."}, {Keys::Camera, "0"}, {Keys::Wait, "1.5"}}), 1.5f);
    EXPECT_EQ(runner->CurrentCamera(), Cam(0));
}

// The line names its speaker (none for "System"), its placeholders filled for the target; a
// dinner line goes through the dinner keywords first, and a line with no value stops its block.
TEST_F(EventStage, ALineIsExpandedForItsTargetAndNamesItsSpeaker)
{
    ASSERT_NE(Scene(), nullptr);
    // The panel is needed to read what is shown; the labels are looked up by their path below it.
    engine::GameObject* panel = AbstractRoot::Find()->AddEventPanel();
    ASSERT_NE(panel, nullptr);
    const auto label = [panel](const char* path) { return panel->FindChild(path)->GetComponent<engine::UILabel>()->Text(); };

    EXPECT_EQ(Run({{Keys::Target, "Actor01"}, {Keys::Speak, "Hello $(Actor00)$."}, {Keys::Wait, "1.5"}}), 1.5f);
    // The title is the target's name, because the target of a Speak command is the one who speaks.
    EXPECT_EQ(label("MessagePanel/TitleLabel"), ann->AutoNameLong().value_or("?"));
    const std::string line = label("MessagePanel/MessageLabel");
    // rfind with position 0 finds the text only at the very start, so this is a "begins with"
    // test.
    EXPECT_EQ(line.rfind("Hello ", 0), 0u) << line;
    EXPECT_EQ(line.find("Actor00"), std::string::npos) << "the speaker's word for the actor: " << line;

    EXPECT_EQ(Run({{Keys::Target, "System"}, {Keys::Speak, "The night falls."}, {Keys::Wait, "1.5"}}), 1.5f);
    EXPECT_EQ(label("MessagePanel/TitleLabel"), "");
    EXPECT_EQ(label("MessagePanel/MessageLabel"), "The night falls.");

    // The cast has two slots, so Actor03 has no value. The line is dropped together with the
    // Camera and Wait behind it, and the panel keeps the previous text.
    EXPECT_EQ(Run({{Keys::Speak, "Hello $(Actor03)$."}, {Keys::Camera, "0"}, {Keys::Wait, "1.5"}}), 0.0f) << "no actor 03";
    EXPECT_EQ(runner->CurrentCamera(), nullptr);
    EXPECT_EQ(label("MessagePanel/MessageLabel"), "The night falls.") << "nothing new is shown";

    // From here the lines pass through the dinner keywords, which are not applied under the
    // scene's own event label.
    runner->EventID = ScheduleSystem::EventLabel::Dinner;
    EXPECT_EQ(Run({{Keys::Target, "Actor01"}, {Keys::Speak, "Happy birthday, $(BDName)$!"}, {Keys::Wait, "1.5"}}), 0.0f)
        << "no birthday at this dinner";
    EXPECT_EQ(Run({{Keys::Target, "Actor01"}, {Keys::Speak, "$(talk)$"}, {Keys::Wait, "1.5"}}), 1.5f);
    const std::string dinner = label("MessagePanel/MessageLabel");
    EXPECT_FALSE(dinner.empty());
    // No opening of a placeholder may be left, or an unfilled keyword would be shown to the
    // player.
    EXPECT_EQ(dinner.find("$("), std::string::npos) << dinner;
}

// At dinner a line takes its dinner keywords (today's wording and how the speaker names an actor)
// and then its event placeholders, titled with the target's long name; a keyword today's entry
// lacks, an event placeholder among them too, drops the line; in any other event only the event
// expansion runs.
TEST_F(EventStage, TheDinnerLineFillsItsKeywordsOrIsDropped)
{
    ASSERT_NE(Scene(), nullptr);
    engine::GameObject* panel = AbstractRoot::Find()->AddEventPanel();
    ASSERT_NE(panel, nullptr);
    const auto label = [panel](const char* path) { return panel->FindChild(path)->GetComponent<engine::UILabel>()->Text(); };
    const std::optional<MasterMessage> you =
        MasterMessage::FromJson({{"id", "1"}, {"key", "You"}, {"msg", "$(YourName)$"}, {"date", "2024-01-01 00:00:00"}});
    ASSERT_TRUE(you);
    // This row makes the speaker's word for another person that person's plain name, so the
    // expected line can be written out exactly.
    Master::AddMessageRecord(*you);
    // A plain day of a year without the cup: the shipped entry for no occasion answers.
    WorldData::SaveData()->Today()->Set(GameDate(GameDate::BeginYear + 2, 40, GameDate::Hour::Evening, GameDate::Koku::First).Value(), 0);
    // A birthday would be an occasion of its own and could choose another entry than the plain one
    // expected here.
    ASSERT_FALSE(ann->IsBirthday());
    ASSERT_FALSE(player->IsBirthday());
    // Kept to switch back at the end, where the same kind of line is tried outside dinner.
    const ScheduleSystem::EventLabel other = runner->EventID;
    ASSERT_NE(other, ScheduleSystem::EventLabel::Dinner);
    const std::string filled = player->Name().value_or("?") + ": Have some more soup.";

    runner->EventID = ScheduleSystem::EventLabel::Dinner;
    // Two keywords are filled in one line: $(Act00Name)$ becomes the player's name and $(talk)$
    // today's wording, which together give the text in filled.
    EXPECT_EQ(Run({{Keys::Target, "Actor01"}, {Keys::Speak, "$(Act00Name)$: $(talk)$"}, {Keys::Wait, "1.5"}}), 1.5f);
    EXPECT_EQ(label("MessagePanel/TitleLabel"), ann->AutoNameLong().value_or("?"));
    EXPECT_EQ(label("MessagePanel/MessageLabel"), filled);

    // The first line has a keyword nobody knows, the second an event placeholder that the dinner
    // step refuses. One bad keyword is enough to drop a line whose other keyword could be filled.
    for (const char* dropped : {"$(nosuch)$ $(Act00Name)$", "$(talk)$ $(MyName)$"}) {
        EXPECT_EQ(Run({{Keys::Target, "Actor00"}, {Keys::Speak, dropped}, {Keys::Wait, "1.5"}}), 0.0f) << dropped;
        // The target is now the player, so a line that got through would have changed the title.
        // Ann's name still standing there shows that the panel was not touched.
        EXPECT_EQ(label("MessagePanel/TitleLabel"), ann->AutoNameLong().value_or("?")) << "nothing new is shown";
        EXPECT_EQ(label("MessagePanel/MessageLabel"), filled);
    }

    runner->EventID = other;
    EXPECT_EQ(Run({{Keys::Target, "Actor01"}, {Keys::Speak, "$(talk)$ $(MyName)$"}, {Keys::Wait, "1.5"}}), 1.5f);
    // Outside dinner $(talk)$ is no keyword and stays in the text as written, while $(MyName)$
    // becomes the name of the speaker, Ann.
    EXPECT_EQ(label("MessagePanel/MessageLabel"), "$(talk)$ " + ann->Name().value_or("?"));
    // The master tables are shared, so they are set up anew after the message row added above.
    Master::Initialize();
}

TEST_F(EventStage, MusicIsOnlySetTheSoundPlays)
{
    ASSERT_NE(Scene(), nullptr);
    Run({{Keys::BGM, "bgm_party"}, {Keys::SE, "se_step"}});
    // The music is checked through the value the area data keeps for the event; for the sound it
    // is enough that the command runs through.
    EXPECT_EQ(AreaData::eventBGM, "bgm_party");
}

TEST_F(EventStage, TheTargetsAreEveryCastSlotNoneForSystemOrTheNamedSlot)
{
    ASSERT_NE(Scene(), nullptr);
    // Without a Target key every cast slot is addressed, in slot order.
    EXPECT_EQ(runner->getTargetActor({}), (std::vector<EventActor*>{Actor(0), Actor(1)}));
    EXPECT_TRUE(runner->getTargetActor({{Keys::Target, "System"}}).empty());
    EXPECT_EQ(runner->getTargetActor({{Keys::Target, "Actor01"}}), std::vector<EventActor*>{Actor(1)});
    // A slot name outside the cast gives an empty list and does not fall back to the whole cast.
    EXPECT_TRUE(runner->getTargetActor({{Keys::Target, "Actor05"}}).empty());
    EXPECT_EQ(runner->getGoalActor({{Keys::Goal, "Actor01"}}), std::vector<EventActor*>{Actor(1)});
    // Looking up a goal actor also leaves a trace in ExEvent: the marker name is set to the head.
    EXPECT_EQ(EventData::ExEvent().targetMarker, "FaceTarget");
    EXPECT_EQ(runner->getGoalActor({{Keys::Goal, "Marker"}}).size(), 2u);
}

TEST_F(EventStage, GoalsNameActorsPartsMarkersTablesAndCoordinates)
{
    ASSERT_NE(Scene(), nullptr);
    // Ann stands at x 3 with her head at 1.5, and HeadEffect adds 0.3, which makes 1.8.
    ExpectNear(Goal("Actor01,HeadEffect"), {3, 1.8f, 0});
    // An empty part name means the head, and the third field is added to the height: 1.5 + 0.5 =
    // 2.0.
    ExpectNear(Goal("Actor01,,0.5"), {3, 2.0f, 0});
    // No head part: the slot itself.
    ExpectNear(Goal("Actor00,,0.5"), {0, 0.5f, 0});
    ExpectNear(Goal("MarkerSide"), {2, 0, 1});
    // An unknown marker gives the origin and no error, so a misspelt name in a script sends its
    // target to (0, 0, 0).
    ExpectNear(Goal("MarkerNowhere"), Vector3::Zero());
    // An empty slot falls through to coordinates.
    ExpectNear(Goal("Actor07,FaceTarget"), Vector3::Zero());
    // An empty coordinate counts as 0, so the later fields keep their places.
    ExpectNear(Goal("1,,2"), {1, 0, 2});
    // No table zone in the area.
    ExpectNear(Goal("DinnerTable3"), Vector3::Zero());

    EventData::ExpansionEvent& ex = EventData::ExEvent();
    // The same goal as at the start of the test, now recorded: the actor, the marker on the head
    // and the 0.3 of HeadEffect as height adjustment.
    Goal("Actor01,HeadEffect", true);
    EXPECT_EQ(ex.targetActor.Get(), Actor(1));
    EXPECT_TRUE(ex.actorSet);
    EXPECT_TRUE(ex.IsAutoLookEnable);
    EXPECT_EQ(ex.targetMarker, "FaceTarget");
    EXPECT_FLOAT_EQ(ex.positionAdjustY, 0.3f);
    Goal("MarkerSide", true);
    // The marker goal replaces the actor goal completely. If the flag or the 0.3 remained, the
    // camera would still use the old actor's values.
    EXPECT_FALSE(ex.actorSet);
    EXPECT_TRUE(ex.markerObjectSet);
    EXPECT_EQ(ex.positionAdjustY, 0.0f);

    // Fields are counted from 1. Field 2 is no number, field 4 lies past the end and field 0
    // before the start, and all three read as 0.
    const Block block{{Keys::Goal, "3,abc,5"}};
    EXPECT_EQ(EventData::getGoalValue(block, 1), 3.0f);
    EXPECT_EQ(EventData::getGoalValue(block, 2), 0.0f);
    EXPECT_EQ(EventData::getGoalValue(block, 3), 5.0f);
    EXPECT_EQ(EventData::getGoalValue(block, 4), 0.0f);
    EXPECT_EQ(EventData::getGoalValue(block, 0), 0.0f);
    EXPECT_EQ(EventData::getGoalValue({}, 1), 0.0f);
    // What follows the table's number does not matter, but the name has to be the full
    // "DinnerTable".
    EXPECT_TRUE(EventData::isGoalDinnerTable({{Keys::Goal, "DinnerTable3,1"}}));
    EXPECT_FALSE(EventData::isGoalDinnerTable({{Keys::Goal, "Dinner3"}}));
}

TEST_F(EventStage, AFixedMoveWithoutTimeOrWaitPutsTheTargetsThereAtOnceUnturned)
{
    ASSERT_NE(Scene(), nullptr);
    // Kept for comparison after the move, because a fixed move must leave the direction as it was.
    const Quaternion before = Actor(1)->GetTransform().Rotation();
    // No Target key, so both slots go to the same point. With neither Time nor Wait they are there
    // before any frame runs.
    Run({{Keys::Mode, "ActorMove,fix"}, {Keys::Goal, "1,0,2"}});
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Actor(i)->GetTransform().Position(), Vector3(1, 0, 2)) << i;
        EXPECT_TRUE(Actor(i)->IsMoveEnable());
        EXPECT_TRUE(Actor(i)->IsMoveSkipEnable());
        // No turn was started, which is the effect of "fix"; the timed move below, without it,
        // does create a turn.
        EXPECT_FALSE(Actor(i)->RotateTweener);
    }
    EXPECT_EQ(Actor(1)->GetTransform().Rotation(), before);

    // A timed move that may not be skipped turns toward its goal over a second.
    Run({{Keys::Mode, "ActorMove,notSkip"}, {Keys::Target, "Actor01"}, {Keys::Goal, "MarkerSide"}, {Keys::Time, "2"}});
    EventActor* ann1 = Actor(1);
    EXPECT_FALSE(ann1->IsMoveSkipEnable());
    ASSERT_TRUE(ann1->moveTweener);
    EXPECT_EQ(ann1->moveTweener->Duration(), 2.0f);
    ASSERT_TRUE(ann1->RotateTweener);
    // The turn has a length of its own: the move takes the 2 seconds of the command and the turn
    // 1.
    EXPECT_EQ(ann1->RotateTweener->Duration(), 1.0f);
    EXPECT_EQ(ann1->GetEndMovePosition(), Vector3(2, 0, 1));
    // The look goal equals the move goal, so the actor faces the way it walks.
    EXPECT_EQ(ann1->GetEndLookAtPosition(), Vector3(2, 0, 1));
}

TEST_F(EventStage, ALookAtTakesTimeElseTheWaitElseAFifthOfASecond)
{
    ASSERT_NE(Scene(), nullptr);
    // Each case adds one key to the one before, so the three results show the order of precedence:
    // 0.2 by default, then Wait, then Time over Wait.
    struct Case {
        Block block;
        float seconds;
    };
    const std::vector<Case> cases{
        {{{Keys::Mode, "ActorLookAt"}, {Keys::Target, "Actor01"}, {Keys::Goal, "3,0,5"}}, 0.2f},
        {{{Keys::Mode, "ActorLookAt"}, {Keys::Target, "Actor01"}, {Keys::Goal, "3,0,5"}, {Keys::Wait, "1.5"}}, 1.5f},
        {{{Keys::Mode, "ActorLookAt"}, {Keys::Target, "Actor01"}, {Keys::Goal, "3,0,5"}, {Keys::Wait, "1.5"}, {Keys::Time, "0.7"}}, 0.7f},
    };
    for (const Case& c : cases) {
        // The mode is analysed directly, without executeScript, so the duration read below comes
        // from the mode's own reading of the block.
        runner->analyzeMode(c.block);
        ASSERT_TRUE(Actor(1)->RotateTweener);
        EXPECT_FLOAT_EQ(Actor(1)->RotateTweener->Duration(), c.seconds);
        // Ann stands at x 3 and looks at (3, 0, 5), so the direction is (0, 0, 5), straight along
        // z.
        EXPECT_EQ(Actor(1)->GetEndRotate(), Quaternion::LookRotation({0, 0, 5}));
    }
    EXPECT_TRUE(Actor(0)->GetEndLookAtPosition() == Vector3::Zero()) << "only the target turns";

    // Keep looking at the citizen's head, closing half the angle per frame by default.
    runner->analyzeMode({{Keys::Mode, "ActorLookKeep"}, {Keys::Target, "Actor00"}, {Keys::Goal, "Actor01"}});
    EXPECT_TRUE(Actor(0)->IsLookingKeep());
    EXPECT_EQ(Actor(0)->rotateTime, 0.5f);
    // A goal that names just the actor means the head, here 1.5 above Ann's slot.
    EXPECT_EQ(Actor(0)->GetLookTargetPosition(), Vector3(3, 1.5f, 0));
    // The same command without a goal ends the looking.
    runner->analyzeMode({{Keys::Mode, "ActorLookKeep"}, {Keys::Target, "Actor00"}});
    EXPECT_FALSE(Actor(0)->IsLookingKeep());

    runner->analyzeMode({{Keys::Mode, "ActorRotate"}, {Keys::Target, "Actor00"}, {Keys::Goal, "90"}});
    EXPECT_TRUE(Actor(0)->IsRotating());
    // ActorRotate reads its goal as an angle in degrees and takes half a second when no Time is
    // given.
    EXPECT_EQ(Actor(0)->maxRotateTime, 0.5f);
    EXPECT_NEAR(Quaternion::Angle(Actor(0)->GetEndRotate(), Quaternion::Euler(0, 90, 0)), 0.0f, 0.05f);
}

TEST_F(EventStage, AModeLackingWhatItReadsDoesNothingAndIsLogged)
{
    ASSERT_NE(Scene(), nullptr);
    // The capture has to exist before the commands run, or their warnings would be missed.
    const engine::Debug::Capture log;
    // "Actor" without a number names no slot, so the goal cannot be resolved. Nobody moves, not
    // even to the origin: Ann is still at x 3.
    Run({{Keys::Mode, "ActorMove,fix"}, {Keys::Goal, "Actor,FaceTarget"}});
    EXPECT_EQ(Actor(1)->GetTransform().Position(), Vector3(3, 0, 0));
    EXPECT_FALSE(Actor(1)->IsMoveEnable());
    // CameraShake reads two values from its goal and gets one here, so nothing of it is stored and
    // the shake time stays 0.
    Run({{Keys::Mode, "CameraShake"}, {Keys::Goal, "0.5"}, {Keys::Time, "1"}});
    EXPECT_EQ(EventData::ExEvent().shakeTime, 0.0f);
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Warning, "ActorMove"));
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Warning, "CameraShake"));
}

TEST_F(EventStage, CameraCommandsSetTheEventCamera)
{
    ASSERT_NE(Scene(), nullptr);
    EventData::ExpansionEvent& ex = EventData::ExEvent();
    Run({{Keys::Mode, "CameraMove"}, {Keys::Camera, "1"}, {Keys::Goal, "5,1,0"}, {Keys::Time, "0"}});
    EXPECT_TRUE(ex.cameraMoving[1]);
    // The goal is stored as the end position of camera 1. The flags are indexed by the camera's
    // place in the list.
    EXPECT_EQ(ex.endCameraPosition[1], Vector3(5, 1, 0));
    EXPECT_TRUE(ex.ForceReadSkip) << "the runner goes on in the next frame";
    // Cleared by hand, so that the next check shows whether the refused command sets it again.
    ex.ForceReadSkip = false;
    Run({{Keys::Mode, "CameraMove"}, {Keys::Camera, "9"}, {Keys::Goal, "5,1,0"}, {Keys::Time, "0"}});
    EXPECT_FALSE(ex.ForceReadSkip) << "a camera outside the list does nothing";
    // The refused camera 9 must not make the array grow past the four cameras of the scene.
    EXPECT_EQ(ex.cameraMoving.size(), 4u);

    Run({{Keys::Mode, "CameraLookKeep"}, {Keys::Goal, "Actor01,HeadEffect"}, {Keys::Time, "0.4"}});
    // An actor as goal makes the camera follow that actor, and Time becomes the smoothing time of
    // the following.
    EXPECT_TRUE(ex.actorSet);
    EXPECT_TRUE(ex.IsCameraLookKeepEnable);
    EXPECT_EQ(ex.smoothCameraFollowTime, 0.4f);
    // The word after the comma switches automatic looking off. The goal is now a fixed point, so
    // the actor of the previous command is let go.
    Run({{Keys::Mode, "CameraLookAt,false"}, {Keys::Goal, "1,2,3"}});
    EXPECT_FALSE(ex.IsAutoLookEnable);
    EXPECT_FALSE(ex.actorSet);
    EXPECT_EQ(ex.targetPosition, Vector3(1, 2, 3));
    Run({{Keys::Mode, "CameraShake"}, {Keys::Goal, "0.5,0.2"}, {Keys::Time, "1"}});
    EXPECT_EQ(ex.shakeMaxPower, 0.5f);
    EXPECT_EQ(ex.shakeTime, 1.0f);

    // Position and field of view are both spoiled first, so that CameraInit has something to
    // restore. The expected values are those the camera was created with.
    Cam(2)->GetTransform().SetPosition({7, 7, 7});
    Cam(2)->FieldOfView = 20;
    Run({{Keys::Mode, "CameraInit"}, {Keys::Goal, "2"}});
    EXPECT_EQ(Cam(2)->GetTransform().Position(), Vector3(0, 2, -8));
    EXPECT_EQ(Cam(2)->FieldOfView, 60.0f);
    // The goal reads "from, to": camera 3 takes the starting place of camera 0 at z -4.
    Run({{Keys::Mode, "CameraCopy"}, {Keys::Goal, "0,3"}});
    EXPECT_EQ(Cam(3)->GetTransform().Position(), Vector3(0, 2, -4));
    // Index 4 is one past the last camera. No result is checked; the command just has to get
    // through without touching anything outside the list.
    Run({{Keys::Mode, "CameraInit"}, {Keys::Goal, "4"}});
    // The goal gives camera and angle, Time the length of the change. The values are stored per
    // camera, so changing one leaves the others as they are.
    Run({{Keys::Mode, "FovSet"}, {Keys::Goal, "3,30"}, {Keys::Time, "2"}});
    EXPECT_EQ(ex.ExFov[3].GoalFov, 30.0f);
    EXPECT_EQ(ex.ExFov[3].AllChangeTime, 2.0f);
    Run({{Keys::Mode, "FovSet"}, {Keys::Goal, "4,30"}});
    Run({{Keys::Mode, "FovInit"}, {Keys::Goal, "3"}});
    // FovInit sets the goal back to 60, the same value CameraInit restored on camera 2.
    EXPECT_EQ(ex.ExFov[3].GoalFov, 60.0f);
}

TEST_F(EventStage, TheTimelineStopsAndRestartsAtATime)
{
    ASSERT_NE(Scene(), nullptr);
    engine::Animation* timeline = runner->AnimationData();
    Run({{Keys::Play, "Talk"}});
    // A time inside the clip, so that the timeline is really running when it is stopped.
    timeline->GetState("Talk")->Time = 3.0f;
    Run({{Keys::Mode, "SceneTimeStop"}});
    EXPECT_FALSE(timeline->IsPlaying());
    Run({{Keys::Mode, "SceneTimeRestart"}, {Keys::Time, "5"}});
    EXPECT_TRUE(timeline->IsPlaying());
    // Restarting also has to clear the stopping flag, not just play the clip again.
    EXPECT_FALSE(EventData::ExEvent().IsSceneTimeStopping);
    // Ignore and Conform set and clear one flag, separately from stopping and restarting.
    Run({{Keys::Mode, "SceneTimeIgnore"}});
    EXPECT_TRUE(EventData::ExEvent().IsSceneTimeIgnore);
    Run({{Keys::Mode, "SceneTimeConform"}});
    EXPECT_FALSE(EventData::ExEvent().IsSceneTimeIgnore);
}

TEST_F(EventStage, PropsArePlacedTurnedAndDeletedByKey)
{
    ASSERT_NE(Scene(), nullptr);
    // The mode's fields are the prefab's path and the key under which the prop is found again by
    // later commands.
    Run({{Keys::Mode, "ObjSetPrefab,Item/ItemS,dish"}, {Keys::Goal, "MarkerSide"}});
    EventData::EventObject* dish = runner->getEventObject("dish");
    ASSERT_NE(dish, nullptr);
    ASSERT_TRUE(dish->Obj);
    // The prop hangs below the scene's root and so belongs to the scene it was placed by.
    EXPECT_EQ(dish->Obj->Parent(), root);
    EXPECT_EQ(dish->Obj->GetTransform().Position(), Vector3(2, 0, 1));
    // The dish is at (2, 0, 1) and the goal at (5, 3, 1). The height is ignored, which leaves the
    // direction +x, a quarter turn of 90 degrees.
    Run({{Keys::Mode, "ObjLookAt,dish"}, {Keys::Goal, "5,3,1"}});
    EXPECT_NEAR(Quaternion::Angle(dish->Obj->GetTransform().Rotation(), Quaternion::Euler(0, 90, 0)), 0.0f, 0.05f);
    // Straight above: unturned.
    dish->setlookPosition({2, 9, 1});
    EXPECT_EQ(dish->Obj->GetTransform().Rotation(), Quaternion::Identity());

    // A reference of its own, since the prop's entry is gone after the deletion and could no
    // longer be asked for its object.
    const engine::Ref<engine::GameObject> shown(dish->Obj.Get());
    // Neither a missing key nor an unknown one may delete anything; the dish has to survive both.
    Run({{Keys::Mode, "ObjDelete"}});
    Run({{Keys::Mode, "ObjDelete,nothing"}});
    EXPECT_NE(runner->getEventObject("dish"), nullptr);
    Run({{Keys::Mode, "ObjDelete,dish"}});
    EXPECT_EQ(runner->getEventObject("dish"), nullptr);
    ASSERT_TRUE(shown);
    // Destruction is requested at once but carried out later, which is why the object can still be
    // read here.
    EXPECT_TRUE(shown->IsDestroyRequested());

    // Names that leave the resource folders, empty names and the kind None make nothing.
    Run({{Keys::Mode, "ObjSetPrefab,../Prefab/Item/ItemS,escape"}});
    // The entry is made under its key, but it has no object. Code that fetches a prop must
    // therefore test Obj as well as the entry.
    ASSERT_NE(runner->getEventObject("escape"), nullptr);
    EXPECT_FALSE(runner->getEventObject("escape")->Obj);
    Run({{Keys::Mode, "ObjSetPrefab,,empty"}});
    // With an empty prefab name not even the entry is made, unlike the refused path above.
    EXPECT_EQ(runner->getEventObject("empty"), nullptr);
    Run({{Keys::Mode, "ObjSetPrefab,Item/ItemS"}});
    // Built directly, because the kind None is tried here without a script command.
    EventData::EventObject none(ObjType::None, "Item/ItemS", &root->GetTransform(), {}, {1, 0, 0}, true);
    EXPECT_FALSE(none.Obj);
}

TEST_F(EventStage, AnItemPropTurnsOnlyWhenLaterToldAndAFurnitureIdIsAnInteriorProp)
{
    ASSERT_NE(Scene(), nullptr);
    // The item's row has to exist before the command, which reads from it what kind of prop to
    // make.
    testing::AddBagItemRow(9701, {{"type", "Food"}, {"size", "S"}});
    Master::AddInteriorRecord(testing::ReadRow<MasterInterior>(
        {{"item_id", "9702"}, {"prefab", "chair"}, {"category", "Tabletop"}, {"date", "d"}}));
    // Item 9702 needs both rows: the interior record gives its prefab, and the type Interior in
    // the bag row makes it an interior prop.
    testing::AddBagItemRow(9702, {{"type", "Interior"}});

    Run({{Keys::Mode, "ObjSetItem,9701,cake,MarkerCenter"}, {Keys::Goal, "MarkerSide"}});
    EventData::EventObject* cake = runner->getEventObject("cake");
    ASSERT_NE(cake, nullptr);
    EXPECT_EQ(cake->GetEventObjectType(), ObjType::Item);
    ASSERT_TRUE(cake->Obj);
    EXPECT_EQ(cake->Obj->Tag(), "MapItem");
    // The command names MarkerCenter as a fourth field, yet the cake is not turned when it is
    // placed.
    EXPECT_FALSE(cake->autoRotate);
    EXPECT_EQ(cake->Obj->GetTransform().Rotation(), Quaternion::Identity());
    // The cake stands at (2, 0, 1), so a goal at z 5 lies straight ahead and needs no turn, while
    // the goal at z -5 lies behind it and needs 180 degrees.
    Run({{Keys::Mode, "ObjLookAt,cake"}, {Keys::Goal, "2,0,5"}});
    EXPECT_NEAR(Quaternion::Angle(cake->Obj->GetTransform().Rotation(), Quaternion::Identity()), 0.0f, 0.05f);
    Run({{Keys::Mode, "ObjLookAt,cake"}, {Keys::Goal, "2,0,-5"}});
    EXPECT_NEAR(Quaternion::Angle(cake->Obj->GetTransform().Rotation(), Quaternion::Euler(0, 180, 0)), 0.0f, 0.05f);

    Run({{Keys::Mode, "ObjSetItem,9702,chair"}, {Keys::Goal, "MarkerSide"}});
    EventData::EventObject* chair = runner->getEventObject("chair");
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(chair->GetEventObjectType(), ObjType::Interior);
    EXPECT_EQ(chair->objName, "chair");

    Run({{Keys::Mode, "ObjSetItem,99x,bad"}});
    // The whole text has to be a number: "99x" is not read as 99. The entry exists without an
    // object.
    EXPECT_FALSE(runner->getEventObject("bad")->Obj) << "no decimal id";
}

} // namespace
} // namespace kingdom::event_data_stage_test

namespace kingdom::event_data_stage_test {
namespace {

// The test event: the player walks to the side marker under the camera's eye, a gift comes and goes.
TEST_F(EventStage, TheTestEventMovesItsActorAndCameraAndPlacesAPropByScript)
{
    // Unlike the other tests this one loads a scene prefab with its own script and lets it run
    // frame by frame.
    engine::GameObject* scene = engine::SceneLoader::Instantiate("Prefab/Event/evtTest");
    ASSERT_NE(scene, nullptr);
    engine::Ref<EventData> test(scene->GetComponent<EventData>());
    ASSERT_TRUE(test);
    EventActor* pc = test->Actor3[0].Get();
    ASSERT_NE(pc, nullptr);
    engine::GameObject* side = scene->FindChild("MarkerSide");
    bool sawGift = false;
    bool looked = false;
    // Allows at most 200 frames of 0.1, that is 20 seconds, so a stuck script fails the test and
    // does not hang it. The reference is tested in each round because the scene can end and go
    // away during a frame.
    for (int i = 0; i < 200 && test && pc->GetTransform().Position() != side->GetTransform().Position(); ++i) {
        Frame(0.1f);
        // The gift and the look are there for part of the time, so each sighting is remembered;
        // asking after the loop could come too late.
        sawGift = sawGift || (test && test->getEventObject("gift"));
        looked = looked || EventData::ExEvent().IsCameraLookKeepEnable;
    }
    ASSERT_TRUE(test);
    EXPECT_EQ(pc->GetTransform().Position(), side->GetTransform().Position());
    EXPECT_TRUE(looked) << "the camera keeps looking at the player";
    EXPECT_EQ(test->CurrentCamera(), test->Cameras[0].Get());
    // The gift may still be there when the walk ends, so the script gets up to 30 more frames, 3
    // seconds, to take it away.
    for (int i = 0; i < 30 && test && test->getEventObject("gift"); ++i) {
        Frame(0.1f);
        sawGift = true;
    }
    EXPECT_TRUE(sawGift);
    ASSERT_TRUE(test);
    EXPECT_EQ(test->getEventObject("gift"), nullptr) << "deleted again";
}

} // namespace
} // namespace kingdom::event_data_stage_test

namespace kingdom::event_data_stage_test {
namespace {

// A dish is set on a dinner table that already holds food: the table's own marker hides until the end.
TEST_F(EventStage, ADishOnAFullDinnerTableHidesTheTablesMarkerUntilTheEnd)
{
    // This test builds its own field, so the existing root is removed first, and one frame is run
    // to let the destruction happen.
    engine::Destroy(&AbstractRoot::Find()->GetGameObject());
    Frame(0.1f);
    engine::GameObject* field = engine::GameObject::Create("field");
    field->SetTag("Field");
    // This child carries the name that goals use, while the tagged object below is the real table.
    // The two are matched by their place, (4, 4) on the ground.
    engine::GameObject::Create("DinnerTable3", field)->GetTransform().SetPosition({4, 0, 4});
    engine::GameObject* tableObject = engine::GameObject::Create("Table");
    tableObject->SetTag("Table");
    tableObject->GetTransform().SetPosition({4, 0.0005f, 4});
    // The child "1" is the table's place for an item, 0.8 high. It is the marker that is hidden
    // later.
    engine::GameObject* marker = engine::GameObject::Create("1", tableObject);
    marker->GetTransform().SetPosition({4, 0.8f, 4});
    auto* controller = engine::GameObject::Create("AreaController")->AddComponent<AreaController>();
    // Initialize goes over the tagged objects and gives the table its zone, so the table and its
    // marker must exist before it.
    controller->Initialize();
    auto* table = tableObject->GetComponent<ZoneTable>();
    ASSERT_NE(table, nullptr) << "the controller gives the table its zone";
    const GamePoint at(WorldData::LoadCurrentAreaName(), {4, 0.8f, 4}, {});
    // Food dropped exactly at the marker makes the table full, which the next check confirms
    // before the event starts.
    ASSERT_NE(WorldData::DropData()->Drop(nullptr, &at, 9701, DropData::Kind::Food), nullptr);
    ASSERT_TRUE(WorldData::DropData()->IsPutFood(table->ItemPoint()));

    ASSERT_NE(Scene(), nullptr);
    testing::AddBagItemRow(9701, {{"type", "Food"}, {"size", "S"}});
    // The goal is the place for the item at height 0.8, not the ground position of the object with
    // that name.
    ExpectNear(Goal("DinnerTable3"), {4, 0.8f, 4});
    // There is no fourth table here, so the goal falls back to the origin.
    ExpectNear(Goal("DinnerTable4"), Vector3::Zero());
    Run({{Keys::Mode, "ObjSetItem,9701,dish"}, {Keys::Goal, "DinnerTable3"}});
    EventData::EventObject* dish = runner->getEventObject("dish");
    ASSERT_NE(dish, nullptr);
    ASSERT_TRUE(dish->Obj);
    EXPECT_EQ(dish->Obj->GetTransform().Position(), Vector3(4, 0.8f, 4));
    // The marker gives way to the dish, which stands at the same point.
    EXPECT_FALSE(marker->ActiveSelf());
    // The hidden marker is remembered by the event; without this entry the end of the event could
    // not show it again.
    ASSERT_EQ(EventDataTestAccess::HiddenForTheEvent(*runner).size(), 1u);
    Run({{Keys::End, "true"}});
    EXPECT_TRUE(marker->ActiveSelf()) << "shown again when the event ends";
}

} // namespace
} // namespace kingdom::event_data_stage_test
