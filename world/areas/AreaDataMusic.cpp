// AreaData: the music of an area, which the current dungeon stage's own music replaces.
#include "world/areas/AreaData.h"

#include "master/MasterDungeonStage.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// The stage's default music when the player is on a stage that names one.
std::optional<std::string> stageMusic()
{
    const MasterDungeonStage* stage = WorldData::GetCurrentDungeonStage();
    if (stage && !stage->BgmDefaultName().empty()) {
        return stage->BgmDefaultName();
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> AreaData::GetAreaBGM(AreaName key)
{
    if (std::optional<std::string> music = stageMusic()) {
        return music;
    }
    const areaInfo* row = findRow(key);
    return row ? row->Bgm : std::nullopt;
}

std::optional<std::string> AreaData::GetAreaNightBGM(AreaName key)
{
    if (std::optional<std::string> music = stageMusic()) {
        return music;
    }
    const areaInfo* row = findRow(key);
    return row ? row->BgmNight : std::nullopt;
}

} // namespace kingdom
