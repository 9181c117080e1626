// Fields: typed reads and writes of a component's serialized fields in scene and template data.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Math.h"

namespace engine {

// Each read leaves `out` untouched and returns false when the member is missing or of another
// JSON type, so a component keeps its defaults for what the data does not give.
class Fields {
public:
    static bool Read(const nlohmann::ordered_json& fields, std::string_view key, bool& out);
    static bool Read(const nlohmann::ordered_json& fields, std::string_view key, int& out);
    static bool Read(const nlohmann::ordered_json& fields, std::string_view key, float& out);
    static bool Read(const nlohmann::ordered_json& fields, std::string_view key, std::string& out);
    // [x, y, z].
    static bool Read(const nlohmann::ordered_json& fields, std::string_view key, Vector3& out);
    // [r, g, b] or [r, g, b, a], channels from 0 to 1 (alpha 1 when left out).
    static bool Read(const nlohmann::ordered_json& fields, std::string_view key, Color& out);
    // Arrays; an element of another type fails the whole read.
    static bool Read(const nlohmann::ordered_json& fields, std::string_view key, std::vector<float>& out);
    static bool Read(const nlohmann::ordered_json& fields, std::string_view key, std::vector<std::string>& out);

    static nlohmann::ordered_json ToJson(const Vector3& v);
    static nlohmann::ordered_json ToJson(const Color& c);
};

} // namespace engine
