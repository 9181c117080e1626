// DropData: the drop record's construction and the queries by area and kind.
#include "economy/DropData.h"

#include <algorithm>

namespace kingdom {

DropData::DropInfo::DropInfo(uint32_t itemId, uint32_t owner, const GamePoint& at, int32_t date, Kind kind)
    : itemId(itemId), item(itemId, 1), owner(owner), point(at), date(date), kind(kind)
{
    if (at.IsRandomPoint()) {
        point.Random();
    }
}

DropData::DropList DropData::FindFeeds(AreaName area) const
{
    DropList found;
    std::copy_if(listDrops.begin(), listDrops.end(), std::back_inserter(found), [area](const auto& drop) {
        return drop && drop->GetKind() == Kind::Feed && drop->Point().Area() == area;
    });
    return found;
}

} // namespace kingdom
