// EventData::ExpansionEvent: the reset and release, the cameras' per-frame steps, the look targets and the actors' turns.
#include "events/scripts/ExpansionEvent.h"

#include <functional>

#include "events/staging/EventActor.h"
#include "people/being/AnimalData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTween.h"

namespace kingdom {

namespace {

using engine::Quaternion;
using engine::Vector3;

// The share of a shake or swing left: fading over the last decay seconds.
float fadeShare(float left, float decay) { return left < decay ? left / decay : 1.0f; }

} // namespace

// ---- ExpansionFov ----

void EventData::ExpansionFov::Initialize() { *this = ExpansionFov(); }

// velocity is kept between calls, so a GoalFov changed halfway bends the running change instead of
// restarting it. SmoothDamp takes a rough time to arrive and eases out towards the goal; it gets
// half of AllChangeTime.
float EventData::ExpansionFov::CalcFov()
{
    NowFov = engine::Mathf::SmoothDamp(NowFov, GoalFov, velocity, AllChangeTime * 0.5f, engine::Time::DeltaTime());
    return NowFov;
}

// ---- Reset and release ----

void EventData::ExpansionEvent::Initialize()
{
    // Clears the look, move, shake and swing state but leaves the per-camera lists and eventObj
    // alone; those are emptied by ReleaseList.
    IsSceneTimeIgnore = false;
    IsSceneTimeStopping = false;
    IsAutoLookEnable = false;
    IsCameraLookKeepEnable = false;
    actorSet = false;
    ChainskipEnable = false;
    Chainskiping = false;
    shaking = false;
    swinging = false;
    ForceReadSkip = false;
    // -1 means that no camera is chosen. validCamera then fails, and the steps that index the
    // per-camera lists do nothing.
    CurrentCameraNo = -1;
    smoothCameraFollowTime = 0.2f;
    smoothCameraMoveTime = 0;
    targetActor.Reset();
    targetMarker.clear();
    positionAdjustY = 0;
    targetPosition = Vector3::Zero();
    currentLookAtPosition = Vector3::Zero();
    cameraLookVelocity = Vector3::Zero();
    cameraMoveVelocity = Vector3::Zero();
    shakeIntensity = Vector3::Zero();
    shakeMaxPower = 0;
    shakeDecayTime = 0;
    shakeTime = 0;
    swingMaxRotation = 0;
    swingDecayTime = 0;
    swingTime = 0;
    // The enable flags are gates and start open, while shaking and swinging tell whether an offset
    // is on the camera now and start false.
    shakeEnable = true;
    swingEnable = true;
    swingIntensity = Quaternion::Identity();
}

void EventData::ExpansionEvent::OriginalBackup(const std::vector<engine::Ref<engine::Camera>>& cameras)
{
    // A scene that went without its end leaves its lists; they would shift the new camera numbers.
    releaseCameras();
    // Six lists grow here in step, one entry per camera on either path, so that one camera number
    // indexes them all. With cameras a, none, c, the number 2 still means c.
    for (const engine::Ref<engine::Camera>& ref : cameras) {
        engine::Camera* camera = ref.Get();
        ExpansionFov fov;
        if (!camera) {
            // An empty slot keeps its place in every list.
            OriginalCameras.emplace_back();
            ExFov.push_back(fov);
            NoShakeCameraPosition.push_back(Vector3::Zero());
            endCameraPosition.push_back(Vector3::Zero());
            NoSwingCameraRotation.push_back(Quaternion::Identity());
            cameraMoving.push_back(false);
            continue;
        }
        const engine::Transform& at = camera->GetTransform();
        // The copy is an inactive object that holds nothing but the starting position, rotation
        // and scale. It is what GetInitCameraTransform hands out after the real camera has moved.
        engine::GameObject* copy = engine::GameObject::Create(camera->GetGameObject().Name());
        copy->SetActive(false);
        copy->GetTransform().SetPosition(at.Position());
        copy->GetTransform().SetRotation(at.Rotation());
        copy->GetTransform().SetLocalScale(at.LocalScale());
        OriginalCameras.emplace_back(copy);
        fov.OriginalFov = camera->FieldOfView;
        // Goal and original start equal, so the field of view has no other value to head for until
        // a change is set.
        fov.GoalFov = camera->FieldOfView;
        fov.NowFov = 1;
        fov.AllChangeTime = 0;
        fov.velocity = 0;
        ExFov.push_back(fov);
        NoShakeCameraPosition.push_back(at.Position());
        // The end point starts as the camera's own place, so a move switched on before
        // SetEndCameraPosiiton has no distance to cover.
        endCameraPosition.push_back(at.Position());
        NoSwingCameraRotation.push_back(at.Rotation());
        cameraMoving.push_back(false);
    }
}

// Empty slots and copies that are already gone are skipped. The lists are cleared together to keep
// them the same length. CurrentCameraNo is left as it is; ReleaseList resets it.
void EventData::ExpansionEvent::releaseCameras()
{
    for (engine::Ref<engine::GameObject>& copy : OriginalCameras) {
        if (engine::GameObject* o = copy.Get()) {
            engine::Destroy(o);
        }
    }
    OriginalCameras.clear();
    ExFov.clear();
    cameraMoving.clear();
    NoShakeCameraPosition.clear();
    NoSwingCameraRotation.clear();
    endCameraPosition.clear();
}

void EventData::ExpansionEvent::ReleaseList()
{
    releaseCameras();
    CurrentCameraNo = -1;
    for (engine::Ref<engine::GameObject>& object : eventObj) {
        if (engine::GameObject* o = object.Get()) {
            engine::Destroy(o);
        }
    }
    eventObj.clear();
}

// Guards the indexing in the steps below. The test for n >= 0 comes first, since -1 cast to size_t
// would be a huge number.
bool EventData::ExpansionEvent::validCamera() const
{
    const int n = CurrentCameraNo;
    return n >= 0 && static_cast<size_t>(n) < OriginalCameras.size() && static_cast<size_t>(n) < ExFov.size() &&
           static_cast<size_t>(n) < endCameraPosition.size() && static_cast<size_t>(n) < cameraMoving.size() &&
           static_cast<size_t>(n) < NoShakeCameraPosition.size() && static_cast<size_t>(n) < NoSwingCameraRotation.size();
}

// ---- The per-frame steps ----

void EventData::ExpansionEvent::UpdateCameraPosition(engine::Camera* camera)
{
    if (!camera || !validCamera()) {
        return;
    }
    const size_t n = static_cast<size_t>(CurrentCameraNo);
    engine::Transform& t = camera->GetTransform();
    // Last frame's shake is taken off before the move. Otherwise the offsets would add up and the
    // move would start from a shaken place. With the base at x = 5 and an offset of 0.2, the
    // camera stands at 5.2 and returns to 5 here; UpdateShake, which must run later in the frame,
    // adds a new offset.
    if (shaking) {
        t.SetPosition(NoShakeCameraPosition[n]);
    }
    if (cameraMoving[n]) {
        // A move time of 0 puts the camera straight on the end point. cameraMoving is not cleared
        // here, so the camera is held there for as long as the flag stays set.
        if (smoothCameraMoveTime != 0.0f) {
            t.SetPosition(Vector3::SmoothDamp(t.Position(), endCameraPosition[n], cameraMoveVelocity, smoothCameraMoveTime,
                                              engine::Time::DeltaTime()));
        } else {
            t.SetPosition(endCameraPosition[n]);
        }
    }
    // Stored on frames without a move too, so that a position given to the camera from elsewhere
    // becomes the new base while no shake is on.
    NoShakeCameraPosition[n] = t.Position();
}

void EventData::ExpansionEvent::UpdateShake(engine::Camera* camera)
{
    // Switching off freezes a shake rather than ending it: the time left and the shaking flag stay
    // as they are.
    if (!shakeEnable) {
        return;
    }
    if (shakeTime > 0.0f) {
        // The offset is a random point in a sphere whose radius shrinks over the decay time. With
        // power 2 and decay 1 the radius is 2 until 1 s is left, and 0.5 when 0.25 s is left. A
        // decay of 0 keeps full power to the end.
        shakeIntensity = engine::Random::InsideUnitSphere() * (shakeMaxPower * fadeShare(shakeTime, shakeDecayTime));
        shakeTime -= engine::Time::DeltaTime();
        shaking = true;
    } else {
        shakeIntensity = Vector3::Zero();
        shaking = false;
    }
    if (camera && CurrentCameraNo >= 0) {
        camera->GetTransform().Translate(shakeIntensity);
    }
}

void EventData::ExpansionEvent::CalcPosition(engine::Camera* camera)
{
    if (!camera) {
        return;
    }
    engine::Transform& t = camera->GetTransform();
    const bool valid = validCamera();
    // Takes off the swing of the frame before, for the same reason as with the shake. UpdateSwing
    // has to follow this method, since it turns the camera away from the rotation set here.
    if (swinging && valid) {
        t.SetRotation(NoSwingCameraRotation[static_cast<size_t>(CurrentCameraNo)]);
    }
    if (IsAutoLookEnable) {
        updateTarget();
        currentLookAtPosition = Vector3::SmoothDamp(currentLookAtPosition, targetPosition, cameraLookVelocity,
                                                    smoothCameraFollowTime, engine::Time::DeltaTime());
        t.LookAt(currentLookAtPosition, Vector3::Up());
        // The distance is squared, so 1e-10 stands for 0.00001 units. Once that close the
        // automatic look switches itself off, unless the camera is told to keep looking.
        if (!IsCameraLookKeepEnable && (currentLookAtPosition - targetPosition).SqrMagnitude() < 1e-10f) {
            IsAutoLookEnable = false;
        }
        if (valid) {
            NoSwingCameraRotation[static_cast<size_t>(CurrentCameraNo)] = t.Rotation();
        }
    } else {
        // Without a target the look point is set 3 units ahead of the camera: from (0, 1, 0)
        // facing +z it is (0, 1, 3). The direction stays, the roll is levelled by the up vector,
        // and a later automatic look starts from where the camera faces.
        CalcLookAtPosition(camera);
        t.LookAt(currentLookAtPosition, Vector3::Up());
    }
}

void EventData::ExpansionEvent::UpdateSwing(engine::Camera* camera)
{
    if (!swingEnable) {
        return;
    }
    if (swingTime > 0.0f) {
        const float f = fadeShare(swingTime, swingDecayTime);
        const float r1 = engine::Random::Value();
        const float r2 = engine::Random::Value();
        // Taking 0.5 off centres the random value, so swingMaxRotation is the full spread: 10
        // gives angles from -5 to 5 degrees before the fade. The two draws turn the camera about
        // its up and right axes independently.
        const float a1 = f * (r1 - 0.5f) * swingMaxRotation;
        const float a2 = f * (r2 - 0.5f) * swingMaxRotation;
        if (camera) {
            const engine::Transform& t = camera->GetTransform();
            swingIntensity = Quaternion::AngleAxis(a1, t.Up()) * Quaternion::AngleAxis(a2, t.Right());
        }
        swinging = true;
        swingTime -= engine::Time::DeltaTime();
        if (camera && CurrentCameraNo >= 0) {
            engine::Transform& t = camera->GetTransform();
            t.SetRotation(t.Rotation() * swingIntensity);
        }
    } else {
        swingIntensity = Quaternion::Identity();
        swinging = false;
    }
}

void EventData::ExpansionEvent::CalcFov(engine::Camera* camera)
{
    if (CurrentCameraNo < 0) {
        return;
    }
    // The whole list advances, not just the current camera's entry, so a change begun on one
    // camera goes on while another is shown. Only the current one is written to the camera.
    for (ExpansionFov& fov : ExFov) {
        fov.CalcFov();
    }
    if (camera && static_cast<size_t>(CurrentCameraNo) < ExFov.size()) {
        camera->FieldOfView = ExFov[static_cast<size_t>(CurrentCameraNo)].NowFov;
    }
}

void EventData::ExpansionEvent::CalcLookAtPosition(engine::Camera* camera)
{
    if (camera) {
        const engine::Transform& t = camera->GetTransform();
        currentLookAtPosition = t.Position() + t.Forward() * 3.0f;
    }
}

void EventData::ExpansionEvent::updateTarget()
{
    // An actor comes before a marker. With neither set, or with the object gone, targetPosition
    // keeps its last value and the camera goes on looking there.
    if (actorSet) {
        EventActor* actor = targetActor.Get();
        if (!actor) {
            return;
        }
        Vector3 point = actor->GetTransform().Position();
        if (!targetMarker.empty()) {
            // A part that is missing or inactive falls back to the actor's own position. The
            // height adjustment is added in both cases: an actor at (2, 0, 1) with 1.5 gives (2,
            // 1.5, 1). Markers get no adjustment.
            if (engine::GameObject* part = FindDeep(actor, targetMarker, false)) {
                point = part->GetTransform().Position();
            }
        }
        targetPosition = point + Vector3(0, positionAdjustY, 0);
    } else if (markerObjectSet) {
        if (engine::GameObject* marker = targetObjectMarker.Get()) {
            targetPosition = marker->GetTransform().Position();
        }
    }
}

// ---- Look targets ----

bool EventData::ExpansionEvent::SetTargetActor(EventActor* actor, bool autoEnable)
{
    // A null actor leaves the earlier target in force and reports false. For a valid one only the
    // reference is stored; updateTarget reads the position later, so a walking actor is followed.
    if (!actor) {
        return false;
    }
    targetActor = actor;
    actorSet = true;
    markerObjectSet = false;
    IsAutoLookEnable = autoEnable;
    return true;
}

// Unlike with an actor, null is accepted: it drops the actor and the marker, and the look stays on
// the last targetPosition.
bool EventData::ExpansionEvent::SetTargetMarker(engine::GameObject* marker, bool autoEnable)
{
    targetObjectMarker = marker;
    actorSet = false;
    IsAutoLookEnable = autoEnable;
    markerObjectSet = marker != nullptr;
    return true;
}

void EventData::ExpansionEvent::SetTargetPosition(const Vector3& point, bool autoEnable)
{
    targetPosition = point;
    actorSet = false;
    IsAutoLookEnable = autoEnable;
}

// actorSet is left alone, so with a living actor set the point serves until the next updateTarget
// replaces it.
void EventData::ExpansionEvent::SetTargetFirstPosition(const Vector3& point, bool autoEnable)
{
    targetPosition = point;
    IsAutoLookEnable = autoEnable;
}

// ---- Moves, shake, swing ----

void EventData::ExpansionEvent::SetEndCameraPosiiton(int number, const Vector3& point)
{
    // Sets the goal only; the move needs cameraMoving as well. A number outside the list is
    // ignored.
    if (number >= 0 && static_cast<size_t>(number) < endCameraPosition.size()) {
        endCameraPosition[static_cast<size_t>(number)] = point;
    }
}

// Replaces a shake that is still running, and takes effect at the next UpdateShake. A time of 0
// ends it.
void EventData::ExpansionEvent::SetShakeState(float power, float decay, float time)
{
    shakeMaxPower = power;
    shakeDecayTime = decay;
    shakeTime = time;
}

void EventData::ExpansionEvent::SetSwingState(float rotation, float decay, float time)
{
    swingMaxRotation = rotation;
    swingDecayTime = decay;
    swingTime = time;
}

// Puts the camera back on its unshaken place but leaves the timer and the flag, so the shake
// resumes with the next UpdateShake.
void EventData::ExpansionEvent::NoneShakeCurrentCamera(engine::Camera* camera)
{
    if (camera && shaking && CurrentCameraNo >= 0 && static_cast<size_t>(CurrentCameraNo) < NoShakeCameraPosition.size()) {
        camera->GetTransform().SetPosition(NoShakeCameraPosition[static_cast<size_t>(CurrentCameraNo)]);
    }
}

void EventData::ExpansionEvent::NoneSwingCurrentCamera(engine::Camera* camera)
{
    if (camera && swinging && CurrentCameraNo >= 0 && static_cast<size_t>(CurrentCameraNo) < NoSwingCameraRotation.size()) {
        camera->GetTransform().SetRotation(NoSwingCameraRotation[static_cast<size_t>(CurrentCameraNo)]);
    }
}

void EventData::ExpansionEvent::CopyCamera(engine::Camera* camera) { ExpansionCamera = camera; }

// SmoothDamp carries these speeds from frame to frame. Clearing them keeps the speed of an earlier
// move from pushing the next one. The field-of-view speeds are separate, one in each ExpansionFov.
void EventData::ExpansionEvent::ResetCameraMoveVelocity()
{
    cameraLookVelocity = Vector3::Zero();
    cameraMoveVelocity = Vector3::Zero();
}

// Null for a number out of range and for an empty slot. The transform belongs to the copy and is
// gone after releaseCameras, so it must not be kept.
engine::Transform* EventData::ExpansionEvent::GetInitCameraTransform(int i) const
{
    if (i < 0 || static_cast<size_t>(i) >= OriginalCameras.size()) {
        return nullptr;
    }
    engine::GameObject* copy = OriginalCameras[static_cast<size_t>(i)].Get();
    return copy ? &copy->GetTransform() : nullptr;
}

float EventData::ExpansionEvent::GetInitCameraFov(int i) const
{
    // An empty slot has an ExFov entry too, but one not filled from a camera, so the copy is
    // tested as well and DefaultFov returned.
    if (i < 0 || static_cast<size_t>(i) >= ExFov.size() || static_cast<size_t>(i) >= OriginalCameras.size() ||
        !OriginalCameras[static_cast<size_t>(i)]) {
        return DefaultFov;
    }
    return ExFov[static_cast<size_t>(i)].OriginalFov;
}

engine::GameObject* EventData::ExpansionEvent::FindDeep(EventActor* actor, std::string_view name, bool includeInactive)
{
    if (!actor) {
        return nullptr;
    }
    // Searches depth first, starting with the actor's own object, and returns the first match. An
    // inactive object ends its branch unless includeInactive is set. It is a std::function because
    // the lambda has to call itself.
    std::function<engine::GameObject*(engine::GameObject&)> visit = [&](engine::GameObject& o) -> engine::GameObject* {
        if (!includeInactive && !o.ActiveInHierarchy()) {
            return nullptr;
        }
        if (o.Name() == name) {
            return &o;
        }
        for (engine::GameObject* child : o.Children()) {
            if (engine::GameObject* found = visit(*child)) {
                return found;
            }
        }
        return nullptr;
    };
    return visit(actor->GetGameObject());
}

// ---- The actors ----

void EventData::ExpansionEvent::CalcAllActorRotate(const std::vector<engine::Ref<EventActor>>& actors)
{
    for (const engine::Ref<EventActor>& ref : actors) {
        EventActor* actor = ref.Get();
        if (!actor || !actor->AnimalData()) {
            continue;
        }
        engine::Transform& t = actor->GetTransform();
        // A kept look wins over a timed turn, whose clock stands still meanwhile. The height
        // difference is dropped so that the actor turns without tilting. rotateTime acts as the
        // share of the remaining angle per call: 0.25 brings 90 degrees down to 67.5, then to
        // about 50.6.
        if (actor->IsLookingKeep()) {
            Vector3 toward = actor->GetLookTargetPosition() - t.Position();
            toward.y = 0;
            const Quaternion facing = Quaternion::LookRotation(toward, Vector3::Up());
            t.SetRotation(Quaternion::Slerp(t.Rotation(), facing, engine::Mathf::Clamp01(actor->rotateTime)));
        } else if (actor->IsRotating()) {
            actor->nowRotateTime += engine::Time::DeltaTime() * engine::Time::TimeScale();
            // Clamping makes the last step land exactly on the end rotation: 1.95 of 2 s plus 0.1
            // becomes 2, a share of 1.
            if (actor->nowRotateTime > actor->maxRotateTime) {
                actor->nowRotateTime = actor->maxRotateTime;
                actor->SetIsRotating(false);
            }
            // A turn of zero length goes straight to its end, which avoids dividing by zero.
            t.SetRotation(actor->maxRotateTime == 0.0f
                              ? actor->endRotetionVal
                              : Quaternion::Slerp(actor->beginRotetionVal, actor->endRotetionVal,
                                                  actor->nowRotateTime / actor->maxRotateTime));
        }
    }
}

void EventData::ExpansionEvent::SkipActorMoveRotate(const std::vector<engine::Ref<EventActor>>& actors)
{
    for (const engine::Ref<EventActor>& ref : actors) {
        EventActor* actor = ref.Get();
        if (!actor || !actor->AnimalData()) {
            continue;
        }
        engine::Transform& t = actor->GetTransform();
        // A move that may not be skipped runs on. For the others the tween is killed before the
        // position is set, since a living tween would write its own value over it.
        if (actor->IsMoveEnable() && actor->IsMoveSkipEnable()) {
            if (engine::TransformTween* tween = actor->moveTweener.Get()) {
                tween->Kill();
            }
            t.SetPosition(actor->endMovePosition);
            actor->SetIsMoveEnable(false);
        }
        // Turns come in two kinds, one driven by a tween and one stepped in CalcAllActorRotate.
        // Both finish on the same end rotation, and clearing the flag stops the stepped one from
        // going on next frame.
        if (actor->IsRotateEnable()) {
            if (engine::TransformTween* tween = actor->RotateTweener.Get()) {
                tween->Kill();
            }
            t.SetRotation(actor->endRotetionVal);
            actor->SetIsRotateEnable(false);
        }
        if (actor->IsRotating()) {
            t.SetRotation(actor->endRotetionVal);
            actor->SetIsRotating(false);
        }
    }
}

} // namespace kingdom
