// BoxCollider: the touch area of a widget; a full-screen one swallows taps on what draws below it.
#pragma once

#include "platform/engine/Component.h"

namespace engine {

class GameObject;

// Fields: {"fullScreen": false}. Switching the component off lets touches through.
class BoxCollider : public Component {
public:
    std::string_view TypeName() const override { return "BoxCollider"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    bool FullScreen = false;

    // The active, enabled full-screen collider of the highest panel depth above depth, in every
    // loaded scene, other than one on ignore's object and none that is being destroyed; null when
    // none lies above.
    static BoxCollider* FullScreenAbove(int depth, const GameObject* ignore);
};

} // namespace engine
