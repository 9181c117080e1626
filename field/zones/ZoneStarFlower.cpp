// ZoneStarFlower: the flower's draw, its light animation and its end.
#include "field/zones/ZoneStarFlower.h"

#include "platform/engine/Animator.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/BoxCollider.h"

namespace kingdom {

void ZoneStarFlower::initialize()
{
    Zone::initialize();
    state = states::Idle;
    boxCollider = engine::Ref<engine::BoxCollider>(GetGameObject().GetComponent<engine::BoxCollider>());
    sphereCollider = engine::Ref<engine::SphereCollider>(GetGameObject().GetComponent<engine::SphereCollider>());
    animator = engine::Ref<engine::Animator>(GetGameObject().GetComponentInChildren<engine::Animator>(true));
}

// The state leaves Idle on the first call, so later calls return at once. The sphere collider goes
// before the draw, whatever its result.
void ZoneStarFlower::Lottery()
{
    if (state != states::Idle) {
        return;
    }
    if (engine::SphereCollider* sphere = sphereCollider.Get()) {
        engine::Destroy(sphere);
    }
    sphereCollider.Reset();
    // A draw of 4 hits and a draw of 5 misses. A hit keeps its box collider and plays nothing
    // until StartAnimation is called from outside.
    if (engine::Random::Range(0, 100) < hitBelow) {
        state = states::Hit; // lights up once a citizen has gathered it
        return;
    }
    state = states::Miss;
    StartAnimation();
}

// The state must be settled before this call, because it picks the trigger here and the end state
// Update waits for.
void ZoneStarFlower::StartAnimation()
{
    if (isAnimation) {
        return;
    }
    if (engine::BoxCollider* box = boxCollider.Get()) {
        engine::Destroy(box);
    }
    boxCollider.Reset();
    if (engine::Animator* light = animator.Get()) {
        light->SetTrigger(state == states::Hit ? "hit" : "miss");
    }
    isAnimation = true;
}

void ZoneStarFlower::Update()
{
    engine::Animator* light = animator.Get();
    if (!isAnimation || !light) {
        return;
    }
    const std::string_view end = state == states::Hit ? hitEndState : missEndState;
    if (light->GetCurrentAnimatorStateInfo(0).IsName(end)) {
        // Cleared before the destroy so that a further Update would not ask for it again.
        isAnimation = false;
        engine::Destroy(&GetGameObject());
    }
}

// Disabling a flower ends it for good, even in the middle of its light.
void ZoneStarFlower::OnDisable() { engine::Destroy(&GetGameObject()); }

} // namespace kingdom
