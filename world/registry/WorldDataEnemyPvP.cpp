// WorldData: the arena opponents retired when their battle or the dungeon is over.
#include "world/registry/WorldData.h"

#include "battle/PartyManager.h"
#include "people/citizen/HumanData.h"

namespace kingdom {

// Strips the arena opponents of weapons and skills, takes them out of the area and the dungeon
// party registry and hides them.
void WorldData::FinishdAllEnemyPvP()
{
    // Gathered first, so the walk over dictAnimals has ended before any removing call runs; the
    // shared pointers keep the men alive until the end.
    std::vector<std::shared_ptr<HumanData>> enemies;
    for (const auto& [id, mob] : dictAnimals) {
        if (mob && mob->IsEnemyPvP()) {
            if (std::shared_ptr<HumanData> man = std::dynamic_pointer_cast<HumanData>(mob)) {
                enemies.push_back(std::move(man));
            }
        }
    }
    for (const std::shared_ptr<HumanData>& man : enemies) {
        man->RemoveWeaponAll();
        man->RemoveSkillAll();
        man->ResetWrapSlotPC();
        DeleteCurrentAreaAnimals(man.get());
        EraseAnimalView(man.get());
        if (dungeonPartys) {
            dungeonPartys->GoneDungeon(man.get());
        }
        man->SetIsHide(true);
    }
}

} // namespace kingdom
