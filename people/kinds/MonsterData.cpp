// MonsterData: construction, the values of the enemy row and the saved record.
#include "people/kinds/MonsterData.h"

#include <algorithm>

#include "core/storage/SaveManager.h"
#include "master/Master.h"
#include "world/calendar/GameDate.h"
#include "world/GamePoint.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Sets monsters up from enemy rows, reuses parked records, takes monsters out of the world and
// saves the row's id after the base record. New and reused monsters both go through
// initialyzeMonster, which stores the id and a copy of the row. The getters read that copy through
// MasterEnemy(), which looks the row up by id when no copy is held, as after loading.
// UpdateActionNPC and EndOfUseMonster end a monster's use, and GetNewMonster prefers a record from
// the stock.
MonsterData::MonsterData(NewId id, const GameDate* today) : AnimalData(id, today)
{
    SetTribe(TribeCode::Monster);
}

MonsterData::MonsterData(NewId id, uint32_t enemyId, const GameDate* today, std::shared_ptr<GamePoint> point)
    : AnimalData(id, today)
{
    initialyzeMonster(enemyId, today, std::move(point));
}

MonsterData::MonsterData(Loading loading) : AnimalData(loading, TribeCode::Monster) {}

MonsterData::~MonsterData() = default;

void MonsterData::initialyzeMonster(uint32_t id, const GameDate* today, std::shared_ptr<GamePoint> point)
{
    lastActionDate = today ? std::make_shared<GameDate>(today->Value()) : nullptr;
    saveOldArea = 0;
    nowPoint = std::move(point);
    // Tests the member because point has been moved from and is empty by now. A null point is
    // allowed and counts in no area's traffic.
    if (nowPoint) {
        WorldData::AppendAreaTraffic(nowPoint->Area());
    }
    SetTribe(TribeCode::Monster);
    ResetAction();
    const kingdom::MasterEnemy* row = Master::GetEnemyRecord(id);
    if (row == nullptr) {
        return;
    }
    enemyId = id;
    // Needed for a reused record: MasterEnemy() looks a row up only when no copy is held, so the
    // former enemy's name and looks would otherwise stay.
    masterEnemy = *row;
    param = RowParams(*row);
    // TakeRowArms adds only non-zero skills and clears none, so a former skill in a slot the new
    // row leaves empty would remain.
    RemoveSkillAll();
    TakeRowArms(*this, *row);
    MarkChanged();
}

std::shared_ptr<MonsterData> MonsterData::GetNewMonster(uint32_t enemyId, const GameDate* today,
                                                        std::shared_ptr<GamePoint> point)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // Without a save, or with an empty stock, monster is null and a new record is created below.
    if (std::shared_ptr<MonsterData> monster = info ? info->GetStockMonster() : nullptr) {
        monster->initialyzeMonster(enemyId, today, std::move(point));
        MarkChanged();
        return monster;
    }
    return Create<MonsterData>(enemyId, today, std::move(point));
}

void MonsterData::EndOfUseMonster()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const std::shared_ptr<AnimalData> self = weak_from_this().lock();
    // The pointer shares ownership with self but points at this object as a MonsterData, so no
    // cast is needed. A record not owned by a shared_ptr has no self and is not parked.
    if (info && self && info->AddStockMonster(std::shared_ptr<MonsterData>(self, this))) {
        MarkChanged();
    }
}

bool MonsterData::UpdateActionNPC(bool /*hide*/)
{
    if (IsView()) {
        WorldData::EraseAnimalView(this);
    }
    // Holding self keeps the record alive until the end of this block, even if the world held the
    // last other reference.
    if (const std::shared_ptr<AnimalData> self = weak_from_this().lock()) {
        WorldData::RemoveAnimal(self);
    }
    return false;
}

void MonsterData::SetDungeonFlag(bool on)
{
    if (on) {
        setBasicFlags(static_cast<uint32_t>(animalFlags::Dungeon) | static_cast<uint32_t>(animalFlags::NeedSaveBattle));
    } else {
        clrBasicFlags(static_cast<uint32_t>(animalFlags::Dungeon));
    }
    MarkChanged();
    setDisableSimleSavePC();
}

std::array<AnimalData::Param, 3> MonsterData::RowParams(const kingdom::MasterEnemy& row)
{
    // The cap is applied while the value is still unsigned: 300 gives 255, and so does 4294967295,
    // which would be negative if it were converted first.
    const auto level = [](uint32_t value) { return static_cast<int32_t>(std::min<uint32_t>(value, 255)); };
    return {Param(level(row.Agility()), 0, 0, 0, 0), Param(level(row.Strength()), 0, 0, 0, 0),
            Param(level(row.Spirit()), 0, 0, 0, 0)};
}

void MonsterData::TakeRowArms(AnimalData& mob, const kingdom::MasterEnemy& row)
{
    mob.RemoveWeaponAll();
    mob.AddWeapon(row.WeaponId());
    for (const SkillSlot slot : {SkillSlot::Skill_1, SkillSlot::Skill_2, SkillSlot::Skill_3, SkillSlot::Skill_4,
                                 SkillSlot::Skill_5, SkillSlot::SpSkill}) {
        // Zero stands for an empty slot; each skill keeps its row's slot, so gaps between slots
        // are kept too.
        if (const uint32_t skill = row.GetSkillId(slot); skill != 0) {
            mob.AddSkill(skill, slot, 0);
        }
    }
}

const kingdom::MasterEnemy* MonsterData::MasterEnemy() const
{
    // A miss is not remembered: with no row found, the next call looks again and can find one
    // added since.
    if (!masterEnemy) {
        // A copy, so that the row outlives a reload of the master tables.
        if (const kingdom::MasterEnemy* row = Master::GetEnemyRecord(enemyId)) {
            masterEnemy = *row;
        }
    }
    // The pointer leads into this record's own copy, so it must not outlive the record, and
    // setting the monster up for another row changes what it shows.
    return masterEnemy ? &*masterEnemy : nullptr;
}

std::optional<std::string> MonsterData::Name() const
{
    const kingdom::MasterEnemy* row = MasterEnemy();
    return row ? std::optional<std::string>(row->Name()) : std::nullopt;
}

int32_t MonsterData::MaxHP() const
{
    const kingdom::MasterEnemy* row = MasterEnemy();
    return row ? row->Hp() : 0;
}

int32_t MonsterData::MaxSP() const
{
    const kingdom::MasterEnemy* row = MasterEnemy();
    return row ? row->Sp() : 0;
}

std::optional<std::string> MonsterData::ModelName() const
{
    const kingdom::MasterEnemy* row = MasterEnemy();
    return row ? std::optional<std::string>(row->ModelName()) : std::nullopt;
}

std::optional<std::string> MonsterData::TextureName() const
{
    const kingdom::MasterEnemy* row = MasterEnemy();
    return row ? row->TextureName() : std::nullopt;
}

int32_t MonsterData::BodyColor() const
{
    const kingdom::MasterEnemy* row = MasterEnemy();
    return row ? row->Color() : BodyColorNone;
}

AnimalData::ScaleSize MonsterData::GetScaleSize() const
{
    const kingdom::MasterEnemy* row = MasterEnemy();
    return row ? row->Size() : ScaleSize::S;
}

kingdom::EnemyType MonsterData::EnemyType() const
{
    const kingdom::MasterEnemy* row = MasterEnemy();
    return row ? row->Type() : kingdom::EnemyType::Unknown;
}

bool MonsterData::Save5792()
{
    if (!AnimalData::Save5792()) {
        return false;
    }
    // Only the id follows the base record, and LoadMonster5792 must read it at this same place.
    SaveManager::Write(enemyId);
    return !SaveManager::IsError();
}

std::shared_ptr<MonsterData> MonsterData::LoadMonster5792()
{
    auto mob = std::make_shared<MonsterData>(Loading{});
    // When the base record cannot be read, enemyId stays 0 and the record is returned all the
    // same.
    if (mob->readBase5792()) {
        mob->enemyId = SaveManager::ReadUInt();
    }
    return mob;
}

} // namespace kingdom
