// WidgetViewport: the camera that renders a part of the scene into a widget, pointed at one target.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace engine {

class WidgetViewport : public Component {
public:
    std::string_view TypeName() const override { return "WidgetViewport"; }

    // The transform looked at; null once its object is gone.
    Transform* CurrentTarget() const { return target ? &target->GetTransform() : nullptr; }
    void SetCurrentTarget(Transform* value) { target = value ? &value->GetGameObject() : nullptr; }

private:
    Ref<GameObject> target;
};

} // namespace engine
