// VirtualJoyStick: the base follows the finger down, the knob stays within the radius, the deflection from the knob.
#include "ui/framework/controls/VirtualJoyStick.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/Camera.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UISprite.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom {

// Turns touch samples into a knob position and a deflection per axis. Awake finds the two sprites
// and the camera and takes the radius from the base's height. The base's active flag tells whether
// a touch is under way: Began shows the base, Ended or Canceled hides it, and other samples move
// the knob only while it is shown.
void VirtualJoyStick::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "JoyStickBackGround", backgroundPath);
    engine::Fields::Read(fields, "JoyStickForeGround", foregroundPath);
}

engine::UISprite* VirtualJoyStick::background() const { return JoyStickBackGround.Get(); }
engine::UISprite* VirtualJoyStick::foreground() const { return JoyStickForeGround.Get(); }

void VirtualJoyStick::Awake()
{
    const auto find = [this](const std::string& path) -> engine::UISprite* {
        engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
        return o ? o->GetComponent<engine::UISprite>() : nullptr;
    };
    JoyStickBackGround = find(backgroundPath);
    JoyStickForeGround = find(foregroundPath);
    position = {0, 0};
    if (engine::UISprite* base = background()) {
        base->GetGameObject().SetActive(false);
        // A base 200 high gives a radius of 200 * 0.55 = 110; without a base the radius stays 0.
        maxRadius = static_cast<float>(base->Height()) * maxRadiusRate;
    }
    if (engine::UISprite* knob = foreground()) {
        // The knob's own flag stays on; as a child of the base it appears and vanishes with it.
        knob->GetGameObject().SetActive(true);
    }
    if (AbstractRoot* root = AbstractRoot::Find()) {
        guiCamera = root->Camera();
    }
}

bool VirtualJoyStick::IsActive() const
{
    const engine::UISprite* base = background();
    return base && base->GetGameObject().ActiveSelf();
}

void VirtualJoyStick::Hide()
{
    if (engine::UISprite* base = background()) {
        base->GetGameObject().SetActive(false);
    }
    // Without this the last deflection would outlive the touch.
    position = {0, 0};
}

float VirtualJoyStick::calcRadian(const engine::Vector2& from, const engine::Vector2& to)
{
    // atan2 copes with points of equal x, where a quotient would divide by zero: (1, 1) to (1, 3)
    // gives a quarter turn.
    return std::atan2(to.y - from.y, to.x - from.x);
}

void VirtualJoyStick::TouchEvent(const engine::Vector2& touchPosition, engine::TouchPhase touchPhase)
{
    engine::UISprite* base = background();
    engine::Camera* camera = guiCamera.Get();
    if (!base || !camera) {
        return;
    }
    const engine::Vector3 w = camera->ScreenToWorldPoint({touchPosition.x, touchPosition.y, 0});
    if (touchPhase == engine::TouchPhase::Ended || touchPhase == engine::TouchPhase::Canceled) {
        Hide();
    } else if (touchPhase == engine::TouchPhase::Began) {
        base->GetGameObject().SetActive(true);
        base->GetTransform().SetPosition(w);
    }
    // Ends the sample after a Hide() above, and skips a move that had no Began.
    if (!base->GetGameObject().ActiveSelf()) {
        return;
    }
    engine::UISprite* knob = foreground();
    if (!knob) {
        return;
    }
    engine::Transform& knobTransform = knob->GetTransform();
    // Set in world space and read back in local space, which gives the offset from the base; at
    // Began the base has just moved to the same point, so the offset is 0.
    knobTransform.SetPosition(w);
    engine::Vector3 local = knobTransform.LocalPosition();
    if (std::sqrt(local.x * local.x + local.y * local.y) > maxRadius) {
        // Keeps the direction and shortens the length: with radius 110, (330, 0) has angle 0 and
        // becomes (110, 0).
        const float a = std::atan2(local.y, local.x);
        local = {std::cos(a) * maxRadius, std::sin(a) * maxRadius, 0};
        knobTransform.SetLocalPosition(local);
    }
    // The zero check on the radius prevents a division by zero; an offset of 55 at radius 110
    // gives 0.5.
    const auto axis = [this](float v) { return v == 0.0f || maxRadius == 0.0f ? 0.0f : v / maxRadius; };
    position = {axis(local.x), axis(local.y)};
}

} // namespace kingdom
