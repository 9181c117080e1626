// StewardData: the record of a steward of the tavern or the library, the kind of being of tribe Steward.
#pragma once

#include <memory>

#include "people/AnimalData.h"

namespace kingdom {

class GameDate;

// Its own saved fields follow the base record in its file; they join with its kind's rules, so for
// now it is saved and read as its base record.
class StewardData : public AnimalData {
public:
    // A new being of this kind (through AnimalData::Create).
    StewardData(NewId id, const GameDate* today);
    explicit StewardData(Loading);
    ~StewardData() override;

    // Reads the record after its tribe byte.
    static std::shared_ptr<StewardData> LoadSteward5792();
};

} // namespace kingdom
