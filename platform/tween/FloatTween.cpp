// FloatTween: the frame step and the end.
#include "platform/tween/FloatTween.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace engine {

// The setter is not called here: the start value is not applied, and the first call comes with the
// first Update.
FloatTween* FloatTween::To(float from, float to, float duration, std::function<void(float)> setter,
                           std::function<void()> onComplete)
{
    GameObject* host = GameObject::Create("FloatTween");
    host->DontDestroyOnLoad();
    auto* tween = host->AddComponent<FloatTween>();
    tween->from = from;
    tween->to = to;
    // A negative duration becomes 0, which ends the tween in its first Update.
    tween->duration = std::max(0.0f, duration);
    tween->setter = std::move(setter);
    tween->onComplete = std::move(onComplete);
    return tween;
}

void FloatTween::Kill()
{
    if (done) {
        return;
    }
    done = true;
    setter = nullptr;
    onComplete = nullptr;
    Destroy(&GetGameObject());
}

void FloatTween::Update()
{
    if (done) {
        return;
    }
    elapsed += Time::DeltaTime();
    // With a duration of 2 and 0.5 elapsed, t is 0.25, so a tween from 10 to 20 hands over 12.5.
    const float t = duration > 0.0f ? std::min(1.0f, elapsed / duration) : 1.0f;
    if (setter) {
        setter(Mathf::Lerp(from, to, t));
    }
    if (t >= 1.0f) {
        // Set before the callback runs, so a Kill from inside it does nothing.
        done = true;
        std::function<void()> finished = std::move(onComplete);
        Destroy(&GetGameObject());
        if (finished) {
            finished();
        }
    }
}

} // namespace engine
