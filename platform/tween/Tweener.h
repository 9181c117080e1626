// Tweener: the base of the value tweens: a factor from 0 to 1 over a duration, played forward or back.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/widgets/WidgetHandler.h"

namespace engine {

// A tween runs while it is enabled: playing it enables it, and a tween of style Once disables
// itself when it reaches its end. Scene data usually holds tweens disabled until played.
// Fields: {"duration": 1, "delay": 0, "style": "Once|Loop|PingPong", "ignoreTimeScale": false,
//          "onFinished": [{"target", "method"}]}.
class Tweener : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    void ReadFields(const nlohmann::ordered_json& fields) override;

    float Duration = 1.0f;
    float Delay = 0.0f;
    Style PlayStyle = Style::Once;
    bool IgnoreTimeScale = false;
    // Run when a tween of style Once reaches its end.
    std::vector<WidgetHandler> OnFinished;

    // 0 at the start value, 1 at the end value.
    float Factor() const { return factor; }
    // +1 while playing forward, -1 while playing in reverse.
    int Direction() const { return direction; }

    // Plays toward the end (forward) or toward the start from the current factor.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Back to the start of the current direction (factor 0 forward, 1 in reverse), and that value
    // applied; the delay counts again.
    void ResetToBeginning();
    // Applies the value at that factor (clamped to 0..1) without playing.
    void Sample(float value);

protected:
    // Applies the tween's value at the factor.
    virtual void OnUpdate(float value) = 0;
    void Update() override;

private:
    float factor = 0.0f;
    int direction = 1;
    float delayLeft = 0.0f;
    bool delayArmed = false;
};

} // namespace engine
