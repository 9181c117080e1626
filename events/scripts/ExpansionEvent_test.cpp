// Tests of the event camera: shake and its fade, camera moves, the look that ends or keeps following, camera switches during a shake, the start field of view and the lists kept per camera slot.
#include "events/scripts/ExpansionEvent.h"

#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace kingdom::expansion_event_test {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Seconds per Frame. The frame counts in the tests follow from it: a shake of 2 s needs at least
// 20 frames, and 40 frames are 4 s.
constexpr float Dt = 0.1f;
// Fixes the random stream for every test; TearDown prints it when a test fails so that the run can
// be matched to its draws.
constexpr int32_t Seed = 11;

class EventCameraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Random::InitState(Seed);
        front = MakeCamera("CameraFront", {0, 1.5f, -4}, 40);
        wide = MakeCamera("CameraWide", {0, 4, -9}, 55);
        // The second slot of three is empty, as a template may leave it.
        cameras = {front, nullptr, wide};
        // Initialize clears the state first, then OriginalBackup fills the per-camera lists. The
        // backup has to come after the cameras are placed, because it records their position and
        // field of view at that moment.
        ex.Initialize();
        ex.OriginalBackup(cameras);
    }
    void TearDown() override
    {
        // Runs while the runtime still exists, since it destroys the camera copies that
        // OriginalBackup made.
        ex.ReleaseList();
        if (HasFailure()) {
            std::cout << "random seed " << Seed << "\n";
        }
    }
    static engine::Camera* MakeCamera(const std::string& name, const Vector3& at, float fov)
    {
        auto* camera = engine::GameObject::Create(name)->AddComponent<engine::Camera>();
        camera->GetTransform().SetPosition(at);
        camera->FieldOfView = fov;
        camera->SetEnabled(false);
        return camera;
    }
    // One frame of the five steps on the camera in use.
    void Frame(engine::Camera* camera)
    {
        // The clock moves first: the steps get no time argument, so a step made before this would
        // still work with the previous frame's time.
        runtime.Step(Dt);
        ex.UpdateCameraPosition(camera);
        ex.UpdateShake(camera);
        ex.CalcPosition(camera);
        ex.UpdateSwing(camera);
        ex.CalcFov(camera);
    }

    // Declared first and so destroyed last: the camera references and the event state below go
    // before the runtime does.
    engine::Runtime runtime;
    engine::Camera* front = nullptr;
    engine::Camera* wide = nullptr;
    std::vector<engine::Ref<engine::Camera>> cameras;
    EventData::ExpansionEvent ex;
};

TEST_F(EventCameraTest, StartValuesAndOneEntryPerCameraSlot)
{
    EXPECT_EQ(ex.CurrentCameraNo, -1);
    EXPECT_EQ(ex.smoothCameraFollowTime, 0.2f);
    EXPECT_TRUE(ex.shakeEnable);
    EXPECT_TRUE(ex.swingEnable);
    EXPECT_EQ(ex.swingIntensity, Quaternion::Identity());
    ASSERT_EQ(ex.OriginalCameras.size(), 3u);
    EXPECT_EQ(ex.ExFov.size(), 3u);
    EXPECT_EQ(ex.cameraMoving.size(), 3u);
    EXPECT_EQ(ex.NoShakeCameraPosition[2], Vector3(0, 4, -9));
    EXPECT_EQ(ex.GetInitCameraFov(0), 40.0f);
    // The slots are 40, empty, 55. If the empty slot were dropped from the list, number 2 would be
    // out of range and give the default 45.
    EXPECT_EQ(ex.GetInitCameraFov(2), 55.0f) << "the empty slot does not shift the numbers";
    EXPECT_EQ(ex.GetInitCameraFov(1), EventData::ExpansionEvent::DefaultFov);
    EXPECT_EQ(ex.GetInitCameraFov(3), 45.0f);
    EXPECT_EQ(ex.GetInitCameraFov(-1), 45.0f);
    ASSERT_NE(ex.GetInitCameraTransform(2), nullptr);
    EXPECT_EQ(ex.GetInitCameraTransform(2)->Position(), Vector3(0, 4, -9));
    EXPECT_EQ(ex.GetInitCameraTransform(1), nullptr);
    EXPECT_EQ(ex.GetInitCameraTransform(3), nullptr);

    // A second scene that starts without the first one's end keeps the numbers right.
    ex.OriginalBackup(cameras);
    // OriginalBackup has to replace the earlier lists, not append to them; appending would give 6
    // entries here.
    EXPECT_EQ(ex.OriginalCameras.size(), 3u);
}

TEST_F(EventCameraTest, WithoutACurrentCameraNumberTheStepsChangeNothing)
{
    // Shake, swing and a move are all armed while CurrentCameraNo is still -1, so a step that
    // skipped the number check would visibly move or turn the camera.
    ex.SetShakeState(1.0f, 0.5f, 2.0f);
    ex.SetSwingState(20.0f, 0.5f, 2.0f);
    ex.cameraMoving[0] = true;
    ex.SetEndCameraPosiiton(0, {5, 5, 5});
    for (int i = 0; i < 5; ++i) {
        Frame(front);
    }
    EXPECT_EQ(front->GetTransform().Position(), Vector3(0, 1.5f, -4));
    EXPECT_EQ(front->GetTransform().Rotation(), Quaternion::Identity());
    EXPECT_EQ(front->FieldOfView, 40.0f);
}

TEST_F(EventCameraTest, AShakeFullForItsTimeLessItsDecayThenFadingThenGone)
{
    ex.CurrentCameraNo = 0;
    const Vector3 still = front->GetTransform().Position();
    ex.SetShakeState(1.0f, 0.5f, 2.0f);
    int frames = 0;
    // The cap of 40 frames ends the loop if shakeTime stops falling; a correct run needs about
    // half of that.
    while (ex.shakeTime > 0 && frames < 40) {
        // Read before Frame, because the step scales by the time left at its start and then counts
        // it down. With 0.25 s left and a decay of 0.5 s the share is 0.25 / 0.5 = 0.5; with 0.5 s
        // or more left it is 1.
        const float left = ex.shakeTime;
        const float share = left < 0.5f ? left / 0.5f : 1.0f;
        // The same draw the step makes, from a copy of the random stream.
        const engine::Random::State state = engine::Random::GetState();
        const Vector3 draw = engine::Random::InsideUnitSphere();
        // Puts the stream back, so the step draws the very same point. A further random draw added
        // ahead of the shake in Frame would break this comparison.
        engine::Random::SetState(state);
        Frame(front);
        ++frames;
        const Vector3 offset = front->GetTransform().Position() - still;
        EXPECT_NEAR(offset.x, draw.x * share, 1e-5f) << "frame " << frames;
        EXPECT_NEAR(offset.y, draw.y * share, 1e-5f);
        EXPECT_NEAR(offset.z, draw.z * share, 1e-5f);
        // A point in the unit sphere is at most 1 long and the power is 1, so the share itself is
        // the limit.
        EXPECT_LE(offset.Magnitude(), share + 1e-5f);
        EXPECT_TRUE(ex.ShakingNow());
    }
    // 2 s at 0.1 s a frame is 20 frames; rounding in the repeated subtraction may leave a tiny
    // rest that takes one more.
    EXPECT_GE(frames, 20);
    // The frame that uses up the time still shows a shaken camera. It takes this following frame
    // to end the shake and put the camera back on its unshaken position.
    Frame(front);
    EXPECT_FALSE(ex.ShakingNow());
    EXPECT_EQ(front->GetTransform().Position(), still);
}

TEST_F(EventCameraTest, ADecayOfZeroKeepsTheShakeFullToItsEnd)
{
    ex.CurrentCameraNo = 0;
    const Vector3 still = front->GetTransform().Position();
    // With no decay there is no fade to divide by, so each offset must be the whole draw times the
    // power of 2, even in the last frame.
    ex.SetShakeState(2.0f, 0.0f, 0.3f);
    while (ex.shakeTime > 0) {
        const engine::Random::State state = engine::Random::GetState();
        const Vector3 draw = engine::Random::InsideUnitSphere() * 2.0f;
        engine::Random::SetState(state);
        Frame(front);
        const Vector3 offset = front->GetTransform().Position() - still;
        EXPECT_NEAR((offset - draw).Magnitude(), 0.0f, 1e-5f);
    }
}

TEST_F(EventCameraTest, SwitchingCamerasDuringAShakeLeavesTheOldOneUnshaken)
{
    ex.CurrentCameraNo = 0;
    const Vector3 still = front->GetTransform().Position();
    ex.SetShakeState(1.0f, 0.5f, 2.0f);
    Frame(front);
    Frame(front);
    ASSERT_NE(front->GetTransform().Position(), still);
    // The runner's switch: the shake off the camera in use, then the new number.
    ex.NoneShakeCurrentCamera(front);
    // The number changes after the shake is taken off: unshaken positions are kept per camera
    // slot, and until here the slot in use is still 0.
    ex.CurrentCameraNo = 2;
    Frame(wide);
    Frame(wide);
    EXPECT_EQ(front->GetTransform().Position(), still);
    EXPECT_NE(wide->GetTransform().Position(), Vector3(0, 4, -9)) << "the shake goes on on the new camera";
}

TEST_F(EventCameraTest, AMoveWithoutSmoothingIsAtItsTargetAtOnceAndStaysThere)
{
    ex.CurrentCameraNo = 2;
    ex.SetEndCameraPosiiton(2, {3, 2, 1});
    // Number 7 lies outside the three slots, so the call must leave the list as it is.
    ex.SetEndCameraPosiiton(7, {9, 9, 9});
    ex.cameraMoving[2] = true;
    ex.smoothCameraMoveTime = 0;
    Frame(wide);
    EXPECT_EQ(wide->GetTransform().Position(), Vector3(3, 2, 1));
    // Pushes the camera off its target. cameraMoving stays set after arrival, so the next frame
    // must bring it back.
    wide->GetTransform().SetPosition({0, 0, 0});
    Frame(wide);
    EXPECT_EQ(wide->GetTransform().Position(), Vector3(3, 2, 1)) << "held at its target";

    // With smoothing the camera closes in without passing the target.
    ex.smoothCameraMoveTime = 0.5f;
    // Just z changes, from 1 to 11, which is why the remaining distance starts at 10. It may never
    // grow (a step back) nor fall below 0 (passing the target). The 30 frames are 3 s, six times
    // the smoothing time.
    ex.SetEndCameraPosiiton(2, {3, 2, 11});
    float last = 10.0f;
    for (int i = 0; i < 30; ++i) {
        Frame(wide);
        const float left = 11.0f - wide->GetTransform().Position().z;
        EXPECT_LE(left, last);
        EXPECT_GE(left, 0.0f);
        last = left;
    }
    EXPECT_LT(last, 0.01f);
}

TEST_F(EventCameraTest, ALookWithoutLookKeepStopsAtItsTargetWithLookKeepItFollows)
{
    ex.CurrentCameraNo = 0;
    // Gives the look its starting point: 3 units ahead of an unturned camera at z -4 is z -1.
    ex.CalcLookAtPosition(front);
    EXPECT_EQ(ex.GetCurrentLookAtPosition(), Vector3(0, 1.5f, -1));
    // The true switches IsAutoLookEnable on. Look-keep is off here, so arriving at the point
    // switches it off again, and that ends the loop below.
    ex.SetTargetPosition({2, 0, 0}, true);
    int frames = 0;
    while (ex.IsAutoLookEnable && frames < 200) {
        Frame(front);
        ++frames;
    }
    EXPECT_FALSE(ex.IsAutoLookEnable);
    EXPECT_LT(frames, 200);
    EXPECT_LT((ex.GetCurrentLookAtPosition() - Vector3(2, 0, 0)).Magnitude(), 1e-5f);
    const Vector3 forward = front->GetTransform().Forward();
    const Vector3 toward = (Vector3(2, 0, 0) - front->GetTransform().Position()).Normalized();
    EXPECT_NEAR(Vector3::Dot(forward, toward), 1.0f, 1e-5f);

    engine::GameObject* marker = engine::GameObject::Create("MarkerSide");
    ex.SetTargetMarker(marker, true);
    // With look-keep on, arrival no longer ends the look. The marker then moves 0.01 a frame, so
    // the target must be read again from the marker each frame rather than kept from
    // SetTargetMarker.
    ex.IsCameraLookKeepEnable = true;
    for (int i = 0; i < 100; ++i) {
        marker->GetTransform().SetPosition({static_cast<float>(i) * 0.01f, 0, 0});
        Frame(front);
    }
    EXPECT_TRUE(ex.IsAutoLookEnable) << "look-keep follows on";
    EXPECT_EQ(ex.targetPosition, marker->GetTransform().Position());
}

TEST_F(EventCameraTest, TheFieldOfViewOfEveryCameraMovesTowardItsGoal)
{
    ex.CurrentCameraNo = 0;
    Frame(front);
    EXPECT_NEAR(front->FieldOfView, 40.0f, 1e-3f) << "the start value at once";
    // SetFov also zeroes the velocity, so the change starts from rest. The 40 frames below last 4
    // s, four times the change time.
    ex.ExFov[0].SetFov(20.0f);
    ex.ExFov[0].SetChangeTime(1.0f);
    ex.ExFov[2].SetFov(70.0f);
    ex.ExFov[2].SetChangeTime(1.0f);
    for (int i = 0; i < 40; ++i) {
        Frame(front);
    }
    EXPECT_NEAR(front->FieldOfView, 20.0f, 0.01f);
    EXPECT_NEAR(ex.ExFov[2].NowFov, 70.0f, 0.01f) << "the camera not in use changes too";
    // Camera 2's value advances in its ExFov entry, but CalcFov writes a field of view to no
    // camera except the one it was given.
    EXPECT_EQ(wide->FieldOfView, 55.0f);
}

TEST_F(EventCameraTest, ASwingTurnsTheCameraAndLeavesItAsItWas)
{
    ex.CurrentCameraNo = 0;
    ex.SetSwingState(10.0f, 0.2f, 0.5f);
    Frame(front);
    EXPECT_TRUE(ex.SwingNow());
    EXPECT_GT(Quaternion::Angle(front->GetTransform().Rotation(), Quaternion::Identity()), 0.0f);
    EXPECT_LE(Quaternion::Angle(front->GetTransform().Rotation(), Quaternion::Identity()), 10.0f);
    // One more second, well past the 0.5 s of the swing, so the frame that takes the turn off
    // again is included.
    for (int i = 0; i < 10; ++i) {
        Frame(front);
    }
    EXPECT_FALSE(ex.SwingNow());
    EXPECT_NEAR(Quaternion::Angle(front->GetTransform().Rotation(), Quaternion::Identity()), 0.0f, 0.05f);
}

} // namespace
} // namespace kingdom::expansion_event_test
