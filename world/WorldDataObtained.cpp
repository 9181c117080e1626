// WorldData: forgetting the recently obtained items.
#include "world/WorldData.h"

#include "ui/screens/items_shops/ObtainedList.h"
#include "world/SaveInfo.h"

namespace kingdom {

void WorldData::ObtainedListDelete()
{
    ObtainedList::Delete();
    if (saveData) {
        saveData->ObtainedList()->Clear();
    }
}

} // namespace kingdom
