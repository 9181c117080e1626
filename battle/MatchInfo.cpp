// MatchInfo: whether the summarised match is today's.
#include "battle/MatchInfo.h"

#include "world/GameDate.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

namespace kingdom {

bool MatchInfo::IsToday() const
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->Today() && info->Today()->ValueDay() == day;
}

} // namespace kingdom
