// HouseLeader: for every home area the one citizen who stands for that house, built on demand from the citizen registry.
#pragma once

#include <memory>

#include <tsl/ordered_map.h>

#include "world/areas/AreaName.h"

namespace kingdom {

class HumanData;

// Static only. The table is dropped whenever a household is founded or moves, a person dies, or
// the world is loaded or cleaned, and rebuilt by the next GetLeader.
class HouseLeader {
public:
    // None for an area that is not valid; otherwise the house leader of the area, or none.
    static std::shared_ptr<HumanData> GetLeader(AreaName home);
    // The citizen is the leader of its own home area.
    static bool IsLeader(const HumanData* citizen);
    static void Cleanup();

    // The citizen holds the leader's / the partner's slot of its own current household.
    static bool testLeader(const HumanData& citizen);
    static bool testSubLeader(const HumanData& citizen);

private:
    static void Refresh();

    static inline std::unique_ptr<tsl::ordered_map<AreaName, std::weak_ptr<HumanData>>> leaders;
};

} // namespace kingdom
