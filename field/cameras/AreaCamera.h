// AreaCamera: the field camera: follows its target by the area's parameter sets, hides the wall in its view and sets the light of the moment.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/util/EnumTable.h"
#include "field/cameras/AreaCameraSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "ui/framework/observables/ActionPropaty.h"

namespace engine {
class Camera;
class Light;
} // namespace engine

namespace kingdom {

class AreaCamera : public engine::Component {
public:
#define KINGDOM_AREA_CAMERA_TYPE(X)                                                                  \
    X(Fine, 0) X(Clear, 1) X(Cloudy, 2) X(Evening, 3) X(EveningToNight1, 4) X(EveningToNight2, 5)      \
    X(Night, 6) X(Midnight, 7) X(Morning, 8) X(Dead, 9) X(ShadyForest, 10) X(DuskyForest, 11)          \
    X(DarkForest, 12) X(ShadyCave, 13) X(DuskyCave, 14) X(DarkCave, 15)
    KINGDOM_ENUM_IN_CLASS(Type, int32_t, KINGDOM_AREA_CAMERA_TYPE)
#undef KINGDOM_AREA_CAMERA_TYPE
#define KINGDOM_AREA_CAMERA_OPTION(X) X(None, 0) X(Firefly, 1) X(Fog, 2) X(Haze, 3) X(Rain, 4) X(Snow, 5)
    KINGDOM_ENUM_IN_CLASS(Option, int32_t, KINGDOM_AREA_CAMERA_OPTION)
#undef KINGDOM_AREA_CAMERA_OPTION
    using Mode = AreaCameraMode;

    std::string_view TypeName() const override { return "AreaCamera"; }
    // Fields: {"lightTweenTime": 5}.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // A new camera from the template "AreaCamera"; null when it cannot be made.
    static engine::GameObject* Create();

    void Initialize(Type type, AreaCameraSettings* settings);
    // Follows the object; unless an event warp runs, the camera draws exactly when there is one.
    void SetTarget(engine::GameObject* value, bool eventWarpPlayerFlag);
    engine::GameObject* Target() const { return target.Get(); }

    // True selects the zoom set; writing places the camera at once.
    bool IsZoom() const { return isZoom; }
    void SetIsZoom(bool value);

    bool CameraEnabled() const { return cameraEnabled; }
    void SetCameraEnabled(bool value) { cameraEnabled = value; }
    // Sets the flag and the drawing at once.
    void DirectCameraEnabled(bool value);
    // True while the camera draws; the field HUD follows it.
    ActionPropaty<bool>& RenderEnable() { return renderEnable; }

    Type CurrentType() const { return currentType; }
    Option CurrentOption() const { return currentOption; }

    // The camera type of the present moment: the player's state, the weather and the clock.
    static Type GetCameraType();
    // The option effect shown with a camera type.
    static Option GetOption(Type type);

    // Shows the light of the present moment's type when it changed.
    void RefleshLightSetting(bool isAnimation);
    void UpdateLightSetting(Type type, bool isAnimation, bool fource);
    void SetDirectionalLight(engine::Light* light);
    engine::Light* DirectionalLight() const { return directionalLight.Get(); }
    // The object of the camera component; null without one.
    engine::GameObject* GetAreaCameraObject() const;
    engine::GameObject* TargetWall() const { return targetWall.Get(); }

    float LightTweenTime = 5.0f;

    // Stops the ten light tweens (shared by every camera) without completing them.
    static void KillTween();
    // How many light tweens run now (tests).
    static int RunningTweens();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void initialized();
    void updatePosition();
    void disableWall();

    engine::Ref<engine::Light> directionalLight;
    engine::Ref<AreaCameraSettings> settings;
    bool isZoom = false;
    engine::Ref<engine::Camera> componentCamera;
    Type currentType = Type::Fine;
    Option currentOption = Option::None;
    engine::Ref<engine::GameObject> target;
    ActionPropaty<bool> renderEnable;
    bool renderEnableMade = false;
    uint32_t cullingMask = 0;
    bool cameraEnabled = true;
    engine::Ref<engine::GameObject> targetWall;
};

} // namespace kingdom
