// BattleMemberTestAccess: lets tests give a fighter the skill experience its hits would have earned.
#pragma once

#include <cstdint>

#include "battle/BattleMember.h"

namespace kingdom {

class BattleMemberTestAccess {
public:
    static void SetSkillExp(BattleMember& member, SkillSlot slot, int32_t value)
    {
        member.skillExps.at(static_cast<size_t>(slot)) = value;
    }
};

} // namespace kingdom
