// PlayerNearCollider: the sphere trigger riding on the player's actor that keeps the creatures near the player, nearest first, and picks whom the player may talk to, shear, brush or milk.
#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/TouchData.h"

namespace engine {
class SphereCollider;
}

namespace kingdom {

class Animal;
class Lada;
class Mofu;

// Made from the "Etc/PlayerNearCollider" template by the area controller once the player's actor
// is in the scene. A creature entering through two colliders is listed twice; leaving through one
// removes one entry.
class PlayerNearCollider : public engine::Component {
public:
    static constexpr float DefaultRadius = 2.0f;

    std::string_view TypeName() const override { return "PlayerNearCollider"; }

    // Puts the sensor on the player's actor with the capsule's centre and the area's radius.
    void Initialize();

    // Nearest first, as sorted in the latest frame; destroyed actors read null.
    std::vector<Animal*> Targets() const;
    bool IsTarget() const { return !targets.empty(); }
    Animal* TalkTarget() const;
    Mofu* ShearingTarget() const;
    Lada* BrushingTarget() const;
    Lada* MilkingTarget() const;

    // The sort of the frame: by distance to the player, the creatures out of view last.
    void SortTargets();

protected:
    void Update() override { SortTargets(); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    static Animal* creatureOf(engine::Collider& other);

    engine::Ref<engine::SphereCollider> sphereCollider;
    std::vector<engine::Ref<Animal>> targets;
};

// On walkable ground: a finger resting on the ground walks the player's actor there.
class PlayerMoveEvent : public engine::Component {
public:
    std::string_view TypeName() const override { return "PlayerMoveEvent"; }
    void touchEvent(const engine::TouchData& data);
    bool HandleMessage(std::string_view name, const std::any& argument) override;
};

} // namespace kingdom
