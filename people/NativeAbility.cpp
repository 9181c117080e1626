// NativeAbility: the saved record of a talent pair.
#include "people/NativeAbility.h"

#include "core/storage/SaveManager.h"

namespace kingdom {

void NativeAbility::Save5792() const
{
    SaveManager::Write(mama);
    SaveManager::Write(papa);
}

std::shared_ptr<NativeAbility> NativeAbility::Load5792()
{
    std::shared_ptr<NativeAbility> talent(new NativeAbility());
    talent->mama = SaveManager::ReadByte();
    talent->papa = SaveManager::ReadByte();
    return talent;
}

} // namespace kingdom
