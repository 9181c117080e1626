// ManID: the saved form of a citizen reference.
#include "people/ManID.h"

#include "core/storage/SaveManager.h"

namespace kingdom {

void ManID::Save5792() const
{
    SaveManager::Write(who);
}

ManID ManID::Load5792()
{
    return ManID(SaveManager::ReadUInt());
}

} // namespace kingdom
