// ISelect: the choice interface a skill picker offers its cells; SkillSelectCell: a skill cell that hands its taps to the nearest picker among its parents.
#pragma once

#include <string>
#include <vector>

#include "battle/SkillData.h"
#include "ui/framework/lists/AbstractListCell.h"

namespace engine {
class GameObject;
class UIButton;
} // namespace engine

namespace kingdom {

class SkillInfoDrawer;

// Implemented by a picker's component; the cells find it on their parents.
template <class T>
class ISelect {
public:
    virtual ~ISelect() = default;
    // A cell was tapped; true when the tap was taken.
    virtual bool Select(const T& data) = 0;
    // The cell's details button; true when the request was taken.
    virtual bool DetailsButton(const T& data) = 0;
    // The current choice.
    virtual T SelectedData() const = 0;
};

// Fields: "infoDrawer" (path of the drawer's object; the cell's own when absent), "nodeButton",
// "detailsButton", "SettingIcon", "SemiTransWidgets": [paths].
class SkillSelectCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "SkillSelectCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Shows the skill (and binds the two buttons); without one every child of the cell is hidden.
    void Set(const SkillData& skill);
    virtual bool isEnable() const { return true; }

    const SkillData& Skill() const { return skill; }
    void SetSkill(const SkillData& value) { skill = value; }
    bool IsSpSkill() const { return skill.IsExist() && skill.IsSpSkill(); }
    bool IsEmpty() const { return !skill.IsExist(); }
    // A picker exists and the skill sits in a slot.
    bool isEquipped();
    // The picker on the nearest parent, looked up once.
    ISelect<SkillData>* selectNode();

    SkillInfoDrawer* InfoDrawer() const;
    engine::UIButton* NodeButton() const;
    engine::UIButton* DetailsButtonWidget() const;
    engine::GameObject* SettingIcon() const;

    void nodeButtonClick();
    void detailsButtonClick();

protected:
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;

    std::string infoDrawerPath, nodeButtonPath, detailsButtonPath, settingIconPath;
    std::vector<std::string> semiTransWidgetPaths;
    ISelect<SkillData>* _selectNode = nullptr;
    bool selectNodeLooked = false;
    SkillData skill;
};

} // namespace kingdom
