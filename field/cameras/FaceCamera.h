// FaceCamera: the close-up of a model's face for conversations and profiles, showing only the model on its own layer.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "world/registry/WorldData.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace kingdom {

class FaceCamera : public engine::Component {
public:
    std::string_view TypeName() const override { return "FaceCamera"; }

    // Without a target the component removes itself. Otherwise the camera hangs under the face
    // anchor, stands distance along the anchor-turned direction looking back at it, and shows only
    // the layer, to which the model's active objects move. A solid-colour clear keeps the
    // template's clear flags.
    void Initialize(engine::GameObject* target, engine::Transform* faceTarget, const engine::Vector3& direction,
                    float distance, WorldData::Layer layer, engine::CameraClearFlags clearFlag);
    // Moves the model to the camera's layer (true) or back to its own.
    void EnableTarget(bool flag);
    engine::Camera* Camera() const { return componentCamera.Get(); }

    const engine::Vector3& Direction() const { return direction; }
    float Distance() const { return distance; }
    std::optional<int> ChangeLayer() const { return changeLayer; }

protected:
    // After every other frame work, so that the model's own moves are already done.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void place();
    void setTargetLayer(int layer);

    engine::Ref<engine::Camera> componentCamera;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> faceTarget;
    engine::Vector3 direction;
    float distance = 0.0f;
    int originalLayer = 0;
    std::optional<int> changeLayer;
};

} // namespace kingdom
