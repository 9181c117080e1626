// DropData: the things lying in the world (put-down items, droppings, feed, dishes, goods, seed, deliveries and furniture); so far the drop record, the list and the feed query.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/util/EnumTable.h"
#include "economy/ItemData.h"
#include "world/AreaName.h"
#include "world/GamePoint.h"

namespace kingdom {

class DropData {
public:
#define KINGDOM_DROP_DATA_KIND(X) \
    X(Normal, 0) X(Poo, 1) X(Feed, 2) X(Food, 3) X(Bazaar, 4) X(Seed, 5) X(Delivery, 6) X(Interior, 7)
    KINGDOM_ENUM_IN_CLASS(Kind, uint8_t, KINGDOM_DROP_DATA_KIND)
#undef KINGDOM_DROP_DATA_KIND

    // One thing lying in the world, owned by the list.
    class DropInfo {
    public:
        // Keeps a plain copy of the point; a point with the random mark gets a fresh random spot.
        DropInfo(uint32_t itemId, uint32_t owner, const GamePoint& point, int32_t date, Kind kind);

        uint32_t ItemId() const { return itemId; }
        uint32_t Owner() const { return owner; }
        GamePoint& Point() { return point; }
        const GamePoint& Point() const { return point; }
        int32_t Date() const { return date; }
        Kind GetKind() const { return kind; }
        // The drop as a stack of one.
        const ItemData& Item() const { return item; }
        bool IsInterior() const { return kind == Kind::Interior; }

    private:
        uint32_t itemId;
        ItemData item;
        uint32_t owner;
        GamePoint point;
        int32_t date;
        Kind kind;
    };
    using DropList = std::vector<std::shared_ptr<DropInfo>>;

    // The list itself, in insertion order.
    DropList& ListDrops() { return listDrops; }
    const DropList& ListDrops() const { return listDrops; }
    // The feed drops of the area.
    DropList FindFeeds(AreaName area) const;

private:
    DropList listDrops;
};

} // namespace kingdom
