// AccessoryData: the saved record of the worn accessories.
#include "people/AccessoryData.h"

#include <algorithm>

#include "core/storage/SaveManager.h"

namespace kingdom {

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
    const uint32_t prev = GetCurrentEquip(type);
    if (what == prev) {
        return prev;
    }
    if (!dicCurrent) {
        dicCurrent.emplace();
    }
    if (what != 0) {
        (*dicCurrent)[type] = what;
    } else {
        dicCurrent->erase(type);
    }
    return prev;
}

void AccessoryData::Save5792() const
{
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
        accessories->dicCurrent->insert_or_assign(slot, item);
    }
    return accessories;
}

} // namespace kingdom
