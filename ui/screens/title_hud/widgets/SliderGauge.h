// SliderGauge: a value gauge drawn by the slider on its object.
#pragma once

#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractGauge.h"

namespace engine {
class UISlider;
}

namespace kingdom {

class SliderGauge : public AbstractGauge {
public:
    std::string_view TypeName() const override { return "SliderGauge"; }
    float Drawn() { return getGaugeValue(); }

protected:
    void setGaugeValue(float fraction) override;
    float getGaugeValue() override;

private:
    engine::UISlider* slider();
    engine::Ref<engine::UISlider> _slider;
};

} // namespace kingdom
