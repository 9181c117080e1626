// WorldData: the world's top records, the current area preference and the registry's reset.
#include "world/WorldData.h"

#include "core/util/EnumUtility.h"
#include "people/HumanData.h"
#include "platform/engine/PlayerPrefs.h"

namespace kingdom {

std::shared_ptr<HumanData> WorldData::FindHuman(uint32_t id)
{
    if (id == 0) {
        return nullptr;
    }
    // The only citizen the registry holds so far is the player's record.
    if (playerData && playerData->ManId() == id) {
        return playerData;
    }
    return nullptr;
}

AreaName WorldData::LoadCurrentAreaName()
{
    if (currentAreaName == AreaName::unknown) {
        const std::string stored = engine::PlayerPrefs::GetString(keyCurrentAreaName);
        if (!stored.empty()) {
            currentAreaName = EnumUtility::Parse<AreaName>(stored);
        }
    }
    return currentAreaName;
}

bool WorldData::IsSceneAreaOrDungeon(std::string_view sceneName)
{
    return !sceneName.empty() &&
           (sceneName.find("area_") != std::string_view::npos || sceneName.find("dungeon_") != std::string_view::npos);
}

void WorldData::Reset()
{
    pauseMode = PauseMode::None;
    listPauseArea.reset();
    secFrame = 0;
    countFrame = 0;
    viewFrameCount = 0;
    tick1sec = 0;
    isSkipping = false;
    saveData.reset();
    companys.reset();
    tutorialInfo.reset();
    playerData.reset();
    currentAreaName = AreaName::unknown;
}

} // namespace kingdom
