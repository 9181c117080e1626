// The file store's ties to the world registry: the current save slot.
#include "core/storage/FileSystem.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

namespace kingdom {

std::string FileSystem::getSaveFolder()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return (info ? info->GetSaveFolder() : std::string("sv1")) + "_";
}

} // namespace kingdom
