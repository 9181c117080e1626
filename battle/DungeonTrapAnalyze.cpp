// DungeonTrapAnalyze: the trap lotteries of the dungeon's stages, their traps and their effects.
#include "battle/DungeonTrapAnalyze.h"

#include <algorithm>
#include <vector>

#include "core/system/GameSystem.h"
#include "core/system/LocalSaveData.h"
#include "master/Master.h"
#include "master/MasterDungeonStage.h"
#include "master/MasterTrap.h"
#include "master/MasterTrapLottery.h"

namespace kingdom {

namespace {

// Keeps the order of first appearance. The search is linear, which suits the short id lists built
// here.
template <class T>
void pushUnique(std::vector<T>& list, T value)
{
    if (std::find(list.begin(), list.end(), value) == list.end()) {
        list.push_back(value);
    }
}

} // namespace

// Follows the ids from stages to trap lotteries, traps and effects, dropping duplicates at each
// level so that an effect shared by several traps is loaded once.
void DungeonTrapAnalyze::Set(uint32_t dungeonId)
{
    GameSystem* gs = GameSystem::Instance();
    // The conditional yields a temporary shared_ptr; binding it to the reference keeps it alive
    // until Set returns.
    const std::shared_ptr<LocalSaveData>& local = gs ? gs->SaveDataInfo() : nullptr;
    // Without save data, or with the sound effect volume at 0, nothing is loaded.
    if (!local || local->VolumeSE() == 0) {
        return;
    }
    const std::vector<const MasterDungeonStage*> stages =
        Master::GetDungeonStageRecords([dungeonId](const MasterDungeonStage& s) { return s.DungeonId() == dungeonId; });
    if (stages.empty()) {
        return;
    }
    std::vector<uint32_t> lotteries;
    for (const MasterDungeonStage* stage : stages) {
        // Id 0 means the stage has no trap lottery.
        if (stage->TrapLotteryId() != 0) {
            pushUnique(lotteries, stage->TrapLotteryId());
        }
    }
    std::vector<uint32_t> traps;
    for (const MasterTrapLottery* row : Master::GetTrapLotteryRecords([&lotteries](const MasterTrapLottery& r) {
             return std::find(lotteries.begin(), lotteries.end(), r.LotteryId()) != lotteries.end();
         })) {
        pushUnique(traps, row->TrapId());
    }
    std::vector<uint32_t> effects;
    for (const uint32_t id : traps) {
        // A trap id without a row is skipped.
        if (const MasterTrap* trap = Master::GetTrapRecord(id)) {
            pushUnique(effects, trap->EffectId());
        }
    }
    for (const uint32_t effect : effects) {
        effectLoad(effect);
    }
}

} // namespace kingdom
