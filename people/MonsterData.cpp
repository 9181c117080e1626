// MonsterData: construction, the values of the enemy row and the saved record.
#include "people/MonsterData.h"

#include "core/storage/SaveManager.h"
#include "master/Master.h"

namespace kingdom {

// The enemy id stays 0 here, so the values of the row depend on what the master table holds for id
// 0.
MonsterData::MonsterData(NewId id, const GameDate* today) : AnimalData(id, today)
{
    SetTribe(TribeCode::Monster);
}

MonsterData::MonsterData(Loading loading) : AnimalData(loading, TribeCode::Monster) {}

MonsterData::~MonsterData() = default;

// Const callers can fill the cache because it is mutable. A failed lookup is not remembered, so
// the next call asks the table again. The returned pointer refers to the copy inside this object
// and must not outlive it. Once a row is held, a change of enemyId would not replace it.
const kingdom::MasterEnemy* MonsterData::MasterEnemy() const
{
    if (!masterEnemy) {
        // A copy, so that the row outlives a reload of the master tables.
        if (const kingdom::MasterEnemy* row = Master::GetEnemyRecord(enemyId)) {
            masterEnemy = *row;
        }
    }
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
    // The row's texture name is optional itself, so the result can be none even when a row was
    // found.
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
    // The base record goes first because the reader expects it there; if it fails, no enemy id is
    // written after it.
    if (!AnimalData::Save5792()) {
        return false;
    }
    SaveManager::Write(enemyId);
    return !SaveManager::IsError();
}

std::shared_ptr<MonsterData> MonsterData::LoadMonster5792()
{
    auto mob = std::make_shared<MonsterData>(Loading{});
    // If the base record can't be read, the id stays 0 and the record is still returned, so a
    // non-null result does not prove a complete read.
    if (mob->readBase5792()) {
        mob->enemyId = SaveManager::ReadUInt();
    }
    return mob;
}

} // namespace kingdom
