// MasterCitizenBits: the citizen conditions that lottery rows share: an adult who is not a traveller, and the carried weapon's attribute.
#pragma once

#include "master/MasterLotteryCitizen.h"

namespace kingdom {

// Each set condition must hold for the citizen; a row with two weapon conditions never matches.
inline bool TestCitizenBits(const MasterLotteryCitizen& hd, bool adultNotTraveler, bool slash, bool blow, bool shoot)
{
    if (adultNotTraveler && (!hd.IsAdult || hd.IsTraveler)) {
        return false;
    }
    if (slash && hd.Weapon != WeaponAttribute::Slash) {
        return false;
    }
    if (blow && hd.Weapon != WeaponAttribute::Blow) {
        return false;
    }
    if (shoot && hd.Weapon != WeaponAttribute::Shoot) {
        return false;
    }
    return true;
}

} // namespace kingdom
