// MofuData: construction with the initial name, the hidden monster's draw, its fighting values and the saved record.
#include "people/kinds/MofuData.h"

#include "core/storage/SaveManager.h"
#include "master/Master.h"
#include "master/MasterEnemy.h"
#include "master/MasterEnemyLottery.h"
#include "people/kinds/MonsterData.h"

namespace kingdom {

// Sets up a mofu as a new or a loaded being, draws whether it hides a monster, and saves and
// restores its part of the record. A new one takes its name by way of the shared initCount and its
// draw from initFlag, which replaces the whole of flgM. ChangeParam later lays an enemy row's
// abilities, weapon and skills over the record.
MofuData::MofuData(NewId id, const GameDate* today, AreaName home)
    : AnimalData(id, today), homeArea(static_cast<uint16_t>(home))
{
    SetTribe(TribeCode::Mofu);
    name = nextInitialName(initCount);
    initFlag();
    RemoveWeaponAll();
    AddWeapon(mofuWeaponId);
    AddSkill(mofuSkillId, SkillSlot::Skill_1, 0);
}

MofuData::MofuData(Loading loading) : AnimalData(loading, TribeCode::Mofu) {}

MofuData::~MofuData() = default;

void MofuData::initFlag()
{
    const MasterEnemyLottery* row = Master::GetEnemyLotteryResult(monsterLotteryId, nullptr);
    flgM = row && row->EnemyGroupId() != 0 ? static_cast<uint8_t>(flagMofu::Monster) : 0;
}

void MofuData::ChangeParam(uint32_t enemyId)
{
    const MasterEnemy* row = Master::GetEnemyRecord(enemyId);
    // Left before anything is touched, so an unknown id keeps all the former values.
    if (row == nullptr) {
        return;
    }
    param = MonsterData::RowParams(*row);
    AddWeapon(row->WeaponId());
    for (const SkillSlot slot : {SkillSlot::Skill_1, SkillSlot::Skill_2, SkillSlot::Skill_3, SkillSlot::Skill_4,
                                 SkillSlot::Skill_5, SkillSlot::SpSkill}) {
        if (const uint32_t skill = row->GetSkillId(slot); skill != 0) {
            AddSkill(skill, slot, 0);
        }
    }
}

void MofuData::Clean()
{
    AnimalData::Clean();
    name.reset();
}

bool MofuData::Save5792()
{
    if (!AnimalData::Save5792()) {
        return false;
    }
    // LoadMofu5792 reads these three back in this order and at these widths; a change here needs
    // the same change there.
    SaveManager::Write(homeArea);
    writeName(name);
    SaveManager::Write(flgM);
    return !SaveManager::IsError();
}

std::shared_ptr<MofuData> MofuData::LoadMofu5792()
{
    auto mob = std::make_shared<MofuData>(Loading{});
    // If the base record fails to read, the mofu is still returned, with home 0, no name and no
    // flags.
    if (mob->readBase5792()) {
        mob->homeArea = SaveManager::ReadUShort();
        mob->name = readName();
        mob->flgM = SaveManager::ReadByte();
    }
    return mob;
}

} // namespace kingdom
