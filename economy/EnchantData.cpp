// EnchantData: the binary record of the enchantment slots.
#include "economy/EnchantData.h"

#include "core/storage/SaveManager.h"
#include "master/Master.h"

namespace kingdom {

namespace {

bool IsEnchantMaterial(const ItemData& item)
{
    const MasterItem* row = Master::GetItemRecord(item.id);
    return row && row->IsEnchant();
}

} // namespace

bool EnchantData::ItemExist(const ItemData& item)
{
    return item.IsExist() && item.count > 0;
}

std::pair<uint32_t, int32_t> EnchantData::EquipToSaveData(int32_t index, const EquipData& eq)
{
    uint32_t key = eq.Item.id & IdMask;
    if (!IsEnchantMaterial(eq.Item)) {
        // Spheres keep their slot in the key, so that two of one kind stay two entries.
        key |= (static_cast<uint32_t>(index) & 0x7F) << IndexShift;
    }
    if (eq.Lend) {
        key |= LendFlag;
    }
    return {key, eq.Item.count};
}

std::optional<EnchantData::EquipData> EnchantData::SaveDataToEquip(uint32_t key, int32_t val)
{
    ItemData item(key & IdMask, val);
    if (!ItemExist(item)) {
        return std::nullopt;
    }
    return EquipData{item, (key & LendFlag) != 0};
}

void EnchantData::Save5792() const
{
    SaveManager::Write(static_cast<uint8_t>((limitEquip & NewSaveDataMask) | NewSaveDataFlag));
    if (!equips || equips->empty()) {
        SaveManager::Write(std::optional<SaveManager::DictUintInt>());
        return;
    }
    // One pair per packed key: two entries of one enchant material (which equipping never makes)
    // become one pair holding the later count.
    SaveManager::DictUintInt dict;
    for (size_t i = 0; i < equips->size(); ++i) {
        auto [key, count] = EquipToSaveData(static_cast<int32_t>(i), (*equips)[i]);
        dict.insert_or_assign(key, count);
    }
    SaveManager::Write(std::optional(std::move(dict)));
}

std::shared_ptr<EnchantData> EnchantData::Load5792(bool dataCorrection)
{
    uint8_t head = SaveManager::ReadByte();
    auto data = std::make_shared<EnchantData>(static_cast<uint8_t>(head & NewSaveDataMask));
    const bool olderGeneration = (head & NewSaveDataFlag) == 0;
    std::optional<SaveManager::DictUintInt> dict = SaveManager::ReadDictUintInt();
    if (!dict) {
        return data;
    }
    for (const auto& [key, val] : *dict) {
        std::optional<EquipData> eq = SaveDataToEquip(key, val);
        if (!eq) {
            continue;
        }
        if (dataCorrection && olderGeneration && IsEnchantMaterial(eq->Item)) {
            eq->Lend = true;
        }
        data->equips->push_back(*eq);
    }
    return data;
}

} // namespace kingdom
