// InitializedUICamera: keeps the UI camera from drawing anything on a scene's first frame, while the screens lay themselves out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"

namespace kingdom {

class InitializedUICamera : public engine::Component {
public:
    std::string_view TypeName() const override { return "InitializedUICamera"; }
    // Fields: {"uiCamera": "<object path of the camera>" ("" is this object)}.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    engine::Camera* uiCamera() const;

protected:
    void Awake() override;
    void Start() override;

private:
    std::string cameraPath;
    uint32_t cullingMask = 0;
    engine::CameraClearFlags cameraClear = engine::CameraClearFlags::Skybox;
};

} // namespace kingdom
