// BattleCommandSkillButton, BattleComboSkillButton: setting up, drawing and tapping the attack menu's buttons.
#include "ui/screens/battle_events/battle/BattleSkillButtons.h"

#include "battle/BattleData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "ui/screens/battle_events/battle/BattlePanel.h"
#include "ui/screens/items_shops/common/SkillInfoDrawer.h"

namespace kingdom {

void BattleSkillButtonBase::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractWidget::ReadFields(fields);
    engine::Fields::Read(fields, "Button", buttonPath);
}

// Looks the button up anew on each call. Null covers both a path that finds no child and an object
// without a UIButton, so callers check the result.
engine::UIButton* BattleSkillButtonBase::Button() const
{
    engine::GameObject* o = buttonPath.empty() ? &GetGameObject() : GetGameObject().FindChild(buttonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

bool BattleSkillButtonBase::IsEnabled() const
{
    const engine::UIButton* button = Button();
    return button && button->IsEnabled();
}

void BattleSkillButtonBase::SetIsEnabled(bool value)
{
    if (engine::UIButton* button = Button()) {
        button->SetIsEnabled(value);
    }
}

SkillInfoDrawer* BattleSkillButtonBase::Drawer() const { return GetGameObject().GetComponent<SkillInfoDrawer>(); }

void BattleSkillButtonBase::draw()
{
    // The parent is read first because the event flag comes from it. Without a parent panel the
    // skill is drawn with the flag false.
    const BattlePanel* parent = parentPanel.Get();
    if (SkillInfoDrawer* drawer = Drawer()) {
        drawer->Initialize(skill, parent && parent->IsEvent());
    }
}

bool BattleCommandSkillButton::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<BattleCommandSkillButton> table{
        {"OnClick", [](BattleCommandSkillButton& b, const std::any&) { b.OnClick(); }},
    };
    // Only names the table doesn't take go on to the base class, so a handled click is not
    // dispatched twice.
    return table.Dispatch(*this, name, argument) || AbstractWidget::HandleMessage(name, argument);
}

void BattleCommandSkillButton::Initialize(BattlePanel* parent, const SkillData& value)
{
    // Stored before the early return, so the parent is set even when the skill is missing. The
    // draw below reads the event flag from it and OnClick queues through it.
    parentPanel = parent;
    if (!value.IsExist()) {
        return;
    }
    skill = value;
    draw();
}

void BattleCommandSkillButton::OnClick()
{
    BattlePanel* parent = parentPanel.Get();
    if (parent && parent->AddComboSkillMenu(skill)) {
        playSE(skill.IsSpSkill() ? "se_spskiil" : "se_skill");
    }
}

bool BattleComboSkillButton::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<BattleComboSkillButton> table{
        {"ComboButtonClick", [](BattleComboSkillButton& b, const std::any&) { b.ComboButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractWidget::HandleMessage(name, argument);
}

void BattleComboSkillButton::Initialize(BattlePanel* parent)
{
    parentPanel = parent;
    Reset();
}

// Goes through SetSkill, so the drawer is redrawn with the missing skill and doesn't keep showing
// the one taken back.
void BattleComboSkillButton::Reset() { SetSkill(SkillData::None(), -1); }

// Unlike the command button's Initialize, this takes a missing skill too and draws it, which is
// how a position is emptied. The position is kept for ComboButtonClick to hand back to the panel.
void BattleComboSkillButton::SetSkill(const SkillData& value, int32_t position)
{
    skill = value;
    draw();
    index = position;
}

void BattleComboSkillButton::ComboButtonClick()
{
    BattlePanel* parent = parentPanel.Get();
    // After Reset the index is -1 and there is no skill. This check keeps that -1 from reaching
    // RemoveComboSkillMenu, and an empty button makes no sound.
    if (!parent || !skill.IsExist()) {
        return;
    }
    parent->RemoveComboSkillMenu(index);
    playSE("se_skillcancel");
}

} // namespace kingdom
