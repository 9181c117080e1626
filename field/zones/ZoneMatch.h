// ZoneMatch: the match place of an area: the fighters' location markers and the spectators' seats.
#pragma once

#include <string_view>
#include <vector>

#include "field/Zone.h"
#include "platform/engine/GameObject.h"

namespace kingdom {

class ZoneMatch : public Zone {
public:
    // The child that holds the spectators' seats.
    static constexpr std::string_view GuestMarkersRootName = "guests";

    std::string_view TypeName() const override { return "ZoneMatch"; }

    // The child "guests" followed by all its active descendants in hierarchy order; none when
    // there is no such child.
    std::vector<engine::GameObject*> GuestMarkers() const;
};

} // namespace kingdom
