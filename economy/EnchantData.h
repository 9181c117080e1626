// EnchantData: a character's enchantment slots (enchant materials and spheres), their summed bonus, and their saved record and JSON exchange text.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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

        // Same item id, count and lend flag.
        bool Equ(const EquipData& other) const
        {
            return Item.id == other.Item.id && Item.count == other.Item.count && Lend == other.Lend;
        }
    };

    static constexpr uint8_t LimitEquipGeneration = 3;
    static constexpr uint8_t LimitEquipMax = 5;
    // The packed entry key: item id, slot index (spheres only) and lend flag.
    static constexpr uint32_t IdMask = 0x00FFFFFF;
    static constexpr uint32_t IndexMask = 0x7F000000;
    static constexpr int IndexShift = 24;
    static constexpr uint32_t LendFlag = 0x80000000;
    static constexpr std::string_view keyLimit = "limit";
    // The limit byte of the record: the limit in the low bits, the mark of the current generation.
    static constexpr uint8_t NewSaveDataFlag = 0x10;
    static constexpr uint8_t NewSaveDataMask = 0x0F;
    // The most pieces of a stackable enchant material in one entry.
    static constexpr int32_t StackLimitEnchant = 11;

    explicit EnchantData(uint8_t limitEquip) : limitEquip(limitEquip), equips(std::vector<EquipData>{}) {}
    EnchantData(const EnchantData& copy) = default; // the entries are values: a deep copy
    EnchantData& operator=(const EnchantData&) = default;
    // The exchange text: an object of decimal texts, "limit" and one packed key per entry. An
    // empty text, one that is no object, one without "limit", or any value that is no decimal text
    // of its width gives limit 0 and no entry; a limit above 5 reads as 5.
    explicit EnchantData(std::string_view strJson);

    // The stack exists (its item has a master row) and holds at least one piece.
    static bool ItemExist(const ItemData& item);

    // ---- Limit ----

    uint8_t LimitEquip() const { return limitEquip; }
    int32_t CountEquip() const { return equips ? static_cast<int32_t>(equips->size()) : 0; }
    bool IsLimitEquip() const { return CountEquip() >= limitEquip; }
    bool IsExpandLimitEquip() const { return limitEquip < LimitEquipMax; }
    // Raises the limit by add, up to 5; false for add <= 0 or a limit already at 5.
    bool AddLimitEquip(int32_t add);

    // ---- Entries ----

    bool IsValid() const { return equips.has_value(); }
    bool IsEquipEnchantOrSphere() const { return CountEquip() > 0; }
    const std::optional<std::vector<EquipData>>& Equips() const { return equips; }
    // A new list of fresh stacks (same id, count and lend flag).
    std::optional<std::vector<EquipData>> EquipDataCopy() const;
    void SetEquips(std::optional<std::vector<EquipData>> list) { equips = std::move(list); }
    // Takes the limit and, unless limitOnly, a copy of the entries; false for none or an equal set.
    bool Copy(const EnchantData* copy, bool limitOnly);
    // Both none, or the same limit and the same entries in the same order (or both without a list).
    bool IsEqual(const EnchantData* a) const { return IsEqual(this, a); }
    static bool IsEqual(const EnchantData* a, const EnchantData* b);
    // The entry at the index; null outside the list.
    const EquipData* GetEquip(int32_t index) const;
    // The first entry (its index) of that item that passes ItemExist; null (-1) when none.
    const EquipData* Find(uint32_t itemId) const;
    int32_t IndexOf(uint32_t itemId) const;
    // Removes the entry at a valid index; always true.
    bool RemoveEquip(int32_t index);
    // The entry at the index becomes one piece of that item, keeping its lend flag. False without
    // such an entry, for an item that does not exist, or for an enchant material that another
    // entry already holds (both forms keep one pair per packed key).
    bool ReplaceEquip(int32_t index, uint32_t itemId);
    // Equips one more piece and returns the entry's new count: a held enchant material stacks
    // (over the stack limit the would-be count comes back and nothing changes); anything else
    // takes a free slot as a new lent entry of one piece (0 when the slots are full, there is no
    // list, or the item has no row).
    int32_t AddEquip(uint32_t itemId);
    // 11 for an enchant material with a second effect value above 0, otherwise 1.
    static int32_t LimitStackEquip(const ItemData& item);
    // The summed strength of the entries of that item type, in 0 .. the type's maximum.
    float GetEffectValue(ItemType type) const;
    void ClearLendFlag();

    // ---- Persistent forms ----

    std::string MakeJsonString() const;
    // The limit byte, then the entries as a dictionary of packed key to count (absent when there
    // are none). Loading keeps the stored order and drops entries that fail ItemExist; with
    // dataCorrection a record of the older generation marks its enchant materials as lent.
    void Save5792() const;
    static std::shared_ptr<EnchantData> Load5792(bool dataCorrection);
    // One usage-report text per slot 0 to 4: item id, count and the player's pieces of it.
    std::array<std::string, 5> KpiLog() const;

private:
    static std::optional<std::pair<uint32_t, int32_t>> EquipToSaveData(int32_t index, const EquipData* eq);
    static std::optional<EquipData> SaveDataToEquip(uint32_t key, int32_t val);
    std::string getEnchantKpiData(int32_t i) const;

    uint8_t limitEquip = 0;                      // usable slots, 0 to 5
    std::optional<std::vector<EquipData>> equips; // the entries in slot order
};

} // namespace kingdom
