// CostumeChangePanel: the wearing rule, the list offered, the model shown and the item moves.
#include "ui/screens/characters/CostumeChangePanel.h"

#include <algorithm>

#include "master/MasterAccessory.h"
#include "master/MasterCostume.h"
#include "master/MasterItem.h"
#include "people/CostumeData.h"
#include "people/HumanData.h"
#include "people/ImuData.h"
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "ui/screens/items_shops/items/ItemListPanel.h"
#include "world/WorldData.h"

namespace kingdom {

// Decides what a being may wear, offers the player's matching items and moves them when one is put
// on. The wearing rule filters the bag for makeCostumeList, while the two setters do not ask it
// and leave refusal to the wearer's own SetCostume and SetAccessory. No state is kept here: the
// player is fetched from WorldData on each call that needs him, and a missing player gives an
// empty list or a refusal.
bool CostumeChangePanel::IsCanEquip(const AnimalData* animal, const ItemData& item)
{
    const MasterItem* row = item.Item();
    if (!animal || !row) {
        return false;
    }
    const HumanData* man = animal->GetHuman();
    const bool imu = animal->Tribe() == AnimalData::TribeCode::Imu;
    if (row->IsCostume()) {
        if (man) {
            if (!man->IsCanEquipCostume(item.id)) {
                return false;
            }
            // Must stand before the licence test below: the player passes here with a licence
            // costume, any other citizen goes on and is refused one.
            if (man->IsPlayer()) {
                return true;
            }
            // The row is looked up by the wearer's sex, so one item can lead to different
            // costumes; no row for that sex means no.
            const MasterCostume* costume = CostumeData::GetItemCostume(row, man->Sex());
            return costume && !costume->IsLicence();
        }
        return imu && animal->TestItemFlag(item.id);
    }
    if (row->IsAccessory()) {
        if (man) {
            return man->IsCanEquipAccessory(item.id, false);
        }
        // The slot is judged before the item flag, so a hip item or a charged head item fails for
        // an imu whatever its flags say.
        const bool imuSlot = row->IsGlass() || row->IsShoulder() || (row->IsHead() && !row->IsCharges());
        return imu && imuSlot && animal->TestItemFlag(item.id);
    }
    return false;
}

std::vector<ItemData> CostumeChangePanel::makeCostumeList(const AnimalData* target)
{
    std::vector<ItemData> list;
    const HumanData* player = WorldData::PlayerData();
    if (!target || !player) {
        return list;
    }
    list = player->FindBagItemList([target](const ItemData& item) {
        return (item.IsCostume() || item.IsAccessory()) && IsCanEquip(target, item);
    });
    const auto addWorn = [&list, target](uint32_t id) {
        const ItemData worn(id, 1);
        // Id 0 is an empty slot. A worn item that is the wearer's own is left out, since the
        // player could not take it back.
        if (id != 0 && UiUtility::Item().PlayerProperty(target, worn)) {
            // Joins an existing stack: one coat in the bag and one worn give a single entry with
            // count 2.
            ItemListPanel::AddItemList(&list, id, 1);
        }
    };
    addWorn(target->CurrentCostumeItemId());
    if (const std::shared_ptr<AccessoryData> worn = target->Accessory()) {
        for (AccessoryType type : AccessoryTypeExt::Types) {
            addWorn(worn->GetCurrentEquip(type));
        }
    }
    // Sorted last, because worn items with no stack in the bag are added out of id order.
    std::stable_sort(list.begin(), list.end(), [](const ItemData& a, const ItemData& b) { return a.id < b.id; });
    return list;
}

uint32_t CostumeChangePanel::getCostumeId(const AnimalData* animal, uint32_t cosItemId, HairAndFaceChange::ChangePanelType mode)
{
    if (!animal) {
        return 0;
    }
    if (const HumanData* man = animal->GetHuman()) {
        const uint32_t id = mode == HairAndFaceChange::ChangePanelType::Face
                                ? man->GetRoomCostumeId(cosItemId)
                                : man->GetViewCostumeId(static_cast<int32_t>(CostumeData::AutoChangeType::None), cosItemId);
        // 0 stands for no matching costume, so a citizen still gets a model to show.
        return id != 0 ? id : man->DefaultCostumeId();
    }
    if (animal->IsImu()) {
        const uint32_t id = CostumeData::GetCostumeID(animal, cosItemId, static_cast<int32_t>(CostumeData::AutoChangeType::None));
        if (id != 0) {
            return id;
        }
    }
    return animal->ViewCostumeId();
}

bool CostumeChangePanel::setCostume(AnimalData* animal, uint32_t id)
{
    HumanData* player = WorldData::PlayerData();
    if (!animal || !player || (!animal->IsHuman() && !animal->IsImu())) {
        return false;
    }
    // Id 0 takes the costume off and has no item flag to test, so it skips this check.
    if (animal->IsImu() && id != 0 && !animal->TestItemFlag(id)) {
        return false;
    }
    if (!animal->SetCostume(player, id)) {
        return false;
    }
    // Marked only after the move succeeded; a refused costume must leave the gift mark as it was.
    UiUtility::Item().GiveFlag(animal, id, true);
    return true;
}

bool CostumeChangePanel::setAccessory(AnimalData* animal, AccessoryType aType, uint32_t id)
{
    HumanData* player = WorldData::PlayerData();
    if (!animal || !player || (!animal->IsHuman() && !animal->IsImu())) {
        return false;
    }
    if (!animal->SetAccessory(player, aType, id, false)) {
        return false;
    }
    UiUtility::Item().GiveFlag(animal, id, true);
    return true;
}

} // namespace kingdom
