// AlertPanel: the modal message dialog: its message, optional title and up to three buttons that call handlers by name.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/framework/controls/AtlasImage.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/AlertButton.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace kingdom {

class AlertPanel : public AbstractPanel {
public:
    // One button (AlertButton): its label and what a press does.
    using ButtonParam = AlertButton;

    static constexpr int buttonMax = 3;

    std::string_view TypeName() const override { return "AlertPanel"; }
    // Fields: those of AbstractPanel and {"Buttons": ["<slot path>", x3], "MessageLabel":
    // "<path>", "TitleLabel": "<path>"} (paths from the dialog's object).
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Fills the dialog. When the world is not paused yet, the dialog pauses it for Alert until
    // it closes.
    void Initialize(std::string messageText, std::vector<ButtonParam> buttonParams,
                    std::optional<std::string> titleText, bool kinsoku);

    const std::string& MessageText() const { return messageText; }
    const std::optional<std::string>& TitleText() const { return titleText; }
    bool Kinsoku() const { return kinsoku; }
    const std::vector<ButtonParam>& ButtonParams() const { return buttonParams; }
    // The buttons shown: the parameters up to the three slots.
    int ButtonCount() const;
    // This dialog paused the world.
    bool NewPause() const { return newPause; }
    // The value of the root's alert type the dialog was opened with.
    int32_t AlertTypeValue() const { return alertType; }
    void SetAlertTypeValue(int32_t value) { alertType = value; }

    // The slot objects (null where the template has none) and their recorded positions.
    engine::GameObject* ButtonSlot(int index) const;
    engine::Vector3 ButtonPosition(int index) const;
    engine::UILabel* MessageLabelWidget() const;
    engine::UILabel* TitleLabelWidget() const;

    // The press of slot index (0 to 2): a closing button (or a slot without a parameter) closes
    // the dialog first, then the handler runs. False when the dialog is closed, the slot shows
    // no button or the button is disabled.
    bool ButtonClick(int index);
    void Button1Click() { ButtonClick(0); }
    void Button2Click() { ButtonClick(1); }
    void Button3Click() { ButtonClick(2); }
    // Presses the first shown button whose label is the text; false when there is none.
    bool PressButton(std::string_view buttonText);

    // The latest presses of alerts' buttons in this process, oldest first, each numbered from 1, for
    // what watches the dialogs: a dialog is often gone by the end of the frame that pressed it, and
    // one frame may press several.
    struct Press {
        uint64_t number = 0;
        std::string message;
        std::string button;
    };
    static constexpr size_t pressesKept = 16;
    static const std::vector<Press>& LatestPresses() { return latestPresses; }
    // Releases the dialog's pause, then closes as every panel does.
    void Close() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::array<std::string, buttonMax> buttonPaths;
    std::string messageLabelPath;
    std::string titleLabelPath;
    std::array<engine::Vector3, buttonMax> buttonPositions{};

    std::string messageText;
    std::optional<std::string> titleText;
    bool kinsoku = false;
    std::vector<ButtonParam> buttonParams;
    bool newPause = false;
    int32_t alertType = 0;
    static std::vector<Press> latestPresses;
};

} // namespace kingdom
