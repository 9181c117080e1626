// BattleScreen: the lock-on queries every screen answers the same way from its living target.
#include "battle/BattleScreen.h"

#include "battle/BattleData.h"
#include "battle/BattleMember.h"
#include "field/Animal.h"
#include "platform/engine/GameObject.h"

namespace kingdom {

int32_t BattleScreen::LockOnTargetLocation() const
{
    const BattleMember* target = LockOnTarget();
    return target ? target->GetLocation() : static_cast<int32_t>(BattleData::Location::Limit);
}

engine::Vector3 BattleScreen::LockOnTargetPosition() const
{
    const BattleMember* target = LockOnTarget();
    const Animal* actor = target ? target->ViewObject() : nullptr;
    return actor ? actor->GetTransform().Position() : engine::Vector3();
}

} // namespace kingdom
