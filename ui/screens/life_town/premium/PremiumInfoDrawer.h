// PremiumInfoDrawer: the premium days left as a number and a gauge of 30, with the layout's premium decorations shown while days are left.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class AbstractGauge;

class PremiumInfoDrawer : public engine::Component {
public:
    static constexpr int32_t gaugeDays = 30;
    static constexpr float updateWait = 1.0f;

    std::string_view TypeName() const override { return "PremiumInfoDrawer"; }
    // Fields: "PremiumObjects" (a list), "DaysLabel", "DaysGauge" (paths from the drawer's object).
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Draws when the days differ from the last shown, then asks again in a second.
    void updateInfo();
    // The whole days left, the current day counted while the membership runs.
    static int32_t LeftDays();

    int32_t CacheLeftDays() const { return cacheLeftDays; }
    engine::UILabel* DaysLabel() const;
    AbstractGauge* DaysGauge() const;
    std::vector<engine::GameObject*> PremiumObjects() const;

protected:
    void Start() override;

private:
    std::vector<std::string> premiumObjectPaths;
    std::string daysLabelPath, daysGaugePath;
    int32_t cacheLeftDays = -1;
};

} // namespace kingdom
