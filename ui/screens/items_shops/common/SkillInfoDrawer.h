// SkillInfoDrawer: shows one owned skill in whichever widgets a screen template binds; EquipSkillInfoDrawer: the same for the player's skill in one slot.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/SkillData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "ui/screens/items_shops/common/ItemUtility.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
class UITexture;
} // namespace engine

namespace kingdom {

class AbstractGauge;

class SkillInfoDrawer : public engine::Component {
public:
    static constexpr std::string_view levelFormat = "{0}/{1}";
    static constexpr std::string_view expFormat = "{0}/{1}";

    std::string_view TypeName() const override { return "SkillInfoDrawer"; }
    // Fields (paths relative to the drawer's object; an absent one leaves the widget unbound):
    // "Icon", "NameLabel", "RarityLabel", "LevelLabel", "ExpLabel", "ExpGauge", "PowerTextLabel",
    // "PowerValueLabel", "CostLabel", "ReachIcon", "RangeIcon", "ExistOnlyObjects": [paths];
    // "AddPowerLabelFkag", "AddLevelLabelFlag", "AddCpLabelFlag".
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Shows the skill; the icon is reloaded only when its name differs from the one shown so far.
    void Initialize(const SkillData& skill, bool isEventBattle);
    // Stores the skill and refreshes only the level, the experience text and the gauge.
    void InitializeLevelAndExp(const SkillData& skill);
    const SkillData& Data() const { return data; }

    engine::UITexture* Icon() const;
    engine::UILabel* NameLabel() const { return label(nameLabelPath); }
    engine::UILabel* RarityLabel() const { return label(rarityLabelPath); }
    engine::UILabel* LevelLabel() const { return label(levelLabelPath); }
    engine::UILabel* ExpLabel() const { return label(expLabelPath); }
    AbstractGauge* ExpGauge() const;
    engine::UILabel* PowerTextLabel() const { return label(powerTextLabelPath); }
    engine::UILabel* PowerValueLabel() const { return label(powerValueLabelPath); }
    engine::UILabel* CostLabel() const { return label(costLabelPath); }
    engine::UISprite* ReachIcon() const { return sprite(reachIconPath); }
    engine::UISprite* RangeIcon() const { return sprite(rangeIconPath); }
    std::vector<engine::GameObject*> ExistOnlyObjects() const;

    bool AddPowerLabelFkag = false;
    bool AddLevelLabelFlag = false;
    bool AddCpLabelFlag = false;

protected:
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;
    engine::UILabel* label(const std::string& path) const;
    engine::UISprite* sprite(const std::string& path) const;

    std::string iconPath;
    std::string nameLabelPath;
    std::string rarityLabelPath;
    std::string levelLabelPath;
    std::string expLabelPath;
    std::string expGaugePath;
    std::string powerTextLabelPath;
    std::string powerValueLabelPath;
    std::string costLabelPath;
    std::string reachIconPath;
    std::string rangeIconPath;
    std::vector<std::string> existOnlyObjectPaths;

    SkillData data;
    std::shared_ptr<UiUtility::IconLoadInfo> iconLoad;
    // The level label's own colour, taken when it first shows a skill: the top level paints the
    // label in the warning colour, and a lower skill shown later gets this one back.
    std::optional<engine::Color> levelLabelColor;
};

// Fields: those of SkillInfoDrawer and "Slot" (a SkillSlot name).
class EquipSkillInfoDrawer : public SkillInfoDrawer {
public:
    std::string_view TypeName() const override { return "EquipSkillInfoDrawer"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Shows the player's skill in the slot for the current weapon attribute (not as an event battle).
    void Reflesh();

    SkillSlot Slot = SkillSlot::None;

protected:
    void Start() override { Reflesh(); }
};

} // namespace kingdom
