// BattleResultExpPanel: the gains of the player's fighter, the counting one point per frame, the tap that finishes it and the close that ends the battle.
#include "ui/screens/battle_events/battle/BattleResultExpPanel.h"

#include "battle/BattleData.h"
#include "battle/BattleMember.h"
#include "core/resources/SystemTextExt.h"
#include "field/AreaController.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Runtime.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/SkillInfoDrawer.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "ui/screens/title_hud/widgets/ParamDrawer.h"

namespace kingdom {

// Fills a result panel from the player's fighter and plays its gains out over successive frames.
// Initialize looks up the battle, fighter and data once, hands parameter gains to the ParamDrawers
// and loads skill gains into the counter, which updateSkillDrawer then advances on every Update
// until the panel closes. The screen button doubles as state: while its reference is set the count
// runs normally, and once it is null isSkip is true. Both ways out, the close button and an
// Initialize without data, go through endBattle before closing.
void BattleResultExpPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "ParamDrawers", paramDrawerPaths);
    engine::Fields::Read(fields, "SkillDrawers", skillDrawerPaths);
    engine::Fields::Read(fields, "UpArrows", upArrowPaths);
    engine::Fields::Read(fields, "ScreenButton", screenButtonPath);
}

bool BattleResultExpPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built once, on the first message, and shared by all panels, so the handlers take the panel
    // as a parameter instead of capturing it. A name the table doesn't handle falls through to the
    // base class.
    static const engine::MessageTable<BattleResultExpPanel> table{
        {"ScreenButtonClick", [](BattleResultExpPanel& p, const std::any&) { p.ScreenButtonClick(); }},
        {"CloseButtonClick", [](BattleResultExpPanel& p, const std::any&) { p.CloseButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::GameObject* BattleResultExpPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

ParamDrawer* BattleResultExpPanel::GetParamDrawer(size_t index) const
{
    engine::GameObject* o = index < paramDrawerPaths.size() ? child(paramDrawerPaths[index]) : nullptr;
    return o ? o->GetComponent<ParamDrawer>() : nullptr;
}

SkillInfoDrawer* BattleResultExpPanel::GetSkillDrawer(size_t index) const
{
    engine::GameObject* o = index < skillDrawerPaths.size() ? child(skillDrawerPaths[index]) : nullptr;
    return o ? o->GetComponent<SkillInfoDrawer>() : nullptr;
}

engine::GameObject* BattleResultExpPanel::UpArrow(size_t index) const
{
    return index < upArrowPaths.size() ? child(upArrowPaths[index]) : nullptr;
}

void BattleResultExpPanel::Initialize(AreaController* areaController)
{
    addCommonParts(SystemTextExt::Text(SystemText::TitleBattleResult), true, true);
    initialize();
    // Must be stored before the data check below, since endBattle reaches the battle only through
    // this reference.
    controller = engine::Ref<AreaController>(areaController);
    screenButton = engine::Ref<engine::GameObject>(child(screenButtonPath));
    HumanData* player = playerData();
    const std::shared_ptr<BattleData> battle = areaController ? areaController->CurrentBattleData() : nullptr;
    const std::shared_ptr<BattleMember> fighter = battle && player ? battle->FindMember(player->AnimalId()) : nullptr;
    const std::shared_ptr<AnimalData> data = fighter ? fighter->Data() : nullptr;
    // One test covers every missing link: each lookup above yields null if the controller, battle,
    // player or fighter before it is null.
    if (!data) {
        // Nothing to count: the battle still has to end, or the controller would wait for good.
        endBattle();
        Close();
        return;
    }
    for (size_t i = 0; i < paramLength; ++i) {
        ParamDrawer* drawer = GetParamDrawer(i);
        if (!drawer) {
            continue;
        }
        const AnimalData::ParamCode code = AnimalData::ParamCodes[i];
        drawer->Initialize(data->GetParam(code), 0);
        const int32_t exp = ShownParamExp(*fighter, *data, *player, code);
        if (exp > 0) {
            drawer->AddExp(exp, true);
        }
        if (engine::GameObject* arrow = UpArrow(i)) {
            arrow->SetActive(exp > 0);
        }
    }
    for (size_t i = 0; i < skillLength; ++i) {
        // Slots count from 1 and indices from 0, so index 0 is slot 1 and the last index,
        // skillLength - 1, is SpSkill.
        const SkillSlot slot = static_cast<SkillSlot>(i + 1);
        const SkillData skill = data->GetActiveSkill(slot);
        const int32_t exp = ShownSkillExp(*fighter, *data, slot);
        // The counter gets a clone, so counting up changes the displayed copy and not the
        // fighter's own skill.
        counter.Set(i, skill.IsExist() ? SkillData::Clone(skill) : SkillData(), exp);
        // Skill arrows follow the parameter arrows in one list: with three parameters, skill index
        // 0 uses arrow 3 and index 5 uses arrow 8.
        if (engine::GameObject* arrow = UpArrow(paramLength + i)) {
            arrow->SetActive(exp > 0);
        }
    }
    // Runs the one pass with isFirst set, so the drawers are handled before the first Update.
    updateSkillDrawer();
}

int32_t BattleResultExpPanel::ShownParamExp(const BattleMember& fighter, const AnimalData& data, const HumanData& player,
                                            AnimalData::ParamCode code)
{
    const int32_t exp = fighter.GetParamExp(code);
    // The limit is tested on the raw gain, before any boost, so a parameter at its limit shows no
    // bar movement and no arrow.
    if (exp <= 0 || data.GetParam(code).IsLimitLevel()) {
        return 0;
    }
    return player.GetExpBoost3S(code, exp);
}

int32_t BattleResultExpPanel::ShownSkillExp(const BattleMember& fighter, const AnimalData& data, SkillSlot slot)
{
    const SkillData skill = data.GetActiveSkill(slot);
    return skill.IsExist() && !skill.IsLevelMax() ? fighter.GetSkillExp(slot) : 0;
}

void BattleResultExpPanel::Start()
{
    AbstractPanel::Start();
    playSE("se_levelup");
}

void BattleResultExpPanel::Update()
{
    AbstractPanel::Update();
    // Tested after the base Update, so a panel closed by then gets no further pass or sound.
    if (!IsClosed()) {
        updateSkillDrawer();
    }
}

void BattleResultExpPanel::updateSkillDrawer()
{
    // Drawers are looked up again by index on each pass, and the lookup may give null for a
    // missing path or object. The result is the number of rises, each of which plays one sound.
    const int rises = counter.Pass([this](size_t i) { return GetSkillDrawer(i); }, isFirst, isSkip());
    for (int i = 0; i < rises; ++i) {
        playSE("se_levelup");
    }
    isFirst = false;
}

void BattleResultExpPanel::ScreenButtonClick()
{
    if (isSkip()) {
        return;
    }
    // Parameter drawers need their own flag; the skill counter instead picks up the skip from
    // isSkip on the next pass.
    for (size_t i = 0; i < paramLength; ++i) {
        if (ParamDrawer* drawer = GetParamDrawer(i)) {
            drawer->IsSkip = true;
        }
    }
    engine::Destroy(screenButton.Get());
    // Clearing the reference is what turns isSkip on, and it makes a second tap return early.
    screenButton = engine::Ref<engine::GameObject>();
    playSE("se_ok");
}

void BattleResultExpPanel::endBattle()
{
    AreaController* c = controller.Get();
    if (!c) {
        return;
    }
    c->EndBattle();
    if (AreaRoot* root = c->Root()) {
        if (AreaMainPanel* hud = root->MainPanel()) {
            hud->UpdateLevelUp(false);
        }
    }
}

void BattleResultExpPanel::CloseButtonClick()
{
    endBattle();
    AbstractPanel::CloseButtonClick();
}

} // namespace kingdom
