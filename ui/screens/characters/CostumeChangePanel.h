// CostumeChangePanel: the costume change screen's rules: who may wear what, the list offered, the model
// shown and the item moves of dressing.
#pragma once

#include <cstdint>
#include <vector>

#include "economy/ItemData.h"
#include "master/MasterItem.h"
#include "ui/screens/characters/HairAndFaceChange.h"

namespace kingdom {

class AnimalData;

class CostumeChangePanel {
public:
    // Whether the being may wear the costume or accessory item. Citizens follow their costume and
    // accessory rules, and no one but the player wears a licence costume from here; imus wear only
    // glasses, shoulder items and non-charged head items their item flags allow. Ownership is not
    // tested. False for any other item or being.
    static bool IsCanEquip(const AnimalData* animal, const ItemData& item);

    // The costumes and accessories of the player's bag the target may wear, joined by one of each
    // item the target wears that is the player's, sorted by item id.
    static std::vector<ItemData> makeCostumeList(const AnimalData* target);
    // The costume model shown for the target wearing cosItemId (0: none) on the page: a citizen's
    // room costume on the face page, its field costume without situations on the costume page, its
    // default costume when either is missing; an imu's costume for the item; else the worn view.
    static uint32_t getCostumeId(const AnimalData* animal, uint32_t cosItemId, HairAndFaceChange::ChangePanelType mode);
    // Dresses the target for real from the player's bag (the player gets back what was his). A
    // citizen other than the player is marked as given the item. False, nothing changed, when refused.
    static bool setCostume(AnimalData* animal, uint32_t id);
    static bool setAccessory(AnimalData* animal, AccessoryType aType, uint32_t id);
};

} // namespace kingdom
