// JsonFwd: the name of the JSON tree for headers that only pass it on; platform/codec/Json.h has the tree itself and its reads.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

using JsonValue = nlohmann::ordered_json;

} // namespace engine
