// BattleStatusPlate: what a fighter shows on its status plate on the battle screen (weakness and defence marks).
#pragma once

#include "platform/engine/Object.h"

namespace kingdom {

class SkillData;
enum class SkillAttribute : int32_t;

// The battle screen's status plate implements it; the fighter holds it by handle, so a plate that
// has destroyed itself is skipped.
class BattleStatusPlate {
public:
    virtual ~BattleStatusPlate() = default;

    // The plate's object, whose handle the fighter keeps.
    virtual engine::Object& PlateObject() = 0;
    virtual void HideWeakness() = 0;
    virtual void ShowWeakness(SkillAttribute attribute) = 0;
    // The empty skill hides the mark.
    virtual void ShowDefenseMark(const SkillData& skillData) = 0;
};

} // namespace kingdom
