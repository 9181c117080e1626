// ZoneBed: a bed with the markers where a citizen lies down and gets up.
#pragma once

#include <string_view>

#include "field/Zone.h"
#include "platform/engine/GameObject.h"

namespace kingdom {

class ZoneBed : public Zone {
public:
    std::string_view TypeName() const override { return "ZoneBed"; }

    // The children "1" and "2", looked up each time; null when missing.
    engine::GameObject* SleepMarker() const { return GetGameObject().FindChild("1"); }
    engine::GameObject* GetUpMarker() const { return GetGameObject().FindChild("2"); }
};

} // namespace kingdom
