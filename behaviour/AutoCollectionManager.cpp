// AutoCollectionManager: the action test.
#include "behaviour/AutoCollectionManager.h"

#include "people/HumanData.h"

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

void AutoCollectionManager::Cancel(const HumanData* citizen)
{
    if (citizen != nullptr && citizen->IsPlayer()) {
        isAuto = false;
        waitCounter = 0;
    }
}

} // namespace kingdom
