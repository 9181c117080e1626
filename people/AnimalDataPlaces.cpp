// AnimalData: the home test of a being and the area it heads for.
#include "people/AnimalData.h"

#include <string_view>

#include "core/util/EnumUtility.h"
#include "people/HumanData.h"
#include "world/AreaData.h"
#include "world/AreaNameExt.h"
#include "world/GamePoint.h"
#include "world/WorldData.h"

namespace kingdom {

bool AnimalData::TestHome(AreaName area) const
{
    const AreaName home = HomeArea();
    if (AreaNameExt::IsUnknown(home) || AreaNameExt::IsUnknown(area)) {
        return false;
    }
    if (home == area) {
        return true;
    }
    if (!AreaData::IsHome2FArea(area)) {
        return false;
    }
    // The ground floor "..._1F" of a house is at home on its other floor "..._2F".
    const std::string_view homeName = EnumUtility::GetName(home);
    const std::string_view areaName = EnumUtility::GetName(area);
    return homeName.size() > 2 && homeName.size() == areaName.size() && homeName.ends_with("1F") &&
           homeName.substr(0, homeName.size() - 2) == areaName.substr(0, areaName.size() - 2);
}

void AnimalData::SetNowArea(AreaName value)
{
    const AreaName old = NowArea();
    if (AreaNameExt::IsEnable(old) && old == value) {
        return;
    }
    saveOldArea = static_cast<uint16_t>(old);
    // pending: the hide rule, the working motion, the roster and actor, fatigue relief, the posture and the citizen's steps of a change of area
    nowPoint = std::make_shared<GamePoint>(value);
    WorldData::UpdateAreaTraffic(old, value);
    SetIsAlreadyPos(false);
}

AreaName AnimalData::GoalArea() const
{
    const HumanData* citizen = GetHuman();
    if (citizen != nullptr && citizen->IsDateLeader() && actionData) {
        return actionData->TargetArea();
    }
    if (!actionData || actionData->IsFinished() || actionData->IsUnknown()) {
        return NowArea();
    }
    if (citizen != nullptr && citizen->IsDateChaser()) {
        if (const std::shared_ptr<HumanData> couple = citizen->GetActiveCouple()) {
            return couple->NowArea();
        }
    }
    return actionData->TargetArea();
}

} // namespace kingdom
