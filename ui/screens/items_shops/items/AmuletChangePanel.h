// AmuletChangePanel: the amulet box inside the match preparation: the amulet in the player's hand and the button that opens the amulet list as its child.
#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class UIButton;
}

namespace kingdom {

class EquipItemSelectListPanel;
class ItemInfoDrawer;

class AmuletChangePanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "AmuletChangePanel"; }
    // Fields: those of AbstractPanel and "SelectedAmuletInfo" (the object holding the drawer),
    // "OpenListButton" (its click calls "OpenListButtonClick").
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Lives inside another panel: no mask of its own.
    void addMaskCollider() override {}

    void Initialize();
    void OpenListButtonClick();
    // The amulet list, once: its close comes back to CloseList.
    void openList();
    void CloseList();
    // The hand's amulet, else the empty box named "not set".
    void updateInfo();
    void toggleOpenListButton();

    bool IsOpenList() const { return listPanel.Get() != nullptr; }
    EquipItemSelectListPanel* ListPanel() const { return listPanel.Get(); }
    ItemInfoDrawer* SelectedAmuletInfo() const;
    engine::UIButton* OpenListButton() const;

private:
    std::string selectedAmuletInfoPath, openListButtonPath;
    engine::Ref<EquipItemSelectListPanel> listPanel;
};

} // namespace kingdom
