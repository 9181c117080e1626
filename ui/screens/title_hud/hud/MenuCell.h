// MenuCell: one button of a menu panel: its label, shown and enabled switches, and the entry's opener on a press.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractMainButton.h"
#include "ui/screens/title_hud/hud/MenuPanel.h"

namespace engine {
class UILabel;
}

namespace kingdom {

// Fields: those of AbstractMainButton and {"ButtonLabel": "<path>"}.
class MenuCell : public AbstractMainButton {
public:
    std::string_view TypeName() const override { return "MenuCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Hides the cell when its button, label, panel or data is missing.
    void Set(MenuPanel* panel, const MenuPanel::MenuData* data);
    engine::UILabel* ButtonLabel() const;

private:
    std::string labelPath;
};

} // namespace kingdom
