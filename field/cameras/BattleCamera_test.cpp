// The battle camera: the defaults, the command view by the lock-on, the attack swing and its pair toggling, the choice of the pair, the camera marker's field of view and the shake's length.
#include "field/cameras/BattleCamera.h"

#include <functional>

#include <gtest/gtest.h>

#include "battle/BattleScreen.h"
#include "field/FieldComponents.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/WidgetComponents.h"

namespace kingdom::battle_camera_test {
namespace {

using State = BattleCamera::State;

// A battle screen that reports a lock-on target by its location and position only.
class LockOnScreen : public BattleScreen {
public:
    // The null member means the camera can learn about the target only from the three fields
    // below; the empty overrides let the class be instantiated.
    BattleMember* LockOnTarget() const override { return nullptr; }
    bool IsLockOnTarget() const override { return isSet; }
    int32_t LockOnTargetLocation() const override { return location; }
    engine::Vector3 LockOnTargetPosition() const override { return position; }
    void SetLockOnTarget(BattleMember*) override {}
    void ResetLockOnTarget() override {}
    bool isShowAttackMenu() const override { return false; }
    void AddDamageCell(BattleMember&, int32_t, bool, DamageType) override {}
    void CreateSkillCamera(SkillCameraType, BattleMember&) override {}
    void RemoveSkillCamera() override {}
    bool HasBattleCamera() const override { return true; }
    void SetCameraTargetPosition(const engine::Vector3&) override {}
    void SetAttackState(int32_t, bool) override {}
    void StartShake(float, float) override {}
    void WaitSecondsAndRun(float, std::function<void()>) override {}
    void EndCombo() override {}

    // Independent of the location, so a test can report a target that is set and yet has no column
    // (true with 12).
    bool isSet = false;
    int32_t location = 12;
    engine::Vector3 position;
};

class BattleCameraTest : public ::testing::Test {
protected:
    static constexpr int32_t Seed = 181;

    void SetUp() override
    {
        // SetAttackState draws at random within a pair, so a fixed seed makes every run pick the
        // same views.
        engine::Random::InitState(Seed);
        // The runtime has to exist before the first GameObject::Create and is built anew for each
        // test, so no objects carry over between tests.
        runtime.emplace();
        mainCamera = engine::GameObject::Create("Main")->AddComponent<engine::Camera>();
        // Differs from the battle camera's own 60, so the marker test can tell a field of view
        // taken from the main camera.
        mainCamera->FieldOfView = 45;
        engine::GameObject* holder = engine::GameObject::Create("BattleCamera");
        // The battle camera works on the Camera of its own object, so that component is added
        // first.
        holder->AddComponent<engine::Camera>();
        camera = holder->AddComponent<BattleCamera>();
    }
    void TearDown() override
    {
        // Ends the runtime before the fixture goes; the raw camera pointers must not be used after
        // this.
        runtime.reset();
        if (HasFailure()) {
            std::cout << "random seed " << Seed << "\n";
        }
    }

    std::optional<engine::Runtime> runtime;
    engine::Camera* mainCamera = nullptr;
    BattleCamera* camera = nullptr;
};

TEST_F(BattleCameraTest, DefaultsKeepTheLockOnOffsetsAsTheyAre)
{
    EXPECT_EQ(camera->lockOnRightCameraPosition, engine::Vector3(0, 4, -5));
    EXPECT_EQ(camera->lockOnCenterCameraPosition, engine::Vector3(3.5f, 4, -5));
    EXPECT_EQ(camera->lockOnLeftCameraPosition, engine::Vector3(-3.5f, 4, -5));
    // These defaults set the pace the swing test counts on: from 300 to 200 in 20 seconds is 5
    // degrees a second.
    EXPECT_EQ(camera->shortAttack1.RotationStartAngle, 300);
    EXPECT_EQ(camera->shortAttack1.Duration, 20);
    // A null screen is accepted: the camera then has no lock-on to ask for and still starts in the
    // command view.
    camera->Initialize(nullptr, mainCamera);
    EXPECT_TRUE(camera->CameraEnabled());
    EXPECT_EQ(camera->CurrentState(), State::Command);
}

TEST_F(BattleCameraTest, TheAreaAndDungeonTemplatesMakeABattleCamera)
{
    // Both registrations come before Instantiate, so that the component types named in the
    // templates are known when they are built.
    engine::RegisterWidgetComponents();
    RegisterFieldComponents();
    for (const char* name : {"Prefab/Camera/AreaBattleCamera", "Prefab/Camera/DungeonBattleCamera"}) {
        engine::GameObject* made = engine::SceneLoader::Instantiate(name);
        // ASSERT rather than EXPECT, because the following lines dereference the result.
        ASSERT_NE(made, nullptr) << name;
        ASSERT_NE(made->GetComponent<engine::Camera>(), nullptr) << name;
        BattleCamera* own = made->GetComponent<BattleCamera>();
        ASSERT_NE(own, nullptr) << name;
        own->Initialize(nullptr, mainCamera);
        EXPECT_EQ(own->CurrentState(), State::Command);
    }
}

TEST_F(BattleCameraTest, TheSwingFallsFiveDegreesASecondAndTogglesAtItsEnd)
{
    camera->Initialize(nullptr, mainCamera);
    camera->SetAttackState(0, false);
    // Either view may be drawn, so the test remembers which one and later only asks for a change
    // away from it.
    ASSERT_TRUE(camera->CurrentState() == State::Attack1 || camera->CurrentState() == State::Attack2);
    const State first = camera->CurrentState();
    // Location 6 would choose the middle pair if the pattern were not kept, so an unchanged state
    // shows that the flag wins over the location.
    camera->SetAttackState(6, true); // kept: the pattern stays
    EXPECT_EQ(camera->CurrentState(), first);
    float angle = camera->Angle();
    EXPECT_GE(angle, 200);
    EXPECT_LE(angle, 300);
    // At 5 degrees a second the longest swing, 300 to 200, takes 20 steps; the limit of 30 ends
    // the loop even if the view never toggles.
    for (int second = 0; second < 30 && camera->CurrentState() == first; ++second) {
        runtime->Step(1.0f);
        // After a toggle the angle belongs to the other view, so the fall is compared only while
        // the view is the same: 300 must become 295, and nothing may drop below 200.
        if (camera->CurrentState() == first) {
            EXPECT_NEAR(camera->Angle(), std::max(200.0f, angle - 5.0f), 1e-3f);
            angle = camera->Angle();
        }
    }
    EXPECT_NE(camera->CurrentState(), first) << "the pair toggles at 200";
    // The step that toggles leaves the new view exactly at its start; its own swing begins with
    // the next frame.
    EXPECT_EQ(camera->Angle(), 300) << "the other view starts at its start angle";
}

TEST_F(BattleCameraTest, EqualAnglesKeepZeroAndToggleEveryFrameOnlyAtZero)
{
    camera->Initialize(nullptr, mainCamera);
    // Both views of the pair are changed, since the draw may pick either and the toggle leads to
    // the other.
    for (BattleCamera::battleCameraState* v : {&camera->shortAttack1, &camera->shortAttack2}) {
        v->RotationStartAngle = 90;
        v->RotationEndAngle = 90;
    }
    camera->SetAttackState(1, false);
    const State first = camera->CurrentState();
    runtime->Step(0.1f);
    // With no distance between start and end the angle stays 0 instead of taking the start value
    // 90, so it never meets the end at 90.
    EXPECT_EQ(camera->Angle(), 0);
    EXPECT_EQ(camera->CurrentState(), first) << "90/90 never reaches its end";
    // Changed without a new SetAttackState: the running view must read its angles each frame. The
    // angle of 0 now equals the end, so each step toggles.
    for (BattleCamera::battleCameraState* v : {&camera->shortAttack1, &camera->shortAttack2}) {
        v->RotationStartAngle = 0;
        v->RotationEndAngle = 0;
    }
    runtime->Step(0.1f);
    const State second = camera->CurrentState();
    EXPECT_NE(second, first);
    runtime->Step(0.1f);
    EXPECT_EQ(camera->CurrentState(), first) << "0/0 toggles every frame";
}

TEST_F(BattleCameraTest, TheAttackersRowChoosesThePair)
{
    camera->Initialize(nullptr, mainCamera);
    struct Case {
        int32_t location;
        State a, b;
    };
    // The cases sit at the edges of the rows: 6 and 8 bound the middle row, 9 and 11 the back row,
    // and lower locations fall to the short pair.
    const Case cases[] = {{0, State::Attack1, State::Attack2},   {2, State::Attack1, State::Attack2},
                          {4, State::Attack1, State::Attack2},   {6, State::MiddleRangeAttack1, State::MiddleRangeAttack2},
                          {8, State::MiddleRangeAttack1, State::MiddleRangeAttack2},
                          {9, State::LongRangeAttack1, State::LongRangeAttack2},
                          {11, State::LongRangeAttack1, State::LongRangeAttack2}};
    for (const Case& c : cases) {
        // Several draws per location give both views a chance to turn up; the check accepts either
        // and doesn't demand that both are seen.
        for (int draw = 0; draw < 4; ++draw) {
            camera->SetAttackState(c.location, false);
            EXPECT_TRUE(camera->CurrentState() == c.a || camera->CurrentState() == c.b) << c.location;
        }
    }
}

TEST_F(BattleCameraTest, TheCommandViewFollowsTheLockOnTargetsColumn)
{
    engine::GameObject* player = engine::GameObject::Create("pc");
    player->SetTag("PC");
    // The player must be tagged and placed before Initialize, which looks it up. Its position
    // differs from the camera target (1, 0, 1), so the results show which of the two a value is
    // based on.
    player->GetTransform().SetPosition({0, 0, 2});
    LockOnScreen screen;
    camera->Initialize(&screen, mainCamera);
    camera->SetCameraTargetPosition({1, 0, 1});
    struct Case {
        bool isSet;
        int32_t location;
        engine::Vector3 offset;
        engine::Vector3 look;
    };
    const engine::Vector3 target{4, 0, 9};
    // The camera offset is added to the camera target, while a set lock-on moves the look point.
    // Locations 3, 7 and 11 give the left, centre and right offsets; location 1 keeps the command
    // offset but still looks at the target.
    const Case cases[] = {
        {false, 12, camera->commandCameraPosition, engine::Vector3(1, 0, 1) + camera->commandTargetPosition},
        {true, 3, camera->lockOnLeftCameraPosition, target},    {true, 7, camera->lockOnCenterCameraPosition, target},
        {true, 11, camera->lockOnRightCameraPosition, target},  {true, 1, camera->commandCameraPosition, target},
        // A target that is set but down: no column, and the look leans toward the origin.
        {true, 12, camera->commandCameraPosition, engine::Vector3(0, 0, 1)},
    };
    for (const Case& c : cases) {
        screen.isSet = c.isSet;
        screen.location = c.location;
        screen.position = c.location == 12 ? engine::Vector3() : target;
        // At 1 the look point lies fully on the target. At 0.5 it lies halfway from the player (0,
        // 0, 2) to the reported origin, which gives (0, 0, 1).
        camera->lockOnValue = c.location == 12 && c.isSet ? 0.5f : 1.0f;
        // No frame is stepped before the checks, so this call must place the camera and look point
        // at once, although isSmooth is on by default. The left column, for example, gives (1, 0,
        // 1) + (-3.5, 4, -5) = (-2.5, 4, -4).
        camera->SetCommandState();
        EXPECT_EQ(camera->GetGameObject().GetTransform().Position(), engine::Vector3(1, 0, 1) + c.offset) << c.location;
        EXPECT_EQ(camera->CameraLookPosition(), c.look) << c.location;
    }
}

TEST_F(BattleCameraTest, ADurationOfZeroEndsTheSwingAtOnce)
{
    camera->Initialize(nullptr, mainCamera);
    camera->shortAttack1.Duration = 0;
    camera->shortAttack2.Duration = 0;
    camera->SetAttackState(0, false);
    const State first = camera->CurrentState();
    // A zero duration with a zero time step is the hard case: 100 / 0 * 0 is NaN in floating
    // point, and a NaN angle would never compare as having reached its end.
    runtime->Step(0.0f);
    EXPECT_FALSE(std::isnan(camera->Angle()));
    EXPECT_NE(camera->CurrentState(), first);
}

TEST_F(BattleCameraTest, TheMarkersScaleGivesTheFieldOfView)
{
    engine::GameObject* player = engine::GameObject::Create("pc");
    player->SetTag("PC");
    player->GetTransform().SetPosition({10, 0, 10});
    engine::GameObject* mine = engine::GameObject::Create("mine");
    mine->SetTag("Mine");
    engine::GameObject* ally = engine::GameObject::Create("AllyCenter1");
    ally->SetParent(mine, false);
    // Set after parenting, as a world position, so the spot's ally centre coincides with the
    // player and this spot is the one in use.
    ally->GetTransform().SetPosition({10, 0, 10});
    engine::GameObject* marker = engine::GameObject::Create("CameraPosition");
    marker->SetParent(mine, false);
    marker->GetTransform().SetPosition({12, 3, 8});
    // A scale of 1 leaves the main camera's 45, 200 is capped at 179, and 30 is used as it stands.
    for (const auto& [scaleY, expected] : {std::pair{1.0f, 45.0f}, std::pair{200.0f, 179.0f}, std::pair{30.0f, 30.0f}}) {
        marker->GetTransform().SetLocalScale({1, scaleY, 1});
        // A fresh camera for each scale, because the marker is read during Initialize; earlier
        // holders stay in the scene.
        engine::GameObject* holder = engine::GameObject::Create("BattleCamera2");
        auto* own = holder->AddComponent<engine::Camera>();
        auto* fresh = holder->AddComponent<BattleCamera>();
        fresh->Initialize(nullptr, mainCamera);
        EXPECT_EQ(fresh->ZoneCamera(), marker);
        EXPECT_EQ(holder->GetTransform().Position(), engine::Vector3(12, 3, 8));
        EXPECT_FLOAT_EQ(own->FieldOfView, expected) << "scale y " << scaleY;
    }
}

TEST_F(BattleCameraTest, ACriticalHitShakesTwentyFiveFrames)
{
    camera->Initialize(nullptr, mainCamera);
    camera->StartShake(0.05f, 0.002f);
    int frames = 0;
    // 0.05 / 0.002 = 25: the decay is taken once per frame and not scaled by the 1/30 second step.
    // The limit of 100 stops a shake that never fades.
    while (camera->ShakeIntensity() > 0 && frames < 100) {
        runtime->Step(1.0f / 30.0f);
        ++frames;
    }
    EXPECT_EQ(frames, 25);
}

TEST_F(BattleCameraTest, SwitchedOffItCopiesTheMainCameraLowered)
{
    mainCamera->GetGameObject().GetTransform().SetPosition({1, 5, 2});
    camera->Initialize(nullptr, mainCamera);
    camera->SetCameraTargetPosition({4, 0, 4});
    camera->SetCameraEnabled(false);
    EXPECT_EQ(camera->CameraTargetPosition(), engine::Vector3()) << "the target goes back to the origin";
    // The copy is made during the frame update, so a step is needed before the position shows the
    // main camera's (1, 5, 2) lowered by 1.
    runtime->Step(0.1f);
    EXPECT_EQ(camera->GetGameObject().GetTransform().Position(), engine::Vector3(1, 4, 2));
}

} // namespace
} // namespace kingdom::battle_camera_test
