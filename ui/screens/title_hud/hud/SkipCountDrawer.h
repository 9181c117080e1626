// SkipCountDrawer: the skips left against the full count, and the time until the next one comes back, refreshed every second.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class AbstractGauge;

class SkipCountDrawer : public engine::Component {
public:
    std::string_view TypeName() const override { return "SkipCountDrawer"; }
    // Fields: {"SkipCountGauge", "SkipSecGauge", "SkipCountLabel"}: paths from this object.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Refreshes the gauges and the label, then runs again a second later.
    void updateGauge();

protected:
    void Start() override;

private:
    AbstractGauge* gauge(const std::string& path) const;

    std::string countGaugePath, secGaugePath, labelPath;
};

} // namespace kingdom
