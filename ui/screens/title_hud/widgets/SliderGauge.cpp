// SliderGauge: the slider's value as the drawn fraction.
#include "ui/screens/title_hud/widgets/SliderGauge.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/UISlider.h"

namespace kingdom {

// Draws the gauge through a slider on the same object, which is looked up on first use and then
// kept; without one, setting does nothing and reading gives 0.
engine::UISlider* SliderGauge::slider()
{
    if (!_slider) {
        _slider = GetGameObject().GetComponent<engine::UISlider>();
    }
    return _slider.Get();
}

void SliderGauge::setGaugeValue(float fraction)
{
    if (engine::UISlider* s = slider()) {
        s->SetValue(fraction);
    }
}

float SliderGauge::getGaugeValue()
{
    engine::UISlider* s = slider();
    return s ? s->Value() : 0.0f;
}

} // namespace kingdom
