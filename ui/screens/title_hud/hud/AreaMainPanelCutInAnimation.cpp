// AreaMainPanelCutInAnimation: the slide by anchor offsets, the wait and the fade of a HUD cut-in strip.
#include "ui/screens/title_hud/hud/AreaMainPanelCutInAnimation.h"

#include <algorithm>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UISprite.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Slides a sprite in from the left or right by moving its anchor offsets, holds it and fades it
// out. StartAnimation shows the strip, puts it one width outside and zeroes the timer. Update
// derives the position from that timer until the strip is in place, and later lowers alpha and
// switches the object off. The object's active state doubles as the running flag: IsAnimation
// reads it, and Update does nothing without it.
void AreaMainPanelCutInAnimation::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "Target", targetPath);
}

engine::UISprite* AreaMainPanelCutInAnimation::Target() const
{
    engine::GameObject* object = targetPath.empty() ? &GetGameObject() : GetGameObject().FindChild(targetPath);
    return object ? object->GetComponent<engine::UISprite>() : nullptr;
}

bool AreaMainPanelCutInAnimation::IsAnimation() const
{
    const engine::UISprite* strip = Target();
    return strip && strip->GetGameObject().ActiveSelf();
}

void AreaMainPanelCutInAnimation::StartAnimation(Type value)
{
    engine::UISprite* strip = Target();
    if (!strip) {
        return;
    }
    type = value;
    strip->GetGameObject().SetActive(true);
    const int width = strip->Width();
    if (type == Type::Right) {
        strip->SetLeftAnchorOffset(0);
        strip->SetRightAnchorOffset(width);
    } else {
        strip->SetLeftAnchorOffset(-width);
        strip->SetRightAnchorOffset(0);
    }
    strip->SetAlpha(0);
    timer = 0;
}

void AreaMainPanelCutInAnimation::Update()
{
    engine::UISprite* strip = Target();
    if (!strip || !strip->GetGameObject().ActiveSelf() || WorldData::IsPauseWorld()) {
        return;
    }
    const int width = strip->Width();
    // The offsets tell whether the slide is over. Once the strip is in place this block stops
    // writing alpha, so it can't undo the fade below.
    const bool sliding = type == Type::Right ? strip->RightAnchorOffset() > 0 : strip->LeftAnchorOffset() < 0;
    if (sliding) {
        // Type Right with width 200: timer 0.125 gives r 0.25 and a 50, so the offsets are -50 and
        // 150, still one width apart, and alpha is 0.5.
        const float r = std::clamp(timer * slideRate, 0.0f, 1.0f);
        const int a = static_cast<int>(r * static_cast<float>(width));
        if (type == Type::Right) {
            strip->SetLeftAnchorOffset(-a);
            strip->SetRightAnchorOffset(width - a);
        } else {
            strip->SetLeftAnchorOffset(a - width);
            strip->SetRightAnchorOffset(a);
        }
        strip->SetAlpha(std::clamp(2.0f * r, 0.0f, 1.0f));
    }
    if (timer >= fadeStart) {
        const float alpha = std::max(0.0f, strip->Alpha() - fadeRate * engine::Time::DeltaTime());
        strip->SetAlpha(alpha);
        if (alpha <= 0) {
            strip->GetGameObject().SetActive(false);
        }
    }
    // Advanced last, so the first Update after a start still draws the strip fully outside.
    timer += engine::Time::DeltaTime();
}

} // namespace kingdom
