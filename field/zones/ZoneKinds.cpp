// ZoneKinds: the table of zone kinds by tag and the attachment of their components.
#include "field/zones/ZoneKinds.h"

#include <initializer_list>

#include "field/Zone.h"
#include "field/zones/ZoneAdsItem.h"
#include "field/zones/ZoneBed.h"
#include "field/zones/ZoneBird.h"
#include "field/zones/ZoneChair.h"
#include "field/zones/ZoneDoorPlate.h"
#include "field/zones/ZoneEntrance.h"
#include "field/zones/ZoneExit.h"
#include "field/zones/ZoneGarden.h"
#include "field/zones/ZoneInterior.h"
#include "field/zones/ZoneItemPlaces.h"
#include "field/zones/ZoneMatch.h"
#include "field/zones/ZoneStarFlower.h"
#include "field/zones/ZoneTable.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"

namespace kingdom {

namespace {

using Tag = WorldData::Tag;

// One row of the registry: a kind's name, the tags that select it and the function that adds its
// component.
struct ZoneKind {
    std::string_view name;
    std::vector<Tag> tags;
    // Null while the kind's own component is not built: its tags get the base zone.
    Zone* (*make)(engine::GameObject&);
};

// Wraps AddComponent for one type, so that every kind has the same function signature and fits the
// table's pointer.
template <class T>
Zone* make(engine::GameObject& object)
{
    return object.AddComponent<T>();
}

// Both ends are included. It counts through the enum's numbers, so the tags from first to last
// must be numbered without gaps or strangers between them; if last comes before first, the result
// is empty.
std::vector<Tag> range(Tag first, Tag last)
{
    std::vector<Tag> tags;
    for (auto t = static_cast<int32_t>(first); t <= static_cast<int32_t>(last); ++t) {
        tags.push_back(static_cast<Tag>(t));
    }
    return tags;
}

// The player's warp entrance is an entrance zone too, so that arrivals by warp stand there.
std::vector<Tag> withWarp(std::vector<Tag> tags)
{
    tags.insert(tags.begin(), Tag::EntranceWarp);
    return tags;
}

// The table is built once, on the first call, and then lives to the end of the program. Pointers
// to its rows, such as kindOf returns, therefore stay valid.
const std::vector<ZoneKind>& kinds()
{
    static const std::vector<ZoneKind> table = {
        {"ZoneFeed", {Tag::Feed}, &make<ZoneFeed>},
        {"ZoneGranary", {Tag::Granary}, &make<ZoneGranary>},
        {"ZoneStarFlower", {Tag::StarFlower}, &make<ZoneStarFlower>},
        {"ZoneChair", {Tag::Chair, Tag::Piano}, &make<ZoneChair>},
        {"ZoneBed", {Tag::Bed}, &make<ZoneBed>},
        {"ZoneFarmTable", {Tag::FarmTable}, &make<ZoneFarmTable>},
        {"ZoneBazaar", {Tag::Bazaar}, &make<ZoneBazaar>},
        {"ZoneTable", {Tag::Table}, &make<ZoneTable>},
        {"ZoneRoomList", {Tag::RoomList}, &make<ZoneRoomList>},
        {"ZoneFarm", {Tag::Farm}, &make<ZoneFarm>},
        {"ZoneStair", {Tag::StairUp, Tag::StairDown}, &make<ZoneStair>},
        {"ZoneMatch", {Tag::Match}, &make<ZoneMatch>},
        {"ZoneIncubator", {Tag::Incubator}, &make<ZoneIncubator>},
        {"ZoneAdsItem", {Tag::AdsItem}, &make<ZoneAdsItem>},
        {"ZonePraying", {Tag::Praying}, &make<ZonePraying>},
        {"ZoneBird", {Tag::Bird1, Tag::Bird2}, &make<ZoneBird>},
        {"ZoneBird2", {Tag::Bird3}, &make<ZoneBird2>},
        {"ZoneExit", range(Tag::Exit1, Tag::Exit10), &make<ZoneExit>},
        {"ZoneEntrance", withWarp(range(Tag::Entrance1, Tag::Entrance10)), &make<ZoneEntrance>},
        {"ZoneDoorPlate", range(Tag::DoorPlate1, Tag::DoorPlate10), &make<ZoneDoorPlate>},
        {"ZoneInterior",
         {Tag::InteriorWall, Tag::InteriorPlant, Tag::InteriorWindow, Tag::InteriorMantlepiece, Tag::InteriorTabletop,
          Tag::InteriorFigureL, Tag::InteriorFigureM},
         &make<ZoneInterior>},
    };
    return table;
}

// The first row that lists the tag wins, so a tag entered twice would get the earlier kind. Null
// means no row, which callers treat as the base zone.
const ZoneKind* kindOf(Tag tag)
{
    for (const ZoneKind& kind : kinds()) {
        for (Tag t : kind.tags) {
            if (t == tag) {
                return &kind;
            }
        }
    }
    return nullptr;
}

} // namespace

// Does not test whether the tag is a zone tag: one without a row gives "Zone" here, even where
// Attach would return null.
std::string_view ZoneKinds::KindName(Tag tag)
{
    const ZoneKind* kind = kindOf(tag);
    return kind ? kind->name : "Zone";
}

Zone* ZoneKinds::Attach(engine::GameObject& object, Tag tag)
{
    if (!WorldData::IsZoneTag(tag)) {
        return nullptr;
    }
    // Makes a second call harmless: the zone already there is returned, whatever its kind, and no
    // other is added. The colliders are not touched again in that case.
    if (Zone* existing = object.GetComponent<Zone>()) {
        return existing;
    }
    const ZoneKind* kind = kindOf(tag);
    // The base zone is used both for a tag without a row and for a row without a maker.
    Zone* zone = kind && kind->make ? kind->make(object) : object.AddComponent<Zone>();
    // Reached only for a newly added zone, so a collider that is switched on later is not switched
    // off by another Attach.
    if (WorldData::IsInteriorTag(tag)) {
        for (engine::Collider* collider : object.GetComponents<engine::Collider>()) {
            collider->SetEnabled(false);
        }
    }
    return zone;
}

// Reports rows whose maker is null. Every row of the table has one at present, so the list comes
// back empty.
std::vector<std::string_view> ZoneKinds::KindsAttachedAsBase()
{
    std::vector<std::string_view> names;
    for (const ZoneKind& kind : kinds()) {
        if (!kind.make) {
            names.push_back(kind.name);
        }
    }
    return names;
}

} // namespace kingdom
