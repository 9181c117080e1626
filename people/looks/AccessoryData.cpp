// AccessoryData: wearing accessories by slot, the model names of the worn rows and the saved record of the worn accessories.
#include "people/looks/AccessoryData.h"

#include <algorithm>

#include "core/storage/SaveManager.h"
#include "master/Master.h"

namespace kingdom {

// Keeps the worn item ids by slot in dicCurrent, which is what gets saved, and copies of their
// accessory rows in dicMasterAccessory, which ModelName builds when first asked. Once the second
// map exists, SetEquip keeps it in step with newly worn items. Either map may be absent, and an
// absent dicCurrent means that nothing is worn.
AccessoryData::AccessoryData() = default;

// Copies the worn items alone; the new object builds its own row map when a model name is first
// asked for.
AccessoryData::AccessoryData(const AccessoryData& copy) : dicCurrent(copy.dicCurrent) {}

AccessoryData& AccessoryData::operator=(const AccessoryData& copy)
{
    if (this != &copy) {
        dicCurrent = copy.dicCurrent;
        // The rows belong to the items worn before the assignment. Kept, they would give the new
        // items the old models.
        dicMasterAccessory.reset();
    }
    return *this;
}

AccessoryData::~AccessoryData() = default;

std::shared_ptr<const MasterAccessory> AccessoryData::accessoryRow(const MasterItem* item)
{
    if (!item) {
        return nullptr;
    }
    const MasterAccessory* row = Master::GetAccessoryRecord(item->EffectId());
    return row ? std::make_shared<const MasterAccessory>(*row) : nullptr;
}

uint32_t AccessoryData::GetCurrentEquip(AccessoryType type) const
{
    if (!dicCurrent) {
        return 0;
    }
    auto it = dicCurrent->find(type);
    return it == dicCurrent->end() ? 0 : it->second;
}

uint32_t AccessoryData::SetEquip(AccessoryType type, uint32_t what)
{
    // An id without an item row passes the check below and is worn all the same, but has no model.
    // A known item of another kind is refused with 0, the same value as for a slot that was empty.
    const MasterItem* item = what != 0 ? Master::GetItemRecord(what) : nullptr;
    if (item && !item->IsAccessory()) {
        return 0;
    }
    const uint32_t prev = GetCurrentEquip(type);
    if (what == prev) {
        return prev;
    }
    if (!dicCurrent) {
        dicCurrent.emplace();
    }
    if (what == 0) {
        // The row map may keep its entry for this slot: ModelName asks dicCurrent first, and the
        // next item worn here replaces or erases the row.
        dicCurrent->erase(type);
        return prev;
    }
    (*dicCurrent)[type] = what;
    if (dicMasterAccessory) {
        std::shared_ptr<const MasterAccessory> row = accessoryRow(item);
        if (!row) {
            // Worn without a row: the slot's former row must not lend the new item its model.
            dicMasterAccessory->erase(type);
        } else {
            (*dicMasterAccessory)[type] = std::move(row);
        }
    }
    return prev;
}

uint32_t AccessoryData::SetEquip(const MasterItem* item)
{
    if (!item) {
        return 0;
    }
    AccessoryType slot = AccessoryType::None;
    // The first matching test decides the slot, so an item that answered to two of them would go
    // to the earlier one. An item matching none is not worn.
    if (item->IsGlass()) {
        slot = AccessoryType::Glass;
    } else if (item->IsShoulder()) {
        slot = AccessoryType::Shoulder;
    } else if (item->IsHead()) {
        slot = AccessoryType::Head;
    } else if (item->IsHip()) {
        slot = AccessoryType::Hip;
    } else {
        return 0;
    }
    return SetEquip(slot, item->Id());
}

std::optional<std::string> AccessoryData::ModelName(AccessoryType type) const
{
    if (!dicCurrent || !dicCurrent->contains(type)) {
        return std::nullopt;
    }
    if (!dicMasterAccessory) {
        // Fills the map for all worn slots at once. Items without a row are left out, so their
        // lookup below ends in no model name.
        dicMasterAccessory.emplace();
        for (const auto& [slot, id] : *dicCurrent) {
            const MasterItem* item = Master::GetItemRecord(id);
            if (item && item->IsAccessory()) {
                if (std::shared_ptr<const MasterAccessory> row = accessoryRow(item)) {
                    (*dicMasterAccessory)[slot] = std::move(row);
                }
            }
        }
    }
    auto it = dicMasterAccessory->find(type);
    if (it == dicMasterAccessory->end() || !it->second) {
        return std::nullopt;
    }
    return it->second->ModelName();
}

void AccessoryData::Save5792() const
{
    // An absent map and an empty one are saved alike, as a count of 0, and both load as absent.
    if (!dicCurrent || dicCurrent->empty()) {
        SaveManager::Write(static_cast<uint8_t>(0));
        return;
    }
    // The count is one byte; a map holds at most one entry per byte-sized slot key, and the
    // entries past 255 (never reached with the four slots) are left out so the count stays true.
    size_t count = std::min<size_t>(dicCurrent->size(), 255);
    SaveManager::Write(static_cast<uint8_t>(count));
    size_t written = 0;
    for (const auto& [slot, item] : *dicCurrent) {
        if (written++ == count || SaveManager::IsError()) {
            break;
        }
        SaveManager::Write(static_cast<uint8_t>(slot));
        SaveManager::Write(item);
    }
}

std::shared_ptr<AccessoryData> AccessoryData::Load5792()
{
    auto accessories = std::make_shared<AccessoryData>();
    uint8_t count = SaveManager::ReadByte();
    if (count == 0) {
        return accessories;
    }
    accessories->dicCurrent.emplace();
    for (uint8_t i = 0; i < count; ++i) {
        auto slot = static_cast<AccessoryType>(SaveManager::ReadByte());
        uint32_t item = SaveManager::ReadUInt();
        // If a record names a slot twice, the later item wins. Ids are taken as read; whether they
        // belong to an accessory is checked when ModelName builds its rows.
        accessories->dicCurrent->insert_or_assign(slot, item);
    }
    return accessories;
}

} // namespace kingdom
