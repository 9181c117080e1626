// WorldData: the dungeon party registry, the stage the player stands on and the scene that shows it.
#include "world/registry/WorldData.h"

#include "battle/DungeonData.h"
#include "battle/PartyManager.h"
#include "core/system/GameSystem.h"
#include "master/Master.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"

namespace kingdom {

// Works out the dungeon stage that counts now and loads the scene for it. The stage of the
// player's own party wins; failing a registry, party, run or stage row, the current area gives its
// dungeon's first stage, or null when it is no dungeon area or has no valid dungeon.
// StageSceneName prefers that stage's scene to the area's, and LoadCurrentAreaScene asks
// GameSystem for the result.
const MasterDungeonStage* WorldData::GetCurrentDungeonStage()
{
    if (dungeonPartys) {
        if (const std::shared_ptr<PartyManager::PartyData> pd = dungeonPartys->Find(HumanData::PlayerId())) {
            if (const DungeonData* run = pd->Data()) {
                if (const MasterDungeonStage* stage = Master::GetDungeonStageRecord(run->DungeonId(), run->CurrentStageId())) {
                    return stage;
                }
            }
        }
    }
    const AreaName area = currentAreaName;
    if (!AreaData::IsDungeon(area) && !AreaData::IsEventDungeon(area)) {
        return nullptr;
    }
    const DungeonData dungeon(area);
    if (!dungeon.IsValid()) {
        return nullptr;
    }
    return Master::GetDungeonStageRecord(dungeon.DungeonId(), dungeon.FirstStageId());
}

std::optional<std::string> WorldData::StageSceneName()
{
    if (const MasterDungeonStage* stage = GetCurrentDungeonStage(); stage && !stage->SceneName().empty()) {
        return stage->SceneName();
    }
    return AreaData::GetSceneName(LoadCurrentAreaName());
}

void WorldData::LoadCurrentAreaScene(bool interiorModeFlag)
{
    // The beings stay registered; just their view objects are cleared, before the next scene is
    // asked for.
    for (const auto& [id, mob] : dictAnimals) {
        if (mob) {
            mob->ClearViewObject();
        }
    }
    if (GameSystem* system = GameSystem::Instance()) {
        system->LoadScene(StageSceneName().value_or(std::string()), interiorModeFlag ? 0.0f : 0.5f, interiorModeFlag);
    }
}

} // namespace kingdom
