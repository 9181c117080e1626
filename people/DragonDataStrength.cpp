// DragonData: the dragon's strength, weapon and skills set for its challenger.
#include <algorithm>

#include "master/Master.h"
#include "master/MasterEnemy.h"
#include "people/DragonData.h"
#include "people/HumanData.h"

namespace kingdom {

// Without a challenger the dragon keeps its present strength; otherwise the challenger's average
// picks the row in the overload below.
void DragonData::InitialyzeDragon(const HumanData* challenger)
{
    if (challenger != nullptr) {
        InitialyzeDragon(challenger->AverageValue3S());
    }
}

void DragonData::InitialyzeDragon(int32_t average)
{
    // Each bound belongs to the higher row: 164 gives 10000, 165 and 199 give 10100, 200 gives
    // 10200.
    const uint32_t enemyId = average < 165 ? 10000 : average < 200 ? 10100 : 10200;
    const MasterEnemy* row = Master::GetEnemyRecord(enemyId);
    // Leaving before the first write keeps the old abilities and weapon whole when the row is
    // missing.
    if (row == nullptr) {
        return;
    }
    const uint32_t values[3] = {row->Agility(), row->Strength(), row->Spirit()};
    for (size_t i = 0; i < param.size(); ++i) {
        // The clamp runs on the unsigned value, so 300 becomes 255 before the cast.
        param[i] = Param(static_cast<int32_t>(std::min<uint32_t>(values[i], 255)), 0, 0, 0, 0);
    }
    MarkChanged();
    RemoveWeaponAll();
    AddWeapon(row->WeaponId());
    for (const SkillSlot slot : {SkillSlot::Skill_1, SkillSlot::Skill_2, SkillSlot::Skill_3, SkillSlot::Skill_4,
                                 SkillSlot::Skill_5, SkillSlot::SpSkill}) {
        // Skill id 0 marks a slot the row leaves empty.
        if (const uint32_t skill = row->GetSkillId(slot); skill != 0) {
            AddSkill(skill, slot, 0);
        }
    }
}

} // namespace kingdom
