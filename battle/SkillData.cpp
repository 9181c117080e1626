// SkillData: the slot mark and the saved record.
#include "battle/SkillData.h"

#include "core/storage/SaveManager.h"

namespace kingdom {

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
