// AbstractGauge: a value shown against a maximum as a fraction, whose drawn fraction moves toward the target at a fixed speed.
#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractWidget.h"

namespace engine {
class UISprite;
}

namespace kingdom {

class AbstractGauge : public AbstractWidget {
public:
    static constexpr float timerLimit = 0.01f;
    static constexpr float animationAddValue = 0.5f;

    std::string_view TypeName() const override { return "AbstractGauge"; }
    // Fields: {"GaugeValueLimit": 1}.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // The fraction drawn at full, clamped into 0..1 whenever read (and kept clamped).
    float GaugeValueLimit();
    void SetGaugeValueLimit(float value) { gaugeValueLimit = value; }

    void SetValue(float now, float max, bool isAnimation);
    void SetValue(float now, float max) { SetValue(now, max, true); }
    void Full(bool isAnimation) { SetValue(1, 1, isAnimation); }
    void Empty(bool isAnimation) { SetValue(0, 0, isAnimation); }
    // -1 before the first setting.
    float NowValue() const { return nowValue; }
    // The drawn fraction differs from the target.
    bool IsAnimation();
    engine::UISprite* Sprite();
    void SetSpriteColor(const engine::Color& colour);
    void ScaleAnimation(bool isReverse);

    // The fraction the gauge moves toward.
    float TargetValue();

protected:
    virtual void setGaugeValue(float fraction) = 0;
    virtual float getGaugeValue() = 0;
    void Update() override;

private:
    float gaugeValueLimit = 1.0f;
    float nowValue = -1.0f;
    float maxValue = -1.0f;
    engine::Ref<engine::UISprite> sprite;
    float timer = 0.0f;
};

} // namespace kingdom
