// FruitData: the harvest time from the game clock.
#include "economy/FruitData.h"

#include "world/GameDate.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

namespace kingdom {

bool FruitData::IsEnable()
{
    const SaveInfo* save = WorldData::SaveData().get();
    const GameDate* today = save ? save->Today().get() : nullptr;
    return today && today->ValueDay() == 21 && (today->Value() / 4) % 4 == 1;
}

} // namespace kingdom
