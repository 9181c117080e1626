// SwitchWeatherTest and SetAmbientLight: their fields and the weather switch of each frame.
#include "field/scenery/SwitchWeatherTest.h"

#include <nlohmann/json.hpp>

#include "core/util/EnumUtility.h"
#include "field/scenery/AmbientLightDefine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/ObjectPath.h"

namespace kingdom {

// Shows one of three weather objects and takes the ambient light from the preset under it. Awake
// resolves the paths read from the fields into references, SetObjects can replace them, and Update
// applies the current choice again every frame, so a change made through SetWeather shows at the
// next update.
void SwitchWeatherTest::ReadFields(const nlohmann::ordered_json& fields)
{
    std::string weather;
    if (engine::Fields::Read(fields, "weather", weather)) {
        _weather = EnumUtility::Parse<Weather>(weather);
    }
    engine::Fields::Read(fields, "fineObj", finePath);
    engine::Fields::Read(fields, "cloudyObj", cloudyPath);
    engine::Fields::Read(fields, "nightObj", nightPath);
}

void SwitchWeatherTest::Awake()
{
    const engine::GameObject& self = GetGameObject();
    _fineObj = engine::ObjectPath::Resolve(self, finePath);
    _cloudyObj = engine::ObjectPath::Resolve(self, cloudyPath);
    _nightObj = engine::ObjectPath::Resolve(self, nightPath);
}

void SwitchWeatherTest::SetObjects(engine::GameObject* fine, engine::GameObject* cloudy, engine::GameObject* night)
{
    _fineObj = fine;
    _cloudyObj = cloudy;
    _nightObj = night;
}

void SwitchWeatherTest::Update()
{
    engine::GameObject* objects[] = {_fineObj.Get(), _cloudyObj.Get(), _nightObj.Get()};
    const auto chosen = static_cast<size_t>(_weather);
    // The enum value is the index: Fine 0, Cloudy 1, Night 2. A negative value becomes a huge
    // unsigned one, so this single test catches both ends.
    if (chosen >= 3) {
        return;
    }
    for (size_t i = 0; i < 3; ++i) {
        if (objects[i]) {
            objects[i]->SetActive(i == chosen);
        }
    }
    // Runs after the activation above. Without an object or a preset the ambient light keeps its
    // last colour.
    if (engine::GameObject* active = objects[chosen]) {
        if (const AmbientLightDefine* preset = active->GetComponentInChildren<AmbientLightDefine>()) {
            engine::RenderSettings::AmbientLight = preset->LightColor();
        }
    }
}

void SetAmbientLight::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "lightColor", _lightColor);
}

} // namespace kingdom
