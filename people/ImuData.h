// ImuData: the record of an imu, a pet that wears accessories, the kind of being of tribe Imu.
#pragma once

#include <memory>

#include "people/AnimalData.h"

namespace kingdom {

class GameDate;

// Its own saved fields follow the base record in its file; they join with its kind's rules, so for
// now it is saved and read as its base record.
class ImuData : public AnimalData {
public:
    // A new being of this kind (through AnimalData::Create).
    ImuData(NewId id, const GameDate* today);
    explicit ImuData(Loading);
    ~ImuData() override;

    // Reads the record after its tribe byte.
    static std::shared_ptr<ImuData> LoadImu5792();
};

} // namespace kingdom
