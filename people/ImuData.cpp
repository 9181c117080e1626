// ImuData: construction and the reader of the record.
#include "people/ImuData.h"

namespace kingdom {

ImuData::ImuData(NewId id, const GameDate* today) : AnimalData(id, today)
{
    SetTribe(TribeCode::Imu);
}

ImuData::ImuData(Loading loading) : AnimalData(loading, TribeCode::Imu) {}

ImuData::~ImuData() = default;

std::shared_ptr<ImuData> ImuData::LoadImu5792()
{
    auto mob = std::make_shared<ImuData>(Loading{});
    mob->readBase5792();
    return mob;
}

} // namespace kingdom
