// MenuPanel: the generic vertical menu: a title and one button per entry, the interior-mode button for its label.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/PanelArguments.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace kingdom {

class FooterButton;

// Fields: those of AbstractPanel and the paths {"Node", "Grid", "CloseFooterButton",
// "InteriorModeButtonNode"}. The world stays paused (Menu) until Close when no menu held it yet.
class MenuPanel : public AbstractPanel {
public:
    // One entry: its label, what it opens (the opened screen's object), shown and enabled.
    using MenuData = kingdom::MenuData;

    std::string_view TypeName() const override { return "MenuPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(std::string title, std::vector<MenuData> data);
    void Close() override;

    bool IsMenuPauseStart() const { return pause.IsHeld(); }
    // The entries' copies under the grid, in order.
    const std::vector<engine::Ref<engine::GameObject>>& Nodes() const { return nodes; }

protected:
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;
    void addNode(const MenuData& entry, engine::GameObject& node, engine::GameObject* interiorNode,
                 engine::GameObject& grid);

    std::string nodePath, gridPath, closeFooterPath, interiorModePath;
    std::vector<engine::Ref<engine::GameObject>> nodes;
    WorldPauseHold pause;
};

} // namespace kingdom
