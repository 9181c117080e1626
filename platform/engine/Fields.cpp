// Fields: typed reads and writes of serialized component fields.
#include "platform/engine/Fields.h"

#include <cstdint>
#include <nlohmann/json.hpp>

namespace engine {

namespace {
const nlohmann::ordered_json* Member(const nlohmann::ordered_json& fields, std::string_view key)
{
    if (!fields.is_object()) {
        return nullptr;
    }
    auto it = fields.find(key);
    return it == fields.end() ? nullptr : &*it;
}

bool Floats(const nlohmann::ordered_json* v, size_t minCount, size_t maxCount, float* out)
{
    if (!v || !v->is_array() || v->size() < minCount || v->size() > maxCount) {
        return false;
    }
    for (const auto& e : *v) {
        if (!e.is_number()) {
            return false;
        }
    }
    for (size_t i = 0; i < v->size(); ++i) {
        out[i] = (*v)[i].get<float>();
    }
    return true;
}
} // namespace

bool Fields::Read(const nlohmann::ordered_json& fields, std::string_view key, bool& out)
{
    const auto* v = Member(fields, key);
    if (!v || !v->is_boolean()) {
        return false;
    }
    out = v->get<bool>();
    return true;
}

bool Fields::Read(const nlohmann::ordered_json& fields, std::string_view key, int& out)
{
    const auto* v = Member(fields, key);
    if (!v || !v->is_number_integer()) {
        return false;
    }
    auto value = v->get<int64_t>();
    if (value < INT32_MIN || value > INT32_MAX) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

bool Fields::Read(const nlohmann::ordered_json& fields, std::string_view key, float& out)
{
    const auto* v = Member(fields, key);
    if (!v || !v->is_number()) {
        return false;
    }
    out = v->get<float>();
    return true;
}

bool Fields::Read(const nlohmann::ordered_json& fields, std::string_view key, std::string& out)
{
    const auto* v = Member(fields, key);
    if (!v || !v->is_string()) {
        return false;
    }
    out = v->get<std::string>();
    return true;
}

bool Fields::Read(const nlohmann::ordered_json& fields, std::string_view key, Vector3& out)
{
    float f[3];
    if (!Floats(Member(fields, key), 3, 3, f)) {
        return false;
    }
    out = {f[0], f[1], f[2]};
    return true;
}

bool Fields::Read(const nlohmann::ordered_json& fields, std::string_view key, Color& out)
{
    float f[4] = {0, 0, 0, 1};
    if (!Floats(Member(fields, key), 3, 4, f)) {
        return false;
    }
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

bool Fields::Read(const nlohmann::ordered_json& fields, std::string_view key, std::vector<float>& out)
{
    const auto* v = Member(fields, key);
    if (!v || !v->is_array()) {
        return false;
    }
    std::vector<float> list;
    for (const auto& e : *v) {
        if (!e.is_number()) {
            return false;
        }
        list.push_back(e.get<float>());
    }
    out = std::move(list);
    return true;
}

bool Fields::Read(const nlohmann::ordered_json& fields, std::string_view key, std::vector<std::string>& out)
{
    const auto* v = Member(fields, key);
    if (!v || !v->is_array()) {
        return false;
    }
    std::vector<std::string> list;
    for (const auto& e : *v) {
        if (!e.is_string()) {
            return false;
        }
        list.push_back(e.get<std::string>());
    }
    out = std::move(list);
    return true;
}

nlohmann::ordered_json Fields::ToJson(const Vector3& v) { return nlohmann::ordered_json::array({v.x, v.y, v.z}); }

nlohmann::ordered_json Fields::ToJson(const Color& c) { return nlohmann::ordered_json::array({c.r, c.g, c.b, c.a}); }

} // namespace engine
