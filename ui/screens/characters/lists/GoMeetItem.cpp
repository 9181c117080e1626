// GoMeetItem: the walk to the target and the spent item.
#include "ui/screens/characters/lists/GoMeetItem.h"

#include "economy/ItemData.h"
#include "people/citizen/HumanData.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Chains the walk, the spending and the achievement, so a refused start returns false before the
// bag or the achievement is touched.
bool UseGoMeetItem(AnimalData* target, const ItemData& item)
{
    HumanData* player = WorldData::PlayerData();
    if (!player || !target || !player->StartAutoMove(target)) {
        return false;
    }
    player->AddItem(item.Id(), -1);
    // A null achievement record skips only this step; the item stays spent and the result is still
    // true.
    if (const auto& achievement = WorldData::Achievement()) {
        achievement->SetComplete(AchievementData::Kind::Butterfly);
    }
    return true;
}

} // namespace kingdom
