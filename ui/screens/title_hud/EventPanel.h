// EventPanel: the overlay over a playing scripted event; so far the taps the event script waits for and the flag of its own fade.
#pragma once

#include <any>
#include <string_view>

#include "ui/framework/root/AbstractPanel.h"

namespace kingdom {

class EventPanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "EventPanel"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize();
    // A clear full-screen mask whose tap is ScreenButtonClick.
    void addMaskCollider() override;
    using AbstractPanel::addMaskCollider;
    // A tap on the screen; ignored while the overlay's fade runs.
    void ScreenButtonClick();
    // Whether the screen was tapped since the last call; the call clears the mark.
    bool IsTap();
    bool IsFadeWidget() const { return isFadeFlag; }

    // A fade of the overlay runs.
    bool isFadeFlag = false;

private:
    bool isTap = false;
};

} // namespace kingdom
