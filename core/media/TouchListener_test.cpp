// Tests of the touch listener: taps left to the UI, touches sent to scene objects, the joystick's start and drag-off rule, battles and dungeons, the end of a touch walk, the double tap and the mouse.
#include "core/media/TouchListener.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "field/actors/Human.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/NavMeshSurface.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "testing/AnimalTestAccess.h"
#include "testing/AreaRootFixture.h"
#include "ui/framework/controls/VirtualJoyStick.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::touch_listener_test {
namespace {

using Phase = engine::TouchPhase;
using Touch = engine::Input::Touch;

// Records the "touchEvent" messages its object receives.
class TouchSpy : public engine::Component {
public:
    std::string_view TypeName() const override { return "TouchSpy"; }
    // A "touchEvent" counts as handled even when its argument is not a TouchData; it is then just
    // not recorded. Other names go on to the base class.
    bool HandleMessage(std::string_view name, const std::any& argument) override
    {
        if (name == "touchEvent") {
            // The pointer form of any_cast gives null for another type instead of throwing, so a
            // wrong argument shows up as a missing record.
            if (const auto* touch = std::any_cast<engine::TouchData>(&argument)) {
                received.push_back(*touch);
            }
            return true;
        }
        return Component::HandleMessage(name, argument);
    }
    // Kept in the order of arrival. Tests clear it to drop the touches of their preparing steps.
    std::vector<engine::TouchData> received;
};

// Builds one scene for all the tests: a button under the screen's center on the UI side, and on
// the field side a ground with the spy, a camera with the listener and the player's actor. A test
// sends samples through Finger and then reads the stick, the spy or the actor's agent.
class TouchListenerTest : public testing::AreaRootFixture {
protected:
    void SetUp() override
    {
        AreaRootFixture::SetUp();
        // Input and platform are static state that outlives a test, so both are set here and again
        // in TearDown.
        engine::Input::Reset();
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        area->AddMainPanel();
        stick = area->MainPanel()->JoyStick();
        ASSERT_NE(stick, nullptr);
        // A button in the middle of the screen.
        engine::GameObject* button = engine::GameObject::Create("Button", &root->GetGameObject());
        // OnUI looks for this layer alone; on another layer the button would count as free field.
        button->SetLayer(static_cast<int>(WorldData::Layer::Widget));
        button->GetTransform().SetLocalScale({1, 1, 1});
        button->GetTransform().SetLocalPosition({0, 0, 0});
        // A fifth of the screen's height across, whatever scale the root has.
        const float across = 0.4f * root->Camera()->OrthographicSize / root->GetTransform().LossyScale().y;
        // An orthographic size is half the height in view. With a size of 5 the view is 10 units
        // high and 0.4 * 5 = 2 is a fifth of it; dividing by the root's scale cancels the scale
        // the button inherits.
        button->AddComponent<engine::BoxCollider>()->SetSize({across, across, 1});
        // The field: walkable ground in front of a camera looking down at 45 degrees.
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        // The box is 1 high, so its center at -0.5 puts its top face at y = 0, level with the
        // walkable mesh below.
        ground->GetTransform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({400, 1, 400});
        spy = ground->AddComponent<TouchSpy>();
        engine::GameObject* eye = engine::GameObject::Create("FieldCamera");
        // From 10 up and 10 back, a pitch of 45 degrees aims the middle of the view at the world's
        // origin, well inside the ground.
        eye->GetTransform().SetPosition({0, 10, -10});
        eye->GetTransform().SetEulerAngles({45, 0, 0});
        eye->AddComponent<engine::Camera>()->OrthographicSize = 5;
        listener = eye->AddComponent<TouchListener>();
        // The player's actor, walking on its own mesh.
        engine::SceneLoader::Create(nlohmann::ordered_json::parse(R"({"name": "Mesh", "components": [{"type": "NavMeshSurface",
            "fields": {"areas": [{"name": "Walkable", "index": 0}],
            "polygons": [{"area": 0, "points": [[-50, 0, -50], [50, 0, -50], [50, 0, 50], [-50, 0, 50]]}]}}]})"));
        engine::GameObject* body = engine::GameObject::Create("player");
        body->SetLayer(static_cast<int>(WorldData::Layer::IgnoreRaycast));
        body->AddComponent<engine::NavMeshAgent>();
        actor = body->AddComponent<Human>();
        // The actor shows the same player data whose Dungeon flag a test sets and clears.
        actor->UpdateAnimalData(WorldData::PlayerData());
        actor->initializeAnimalModel(); // a model with nothing to load
        AnimalTestAccess::SetInitialized(*actor, true);
        actor->ChangeAreaState();
        Frames(1, 0.02f);
        center = {engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f};
        // A point of the field that no widget covers, with room to drag around it.
        offUI = {-1, -1};
        // A negative x means that nothing is found yet. Both loops check it, so the search ends at
        // the first free point, going through each row from left to right in steps of 5 percent of
        // the screen.
        for (float fy = 0.3f; fy <= 0.8f && offUI.x < 0; fy += 0.05f) {
            for (float fx = 0.2f; fx <= 0.8f && offUI.x < 0; fx += 0.05f) {
                const engine::Vector2 at(engine::Screen::Width() * fx, engine::Screen::Height() * fy);
                // The second probe is the point where the walk test's drag ends, 60 pixels right
                // and up. Only the two ends are probed, not the way between them.
                if (!OnUI(at) && !OnUI({at.x + 60, at.y + 60})) {
                    offUI = at;
                }
            }
        }
        ASSERT_GE(offUI.x, 0.0f) << "the HUD leaves some of the field free";
    }
    void TearDown() override
    {
        // The actor goes before the kingdom it shows.
        engine::DestroyImmediate(&actor->GetGameObject());
        engine::Input::Reset();
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        AreaRootFixture::TearDown();
    }
    // One frame with the first finger where given.
    void Finger(engine::Vector2 at, Phase phase, int32_t taps = 1)
    {
        engine::Input::SetTouches({Touch{0, at, phase, taps}});
        Frames(1, 0.02f);
        // The touch is taken away after its frame, so that later frames do not see the same sample
        // again. Successive calls use finger 0 and so form one gesture.
        engine::Input::SetTouches({});
    }
    // Casts through the root's camera, which shows the widgets, and not through the field camera
    // that carries the listener.
    bool OnUI(engine::Vector2 at) const
    {
        const engine::Camera::Ray ray = root->Camera()->ScreenPointToRay({at.x, at.y, 0});
        // The mask has one bit for each layer, so the layer's number is shifted into place: a
        // layer 3 would give 1u << 3 = 8.
        return engine::Physics::Raycast(ray.origin, ray.direction, std::numeric_limits<float>::infinity(),
                                        1u << static_cast<uint32_t>(WorldData::Layer::Widget))
            .has_value();
    }

    // These pointers are borrowed from objects of the scene and are set anew in SetUp for each
    // test.
    VirtualJoyStick* stick = nullptr;
    TouchSpy* spy = nullptr;
    TouchListener* listener = nullptr;
    Human* actor = nullptr;
    // Both are in screen pixels: center lies on the button, offUI on free field.
    engine::Vector2 center, offUI;
};

// The stored start is what a later drag is measured from, so it must be kept even though neither
// the stick nor the ground reacts to this touch.
TEST_F(TouchListenerTest, ATapOnAButtonStaysWithTheUIAndOnlyStoresTheStart)
{
    ASSERT_TRUE(OnUI(center));
    Finger(center, Phase::Began);
    EXPECT_TRUE(spy->received.empty());
    EXPECT_FALSE(stick->IsActive());
    EXPECT_EQ(listener->OldPos(), engine::Vector3(center.x, center.y, 0));
}

TEST_F(TouchListenerTest, ATouchOffTheUIShowsTheStickAtOnceAndReachesTheGround)
{
    ASSERT_FALSE(OnUI(offUI));
    Finger(offUI, Phase::Began);
    EXPECT_TRUE(stick->IsActive());
    // Asserted rather than expected, because the next lines read element 0.
    ASSERT_EQ(spy->received.size(), 1u);
    EXPECT_EQ(spy->received[0].phase, Phase::Began);
    EXPECT_EQ(spy->received[0].position, offUI);
}

// The distance counts from where the finger went down, not from the last sample: the third sample
// is 41 pixels from the start but only 11 from the second, and still starts the stick.
TEST_F(TouchListenerTest, ADragOffAWidgetStartsTheStickOnlyBeyondFortyPixels)
{
    Finger(center, Phase::Began);
    Finger({center.x + 30, center.y}, Phase::Moved);
    EXPECT_FALSE(stick->IsActive()) << "within 40 pixels";
    Finger({center.x + 41, center.y}, Phase::Moved);
    EXPECT_TRUE(stick->IsActive());
}

// The flag silences the stick alone; the ground still gets its message. Repeating the same touch
// with the flag cleared shows that the flag, and not the place, kept the stick hidden.
TEST_F(TouchListenerTest, InABattleOrADungeonPartyTheStickNeverReactsButTapsStillLand)
{
    HumanData* player = WorldData::PlayerData();
    player->setBasicFlags(static_cast<uint32_t>(AnimalData::animalFlags::Dungeon));
    Finger(offUI, Phase::Began);
    EXPECT_FALSE(stick->IsActive());
    EXPECT_EQ(spy->received.size(), 1u);
    player->clrBasicFlags(static_cast<uint32_t>(AnimalData::animalFlags::Dungeon));
    Finger(offUI, Phase::Began);
    EXPECT_TRUE(stick->IsActive());
}

// The player walks where the finger drags the knob, and stops when it lets go.
TEST_F(TouchListenerTest, ADraggedTouchWalksThePlayerAndEndedStopsIt)
{
    Finger(offUI, Phase::Began);
    ASSERT_TRUE(stick->IsActive());
    // Taken before the drag, since the frame that Finger runs may already move the actor.
    const engine::Vector3 start = actor->GetTransform().Position();
    Finger({offUI.x + 60, offUI.y + 60}, Phase::Moved);
    ASSERT_TRUE(stick->IsMoving());
    // The knob points up and right: the walk heads ahead of the camera and to its right.
    const engine::Vector3 goal = actor->Agent()->Destination();
    EXPECT_GT(goal.x, start.x) << "to the camera's right";
    EXPECT_GT(goal.z, start.z) << "ahead of the camera";
    EXPECT_NEAR(goal.y, start.y, 1e-4f) << "on the ground";
    Finger({offUI.x + 60, offUI.y + 60}, Phase::Ended);
    EXPECT_EQ(actor->Agent()->Destination(), actor->GetTransform().Position()) << "the touch walk ends where it stands";
}

TEST_F(TouchListenerTest, ADoubleTapHidesTheStickAndSendsNoTouch)
{
    Finger(offUI, Phase::Began);
    ASSERT_TRUE(stick->IsActive());
    // Drops the message of the first touch, so that the check below speaks of the double tap
    // alone.
    spy->received.clear();
    // The tap count of 2 is what makes this sample a double tap; with 1 it would be a plain
    // release.
    Finger(offUI, Phase::Ended, 2);
    EXPECT_FALSE(stick->IsActive());
    EXPECT_TRUE(spy->received.empty());
}

// Five frames give four phases: the three held ones Began, Moved and Moved, though the mouse stays
// in place, the first released one Ended, and the second nothing.
TEST_F(TouchListenerTest, AHeldMouseIsMovedEveryFrameAndTapsNeverDouble)
{
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxEditor);
    const engine::Vector3 at(offUI.x, offUI.y, 0);
    // Unlike the touches of Finger, the mouse state stays set from frame to frame until it is
    // changed.
    engine::Input::SetMouse(at, true);
    Frames(3, 0.02f);
    engine::Input::SetMouse(at, false);
    Frames(2, 0.02f);
    std::vector<Phase> phases;
    for (const engine::TouchData& t : spy->received) {
        phases.push_back(t.phase);
    }
    EXPECT_EQ(phases, (std::vector<Phase>{Phase::Began, Phase::Moved, Phase::Moved, Phase::Ended}));
    // A finger's double tap means nothing on the desktop.
    spy->received.clear();
    Finger(offUI, Phase::Ended, 2);
    EXPECT_TRUE(spy->received.empty());
}

TEST_F(TouchListenerTest, TheWalkTargetFollowsTheCameraOnTheGround)
{
    const engine::Vector3 from(1, 0, 1);
    // A camera turned 90 degrees: ahead is +x, its right is -z.
    const engine::Quaternion turned = engine::Quaternion::Euler(30, 90, 0);
    // The pitch of 30 degrees makes this about (0.87, -0.5, 0). The target ahead is still expected
    // at x = 2, a full unit from x = 1, so the height must be dropped and the rest brought back to
    // length 1.
    const engine::Vector3 f = turned * engine::Vector3::Forward();
    const engine::Vector3 r = turned * engine::Vector3::Right();
    // Right is (0, 0, -1) here, so a full knob to the right leads from (1, 0, 1) to (1, 0, 0).
    const engine::Vector3 right = TouchListener::WalkTarget(from, f, r, {1, 0});
    EXPECT_NEAR(right.x, 1.0f, 1e-5f);
    EXPECT_NEAR(right.z, 0.0f, 1e-5f);
    const engine::Vector3 ahead = TouchListener::WalkTarget(from, f, r, {0, 1});
    EXPECT_NEAR(ahead.x, 2.0f, 1e-5f);
    EXPECT_NEAR(ahead.y, 0.0f, 1e-5f);
    EXPECT_NEAR(ahead.z, 1.0f, 1e-5f);
    // Straight down: no ahead, and no NaN.
    const engine::Quaternion down = engine::Quaternion::Euler(90, 0, 0);
    const engine::Vector3 still =
        TouchListener::WalkTarget(from, down * engine::Vector3::Forward(), down * engine::Vector3::Right(), {0, 1});
    EXPECT_FALSE(std::isnan(still.x) || std::isnan(still.y) || std::isnan(still.z));
    // Looking straight down, rounding can leave a tiny horizontal part. Stretched to length 1 it
    // would put the target a whole unit away, which this check would catch.
    EXPECT_NEAR(engine::Vector3::Distance(still, from), 0.0f, 1e-3f);
}

} // namespace
} // namespace kingdom::touch_listener_test
