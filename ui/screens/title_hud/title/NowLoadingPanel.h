// NowLoadingPanel: the full-screen loading mask with its icon, shown by the UI root outside the panel stack.
#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class GameObject;
}

namespace kingdom {

class NowLoadingPanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "NowLoadingPanel"; }
    // Fields: those of AbstractPanel and {"Icon": "<path of the icon sprite>"}.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Keeps the template's depths, colours the mask and places the icon.
    void Initialize(const engine::Color& color, const engine::Vector3& iconPosition);
    engine::GameObject* Icon() const;

private:
    std::string iconPath;
};

} // namespace kingdom
