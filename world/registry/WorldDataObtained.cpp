// WorldData: forgetting the recently obtained items.
#include "world/registry/WorldData.h"

#include "ui/screens/items_shops/ObtainedList.h"
#include "world/save/SaveInfo.h"

namespace kingdom {

void WorldData::ObtainedListDelete()
{
    ObtainedList::Delete();
    if (saveData) {
        saveData->ObtainedList()->Clear();
    }
}

} // namespace kingdom
