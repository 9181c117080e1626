// AreaSkipButton: the HUD's time-skip button: refused in the Fomos area and while a skip may not start, else one skip of the area controller.
#pragma once

#include <string_view>

#include "ui/framework/root/AbstractMainButton.h"

namespace kingdom {

class AreaSkipButton : public AbstractMainButton {
public:
    std::string_view TypeName() const override { return "AreaSkipButton"; }
    // The press: nothing in the Fomos area, while a skip may not start or without input; else a
    // skip using one of the player's skips.
    void OnPress();

protected:
    void Awake() override;
};

} // namespace kingdom
