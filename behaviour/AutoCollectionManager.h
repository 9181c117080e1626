// AutoCollectionManager: the player's automatic repetition of gathering under premium membership: the switch, its wait counter and the automatic starts.
#pragma once

#include <cstdint>

#include "platform/engine/Math.h"
#include "world/registry/WorldData.h"

namespace kingdom {

class Animal;
class BattleData;
class HumanData;

// A static switch without instances; nothing is saved.
class AutoCollectionManager {
public:
    AutoCollectionManager() = delete;

    // Still counts between two automatic starts.
    static constexpr int32_t limitTimer = 60;

    // The citizen is the player and its current action is picking plants, mining, collecting herbs
    // or collecting at the river.
    static bool TestAction(const HumanData* citizen);
    // For the player: switches automatic gathering on / off and resets its wait counter.
    static void SetEnable(const HumanData* citizen);
    static void Cancel(const HumanData* citizen);
    // Switched on, premium membership active and the player's action a gathering.
    static bool IsEnableAutoCollection();
    static bool IsAuto() { return isEnableFlag; }
    static void SetIsAuto(bool value) { isEnableFlag = value; }
    static int32_t WaitCounter() { return waitAutoCollecting; }
    // An automatic start is due: the first still count after the player stopped, then every
    // 61 still counts. Counts calls, not time.
    static bool testWaitCounter();
    // The player's actor standing in a zone of the tag starts its zone action now.
    static bool IsAutoStartCollection(Animal* actor, WorldData::Tag tag);
    // The HUD's refresh: restarts the gathering when due; whether automatic gathering is on.
    static bool IsAutoCollecting(bool isAutoMove);
    // The battle runs in automatic mode: the player fights outside a dungeon while gathering.
    static bool IsAutoBattle(const BattleData* battle);

private:
    static inline bool isEnableFlag = false;
    static inline int32_t waitAutoCollecting = 0;
    static inline engine::Vector3 oldPoint{};
};

} // namespace kingdom
