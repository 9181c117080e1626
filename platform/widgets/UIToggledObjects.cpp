// UIToggledObjects: resolving its list and following the toggle.
#include "platform/widgets/UIToggledObjects.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {

// Stores the paths as text and looks them up at the first Activate call, which Apply makes
// whenever UIToggle::Set changes the state.
void UIToggledObjects::ReadFields(const nlohmann::ordered_json& fields) { Fields::Read(fields, "activate", paths); }

std::vector<GameObject*> UIToggledObjects::Activate() const
{
    if (!resolved) {
        // The lookup happens once: a path that finds nothing at this point is not tried again.
        resolved = true;
        // Paths start at the parent, so they can name siblings; an object without a parent
        // searches below itself.
        const GameObject* base = GetGameObject().Parent() ? GetGameObject().Parent() : &GetGameObject();
        for (const std::string& path : paths) {
            if (GameObject* o = base->FindChild(path)) {
                objects.emplace_back(o);
            }
        }
    }
    std::vector<GameObject*> list;
    for (const auto& r : objects) {
        if (r) {
            list.push_back(r.Get());
        }
    }
    return list;
}

// An object added before the first Activate call comes ahead of those found through paths.
void UIToggledObjects::Add(GameObject* object) { objects.emplace_back(object); }

void UIToggledObjects::Apply(bool on) const
{
    for (GameObject* o : Activate()) {
        o->SetActive(on);
    }
}

} // namespace engine
