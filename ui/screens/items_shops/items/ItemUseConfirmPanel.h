// ItemUseConfirmPanel: asks before an item is used or handed over: the item, how many the player holds, a message, a warning and the two buttons the caller names.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "economy/ItemData.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class UIButton;
class UIGrid;
class UILabel;
} // namespace engine

namespace kingdom {

class ItemInfoDrawer;

class ItemUseConfirmPanel : public AbstractPanel {
public:
    using UseDelegate = std::function<void(const ItemData&)>;

    std::string_view TypeName() const override { return "ItemUseConfirmPanel"; }
    // Fields: those of AbstractPanel and "UseButton", "CloseButton", "NumLabel", "MessageLabel",
    // "WarningLabel", "grid" (paths from the panel's object); the item is drawn by the panel's
    // ItemInfoDrawer.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Pauses the world for the alert. Without a use text there is only the back button; the use
    // button acts only while the player holds the item. The warning is in the default colour when
    // there is something to use it for, else in the warning colour. An item without a row in the
    // item table shows no count line, and its use button does not act.
    void Initialize(const ItemData& item, UseDelegate useDelegate, std::optional<std::string> warning,
                    std::optional<std::string> useButtonText, std::optional<std::string> backButtonText,
                    CloseDelegate closeDelegate, std::optional<std::string> message, std::function<void()> backDelegate);
    // "se_ok", the use callback (once, and the back callback is dropped), then closes.
    void UseButtonClick();
    // The back callback (once, and the use callback is dropped), then "se_cancel" and closes.
    void CloseButtonClick() override;
    // Resumes the alert pause, then closes; neither callback runs here.
    void Close() override;

    engine::UIButton* UseButton() const;
    engine::UIButton* CloseButton() const;
    engine::UILabel* NumLabel() const { return label(numLabelPath); }
    engine::UILabel* MessageLabel() const { return label(messageLabelPath); }
    engine::UILabel* WarningLabel() const { return label(warningLabelPath); }
    ItemInfoDrawer* Drawer() const;
    const ItemData& Item() const { return item; }

private:
    engine::UILabel* label(const std::string& path) const;
    engine::UIButton* button(const std::string& path) const;

    std::string useButtonPath, closeButtonPath, numLabelPath, messageLabelPath, warningLabelPath, gridPath;
    UseDelegate useDelegate;
    ItemData item;
    std::function<void()> backDelegate;
    WorldPauseHold pause;
};

} // namespace kingdom
