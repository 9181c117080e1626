// MicroAlertPanel: the short self-hiding message line (a toast) that a main panel keeps ready as its child.
#pragma once

#include <string>
#include <string_view>

#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class UILabel;
class UISprite;
} // namespace engine

namespace kingdom {

class MicroAlertPanel : public AbstractPanel {
public:
    static constexpr int messageLabelWidthMin = 256;
    static constexpr int messageLabelHeightMin = 80;
    static constexpr int messageLabelWidthMax = 512;
    static constexpr int messageLabelHeightMax = 160;
    static constexpr int backGroundWidthMin = 288;
    static constexpr int backGroundHeightMin = 112;
    static constexpr float fadeDuration = 0.5f;
    static constexpr float showDuration = 1.0f;

    std::string_view TypeName() const override { return "MicroAlertPanel"; }
    // Fields: {"BackGround": "<path>", "MessageLabel": "<path>"} (paths from the panel's object).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Shows the message from the start: fades in, stays a second, fades out and hides.
    void Show(const std::string& message);
    int messageLabelWidth() const;
    int messageLabelHeight() const;

private:
    engine::UILabel* messageLabel() const;
    engine::UISprite* backGround() const;

    std::string backGroundPath;
    std::string messageLabelPath;
};

} // namespace kingdom
