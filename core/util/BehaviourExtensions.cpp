// BehaviourExtensions: the delayed-action routines.
#include "core/util/BehaviourExtensions.h"

#include "core/util/WaitForAnimation.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace kingdom {

namespace {
// Routine parameters are taken by value: the routine outlives the call that started it.
engine::Routine FramesThenRun(int waitFrameCount, std::function<void()> action)
{
    // A count of zero or below skips the loop, so the body reaches the action without suspending.
    for (int i = 0; i < waitFrameCount; ++i) {
        co_await engine::NextFrame{};
    }
    if (action) {
        action();
    }
}

engine::Routine SecondsThenRun(float waitTime, std::function<void()> action)
{
    // At 0.25 s a frame, a wait of 0.25 ends in frame 1 and the extra NextFrame puts the action in
    // frame 2.
    co_await engine::WaitSeconds{waitTime};
    co_await engine::NextFrame{};
    if (action) {
        action();
    }
}

// The animator is held as a Ref and looked up again after the suspension, since it may be
// destroyed in between. The layer serves only the wait; Play is not given it.
engine::Routine AnimationThenRun(engine::Ref<engine::Animator> anime, int layer, int stateHash,
                                 std::function<void()> action)
{
    if (engine::Animator* a = anime.Get()) {
        a->Play(stateHash, -1, 0.0f);
    }
    co_await engine::NextFrame{};
    // The wait follows the state that is current when it is built, so it must come after Play. A
    // null animator ends it at once, and the action still runs.
    co_await WaitForAnimation(anime.Get(), layer);
    if (action) {
        action();
    }
}

// Callers build the routine before this check, but its body begins only in StartCoroutine. A
// refused routine is dropped without running any of it, even for a wait of zero frames.
void Start(engine::Component* mono, engine::Routine routine)
{
    if (mono && mono->IsActiveAndEnabled() && !mono->IsDestroyRequested()) {
        mono->StartCoroutine(std::move(routine));
    }
}
} // namespace

void BehaviourExtensions::WaitFewFramesAndRun(engine::Component* mono, int waitFrameCount, std::function<void()> action)
{
    if (mono) {
        Start(mono, FramesThenRun(waitFrameCount, std::move(action)));
    }
}

void BehaviourExtensions::WaitFewSecondsAndRun(engine::Component* mono, float waitTime, std::function<void()> action)
{
    if (mono) {
        Start(mono, SecondsThenRun(waitTime, std::move(action)));
    }
}

void BehaviourExtensions::RunWhenAnimationEnds(engine::Component* mono, engine::Animator* anime, int layer,
                                               int stateHash, std::function<void()> action)
{
    if (mono) {
        Start(mono, AnimationThenRun(engine::Ref<engine::Animator>(anime), layer, stateHash, std::move(action)));
    }
}

} // namespace kingdom
