// DragonData: the record of the kingdom's dragon, the kind of being of tribe Dragon.
#pragma once

#include <memory>

#include "people/AnimalData.h"

namespace kingdom {

class GameDate;

// Its own saved fields follow the base record in its file; they join with its kind's rules, so for
// now it is saved and read as its base record.
class DragonData : public AnimalData {
public:
    // A new being of this kind (through AnimalData::Create).
    DragonData(NewId id, const GameDate* today);
    explicit DragonData(Loading);
    ~DragonData() override;

    // Reads the record after its tribe byte.
    static std::shared_ptr<DragonData> LoadDragon5792();
};

} // namespace kingdom
