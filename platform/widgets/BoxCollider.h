// BoxCollider: a box that meets other colliders in the physics step, and the touch area of a widget; a full-screen one swallows taps on what draws below it.
#pragma once

#include "platform/engine/Collider.h"

namespace engine {

class GameObject;

// Fields: {"size": [x, y, z], "fullScreen": false} and the collider's own; the box turns and
// scales with the object. Switching the component off lets touches through.
class BoxCollider : public Collider {
public:
    std::string_view TypeName() const override { return "BoxCollider"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    bool FullScreen = false;

    const Vector3& Size() const { return size; }
    void SetSize(const Vector3& value)
    {
        size = value;
        ShapeChanged();
    }
    Shape WorldShape() const override;

    // The active, enabled full-screen collider of the highest panel depth above depth, in every
    // loaded scene, other than one on ignore's object and none that is being destroyed; null when
    // none lies above.
    static BoxCollider* FullScreenAbove(int depth, const GameObject* ignore);

private:
    Vector3 size = Vector3::One();
};

} // namespace engine
