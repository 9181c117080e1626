// AreaCameraSettings: the two parameter sets (normal and zoom) of the field camera, and the reader of "AreaCameraData".
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/util/EnumTable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "world/areas/AreaName.h"

namespace kingdom {

// How the field camera is placed.
#define KINGDOM_AREA_CAMERA_MODE(X) X(Tracking, 0) X(Look, 1) X(Pan, 2) X(Hold, 3)
KINGDOM_ENUM(AreaCameraMode, int32_t, KINGDOM_AREA_CAMERA_MODE)
#undef KINGDOM_AREA_CAMERA_MODE

// Sits on the scene object "AreaController" and only holds the values; a scene may bring one with
// its own values.
class AreaCameraSettings : public engine::Component {
public:
    std::string_view TypeName() const override { return "AreaCameraSettings"; }

    // One parameter set.
    struct Data {
        AreaCameraMode Mode = AreaCameraMode::Tracking;
        float FieldOfView = 60.0f;
        float NearClipPlane = 0.3f;
        float FarClipPlane = 1000.0f;
        engine::Vector3 Distance;
        engine::Vector3 Angle;
        engine::Vector3 PositionMin{-500, -500, -500};
        engine::Vector3 PositionMax{500, 500, 500};
        engine::Vector3 AngleMin{-360, -360, -360};
        engine::Vector3 AngleMax{360, 360, 360};
    };

    Data Normal;
    Data Zoom;

    // The component on the object "AreaController"; null without that object or component.
    static AreaCameraSettings* Instance();
    // The area's set ("zoom" or "normal") of "AreaCameraData", read once; null when the resource,
    // the area or the set is missing.
    static std::unique_ptr<Data> GetCameraData(AreaName area, bool isZoom);
    // One set from its JSON object, with the defaults of missing keys.
    static Data ReadSet(const nlohmann::ordered_json& set);
    // Drops the read resource (tests).
    static void ResetCameraData();

    // Copies the area's sets over the held ones; a missing set leaves its values.
    void Initialize(AreaName area);
};

} // namespace kingdom
