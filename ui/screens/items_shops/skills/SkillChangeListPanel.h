// SkillChangeListPanel: the owned skills offered to one slot board (the removal entry first), sorted by a pull-down, and the decision that writes the board's slots; SkillChangeListCell: one offered skill.
#pragma once

#include <string>
#include <vector>

#include "battle/SkillData.h"
#include "core/util/EnumTable.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListCell.h"
#include "ui/framework/lists/AbstractListPanel.h"

namespace engine {
class GameObject;
class UIButton;
class UIPopupList;
} // namespace engine

namespace kingdom {

class SkillChangeCell;
class SkillChangeListCell;
class SkillChangePanel;
class SkillInfoDrawer;

// Fields: those of AbstractListPanel and "SortPullDown" (path). The cells are clones of the list's
// cell template.
class SkillChangeListPanel : public AbstractListPanel {
public:
#define KINGDOM_SKILL_CHANGE_SORT_CATEGORY(X) X(AttackDescending, 0) X(RareDescending, 1) X(LevelDescending, 2)
    KINGDOM_ENUM_IN_CLASS(SortPullDownCategory, int32_t, KINGDOM_SKILL_CHANGE_SORT_CATEGORY)
#undef KINGDOM_SKILL_CHANGE_SORT_CATEGORY

    std::string_view TypeName() const override { return "SkillChangeListPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(SkillChangePanel* parentPanel);
    void addMaskCollider() override {}
    // The board's CloseList, then the base close.
    void CloseButtonClick() override;
    void DecisionButtonClick();

    // A list cell tapped: chosen (and swapped into the chosen slot) or deselected.
    void SelectCell(SkillChangeListCell* cell);
    // Every cell redrawn.
    void RefleshCells();

    // The skills offered (the removal entry not counted): the user's skills of the board's
    // attribute or of none, in the pull-down's order.
    std::vector<SkillData> SkillList() const;
    // The order of the list: negative when a goes first.
    static int32_t Compare(SortPullDownCategory category, const SkillData& a, const SkillData& b);

    SkillChangePanel* ParentPanel() const { return parentPanel.Get(); }
    const std::vector<SkillChangeCell*>& EquippedCells() const;
    SkillChangeCell* SelectedEquippedCell() const;
    WeaponAttribute attribute() const;
    SkillChangeListCell* SelectedListCell() const { return selectedListCell.Get(); }
    void SetSelectedListCell(SkillChangeListCell* cell) { selectedListCell = cell; }
    SortPullDownCategory SortValue() const { return sortPullDownValue; }
    engine::UIPopupList* SortPullDown() const;
    std::vector<SkillChangeListCell*> Cells() const;

protected:
    void createCellList() override;

private:
    void sortPullDownChanged();

    std::string sortPullDownPath;
    engine::Ref<SkillChangePanel> parentPanel;
    engine::Ref<SkillChangeListCell> selectedListCell;
    SortPullDownCategory sortPullDownValue = SortPullDownCategory::AttackDescending;
    bool isFirstValueChangeSortPullDown = true;
};

// Fields: "SettingIcon" (the equipped mark), "infoDrawer" (path of the drawer's object; the cell's
// own when absent), "nodeButton", "SemiTransWidgets": [paths].
class SkillChangeListCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "SkillChangeListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(SkillChangeListPanel* parentPanel, const SkillData& skill);
    // Only while tappable: the click sound, then the list's SelectCell.
    void OnClick() override;
    void Reflesh();
    // Opens the skill's details unless one opened here is still open.
    void DetailsButtonClick();

    // Whether the cell can be chosen now (see the choice rules of the board).
    bool isEnable() const;
    // A skill that sits in one of the board's slots.
    bool isEquipped() const;

    const SkillData& Skill() const { return skill; }
    bool IsSpSkill() const { return skill.IsExist() && skill.IsSpSkill(); }
    bool IsEmpty() const { return !skill.IsExist(); }
    bool isSelected() const;
    SkillInfoDrawer* InfoDrawer() const;
    engine::GameObject* SettingIcon() const;
    engine::GameObject* DetailsPanel() const { return detailsPanel.Get(); }

private:
    engine::GameObject* child(const std::string& path) const;

    std::string settingIconPath, infoDrawerPath, nodeButtonPath;
    std::vector<std::string> semiTransWidgetPaths;
    engine::Ref<SkillChangeListPanel> parentPanel;
    SkillData skill;
    engine::Ref<engine::GameObject> detailsPanel;
};

} // namespace kingdom
