// DungeonResultExpPanel: the player's gathered parameter and skill experience of the run, the count-up one point a frame, the tap that finishes it, and the slide to the next result screen.
#include "ui/screens/battle_events/dungeon/DungeonResultExpPanel.h"

#include "battle/DungeonData.h"
#include "battle/PartyManager.h"
#include "core/resources/SystemTextExt.h"
#include "field/DungeonController.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/dungeon/DungeonRoot.h"
#include "ui/screens/items_shops/common/SkillInfoDrawer.h"
#include "ui/screens/title_hud/widgets/ParamDrawer.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows what the run's party member gathered and counts it up. Initialize() reads the run and
// hands the gains to the parameter drawers and the skill counter; Start() clears isFirst, after
// which Update() runs a skill pass each frame until the panel closes. The reference to the screen
// button doubles as the skip state: once it is gone, isSkip() holds and the next pass finishes the
// skills. NextButtonClick() opens the following screen and slides this one out, and the end of
// that slide closes it.
void DungeonResultExpPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "DungeonNameLabel", dungeonNamePath);
    engine::Fields::Read(fields, "ParamDrawers", paramDrawerPaths);
    engine::Fields::Read(fields, "SkillDrawers", skillDrawerPaths);
    engine::Fields::Read(fields, "UpArrows", upArrowPaths);
    engine::Fields::Read(fields, "ScreenButton", screenButtonPath);
}

bool DungeonResultExpPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    using P = DungeonResultExpPanel;
    // Built on the first message and shared by all panels of this type, which is why the handlers
    // take the panel as a parameter instead of capturing it. A name not found here goes on to
    // AbstractPanel.
    static const engine::MessageTable<P> table{
        {"ScreenButtonClick", [](P& p, const std::any&) { p.ScreenButtonClick(); }},
        {"NextButtonClick", [](P& p, const std::any&) { p.NextButtonClick(); }},
        {"TweenFinished", [](P& p, const std::any&) { p.TweenFinished(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

void DungeonResultExpPanel::addMaskCollider() { addMaskColliderBlack(nullptr); }

// An empty path gives null, so a field left out of the data reads as a missing part, and callers
// have to check the result.
engine::GameObject* DungeonResultExpPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

ParamDrawer* DungeonResultExpPanel::GetParamDrawer(size_t index) const
{
    engine::GameObject* o = index < paramDrawerPaths.size() ? child(paramDrawerPaths[index]) : nullptr;
    return o ? o->GetComponent<ParamDrawer>() : nullptr;
}

SkillInfoDrawer* DungeonResultExpPanel::GetSkillDrawer(size_t index) const
{
    engine::GameObject* o = index < skillDrawerPaths.size() ? child(skillDrawerPaths[index]) : nullptr;
    return o ? o->GetComponent<SkillInfoDrawer>() : nullptr;
}

engine::GameObject* DungeonResultExpPanel::UpArrow(size_t index) const
{
    return index < upArrowPaths.size() ? child(upArrowPaths[index]) : nullptr;
}

engine::UILabel* DungeonResultExpPanel::DungeonNameLabel() const
{
    engine::GameObject* o = child(dungeonNamePath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

std::string DungeonResultExpPanel::RunDungeonName()
{
    const DungeonController* c = DungeonController::Instance();
    const DungeonData* dd = c ? c->DungeonData() : nullptr;
    return dd ? dd->DungeonName() : std::string();
}

// With 10 collected by a child at 50 of 200 in a parent party, the amount becomes 20 and
// GetExpBoost3S then works on the 20. At 200 of 200 the doubling is left out, but the 10 still
// goes through the boost. Zero or a negative amount comes back unchanged.
int32_t DungeonResultExpPanel::ParamGain(const HumanData& player, AnimalData::ParamCode code, const AnimalData::Param& param,
                                         int32_t collected, bool isParentParty)
{
    if (collected <= 0) {
        return collected;
    }
    if (param.IsLimitLevel()) {
        return 0;
    }
    int32_t exp = collected;
    if (param.Now < param.Max && player.IsChild() && isParentParty) {
        exp *= 2;
    }
    return player.GetExpBoost3S(code, exp);
}

void DungeonResultExpPanel::Initialize()
{
    addCommonParts(SystemTextExt::Text(SystemText::DungeonResult), true, true);
    initialize();
    // Must be resolved before the first updateSkillDrawer(), because a null reference means the
    // count is skipped.
    screenButton = engine::Ref<engine::GameObject>(child(screenButtonPath));
    const HumanData* player = playerData();
    const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys();
    // A party is found only when there is a player, so a non-null party also vouches for the
    // player pointer used below.
    const std::shared_ptr<PartyManager::PartyData> party = player && parties ? parties->Find(player->ManId()) : nullptr;
    if (engine::UILabel* label = DungeonNameLabel()) {
        label->SetText(RunDungeonName());
    }
    const PartyManager::PartyData::PartyMember* me = party ? party->FindMember(player->ManId()) : nullptr;
    const std::shared_ptr<AnimalData> data = me ? me->GetAnimal() : nullptr;
    if (!data) {
        // Without a run or a member's data the drawers are still drawn once, from the counter's
        // untouched state.
        updateSkillDrawer();
        return;
    }
    const bool parentParty = party->IsParentParty(player->ManId());
    for (size_t i = 0; i < paramLength; ++i) {
        ParamDrawer* drawer = GetParamDrawer(i);
        if (!drawer) {
            continue;
        }
        const AnimalData::ParamCode code = AnimalData::ParamCodes[i];
        const AnimalData::Param param = data->GetParam(code);
        // The drawer gets its starting value even when nothing was gained; AddExp, which starts
        // the count, follows only for a positive gain.
        drawer->Initialize(param, 0);
        const int32_t exp = ParamGain(*player, code, param, me->GetRewardExp(static_cast<int32_t>(code)), parentParty);
        if (exp > 0) {
            drawer->AddExp(exp, true);
        }
        if (engine::GameObject* arrow = UpArrow(i)) {
            arrow->SetActive(exp > 0);
        }
    }
    for (size_t i = 0; i < skillLength; ++i) {
        // Slots are numbered from 1 and the counter from 0, so index 0 stands for slot 1.
        const SkillSlot slot = static_cast<SkillSlot>(i + 1);
        const SkillData skill = me->GetActiveSkill(slot);
        int32_t exp = 0;
        if (skill.IsExist()) {
            exp = skill.IsLevelMax() ? 0 : me->GetRewardSkillExp(slot);
        }
        // The counter raises its skill as it counts, so it gets a clone and the member's skill
        // stays as it was. An empty slot is set too, with a blank skill and nothing to count.
        counter.Set(i, skill.IsExist() ? SkillData::Clone(skill) : SkillData(), exp);
        // Skill arrows follow the parameter arrows in one list: with three parameters, the first
        // skill uses arrow 3.
        if (engine::GameObject* arrow = UpArrow(paramLength + i)) {
            arrow->SetActive(exp > 0);
        }
    }
    updateSkillDrawer();
}

void DungeonResultExpPanel::Start()
{
    AbstractPanel::Start();
    updateSkillDrawer();
    playSE("se_levelup");
    // Cleared last, so the pass above still runs as a first one and the counting is left to
    // Update().
    isFirst = false;
}

void DungeonResultExpPanel::Update()
{
    AbstractPanel::Update();
    if (!IsClosed() && !isFirst) {
        updateSkillDrawer();
    }
}

void DungeonResultExpPanel::updateSkillDrawer()
{
    // The result is the number of skills that rose in this pass; two rising together play the
    // sound twice.
    const int rises = counter.Pass([this](size_t i) { return GetSkillDrawer(i); }, isFirst, isSkip());
    for (int i = 0; i < rises; ++i) {
        playSE("se_levelup");
    }
}

void DungeonResultExpPanel::ScreenButtonClick()
{
    if (isSkip()) {
        return;
    }
    for (size_t i = 0; i < paramLength; ++i) {
        // Parameter drawers animate by themselves and need the flag; the skills need none, since
        // the next pass asks isSkip().
        if (ParamDrawer* drawer = GetParamDrawer(i)) {
            drawer->IsSkip = true;
        }
    }
    engine::Destroy(screenButton.Get());
    // Clearing the reference makes isSkip() true at once, whenever the object itself goes, so a
    // second tap returns early.
    screenButton = engine::Ref<engine::GameObject>();
    playSE("se_ok");
}

void DungeonResultExpPanel::NextButtonClick()
{
    const HumanData* player = playerData();
    const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys();
    // No player, no party manager and an empty reward list all lead to the point screen.
    const std::optional<std::vector<RewardData>> rewards =
        player && parties ? parties->Rewards(player->ManId()) : std::nullopt;
    if (DungeonRoot* root = DungeonRoot::FindDungeonRoot()) {
        if (rewards && !rewards->empty()) {
            root->AddResultRewardPanel();
        } else {
            root->AddResultPointPanel();
        }
    }
    Hide();
    playSE("se_ok");
}

void DungeonResultExpPanel::Show() { slide.Show(GetGameObject()); }

void DungeonResultExpPanel::Hide()
{
    slide.Hide(GetGameObject());
    // Marks the slide as the closing one; without it TweenFinished() would take its end for that
    // of the slide in and leave the panel open.
    isHide = true;
    if (!slide.Tween(GetGameObject())) {
        Close(); // nothing to slide: gone at once
    }
}

void DungeonResultExpPanel::TweenFinished()
{
    if (isHide) {
        Close();
    }
}

} // namespace kingdom
