// WaitForAnimation: a wait for a multi-frame routine that holds while a layer plays the state it was in when the wait was made.
#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class Animator;
}

namespace kingdom {

// Usage in a routine: co_await WaitForAnimation(animator, layer);
// The wait ends once the layer moves to another state or the state has played through once
// (normalised time 1; a looping state ends it after its first loop), and at once when the
// animator is gone.
class WaitForAnimation {
public:
    WaitForAnimation(engine::Animator* animator, int layerNo);

    // Asked once a frame by the routine that waits.
    bool KeepWaiting() const;
    int ExistStateHash() const { return existStateHash; }

    // What a routine awaits.
    operator engine::WaitWhile() const;

private:
    engine::Ref<engine::Animator> animator;
    int layerNo = 0;
    int existStateHash = 0;
};

} // namespace kingdom
