// Tweener: advancing the factor once a frame by its style.
#include "platform/tween/Tweener.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"

namespace engine {

// Turns frame time into a factor and passes it to the derived tween's OnUpdate, which writes the
// value. Play sets the direction and enables the component; Update then uses up the delay, moves
// the factor and lets the style wrap, reflect or end it. Factor, direction and remaining delay
// persist between calls, so a tween can be turned round midway.
void Tweener::ReadFields(const nlohmann::ordered_json& fields)
{
    Fields::Read(fields, "duration", Duration);
    Fields::Read(fields, "delay", Delay);
    Fields::Read(fields, "ignoreTimeScale", IgnoreTimeScale);
    std::string style;
    if (Fields::Read(fields, "style", style)) {
        PlayStyle = style == "Loop" ? Style::Loop : (style == "PingPong" ? Style::PingPong : Style::Once);
    }
    WidgetHandler::ReadList(fields, "onFinished", OnFinished);
}

void Tweener::Play(bool forward)
{
    direction = forward ? 1 : -1;
    // Playing again during a run, say to reverse it, does not restart the delay; finishing clears
    // the flag.
    if (!delayArmed) {
        delayLeft = Delay;
        delayArmed = true;
    }
    SetEnabled(true);
}

void Tweener::ResetToBeginning()
{
    factor = direction > 0 ? 0.0f : 1.0f;
    delayLeft = Delay;
    delayArmed = true;
    OnUpdate(factor);
}

void Tweener::Sample(float value)
{
    factor = Mathf::Clamp01(value);
    OnUpdate(factor);
}

void Tweener::Update()
{
    float dt = IgnoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (delayLeft > 0.0f) {
        // With 0.2 left and a frame of 0.5, the remaining 0.3 is played.
        delayLeft -= dt;
        if (delayLeft > 0.0f) {
            return;
        }
        // The part of the frame after the delay plays.
        dt = -delayLeft;
        delayLeft = 0.0f;
    }
    // A duration of 0 or less crosses the whole range in one update, without a division by zero.
    float step = Duration > 0.0f ? dt / Duration : 1.0f;
    factor += step * static_cast<float>(direction);

    bool finished = false;
    switch (PlayStyle) {
    case Style::Loop:
        if (factor > 1.0f) {
            // 1.25 wraps to 0.25; exactly 1 stays, so the end value can show.
            factor -= std::floor(factor);
        } else if (factor < 0.0f) {
            factor += std::ceil(-factor);
        }
        break;
    case Style::PingPong:
        if (factor > 1.0f) {
            factor = 1.0f - (factor - 1.0f);
            direction = -1;
        } else if (factor < 0.0f) {
            factor = -factor;
            direction = 1;
        }
        // A step longer than the range can reflect past the other end: 2.5 becomes -0.5, held at
        // 0.
        factor = Mathf::Clamp01(factor);
        break;
    case Style::Once:
        if (factor >= 1.0f || factor <= 0.0f) {
            factor = Mathf::Clamp01(factor);
            finished = true;
        }
        break;
    }
    OnUpdate(factor);
    if (finished) {
        // Cleared before the handlers run, so a handler that plays this tween again starts a fresh
        // delay and leaves it enabled.
        delayArmed = false;
        SetEnabled(false);
        WidgetHandler::ExecuteAll(OnFinished, &GetGameObject());
    }
}

} // namespace engine
