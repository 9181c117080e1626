// MasterJson: the light declarations that master headers need to name JSON rows and cache entries.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {
// The same tree type as platform/codec/Json.h, declared here without the full JSON header.
using JsonValue = nlohmann::ordered_json;
class SerialInfo;
struct SerialObject;
} // namespace engine
