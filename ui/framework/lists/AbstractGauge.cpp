// AbstractGauge: the target fraction, settings and the timed movement of the drawn fraction.
#include "ui/framework/lists/AbstractGauge.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenScale.h"
#include "platform/widgets/UISprite.h"

namespace kingdom {

// Turns a value and its maximum into a target fraction and brings the drawn fraction to it, at
// once or over several frames. SetValue stores the pair and draws directly when no animation is
// wanted; otherwise Update closes the gap step by step. The limit from the fields scales the
// target, so a full value draws as that limit.
void AbstractGauge::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "GaugeValueLimit", gaugeValueLimit);
}

float AbstractGauge::GaugeValueLimit()
{
    gaugeValueLimit = std::clamp(gaugeValueLimit, 0.0f, 1.0f);
    return gaugeValueLimit;
}

// With a limit of 0.8, 50 of 200 gives 0.2. SetValue keeps the value at or below the maximum, so a
// value above 0 also means a divisor above 0.
float AbstractGauge::TargetValue() { return nowValue > 0.0f ? GaugeValueLimit() * nowValue / maxValue : 0.0f; }

void AbstractGauge::SetValue(float now, float max, bool isAnimation)
{
    const float clamped = std::min(std::max(0.0f, now), max);
    if (clamped == nowValue && max == maxValue) {
        return;
    }
    nowValue = clamped;
    maxValue = max;
    if (!isAnimation) {
        setGaugeValue(TargetValue());
    }
}

bool AbstractGauge::IsAnimation() { return getGaugeValue() != TargetValue(); }

void AbstractGauge::Update()
{
    const float target = TargetValue();
    const float drawn = getGaugeValue();
    if (drawn == target) {
        return;
    }
    timer += engine::Time::DeltaTime();
    if (timer < timerLimit) {
        return;
    }
    // The step grows with the time gathered, so the speed does not hang on the frame rate; min and
    // max stop it at the target.
    const float step = timer * animationAddValue;
    setGaugeValue(drawn < target ? std::min(drawn + step, target) : std::max(drawn - step, target));
    timer = 0.0f;
}

engine::UISprite* AbstractGauge::Sprite()
{
    if (!sprite) {
        sprite = GetGameObject().GetComponent<engine::UISprite>();
    }
    return sprite.Get();
}

void AbstractGauge::SetSpriteColor(const engine::Color& colour)
{
    if (engine::UISprite* s = Sprite()) {
        s->SetColor(colour);
    }
}

void AbstractGauge::ScaleAnimation(bool isReverse)
{
    if (auto* tween = GetGameObject().GetComponent<engine::TweenScale>()) {
        tween->Play(!isReverse);
    }
}

} // namespace kingdom
