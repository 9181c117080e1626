// AnimalTestAccess: lets tests mark an actor initialised (its model loaded) without loading one, and reach its walk state.
#pragma once

#include "field/Animal.h"

namespace kingdom {

class AnimalTestAccess {
public:
    static void SetInitialized(Animal& actor, bool value) { actor.isInitialized = value; }
    static void SetCalled(Animal& actor, bool value) { actor.calledFlag = value; }
    static void SetState(Animal& actor, Animal::State state) { actor.currentState = state; }
    static bool AutoStop(const Animal& actor) { return actor.autoStop; }
    static float FrozenTime(const Animal& actor) { return actor.frozen.timer; }
    static AreaName FreezeGoal(const Animal& actor) { return actor.freezeGoal; }
    static void SetCurrentSpeed(Animal& actor, float value) { actor.currentSpeed = value; }
    static int32_t BackDistance(const Animal& actor) { return actor.backDistance; }
    static bool TestFrozen(Animal& actor) { return actor.testFrozen(); }
    static void SetAnimationWait(Animal& actor, float seconds) { actor.animationWait = seconds; }
};

} // namespace kingdom
