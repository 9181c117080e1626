// DragonData: construction and the reader of the record.
#include "people/DragonData.h"

namespace kingdom {

DragonData::DragonData(NewId id, const GameDate* today) : AnimalData(id, today)
{
    SetTribe(TribeCode::Dragon);
}

DragonData::DragonData(Loading loading) : AnimalData(loading, TribeCode::Dragon) {}

DragonData::~DragonData() = default;

std::shared_ptr<DragonData> DragonData::LoadDragon5792()
{
    auto mob = std::make_shared<DragonData>(Loading{});
    mob->readBase5792();
    return mob;
}

} // namespace kingdom
