// CoordinateNoteData: the outfit notebook's slots and its saved form.
#include "people/looks/CoordinateNoteData.h"

#include "core/storage/SaveManager.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/looks/AccessoryData.h"
#include "people/citizen/HumanData.h"
#include "ui/framework/root/RootServices.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Keeps outfits in a slot array and judges whether a character could put one on. Set raises the
// change mark and Save lowers it. Save and Load must agree field by field, because the record
// carries no tags to find the place again after a mismatch. CanWearCopy runs each entry through
// one of the two CheckDressUpItem overloads, which look up the current player through WorldData,
// since ownership is judged by the player's bag even when the target is somebody else.
CoordinateNoteData::CoordinateNoteData() : data(static_cast<size_t>(max)) {}

std::shared_ptr<CoordinateData> CoordinateNoteData::Get(int32_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= data.size()) {
        return nullptr;
    }
    return data[static_cast<size_t>(index)];
}

std::optional<std::string> CoordinateNoteData::Subject(int32_t index) const
{
    const std::shared_ptr<CoordinateData> outfit = Get(index);
    return outfit ? std::optional<std::string>(outfit->Name()) : std::nullopt;
}

void CoordinateNoteData::Set(int32_t index, std::shared_ptr<CoordinateData> val)
{
    if (index < 0 || static_cast<size_t>(index) >= data.size()) {
        return;
    }
    std::shared_ptr<CoordinateData>& slot = data[static_cast<size_t>(index)];
    // Equals answers false for null, so a null value passes on to empty a filled slot. The slot's
    // own object counts as equal to itself and sets no mark.
    if ((!slot && !val) || (slot && slot->Equals(val.get()))) {
        return;
    }
    slot = std::move(val);
    isUpdate = true;
}

ItemData CoordinateNoteData::GetParts(int32_t index, CoordinateData::Type type) const
{
    const std::shared_ptr<CoordinateData> outfit = Get(index);
    if (!outfit) {
        return ItemData::None();
    }
    const uint32_t id = outfit->Get(type);
    const HumanData* player = WorldData::PlayerData();
    const ItemData stack = player ? player->FindBagItem(id) : ItemData::None();
    // The stack is used only if it carries the id asked for. Otherwise, also without a player, the
    // id is kept with count 0, as (7005, 0) for an item not held; an entry of 0 gives (0, 0).
    return stack.id == id && id != 0 ? stack : ItemData(id, 0);
}

std::shared_ptr<CoordinateData> CoordinateNoteData::MakeCoordinateData(std::string name, uint32_t costumeItemId,
                                                                       const AccessoryData* accessoryData)
{
    auto outfit = std::make_shared<CoordinateData>(std::move(name));
    // View entries stay 0 here; a caller that wants looks recorded sets them afterwards.
    outfit->Set(CoordinateData::Type::Costume, costumeItemId);
    if (accessoryData) {
        outfit->Set(CoordinateData::Type::Glass, accessoryData->GetCurrentEquip(AccessoryType::Glass));
        outfit->Set(CoordinateData::Type::Head, accessoryData->GetCurrentEquip(AccessoryType::Head));
        outfit->Set(CoordinateData::Type::Hip, accessoryData->GetCurrentEquip(AccessoryType::Hip));
        outfit->Set(CoordinateData::Type::Shoulder, accessoryData->GetCurrentEquip(AccessoryType::Shoulder));
    }
    return outfit;
}

namespace {

// The player's bag holds the item; the target being the player already wearing it counts too.
bool isOwned(const HumanData& player, const HumanData& target, uint32_t itemId, uint32_t playerWears)
{
    // The two characters are compared by address, so a worn item counts only when both references
    // are the very same object.
    return player.FindBagItem(itemId).count > 0 || (&target == &player && playerWears == itemId);
}

} // namespace

CoordinateNoteData::DressUpError CoordinateNoteData::CheckDressUpItem(const HumanData* target, uint32_t nowCostume,
                                                                      uint32_t itemId)
{
    const HumanData* player = WorldData::PlayerData();
    if (!player || !target) {
        return DressUpError::CantWear;
    }
    // Asked before the removal check, so a character locked into a costume still gets Equipment
    // for that very costume.
    if (itemId == nowCostume) {
        return DressUpError::Equipment;
    }
    if (!target->IsRemoveCostume()) {
        return DressUpError::NotChange;
    }
    // Taking the costume off needs no item row or ownership, but it comes after the removal check,
    // so a locked costume answers NotChange for 0 too.
    if (itemId == 0) {
        return DressUpError::None;
    }
    const MasterItem* row = Master::GetItemRecord(itemId);
    if (!row || !row->IsCostume()) {
        return DressUpError::CantWear;
    }
    if (!isOwned(*player, *target, itemId, player->CurrentCostumeItemId())) {
        return DressUpError::NotHave;
    }
    return RootServices::CostumeChangeIsCanEquip(target, ItemData(itemId, 1)) ? DressUpError::None : DressUpError::CantWear;
}

CoordinateNoteData::DressUpError CoordinateNoteData::CheckDressUpItem(const HumanData* target,
                                                                      const AccessoryData* nowAccessory, uint32_t itemId)
{
    const HumanData* player = WorldData::PlayerData();
    if (!player || !target) {
        return DressUpError::CantWear;
    }
    const MasterItem* row = Master::GetItemRecord(itemId);
    const AccessoryType slot = row ? row->GetAccessoryType() : AccessoryType::None;
    // The slot comes from the item's own type, so an item worn in another slot is not seen as
    // worn. Without a set the comparison is with 0, so item 0 then gives Equipment.
    if (itemId == (nowAccessory ? nowAccessory->GetCurrentEquip(slot) : 0)) {
        return DressUpError::Equipment;
    }
    if (itemId == 0) {
        return DressUpError::None;
    }
    if (!row || !row->IsAccessory()) {
        return DressUpError::CantWear;
    }
    if (!isOwned(*player, *target, itemId, player->GetCurrentAccessory(slot))) {
        return DressUpError::NotHave;
    }
    return RootServices::CostumeChangeIsCanEquip(target, ItemData(itemId, 1)) ? DressUpError::None : DressUpError::CantWear;
}

std::pair<std::shared_ptr<CoordinateData>, std::optional<CoordinateNoteData::DressUpErrors>>
CoordinateNoteData::CanWearCopy(const HumanData* target, uint32_t nowCostume, const AccessoryData* nowAccessory,
                                const CoordinateData* data)
{
    if (!data) {
        return {nullptr, std::nullopt};
    }
    std::shared_ptr<CoordinateData> copy = data->Copy();
    DressUpErrors errors;
    using Type = CoordinateData::Type;
    for (Type type : {Type::Glass, Type::Shoulder, Type::Head, Type::Hip, Type::Costume}) {
        const uint32_t id = copy->Get(type);
        const DressUpError error = type == Type::Costume ? CheckDressUpItem(target, nowCostume, id)
                                                                          : CheckDressUpItem(target, nowAccessory, id);
        // Equipment is no obstacle: the entry stays in the copy. An entry that is already 0 can
        // still be reported, as when a costume that cannot be removed makes 0 answer NotChange.
        if (error == DressUpError::NotHave || error == DressUpError::NotChange || error == DressUpError::CantWear) {
            copy->Set(type, 0);
            errors.insert({type, error});
        }
    }
    return {std::move(copy), std::move(errors)};
}

bool CoordinateNoteData::Save()
{
    if (!IsValid()) {
        return false;
    }
    SaveManager::Write(static_cast<uint8_t>(data.size()));
    for (const std::shared_ptr<CoordinateData>& outfit : data) {
        if (!outfit || outfit->Name().empty()) {
            SaveManager::Write(static_cast<uint16_t>(0));
            continue;
        }
        SaveManager::Write(static_cast<uint16_t>(CoordinateData::ItemCount));
        for (uint32_t item : outfit->Data()) {
            SaveManager::Write(item);
        }
        const auto& view = outfit->ViewData();
        // View entry 0 takes four bytes and the other nine take one each, so 70000 survives in the
        // first while 0x1FF in another comes back as 0xFF.
        SaveManager::Write(view[0]);
        SaveManager::Write(static_cast<uint8_t>(CoordinateData::ViewCount - 1));
        for (size_t i = 1; i < view.size(); ++i) {
            SaveManager::Write(static_cast<uint8_t>(view[i]));
        }
        SaveManager::Write(outfit->Name());
    }
    isUpdate = false;
    return true;
}

bool CoordinateNoteData::Load()
{
    const uint8_t count = SaveManager::ReadByte();
    // The array gets its full 20 slots even for a smaller stored count; the slots past that count
    // are simply empty.
    data.assign(count == 0 ? 0 : static_cast<size_t>(max), nullptr);
    for (uint8_t slot = 0; slot < count; ++slot) {
        const uint16_t items = SaveManager::ReadUShort();
        if (items == 0) {
            continue;
        }
        std::vector<uint32_t> ids(items);
        for (uint32_t& id : ids) {
            id = SaveManager::ReadUInt();
        }
        std::vector<uint32_t> view(CoordinateData::ViewCount, 0);
        view[0] = SaveManager::ReadUInt();
        const uint8_t bytes = SaveManager::ReadByte();
        for (size_t i = 0; i < bytes; ++i) {
            const uint8_t value = SaveManager::ReadByte();
            // Byte i belongs to entry i + 1, as entry 0 was read above. Surplus bytes are still
            // consumed, which keeps the reader lined up with the name that follows.
            if (i + 1 < view.size()) {
                view[i + 1] = value;
            }
        }
        std::string name = SaveManager::ReadString();
        // Checked before storing, so an outfit cut short does not enter a slot; slots filled
        // earlier stay filled.
        if (SaveManager::IsError()) {
            return false;
        }
        if (slot < data.size()) {
            data[slot] = std::make_shared<CoordinateData>(std::move(name), ids, view);
        }
    }
    return !SaveManager::IsError();
}

} // namespace kingdom
