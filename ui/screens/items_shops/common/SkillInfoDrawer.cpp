// SkillInfoDrawer: one skill's icon, texts, sprites, level and experience through the skill utility; EquipSkillInfoDrawer: the player's skill of a slot.
#include "ui/screens/items_shops/common/SkillInfoDrawer.h"

#include "core/util/EnumUtility.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "ui/framework/lists/AbstractGauge.h"
#include "ui/screens/items_shops/common/SkillUtility.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows a skill by passing it, with the bound widgets, to the shared SkillUtility. ReadFields
// stores child paths and flags, and the accessors look the widgets up again on each call, giving
// null for an unbound or missing one. Initialize refreshes the whole drawer and ends in
// InitializeLevelAndExp, which can also run alone. Between calls the drawer keeps the last skill,
// the handle of its icon load and the level label's own colour. The equip drawer only chooses the
// skill and then takes the same path.
void SkillInfoDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "Icon", iconPath);
    engine::Fields::Read(fields, "NameLabel", nameLabelPath);
    engine::Fields::Read(fields, "RarityLabel", rarityLabelPath);
    engine::Fields::Read(fields, "LevelLabel", levelLabelPath);
    engine::Fields::Read(fields, "ExpLabel", expLabelPath);
    engine::Fields::Read(fields, "ExpGauge", expGaugePath);
    engine::Fields::Read(fields, "PowerTextLabel", powerTextLabelPath);
    engine::Fields::Read(fields, "PowerValueLabel", powerValueLabelPath);
    engine::Fields::Read(fields, "CostLabel", costLabelPath);
    engine::Fields::Read(fields, "ReachIcon", reachIconPath);
    engine::Fields::Read(fields, "RangeIcon", rangeIconPath);
    engine::Fields::Read(fields, "ExistOnlyObjects", existOnlyObjectPaths);
    engine::Fields::Read(fields, "AddPowerLabelFkag", AddPowerLabelFkag);
    engine::Fields::Read(fields, "AddLevelLabelFlag", AddLevelLabelFlag);
    engine::Fields::Read(fields, "AddCpLabelFlag", AddCpLabelFlag);
}

engine::GameObject* SkillInfoDrawer::child(const std::string& path) const
{
    // An empty path marks a widget the template did not bind, so no search is made for it.
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* SkillInfoDrawer::label(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UISprite* SkillInfoDrawer::sprite(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}

engine::UITexture* SkillInfoDrawer::Icon() const
{
    engine::GameObject* o = child(iconPath);
    return o ? o->GetComponent<engine::UITexture>() : nullptr;
}

AbstractGauge* SkillInfoDrawer::ExpGauge() const
{
    engine::GameObject* o = child(expGaugePath);
    return o ? o->GetComponent<AbstractGauge>() : nullptr;
}

std::vector<engine::GameObject*> SkillInfoDrawer::ExistOnlyObjects() const
{
    std::vector<engine::GameObject*> objects;
    for (const std::string& path : existOnlyObjectPaths) {
        // Paths that name no child are left out, so the result can be shorter than the configured
        // list and its indexes need not match.
        if (engine::GameObject* o = child(path)) {
            objects.push_back(o);
        }
    }
    return objects;
}

void SkillInfoDrawer::OnDestroy()
{
    // A picture can arrive after the drawer is gone; the flag on the shared handle tells the load
    // to drop it.
    if (iconLoad) {
        iconLoad->Cancel = true;
    }
}

void SkillInfoDrawer::Initialize(const SkillData& skill, bool isEventBattle)
{
    // Must be copied before data is overwritten, because the icon step compares the old skill with
    // the new one to decide on a reload.
    const SkillData previous = data;
    data = skill;
    const bool exists = data.IsExist();
    for (engine::GameObject* o : ExistOnlyObjects()) {
        o->SetActive(exists);
    }
    SkillUtility& utility = UiUtility::Skill();
    // Gets the address of the handle, so a new load can take the place of the old one and
    // OnDestroy cancels the current one.
    utility.Icon(this, Icon(), data, previous, isEventBattle, &iconLoad);
    utility.NameLabel(NameLabel(), data);
    utility.RarityLabel(RarityLabel(), data);
    // With the flag set, the title is written in front of the value in the power label. The
    // separate title label is then blanked, or the title or template text would show beside it.
    if (!AddPowerLabelFkag) {
        utility.PowerTextLabel(PowerTextLabel(), data);
    } else if (engine::UILabel* title = PowerTextLabel()) {
        title->SetText("");
    }
    utility.PowerValueLabel(PowerValueLabel(), data, AddPowerLabelFkag);
    utility.CostLabel(CostLabel(), data, AddCpLabelFlag);
    utility.ReachIcon(ReachIcon(), data);
    utility.RangeIcon(RangeIcon(), data);
    InitializeLevelAndExp(data);
}

void SkillInfoDrawer::InitializeLevelAndExp(const SkillData& skill)
{
    data = skill;
    SkillUtility& utility = UiUtility::Skill();
    engine::UILabel* level = LevelLabel();
    // Has to run before LevelLabel below, which may paint the warning colour: a first skill at its
    // top level would otherwise have that colour saved as the label's own.
    if (level && !levelLabelColor && data.IsExist()) {
        levelLabelColor = level->Color();
    }
    utility.LevelLabel(level, data, AddLevelLabelFlag, levelFormat);
    // At the top level the warning colour must stay, so the saved colour returns only for an
    // existing skill below it.
    if (level && levelLabelColor && data.IsExist() && !data.IsLevelMax()) {
        level->SetColor(*levelLabelColor);
    }
    utility.ExpLabel(ExpLabel(), data, expFormat);
    utility.ExpGauge(ExpGauge(), data);
}

void EquipSkillInfoDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    SkillInfoDrawer::ReadFields(fields);
    std::string slot;
    // Without a "Slot" field the slot keeps its default, None.
    if (engine::Fields::Read(fields, "Slot", slot)) {
        Slot = EnumUtility::Parse<SkillSlot>(slot);
    }
}

void EquipSkillInfoDrawer::Reflesh()
{
    const HumanData* player = WorldData::PlayerData();
    // Without a player the empty skill is shown, which blanks the drawer instead of leaving an old
    // skill in it.
    Initialize(player ? player->GetActiveSkill(Slot) : SkillData::None(), false);
}

} // namespace kingdom
