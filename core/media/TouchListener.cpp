// TouchListener: the frame's touch or mouse sample, the UI and scene rays, the joystick's handling and the player's walk, and the double tap.
#include "core/media/TouchListener.h"

#include <algorithm>
#include <limits>

#include "core/util/EngineUtility.h"
#include "field/Animal.h"
#include "field/InteriorModeController.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UICamera.h"
#include "ui/framework/controls/VirtualJoyStick.h"
#include "ui/framework/root/RootServices.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Turns one pointer sample per frame, from the mouse on a PC or the first finger elsewhere, into
// joystick input, walking and touch messages to scene objects. Update chooses the phase and passes
// it to TouchEvent, which checks whether a widget covers the point, serves the joystick and then,
// only off the widgets, casts a ray into the scene. A double tap leaves this path at its release
// and goes to DoubleTap instead.
constexpr float unlimited = std::numeric_limits<float>::infinity();

// A layer's number is its bit position, so layer 5 gives 32; numbers must stay below 32.
uint32_t layerBit(WorldData::Layer layer) { return 1u << static_cast<uint32_t>(layer); }

} // namespace

engine::Camera* TouchListener::camera()
{
    // The lookup is repeated only while the reference is empty.
    if (!_camera) {
        _camera = GetGameObject().GetComponent<engine::Camera>();
    }
    return _camera.Get();
}

VirtualJoyStick* TouchListener::joyStick()
{
    if (!_joyStick) {
        RootServices* root = RootServices::FindAreaRoot();
        _joyStick = root ? root->MainPanelJoyStick() : nullptr;
    }
    return _joyStick.Get();
}

void TouchListener::Update()
{
    if (EngineUtility::IsPlatformPC()) {
        engine::TouchPhase phase;
        // Press and release are tested before the held state, because a button is also held in the
        // frame it goes down. A held mouse reports Moved even when it rests.
        if (engine::Input::GetMouseButtonDown(0)) {
            phase = engine::TouchPhase::Began;
        } else if (engine::Input::GetMouseButtonUp(0)) {
            phase = engine::TouchPhase::Ended;
        } else if (engine::Input::GetMouseButton(0)) {
            phase = engine::TouchPhase::Moved;
        } else {
            return;
        }
        const engine::Vector3 mouse = engine::Input::MousePosition();
        TouchEvent({mouse.x, mouse.y, 0.0f}, phase);
        return;
    }
    if (engine::Input::TouchCount() < 1) {
        return;
    }
    const engine::Input::Touch touch = engine::Input::GetTouch(0);
    if (touch.tapCount > 1 && touch.phase == engine::TouchPhase::Ended) {
        DoubleTap();
        return;
    }
    TouchEvent({touch.position.x, touch.position.y, 0.0f}, touch.phase);
}

void TouchListener::TouchEvent(const engine::Vector3& position, engine::TouchPhase phase)
{
    bool onUI = false;
    if (RootServices* root = RootServices::Find()) {
        if (const engine::Camera* uiCamera = root->Camera()) {
            const engine::Camera::Ray ray = uiCamera->ScreenPointToRay(position);
            onUI = engine::Physics::Raycast(ray.origin, ray.direction, unlimited, layerBit(WorldData::Layer::Widget))
                       .has_value();
        }
    }
    // The joystick is served even over a widget, so that a drag begun in the scene can go on and
    // end there.
    joyStickEvent(position, phase, onUI);
    if (onUI) {
        return;
    }
    const engine::Camera* view = camera();
    if (!view) {
        return;
    }
    // The complement leaves every layer except these three open to the ray.
    const uint32_t mask = ~(layerBit(WorldData::Layer::IgnoreRaycast) | layerBit(WorldData::Layer::UI) |
                            layerBit(WorldData::Layer::Widget));
    const engine::Camera::Ray ray = view->ScreenPointToRay(position);
    if (const std::optional<engine::Physics::Hit> hit = engine::Physics::Raycast(ray.origin, ray.direction, unlimited, mask)) {
        hit->collider->GetGameObject().SendMessage("touchEvent",
                                                   engine::TouchData{{position.x, position.y}, phase, hit->point});
    }
}

void TouchListener::joyStickEvent(const engine::Vector3& position, engine::TouchPhase phase, bool onUI)
{
    HumanData* player = WorldData::PlayerData();
    if (player && (player->IsDungeon() || player->IsBattle())) {
        return;
    }
    VirtualJoyStick* stick = joyStick();
    if (!stick) {
        return;
    }
    if (!stick->IsActive()) {
        const RootServices* root = RootServices::FindAreaRoot();
        const bool enabled = !WorldData::IsPauseWorld() && player && player->IsManual() && root &&
                             root->IsEnableVirtualJoystick();
        if (phase == engine::TouchPhase::Moved && enabled) {
            float threshold = DragThreshold;
            if (const engine::UICamera* ui = engine::UICamera::First()) {
                threshold = std::max(threshold, ui->TouchDragThreshold);
            }
            // oldPos stays put while a drag is below the threshold, so slow movement adds up. With
            // a threshold of 20 and a press at (100, 100), a move to (112, 100) is ignored and one
            // to (121, 100) starts the stick.
            if (engine::Vector3::Distance(oldPos, {position.x, position.y, 0.0f}) <= threshold) {
                return;
            }
            // The inactive stick has seen no press that started it, so this move is handed on as
            // one; the stick starts where the threshold was crossed.
            phase = engine::TouchPhase::Began;
        } else {
            // A move while the stick is not allowed also lands here, so once it is allowed the
            // distance counts from the latest point, not from the press.
            oldPos = {position.x, position.y, 0.0f};
            if (onUI) {
                return;
            }
        }
    }
    Animal* actor = player ? player->ViewObject() : nullptr;
    if (!actor) {
        stick->Hide();
        return;
    }
    const engine::Vector2 at(position.x, position.y);
    stick->TouchEvent(at, phase);
    switch (phase) {
    case engine::TouchPhase::Moved:
    case engine::TouchPhase::Stationary:
        if (stick->IsMoving() && actor->IsPlayerMoveOK()) {
            const engine::Camera* view = camera();
            // Without a camera component, this object's own transform gives the directions.
            const engine::Transform& eye = view ? view->GetTransform() : GetTransform();
            // The target is worked out afresh from the actor's current position with each sample,
            // so it keeps moving ahead while the stick is held.
            actor->PlayerMove(WalkTarget(actor->GetTransform().Position(), eye.Forward(), eye.Right(), stick->Position()));
        }
        break;
    case engine::TouchPhase::Ended:
        actor->PlayerMoveEnd();
        break;
    default:
        break;
    }
}

// Flattens the camera's forward direction to the ground and restores its length to 1, so that a
// tilted camera does not shorten the step. From (2, 0, 3) with forward (0, -0.6, 0.8), right (1,
// 0, 0) and knob (0.5, 1), the target is (2.5, 0, 4).
engine::Vector3 TouchListener::WalkTarget(const engine::Vector3& from, const engine::Vector3& cameraForward,
                                          const engine::Vector3& cameraRight, const engine::Vector2& knob)
{
    engine::Vector3 ahead(cameraForward.x, 0.0f, cameraForward.z);
    // Looking straight down leaves no ground direction ahead: that part is dropped, not a NaN.
    ahead = ahead.SqrMagnitude() > 0.0f ? ahead.Normalized() : engine::Vector3();
    return from + ahead * knob.y + cameraRight * knob.x;
}

void TouchListener::DoubleTap()
{
    RootServices* root = RootServices::FindAreaRoot();
    if (!root || !root->HasMainPanel()) {
        return;
    }
    const HumanData* player = WorldData::PlayerData();
    if (!WorldData::IsPauseWorld() && player && player->IsManual() && !InteriorModeController::IsVirtualMode()) {
        root->MainPanelActionButtonClick();
    }
    // The stick is hidden even when the conditions above held back the action button.
    if (VirtualJoyStick* stick = joyStick()) {
        stick->Hide();
    }
}

} // namespace kingdom
