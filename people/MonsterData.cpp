// MonsterData: construction and the reader of the record.
#include "people/MonsterData.h"

namespace kingdom {

MonsterData::MonsterData(NewId id, const GameDate* today) : AnimalData(id, today)
{
    SetTribe(TribeCode::Monster);
}

MonsterData::MonsterData(Loading loading) : AnimalData(loading, TribeCode::Monster) {}

MonsterData::~MonsterData() = default;

std::shared_ptr<MonsterData> MonsterData::LoadMonster5792()
{
    auto mob = std::make_shared<MonsterData>(Loading{});
    mob->readBase5792();
    return mob;
}

} // namespace kingdom
