// LoadLevelAdditiveStarter: at its creation adds a named scene to the open scenes, then removes itself.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace kingdom {

// Fields: {"SceneName": "<scene>", "IsDestroySceneObject": false}. The scene's objects arrive in a
// later frame; the component destroys itself at once, or its whole object when
// IsDestroySceneObject is true.
class LoadLevelAdditiveStarter : public engine::Component {
public:
    std::string_view TypeName() const override { return "LoadLevelAdditiveStarter"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    std::string SceneName;
    bool IsDestroySceneObject = false;

protected:
    void Awake() override;
};

} // namespace kingdom
