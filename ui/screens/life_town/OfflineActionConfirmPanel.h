// OfflineActionConfirmPanel: a caravan offer's terms before it starts; the decision is open only when the caravan can start.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "server/features/OfflineData.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class UIButton;
} // namespace engine

namespace kingdom {

class OfflineActionInfoDrawer;

class OfflineActionConfirmPanel : public AbstractPanel {
public:
    using DecisionDelegate = std::function<void(const OfflineData::OfflineInfo&)>;

    std::string_view TypeName() const override { return "OfflineActionConfirmPanel"; }
    // Fields: those of AbstractPanel and "DecisionButton" (the path of the decision button).
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Shows the offer in the panel's info drawer; the decision button is enabled only when the
    // offer has no warning.
    void Initialize(const OfflineData::OfflineInfo& info, DecisionDelegate decisionDelegate);
    // While the buttons take taps: the callback once with the offer, then the panel closes.
    void DecisionButtonClick();

    engine::UIButton* DecisionButton() const;
    OfflineActionInfoDrawer* InfoDrawer() const;
    const std::optional<OfflineData::OfflineInfo>& Info() const { return info; }

private:
    std::string decisionButtonPath;
    DecisionDelegate decisionDelegate;
    std::optional<OfflineData::OfflineInfo> info;
};

} // namespace kingdom
