// PremiumInfoDrawer: the premium days left as a number and a gauge of 30, with the layout's premium decorations shown while days are left.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace kingdom {

class AbstractGauge;

class PremiumInfoDrawer : public engine::Component {
public:
    static constexpr int32_t gaugeDays = 30;
    static constexpr float updateInterval = 1.0f;

    std::string_view TypeName() const override { return "PremiumInfoDrawer"; }
    // Fields (paths from the drawer): {"PremiumObjects": [paths], "DaysLabel", "DaysGauge"}.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Redraws when the days changed, then schedules itself again a second later.
    void updateInfo();
    int32_t CacheLeftDays() const { return cacheLeftDays; }
    engine::UILabel* DaysLabel() const;
    AbstractGauge* DaysGauge() const;
    std::vector<engine::GameObject*> PremiumObjects() const;

protected:
    void Start() override { updateInfo(); }

private:
    std::vector<std::string> premiumObjectPaths;
    std::string daysLabelPath;
    std::string daysGaugePath;
    int32_t cacheLeftDays = -1;
};

} // namespace kingdom
