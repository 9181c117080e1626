// LadaData: the record of a lada, a ranch animal that is milked and brushed, the kind of being of tribe Lada.
#pragma once

#include <memory>

#include "people/AnimalData.h"

namespace kingdom {

class GameDate;

// Its own saved fields follow the base record in its file; they join with its kind's rules, so for
// now it is saved and read as its base record.
class LadaData : public AnimalData {
public:
    // A new being of this kind (through AnimalData::Create).
    LadaData(NewId id, const GameDate* today);
    explicit LadaData(Loading);
    ~LadaData() override;

    // Reads the record after its tribe byte.
    static std::shared_ptr<LadaData> LoadLada5792();

    // The lada stands at the ranch, where it is milked and brushed.
    bool IsMilkArea() const { return IsArrivedRanch(); }
};

} // namespace kingdom
