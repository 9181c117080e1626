// AutoCollectionManager: the action test, the switch and its cancel.
#include "behaviour/AutoCollectionManager.h"

#include "people/HumanData.h"
#include "server/features/PremiumData.h"
#include "world/WorldData.h"

namespace kingdom {

bool AutoCollectionManager::TestAction(const HumanData* citizen)
{
    if (citizen == nullptr || !citizen->IsPlayer()) {
        return false;
    }
    switch (citizen->ViewAction()) {
    case ActionData::ActionCode::PickFree:
    case ActionData::ActionCode::Mine:
    case ActionData::ActionCode::Herb:
    case ActionData::ActionCode::RiverCollect:
        return true;
    default:
        return false;
    }
}

bool AutoCollectionManager::IsEnableAutoCollection()
{
    return isAuto && PremiumData::IsPremium() && TestAction(WorldData::PlayerData());
}

void AutoCollectionManager::Cancel(const HumanData* citizen)
{
    if (citizen != nullptr && citizen->IsPlayer()) {
        isAuto = false;
        waitCounter = 0;
    }
}

} // namespace kingdom
