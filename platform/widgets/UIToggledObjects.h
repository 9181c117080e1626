// UIToggledObjects: the objects a toggle on the same object shows while it is on.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {

class GameObject;

// Fields: {"activate": ["<path from this object's parent>", ...]}.
class UIToggledObjects : public Component {
public:
    std::string_view TypeName() const override { return "UIToggledObjects"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // The listed objects that still exist, in list order.
    std::vector<GameObject*> Activate() const;
    void Add(GameObject* object);
    // Shows the objects when on, hides them when off.
    void Apply(bool on) const;

private:
    std::vector<std::string> paths;
    mutable std::vector<Ref<GameObject>> objects;
    mutable bool resolved = false;
};

} // namespace engine
