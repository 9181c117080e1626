// Light: its fields and the ambient light's start values.
#include "platform/engine/Light.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"

namespace engine {

void Light::ReadFields(const nlohmann::ordered_json& fields)
{
    Fields::Read(fields, "color", LightColor);
    Fields::Read(fields, "intensity", Intensity);
}

void RenderSettings::Reset()
{
    AmbientLight = Color(0.2f, 0.2f, 0.2f, 1.0f);
    AmbientIntensity = 1.0f;
}

} // namespace engine
