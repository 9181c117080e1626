// WaitForAnimation: the state hash taken at construction and the once-a-frame test.
#include "core/util/WaitForAnimation.h"

#include "platform/engine/Animator.h"

namespace kingdom {

// Takes the state hash at construction and compares it with the layer's current one on each test,
// so the wait must be made once the animator is already in the state to wait for.
WaitForAnimation::WaitForAnimation(engine::Animator* animator, int layerNo) : animator(animator), layerNo(layerNo)
{
    if (animator) {
        existStateHash = animator->GetCurrentAnimatorStateInfo(layerNo).FullPathHash;
    }
}

bool WaitForAnimation::KeepWaiting() const
{
    engine::Animator* a = animator.Get();
    if (!a) {
        return false;
    }
    engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(layerNo);
    return info.FullPathHash == existStateHash && info.NormalizedTime < 1.0f;
}

WaitForAnimation::operator engine::WaitWhile() const
{
    // The lambda carries its own copy, so it stays usable after this object is gone.
    return engine::WaitWhile{[wait = *this] { return wait.KeepWaiting(); }};
}

} // namespace kingdom
