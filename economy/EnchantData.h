// EnchantData: a character's enchantment slots (enchant materials and spheres) and their saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "economy/ItemData.h"

namespace kingdom {

class EnchantData {
public:
    // One equipped entry: the item with its stacked count (1 for spheres), and whether it came
    // from the player's bag and goes back to him.
    struct EquipData {
        ItemData Item;
        bool Lend = false;
    };

    static constexpr uint8_t LimitEquipGeneration = 3;
    static constexpr uint8_t LimitEquipMax = 5;
    // The packed entry key: item id, slot index (spheres only) and lend flag.
    static constexpr uint32_t IdMask = 0x00FFFFFF;
    static constexpr uint32_t IndexMask = 0x7F000000;
    static constexpr int IndexShift = 24;
    static constexpr uint32_t LendFlag = 0x80000000;
    // The limit byte of the record: the limit in the low bits, the mark of the current generation.
    static constexpr uint8_t NewSaveDataFlag = 0x10;
    static constexpr uint8_t NewSaveDataMask = 0x0F;

    explicit EnchantData(uint8_t limitEquip) : limitEquip(limitEquip), equips(std::vector<EquipData>{}) {}
    EnchantData(const EnchantData& copy) = default; // the entries are values: a deep copy

    // The stack exists (its item has a master row) and holds at least one piece.
    static bool ItemExist(const ItemData& item);

    // The limit byte, then the entries as a dictionary of packed key to count (absent when there
    // are none). Loading keeps the stored order and drops entries that fail ItemExist; with
    // dataCorrection a record of the older generation marks its enchant materials as lent.
    void Save5792() const;
    static std::shared_ptr<EnchantData> Load5792(bool dataCorrection);

private:
    static std::pair<uint32_t, int32_t> EquipToSaveData(int32_t index, const EquipData& eq);
    static std::optional<EquipData> SaveDataToEquip(uint32_t key, int32_t val);

    uint8_t limitEquip = 0;                      // usable slots, 0 to 5
    std::optional<std::vector<EquipData>> equips; // the entries in slot order
};

} // namespace kingdom
