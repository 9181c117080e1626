// BattleEnemyAnalyze: the fighters' skills with their effect rows once, and each enemy model once it has loaded.
#include "battle/BattleEnemyAnalyze.h"

#include <algorithm>
#include <string>

#include "battle/BattleMember.h"
#include "battle/SkillData.h"
#include "core/system/GameSystem.h"
#include "core/system/LocalSaveData.h"
#include "field/Animal.h"
#include "master/Master.h"
#include "master/MasterEffect.h"
#include "master/MasterSkill.h"
#include "platform/engine/GameObject.h"

namespace kingdom {

// Without a game system, without save data or with the volume at 0 it returns before changing
// anything, so the flags stay as they were and a new preloader remains idle.
void BattleEnemyAnalyze::Set(const std::shared_ptr<BattleData>& battle)
{
    GameSystem* gs = GameSystem::Instance();
    const std::shared_ptr<LocalSaveData>& local = gs ? gs->SaveDataInfo() : nullptr;
    if (!local || local->VolumeSE() == 0) {
        return;
    }
    battleData = battle;
    skillCheckFlag = true;
    modelCheckFlag = true;
}

// Allies come first, and that order decides which effects are requested first. Without a battle
// the list is empty.
BattleData::MemberList BattleEnemyAnalyze::allMember() const
{
    BattleData::MemberList all;
    if (battleData) {
        all = battleData->AllyMembers();
        const BattleData::MemberList enemies = battleData->EnemyMembers();
        all.insert(all.end(), enemies.begin(), enemies.end());
    }
    return all;
}

BattleData::MemberList BattleEnemyAnalyze::enemyMember() const
{
    return battleData ? battleData->EnemyMembers() : BattleData::MemberList{};
}

void BattleEnemyAnalyze::Update()
{
    seLoad();
    modelAnalyze();
}

// Runs once for each successful Set. It gathers the distinct skills, loads the sounds of their
// effects and then requests each effect name once.
void BattleEnemyAnalyze::seLoad()
{
    if (!skillCheckFlag) {
        return;
    }
    // Lowered before the work starts, so later updates return at once.
    skillCheckFlag = false;
    std::vector<SkillData> skills;
    for (const std::shared_ptr<BattleMember>& member : allMember()) {
        for (const SkillData& skill : member->Skills()) {
            if (std::find(skills.begin(), skills.end(), skill) == skills.end()) {
                skills.push_back(skill);
            }
        }
    }
    std::vector<std::string> names;
    // Skips missing and empty names and keeps the order of first appearance: if Cut gives ef_cut
    // and ef_hit, a later skill with ef_cut adds nothing.
    auto addName = [&names](const std::optional<std::string>& name) {
        if (name && !name->empty() && std::find(names.begin(), names.end(), *name) == names.end()) {
            names.push_back(*name);
        }
    };
    for (const SkillData& skill : skills) {
        const MasterSkill* row = Master::GetSkillRecord(skill.SkillId());
        if (!row) {
            continue;
        }
        addName(row->SelfEffectName());
        addName(row->TargetEffectName());
        // An id without an effect row, such as 0, is passed over. Two effects may name the same
        // sound, and this loop does not filter such repeats.
        for (const uint32_t effectId : {row->SelfEffectId(), row->TargetEffectId()}) {
            if (const MasterEffect* effect = Master::GetEffectRecord(effectId); effect && effect->SE()) {
                loadSe(*effect->SE());
            }
        }
    }
    for (const std::string& name : names) {
        effectLoad(name);
    }
}

void BattleEnemyAnalyze::modelAnalyze()
{
    // This flag stays raised, unlike the skill flag, because models can finish loading many frames
    // later.
    if (!modelCheckFlag || !battleData) {
        return;
    }
    for (const std::shared_ptr<BattleMember>& enemy : enemyMember()) {
        const uint32_t id = enemy->Who();
        // Enemies already handled are known by creature id. A dead enemy is skipped without being
        // recorded.
        if (std::find(enemyObject.begin(), enemyObject.end(), id) != enemyObject.end() || !enemy->IsAlive()) {
            continue;
        }
        Animal* actor = enemy->ViewObject();
        // An enemy without an actor or a finished model is left for a later update.
        if (!actor || !actor->IsLoadedModel()) {
            continue;
        }
        enemyObject.push_back(id);
        effectCreated(&actor->GetGameObject());
    }
}

} // namespace kingdom
