// TransformTween: easing curves and the per-frame step of object moves and rotations.
#include "platform/tween/TransformTween.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace engine {

// Maps linear progress to eased progress, with t held to 0..1 first. At t = 0.5, InQuad gives
// 0.25, OutQuad 0.75, OutQuart 0.9375, and both InOut curves 0.5.
float Evaluate(Ease ease, float t)
{
    t = Mathf::Clamp01(t);
    switch (ease) {
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuart: {
        const float u = 1.0f - t;
        return 1.0f - u * u * u * u;
    }
    case Ease::InOutSine:
        return -(std::cos(Mathf::PI * t) - 1.0f) * 0.5f;
    case Ease::OutQuad:
        return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
        // Two parabolas that meet at t = 0.5, where each gives 0.5.
        return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::OutExpo:
        // The power alone would stop at 1 - 2^-10, about 0.999, so the end is set to exactly 1.
        return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::Linear:
        break;
    }
    return t;
}

TransformTween* TransformTween::start(GameObject& object, Kind kind, float duration, Ease ease,
                                      std::function<void()> onComplete)
{
    auto* tween = object.AddComponent<TransformTween>();
    tween->kind = kind;
    tween->duration = duration;
    tween->ease = ease;
    tween->onComplete = std::move(onComplete);
    return tween;
}

TransformTween* TransformTween::Move(GameObject& object, const Vector3& to, float duration, Ease ease,
                                     std::function<void()> onComplete)
{
    TransformTween* tween = start(object, Kind::Move, duration, ease, std::move(onComplete));
    // The start is read at the call, not in the first Update; moving the object in between does
    // not shift it.
    tween->fromPosition = object.GetTransform().Position();
    tween->toPosition = to;
    return tween;
}

TransformTween* TransformTween::Rotate(GameObject& object, const Quaternion& to, float duration, Ease ease,
                                       std::function<void()> onComplete)
{
    TransformTween* tween = start(object, Kind::Rotate, duration, ease, std::move(onComplete));
    tween->fromRotation = object.GetTransform().Rotation();
    tween->toRotation = to;
    return tween;
}

// Ends the moves and rotations on this object where they stand, without their callbacks; tweens
// that have already completed are passed over by Kill.
void TransformTween::KillAll(GameObject& object)
{
    for (TransformTween* tween : object.GetComponents<TransformTween>()) {
        tween->Kill();
    }
}

void TransformTween::Kill()
{
    if (complete) {
        return;
    }
    complete = true;
    onComplete = nullptr;
    Destroy(this);
}

void TransformTween::apply(float t)
{
    // Takes linear progress and eases it here, so callers must not ease t beforehand.
    const float k = Evaluate(ease, t);
    if (kind == Kind::Move) {
        GetTransform().SetPosition(Vector3::Lerp(fromPosition, toPosition, k));
    } else {
        GetTransform().SetRotation(Quaternion::Slerp(fromRotation, toRotation, k));
    }
}

void TransformTween::Update()
{
    if (complete) {
        return;
    }
    elapsed += Time::DeltaTime();
    // A duration of zero or less gives 1, so the object jumps to its target in the first Update.
    const float t = duration > 0.0f ? elapsed / duration : 1.0f;
    if (t < 1.0f) {
        apply(t);
        return;
    }
    // The exact end, then the callback, which may start new tweens on the object.
    if (kind == Kind::Move) {
        // Sets the stored target itself instead of interpolating, so no rounding or overshoot
        // remains.
        GetTransform().SetPosition(toPosition);
    } else {
        GetTransform().SetRotation(toRotation);
    }
    // Must precede the callback: if that calls KillAll on the object, this tween is skipped and
    // just the others are stopped.
    complete = true;
    std::function<void()> done = std::move(onComplete);
    onComplete = nullptr;
    Destroy(this);
    if (done) {
        done();
    }
}

} // namespace engine
