// MaterialTween: the delay, the per-frame step and the end of a material's colour or alpha change.
#include "platform/tween/MaterialTween.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace engine {

// Shared by ToColor and Fade, which fill in the target afterwards; the start colour is left to
// Update.
MaterialTween* MaterialTween::start(GameObject& host, std::shared_ptr<Material> material, float duration, float delay,
                                    Ease ease, std::function<void()> onComplete)
{
    auto* tween = host.AddComponent<MaterialTween>();
    tween->material = std::move(material);
    tween->duration = duration;
    tween->delay = delay;
    tween->ease = ease;
    tween->onComplete = std::move(onComplete);
    return tween;
}

MaterialTween* MaterialTween::ToColor(GameObject& host, std::shared_ptr<Material> material, const engine::Color& to,
                                      float duration, float delay, Ease ease, std::function<void()> onComplete,
                                      std::string property)
{
    MaterialTween* tween = start(host, std::move(material), duration, delay, ease, std::move(onComplete));
    tween->to = to;
    tween->property = std::move(property);
    return tween;
}

MaterialTween* MaterialTween::Fade(GameObject& host, std::shared_ptr<Material> material, float alpha, float duration,
                                   float delay, Ease ease, std::function<void()> onComplete)
{
    // The property keeps its default. Of the target colour just the alpha is set, because apply
    // reads no other channel when alphaOnly is true.
    MaterialTween* tween = start(host, std::move(material), duration, delay, ease, std::move(onComplete));
    tween->alphaOnly = true;
    tween->to.a = alpha;
    return tween;
}

void MaterialTween::Kill()
{
    if (complete) {
        return;
    }
    complete = true;
    onComplete = nullptr;
    Destroy(this);
}

void MaterialTween::apply(float k)
{
    // Without a material the tween still runs its time and calls onComplete.
    if (!material) {
        return;
    }
    if (alphaOnly) {
        // Reads the current colour each frame, so changes others make to red, green and blue
        // during the fade are kept.
        engine::Color c = material->GetColor(property);
        c.a = from.a + (to.a - from.a) * k;
        material->SetColor(property, c);
        return;
    }
    material->SetColor(property, {from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k,
                                  from.b + (to.b - from.b) * k, from.a + (to.a - from.a) * k});
}

void MaterialTween::Update()
{
    if (complete) {
        return;
    }
    float step = Time::DeltaTime();
    if (!started) {
        // With a delay of 0.05 and frames of 0.02, two frames leave 0.01. The third uses that up
        // and starts the change with the remaining 0.01, so no time is lost.
        if (delay > step) {
            delay -= step;
            return;
        }
        step -= delay;
        delay = 0.0f;
        started = true;
        if (material) {
            // Read after the delay, so the change begins from whatever colour the material has by
            // then.
            from = material->GetColor(property);
        }
    }
    elapsed += step;
    const float t = duration > 0.0f ? elapsed / duration : 1.0f;
    if (t < 1.0f) {
        apply(Evaluate(ease, t));
        return;
    }
    // The end bypasses the easing curve, so its factor is exactly 1 even when the last frame
    // overshoots the duration.
    apply(1.0f);
    complete = true;
    // Moved to a local and called last, once the tween is marked complete; a Kill from the
    // callback then returns at once.
    std::function<void()> done = std::move(onComplete);
    onComplete = nullptr;
    Destroy(this);
    if (done) {
        done();
    }
}

} // namespace engine
