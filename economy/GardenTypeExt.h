// GardenTypeExt: how plot kinds relate to the field's place tags and to the kind of crop they take.
#pragma once

#include "master/MasterCrop.h"
#include "world/registry/WorldData.h"

namespace kingdom {

class GardenTypeExt {
public:
    // None is untagged; every other kind has the tag of its name.
    static WorldData::Tag GetTag(GardenType type);
    // The first kind whose tag it is; None for any other tag.
    static GardenType TagToGardenType(WorldData::Tag tag);
    // House kinds count as their field kinds.
    static GardenType Kind(GardenType type);
};

} // namespace kingdom
