// CostumeData: the saved record of a worn costume.
#include "people/CostumeData.h"

#include "core/storage/SaveManager.h"

namespace kingdom {

void CostumeData::Save5792() const
{
    SaveManager::Write(current);
}

std::shared_ptr<CostumeData> CostumeData::Load5792()
{
    return std::make_shared<CostumeData>(SaveManager::ReadUInt());
}

} // namespace kingdom
