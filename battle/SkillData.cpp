// SkillData: the slot mark and the saved record.
#include "battle/SkillData.h"

#include "core/storage/SaveManager.h"
#include "master/Master.h"
#include "master/MasterSkill.h"

namespace kingdom {

namespace {

const MasterSkill* rowOf(uint32_t skillId)
{
    return skillId != 0 ? Master::GetSkillRecord(skillId) : nullptr;
}

} // namespace

int32_t SkillData::Rarity() const
{
    const MasterSkill* row = rowOf(skillId);
    return row ? row->Rarity() : 0;
}

int32_t SkillData::Cost() const
{
    const MasterSkill* row = rowOf(skillId);
    return row ? row->Cost() : 0;
}

bool SkillData::IsSpSkill() const
{
    const MasterSkill* row = rowOf(skillId);
    return row && row->IsSpSkill();
}

WeaponAttribute SkillData::WeaponAttribute() const
{
    const MasterSkill* row = rowOf(skillId);
    return row ? row->WeaponAttribute() : WeaponAttribute::None;
}

int32_t SkillData::Level() const
{
    const MasterSkill* row = rowOf(skillId);
    return row ? Master::GetLevelFromExp(row->ExpId(), exp, row->LevelMax()) : 0;
}

float SkillData::EffectValue() const
{
    const MasterSkill* row = rowOf(skillId);
    if (!row) {
        return 0.0f;
    }
    const int32_t level = Level();
    return level < 2 ? row->EffectValue() : row->EffectValue() + row->RiseEffectValue() * static_cast<float>(level - 1);
}

void SkillData::SetSlot(SkillSlot value)
{
    if (value != slot) {
        slot = value;
        changed = true;
    }
}

void SkillData::Save5792() const
{
    SaveManager::Write(skillId);
    if (skillId != 0) {
        SaveManager::Write(static_cast<uint8_t>(slot));
        SaveManager::Write(exp);
    }
}

SkillData SkillData::Load5792()
{
    const uint32_t id = SaveManager::ReadUInt();
    if (id == 0) {
        return SkillData();
    }
    const auto slot = static_cast<SkillSlot>(SaveManager::ReadByte());
    const int32_t experience = SaveManager::ReadInt();
    return SkillData(id, slot, experience);
}

} // namespace kingdom
