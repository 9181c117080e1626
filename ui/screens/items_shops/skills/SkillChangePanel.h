// SkillSetPanel: the three slot boards of the weapon attributes; SkillChangePanel: one attribute's slot board (a working copy of its six slots) and the opening of its skill list; SkillChangeCell: one slot.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "battle/SkillData.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListCell.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
} // namespace engine

namespace kingdom {

class SkillChangeCell;
class SkillChangeListCell;
class SkillChangeListPanel;
class SkillChangePanel;
class SkillInfoDrawer;

// Fields: those of AbstractPanel. Does not pause the world.
class SkillSetPanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "SkillSetPanel"; }

    // The header, then one board per weapon attribute as a child at its place.
    void Initialize(CloseDelegate closeDelegate);

    // The board's place inside the set panel: Slash on top, Blow in the middle, Shoot below.
    static engine::Vector3 GetPosition(WeaponAttribute attribute);
    // The board whose list opens goes to the top, the others below the screen.
    void OpenSkillChangePanel(SkillChangePanel* openPanel);
    // Every board back to its place.
    void CloseSkillChangePanel();

    std::vector<SkillChangePanel*> Panels() const;

private:
    std::vector<engine::Ref<SkillChangePanel>> panels;
};

// Fields: those of AbstractPanel and "BackGround", "AutoEquipButton", "AttributeLabel",
// "CpTotalLabel", "PowerTotalLabel", "SubjectBackGround", "OpenListButton" (paths from the panel's
// object) and "EquippedCells": [paths of the six slot cells, each named after its slot].
class SkillChangePanel : public AbstractPanel {
public:
    static constexpr float openBoardY = 352.0f;
    static constexpr int32_t belowScreenMargin = 320;

    SkillChangePanel();

    std::string_view TypeName() const override { return "SkillChangePanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(WeaponAttribute attribute);
    // No mask: the board lies inside the set panel or another screen.
    void addMaskCollider() override {}

    // ---- Slots ----
    // The stored equipped skills of the attribute into the slot cells, then the totals.
    void refleshEquippedCells();
    // The CP and power totals of the slot cells and every cell redrawn.
    void refleshCells();
    // A slot tapped: selected, swapped, or deselected; the list opens when it was closed.
    void SelectCell(SkillChangeCell* cell);
    // With a slot and a list cell both chosen: the slot takes a copy of the list cell's skill.
    void SwapSkill();

    // ---- The list ----
    void OpenListButtonClick();
    void openList();
    // Closes the list; slots not decided return to the stored state.
    void CloseList();
    // The game fills the slots; a change is sent and saved. Only while the list is open.
    void AutoEquipButtonClick();
    void toggleOpenListButton();

    // ---- Moves ----
    // y openBoardY for the board whose list opens, (screen height / -2) - belowScreenMargin for
    // the others; x and z stay.
    engine::Vector3 getToPos(bool isCurrent) const;
    engine::Vector3 getFromPos() const { return defaultPosition; }
    void ListOpenAnimation(bool isCurrent);
    void ListCloseAnimation();

    // ---- Properties ----
    WeaponAttribute Attribute() const { return attribute; }
    const std::vector<SkillChangeCell*>& EquippedCells() const { return equippedCells; }
    SkillChangeCell* SelectedEquippedCell() const { return selectedEquippedCell.Get(); }
    void SetSelectedEquippedCell(SkillChangeCell* cell);
    SkillChangeListCell* SelectedListCell() const;
    void SetSelectedListCell(SkillChangeListCell* cell);
    SkillChangeListPanel* ListPanel() const { return listPanel.Get(); }
    bool IsOpenList() const { return listPanel.Get() != nullptr; }
    bool isEquippedAttribute() const;
    SkillSetPanel* SetPanel() const;
    engine::UISprite* BackGround() const;
    engine::UISprite* SubjectBackGround() const;
    engine::UIButton* AutoEquipButton() const;
    engine::UIButton* OpenListButton() const;
    engine::UILabel* AttributeLabel() const;
    engine::UILabel* CpTotalLabel() const;
    engine::UILabel* PowerTotalLabel() const;

protected:
    void Start() override;

private:
    template <class T>
    T* part(const std::string& path) const;
    void rememberDefaultPosition();

    std::string backGroundPath, autoEquipButtonPath, attributeLabelPath, cpTotalLabelPath, powerTotalLabelPath;
    std::string subjectBackGroundPath, openListButtonPath;
    std::vector<std::string> equippedCellPaths;
    // Slash, Blow and Shoot, made when the board is made.
    std::array<engine::Color, 3> attributeBackGroundColors;
    WeaponAttribute attribute = WeaponAttribute::None;
    engine::Ref<SkillChangeCell> selectedEquippedCell;
    std::vector<SkillChangeCell*> equippedCells;
    engine::Vector3 defaultPosition{};
    bool hasDefaultPosition = false;
    engine::Ref<SkillChangeListPanel> listPanel;
};

// Fields: "BackGround" (the frame sprite), "infoDrawer" (path of the SkillInfoDrawer's object; the
// cell's own when absent). The slot is the object's name.
class SkillChangeCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "SkillChangeCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(SkillChangePanel* parentPanel, const SkillData& skill);
    // Only while tappable: the click sound, then the board's SelectCell.
    void OnClick() override;
    // The drawer and the slot frame.
    void Reflesh();
    // No list cell chosen, or the chosen list cell fits the slot's kind (or removes).
    bool isEnable() const;

    SkillSlot Slot() const;
    const SkillData& Skill() const { return skill; }
    void SetSkill(const SkillData& value) { skill = value; }
    void SetParentPanel(SkillChangePanel* panel) { parentPanel = panel; }
    bool IsSpSkill() const { return Slot() == SkillSlot::SpSkill; }
    bool isSelected() const;
    SkillInfoDrawer* InfoDrawer() const;
    engine::UISprite* BackGround() const;

private:
    std::string backGroundPath, infoDrawerPath;
    engine::Ref<SkillChangePanel> parentPanel;
    SkillData skill;
};

} // namespace kingdom
