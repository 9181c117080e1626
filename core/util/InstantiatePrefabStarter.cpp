// InstantiatePrefabStarter: the copy and the self-removal.
#include "core/util/InstantiatePrefabStarter.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"

namespace kingdom {

// Reads two settings from JSON fields, then on Awake instantiates the template and destroys either
// the component or its whole object.
void InstantiatePrefabStarter::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "Prefab", Prefab);
    engine::Fields::Read(fields, "IsDestroySceneObject", IsDestroySceneObject);
}

void InstantiatePrefabStarter::Awake()
{
    // An empty path skips the copy, but the removal below still runs.
    if (!Prefab.empty()) {
        // With no parent, the copy does not hang below this object and so outlives its removal.
        engine::SceneLoader::Instantiate(Prefab, nullptr);
    }
    if (IsDestroySceneObject) {
        engine::Destroy(&GetGameObject());
    } else {
        engine::Destroy(this);
    }
}

} // namespace kingdom
