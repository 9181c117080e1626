// WeaponAttributeExt: what a weapon attribute ties to: a skill attribute, a trained ability and a shown name.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "battle/WeaponData.h"
#include "people/being/AnimalData.h"

namespace kingdom {

class WeaponAttributeExt {
public:
    // Iterated when skills are equipped for every attribute.
    static constexpr std::array<WeaponAttribute, 4> Attributes{WeaponAttribute::None, WeaponAttribute::Slash,
                                                               WeaponAttribute::Blow, WeaponAttribute::Shoot};
    // Slash, Blow and Shoot give the skill attribute of the same name; anything else None.
    static ::kingdom::SkillAttribute GetSkillAttribute(WeaponAttribute attribute);
    // Slash trains Agility, Blow Strength, Shoot Spirit; anything else Agility.
    static AnimalData::ParamCode GetParamCode(WeaponAttribute attribute);
    // The attribute's shown name; nullopt for None, Unknown and any other value.
    static std::optional<std::string> GetName(WeaponAttribute attribute);
};

} // namespace kingdom
