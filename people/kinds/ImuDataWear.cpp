// ImuData: dressing an imu in costumes and fitting its accessories, from the giver's bag.
#include "people/kinds/ImuData.h"

#include "field/actors/Imu.h"
#include "master/Master.h"
#include "master/MasterAccessory.h"
#include "master/MasterCostume.h"
#include "master/MasterItem.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanData.h"

namespace kingdom {

namespace {

// The giver takes back what was worn before and gives up one of what is worn now.
void exchangeWithBag(HumanData* giver, uint32_t previous, uint32_t given)
{
    // With no giver nothing changes hands. That happens only when something is taken off, because
    // both callers refuse a null giver for a nonzero item.
    if (giver == nullptr) {
        return;
    }
    if (previous != 0) {
        giver->AddItem(previous, 1);
    }
    if (given != 0) {
        giver->AddItem(given, -1);
    }
}

} // namespace

bool ImuData::TestItemFlag(uint32_t itemId) const
{
    const MasterItem* row = Master::GetItemRecord(itemId);
    if (row == nullptr) {
        return false;
    }
    const bool imu = row->TestFlag(MasterItem::Flags::Imu);
    // An item with neither an age flag nor the imu flag is open to everyone and fits. Once an age
    // flag is set, the imu flag must be set as well, so an item for adults alone is refused.
    if (!row->IsBaby() && !row->IsChild() && !row->IsAdult() && !imu) {
        return true;
    }
    return imu;
}

bool ImuData::TestEquipCostume(uint32_t itemId)
{
    // Item 0 means wearing nothing, so it passes without a master row.
    if (itemId == 0) {
        return true;
    }
    const MasterCostume* row = MasterCostume::CvtItem2Costume(itemId, ProfileData::SexCode::Unknown);
    return row != nullptr && row->IsImu();
}

bool ImuData::SetCostume(uint32_t itemId)
{
    // Wearing the same costume again is refused, which also keeps the giver's bag from being
    // charged by the overload below.
    if ((costumeData && costumeData->Current() == itemId) || !TestEquipCostume(itemId)) {
        return false;
    }
    MarkChanged();
    costumeData = std::make_shared<CostumeData>(itemId);
    return true;
}

bool ImuData::SetCostume(HumanData* giver, uint32_t itemId)
{
    // Read before the change, since afterwards the old costume is no longer known and could not go
    // back to the bag.
    const uint32_t previous = CurrentCostumeItemId();
    if (itemId != 0 && (giver == nullptr || giver->CountItem(itemId) < 1)) {
        return false;
    }
    if (!SetCostume(itemId)) {
        return false;
    }
    // The bag is touched only after the costume is on, so a refusal costs the giver nothing.
    exchangeWithBag(giver, previous, itemId);
    return true;
}

bool ImuData::SetAccessory(AccessoryType type, uint32_t itemId)
{
    Accessory()->SetEquip(type, itemId);
    if (auto* imu = IsView() ? dynamic_cast<Imu*>(ViewObject()) : nullptr) {
        imu->ReloadAccessoryModel();
    }
    // The slot is read back, so an item that SetEquip did not put there is reported as a failure
    // and leaves the record unmarked.
    if (GetCurrentAccessory(type) != itemId) {
        return false;
    }
    MarkChanged();
    return true;
}

bool ImuData::SetAccessory(uint32_t itemId)
{
    const MasterItem* row = Master::GetItemRecord(itemId);
    if (row == nullptr || !row->IsAccessory()) {
        return false;
    }
    const AccessoryType type = row->GetAccessoryType();
    return type != AccessoryType::None && SetAccessory(type, itemId);
}

bool ImuData::SetAccessory(HumanData* giver, AccessoryType type, uint32_t itemId, bool /*updateModel*/)
{
    const uint32_t previous = GetCurrentAccessory(type);
    // Taking off needs no giver and skips the bag count and the flag test, which apply only to a
    // real item.
    if (itemId == 0) {
        RemoveAccessory(type);
    } else if (giver == nullptr || giver->CountItem(itemId) < 1 || !TestItemFlag(itemId) ||
               !SetAccessory(type, itemId)) {
        return false;
    }
    exchangeWithBag(giver, previous, itemId);
    return true;
}

void ImuData::RemoveAccessory(AccessoryType type) { SetAccessory(type, 0); }

void ImuData::RemoveAccessoryAll()
{
    for (AccessoryType type : AccessoryTypeExt::Types) {
        RemoveAccessory(type);
    }
}

std::optional<std::string> ImuData::AccessoryModelName(AccessoryType type) const
{
    return Accessory()->ModelName(type);
}

} // namespace kingdom
