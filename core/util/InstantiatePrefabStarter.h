// InstantiatePrefabStarter: at its creation makes a copy of a template at the scene's root, then removes itself.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace kingdom {

// Fields: {"Prefab": "<template resource path>", "IsDestroySceneObject": false}. The copy stands at
// the template's own position and rotation. Afterwards the component destroys itself, or its whole
// object when IsDestroySceneObject is true.
class InstantiatePrefabStarter : public engine::Component {
public:
    std::string_view TypeName() const override { return "InstantiatePrefabStarter"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    std::string Prefab;
    bool IsDestroySceneObject = false;

protected:
    void Awake() override;
};

} // namespace kingdom
