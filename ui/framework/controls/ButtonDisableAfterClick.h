// ButtonDisableAfterClick: disables its button after the first click (the button's click handler sends "OnClick" here).
#pragma once

#include "ui/framework/root/AbstractWidget.h"

namespace kingdom {

class ButtonDisableAfterClick : public AbstractWidget {
public:
    std::string_view TypeName() const override { return "ButtonDisableAfterClick"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;
    void OnClick();
};

} // namespace kingdom
