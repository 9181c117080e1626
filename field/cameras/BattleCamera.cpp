// BattleCamera: the battle's views, their easing and the shake.
#include "field/cameras/BattleCamera.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "battle/BattleData.h"
#include "battle/BattleScreen.h"
#include "core/util/EngineUtility.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace kingdom {

namespace {

bool contains(const std::string& name, std::string_view part) { return name.find(part) != std::string::npos; }

// Depth-first search by exact name. Inactive children are skipped with everything below them, but
// the starting node is not itself tested for being active.
bool namedInActiveTree(engine::GameObject& node, std::string_view name)
{
    if (node.Name() == name) {
        return true;
    }
    for (engine::GameObject* child : node.Children()) {
        if (child->ActiveInHierarchy() && namedInActiveTree(*child, name)) {
            return true;
        }
    }
    return false;
}

// A view that has no object under the key keeps the values it already has.
void readView(const nlohmann::ordered_json& fields, std::string_view key, BattleCamera::battleCameraState& view)
{
    const nlohmann::ordered_json* it = engine::Fields::Object(fields, key);
    if (!it) {
        return;
    }
    // A named local, so that it lives until the reads below are done; an unnamed temporary would
    // be gone after this line.
    engine::Fields::Within at(key);
    engine::Fields::Read(*it, "FieldOfView", view.FieldOfView);
    engine::Fields::Read(*it, "CameraPosition", view.CameraPosition);
    engine::Fields::Read(*it, "TargetPosition", view.TargetPosition);
    engine::Fields::Read(*it, "IsHorizontal", view.IsHorizontal);
    engine::Fields::Read(*it, "RotationStartAngle", view.RotationStartAngle);
    engine::Fields::Read(*it, "RotationEndAngle", view.RotationEndAngle);
    engine::Fields::Read(*it, "RotationRadius", view.RotationRadius);
    engine::Fields::Read(*it, "Duration", view.Duration);
    engine::Fields::Read(*it, "SmoothTime", view.SmoothTime);
}

} // namespace

// Plain values are read straight from the object, while the six attack views are nested objects
// and go through readView.
void BattleCamera::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "isSmooth", isSmooth);
    engine::Fields::Read(fields, "commandFieldView", commandFieldView);
    engine::Fields::Read(fields, "commandCameraPosition", commandCameraPosition);
    engine::Fields::Read(fields, "commandTargetPosition", commandTargetPosition);
    engine::Fields::Read(fields, "commandSmoothTime", commandSmoothTime);
    engine::Fields::Read(fields, "lockOnLeftCameraPosition", lockOnLeftCameraPosition);
    engine::Fields::Read(fields, "lockOnRightCameraPosition", lockOnRightCameraPosition);
    engine::Fields::Read(fields, "lockOnCenterCameraPosition", lockOnCenterCameraPosition);
    engine::Fields::Read(fields, "lockOnValue", lockOnValue);
    readView(fields, "shortAttack1", shortAttack1);
    readView(fields, "shortAttack2", shortAttack2);
    readView(fields, "middleAttack1", middleAttack1);
    readView(fields, "middleAttack2", middleAttack2);
    readView(fields, "longAttack1", longAttack1);
    readView(fields, "longAttack2", longAttack2);
    engine::Fields::Read(fields, "resultWinFieldView", resultWinFieldView);
    engine::Fields::Read(fields, "resultWinCameraStartPosition", resultWinCameraStartPosition);
    engine::Fields::Read(fields, "resultWinTargetStartPosition", resultWinTargetStartPosition);
    engine::Fields::Read(fields, "resultWinCameraPosition", resultWinCameraPosition);
    engine::Fields::Read(fields, "resultWinTargetPosition", resultWinTargetPosition);
    engine::Fields::Read(fields, "resultWinSmoothTime", resultWinSmoothTime);
    engine::Fields::Read(fields, "resultLoseFieldView", resultLoseFieldView);
    engine::Fields::Read(fields, "resultLoseCameraStartPosition", resultLoseCameraStartPosition);
    engine::Fields::Read(fields, "resultLoseTargetStartPosition", resultLoseTargetStartPosition);
    engine::Fields::Read(fields, "resultLoseCameraPosition", resultLoseCameraPosition);
    engine::Fields::Read(fields, "resultLoseTargetPosition", resultLoseTargetPosition);
    engine::Fields::Read(fields, "resultLoseSmoothTime", resultLoseSmoothTime);
}

// Sets the starting state of a battle. The own camera must be fetched before the clip planes are
// copied, and the placement comes last because it uses both cameras and the enabled flag.
void BattleCamera::Initialize(BattleScreen* panel, engine::Camera* main)
{
    battlePanel = panel;
    mainCamera = main;
    componentCamera = GetGameObject().GetComponent<engine::Camera>();
    // Either camera may be missing; then the own clip planes stay as they are. The field of view
    // is taken over later, in initCameraTransform.
    if (engine::Camera* own = componentCamera.Get(); own && main) {
        own->NearClipPlane = main->NearClipPlane;
        own->FarClipPlane = main->FarClipPlane;
    }
    cameraTargetPosition = engine::Vector3();
    currentState = State::Command;
    // Before the placement, since initCameraTransform turns the look point to the player only
    // while the camera is enabled.
    SetCameraEnabled(true);
    initCameraTransform();
}

// Switching off also returns the target point to the origin, so the next views start without an
// old offset. Switching on leaves it as it is.
void BattleCamera::SetCameraEnabled(bool value)
{
    cameraEnabled = value;
    if (!value) {
        cameraTargetPosition = engine::Vector3();
    }
}

// Null for Command, Win and Lose. The pointer leads to the member itself, so changes through it
// last.
BattleCamera::battleCameraState* BattleCamera::AttackView(State state)
{
    switch (state) {
    case State::Attack1:
        return &shortAttack1;
    case State::Attack2:
        return &shortAttack2;
    case State::MiddleRangeAttack1:
        return &middleAttack1;
    case State::MiddleRangeAttack2:
        return &middleAttack2;
    case State::LongRangeAttack1:
        return &longAttack1;
    case State::LongRangeAttack2:
        return &longAttack2;
    default:
        return nullptr;
    }
}

void BattleCamera::SetCommandState()
{
    currentState = State::Command;
    if (cameraEnabled) {
        // Jumps to the command view without easing; later frames ease if isSmooth is set. A
        // disabled camera takes the resting placement instead.
        commandView(false);
    } else {
        initCameraTransform();
    }
}

// The enemy's row picks the pair of views, chance picks one of the two. With keepPattern both the
// state and the angle stay, so a running swing goes on undisturbed.
void BattleCamera::SetAttackState(int32_t enemyLocation, bool keepPattern)
{
    if (keepPattern) {
        return;
    }
    State first = State::Attack1;
    if (BattleData::IsEnemyMiddleLocation(enemyLocation)) {
        first = State::MiddleRangeAttack1;
    } else if (BattleData::IsEnemyBackLocation(enemyLocation)) {
        first = State::LongRangeAttack1;
    }
    const bool second = (EngineUtility::Random() & 1) != 0;
    // Adding 1 reaches the second view of a pair, so in State each second view has to follow its
    // first directly.
    currentState = static_cast<State>(static_cast<int32_t>(first) + (second ? 1 : 0));
    const battleCameraState* view = AttackView(currentState);
    // The swing starts at a random point of its range and not at its beginning. The view cannot be
    // null here, as the state is one of the six attack states.
    angle = engine::Random::Range(view->RotationStartAngle, view->RotationEndAngle);
}

void BattleCamera::SetWin()
{
    currentState = State::Win;
    // The start call jumps to the opening placement; LateUpdate then moves on toward the final
    // one. With the camera disabled this call places nothing.
    resultView(true, true, 0);
}

void BattleCamera::SetLose()
{
    currentState = State::Lose;
    resultView(false, true, 0);
}

// Replaces a shake still running instead of adding to it.
void BattleCamera::StartShake(float intensity, float decay)
{
    shakeIntensity = intensity;
    shakeDecay = decay;
}

// ---- Views ----

engine::Vector3 BattleCamera::playerPosition() const
{
    return player ? player->GetTransform().Position() : engine::Vector3();
}

float BattleCamera::smoothTime() const
{
    switch (currentState) {
    case State::Command:
        return commandSmoothTime;
    case State::Win:
        return resultWinSmoothTime;
    case State::Lose:
        return resultLoseSmoothTime;
    default:
        // The cast is there because AttackView is not const; the view is just read here.
        if (const battleCameraState* view = const_cast<BattleCamera*>(this)->AttackView(currentState)) {
            return view->SmoothTime;
        }
        return 0;
    }
}

// Places the camera once per frame for the current state. While disabled it takes the resting
// placement each frame and does not shake.
void BattleCamera::LateUpdate()
{
    if (!cameraEnabled) {
        initCameraTransform();
        return;
    }
    const float dt = engine::Time::DeltaTime();
    switch (currentState) {
    case State::Command:
        commandView(isSmooth);
        break;
    case State::Win:
    case State::Lose:
        resultView(currentState == State::Win, false, dt);
        break;
    default:
        attackView(dt);
        break;
    }
    // Last, because the views set position and look direction anew and would wipe out a shake
    // applied before them.
    shake();
}

void BattleCamera::place(const engine::Vector3& position, const engine::Vector3& look, float fov, float smooth, bool ease,
                         float dt)
{
    engine::Transform& t = GetGameObject().GetTransform();
    engine::Camera* own = componentCamera.Get();
    if (ease) {
        // The velocities are members, as SmoothDamp needs them from frame to frame. They also
        // carry over when the view changes, so the camera turns toward a new goal without a sudden
        // stop.
        t.SetPosition(engine::Vector3::SmoothDamp(t.Position(), position, cameraMoveVelocity, smooth, dt));
        if (cameraEnabled) {
            cameraLookPosition = engine::Vector3::SmoothDamp(cameraLookPosition, look, cameraLookVelocity, smooth, dt);
        }
        if (own) {
            own->FieldOfView = engine::Mathf::SmoothDamp(own->FieldOfView, fov, cameraFieldOfViewVelocity, smooth, dt);
        }
    } else {
        t.SetPosition(position);
        // While disabled the look point belongs to initCameraTransform and is not overwritten
        // here.
        if (cameraEnabled) {
            cameraLookPosition = look;
        }
        if (own) {
            own->FieldOfView = fov;
        }
    }
    // After the move, since the direction depends on where the camera now stands. The look point
    // is itself eased, so the turn is smooth as well.
    t.LookAt(cameraLookPosition);
}

void BattleCamera::commandView(bool ease)
{
    const int32_t location =
        battlePanel ? battlePanel->LockOnTargetLocation() : static_cast<int32_t>(BattleData::Location::Limit);
    engine::Vector3 offset = commandCameraPosition;
    // Locations 3 to 11 form rows of three. The remainder by 3 gives the side: 0 is left, 1
    // centre, 2 right, so location 7 takes the centre position. Other locations keep the general
    // command position.
    switch (location) {
    case 3:
    case 6:
    case 9:
        offset = lockOnLeftCameraPosition;
        break;
    case 4:
    case 7:
    case 10:
        offset = lockOnCenterCameraPosition;
        break;
    case 5:
    case 8:
    case 11:
        offset = lockOnRightCameraPosition;
        break;
    default:
        break;
    }
    engine::Vector3 look = cameraTargetPosition + commandTargetPosition;
    // With a lock-on target set, alive or not, the look leans from the player toward it.
    if (battlePanel && battlePanel->IsLockOnTarget()) {
        // A weighted mean: 0 looks at the player, 1 at the target. With lockOnValue 0.25, the
        // player at x = 0 and the target at x = 8, the look point is at x = 2.
        look = playerPosition() * (1.0f - lockOnValue) + battlePanel->LockOnTargetPosition() * lockOnValue;
    }
    place(cameraTargetPosition + offset, look, commandFieldView, commandSmoothTime, ease, engine::Time::DeltaTime());
}

// Advances the swing angle, places the camera on its circle and, once the swing has reached its
// end, hands over to the other view of the pair.
void BattleCamera::attackView(float dt)
{
    battleCameraState* view = AttackView(currentState);
    if (!view) {
        return;
    }
    const float start = view->RotationStartAngle;
    const float end = view->RotationEndAngle;
    if (start == end) {
        angle = 0;
    } else if (view->Duration <= 0) {
        angle = end; // no duration: the swing is over at once
    } else {
        // Degrees for this frame: a swing from 0 to 90 over 3 seconds moves 3 degrees in a frame
        // of 0.1 seconds.
        const float step = std::fabs(start - end) / view->Duration * dt;
        // A swing may run either way. The clamp needs its lower bound first, hence the swapped
        // order for a falling angle, and it makes the angle land exactly on the end.
        angle = start < end ? std::clamp(angle + step, start, end) : std::clamp(angle - step, end, start);
    }
    const engine::Vector3 target = cameraTargetPosition + view->TargetPosition;
    const float theta = angle * engine::Mathf::Deg2Rad;
    const float r = view->RotationRadius;
    const engine::Vector3& c = view->CameraPosition;
    // The circle's centre is the target point plus CameraPosition. A horizontal swing runs in the
    // x-z plane, the other in the y-z plane: 0 degrees lies toward +x or +y, and 90 degrees toward
    // +z in both. The camera keeps looking at the target point, not the centre.
    const engine::Vector3 position =
        view->IsHorizontal
            ? engine::Vector3(target.x + c.x + r * std::cos(theta), target.y + c.y, target.z + c.z + r * std::sin(theta))
            : engine::Vector3(target.x + c.x, target.y + c.y + r * std::cos(theta), target.z + c.z + r * std::sin(theta));
    place(position, target, view->FieldOfView, view->SmoothTime, isSmooth, dt);
    // The exact comparison works because the clamp and the branch without duration store the end
    // value itself.
    if (angle == end) {
        const int32_t s = static_cast<int32_t>(currentState);
        // Odd states go one up and even ones one down, so two partners alternate, such as 3 to 4
        // and back to 3. This needs the first view of each pair to have an odd value.
        currentState = static_cast<State>(s % 2 == 1 ? s + 1 : s - 1);
        // The partner starts at the beginning of its range, unlike the random start in
        // SetAttackState. It is first drawn on the next frame.
        angle = AttackView(currentState)->RotationStartAngle;
    }
}

// Both the opening and the final placement are offsets from the player's present position, so the
// view follows a player who still moves.
void BattleCamera::resultView(bool win, bool start, float dt)
{
    const engine::Vector3 at = playerPosition();
    if (start) {
        if (!cameraEnabled) {
            return;
        }
        const engine::Vector3 camera = at + (win ? resultWinCameraStartPosition : resultLoseCameraStartPosition);
        const engine::Vector3 look = at + (win ? resultWinTargetStartPosition : resultLoseTargetStartPosition);
        engine::Camera* own = componentCamera.Get();
        // The field of view is passed back unchanged, so it eases from its present value
        // afterwards. The 60 has no effect, since place sets no field of view without a camera.
        place(camera, look, own ? own->FieldOfView : 60.0f, 0, false, 0);
        return;
    }
    place(at + (win ? resultWinCameraPosition : resultLoseCameraPosition),
          at + (win ? resultWinTargetPosition : resultLoseTargetPosition), win ? resultWinFieldView : resultLoseFieldView,
          win ? resultWinSmoothTime : resultLoseSmoothTime, isSmooth, dt);
}

// Shifts the finished placement by a random amount that shrinks with each call.
void BattleCamera::shake()
{
    if (shakeIntensity <= 0) {
        return;
    }
    engine::Transform& t = GetGameObject().GetTransform();
    // The shift lies within a sphere whose radius is the present intensity.
    t.SetPosition(t.Position() + engine::Random::InsideUnitSphere() * shakeIntensity);
    engine::Quaternion q = t.Rotation();
    // Each part of the rotation moves by up to a fifth of the intensity: 0.5 gives at most 0.1
    // either way.
    q.x += engine::Random::Range(-shakeIntensity, shakeIntensity) * 0.2f;
    q.y += engine::Random::Range(-shakeIntensity, shakeIntensity) * 0.2f;
    q.z += engine::Random::Range(-shakeIntensity, shakeIntensity) * 0.2f;
    q.w += engine::Random::Range(-shakeIntensity, shakeIntensity) * 0.2f;
    t.SetRotation(q);
    // Taken off per frame and not per second: intensity 0.5 with decay 0.25 shakes for two frames.
    // Decay has to be positive for the shake to end by itself.
    shakeIntensity -= shakeDecay;
}

// ---- Switched off ----

void BattleCamera::findZoneCamera()
{
    // Once found, the zone camera is kept and the search below is skipped.
    if (zoneCamera) {
        return;
    }
    // Pairs each tag with its cached list. The order counts, as the first match ends the search.
    const std::pair<std::string_view, std::optional<std::vector<engine::Ref<engine::GameObject>>>*> lists[] = {
        {"Mine", &zoneMine}, {"Herb", &zoneHerb}, {"Plant", &zonePlant}, {"RiverCollect", &zoneRiverCollect}};
    for (const auto& [tag, list] : lists) {
        // An unset list means not searched yet, an empty one searched without result, so the scene
        // is searched once per tag although this may run every frame.
        if (!*list) {
            list->emplace();
            for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(tag)) {
                (*list)->emplace_back(object);
            }
        }
        // The lists are filled even while there is no player; the comparison waits until one
        // exists.
        if (!player) {
            continue;
        }
        const engine::Vector3 at = player->GetTransform().Position();
        for (const engine::Ref<engine::GameObject>& held : **list) {
            // The lists are kept over time, so an object in them may have been destroyed since.
            engine::GameObject* object = held.Get();
            if (!object) {
                continue;
            }
            for (engine::GameObject* child : object->Children()) {
                // The zone is the one whose "AllyCenter" child stands where the player stands. The
                // limit is on the squared distance: 1e-10 means within 0.00001 units.
                if (contains(child->Name(), "AllyCenter") && (child->GetTransform().Position() - at).SqrMagnitude() < 1e-10f) {
                    if (engine::GameObject* parent = child->Parent()) {
                        zoneCamera = parent->FindChild("CameraPosition");
                    }
                    // A matching zone without a "CameraPosition" child does not end the search.
                    if (zoneCamera) {
                        return;
                    }
                }
            }
        }
    }
}

// The resting placement, run at the start and on each frame while disabled. It begins with the
// main camera's pose; a zone camera, where found, replaces the position, and the look point
// decides the direction last.
void BattleCamera::initCameraTransform()
{
    engine::Transform& t = GetGameObject().GetTransform();
    if (engine::Camera* main = mainCamera.Get()) {
        const engine::Transform& m = main->GetGameObject().GetTransform();
        // One unit lower than the main camera.
        t.SetPosition(m.Position() - engine::Vector3(0, 1, 0));
        t.SetEulerAngles(m.EulerAngles());
    }
    if (!player) {
        player = engine::GameObject::FindWithTag("PC");
    }
    // After the player lookup, because the zone is found by the player's position.
    findZoneCamera();
    if (!character) {
        character = engine::GameObject::Find("Characters");
    }
    if (cameraEnabled) {
        cameraLookPosition = playerPosition();
    }
    // The monster is searched for until one is found. A "Monster_" child ends the loop, while a
    // "Mofu_" match does not, so a later "Monster_" child still replaces it.
    if (character && !monster) {
        for (engine::GameObject* child : character->Children()) {
            if (contains(child->Name(), "Monster_")) {
                monster = child;
                break;
            }
            if (contains(child->Name(), "Mofu_") && namedInActiveTree(*child, "mofu:mofu_monster")) {
                monster = child;
            }
        }
    }
    if (player && monster) {
        // The point halfway between the two takes the place of the player's position set above.
        cameraLookPosition = (player->GetTransform().Position() + monster->GetTransform().Position()) * 0.5f;
    }
    if (zoneCamera) {
        t.SetPosition(zoneCamera->GetTransform().Position());
    }
    // Replaces the angles copied from the main camera, which is why it has to follow the final
    // position.
    t.LookAt(cameraLookPosition);
    engine::Camera* own = componentCamera.Get();
    const engine::Camera* main = mainCamera.Get();
    // The zone camera's y scale carries its field of view, and the ordinary scale of 1 means none
    // was given, so the main camera's applies.
    if (!zoneCamera || zoneCamera->GetTransform().LocalScale().y == 1.0f) {
        if (own && main) {
            own->FieldOfView = main->FieldOfView;
        }
    } else {
        // Kept between 1 and 179 degrees: a scale of 45 gives 45, and 200 gives 179.
        viewValue = std::clamp(zoneCamera->GetTransform().LocalScale().y, 1.0f, 179.0f);
        if (own) {
            own->FieldOfView = viewValue;
        }
    }
}

} // namespace kingdom
