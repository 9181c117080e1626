// BattleResultExpPanel: after a won field battle, the experience the player's character gained in its parameters and skills, counted up bar by bar; closing ends the battle for the area controller.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/SkillData.h"
#include "people/being/AnimalData.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/screens/battle_events/battle/ResultSkillCounter.h"

namespace engine {
class GameObject;
} // namespace engine

namespace kingdom {

class AreaController;
class BattleMember;
class HumanData;
class ParamDrawer;
class SkillInfoDrawer;

class BattleResultExpPanel : public AbstractPanel {
public:
    static constexpr size_t paramLength = AnimalData::ParamCodes.size();
    static constexpr size_t skillLength = static_cast<size_t>(SkillSlot::SpSkill);

    std::string_view TypeName() const override { return "BattleResultExpPanel"; }
    // Fields (paths from the panel's object): "ParamDrawers" [3, in parameter order],
    // "SkillDrawers" [6, slots 1 to 6], "UpArrows" [9: the parameters', then the skills'],
    // "ScreenButton".
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Counts the gains of the player's fighter in the controller's battle; without that battle or
    // fighter the panel closes at once and the battle ends as the close button ends it.
    void Initialize(AreaController* controller);
    // The full-screen tap: every count finishes at once (nothing when already skipping).
    void ScreenButtonClick();
    // Ends the battle on the controller, refreshes the HUD's level-up display, then closes.
    void CloseButtonClick() override;

    // The experience the result counts for the player's fighter: in a parameter, its gain boosted
    // for the player (0 at the level's limit); in the skill of a slot (0 for an empty slot or a skill
    // at its top level).
    static int32_t ShownParamExp(const BattleMember& fighter, const AnimalData& data, const HumanData& player,
                                 AnimalData::ParamCode code);
    static int32_t ShownSkillExp(const BattleMember& fighter, const AnimalData& data, SkillSlot slot);

    bool isSkip() const { return ScreenButton() == nullptr; }
    ParamDrawer* GetParamDrawer(size_t index) const;
    SkillInfoDrawer* GetSkillDrawer(size_t index) const;
    engine::GameObject* UpArrow(size_t index) const;
    engine::GameObject* ScreenButton() const { return screenButton.Get(); }
    // The copy of slot index + 1 being counted (empty for a slot without skill) and its gain left.
    const SkillData& CountedSkill(size_t index) const { return counter.Skill(index); }
    int32_t SkillExpLeft(size_t index) const { return counter.ExpLeft(index); }

protected:
    void Start() override;
    void Update() override;

private:
    engine::GameObject* child(const std::string& path) const;
    void updateSkillDrawer();
    // Ends the battle on the controller and the HUD's level-up display.
    void endBattle();

    bool isFirst = true;
    engine::Ref<AreaController> controller;
    ResultSkillCounter counter;
    engine::Ref<engine::GameObject> screenButton;

    std::vector<std::string> paramDrawerPaths;
    std::vector<std::string> skillDrawerPaths;
    std::vector<std::string> upArrowPaths;
    std::string screenButtonPath;
};

} // namespace kingdom
