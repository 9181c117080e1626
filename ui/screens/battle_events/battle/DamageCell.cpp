// DamageCell: the number's text and marks, its bounce, its flight to the party member's plate and the on-screen clamps; the root's openers.
#include "ui/screens/battle_events/battle/DamageCell.h"

#include <algorithm>
#include <cstdlib>

#include "core/resources/ResourceLoad.h"
#include "core/util/EngineUtility.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/TransformTween.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/framework/controls/AtlasImageExt.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom {

namespace {

// How far above the goal a flown number lands, in the goal's parent space.
constexpr float goalRaise = 35.0f;

} // namespace

void DamageCell::ReadFields(const nlohmann::ordered_json& fields)
{
    // The four paths stay empty for fields the widget does not supply, and child() turns an empty
    // path into null.
    AbstractWidget::ReadFields(fields);
    engine::Fields::Read(fields, "ValueLabel", valueLabelPath);
    engine::Fields::Read(fields, "BackGround", backGroundPath);
    engine::Fields::Read(fields, "MissImage", missImagePath);
    engine::Fields::Read(fields, "EffectImage", effectImagePath);
}

bool DamageCell::HandleMessage(std::string_view name, const std::any& argument)
{
    // The table is built on the first call and shared by all cells. A name it does not dispatch is
    // passed on to the base class.
    static const engine::MessageTable<DamageCell> table{
        {"Finished", [](DamageCell& c, const std::any&) { c.Finished(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractWidget::HandleMessage(name, argument);
}

engine::GameObject* DamageCell::child(const std::string& path) const
{
    // An empty path gives null instead of a search, so the label and mark accessors can return
    // null and their users check for it.
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UISprite* DamageCell::sprite(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}

engine::UILabel* DamageCell::ValueLabel() const
{
    engine::GameObject* o = child(valueLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}
engine::UISprite* DamageCell::BackGround() const { return sprite(backGroundPath); }
engine::UISprite* DamageCell::MissImage() const { return sprite(missImagePath); }
engine::UISprite* DamageCell::EffectImage() const { return sprite(effectImagePath); }

engine::Transform* DamageCell::Target() const
{
    // The anchor is held by a Ref, so a fighter's object destroyed meanwhile reads as null here
    // and the number stays where it was last placed.
    engine::GameObject* o = target.Get();
    return o ? &o->GetTransform() : nullptr;
}

void DamageCell::showMark(engine::UISprite* sprite, std::optional<AtlasImage> image)
{
    if (!sprite) {
        return;
    }
    // An empty image only switches the mark off; its old sprite and size stay untouched.
    sprite->GetGameObject().SetActive(image.has_value());
    if (!image) {
        return;
    }
    sprite->SetSpriteName(AtlasImageExt::GetName(*image).value_or(""));
    sprite->SetDimensions(AtlasImageExt::GetWidth(*image), AtlasImageExt::GetHeight(*image));
}

// Meant to run once per cell, right after loading. Both Refs and the ally flag must be set before
// updatePosition(), because the clamp reads the goal's parent name and the bounce depends on the
// flag.
void DamageCell::Initialize(engine::Transform* targetAnchor, int32_t value, engine::GameObject* parent, float y,
                            engine::Transform* goal, bool ally, std::optional<AtlasImage> backGround,
                            std::optional<AtlasImage> missImage, float tweenDelay, std::optional<AtlasImage> effectImage)
{
    if (!targetAnchor) {
        return;
    }
    engine::GameObject& self = GetGameObject();
    self.SetParent(parent, false);
    self.GetTransform().SetLocalScale(engine::Vector3());
    target = engine::Ref<engine::GameObject>(&targetAnchor->GetGameObject());
    correctY = y;
    goalTarget = engine::Ref<engine::GameObject>(goal ? &goal->GetGameObject() : nullptr);
    isAllyTarget = ally;
    // Only a party member's non-zero number is scheduled to fly. Damage drifts sideways at a
    // random speed between -60 and 60 (half of bounceWidthMax either way); a heal rises straight.
    // The drift is chosen before the first placement, so that placement's clamp can already cancel
    // it.
    if (isAllyTarget && value != 0) {
        bounceWidth = value < 0 ? engine::Random::Range(-0.5f, 0.5f) * bounceWidthMax : 0.0f;
        playDamageUiAbsorbToGoal();
    }
    startTime = static_cast<float>(engine::Time::GetTime());
    // Places the number at once, so it does not spend its first frame at the prefab's position.
    updatePosition();
    for (engine::Tweener* tween : self.GetComponents<engine::Tweener>()) {
        // Added to the delay the tween already has, so the tweens keep their offsets to each
        // other; a second Initialize would add it again. The reset comes after the change so that
        // playback starts with the new delay.
        tween->Delay += tweenDelay;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    if (engine::UILabel* label = ValueLabel()) {
        if (value < 0) {
            // Widened before the sign is turned, because the lowest int32_t has no positive
            // counterpart: -2147483648 shows as 2147483648.
            label->SetText(std::to_string(-static_cast<int64_t>(value)));
            label->SetEffectColor(EngineUtility::MakeColor(104, 26, 15, 255));
            label->SetGradientTop(EngineUtility::MakeColor(175, 0, 14, 255));
            label->SetGradientBottom(EngineUtility::MakeColor(255, 36, 67, 255));
        } else if (value > 0) {
            label->SetText(std::to_string(value));
            label->SetEffectColor(EngineUtility::MakeColor(14, 88, 83, 255));
            label->SetGradientTop(EngineUtility::MakeColor(165, 232, 194, 255));
            label->SetGradientBottom(EngineUtility::MakeColor(0, 169, 157, 255));
        } else {
            label->SetText("");
        }
    }
    showMark(BackGround(), backGround);
    // Callers may pass the miss image with any value; it is shown only for 0.
    showMark(MissImage(), value == 0 ? missImage : std::nullopt);
    showMark(EffectImage(), effectImage);
}

void DamageCell::Finished() { engine::Destroy(&GetGameObject()); }

void DamageCell::Update()
{
    AbstractWidget::Update();
    // The timer advances first, since both steps compare it with the delay. Placement runs before
    // the flight, so the flight starts from the last bounce position.
    timer += engine::Time::DeltaTime();
    updatePosition();
    updateFlight();
}

void DamageCell::updatePosition()
{
    engine::Transform* anchor = Target();
    AbstractRoot* root = Root();
    // Once flying, the number belongs to updateFlight(); placing it here as well would pull it
    // back to the fighter each frame.
    if (!anchor || !root || flying) {
        return;
    }
    // The anchor is projected anew each frame, so the number follows a moving fighter or camera.
    // Only the anchor is clamped: the stacking offset and the bounce are added afterwards and may
    // carry the number past the bounds.
    engine::Vector3 position =
        root->WorldToRootPosition(DrawingPositionCorrection(anchor->Position()), root->MainCamera());
    position.y += correctY;
    if (isAllyTarget) {
        const float dt = engine::Time::DeltaTime();
        // Despite its name, velocity is the summed offset from the anchor. The upward speed is 180
        // - 280 * timer, which would reach zero at about 0.64 s; at the 0.58 s delay it is still
        // about 17.6, so the number is rising slowly when the bounce ends.
        velocity.x += bounceWidth * dt;
        velocity.y += dt * (initialVelocity - gravity * timer);
        // Returning before the position is set leaves the number at its last bounce point, where
        // the flight picks it up. Without a goal it stays there.
        if (timer >= delay) {
            return;
        }
        position.x += velocity.x;
        position.y += velocity.y;
    }
    GetGameObject().GetTransform().SetLocalPosition(position);
}

void DamageCell::playDamageUiAbsorbToGoal()
{
    // Full size replaces the scale set in Initialize, because the flight shrinks from whatever
    // scale it finds at its start.
    GetGameObject().GetTransform().SetLocalScale(engine::Vector3::One());
    flightScheduled = true;
}

void DamageCell::updateFlight()
{
    engine::GameObject* goal = goalTarget.Get();
    // A goal lost in mid-flight freezes the number: flying stays true, so updatePosition() does
    // not take over again.
    if (!flightScheduled || !goal || timer < delay) {
        return;
    }
    engine::Transform& self = GetGameObject().GetTransform();
    if (!flying) {
        // The first flight frame only records the start and evaluates at zero elapsed time, so
        // there is no jump.
        flying = true;
        flightElapsed = 0.0f;
        flightFrom = self.Position();
        flightFromScale = self.LocalScale();
    } else {
        flightElapsed += engine::Time::DeltaTime();
    }
    // The landing point is worked out every frame, so a moving plate is still hit. The stacking
    // offset shrinks with the number: an offset of 70 lands 70 * 0.7 + 35 = 84 above the goal.
    engine::Vector3 local = goal->GetTransform().LocalPosition();
    local.y += correctY * endScale + goalRaise;
    engine::Transform* space = goal->GetTransform().Parent();
    const engine::Vector3 to = space ? space->TransformPoint(local) : local;
    // The quadratic ease starts slowly: halfway through the 0.4 s, t is 0.25, so a number starting
    // at scale 1 is at 1 - 0.3 * 0.25 = 0.925. A duration of zero counts as finished and avoids
    // the division.
    const float t = engine::Evaluate(engine::Ease::InQuad, moveDuration > 0.0f ? flightElapsed / moveDuration : 1.0f);
    self.SetPosition(engine::Vector3::Lerp(flightFrom, to, t));
    const float scale = flightFromScale.x + (endScale - flightFromScale.x) * t;
    self.SetLocalScale(engine::Vector3(scale, scale, scale));
}

// x is the lower and y the upper bound, as fractions of the view's width. A missing goal arrives
// as an empty name and takes the last range.
engine::Vector2 DamageCell::HorizontalRange(std::string_view goalParentName)
{
    if (goalParentName == "Ally1") {
        return {0.25f, 0.75f};
    }
    if (goalParentName == "Ally2") {
        return {0.1f, 0.7f};
    }
    if (goalParentName == "Ally3") {
        return {0.3f, 0.9f};
    }
    return {0.1f, 0.9f};
}

engine::Vector3 DamageCell::DrawingPositionCorrection(const engine::Vector3& world)
{
    AbstractRoot* root = Root();
    engine::Camera* camera = root ? root->MainCamera() : nullptr;
    if (!camera) {
        return world;
    }
    engine::Vector3 viewport = camera->WorldToViewportPoint(world);
    // A point behind the camera has no meaningful place in the view, so it is returned unclamped.
    if (viewport.z <= 0.0f) {
        return world;
    }
    std::string_view parentName;
    if (engine::GameObject* goal = goalTarget.Get()) {
        if (engine::GameObject* parent = goal->Parent()) {
            parentName = parent->Name();
        }
    }
    const bool namedGoal = parentName == "Ally1" || parentName == "Ally2" || parentName == "Ally3";
    const engine::Vector2 range = HorizontalRange(parentName);
    // For a goal under Ally2, a point at 0.85 is moved to 0.7 and a drift of 40 becomes 0, while a
    // drift of -40 stays because it leads back inside. The change to bounceWidth is lasting, so
    // calling this method is not a pure query.
    if (viewport.x < range.x) {
        viewport.x = range.x;
        if (namedGoal && bounceWidth < 0.0f) {
            bounceWidth = 0.0f;
        }
    } else if (viewport.x > range.y) {
        viewport.x = range.y;
        if (namedGoal && bounceWidth > 0.0f) {
            bounceWidth = 0.0f;
        }
    }
    viewport.y = std::clamp(viewport.y, 0.1f, 0.9f);
    // The depth in viewport.z is kept, so the point moves only across the view.
    return camera->ViewportToWorldPoint(viewport);
}

namespace {

engine::GameObject* openDamageCell(AbstractRoot& root, std::string_view name, engine::Transform* target, int32_t value,
                                   engine::GameObject* parent, float correctY, engine::Transform* goal, bool ally,
                                   std::optional<AtlasImage> backGround, std::optional<AtlasImage> missImage,
                                   float delay, std::optional<AtlasImage> effectImage)
{
    // Checked before loading, so a missing target creates no widget that would need destroying.
    if (!target) {
        return nullptr;
    }
    engine::GameObject* object = ResourceLoad::Widget(name);
    DamageCell* cell = object ? object->GetComponent<DamageCell>() : nullptr;
    if (!cell) {
        // A loaded widget without the component is destroyed, as nothing else would hold it.
        if (object) {
            engine::Destroy(object);
        }
        return nullptr;
    }
    cell->Initialize(target, value, parent ? parent : &root.GetGameObject(), correctY, goal, ally, backGround,
                     missImage, delay, effectImage);
    return object;
}

} // namespace

engine::GameObject* AbstractRoot::AddDamageCell(engine::Transform* target, int32_t value, engine::GameObject* parent,
                                                float correctY, std::optional<AtlasImage> backGround,
                                                std::optional<AtlasImage> missImage, float delay,
                                                std::optional<AtlasImage> effectImage)
{
    // Without the ally flag the number neither bounces nor flies; it keeps following its anchor
    // until it is destroyed.
    return openDamageCell(*this, "DamageCell", target, value, parent, correctY, nullptr, false, backGround, missImage,
                          delay, effectImage);
}

engine::GameObject* AbstractRoot::AddAllyDamageCell(engine::Transform* target, int32_t value,
                                                    engine::GameObject* parent, float correctY,
                                                    engine::Transform* goal, std::optional<AtlasImage> backGround,
                                                    std::optional<AtlasImage> missImage, float delay,
                                                    std::optional<AtlasImage> effectImage)
{
    // The flag is set even for a value of 0: such a number still bounces upwards but is never
    // scheduled to fly.
    return openDamageCell(*this, "AllyDamageCell", target, value, parent, correctY, goal, true, backGround, missImage,
                          delay, effectImage);
}

} // namespace kingdom
