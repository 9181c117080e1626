// BehaviourExtensions: actions run a few frames or seconds later, or when an animation ends, as routines of a component.
#pragma once

#include <functional>

namespace engine {
class Animator;
class Component;
} // namespace engine

namespace kingdom {

// Each action belongs to the component `mono` that runs its routine: the routine stops without
// running the action once that component is destroyed or disabled, or its object deactivated.
// Nothing happens for a null or inactive component; a null action is simply not run.
class BehaviourExtensions {
public:
    // Waits one frame waitFrameCount times, then runs the action. The routine starts inside the call,
    // so with waitFrameCount <= 0 the action runs before the call returns.
    static void WaitFewFramesAndRun(engine::Component* mono, int waitFrameCount, std::function<void()> action);
    // Waits waitTime seconds of scaled game time, then one frame more, then runs the action: at the
    // earliest two frames after the call, even for a wait of 0.
    static void WaitFewSecondsAndRun(engine::Component* mono, float waitTime, std::function<void()> action);
    // Plays the state of that hash on anime, waits one frame, then waits for the layer's state to end
    // (WaitForAnimation), then runs the action.
    static void RunWhenAnimationEnds(engine::Component* mono, engine::Animator* anime, int layer, int stateHash,
                                     std::function<void()> action);
};

} // namespace kingdom
