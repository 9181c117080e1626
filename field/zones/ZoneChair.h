// ZoneChair: a seat (tags Chair and Piano) with the markers where a citizen sits down and stands up.
#pragma once

#include <string_view>

#include "field/Zone.h"
#include "platform/engine/GameObject.h"

namespace kingdom {

class ZoneChair : public Zone {
public:
    std::string_view TypeName() const override { return "ZoneChair"; }

    // The children "1" and "2", looked up each time; null when missing.
    engine::GameObject* SitDownMarker() const { return GetGameObject().FindChild("1"); }
    engine::GameObject* StandUpMarker() const { return GetGameObject().FindChild("2"); }
    // The scene tag is "Piano".
    bool IsPianoZone() const { return GetGameObject().Tag() == "Piano"; }
};

} // namespace kingdom
