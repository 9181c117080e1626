// MatchInfo: whether the summarised match is today's.
#include "battle/MatchInfo.h"

#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

bool MatchInfo::IsToday() const
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->Today() && info->Today()->ValueDay() == day;
}

} // namespace kingdom
