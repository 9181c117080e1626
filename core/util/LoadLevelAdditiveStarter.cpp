// LoadLevelAdditiveStarter: the additive load request and the self-removal.
#include "core/util/LoadLevelAdditiveStarter.h"

#include <nlohmann/json.hpp>

#include "platform/engine/AdditiveSceneLoader.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace kingdom {

// Reads two settings from JSON fields, then on Awake requests the additive load and destroys
// either the component or its whole object.
void LoadLevelAdditiveStarter::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "SceneName", SceneName);
    engine::Fields::Read(fields, "IsDestroySceneObject", IsDestroySceneObject);
}

void LoadLevelAdditiveStarter::Awake()
{
    // An empty scene name requests nothing, but the removal below still runs.
    if (!SceneName.empty()) {
        engine::AdditiveSceneLoader::LoadSceneAdditive(SceneName);
    }
    // Destroying the object takes this component with it, so one call is enough in either case.
    if (IsDestroySceneObject) {
        engine::Destroy(&GetGameObject());
    } else {
        engine::Destroy(this);
    }
}

} // namespace kingdom
