// SpriteGauge: a value gauge drawn as the fill amount of the sprite on its object.
#pragma once

#include "ui/framework/lists/AbstractGauge.h"

namespace kingdom {

class SpriteGauge : public AbstractGauge {
public:
    std::string_view TypeName() const override { return "SpriteGauge"; }
    float Drawn() { return getGaugeValue(); }

protected:
    void setGaugeValue(float fraction) override;
    float getGaugeValue() override;
};

} // namespace kingdom
