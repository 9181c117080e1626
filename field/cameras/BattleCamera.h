// BattleCamera: the camera of a turn-based battle: the command, attack, win and lose views, the shake, and the copy of the main camera while switched off.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace kingdom {

class BattleScreen;

class BattleCamera : public engine::Component {
public:
    enum class State : int32_t {
        Command = 0,
        Attack1 = 1,
        Attack2 = 2,
        MiddleRangeAttack1 = 3,
        MiddleRangeAttack2 = 4,
        LongRangeAttack1 = 5,
        LongRangeAttack2 = 6,
        Win = 7,
        Lose = 8
    };

    // One attack view: a swing from the start to the end angle around the target.
    struct battleCameraState {
        float FieldOfView = 80;
        engine::Vector3 CameraPosition{0, 4, -0.5f};
        engine::Vector3 TargetPosition{0, 0.5f, 0};
        bool IsHorizontal = true;
        float RotationStartAngle = 300;
        float RotationEndAngle = 200;
        float RotationRadius = 3.5f;
        float Duration = 20;
        float SmoothTime = 0;
    };

    std::string_view TypeName() const override { return "BattleCamera"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Stores the battle screen and the main camera, takes the main camera's clip distances and
    // starts in the command view, switched on.
    void Initialize(BattleScreen* panel, engine::Camera* main);
    bool CameraEnabled() const { return cameraEnabled; }
    // Its own camera, and the main camera it was given (the one to return to).
    engine::Camera* ComponentCamera() const { return componentCamera.Get(); }
    engine::Camera* MainCamera() const { return mainCamera.Get(); }
    // The battle screen goes: the lock-on is no longer asked of it.
    void ForgetScreen() { battlePanel = nullptr; }
    // Switching off also puts the target back at the origin.
    void SetCameraEnabled(bool value);
    void SetCameraTargetPosition(const engine::Vector3& position) { cameraTargetPosition = position; }
    void SetCommandState();
    // The attack view by the attacker's location: the middle row the middle pair, the back row the
    // long pair, any other the short pair; within the pair a random draw.
    void SetAttackState(int32_t enemyLocation, bool keepPattern);
    void SetWin();
    void SetLose();
    void StartShake(float intensity, float decay);

    State CurrentState() const { return currentState; }
    float Angle() const { return angle; }
    float ViewValue() const { return viewValue; }
    float ShakeIntensity() const { return shakeIntensity; }
    const engine::Vector3& CameraTargetPosition() const { return cameraTargetPosition; }
    const engine::Vector3& CameraLookPosition() const { return cameraLookPosition; }
    engine::GameObject* ZoneCamera() const { return zoneCamera.Get(); }
    engine::GameObject* Opponent() const { return monster.Get(); }

    // Fields in declaration order (the template may set other values).
    bool isSmooth = true;
    float commandFieldView = 60;
    engine::Vector3 commandCameraPosition{0, 3, -6.5f};
    engine::Vector3 commandTargetPosition{0, 1, 0};
    float commandSmoothTime = 0.12f;
    engine::Vector3 lockOnLeftCameraPosition{-3.5f, 4, -5};
    // The right column's offset is (0, 4, -5) and the centre column's (3.5, 4, -5).
    engine::Vector3 lockOnRightCameraPosition{0, 4, -5};
    engine::Vector3 lockOnCenterCameraPosition{3.5f, 4, -5};
    float lockOnValue = 1;
    battleCameraState shortAttack1;
    battleCameraState shortAttack2;
    battleCameraState middleAttack1;
    battleCameraState middleAttack2;
    battleCameraState longAttack1;
    battleCameraState longAttack2;
    float resultWinFieldView = 60;
    engine::Vector3 resultWinCameraStartPosition{0, 0.5f, 5};
    engine::Vector3 resultWinTargetStartPosition{0, 1, 0};
    engine::Vector3 resultWinCameraPosition{0, 0.5f, 5};
    engine::Vector3 resultWinTargetPosition{0, 1, 0};
    float resultWinSmoothTime = 0.12f;
    float resultLoseFieldView = 60;
    engine::Vector3 resultLoseCameraStartPosition{0, 0.5f, 5};
    engine::Vector3 resultLoseTargetStartPosition{0, 1, 0};
    engine::Vector3 resultLoseCameraPosition{0, 0.5f, 5};
    engine::Vector3 resultLoseTargetPosition{0, 1, 0};
    float resultLoseSmoothTime = 0.12f;

    // The view of the state's parameters (states 1 to 6); null for the others.
    battleCameraState* AttackView(State state);

protected:
    void LateUpdate() override;

private:
    // While switched off (and at Initialize): the main camera's view, the battle spot's camera
    // marker, the player and the opponent.
    void initCameraTransform();
    void findZoneCamera();
    void commandView(bool ease);
    void attackView(float dt);
    void resultView(bool win, bool start, float dt);
    void shake();
    // Moves the camera and the look point toward their targets (eased or at once) and turns it.
    void place(const engine::Vector3& position, const engine::Vector3& look, float fov, float smoothTime, bool ease, float dt);
    engine::Vector3 playerPosition() const;
    float smoothTime() const;

    State currentState = State::Command;
    BattleScreen* battlePanel = nullptr;
    engine::Ref<engine::Camera> componentCamera;
    engine::Ref<engine::Camera> mainCamera;
    bool cameraEnabled = false;
    engine::Vector3 cameraTargetPosition;
    float angle = 0;
    engine::Vector3 cameraMoveVelocity;
    engine::Vector3 cameraLookPosition;
    engine::Vector3 cameraLookVelocity;
    float cameraFieldOfViewVelocity = 0;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> monster;
    engine::Ref<engine::GameObject> character;
    engine::Ref<engine::GameObject> zoneCamera;
    std::optional<std::vector<engine::Ref<engine::GameObject>>> zoneMine;
    std::optional<std::vector<engine::Ref<engine::GameObject>>> zoneHerb;
    std::optional<std::vector<engine::Ref<engine::GameObject>>> zonePlant;
    std::optional<std::vector<engine::Ref<engine::GameObject>>> zoneRiverCollect;
    float viewValue = 0;
    float shakeIntensity = 0;
    float shakeDecay = 0;
};

} // namespace kingdom
