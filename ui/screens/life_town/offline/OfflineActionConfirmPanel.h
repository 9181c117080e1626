// OfflineActionConfirmPanel: the confirmation before a caravan starts: its terms, and a decision button that is enabled only when it can start.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "server/features/OfflineData.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class UIButton;
}

namespace kingdom {

class OfflineActionInfoDrawer;

class OfflineActionConfirmPanel : public AbstractPanel {
public:
    using DecisionDelegate = std::function<void(const OfflineData::OfflineInfo&)>;

    std::string_view TypeName() const override { return "OfflineActionConfirmPanel"; }
    // Fields: those of AbstractPanel and "DecisionButton" (a path from the panel); the terms are
    // shown by the OfflineActionInfoDrawer under the panel.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(const OfflineData::OfflineInfo& info, DecisionDelegate decisionDelegate);
    // While the buttons take taps: the callback once with the offer, then the panel closes.
    void DecisionButtonClick();

    engine::UIButton* DecisionButton() const;
    OfflineActionInfoDrawer* Drawer() const;
    const std::optional<OfflineData::OfflineInfo>& Info() const { return info; }

private:
    std::string decisionButtonPath;
    std::optional<OfflineData::OfflineInfo> info;
    DecisionDelegate decisionDelegate;
};

} // namespace kingdom
