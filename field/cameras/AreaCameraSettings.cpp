// AreaCameraSettings: reading the parameter sets of an area from "AreaCameraData".
#include "field/cameras/AreaCameraSettings.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/resources/ResourceLoad.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace kingdom {

namespace {

// Empty before the first read and also after a read that found nothing; the flag below tells the
// two apart.
std::optional<nlohmann::ordered_json>& cameraData()
{
    static std::optional<nlohmann::ordered_json> data;
    return data;
}
// Set after the first attempt, successful or not, so a missing resource is not looked up again on
// each call.
bool loaded = false;

// The text of a key; a value that is not a string counts as missing.
std::optional<std::string> text(const nlohmann::ordered_json& set, const char* key)
{
    const auto it = set.find(key);
    if (it == set.end()) {
        return std::nullopt;
    }
    if (!it->is_string()) {
        engine::Debug::LogWarning(std::string("AreaCameraData: \"") + key + "\" is not a string");
        return std::nullopt;
    }
    return it->get<std::string>();
}

// The default stands in for an absent or non-string key only. Text that is present goes to
// ParseFloat, so an empty "far" gives 0 and not 1000.
float number(const nlohmann::ordered_json& set, const char* key, float missing)
{
    const std::optional<std::string> value = text(set, key);
    return value ? EngineUtility::ParseFloat(*value) : missing;
}

// The default applies per component: with just "pos_min_x" set to "-6" and a default of -500 the
// result is (-6, -500, -500).
engine::Vector3 vector(const nlohmann::ordered_json& set, const char* prefix, float missing)
{
    const std::string p(prefix);
    return {number(set, (p + "x").c_str(), missing), number(set, (p + "y").c_str(), missing),
            number(set, (p + "z").c_str(), missing)};
}

} // namespace

// Searches the scene on each call and keeps no pointer, so it follows a change of scene.
AreaCameraSettings* AreaCameraSettings::Instance()
{
    engine::GameObject* holder = engine::GameObject::Find("AreaController");
    return holder ? holder->GetComponent<AreaCameraSettings>() : nullptr;
}

void AreaCameraSettings::ResetCameraData()
{
    cameraData().reset();
    // Both parts are reset together; with the flag still set the next call would find no data and
    // not read again.
    loaded = false;
}

// The caller owns the returned set. It is built anew from the JSON on each call, so changing it
// does not touch the kept resource.
std::unique_ptr<AreaCameraSettings::Data> AreaCameraSettings::GetCameraData(AreaName area, bool isZoom)
{
    if (!loaded) {
        cameraData() = ResourceLoad::Json("AreaCameraData");
        loaded = true;
    }
    const std::optional<nlohmann::ordered_json>& data = cameraData();
    if (!data || !data->is_object()) {
        return nullptr;
    }
    const auto areaIt = data->find(std::string(EnumUtility::ToString(area)));
    if (areaIt == data->end() || !areaIt->is_object()) {
        return nullptr;
    }
    const auto setIt = areaIt->find(isZoom ? "zoom" : "normal");
    if (setIt == areaIt->end() || !setIt->is_object()) {
        return nullptr;
    }
    return std::make_unique<Data>(ReadSet(*setIt));
}

AreaCameraSettings::Data AreaCameraSettings::ReadSet(const nlohmann::ordered_json& set)
{
    Data value;
    // Without a mode the set keeps Tracking, the member's initial value.
    if (const std::optional<std::string> mode = text(set, "mode")) {
        value.Mode = EnumUtility::Parse<AreaCameraMode>(*mode);
    }
    // A set that exists but lacks "fov" gets 50, whereas a Data that was not read at all keeps 60.
    // The two defaults are separate.
    value.FieldOfView = number(set, "fov", 50.0f);
    value.NearClipPlane = number(set, "near", 0.3f);
    value.FarClipPlane = number(set, "far", 1000.0f);
    value.Distance = vector(set, "dist_", 0.0f);
    value.Angle = vector(set, "ang_", 0.0f);
    value.PositionMin = vector(set, "pos_min_", -500.0f);
    value.PositionMax = vector(set, "pos_max_", 500.0f);
    value.AngleMin = vector(set, "ang_min_", -360.0f);
    value.AngleMax = vector(set, "ang_max_", 360.0f);
    return value;
}

// The two sets are replaced independently, and a set found in the data replaces the held one as a
// whole, including defaults for its missing keys.
void AreaCameraSettings::Initialize(AreaName area)
{
    if (std::unique_ptr<Data> normal = GetCameraData(area, false)) {
        Normal = *normal;
    }
    if (std::unique_ptr<Data> zoom = GetCameraData(area, true)) {
        Zoom = *zoom;
    }
}

} // namespace kingdom
