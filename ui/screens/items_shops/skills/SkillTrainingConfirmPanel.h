// SkillTrainingConfirmPanel: the count of training medals for the chosen skill, the preview of its level, experience and effect value, and the training sent to the game server.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "battle/SkillData.h"
#include "platform/engine/Object.h"
#include "ui/framework/observables/ActionPropaty.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/screens/items_shops/skills/SkillSelectCell.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
} // namespace engine

namespace kingdom {

class FooterButton;
class HumanData;

// Fields: those of AbstractPanel and "skillInfo", "change1Obj", "change2Obj", "change3Obj",
// "numOfUseObj", "heldCountObj", "remainingCountObj", "closeFooterButton", "traningFooterButton",
// "numInputButton", "numInputButtonObj" (paths from the panel's object; all required).
class SkillTrainingConfirmPanel : public AbstractPanel {
public:
    static constexpr uint32_t trainingMedalId = 3201;

    std::string_view TypeName() const override { return "SkillTrainingConfirmPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Closes at once without its widgets, the citizen or the list.
    void Initialize(HumanData* hd, ISelect<SkillData>* selectNode, std::function<void()> callback);

    // ---- Derived values ----
    SkillData SelectedSkill() const;
    // The experience one medal gives: the medal row's second effect value, 0 without a row.
    static float itemExp();
    int32_t trainingMedalsHeldCount() const;
    int32_t trainingMedalsRemainingCount() const { return trainingMedalsHeldCount() - num.Value(); }
    // The medals that reach the top level, counted with whole experience per medal, at most held.
    int32_t maxMedal() const;
    // The chosen skill with the experience of the medals to spend added (the preview).
    SkillData GetGrowSkill() const;
    static float calcAddExp(int32_t count, float exp) { return static_cast<float>(count) * exp; }
    std::string changeLevelText(const SkillData& now, const SkillData& after) const;
    std::string changeExpText(const SkillData& now, const SkillData& after) const;
    std::string changeValue(const SkillData& now, const SkillData& after) const;

    int32_t Num() const { return num.Value(); }
    void SetNum(int32_t value) { num.SetValue(value); }

    void numInputButtonClick();
    void decisionButtonClick();
    void resultEffect(const SkillData& oldSkill);
    void effectAnimationFinished() {}
    void effectFinished();

    FooterButton* CloseFooterButton() const;
    FooterButton* TrainingFooterButton() const;
    engine::GameObject* NumInputButtonObj() const;

protected:
    void OnDestroy() override;

private:
    template <class T>
    T* part(const std::string& path) const;
    engine::GameObject* object(const std::string& path) const;
    void redraw(int32_t value);
    void setLabel(const std::string& path, const std::string& text) const;

    std::string skillInfoPath, change1Path, change2Path, change3Path, numOfUsePath, heldCountPath, remainingCountPath;
    std::string closeFooterPath, trainingFooterPath, numInputButtonPath, numInputButtonObjPath;
    ActionPropaty<int32_t> num{0};
    HumanData* target = nullptr;
    // The list below, which stays open while this panel is on top.
    ISelect<SkillData>* selectNode = nullptr;
    std::function<void()> callback;
};

} // namespace kingdom
