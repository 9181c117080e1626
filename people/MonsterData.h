// MonsterData: the record of a monster of the dungeons and battles, the kind of being of tribe Monster.
#pragma once

#include <memory>

#include "people/AnimalData.h"

namespace kingdom {

class GameDate;

// Its own saved fields follow the base record in its file; they join with its kind's rules, so for
// now it is saved and read as its base record.
class MonsterData : public AnimalData {
public:
    // A new being of this kind (through AnimalData::Create).
    MonsterData(NewId id, const GameDate* today);
    explicit MonsterData(Loading);
    ~MonsterData() override;

    // Reads the record after its tribe byte.
    static std::shared_ptr<MonsterData> LoadMonster5792();
};

} // namespace kingdom
