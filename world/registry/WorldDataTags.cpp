// WorldData: scene tag names and classes, the exits and entrances toward neighbouring areas, the engine layers and the name limit.
#include "world/registry/WorldData.h"

#include "core/resources/LanguageSettings.h"
#include "core/util/EnumUtility.h"
#include "field/AreaController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "world/areas/LinkAreaData.h"

namespace kingdom {

namespace {

// Translates between scene tags, their names, neighbouring areas and engine layers, mostly by
// arithmetic on enum values. A neighbour's position in the area's adjoin list is its offset from
// the first exit or entrance tag, so zoneOfLink and linkOfZone undo each other as long as that
// list keeps its order. Object searches go either through the engine by tag name or through the
// area controller by tag range. Tag names come from one cached list indexed by tag value.
int32_t value(WorldData::Tag tag) { return static_cast<int32_t>(tag); }

// Both ends are included. The test compares numeric values, so the group predicates built on it
// depend on the declaration order of Tag.
bool between(WorldData::Tag tag, WorldData::Tag first, WorldData::Tag last)
{
    return value(tag) >= value(first) && value(tag) <= value(last);
}

// The zone tag of the neighbour's place in the list, counted from the first zone; Untagged when
// the area has no list, lacks the neighbour, or the place lies beyond the zones that exist.
WorldData::Tag zoneOfLink(AreaName now, AreaName link, WorldData::Tag first)
{
    const std::vector<AreaName>* adjoin = LinkAreaData::GetAdjoin(now);
    if (!adjoin) {
        return WorldData::Tag::Untagged;
    }
    for (size_t i = 0; i < adjoin->size(); ++i) {
        if ((*adjoin)[i] == link) {
            // The first match decides the result, so a neighbour found past the limit is Untagged
            // instead of spilling into the tags that follow the zones.
            if (i >= LinkAreaData::MaxAdjoin) {
                return WorldData::Tag::Untagged;
            }
            return static_cast<WorldData::Tag>(value(first) + static_cast<int32_t>(i));
        }
    }
    return WorldData::Tag::Untagged;
}

// Reverse of zoneOfLink: a tag two above first yields element 2 of the list. A tag outside the
// range, a missing list or an index past its end gives AreaName::unknown.
AreaName linkOfZone(AreaName now, WorldData::Tag tag, WorldData::Tag first, WorldData::Tag last)
{
    if (!between(tag, first, last)) {
        return AreaName::unknown;
    }
    const std::vector<AreaName>* adjoin = LinkAreaData::GetAdjoin(now);
    // The range check above keeps this difference from being negative, which the unsigned cast
    // needs.
    const size_t index = static_cast<size_t>(value(tag) - value(first));
    if (!adjoin || index >= adjoin->size()) {
        return AreaName::unknown;
    }
    return (*adjoin)[index];
}

// The area controller's field objects of the tags first .. last, skipping absent ones; none
// without an area controller.
std::vector<engine::GameObject*> fieldObjects(const AbstractController* controller, WorldData::Tag first, WorldData::Tag last)
{
    std::vector<engine::GameObject*> found;
    if (!controller) {
        return found;
    }
    for (int32_t tag = value(first); tag <= value(last); ++tag) {
        if (engine::GameObject* object = controller->GetFieldObject(static_cast<WorldData::Tag>(tag))) {
            found.push_back(object);
        }
    }
    return found;
}

} // namespace

engine::GameObject* WorldData::FindWithTag(Tag tag) { return engine::GameObject::FindWithTag(TagToString(tag)); }

std::vector<engine::GameObject*> WorldData::FindSceneObjectsWithTag(Tag tag)
{
    return engine::GameObject::FindGameObjectsWithTag(TagToString(tag));
}

std::vector<engine::GameObject*> WorldData::FindExitObjects()
{
    return fieldObjects(AreaController::Instance(), Tag::Exit1, Tag::Exit10);
}

// Gives the exit with the lowest tag value among those present, because fieldObjects collects in
// ascending tag order; null when there is none.
engine::GameObject* WorldData::FindExitObject()
{
    const std::vector<engine::GameObject*> exits = FindExitObjects();
    return exits.empty() ? nullptr : exits.front();
}

std::vector<engine::GameObject*> WorldData::FindEntranceObjects()
{
    return fieldObjects(AreaController::Instance(), Tag::Entrance1, Tag::Entrance10);
}

// The list is built on the first call and then kept, so references into it stay valid for later
// callers.
const std::vector<std::string>& WorldData::TagStrings()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const EnumItem& item : EnumUtility::Items<Tag>()) {
            list.emplace_back(item.name);
        }
        return list;
    }();
    return names;
}

// The tag value is used directly as a position, which requires the enum items to be listed in
// value order from 0 without gaps. Negative or too large values return a static empty string, so
// the reference never dangles.
const std::string& WorldData::TagToString(Tag tag)
{
    const std::vector<std::string>& names = TagStrings();
    const size_t index = static_cast<size_t>(value(tag));
    if (value(tag) < 0 || index >= names.size()) {
        static const std::string none;
        return none;
    }
    return names[index];
}

bool WorldData::EqualsTag(const std::optional<std::string_view>& strTag, Tag tag)
{
    return strTag && *strTag == TagToString(tag);
}

// The bounds are literal tag numbers: 0 and 115 to 122 are excluded. Inserting or reordering Tag
// members shifts what they cover, so adjust them together.
bool WorldData::IsZoneTag(Tag tag)
{
    return (value(tag) >= 1 && value(tag) <= 114) || (value(tag) >= 123 && value(tag) <= 139);
}

bool WorldData::IsInteriorTag(Tag tag)
{
    return between(tag, Tag::InteriorWall, Tag::InteriorTabletop) || tag == Tag::InteriorFigureL ||
           tag == Tag::InteriorFigureM;
}

bool WorldData::IsExitTag(Tag tag) { return between(tag, Tag::Exit1, Tag::Exit10); }
// The range opens at EntranceWarp, so this accepts a tag that EntranceToExitTag turns into
// Untagged.
bool WorldData::IsEntranceTag(Tag tag) { return between(tag, Tag::EntranceWarp, Tag::Entrance10); }
bool WorldData::IsDoorPlateTag(Tag tag) { return between(tag, Tag::DoorPlate1, Tag::DoorPlate10); }
bool WorldData::IsFarmTableTag(Tag tag) { return tag == Tag::Granary || tag == Tag::FarmTable; }

bool WorldData::IsGatherTag(Tag tag)
{
    switch (tag) {
    case Tag::Herb:
    case Tag::StarFlower:
    case Tag::Mine:
    case Tag::Plant:
    case Tag::FeyCollect:
    case Tag::RiverCollect:
        return true;
    default:
        return false;
    }
}

WorldData::Tag WorldData::EntranceToExitTag(Tag tag)
{
    if (!between(tag, Tag::Entrance1, Tag::Entrance10)) {
        return Tag::Untagged;
    }
    // Subtracting the fixed distance between the two groups keeps the position: a tag three above
    // Entrance1 becomes the one three above Exit1. Both groups must therefore list their members
    // in the same order.
    return static_cast<Tag>(value(tag) - (value(Tag::Entrance1) - value(Tag::Exit1)));
}

WorldData::Tag WorldData::ExitAreaToTag(AreaName now, AreaName link) { return zoneOfLink(now, link, Tag::Exit1); }
WorldData::Tag WorldData::EntranceAreaToTag(AreaName now, AreaName link)
{
    return zoneOfLink(now, link, Tag::Entrance1);
}

AreaName WorldData::TagToExitArea(AreaName now, Tag tag) { return linkOfZone(now, tag, Tag::Exit1, Tag::Exit10); }
AreaName WorldData::TagToEntranceArea(AreaName now, Tag tag)
{
    return linkOfZone(now, tag, Tag::Entrance1, Tag::Entrance10);
}

// These strings are looked up by the engine and must match its layer names exactly; Widget, for
// instance, maps to "2D UI". A value outside the listed cases yields an empty view.
std::string_view WorldData::getLayerName(Layer layer)
{
    switch (layer) {
    case Layer::Default: return "Default";
    case Layer::TransparentFX: return "TransparentFX";
    case Layer::IgnoreRaycast: return "Ignore Raycast";
    case Layer::Water: return "Water";
    case Layer::UI: return "UI";
    case Layer::Widget: return "2D UI";
    case Layer::FaceCamera: return "FaceCamera";
    case Layer::Effect: return "Effect";
    case Layer::Battle: return "Battle";
    case Layer::TalkLeft: return "TalkLeft";
    case Layer::TalkRight: return "TalkRight";
    case Layer::Event: return "Event";
    case Layer::Character: return "Character";
    case Layer::Weapon: return "Weapon";
    }
    return {};
}

int32_t WorldData::GetLayer(Layer layer) { return engine::LayerMask::NameToLayer(getLayerName(layer)); }

int32_t WorldData::CharacterNameLimit() { return LanguageSettings::IsEnglish() ? 10 : 6; }

} // namespace kingdom
