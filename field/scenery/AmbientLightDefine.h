// AmbientLightDefine: a scene's ambient light colour and intensity, held for the field camera's light settings.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace kingdom {

// Fields: {"lightColor": [r, g, b, a], "intensity": 1}.
class AmbientLightDefine : public engine::Component {
public:
    std::string_view TypeName() const override { return "AmbientLightDefine"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    const engine::Color& LightColor() const { return lightColor; }
    float Intensity() const { return intensity; }
    void Set(const engine::Color& color, float value)
    {
        lightColor = color;
        intensity = value;
    }

private:
    engine::Color lightColor = engine::Color::White();
    float intensity = 1.0f;
};

} // namespace kingdom
