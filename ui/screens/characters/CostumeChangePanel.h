// CostumeChangePanel: the costume change screen; for now its wearing rule, the one rule every screen and check asks.
#pragma once

#include "economy/ItemData.h"

namespace kingdom {

class AnimalData;

class CostumeChangePanel {
public:
    // Whether the being may wear the costume or accessory item. Citizens follow their costume and
    // accessory rules, and no one but the player wears a licence costume from here; imus wear only
    // glasses, shoulder items and non-charged head items their item flags allow. Ownership is not
    // tested. False for any other item or being.
    static bool IsCanEquip(const AnimalData* animal, const ItemData& item);
};

} // namespace kingdom
