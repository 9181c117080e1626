// BattleCommandSkillButton, BattleComboSkillButton: the attack menu's buttons: a skill of the fighter to queue, and a queued combo position to take back.
#pragma once

#include <cstdint>
#include <string>

#include "battle/SkillData.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractWidget.h"

namespace engine {
class UIButton;
} // namespace engine

namespace kingdom {

class BattlePanel;
class SkillInfoDrawer;

// What both buttons share: the button found by path, its enabled state, the skill and the drawer
// on the same object.
class BattleSkillButtonBase : public AbstractWidget {
public:
    // Fields: {"Button": "<path from the widget's object, empty for the object itself>"}.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    const SkillData& Skill() const { return skill; }
    engine::UIButton* Button() const;
    // False and writes ignored without a button.
    bool IsEnabled() const;
    void SetIsEnabled(bool value);
    SkillInfoDrawer* Drawer() const;
    BattlePanel* ParentPanel() const { return parentPanel.Get(); }

protected:
    // The skill into the drawer, with the battle's event flag.
    void draw();

    SkillData skill;
    engine::Ref<BattlePanel> parentPanel;

private:
    std::string buttonPath;
};

class BattleCommandSkillButton : public BattleSkillButtonBase {
public:
    std::string_view TypeName() const override { return "BattleCommandSkillButton"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Stores the parent; a missing skill leaves the rest as it was.
    void Initialize(BattlePanel* parent, const SkillData& value);
    // Queues the skill; the sound only when the model takes it.
    void OnClick();
};

class BattleComboSkillButton : public BattleSkillButtonBase {
public:
    std::string_view TypeName() const override { return "BattleComboSkillButton"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(BattlePanel* parent);
    // Empty: no skill, index -1.
    void Reset();
    void SetSkill(const SkillData& value, int32_t position);
    int32_t Index() const { return index; }
    // Takes back the shown skill.
    void ComboButtonClick();

private:
    int32_t index = -1;
};

} // namespace kingdom
