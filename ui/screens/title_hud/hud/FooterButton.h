// FooterButton: the button of a panel's footer bar: its skins, the premium sprite, its label and its gated click.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/resources/SystemText.h"
#include "core/util/EnumTable.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractMainButton.h"

namespace kingdom {

#define KINGDOM_FOOTER_BUTTON_BACK_SKIN(X) X(Normal, 0) X(Red, 1) X(Green, 2)

// Fields: {"button": "<path>", "label": "<path>", "FooterTypeIndex": 0}. The button's own sprite
// is its normal sprite.
class FooterButton : public AbstractMainButton {
public:
    KINGDOM_ENUM_IN_CLASS(BackSkin, int32_t, KINGDOM_FOOTER_BUTTON_BACK_SKIN)

    static const std::array<SystemText, 24>& FooterTypeTable();

    std::string_view TypeName() const override { return "FooterButton"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Binds the click, gated by the panel, only when button, label, panel and callback exist.
    void SetButtonEvent(AbstractPanel* parentPanel, std::function<void()> buttonCallback);
    void SetEnable(bool flag);
    void SetActive(bool flag);
    void SetLabel(const std::string& text);
    void SetPremium(bool enable);
    void SetColor(const engine::Color& color, bool isChangePressed);
    void SetDepth();
    BackSkin Skin() const { return skin; }
    void SetSkin(BackSkin value);
    const std::string& PressedSprite() const { return pressedSprite; }
    engine::UILabel* Label() const;
    void SetLabelWidget(engine::UILabel* value) { label = value; }

protected:
    void Start() override;

private:
    std::string labelPath;
    engine::Ref<engine::UILabel> label;
    int footerTypeIndex = 0;
    BackSkin skin = BackSkin::Normal;
    std::optional<std::string> defaultSprite;
    std::string pressedSprite;
};

} // namespace kingdom
