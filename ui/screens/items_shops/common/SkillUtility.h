// SkillUtility: the standard widgets of one owned skill (icon, name, rarity, power, cost, reach, range, level, experience) and the sums of a skill set, shared by every screen that shows skills.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/SkillData.h"
#include "ui/screens/items_shops/common/ItemUtility.h"

namespace engine {
class Component;
class GameObject;
class UILabel;
class UISlider;
class UISprite;
class UITexture;
} // namespace engine

namespace kingdom {

class AbstractGauge;
class MasterSkill;

// Reads skills and writes widgets only. Every operation does nothing for a missing widget; a skill
// "exists" when its id is not 0.
class SkillUtility {
public:
    // The skill's icon (the event icon when isEventBattle). Without a name the texture is cleared and
    // disabled; a name equal to the previous skill's leaves the icon as it is; another name clears
    // and disables the texture until the loaded icon arrives. With pending, the load handle held
    // there is cancelled whenever the texture is cleared and the new load's handle takes its place,
    // so that an older icon never lands over a newer one.
    void Icon(engine::Component* owner, engine::UITexture* texture, const SkillData& skill, const SkillData& previous,
              bool isEventBattle, std::shared_ptr<UiUtility::IconLoadInfo>* pending = nullptr);
    // The icon name the Icon operation loads; none without a skill or a name.
    static std::optional<std::string> IconName(const SkillData& skill, bool isEventBattle);

    // The name; SkillEmpty without a skill.
    void NameLabel(engine::UILabel* label, const SkillData& skill);
    // One star per point of rarity; empty without a skill.
    void RarityLabel(engine::UILabel* label, const SkillData& skill);
    // The title of the skill type's effect value; empty without a skill.
    void PowerTextLabel(engine::UILabel* label, const SkillData& skill);
    // The effect value: up to three decimals for Dodge, Counter and Percentage, else a whole number
    // with thousands separators.
    static std::string PowerValueText(const SkillData& skill);
    // PowerValueText; with addTitle the effect value's title and one blank before it; empty
    // without a skill.
    void PowerValueLabel(engine::UILabel* label, const SkillData& skill, bool addTitle);
    // The cost ("ALL" for a special skill), with addCp inside "CP…{0}" (Japanese) or "CP: {0}";
    // empty without a skill.
    void CostLabel(engine::UILabel* label, const SkillData& skill, bool addCp);
    // The short, middle or long sprite of the skill's range, shown; hidden without a skill. A range
    // outside the table leaves the sprite name.
    void ReachIcon(engine::UISprite* sprite, const SkillData& skill);
    // The single or multi sprite of the skill's range, likewise.
    void RangeIcon(engine::UISprite* sprite, const SkillData& skill);
    // Level and top level in levelFormat, with addLevel inside "Lv. …{0}" (Japanese) or "Lv.: {0}";
    // at the top level the label turns the warning colour (another level leaves the colour alone).
    // Empty without a skill.
    void LevelLabel(engine::UILabel* label, const SkillData& skill, bool addLevel, std::string_view levelFormat);
    // The experience inside the level and the level's need in expFormat; empty without a skill or
    // at the top level.
    void ExpLabel(engine::UILabel* label, const SkillData& skill, std::string_view expFormat);
    // The gauge's object is shown only for a skill below its top level; the slider takes the
    // fraction of the level's need (0 when the need is 0), the gauge the two values unanimated.
    void ExpGauge(engine::UISlider* slider, const SkillData& skill);
    void ExpGauge(AbstractGauge* gauge, const SkillData& skill);
    // The attribute's name followed by EquippedSkill.
    void AttributeLabel(engine::UILabel* label, WeaponAttribute attribute);
    // The master row's base effect value, truncated, for an attacking type; 0 otherwise or without
    // a skill.
    int32_t AttackPoint(const SkillData& skill);
    // Over the skills that exist: the sum of their rows' costs and of their attack points.
    void TotalCostAndTotalPower(engine::UILabel* costLabel, engine::UILabel* powerLabel,
                                const std::vector<SkillData>& skills);
    static bool IsSpSkill(SkillSlot slot) { return slot == SkillSlot::SpSkill; }
    // The slot frame: the special slot's or the normal one's, lit when flag is set.
    void SelectedSkillSlot(engine::UISprite* sprite, SkillSlot slot, bool flag);

private:
    static int32_t attackPoint(const MasterSkill& row, const SkillData& skill);
    static void expGauge(engine::GameObject* gauge, engine::UISlider* slider, AbstractGauge* abstractGauge,
                         const SkillData& skill);
};

} // namespace kingdom
