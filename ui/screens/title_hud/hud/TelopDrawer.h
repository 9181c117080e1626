// TelopDrawer: the kingdom's news ticker: each waiting line runs across the screen on a band, one after another.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"
#include "ui/framework/root/AbstractWidget.h"

namespace engine {
class TweenAlpha;
class TweenPosition;
class UILabel;
class UISprite;
} // namespace engine

namespace kingdom {

#define KINGDOM_TELOP_STATE(X) X(Idle, 0) X(Showing, 1)

class TelopDrawer : public AbstractWidget {
public:
    KINGDOM_ENUM_IN_CLASS(state, int32_t, KINGDOM_TELOP_STATE)

    static constexpr float timerLimit = 1.0f;
    // Seconds a line takes per pixel of screen width.
    static constexpr float secondsPerPixel = 0.01f;

    std::string_view TypeName() const override { return "TelopDrawer"; }
    // Fields: {"BackGround": "<path to the band's sprite with its TweenAlpha>",
    //          "MessageLabel": "<path to the label with its TweenPosition>"}; the tweens' finish
    // callbacks are bound in the template to OnFinishedBackGroundAnimation / OnFinishedMessageAnimation.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void OnFinishedMessageAnimation();
    void OnFinishedBackGroundAnimation();

    state CurrentState() const { return currentState; }
    engine::UISprite* BackGround() const;
    engine::UILabel* MessageLabel() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::TweenAlpha* backGroundTween() const;
    engine::TweenPosition* messageTween() const;
    void showMessage();
    int32_t screenWidth() const;

    std::string backGroundPath, messageLabelPath;
    state currentState = state::Idle;
    float timer = 0;
};

} // namespace kingdom
