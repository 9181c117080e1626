// MofuData: the record of a mofu, a woolly animal that is shorn, the kind of being of tribe Mofu.
#pragma once

#include <memory>

#include "people/AnimalData.h"

namespace kingdom {

class GameDate;

// Its own saved fields follow the base record in its file; they join with its kind's rules, so for
// now it is saved and read as its base record.
class MofuData : public AnimalData {
public:
    // A new being of this kind (through AnimalData::Create).
    MofuData(NewId id, const GameDate* today);
    explicit MofuData(Loading);
    ~MofuData() override;

    // Reads the record after its tribe byte.
    static std::shared_ptr<MofuData> LoadMofu5792();
};

} // namespace kingdom
