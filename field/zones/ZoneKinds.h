// ZoneKinds: the registry of zone kinds: which zone component each zone tag's objects get.
#pragma once

#include <string_view>
#include <vector>

#include "world/registry/WorldData.h"

namespace engine {
class GameObject;
}

namespace kingdom {

class Zone;

class ZoneKinds {
public:
    // The kind's name for a zone tag ("Zone" for the tags of the base kind).
    static std::string_view KindName(WorldData::Tag tag);
    // Gives the object the zone component of the kind its tag selects (the object's own when it
    // has one already); a furniture zone's collider is switched off. Null for a tag that is no zone tag.
    static Zone* Attach(engine::GameObject& object, WorldData::Tag tag);
    // The kinds of the table that are still attached as the base zone.
    static std::vector<std::string_view> KindsAttachedAsBase();
};

} // namespace kingdom
