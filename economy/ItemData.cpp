// ItemData: the item stack's view of its master row.
#include "economy/ItemData.h"

#include "master/Master.h"

namespace kingdom {

bool ItemData::IsExist() const
{
    return id != 0 && Master::GetItemRecord(id) != nullptr;
}

} // namespace kingdom
