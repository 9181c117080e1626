// AnimalData: the weapon a being carries and its attribute.
#include "people/AnimalData.h"

namespace kingdom {

WeaponData AnimalData::Weapon() const
{
    // The player's weapons live in the user tables, which join later; until then the player
    // carries none.
    return IsPlayer() ? WeaponData::None() : equipWeapon;
}

::kingdom::WeaponAttribute AnimalData::WeaponAttribute() const { return Weapon().Attribute(); }

} // namespace kingdom
