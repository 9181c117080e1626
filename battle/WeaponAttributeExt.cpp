// WeaponAttributeExt: the skill attribute, ability and name of each weapon attribute.
#include "battle/WeaponAttributeExt.h"

#include "core/resources/SystemTextExt.h"
#include "master/MasterSkill.h"

namespace kingdom {

// Translates a weapon attribute for the skill, training and display code through three independent
// switches that keep no state. Each has a default, so a value without a case of its own still
// gives a defined result.
SkillAttribute WeaponAttributeExt::GetSkillAttribute(WeaponAttribute attribute)
{
    switch (attribute) {
    case WeaponAttribute::Slash: return SkillAttribute::Slash;
    case WeaponAttribute::Blow: return SkillAttribute::Blow;
    case WeaponAttribute::Shoot: return SkillAttribute::Shoot;
    default: return SkillAttribute::None;
    }
}

// Slash has no case because it shares Agility with the default; a new attribute would train
// Agility too until it gets its own case.
AnimalData::ParamCode WeaponAttributeExt::GetParamCode(WeaponAttribute attribute)
{
    switch (attribute) {
    case WeaponAttribute::Blow: return AnimalData::ParamCode::Strength;
    case WeaponAttribute::Shoot: return AnimalData::ParamCode::Spirit;
    default: return AnimalData::ParamCode::Agility;
    }
}

std::optional<std::string> WeaponAttributeExt::GetName(WeaponAttribute attribute)
{
    switch (attribute) {
    case WeaponAttribute::Slash: return SystemTextExt::GetText(SystemText::WeaponSlash);
    case WeaponAttribute::Blow: return SystemTextExt::GetText(SystemText::WeaponBlow);
    case WeaponAttribute::Shoot: return SystemTextExt::GetText(SystemText::WeaponShoot);
    // No value, rather than an empty text, tells the caller that there is no name to show.
    default: return std::nullopt;
    }
}

} // namespace kingdom
