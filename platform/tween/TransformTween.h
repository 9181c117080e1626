// TransformTween: an eased move or rotation of a scene object over a duration, with a completion callback.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class GameObject;

// The shape of a tween's progress.
enum class Ease { Linear, InQuad, OutQuart, InOutSine, OutQuad, InOutQuad, OutExpo };

// Progress 0..1 shaped by the curve (t is clamped to 0..1).
float Evaluate(Ease ease, float t);

// One tween per component, removed once it has finished. World position and rotation are tweened
// from where the object stands when the tween starts; scaled time drives it. A rotation takes the
// shorter way round (the fast mode), whatever the angles' windings.
class TransformTween : public Component {
public:
    enum class Kind { Move, Rotate };

    std::string_view TypeName() const override { return "TransformTween"; }

    // Starts a tween on the object; the callback runs once when it completes (not when killed).
    // A duration of 0 or less completes on the next frame.
    static TransformTween* Move(GameObject& object, const Vector3& to, float duration, Ease ease,
                                std::function<void()> onComplete = nullptr);
    static TransformTween* Rotate(GameObject& object, const Quaternion& to, float duration, Ease ease,
                                  std::function<void()> onComplete = nullptr);
    // Stops every tween on the object where it stands, without their callbacks.
    static void KillAll(GameObject& object);

    Kind GetKind() const { return kind; }
    float Elapsed() const { return elapsed; }
    float Duration() const { return duration; }
    bool IsComplete() const { return complete; }
    // Stops here without the callback.
    void Kill();

protected:
    void Update() override;

private:
    static TransformTween* start(GameObject& object, Kind kind, float duration, Ease ease, std::function<void()> onComplete);
    void apply(float t);

    Kind kind = Kind::Move;
    Ease ease = Ease::Linear;
    float duration = 0.0f;
    float elapsed = 0.0f;
    bool complete = false;
    Vector3 fromPosition, toPosition;
    Quaternion fromRotation, toRotation;
    std::function<void()> onComplete;
};

} // namespace engine
