// BattleStatusDrawer: a fighter's status plate on the battle screen: name, HP and SP gauges with a trailing damage bar, amulet, weakness, defence and leading marks; tracking plates follow their fighter's model.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/BattleStatusPlate.h"
#include "battle/SkillData.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractWidget.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
} // namespace engine

namespace kingdom {

class AbstractGauge;
class BattleMember;
class BattlePanel;
class ItemInfoDrawer;
enum class SkillAttribute : int32_t;

class BattleStatusDrawer : public AbstractWidget, public BattleStatusPlate {
public:
    static constexpr int32_t NameLabelMaxWidth = 240;
    static constexpr int32_t NameLabelMinWidth = 160;
    static constexpr float damageDelayTimeMax = 0.8f;

    std::string_view TypeName() const override { return "BattleStatusDrawer"; }
    // Fields (paths from the plate's object): "BackGround", "ForeGround", "NameLabel", "HpLabel",
    // "HpGauge", "HpDamageGauge", "SpGauge", "AmuletInfo", "AmuletInfoObject", "NameWindowSprite",
    // "MarkLeadingObject", "WeaknessObject", "WeaknessIcon", "WeaknessLabel", "MarkDefense".
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Binds the plate to the fighter and draws it once without animation.
    void Initialize(BattlePanel* rootBattlePanel, BattleMember* target, bool isTraceTarget);
    engine::Object& PlateObject() override { return *this; }
    void HideWeakness() override;
    void ShowWeakness(SkillAttribute attribute) override;
    // The empty skill hides the mark.
    void ShowDefenseMark(const SkillData& skillData) override;
    void SetEnabledNamePlateForeGround(bool enabled);
    // The plate is tapped: the fighter is locked on.
    void OnClick();
    void StatusButtonClick() {}

    BattleMember* Target() const { return target.get(); }
    bool IsTraceTarget() const { return isTraceTarget; }
    SkillAttribute CurrentWeakness() const { return currentWeakness; }
    float DamageDelayTime() const { return damageDelayTime; }
    engine::UILabel* NameLabel() const;
    engine::UILabel* HpLabel() const;
    engine::UILabel* WeaknessLabel() const;
    engine::UISprite* NameWindowSprite() const;
    engine::UISprite* WeaknessIcon() const;
    engine::UISprite* MarkDefense() const;
    engine::UISprite* ForeGround() const;
    AbstractGauge* HpGauge() const;
    AbstractGauge* HpDamageGauge() const;
    AbstractGauge* SpGauge() const;
    engine::GameObject* WeaknessObject() const { return child(weaknessObjectPath); }
    engine::GameObject* MarkLeadingObject() const { return child(markLeadingObjectPath); }
    engine::GameObject* AmuletInfoObject() const { return child(amuletInfoObjectPath); }

protected:
    void Update() override;

private:
    engine::GameObject* child(const std::string& path) const;
    engine::UILabel* label(const std::string& path) const;
    engine::UISprite* sprite(const std::string& path) const;
    AbstractGauge* gauge(const std::string& path) const;
    SkillData currentGuardSkill() const;
    void reflesh(bool isAnimation);
    void refleshName(bool isAnimation);
    // Follows the fighter's model; false when the plate destroyed itself.
    bool trace();

    // Held, so that a battle replaced under the screen leaves no dangling fighter.
    std::shared_ptr<BattleMember> target;
    bool isTraceTarget = false;
    std::string nowNameLabel;
    engine::Ref<BattlePanel> battlePanel;
    float damageDelayTime = 0.0f;
    SkillAttribute currentWeakness{};

    std::string backGroundPath, foreGroundPath, nameLabelPath, hpLabelPath, hpGaugePath, hpDamageGaugePath, spGaugePath;
    std::string amuletInfoPath, amuletInfoObjectPath, nameWindowSpritePath, markLeadingObjectPath;
    std::string weaknessObjectPath, weaknessIconPath, weaknessLabelPath, markDefensePath;
};

} // namespace kingdom
