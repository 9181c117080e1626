// WidgetViewport: a camera of its own that draws one layer into the screen rectangle between two corner markers of a panel widget.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
} // namespace engine

namespace kingdom {

class WidgetViewport : public engine::Component {
public:
    // Where the camera waits without a target.
    static constexpr engine::Vector3 ParkPosition{100.0f, 1000.0f, 1000.0f};
    static constexpr std::string_view CameraTemplate = "UIViewportCamera";

    std::string_view TypeName() const override { return "WidgetViewport"; }
    // Fields: {"TopLeft": "<path>", "BottomRight": "<path>", "CameraDirection": [x, y, z],
    // "CameraAngle": [x, y, z], "CameraFieldOfView": f, "layer": n, "NearFarSetting": b, "Near": f,
    // "Far": f}; paths are relative to the component's object.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // The layout's camera or a new "Camera/UIViewportCamera"; a non-zero layer is the one drawn.
    void Initialize(engine::Camera* camera, int32_t layer);
    // Binds the camera's rectangle to the markers (as the UI camera sees them).
    void InitializeViewport(engine::Transform* topLeft, engine::Transform* bottomRight);
    void UpdateCamera();

    engine::Transform* CurrentTarget() const { return currentTarget; }
    void SetCurrentTarget(engine::Transform* target);
    engine::Camera* CurrentCamera() const { return currentCamera.Get(); }
    // The model sized to fill the rectangle every frame (interior figures); none for no sizing.
    // Setting one gives it a turntable unless it already has one.
    engine::GameObject* AutosizeModel() const { return autosizeModel.Get(); }
    void SetAutosizeModel(engine::GameObject* model);
    engine::Transform* TopLeft() const { return topLeft; }
    engine::Transform* BottomRight() const { return bottomRight; }
    int32_t Layer() const { return layer; }

    engine::Vector3 CameraDirection{0.0f, 1.3f, 7.6f};
    engine::Vector3 CameraAngle{3.5f, 180.0f, 0.0f};
    float CameraFieldOfView = 15.5f;
    bool NearFarSetting = false;
    float Near = 0.3f;
    float Far = 1000.0f;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void findMarkers();
    void followMarkers();
    // A target is framed and the viewport itself is on (a gone target counts as none).
    bool isCameraOn();
    // Scales the autosized model to fill the view and frames it from in front.
    void fitAutosizeModel();

    std::string topLeftPath;
    std::string bottomRightPath;
    engine::Transform* topLeft = nullptr;
    engine::Transform* bottomRight = nullptr;
    engine::Transform* currentTarget = nullptr;
    engine::Ref<engine::GameObject> targetObject;
    engine::Ref<engine::Camera> currentCamera;
    engine::Ref<engine::GameObject> autosizeModel;
    int32_t layer = 0;
};

} // namespace kingdom
