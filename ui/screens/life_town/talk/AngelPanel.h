// AngelPanel: the angel's full-screen message window: one message on a darkened screen, answered by a tap anywhere.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class AngelPanel : public AbstractPanel {
public:
    using ScreenButtonDelegate = std::function<void()>;

    std::string_view TypeName() const override { return "AngelPanel"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Pauses the world for the day change unless it already is, then shows the message.
    void Initialize(std::string message, ScreenButtonDelegate screenButtonDelegate, bool isCloseScreenButtonClick);
    void SetMessage(const std::string& message);
    // A tap: the callback, and with isCloseScreenButtonClick the panel closes and forgets it.
    void ScreenButtonClick();
    void Close() override;
    // A black mask at alpha 127 whose tap is ScreenButtonClick.
    void addMaskCollider() override;
    using AbstractPanel::addMaskCollider;

    const std::string& Message() const { return message; }
    bool IsPauseStart() const { return isPauseStart; }

private:
    engine::UILabel* MessageLabel() const;

    ScreenButtonDelegate screenButtonDelegate;
    bool isPauseStart = false;
    bool isCloseScreenButtonClick = false;
    std::string message;
};

} // namespace kingdom
