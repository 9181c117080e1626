// TransformTween: easing curves and the per-frame step of object moves and rotations.
#include "platform/tween/TransformTween.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {

// Spherical interpolation along the shorter arc.
Quaternion slerp(Quaternion a, const Quaternion& b, float t)
{
    float dot = Quaternion::Dot(a, b);
    if (dot < 0.0f) {
        a = {-a.x, -a.y, -a.z, -a.w};
        dot = -dot;
    }
    float wa = 1.0f - t;
    float wb = t;
    if (dot < 0.9995f) {
        const float theta = std::acos(dot);
        const float s = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    Quaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    const float n = std::sqrt(Quaternion::Dot(q, q));
    return n > 0.0f ? Quaternion{q.x / n, q.y / n, q.z / n, q.w / n} : b;
}

} // namespace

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
    const float k = Evaluate(ease, t);
    if (kind == Kind::Move) {
        GetTransform().SetPosition(Vector3::Lerp(fromPosition, toPosition, k));
    } else {
        GetTransform().SetRotation(slerp(fromRotation, toRotation, k));
    }
}

void TransformTween::Update()
{
    if (complete) {
        return;
    }
    elapsed += Time::DeltaTime();
    const float t = duration > 0.0f ? elapsed / duration : 1.0f;
    if (t < 1.0f) {
        apply(t);
        return;
    }
    // The exact end, then the callback, which may start new tweens on the object.
    if (kind == Kind::Move) {
        GetTransform().SetPosition(toPosition);
    } else {
        GetTransform().SetRotation(toRotation);
    }
    complete = true;
    std::function<void()> done = std::move(onComplete);
    onComplete = nullptr;
    Destroy(this);
    if (done) {
        done();
    }
}

} // namespace engine
