// SlideInEffectPanel: a banner that slides in, reports the end of its animation and closes on a tap or by itself; SlideInParticleEffectPanel adds an ornament, a white flash and a particle burst.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class TweenAlpha;
class UISprite;
} // namespace engine

namespace kingdom {

// What both banners share: the world held with the Effect reason, the animation time, the wait
// before an automatic close and the one close.
class SlideInPanelBase : public AbstractPanel {
public:
    using AnimationFinishedDelegate = std::function<void()>;

    // Fields: {"MaskColor": [r, g, b, a]}.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(AnimationFinishedDelegate animationFinishedDelegate, CloseDelegate closeDelegate);
    // Closes once the animation is over; taps during the slide are ignored.
    virtual void ScreenButtonClick();
    void Close() override;
    void addMaskCollider() override;
    using AbstractPanel::addMaskCollider;

    bool IsAutoClose = false;
    bool IsAnimation() const { return isAnimation; }

protected:
    SlideInPanelBase(float animationTime, float waitTime) : animationTime(animationTime), waitTime(waitTime) {}
    void Update() override;
    void OnDestroy() override;

    engine::Color MaskColor = engine::Color(0, 0, 0, 0.5f);

private:
    const float animationTime;
    const float waitTime;
    bool isAnimation = false;
    float timer = 0;
    AnimationFinishedDelegate animationFinishedDelegate;
    WorldPauseHold pause; // the reason this panel holds while open
};

class SlideInEffectPanel : public SlideInPanelBase {
public:
    static constexpr float animationTime = 1.0f;
    static constexpr float waitTime = 1.0f;

    SlideInEffectPanel() : SlideInPanelBase(animationTime, waitTime) {}
    std::string_view TypeName() const override { return "SlideInEffectPanel"; }
};

class SlideInParticleEffectPanel : public SlideInPanelBase {
public:
    static constexpr float animationTime = 2.0f;
    static constexpr float waitTime = 1.0f;

    SlideInParticleEffectPanel() : SlideInPanelBase(animationTime, waitTime) {}
    std::string_view TypeName() const override { return "SlideInParticleEffectPanel"; }
    // Fields: those of the banner and {"FadeSprite": "<path to the flash sprite with its alpha tween>"}.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(AnimationFinishedDelegate animationFinishedDelegate, CloseDelegate closeDelegate);
    // The end of the ornament animation: the flash starts.
    void OrnamentAnimationFinished();
    // The end of the flash tween: at full white it fades out again.
    void FadeAnimationFinished();
    void StartFade();
    void ScreenButtonClick() override;
    engine::GameObject* Particle() const { return particle.Get(); }

private:
    engine::UISprite* fadeSprite() const;
    engine::TweenAlpha* fadeTween() const;

    std::string fadeSpritePath;
    engine::Ref<engine::GameObject> particle;
};

} // namespace kingdom
