// StewardData: construction and the reader of the record.
#include "people/StewardData.h"

namespace kingdom {

StewardData::StewardData(NewId id, const GameDate* today) : AnimalData(id, today)
{
    SetTribe(TribeCode::Steward);
}

StewardData::StewardData(Loading loading) : AnimalData(loading, TribeCode::Steward) {}

StewardData::~StewardData() = default;

std::shared_ptr<StewardData> StewardData::LoadSteward5792()
{
    auto mob = std::make_shared<StewardData>(Loading{});
    mob->readBase5792();
    return mob;
}

} // namespace kingdom
