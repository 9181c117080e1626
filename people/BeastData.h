// BeastData: the record of the sacred beast that roams the kingdom, the kind of being of tribe SacredBeast.
#pragma once

#include <memory>

#include "people/AnimalData.h"

namespace kingdom {

class GameDate;

// Its own saved fields follow the base record in its file; they join with its kind's rules, so for
// now it is saved and read as its base record.
class BeastData : public AnimalData {
public:
    // A new being of this kind (through AnimalData::Create).
    BeastData(NewId id, const GameDate* today);
    explicit BeastData(Loading);
    ~BeastData() override;

    // Reads the record after its tribe byte.
    static std::shared_ptr<BeastData> LoadBeast5792();
};

} // namespace kingdom
