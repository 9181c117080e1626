// CutInSprite: the anchor offsets of the band moved linearly from one side to the other.
#include "ui/framework/controls/CutInSprite.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UISprite.h"

namespace kingdom {

// Slides a sprite sideways by moving its left and right anchor offsets together. StartAnimation
// puts the band at its start side and resets the timer, then Update moves it each frame until the
// duration has passed. Both go through Target, which finds the sprite by path unless one was set.
void CutInSprite::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "Target", targetPath);
}

engine::UISprite* CutInSprite::Target() const
{
    // The found sprite is kept, hence the const_cast in a const method; while none is found, each
    // call searches again.
    if (!target && !targetPath.empty()) {
        if (engine::GameObject* o = GetGameObject().FindChild(targetPath)) {
            const_cast<CutInSprite*>(this)->target = o->GetComponent<engine::UISprite>();
        }
    }
    return target.Get();
}

void CutInSprite::StartAnimation(Type kind, float seconds)
{
    engine::UISprite* sprite = Target();
    if (!sprite) {
        return;
    }
    type = kind;
    const int w = sprite->Width();
    if (type == Type::Right) {
        sprite->SetLeftAnchorOffset(0);
        sprite->SetRightAnchorOffset(w);
    } else if (type == Type::Left) {
        sprite->SetLeftAnchorOffset(-w);
        sprite->SetRightAnchorOffset(0);
    }
    timer = 0;
    isAnimation = true;
    duration = seconds > 0 ? seconds : DefaultDuration;
}

void CutInSprite::Update()
{
    engine::UISprite* sprite = Target();
    if (!isAnimation || !sprite) {
        return;
    }
    timer += engine::Time::DeltaTime();
    if (type == Type::Right ? sprite->RightAnchorOffset() < 1
                            : (type != Type::Left || sprite->LeftAnchorOffset() >= 0)) {
        return;
    }
    const int w = sprite->Width();
    const float t = std::clamp(timer / duration, 0.0f, 1.0f);
    // Both offsets shift by the same whole number of pixels, so their distance stays w. With Left,
    // w = 200 and t = 0.5, d is 100 and the offsets are -100 and 100.
    const int d = static_cast<int>(std::trunc(t * static_cast<float>(w)));
    if (type == Type::Right) {
        sprite->SetLeftAnchorOffset(-d);
        sprite->SetRightAnchorOffset(w - d);
    } else {
        sprite->SetLeftAnchorOffset(d - w);
        sprite->SetRightAnchorOffset(d);
    }
    if (t >= 1.0f) {
        isAnimation = false;
    }
}

} // namespace kingdom
