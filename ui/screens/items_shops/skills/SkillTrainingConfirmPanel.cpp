// SkillTrainingConfirmPanel: the medal count and its preview, the number input, the training request and its effect; the root's opener.
#include "ui/screens/items_shops/skills/SkillTrainingConfirmPanel.h"

#include <algorithm>
#include <cmath>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "core/util/WidgetUtility.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "server/user/User.h"
#include "server/user/UserItem.h"
#include "server/user/UserSkillTrainingRequest.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "ui/screens/items_shops/common/SkillUtility.h"
#include "ui/screens/title_hud/dialogs/NumInputPanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Lets the player choose how many medals to spend on one skill, previews the gain and sends the
// training. The number num is the shared state: Initialize registers redraw as its listener, and
// the number input writes it through SetNum. The skill itself is not stored but asked from
// selectNode each time, so that list must outlive this panel. After a click on the training button
// the path runs through the server request to resultEffect, which picks the effect, and ends in
// effectFinished, which runs the callback and closes.
void SkillTrainingConfirmPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "skillInfo", skillInfoPath);
    engine::Fields::Read(fields, "change1Obj", change1Path);
    engine::Fields::Read(fields, "change2Obj", change2Path);
    engine::Fields::Read(fields, "change3Obj", change3Path);
    engine::Fields::Read(fields, "numOfUseObj", numOfUsePath);
    engine::Fields::Read(fields, "heldCountObj", heldCountPath);
    engine::Fields::Read(fields, "remainingCountObj", remainingCountPath);
    engine::Fields::Read(fields, "closeFooterButton", closeFooterPath);
    engine::Fields::Read(fields, "traningFooterButton", trainingFooterPath);
    engine::Fields::Read(fields, "numInputButton", numInputButtonPath);
    engine::Fields::Read(fields, "numInputButtonObj", numInputButtonObjPath);
}

// An empty path yields null without a search, and part passes that null on, so callers test one
// pointer whether the path, the object or the component is missing.
engine::GameObject* SkillTrainingConfirmPanel::object(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

template <class T>
T* SkillTrainingConfirmPanel::part(const std::string& path) const
{
    engine::GameObject* o = object(path);
    return o ? o->GetComponent<T>() : nullptr;
}

FooterButton* SkillTrainingConfirmPanel::CloseFooterButton() const { return part<FooterButton>(closeFooterPath); }
FooterButton* SkillTrainingConfirmPanel::TrainingFooterButton() const { return part<FooterButton>(trainingFooterPath); }
engine::GameObject* SkillTrainingConfirmPanel::NumInputButtonObj() const { return object(numInputButtonObjPath); }

void SkillTrainingConfirmPanel::setLabel(const std::string& path, const std::string& text) const
{
    if (engine::UILabel* label = part<engine::UILabel>(path)) {
        label->SetText(text);
    }
}

// Everything is checked before anything is stored. When the panel closes early the callback has
// not been taken over, so the caller's function is not run.
void SkillTrainingConfirmPanel::Initialize(HumanData* hd, ISelect<SkillData>* node, std::function<void()> done)
{
    initialize();
    const bool complete = part<SkillSelectCell>(skillInfoPath) && part<engine::UILabel>(change1Path) &&
                          part<engine::UILabel>(change2Path) && part<engine::UILabel>(change3Path) &&
                          part<engine::UILabel>(numOfUsePath) && part<engine::UILabel>(heldCountPath) &&
                          part<engine::UILabel>(remainingCountPath) && CloseFooterButton() && TrainingFooterButton() &&
                          part<engine::UIButton>(numInputButtonPath) && NumInputButtonObj();
    if (!complete || !hd || !node) {
        Close();
        return;
    }
    // These must be set before num gets its listener, because redraw reads the skill through
    // selectNode.
    target = hd;
    selectNode = node;
    callback = std::move(done);
    // One medal is chosen at the start if there is one to spend: with 5 held, the labels show 1
    // used and 4 remaining. With none held the number is 0, for which redraw disables the training
    // button.
    num.SetDirectValue(trainingMedalsHeldCount() > 0 ? 1 : 0);
    num.Add(ActionPropaty<int32_t>::ListenerType::Bind(this, &SkillTrainingConfirmPanel::redraw), true);
    // The handlers capture a Ref instead of this and test it on each click, so they do nothing
    // once the Ref no longer yields the panel.
    const engine::Ref<SkillTrainingConfirmPanel> self(this);
    CloseFooterButton()->SetButtonEvent(this, [self] {
        if (SkillTrainingConfirmPanel* p = self.Get()) {
            p->CloseButtonClick();
        }
    });
    TrainingFooterButton()->SetButtonEvent(this, [self] {
        if (SkillTrainingConfirmPanel* p = self.Get()) {
            p->decisionButtonClick();
        }
    });
    WidgetUtility::SetButtonEvent(part<engine::UIButton>(numInputButtonPath), [self] {
        if (SkillTrainingConfirmPanel* p = self.Get()) {
            p->numInputButtonClick();
        }
    });
    // With no medals there is no number to choose, so the object around the input button is
    // hidden.
    NumInputButtonObj()->SetActive(trainingMedalsHeldCount() > 0);
}

// The number button is found through the panel's own object, so its handler is removed before the
// base class does its part of the teardown.
void SkillTrainingConfirmPanel::OnDestroy()
{
    WidgetUtility::SetButtonEvent(part<engine::UIButton>(numInputButtonPath), nullptr);
    AbstractPanel::OnDestroy();
}

// Asks the list anew on each call, so the answer follows the list's current data. Code that needs
// the state before the training has to take its own copy, as decisionButtonClick does.
SkillData SkillTrainingConfirmPanel::SelectedSkill() const
{
    return selectNode ? selectNode->SelectedData() : SkillData::None();
}

// The zero for a missing row is a signal to both users: maxMedal returns before it divides, and
// GetGrowSkill adds nothing.
float SkillTrainingConfirmPanel::itemExp()
{
    const MasterItem* row = Master::GetItemRecord(trainingMedalId);
    return row ? row->EffectValue2() : 0.0f;
}

// Adds the citizen's count to every matching row of the account's store: a bag with 0 and two rows
// of 3 and 4 give 7. A missing player or store counts as 0. The sum is made anew on each call.
int32_t SkillTrainingConfirmPanel::trainingMedalsHeldCount() const
{
    const HumanData* player = WorldData::PlayerData();
    int32_t held = player ? player->CountItem(trainingMedalId) : 0;
    // The medal is a paid item: the account's item store holds it, not the bag.
    if (const User::ItemList& store = User::Item()) {
        for (const std::shared_ptr<UserItem>& row : *store) {
            if (row && row->ItemId() == trainingMedalId) {
                held += row->Count();
            }
        }
    }
    return held;
}

int32_t SkillTrainingConfirmPanel::maxMedal() const
{
    const int32_t m = static_cast<int32_t>(itemExp());
    // The cast drops fractions, so experience below 1 per medal also ends here and cannot cause a
    // division by zero.
    if (m <= 0) {
        return 0;
    }
    const SkillData skill = SelectedSkill();
    const int64_t top = Master::GetExpFromLevel(skill.ExpId(), skill.LevelMax());
    // Rounds up, so that a partly needed medal counts as a whole one. With 750 experience to go
    // and 100 per medal, (750 + 99) / 100 gives 8; with exactly 800 it is still 8. A skill already
    // past the top would give a negative number, which becomes 0.
    const int64_t medals = std::max<int64_t>(0, (top - skill.Exp() + m - 1) / m);
    return static_cast<int32_t>(std::min<int64_t>(medals, trainingMedalsHeldCount()));
}

// Works on a clone so that the preview leaves the list's skill as it is. The total is rounded down
// once, after the multiplication: 3 medals of 2.5 give 7.5 and add 7, not 6. With no medals chosen
// the result equals the current skill.
SkillData SkillTrainingConfirmPanel::GetGrowSkill() const
{
    SkillData grown = SkillData::Clone(SelectedSkill());
    const float exp = itemExp();
    if (exp != 0.0f && num.Value() > 0) {
        // A preview: the top level's achievement waits for the server's answer.
        grown.AddExp(static_cast<int32_t>(std::floor(calcAddExp(num.Value(), exp))), false);
    }
    return grown;
}

std::string SkillTrainingConfirmPanel::changeLevelText(const SkillData& now, const SkillData& after) const
{
    return StringExt::FormatText(SystemTextExt::Text(SystemText::WeaponFusionLevelFormat),
                                 {std::to_string(now.Level()), std::to_string(after.Level())});
}

std::string SkillTrainingConfirmPanel::changeExpText(const SkillData& now, const SkillData& after) const
{
    return StringExt::FormatText(SystemTextExt::Text(SystemText::ChangeExpFormat),
                                 {std::to_string(now.Exp()), std::to_string(after.Exp())});
}

// A missing effect text becomes an empty string instead of being left out, so the two values keep
// their places in the format.
std::string SkillTrainingConfirmPanel::changeValue(const SkillData& now, const SkillData& after) const
{
    return StringExt::FormatText(SystemTextExt::Text(SystemText::ChangeValueFormat),
                                 {SkillTypeExt::GetEffectValueText(now.Type()).value_or(""),
                                  UiUtility::Skill().PowerValueText(now), UiUtility::Skill().PowerValueText(after)});
}

// Runs as num's listener. The passed value only decides the training button; the preview and the
// counts read num itself, directly or through GetGrowSkill and trainingMedalsRemainingCount.
void SkillTrainingConfirmPanel::redraw(int32_t value)
{
    const SkillData now = SelectedSkill();
    const SkillData after = GetGrowSkill();
    if (SkillSelectCell* info = part<SkillSelectCell>(skillInfoPath)) {
        info->Set(now);
    }
    setLabel(change1Path, changeLevelText(now, after));
    setLabel(change2Path, changeExpText(now, after));
    setLabel(change3Path, changeValue(now, after));
    setLabel(numOfUsePath, std::to_string(num.Value()));
    setLabel(heldCountPath, std::to_string(trainingMedalsHeldCount()));
    setLabel(remainingCountPath, std::to_string(trainingMedalsRemainingCount()));
    if (FooterButton* train = TrainingFooterButton()) {
        train->SetEnable(value > 0);
    }
}

// The number comes back through SetNum, so the labels are updated by num's listener and need no
// call here.
void SkillTrainingConfirmPanel::numInputButtonClick()
{
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    const engine::Ref<SkillTrainingConfirmPanel> self(this);
    root->AddNumInputPanel(NumInputPanel::Mode::SkillTraining, trainingMedalsHeldCount(), num.Value(), maxMedal(), 0.0f,
                           0, nullptr, [self](int32_t value) {
                               if (SkillTrainingConfirmPanel* p = self.Get()) {
                                   p->SetNum(value);
                               }
                           });
}

// Both footer buttons are disabled before the request goes out and are not enabled again here,
// since a failed answer closes the panel at once and a successful one closes it after the effect.
void SkillTrainingConfirmPanel::decisionButtonClick()
{
    if (FooterButton* close = CloseFooterButton()) {
        close->SetEnable(false);
    }
    if (FooterButton* train = TrainingFooterButton()) {
        train->SetEnable(false);
    }
    // The copy is taken before the request, because resultEffect needs the old level and the list
    // may show the trained skill by then.
    const SkillData oldSkill = SkillData::Clone(SelectedSkill());
    const engine::Ref<SkillTrainingConfirmPanel> self(this);
    UserSkillTrainingRequest::SkillTraining(oldSkill.SkillId(), num.Value(), [self, oldSkill](bool ok) {
        SkillTrainingConfirmPanel* p = self.Get();
        if (!p) {
            return;
        }
        if (!ok) {
            // A failure closes without running the callback, so the list below keeps its chosen
            // skill.
            p->Close();
            return;
        }
        p->resultEffect(oldSkill);
    });
}

// Looks up the trained skill by its id in the target's skills and compares it with the copy from
// before: level 4 to 5 plays the level-up effect, while more experience within level 4 plays the
// plain one. A skill that is not found also gets the plain effect.
void SkillTrainingConfirmPanel::resultEffect(const SkillData& oldSkill)
{
    SkillData trained;
    if (target) {
        for (const SkillData& skill : target->Skills().value_or(std::vector<SkillData>{})) {
            if (skill.SkillId() == oldSkill.SkillId()) {
                trained = skill;
                break;
            }
        }
    }
    // The preview never completes the top level's achievement; the server's answer does.
    if (trained.IsExist() && target && target->IsPlayer() && !oldSkill.IsLevelMax() && trained.IsLevelMax()) {
        // Reached only when this training takes the player's skill from below the top level to the
        // top.
        if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
            achievement->SetComplete(AchievementData::Kind::SkillLv_Max);
        }
    }
    AbstractRoot* root = Root();
    if (!root) {
        // Without a root no effect can be shown, so the last step is called directly; otherwise
        // the callback and Close would be lost.
        effectFinished();
        return;
    }
    const engine::Ref<SkillTrainingConfirmPanel> self(this);
    auto animation = [self] {
        if (SkillTrainingConfirmPanel* p = self.Get()) {
            p->effectAnimationFinished();
        }
    };
    auto finished = [self] {
        if (SkillTrainingConfirmPanel* p = self.Get()) {
            p->effectFinished();
        }
    };
    if (trained.IsExist() && trained.Level() != oldSkill.Level()) {
        playSE("se_weaponlevelup");
        root->AddSlideInParticleEffectPanel(AbstractRoot::SlideInParticleEffectType::SkillLevelUp, animation, finished,
                                            false);
    } else {
        playSE("se_weaponfinish");
        root->AddSlideInEffectPanel(AbstractRoot::SlideInEffectType::SkillTraining, animation, finished, false);
    }
}

// The callback is moved out and the member cleared before it runs, as a moved-from std::function
// need not be empty. A second call therefore only closes. It runs before Close, while this panel
// is still open.
void SkillTrainingConfirmPanel::effectFinished()
{
    if (std::function<void()> done = std::move(callback)) {
        callback = nullptr;
        done();
    }
    Close();
}

// The list is passed as a plain pointer that the panel keeps, so it must stay alive until the
// panel is gone.
engine::GameObject* AbstractRoot::AddTrainingMedalConfirmPanel(HumanData* hd, ISelect<SkillData>* select,
                                                               std::function<void()> callback)
{
    return AddPlainPanel<SkillTrainingConfirmPanel>("SkillTrainingConfirmPanel", hd, select, std::move(callback));
}

} // namespace kingdom
