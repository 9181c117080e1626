// EventData::ExpansionEvent and EventData::ExpansionFov: the one event camera and staging state shared by every event scene: the runner's flags, the scene's markers, the cameras' look, moves, shake, swing and field of view, and the actors' turns.
#pragma once

#include <vector>

#include "events/scripts/EventData.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
} // namespace engine

namespace kingdom {

// The field-of-view change of one camera.
class EventData::ExpansionFov {
public:
    void SetFov(float fov)
    {
        GoalFov = fov;
        velocity = 0;
    }
    void SetChangeTime(float time) { AllChangeTime = time; }
    void SetOriginalFov(float fov) { OriginalFov = fov; }
    void Initialize();
    // Moves NowFov one frame toward GoalFov and gives it.
    float CalcFov();

    float OriginalFov = 1;
    float GoalFov = 45;
    float NowFov = 1;
    float AllChangeTime = 0;
    float velocity = 0;
};

// Every per-camera list holds one entry per camera slot of the runner, an empty slot included, and
// every access checks the camera number against the list.
class EventData::ExpansionEvent {
public:
    // The field of view of a number outside the camera list.
    static constexpr float DefaultFov = 45.0f;

    // Clears the runner's flags and the camera state at the start of a scene.
    void Initialize();
    // Keeps each camera's start placement and field of view.
    void OriginalBackup(const std::vector<engine::Ref<engine::Camera>>& cameras);
    // At the end of an event: the camera copies, the camera lists and the scene's markers go.
    void ReleaseList();

    // The per-frame steps of the camera in use, in this order.
    void UpdateCameraPosition(engine::Camera* camera);
    void UpdateShake(engine::Camera* camera);
    void CalcPosition(engine::Camera* camera);
    void UpdateSwing(engine::Camera* camera);
    void CalcFov(engine::Camera* camera);
    // The look point 3 units ahead of the camera.
    void CalcLookAtPosition(engine::Camera* camera);
    // Turns the actors toward their look targets and through their timed turns.
    void CalcAllActorRotate(const std::vector<engine::Ref<EventActor>>& actors);
    // Puts every moving or turning actor at its goal at once.
    void SkipActorMoveRotate(const std::vector<engine::Ref<EventActor>>& actors);

    // ---- Look targets ----
    bool SetTargetActor(EventActor* actor, bool autoEnable);
    bool SetTargetMarker(engine::GameObject* marker, bool autoEnable);
    void SetTargetPosition(const engine::Vector3& point, bool autoEnable);
    // The point, keeping the target's kind: an actor or marker target overrides it from the next frame.
    void SetTargetFirstPosition(const engine::Vector3& point, bool autoEnable);

    // ---- Camera moves, shake, swing ----
    void SetEndCameraPosiiton(int number, const engine::Vector3& point);
    void SetShakeState(float power, float decay, float time);
    void SetSwingState(float rotation, float decay, float time);
    // Takes the shake or swing off the camera in use (before a switch).
    void NoneShakeCurrentCamera(engine::Camera* camera);
    void NoneSwingCurrentCamera(engine::Camera* camera);
    void ResetCameraMoveVelocity();
    // The start placement of camera i; none when i is no camera number.
    engine::Transform* GetInitCameraTransform(int i) const;
    float GetInitCameraFov(int i) const;
    // The first object named name, depth first, among the slot object and its descendants.
    static engine::GameObject* FindDeep(EventActor* actor, std::string_view name, bool includeInactive);

    // ---- Plain setters and getters ----
    void SetMarker(const std::string& name) { targetMarker = name; }
    void TargetisActor(bool value) { actorSet = value; }
    void SetAdjastPositionY(float y) { positionAdjustY = y; }
    void SetSmoothFollowTime(float t) { smoothCameraFollowTime = t; }
    void SetCameraMoveTime(float t) { smoothCameraMoveTime = t; }
    void CopyCamera(engine::Camera* camera);
    void SetShakeCameraActive(bool value) { shakeEnable = value; }
    void SetSwingCameraActive(bool value) { swingEnable = value; }
    bool ShakeCameraEnable() const { return shakeEnable; }
    bool SwingCameraEnable() const { return swingEnable; }
    bool ShakingNow() const { return shaking; }
    bool SwingNow() const { return swinging; }
    const engine::Vector3& GetCurrentLookAtPosition() const { return currentLookAtPosition; }

    // While set, the stopped timeline does not count toward the event's end.
    bool IsSceneTimeIgnore = false;
    // While set, the runner's timeline stop check holds the current clip.
    bool IsSceneTimeStopping = false;
    // One placement copy per camera slot (empty for an empty slot).
    std::vector<engine::Ref<engine::GameObject>> OriginalCameras;
    std::vector<ExpansionFov> ExFov;
    engine::Ref<engine::Camera> ExpansionCamera;
    int CurrentCameraNo = -1;
    std::vector<engine::Vector3> endCameraPosition;
    std::vector<bool> cameraMoving;
    // The direct children of the event's root (its markers).
    std::vector<engine::Ref<engine::GameObject>> eventObj;
    bool IsAutoLookEnable = false;
    bool IsCameraLookKeepEnable = false;
    bool actorSet = false;
    bool markerObjectSet = false;
    float smoothCameraFollowTime = 0.2f;
    float smoothCameraMoveTime = 0;
    engine::Ref<EventActor> targetActor;
    std::string targetMarker;
    engine::Ref<engine::GameObject> targetObjectMarker;
    engine::Vector3 targetPosition;
    float positionAdjustY = 0;
    engine::Vector3 currentLookAtPosition;
    engine::Vector3 cameraLookVelocity;
    engine::Vector3 cameraMoveVelocity;
    // The chain skip: enabled by a block, started by a tap.
    bool ChainskipEnable = false;
    bool Chainskiping = false;
    bool shakeEnable = true;
    bool shaking = false;
    float shakeMaxPower = 0;
    float shakeDecayTime = 0;
    float shakeTime = 0;
    engine::Vector3 shakeIntensity;
    std::vector<engine::Vector3> NoShakeCameraPosition;
    bool swingEnable = true;
    bool swinging = false;
    float swingMaxRotation = 0;
    float swingDecayTime = 0;
    float swingTime = 0;
    engine::Quaternion swingIntensity;
    std::vector<engine::Quaternion> NoSwingCameraRotation;
    // Stop reading blocks in this frame.
    bool ForceReadSkip = false;

private:
    // The current camera number when it indexes the camera lists.
    bool validCamera() const;
    // Destroys the camera copies and empties the per-camera lists.
    void releaseCameras();
    void updateTarget();
};

} // namespace kingdom
