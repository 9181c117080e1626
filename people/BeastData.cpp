// BeastData: construction and the reader of the record.
#include "people/BeastData.h"

namespace kingdom {

BeastData::BeastData(NewId id, const GameDate* today) : AnimalData(id, today)
{
    SetTribe(TribeCode::SacredBeast);
}

BeastData::BeastData(Loading loading) : AnimalData(loading, TribeCode::SacredBeast) {}

BeastData::~BeastData() = default;

std::shared_ptr<BeastData> BeastData::LoadBeast5792()
{
    auto mob = std::make_shared<BeastData>(Loading{});
    mob->readBase5792();
    return mob;
}

} // namespace kingdom
