// MasterDungeonStage: one row of the dungeon-stage table: the weights, limits and lotteries of a stage's steps, its boss, rewards, scene, music and the stage that follows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "master/MasterJson.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

class MasterDungeonStage {
public:
    static constexpr std::string_view SerialTypeName = "MasterDungeonStage";

    MasterDungeonStage() = default;
    // Every key is optional; nullopt when a number does not read or a value is no JSON string.
    static std::optional<MasterDungeonStage> FromJson(const engine::JsonValue& row);
    static MasterDungeonStage FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t DungeonId() const { return dungeonId; }
    uint32_t StageId() const { return stageId; }
    // 0: the dungeon ends after this stage.
    uint32_t NextStageId() const { return nextStageId; }
    uint32_t NextStageLotteryId() const { return nextStageLotteryId; }
    const std::string& Name() const { return name; }
    uint32_t Step() const { return step; }
    uint16_t BlankWait() const { return blankWait; }
    uint32_t EnemyLotteryId() const { return enemyLotteryId; }
    uint16_t EnemyWait() const { return enemyWait; }
    // 0: no limit (the same for the other limits).
    uint32_t EnemyLimit() const { return enemyLimit; }
    uint32_t RewardLotteryId() const { return rewardLotteryId; }
    uint16_t RewardWait() const { return rewardWait; }
    uint32_t RewardLimit() const { return rewardLimit; }
    uint32_t RewardEffectId() const { return rewardEffectId; }
    uint32_t TrapLotteryId() const { return trapLotteryId; }
    uint16_t TrapWait() const { return trapWait; }
    uint32_t TrapLimit() const { return trapLimit; }
    // 0: no boss.
    uint32_t BossGroupId() const { return bossGroupId; }
    uint32_t ClearPoint() const { return clearPoint; }
    float ElapsedTime() const { return elapsedTime; }
    int32_t ExitRate() const { return exitRate; }
    const std::string& SceneName() const { return sceneName; }
    const std::string& BgmDefaultName() const { return bgmDefaultName; }
    const std::string& BgmBattle() const { return bgmBattle; }
    const std::string& BgmBossBattle() const { return bgmBossBattle; }
    const std::string& Date() const { return date; }
    // The name of the treasure's effect row; none when no row has the id.
    std::optional<std::string> RewardEffectName() const;

private:
    static const MasterRowReader<MasterDungeonStage>& reader();

    uint32_t dungeonId = 0;
    uint32_t stageId = 0;
    uint32_t nextStageId = 0;
    uint32_t nextStageLotteryId = 0;
    std::string name;
    uint32_t step = 0;
    uint16_t blankWait = 0;
    uint32_t enemyLotteryId = 0;
    uint16_t enemyWait = 0;
    uint32_t enemyLimit = 0;
    uint32_t rewardLotteryId = 0;
    uint16_t rewardWait = 0;
    uint32_t rewardLimit = 0;
    uint32_t rewardEffectId = 0;
    uint32_t trapLotteryId = 0;
    uint16_t trapWait = 0;
    uint32_t trapLimit = 0;
    uint32_t bossGroupId = 0;
    uint32_t clearPoint = 0;
    float elapsedTime = 0;
    int32_t exitRate = 0;
    std::string sceneName;
    std::string bgmDefaultName;
    std::string bgmBattle;
    std::string bgmBossBattle;
    std::string date;
};

} // namespace kingdom
