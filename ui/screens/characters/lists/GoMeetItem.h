// GoMeetItem: using one go-to-meet item: the player sets off to the target and the item is spent only when the walk started.
#pragma once

namespace kingdom {

class AnimalData;
class ItemData;

// True when the player started walking to the target; only then is one of the item removed from
// the bag and the butterfly achievement completed.
bool UseGoMeetItem(AnimalData* target, const ItemData& item);

} // namespace kingdom
