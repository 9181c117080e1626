// BattlePanel: the attack menu: opening and closing it, the command and combo buttons, the special skill and the CP and SP gauges.
#include "ui/screens/battle_events/battle/BattlePanel.h"

#include <algorithm>

#include "battle/BattleData.h"
#include "battle/BattleMember.h"
#include "battle/SkillData.h"
#include "field/cameras/BattleCamera.h"
#include "master/MasterSkill.h"
#include "people/being/AnimalData.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweener.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/TutorialData.h"
#include "ui/framework/controls/CutInSprite.h"
#include "ui/framework/lists/AbstractGauge.h"
#include "ui/screens/battle_events/battle/BattleSkillButtons.h"
#include "ui/screens/items_shops/common/SkillInfoDrawer.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

constexpr float cutInSeconds = 0.3f;
// Seconds between the closing of the menu on a finished combo and the call of startCombo.
constexpr float comboStartDelay = 0.4f;
constexpr float specialSkillStartDelay = 0.8f;

// Finds the object at a position in a path list and returns its component. An index out of range,
// an empty path, a missing object and a missing component all give null, so loops can run over
// positions the layout leaves out.
template <class T>
T* componentAt(const BattlePanel& panel, const std::vector<std::string>& paths, int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(paths.size()) || paths[static_cast<size_t>(index)].empty()) {
        return nullptr;
    }
    engine::GameObject* o = panel.GetGameObject().FindChild(paths[static_cast<size_t>(index)]);
    return o ? o->GetComponent<T>() : nullptr;
}

} // namespace

// ---- Parts ----

engine::UIButton* BattlePanel::SpecialSkillButton() const
{
    // The part is looked up by its path on each call and not cached. Null means that the layout
    // lacks the object or its component.
    engine::GameObject* o = child(specialSkillButtonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

SkillInfoDrawer* BattlePanel::SPSkillDrawer() const
{
    engine::GameObject* o = child(spSkillDrawerPath);
    return o ? o->GetComponent<SkillInfoDrawer>() : nullptr;
}

AbstractGauge* BattlePanel::ComboGauge() const
{
    engine::GameObject* o = child(comboGaugePath);
    return o ? o->GetComponent<AbstractGauge>() : nullptr;
}

AbstractGauge* BattlePanel::SpecialSkillGauge() const
{
    engine::GameObject* o = child(specialSkillGaugePath);
    return o ? o->GetComponent<AbstractGauge>() : nullptr;
}

BattleCommandSkillButton* BattlePanel::CommandSkillButton(int32_t index) const
{
    // Button positions count from 0 while skill slots count from 1, so index 0 stands for the
    // first slot.
    return componentAt<BattleCommandSkillButton>(*this, commandSkillButtonPaths, index);
}

BattleComboSkillButton* BattlePanel::ComboSkillButton(int32_t index) const
{
    return componentAt<BattleComboSkillButton>(*this, comboSkillButtonPaths, index);
}

engine::UILabel* BattlePanel::ComboBonusLabel(int32_t index) const
{
    return componentAt<engine::UILabel>(*this, comboBonusLabelPaths, index);
}

// ---- Opening and closing ----

void BattlePanel::showAttackMenu()
{
    BattleMember* fighter = currentAttacker();
    if (!fighter) {
        return;
    }
    // The flag is set just when the menu panel exists, since SetLockOnTarget() and clearLockOn()
    // read it. The slides and the combo window below run even without the panel.
    if (AttackMenuPanel()) {
        showingAttackMenu = true;
        for (int32_t i = 0; i < commandButtonCount; ++i) {
            if (BattleComboSkillButton* combo = ComboSkillButton(i)) {
                combo->Reset();
            }
        }
        for (int32_t i = 0; i < commandButtonCount; ++i) {
            if (engine::UILabel* bonus = ComboBonusLabel(i)) {
                // The bonus belongs to the position in the combo, not to a skill; a value of 8 at
                // the third position reads "+8%".
                bonus->SetText("+" + std::to_string(fighter->GetComboBonus(i, false)) + "%");
            }
        }
        if (engine::Tweener* fade = alphaTween(attackMenuPanelPath)) {
            fade->PlayForward();
        }
        if (BattleCamera* camera = battleCamera.Get()) {
            camera->SetCommandState();
        }
    }
    for (size_t i = 0; i < tweenPositionPaths.size(); ++i) {
        if (engine::Tweener* slide = componentAt<engine::Tweener>(*this, tweenPositionPaths, static_cast<int32_t>(i))) {
            slide->PlayForward();
        }
    }
    if (engine::GameObject* window = child(comboWindowPath)) {
        if (CutInSprite* cutIn = window->GetComponent<CutInSprite>()) {
            cutIn->StartAnimation(CutInSprite::Type::Right, cutInSeconds);
        }
    }
}

void BattlePanel::hideAttackMenu()
{
    if (AttackMenuPanel()) {
        // The flag falls before the fade has played, so a lock-on during the fade-out is already
        // refused.
        showingAttackMenu = false;
        if (engine::Tweener* fade = alphaTween(attackMenuPanelPath)) {
            fade->PlayReverse();
        }
    }
    for (size_t i = 0; i < tweenPositionPaths.size(); ++i) {
        if (engine::Tweener* slide = componentAt<engine::Tweener>(*this, tweenPositionPaths, static_cast<int32_t>(i))) {
            slide->PlayReverse();
        }
    }
    if (engine::GameObject* window = child(comboWindowPath)) {
        if (CutInSprite* cutIn = window->GetComponent<CutInSprite>()) {
            cutIn->StartAnimation(CutInSprite::Type::Left, cutInSeconds);
        }
    }
}

// ---- Buttons ----

int32_t BattlePanel::refleshSkillButton()
{
    // Fits the buttons to the current attacker and returns how many command skills can be used
    // now. AddComboSkillMenu() reads 0 as a sign that the combo cannot grow. The special skill is
    // not counted.
    BattleMember* fighter = currentAttacker();
    if (!fighter) {
        return 0;
    }
    int32_t usable = 0;
    for (int32_t i = 0; i < commandButtonCount; ++i) {
        BattleCommandSkillButton* button = CommandSkillButton(i);
        if (!button) {
            continue;
        }
        const SkillData skill = fighter->GetSkill(static_cast<SkillSlot>(i + 1));
        // A slot without a skill hides its button, whereas a skill that cannot be used now stays
        // visible but disabled. With three skills of which one is unavailable, three buttons show
        // and the result is 2.
        if (!skill.IsExist() || skill.Type() == SkillType::None) {
            button->GetGameObject().SetActive(false);
            continue;
        }
        button->GetGameObject().SetActive(true);
        button->Initialize(this, skill);
        const bool enabled = fighter->IsAvailableSkill(skill);
        button->SetIsEnabled(enabled);
        usable += enabled ? 1 : 0;
    }
    const std::shared_ptr<AnimalData> data = fighter->Data();
    if (SkillInfoDrawer* drawer = SPSkillDrawer()) {
        drawer->Initialize(data ? data->SpSkill() : SkillData::None(), IsEvent());
    }
    const bool special = fighter->IsAvailableSpSkill();
    if (engine::UIButton* button = SpecialSkillButton()) {
        button->SetIsEnabled(special);
    }
    if (special && fighter->IsPlayer()) {
        if (const std::shared_ptr<TutorialData>& tutorial = WorldData::TutorialInfo()) {
            tutorial->Panel(WorldData::PlayerData(), TutorialData::ID::AttackSP, nullptr, true);
        }
    }
    // Undoes disableSkillButton() for the combo buttons, including those without a skill.
    for (int32_t i = 0; i < commandButtonCount; ++i) {
        if (BattleComboSkillButton* combo = ComboSkillButton(i)) {
            combo->SetIsEnabled(true);
        }
    }
    return usable;
}

void BattlePanel::disableSkillButton()
{
    for (int32_t i = 0; i < commandButtonCount; ++i) {
        if (BattleCommandSkillButton* button = CommandSkillButton(i)) {
            button->SetIsEnabled(false);
        }
        if (BattleComboSkillButton* combo = ComboSkillButton(i)) {
            combo->SetIsEnabled(false);
        }
    }
    if (engine::UIButton* button = SpecialSkillButton()) {
        button->SetIsEnabled(false);
    }
}

bool BattlePanel::AddComboSkillMenu(const SkillData& skill)
{
    BattleMember* fighter = currentAttacker();
    // The fighter decides whether the skill joins the combo. On a refusal the buttons and gauges
    // stay as they were.
    if (!fighter || !fighter->AddCombo(skill)) {
        return false;
    }
    // The count already includes the new skill, so its position is one less: the third skill gives
    // 3 and goes to button 2.
    const int32_t queued = fighter->ComboCount();
    if (BattleComboSkillButton* combo = ComboSkillButton(queued - 1)) {
        combo->SetSkill(skill, queued - 1);
    }
    // A full combo, a guard skill or a lack of further usable skills ends the choice. The order
    // matters: refleshSkillButton() also redraws the buttons for the skills still available, and
    // it runs just when the first two tests fail.
    if (fighter->IsComboMax() || skill.IsGuard() || refleshSkillButton() == 0) {
        disableSkillButton();
        hideAttackMenu();
        Invoke("startCombo", comboStartDelay);
    }
    updateGauge(true);
    return true;
}

void BattlePanel::RemoveComboSkillMenu(int32_t index)
{
    BattleMember* fighter = currentAttacker();
    if (!fighter) {
        return;
    }
    // The fighter's combo changes first, so the gauges and command buttons refreshed below show
    // the state after the removal.
    fighter->RemoveCombo(index);
    // The buttons from the position up that show a skill close the gap: each takes the skill of
    // the next one that showed one, keeping its own index, and the last of them empties.
    std::vector<BattleComboSkillButton*> shown;
    for (int32_t i = std::max(index, 0); i < commandButtonCount; ++i) {
        BattleComboSkillButton* combo = ComboSkillButton(i);
        if (combo && combo->Skill().IsExist()) {
            shown.push_back(combo);
        }
    }
    // With A, B and C queued and index 1 removed, shown holds buttons 1 and 2. Button 1 takes C
    // and keeps index 1, then button 2 is reset. With one entry the loop does not run and that
    // button is just emptied.
    for (size_t i = 0; i + 1 < shown.size(); ++i) {
        shown[i]->SetSkill(shown[i + 1]->Skill(), shown[i]->Index());
    }
    if (!shown.empty()) {
        shown.back()->Reset();
    }
    updateGauge(true);
    // The removal can make skills usable again, so the buttons are evaluated anew. The count is
    // not needed, as the menu stays open.
    refleshSkillButton();
}

void BattlePanel::SpecialSkillButtonClick()
{
    BattleMember* fighter = currentAttacker();
    if (!fighter || !fighter->IsAvailableSpSkill()) {
        return;
    }
    const std::shared_ptr<AnimalData> data = fighter->Data();
    // Fighter data can be absent; the empty skill then ends the click at the check below.
    const SkillData special = data ? data->SpSkill() : SkillData::None();
    if (!special.IsExist()) {
        return;
    }
    AddComboSkillMenu(special);
    playSE("se_spskiil");
    disableSkillButton();
    hideAttackMenu();
    Invoke("startCombo", specialSkillStartDelay);
}

void BattlePanel::updateGauge(bool isAnimation)
{
    BattleMember* fighter = currentAttacker();
    if (!fighter) {
        return;
    }
    if (AbstractGauge* cp = ComboGauge()) {
        cp->SetValue(static_cast<float>(fighter->NowCP()), static_cast<float>(fighter->MaxCP()), isAnimation);
    }
    if (AbstractGauge* sp = SpecialSkillGauge()) {
        sp->SetValue(static_cast<float>(fighter->NowSP()), static_cast<float>(fighter->MaxSP()), isAnimation);
    }
    // The label shows the current CP as a bare number at once, while the gauges can move to their
    // values by animation.
    if (engine::UILabel* cpLabel = CpLabel()) {
        cpLabel->SetText(std::to_string(fighter->NowCP()));
    }
}

} // namespace kingdom
