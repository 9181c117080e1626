// PersonalityData: the saved record of a personality.
#include "people/PersonalityData.h"

#include "core/storage/SaveManager.h"

namespace kingdom {

void PersonalityData::Save5792() const
{
    SaveManager::Write(vp);
    SaveManager::Write(vd);
    SaveManager::Write(vg);
    SaveManager::Write(vf);
}

std::shared_ptr<PersonalityData> PersonalityData::Load5792()
{
    std::shared_ptr<PersonalityData> personality(new PersonalityData());
    personality->vp = SaveManager::ReadByte();
    personality->vd = SaveManager::ReadByte();
    personality->vg = SaveManager::ReadByte();
    personality->vf = SaveManager::ReadByte();
    return personality;
}

} // namespace kingdom
