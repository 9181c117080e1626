// GardenTypeExt: the tag table of the plot kinds, in value order.
#include "economy/GardenTypeExt.h"

#include <array>

namespace kingdom {

namespace {

using Tag = WorldData::Tag;

// Maps plot kinds to place tags and back through one table whose position is the kind's number.
// GetTag indexes it and TagToGardenType searches it, so a new kind needs its tag at the matching
// position.
constexpr std::array<Tag, 11> tagTable{Tag::Untagged,      Tag::Wheat,         Tag::Vegetable,     Tag::Garden,
                                       Tag::TropicalBee,   Tag::TropicalFruit, Tag::TropicalFlower, Tag::AtriumFlower1,
                                       Tag::AtriumFlower2, Tag::HouseWheat,    Tag::HouseVegetable};

} // namespace

WorldData::Tag GardenTypeExt::GetTag(GardenType type)
{
    const auto index = static_cast<size_t>(type);
    // The bound also catches negative values, which the cast to size_t turns into huge ones.
    return index < tagTable.size() ? tagTable[index] : Tag::Untagged;
}

GardenType GardenTypeExt::TagToGardenType(WorldData::Tag tag)
{
    for (size_t i = 0; i < tagTable.size(); ++i) {
        if (tagTable[i] == tag) {
            return static_cast<GardenType>(i);
        }
    }
    return GardenType::None;
}

GardenType GardenTypeExt::Kind(GardenType type)
{
    // Only house kinds are folded; Garden, for instance, comes back unchanged.
    switch (type) {
    case GardenType::HouseWheat:
        return GardenType::Wheat;
    case GardenType::HouseVegetable:
        return GardenType::Vegetable;
    default:
        return type;
    }
}

} // namespace kingdom
