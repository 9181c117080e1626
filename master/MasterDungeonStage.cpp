// MasterDungeonStage: the stage row's fields as the download and the cache carry them.
#include "master/MasterDungeonStage.h"

#include "master/Master.h"
#include "master/MasterRowReader.h"

namespace kingdom {

// Gives stage rows their JSON and cache forms through a single table that ties each member to its
// key, so reading and writing share the same names. FromJson can refuse a row, while FromCache
// always returns one, and GetObjectData writes the form that FromCache reads back.
const MasterRowReader<MasterDungeonStage>& MasterDungeonStage::reader()
{
    using R = MasterRowReader<MasterDungeonStage>;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. bgm_default is the one key whose member name differs in more than case and
    // underscores.
    static const R table{
        R::Field<&MasterDungeonStage::dungeonId>("dungeon_id"),
        R::Field<&MasterDungeonStage::stageId>("stage_id"),
        R::Field<&MasterDungeonStage::nextStageId>("next_stage_id"),
        R::Field<&MasterDungeonStage::nextStageLotteryId>("next_stage_lottery_id"),
        R::Field<&MasterDungeonStage::name>("name"),
        R::Field<&MasterDungeonStage::step>("step"),
        R::Field<&MasterDungeonStage::blankWait>("blank_wait"),
        R::Field<&MasterDungeonStage::enemyLotteryId>("enemy_lottery_id"),
        R::Field<&MasterDungeonStage::enemyWait>("enemy_wait"),
        R::Field<&MasterDungeonStage::enemyLimit>("enemy_limit"),
        R::Field<&MasterDungeonStage::rewardLotteryId>("reward_lottery_id"),
        R::Field<&MasterDungeonStage::rewardWait>("reward_wait"),
        R::Field<&MasterDungeonStage::rewardLimit>("reward_limit"),
        R::Field<&MasterDungeonStage::rewardEffectId>("reward_effect_id"),
        R::Field<&MasterDungeonStage::trapLotteryId>("trap_lottery_id"),
        R::Field<&MasterDungeonStage::trapWait>("trap_wait"),
        R::Field<&MasterDungeonStage::trapLimit>("trap_limit"),
        R::Field<&MasterDungeonStage::bossGroupId>("boss_group_id"),
        R::Field<&MasterDungeonStage::clearPoint>("clear_point"),
        R::Field<&MasterDungeonStage::elapsedTime>("elapsed_time"),
        R::Field<&MasterDungeonStage::exitRate>("exit_rate"),
        R::Field<&MasterDungeonStage::sceneName>("scene_name"),
        R::Field<&MasterDungeonStage::bgmDefaultName>("bgm_default"),
        R::Field<&MasterDungeonStage::bgmBattle>("bgm_battle"),
        R::Field<&MasterDungeonStage::bgmBossBattle>("bgm_boss_battle"),
        R::Field<&MasterDungeonStage::date>("date"),
    };
    return table;
}

std::optional<MasterDungeonStage> MasterDungeonStage::FromJson(const engine::JsonValue& row)
{
    MasterDungeonStage stage;
    // One number that does not fit refuses the whole row: a blank_wait of 65536, one past its
    // 16-bit field, is not cut down to 0.
    if (!reader().ReadJson(row, stage)) {
        return std::nullopt;
    }
    return stage;
}

MasterDungeonStage MasterDungeonStage::FromCache(const engine::SerialInfo& entry)
{
    // Starts with zeros and empty texts, which ReadCache then fills.
    MasterDungeonStage stage;
    reader().ReadCache(entry, stage);
    return stage;
}

engine::SerialObject MasterDungeonStage::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

std::optional<std::string> MasterDungeonStage::RewardEffectName() const
{
    // The row holds only the effect's id, so the name is looked up at every call.
    return Master::GetEffectName(rewardEffectId);
}

} // namespace kingdom
