// FishingCompetition: the saved record of the fishing competition's ranking.
#include "battle/FishingCompetition.h"

#include "core/storage/SaveManager.h"

namespace kingdom {

void FishingCompetition::Save5792() const
{
    SaveManager::Write(static_cast<uint8_t>(rankFish.size()));
    for (const FishInfo& info : rankFish) {
        const uint32_t id = info.who ? info.who->Who() : 0;
        SaveManager::Write(id);
        if (id != 0) {
            SaveManager::Write(info.weight);
        }
    }
}

std::shared_ptr<FishingCompetition> FishingCompetition::Load5792()
{
    auto compe = std::make_shared<FishingCompetition>();
    const uint8_t count = SaveManager::ReadByte();
    for (uint8_t i = 0; i < count; ++i) {
        FishInfo info;
        const uint32_t id = SaveManager::ReadUInt();
        if (id != 0) {
            info.who = ManID(id);
            info.weight = SaveManager::ReadInt();
        }
        compe->rankFish.push_back(info);
    }
    compe->changed = false;
    return compe;
}

} // namespace kingdom
