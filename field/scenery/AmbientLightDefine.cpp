// AmbientLightDefine: its fields.
#include "field/scenery/AmbientLightDefine.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"

namespace kingdom {

// Copies a light's colour and intensity from its JSON fields into the members that LightColor and
// Intensity hand out.
void AmbientLightDefine::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "lightColor", lightColor);
    engine::Fields::Read(fields, "intensity", intensity);
}

} // namespace kingdom
