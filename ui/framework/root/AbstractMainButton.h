// AbstractMainButton: the base of buttons and list cells owned by a panel: its input gate, the scene's controller, the special-area refusal.
#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class UIButton;
}

namespace kingdom {

class AbstractController;
class AbstractPanel;
class AbstractRoot;
class AreaController;
class InteriorModeController;

// Fields: {"button": "<path from this object>"}; without a panel set by the owner, the nearest
// panel above the button owns it.
class AbstractMainButton : public engine::Component {
public:
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    AbstractPanel* Panel() const;
    void SetPanel(AbstractPanel* owner);
    engine::UIButton* Button() const;
    void SetButton(engine::UIButton* value);

    static AbstractRoot* root();
    // The interior placement controller while its virtual room shows, else the area controller.
    static AbstractController* controller();
    static AreaController* areaController();
    static InteriorModeController* interiorModeController();
    // The owning panel's gate; false without a panel.
    bool isEnableButtons() const;
    // In the special area: the refusal alert opens and the answer is true; elsewhere false.
    bool banFomosArea();
    static void playSE(std::string_view fileName);
    void alertCloseButtonClick();

protected:
    AbstractMainButton() = default;
    void Awake() override;
    void OnDestroy() override;
    // A HUD button of the area scene: with an area controller it is enabled and calls press when
    // tapped, elsewhere it is disabled; nothing without its panel or button.
    void bindAreaPress(std::function<void()> press);

private:
    std::string buttonPath;
    engine::Ref<AbstractPanel> panel;
    engine::Ref<engine::UIButton> button;
};

} // namespace kingdom
