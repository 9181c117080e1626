// SpriteGauge: the sprite's fill amount as the drawn fraction.
#include "ui/screens/title_hud/widgets/SpriteGauge.h"

#include "platform/widgets/UISprite.h"

namespace kingdom {

void SpriteGauge::setGaugeValue(float fraction)
{
    if (engine::UISprite* s = Sprite()) {
        s->SetFillAmount(fraction);
    }
}

float SpriteGauge::getGaugeValue()
{
    engine::UISprite* s = Sprite();
    return s ? s->FillAmount() : 0.0f;
}

} // namespace kingdom
