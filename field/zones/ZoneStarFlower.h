// ZoneStarFlower: a star flower that draws once when a creature steps in: a rare hit waits to be gathered, a miss lights up and vanishes.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/util/EnumTable.h"
#include "field/Zone.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
class BoxCollider;
class SphereCollider;
} // namespace engine

namespace kingdom {

class ZoneStarFlower : public Zone {
public:
#define KINGDOM_STAR_FLOWER_STATES(X) X(Idle, 0) X(Miss, 1) X(Hit, 2)
    KINGDOM_ENUM_IN_CLASS(states, int32_t, KINGDOM_STAR_FLOWER_STATES)
#undef KINGDOM_STAR_FLOWER_STATES

    // Of 100 draws 0 to 4 hit.
    static constexpr int32_t hitBelow = 5;
    static constexpr std::string_view missEndState = "flower_light_miss_end";
    static constexpr std::string_view hitEndState = "flower_light_hit_end";

    std::string_view TypeName() const override { return "ZoneStarFlower"; }

    states State() const { return state; }
    bool IsIdle() const { return state == states::Idle; }
    bool IsHit() const { return state == states::Hit; }
    bool IsAnimation() const { return isAnimation; }
    // The draw when a creature enters, only while idle: the flower draws once.
    void Lottery();
    // Plays the hit or miss light once; the flower goes when it has played.
    void StartAnimation();

protected:
    void initialize() override;
    void Update() override;
    void OnDisable() override;

private:
    states state = states::Idle;
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Ref<engine::SphereCollider> sphereCollider;
    engine::Ref<engine::Animator> animator;
    bool isAnimation = false;
};

} // namespace kingdom
