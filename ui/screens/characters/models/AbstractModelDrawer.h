// AbstractModelDrawer: the base of the components that show a 3D model in a panel: models parked far above the field, one height each.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/screens/characters/models/WidgetViewport.h"

namespace kingdom {

// Fields: {"ModelViewport": "<path of the viewport camera>"}.
class AbstractModelDrawer : public engine::Component {
public:
    static constexpr const char* holderName = "Models";
    static constexpr float parkingStep = 100.0f;

    std::string_view TypeName() const override { return "AbstractModelDrawer"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Enabling or disabling the drawer (SetEnabled) switches its viewport with it.
    void SetCameraTarget(engine::Transform* target);
    WidgetViewport* ModelViewport() const;
    void SetModelViewport(WidgetViewport* viewport) { modelViewport = viewport; }

    // Parks the model under the shared holder at the first free height.
    virtual void setModel(engine::GameObject* model);
    // Releases the drawer's model; the base has none.
    virtual void RemoveModel() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::string viewportPath;
    engine::Ref<WidgetViewport> modelViewport;
    engine::Ref<engine::GameObject> models;
};

} // namespace kingdom
