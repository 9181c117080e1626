// MofuData: construction and the reader of the record.
#include "people/MofuData.h"

namespace kingdom {

MofuData::MofuData(NewId id, const GameDate* today) : AnimalData(id, today)
{
    SetTribe(TribeCode::Mofu);
}

MofuData::MofuData(Loading loading) : AnimalData(loading, TribeCode::Mofu) {}

MofuData::~MofuData() = default;

std::shared_ptr<MofuData> MofuData::LoadMofu5792()
{
    auto mob = std::make_shared<MofuData>(Loading{});
    mob->readBase5792();
    return mob;
}

} // namespace kingdom
