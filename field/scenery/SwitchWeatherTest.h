// SwitchWeatherTest: a test scene's weather switch: one of three weather objects active, the ambient light from its preset; SetAmbientLight holds a colour for others to read.
#pragma once

#include <string>

#include "core/util/EnumTable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace kingdom {

// Fields: {"weather": "Fine|Cloudy|Night", "fineObj", "cloudyObj", "nightObj": object paths}.
class SwitchWeatherTest : public engine::Component {
public:
#define KINGDOM_SWITCH_WEATHER(X) X(Fine, 0) X(Cloudy) X(Night)
    KINGDOM_ENUM_IN_CLASS(Weather, int32_t, KINGDOM_SWITCH_WEATHER)
#undef KINGDOM_SWITCH_WEATHER

    std::string_view TypeName() const override { return "SwitchWeatherTest"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    Weather GetWeather() const { return _weather; }
    void SetWeather(Weather value) { _weather = value; }
    void SetObjects(engine::GameObject* fine, engine::GameObject* cloudy, engine::GameObject* night);

protected:
    void Awake() override;
    void Update() override;

private:
    Weather _weather = Weather::Fine;
    engine::Ref<engine::GameObject> _fineObj;
    engine::Ref<engine::GameObject> _cloudyObj;
    engine::Ref<engine::GameObject> _nightObj;
    std::string finePath, cloudyPath, nightPath;
};

// Fields: {"lightColor": [r, g, b, a]}; it does nothing by itself.
class SetAmbientLight : public engine::Component {
public:
    std::string_view TypeName() const override { return "SetAmbientLight"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    const engine::Color& LightColor() const { return _lightColor; }

private:
    engine::Color _lightColor = engine::Color::White();
};

} // namespace kingdom
