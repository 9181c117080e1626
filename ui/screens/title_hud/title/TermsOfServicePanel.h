// TermsOfServicePanel: the terms of service asked for on first play: their pages and the one-time decision.
#pragma once

#include <functional>

#include "ui/framework/root/AbstractPanel.h"

namespace kingdom {

class TermsOfServicePanel : public AbstractPanel {
public:
    using DecisionDelegate = std::function<void()>;

    std::string_view TypeName() const override { return "TermsOfServicePanel"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(DecisionDelegate decision);
    // The privacy page and the terms page in the web panel.
    void LegalButtonClick();
    void TermsOfServiceButtonClick();
    // Runs the decision once and closes.
    void DecisionButtonClick();

private:
    DecisionDelegate decisionDelegate;
};

} // namespace kingdom
