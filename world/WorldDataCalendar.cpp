// WorldData: the wedding calendar and the achievement record of the world.
#include "world/AchievementData.h"
#include "world/WeddingData.h"
#include "world/WorldData.h"

namespace kingdom {

std::shared_ptr<WeddingData> WorldData::weddingSchedules = std::make_shared<WeddingData>();
std::shared_ptr<AchievementData> WorldData::achievement = std::make_shared<AchievementData>();

void WorldData::resetCalendarRecords()
{
    weddingSchedules = std::make_shared<WeddingData>();
    achievement = std::make_shared<AchievementData>();
}

} // namespace kingdom
