// DungeonResultExpPanel: the first result screen of a dungeon run: the experience the player gathered for each parameter and each equipped skill, counted up; next leads to the rewards or the points.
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
#include "ui/screens/battle_events/dungeon/DungeonResultSlide.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace kingdom {

class ParamDrawer;
class SkillInfoDrawer;

// Fields (paths from the panel's object): those of AbstractPanel and "DungeonNameLabel",
// "ParamDrawers" [3, in parameter order], "SkillDrawers" [6, slots 1 to 6], "UpArrows" [9: the
// parameters', then the skills'], "ScreenButton". The slide is the TweenPosition on the panel's
// object, whose finish calls "TweenFinished". The screen shows the gains; it applies none.
class DungeonResultExpPanel : public AbstractPanel {
public:
    static constexpr size_t paramLength = AnimalData::ParamCodes.size();
    static constexpr size_t skillLength = static_cast<size_t>(SkillSlot::SpSkill);

    std::string_view TypeName() const override { return "DungeonResultExpPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;
    void addMaskCollider() override;

    void Initialize();
    void Show();
    void Hide();
    void TweenFinished();
    // Every count finishes at once (nothing once skipped).
    void ScreenButtonClick();
    // The rewards when the player gathered any, else the points; this panel slides out.
    void NextButtonClick();

    // The gain shown for a parameter: none at the top level; doubled below the maximum for a child
    // travelling with a parent or child; then the talent bonus.
    static int32_t ParamGain(const HumanData& player, AnimalData::ParamCode code, const AnimalData::Param& param,
                             int32_t collected, bool isParentParty);

    // The name of the run's dungeon; empty without a run.
    static std::string RunDungeonName();

    bool isSkip() const { return screenButton.Get() == nullptr; }
    bool IsHide() const { return isHide; }
    ParamDrawer* GetParamDrawer(size_t index) const;
    SkillInfoDrawer* GetSkillDrawer(size_t index) const;
    engine::GameObject* UpArrow(size_t index) const;
    engine::UILabel* DungeonNameLabel() const;
    const SkillData& CountedSkill(size_t index) const { return counter.Skill(index); }
    int32_t SkillExpLeft(size_t index) const { return counter.ExpLeft(index); }

protected:
    void Start() override;
    void Update() override;

private:
    engine::GameObject* child(const std::string& path) const;
    void updateSkillDrawer();

    bool isFirst = true;
    bool isHide = false;
    DungeonResultSlide slide;
    ResultSkillCounter counter;
    engine::Ref<engine::GameObject> screenButton;

    std::string dungeonNamePath;
    std::vector<std::string> paramDrawerPaths;
    std::vector<std::string> skillDrawerPaths;
    std::vector<std::string> upArrowPaths;
    std::string screenButtonPath;
};

} // namespace kingdom
