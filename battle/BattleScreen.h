// BattleScreen: what a fighter asks of the battle screen while it plays its combo (lock-on, numbers, cameras, waits, the end of a combo).
#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/Math.h"

namespace kingdom {

class BattleMember;
enum class SkillCameraType : int32_t;

// The battle screen implements it; tests use a stand-in.
class BattleScreen {
public:
    // How a damage number is drawn.
    enum class DamageType : int32_t { None = 0, Break = 1, Counter = 2, CounterBreak = 3 };

    virtual ~BattleScreen() = default;

    // The lock-on fighter while it is alive; null otherwise.
    virtual BattleMember* LockOnTarget() const = 0;
    // A lock-on target is set, alive or not.
    virtual bool IsLockOnTarget() const { return LockOnTarget() != nullptr; }
    // The living lock-on fighter's location; Limit when there is none.
    virtual int32_t LockOnTargetLocation() const;
    // The living lock-on fighter's position in the world; the origin when there is none.
    virtual engine::Vector3 LockOnTargetPosition() const;
    virtual void SetLockOnTarget(BattleMember* fighter) = 0;
    virtual void ResetLockOnTarget() = 0;
    virtual bool isShowAttackMenu() const = 0;
    // A number over a fighter: negative damage, positive healing, 0 for a dodge.
    virtual void AddDamageCell(BattleMember& fighter, int32_t value, bool critical, DamageType damageType) = 0;
    virtual void CreateSkillCamera(SkillCameraType type, BattleMember& target) = 0;
    virtual void RemoveSkillCamera() = 0;
    // The battle camera: whether there is one, its target point, its attack state and its shake.
    virtual bool HasBattleCamera() const = 0;
    virtual void SetCameraTargetPosition(const engine::Vector3& position) = 0;
    virtual void SetAttackState(int32_t attackerLocation, bool keepPattern) = 0;
    virtual void StartShake(float intensity, float decay) = 0;
    // Runs the action after that many seconds, as a routine of the screen.
    virtual void WaitSecondsAndRun(float seconds, std::function<void()> action) = 0;
    // The acting fighter's combo is done.
    virtual void EndCombo() = 0;
};

} // namespace kingdom
