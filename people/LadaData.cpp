// LadaData: construction and the reader of the record.
#include "people/LadaData.h"

namespace kingdom {

LadaData::LadaData(NewId id, const GameDate* today) : AnimalData(id, today)
{
    SetTribe(TribeCode::Lada);
}

LadaData::LadaData(Loading loading) : AnimalData(loading, TribeCode::Lada) {}

LadaData::~LadaData() = default;

std::shared_ptr<LadaData> LadaData::LoadLada5792()
{
    auto mob = std::make_shared<LadaData>(Loading{});
    mob->readBase5792();
    return mob;
}

} // namespace kingdom
