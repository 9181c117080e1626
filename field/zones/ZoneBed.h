// ZoneBed: a bed with the markers where a citizen lies down and gets up; it offers sleep only at home.
#pragma once

#include <optional>
#include <string>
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
    // The help row's action label when the citizen stands in his own home; none elsewhere.
    std::optional<std::string> GetActionName(HumanData* human) override;
};

// ZonePraying: a praying spot with the marker where a citizen kneels.
class ZonePraying : public Zone {
public:
    std::string_view TypeName() const override { return "ZonePraying"; }

    // The child "1", looked up each time; null when missing.
    engine::GameObject* PrayingMarker() const { return GetGameObject().FindChild("1"); }
};

} // namespace kingdom
