// DragonData: the dragon's strength, weapon and skills set for its challenger.
#include "master/Master.h"
#include "master/MasterEnemy.h"
#include "people/kinds/DragonData.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/MonsterData.h"

namespace kingdom {

void DragonData::InitialyzeDragon(const HumanData* challenger)
{
    if (challenger != nullptr) {
        InitialyzeDragon(challenger->AverageValue3S());
    }
}

void DragonData::InitialyzeDragon(int32_t average)
{
    // Both bounds belong to the higher row: 164 gives 10000, 165 and 199 give 10100, and 200 gives
    // 10200.
    const uint32_t enemyId = average < 165 ? 10000 : average < 200 ? 10100 : 10200;
    const MasterEnemy* row = Master::GetEnemyRecord(enemyId);
    if (row == nullptr) {
        return;
    }
    // Replaces all three abilities at once, former experience and timers included; a missing row
    // has already returned with the dragon untouched.
    param = MonsterData::RowParams(*row);
    MarkChanged();
    MonsterData::TakeRowArms(*this, *row);
}

} // namespace kingdom
