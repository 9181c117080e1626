// DebugQuality: a debugging button that selects one of the engine's graphics quality levels and shows whether it is the one in use.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/framework/observables/ActionPropaty.h"

namespace engine {
class UIButton;
}

namespace kingdom {

class DebugQuality : public engine::Component {
public:
    std::string_view TypeName() const override { return "DebugQuality"; }
    // Fields: {"level": 0}.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Switches the engine to this button's level when it is not already in use.
    void SetQuality();
    engine::UIButton* button();
    // "button_on" while this button's level is in use, else "button_blue".
    std::string spriteName() const;
    int Level() const { return level; }

    ActionPropaty<std::string> spriteAct{std::string()};

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void spriteChanged(const std::string& name);

    int level = 0;
    bool buttonLooked = false;
    engine::Ref<engine::UIButton> m_Button;
    Listener<std::string> spriteHandle;
};

} // namespace kingdom
