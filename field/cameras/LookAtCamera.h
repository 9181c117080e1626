// LookAtCamera: a billboard that keeps its object turned toward a camera (the main camera unless one is set).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace kingdom {

class LookAtCamera : public engine::Component {
public:
    std::string_view TypeName() const override { return "LookAtCamera"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // A null camera is ignored.
    void SetTarget(engine::Camera* camera);
    engine::Transform* Target() const;

    // Turn only about the vertical axis.
    bool FreezeY = true;

protected:
    void Update() override;

private:
    engine::Ref<engine::GameObject> target;
};

} // namespace kingdom
