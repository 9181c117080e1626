// MatchPreparePanel: the weapon, skill and amulet setting before a contest match, and the weapon and skill setting of the dungeon party screen.
#pragma once

#include <string>

#include "battle/WeaponData.h"
#include "core/resources/SystemTextExt.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class AmuletChangePanel;
class SkillChangePanel;
class WeaponInfoDrawer;

// Fields: those of AbstractPanel and "WeaponInfo", "SkillChangePanel", "AmuletChangePanel",
// "DecisionButtonLabel" (paths from the panel's object). The decision button and the header's close
// button call "CloseButtonClick"; the weapon button calls "WeaponChangeButtonClick".
class MatchPreparePanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "MatchPreparePanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // In dungeon mode the panel sets weapon and skills only and its decision reads "Back".
    void Initialize(bool dungeonMode, CloseDelegate closeDelegate);
    // Holds the equipment pause, shows the weapon, the skills of its attribute and the amulet.
    void initialize() override;
    void Close() override;

    void WeaponChangeButtonClick();
    void weaponChangeListClosed();
    void refleshWeaponInfo();

    // The list of skills open: "SkillSet"; otherwise the mode's own title.
    SystemText titleSystemText() const;
    WeaponAttribute CurrentAttribute() const { return currentAttribute; }
    bool IsDungeonMode() const { return dungeonModeFlag; }

    WeaponInfoDrawer* WeaponInfo() const;
    SkillChangePanel* SkillChange() const;
    AmuletChangePanel* AmuletChange() const;
    engine::UILabel* DecisionButtonLabel() const;

protected:
    // A weapon of another attribute brings that attribute's skills; a changed title goes to the header.
    void Update() override;
    void OnDestroy() override;

private:
    template <class T>
    T* part(const std::string& path) const;

    std::string weaponInfoPath, skillChangePanelPath, amuletChangePanelPath, decisionButtonLabelPath;
    WeaponAttribute currentAttribute = WeaponAttribute::None;
    bool dungeonModeFlag = false;
    SystemText existTitleSystemText = SystemText::TitleMatchPrepare;
    WorldPauseHold pause;
};

} // namespace kingdom
