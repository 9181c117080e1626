// SlideInEffectPanel and SlideInParticleEffectPanel: the timed slide, the tap, the automatic close and the flash; the root's openers.
#include "ui/screens/title_hud/dialogs/SlideInEffectPanel.h"

#include <nlohmann/json.hpp>

#include "core/resources/ResourceLoad.h"
#include "core/util/EnumUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/widgets/UISprite.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Runs a banner through two timed phases: a slide during which taps are ignored, then a wait that
// ends with a tap or, if IsAutoClose is set, after waitTime. The effect pause is held from
// Initialize() until Close() or OnDestroy(). The particle variant adds a burst and a flash, driven
// by two named messages. The root's openers create a banner, start it and keep it as the current
// effect panel in place of the previous one.
void SlideInPanelBase::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "MaskColor", MaskColor);
}

void SlideInPanelBase::Initialize(AnimationFinishedDelegate finished, CloseDelegate closeDelegate)
{
    initialize();
    animationFinishedDelegate = std::move(finished);
    SetCloseDelegate(std::move(closeDelegate));
    pause.Hold(WorldData::PauseMode::Effect);
    // One timer serves both phases; isAnimation tells which of them it is measuring.
    timer = 0;
    isAnimation = true;
}

void SlideInPanelBase::addMaskCollider()
{
    engine::Ref<SlideInPanelBase> self(this);
    AbstractPanel::addMaskCollider(MaskColor, [self] {
        if (SlideInPanelBase* panel = self.Get()) {
            panel->ScreenButtonClick();
        }
    });
}

void SlideInPanelBase::ScreenButtonClick()
{
    // A tap during the slide is dropped, not remembered, so it takes another tap afterwards to
    // close the banner.
    if (!isAnimation) {
        Close();
    }
}

void SlideInPanelBase::Update()
{
    AbstractPanel::Update();
    // A closed panel may still be updated before it is destroyed; this keeps the timer and the
    // callback from running then.
    if (isClosed) {
        return;
    }
    if (isAnimation) {
        timer += engine::Time::DeltaTime();
        if (timer >= animationTime) {
            isAnimation = false;
            // Starting again from zero makes the wait count from the end of the slide. The time by
            // which the slide overran is dropped.
            timer = 0;
            if (animationFinishedDelegate) {
                // The delegate is moved out and the member emptied before the call, so it runs
                // just once. The explicit null is needed because a moved-from std::function has an
                // unspecified content. Nothing in this method touches the panel after the call, so
                // the callback may close it.
                AnimationFinishedDelegate finished = std::move(animationFinishedDelegate);
                animationFinishedDelegate = nullptr;
                finished();
            }
        }
    } else if (IsAutoClose) {
        // The timer advances only while IsAutoClose is set. A banner that has already waited ten
        // seconds when the flag is turned on therefore still stays for a full waitTime.
        timer += engine::Time::DeltaTime();
        if (timer >= waitTime) {
            Close();
            timer = 0;
        }
    }
}

void SlideInPanelBase::Close()
{
    if (isClosed) {
        return;
    }
    // Released before the base class closes, so whatever runs during that close no longer finds
    // this panel's pause.
    pause.Release();
    AbstractPanel::Close();
}

void SlideInPanelBase::OnDestroy()
{
    // Covers a panel that is destroyed without Close(); after a normal close this is a second
    // release.
    pause.Release();
}

// ---- With particles ----

void SlideInParticleEffectPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    SlideInPanelBase::ReadFields(fields);
    engine::Fields::Read(fields, "FadeSprite", fadeSpritePath);
}

// A probe only asks whether the name is handled, so it gets true without the action being run.
// Other names go on to the base class.
bool SlideInParticleEffectPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    if (name == "OrnamentAnimationFinished") {
        if (!engine::IsMessageProbe(argument)) {
            OrnamentAnimationFinished();
        }
        return true;
    }
    if (name == "FadeAnimationFinished") {
        if (!engine::IsMessageProbe(argument)) {
            FadeAnimationFinished();
        }
        return true;
    }
    return SlideInPanelBase::HandleMessage(name, argument);
}

engine::UISprite* SlideInParticleEffectPanel::fadeSprite() const
{
    engine::GameObject* o = fadeSpritePath.empty() ? nullptr : GetGameObject().FindChild(fadeSpritePath);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}

// The tween is expected on the fade sprite's own object, so without the sprite there is no tween
// either.
engine::TweenAlpha* SlideInParticleEffectPanel::fadeTween() const
{
    engine::UISprite* sprite = fadeSprite();
    return sprite ? sprite->GetGameObject().GetComponent<engine::TweenAlpha>() : nullptr;
}

void SlideInParticleEffectPanel::Initialize(AnimationFinishedDelegate finished, CloseDelegate closeDelegate)
{
    SlideInPanelBase::Initialize(std::move(finished), std::move(closeDelegate));
    // Only the alpha is changed: the flash keeps its colour but stays invisible until StartFade().
    if (engine::UISprite* sprite = fadeSprite()) {
        engine::Color color = sprite->Color();
        color.a = 0;
        sprite->SetColor(color);
    }
}

void SlideInParticleEffectPanel::OrnamentAnimationFinished() { StartFade(); }

void SlideInParticleEffectPanel::StartFade()
{
    // Without a fade sprite the burst is left out too, not just the flash.
    if (!fadeSprite()) {
        return;
    }
    // The burst is created once, so a repeated call restarts only the flash. If the load gave
    // nothing, the flash still plays and the next call tries the load again.
    if (!particle) {
        particle = ResourceLoad::Particle("ItemGetParticle");
        if (engine::GameObject* burst = particle.Get()) {
            burst->SetParent(&GetGameObject(), false);
        }
    }
    if (engine::TweenAlpha* tween = fadeTween()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void SlideInParticleEffectPanel::FadeAnimationFinished()
{
    engine::UISprite* sprite = fadeSprite();
    engine::TweenAlpha* tween = fadeTween();
    // Only a flash at full alpha is turned back. A call at alpha 0, where the reverse run ends,
    // returns here, which keeps the flash from repeating endlessly.
    if (!sprite || !tween || sprite->Color().a != 1.0f) {
        return;
    }
    // Clears any delay meant for the way in, so the flash fades out at once. The value stays 0 for
    // later plays of this tween.
    tween->Delay = 0;
    tween->PlayReverse();
}

void SlideInParticleEffectPanel::ScreenButtonClick()
{
    // The check has to come before the burst is removed, or a tap during the slide would take the
    // particles away and leave the banner open.
    if (IsAnimation()) {
        return;
    }
    if (engine::GameObject* burst = particle.Get()) {
        engine::Destroy(burst);
        particle = nullptr;
    }
    Close();
}

template <class T, class Kind>
engine::GameObject* AbstractRoot::addSlideIn(Kind effectType, std::function<void()> finished,
                                             AbstractPanel::CloseDelegate closed, bool fourceAutoClose)
{
    // The enumerator's name is part of the panel's path: a value named X opens
    // Effect/XEffectPanel. Renaming an enumerator therefore means renaming its panel.
    engine::GameObject* object = AddPanel("Effect/" + std::string(EnumUtility::ToString(effectType)) + "EffectPanel", true);
    T* panel = object ? object->GetComponent<T>() : nullptr;
    // Returns before CloseEffectPanel(), so a failed opening leaves the current effect panel in
    // place.
    if (!panel) {
        return nullptr;
    }
    // The flag is only ever turned on here; false keeps the panel's own setting.
    if (fourceAutoClose) {
        panel->IsAutoClose = true;
    }
    panel->Initialize(std::move(finished), std::move(closed));
    // The order matters twice. The new banner takes its pause before the old one gives its own up,
    // and effectPanel is assigned only after the close, which would otherwise hit the new banner.
    CloseEffectPanel();
    effectPanel = object;
    return object;
}

engine::GameObject* AbstractRoot::AddSlideInEffectPanel(SlideInEffectType effectType, std::function<void()> finished,
                                                        AbstractPanel::CloseDelegate closed, bool fourceAutoClose)
{
    return addSlideIn<SlideInEffectPanel>(effectType, std::move(finished), std::move(closed), fourceAutoClose);
}

engine::GameObject* AbstractRoot::AddSlideInParticleEffectPanel(SlideInParticleEffectType effectType,
                                                                std::function<void()> finished,
                                                                AbstractPanel::CloseDelegate closed, bool fourceAutoClose)
{
    return addSlideIn<SlideInParticleEffectPanel>(effectType, std::move(finished), std::move(closed), fourceAutoClose);
}

void RootServices::SetSlideInAutoClose(engine::GameObject* banner)
{
    // Looks for SlideInEffectPanel only, so a null banner or one of the particle kind is left
    // unchanged. The flag also works after the slide has ended, since Update() reads it each
    // frame.
    if (SlideInEffectPanel* panel = banner ? banner->GetComponent<SlideInEffectPanel>() : nullptr) {
        panel->IsAutoClose = true;
    }
}

} // namespace kingdom
