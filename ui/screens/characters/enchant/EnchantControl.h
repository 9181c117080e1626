// EnchantControl: the edit transaction of one character's enchantments: a baseline and a working picture of its record and of the player's enchant items, revoked or committed together.
#pragma once

#include <cstdint>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/EnchantData.h"
#include "economy/ItemData.h"
#include "economy/ItemLabel.h"

namespace kingdom {

class AnimalData;

// Every edit changes only the working picture; Update writes the difference of the two bags into
// the player's real bag, stores the working record on the character and starts a new transaction.
// An edit that cannot carry out both of its sides (record and bag) changes nothing and answers false.
class EnchantControl {
public:
    // A private copy of a character's record and of the player's enchant-related bag items.
    class EnchantInfo {
    public:
        std::shared_ptr<EnchantData> Enchant;
        std::optional<std::vector<ItemData>> Bag;

        bool IsValid() const { return Enchant && Bag; }
        // The count of that id in the bag; 0 when absent or without a bag.
        int32_t CountItem(uint32_t id) const;
        // The id's count changes by count (a new stack at the end); a result outside 0..999 is
        // refused and changes nothing. A stack that reaches 0 leaves the bag.
        bool AddItem(uint32_t id, int32_t count);
        // -1 when either lacks its record or bag; 1 when the bags or the records differ; else 0.
        int32_t Compare(const EnchantInfo& other) const;
        // count plus the stack's own count (when the stack exists) lies in 0..999.
        static bool TestAddItem(const ItemData& item, int32_t count);
    };

    static constexpr int32_t BagCountMax = 999;
    // The smelting material and the slot unlocker.
    static constexpr uint32_t SmeltItemId = static_cast<uint32_t>(ItemLabel::EnchantSmelt);
    static constexpr uint32_t AddLimitItemId = static_cast<uint32_t>(ItemLabel::EnchantAddLimit);

    // slotNo 1 or more edits that stored character's record instead of the target's.
    EnchantControl(AnimalData* target, int32_t slotNo);

    bool IsValid() const { return oldEnchantInfo.IsValid() && newEnchantInfo.IsValid(); }
    bool IsSlot() const { return slotNo > 0; }
    // The working picture's record and bag; null when the control is not valid.
    EnchantData* Enchant() const { return IsValid() ? newEnchantInfo.Enchant.get() : nullptr; }
    const std::vector<ItemData>* Bag() const { return IsValid() ? &*newEnchantInfo.Bag : nullptr; }
    const EnchantInfo& OldInfo() const { return oldEnchantInfo; }
    const EnchantInfo& NewInfo() const { return newEnchantInfo; }

    // ---- Edits ----
    // One of the item from the working bag into the working record (a stack grows or a free slot
    // takes it); false unless the record gained it.
    bool Equip(uint32_t itemId);
    // The entry leaves the record and one of its item goes back into the working bag; false when
    // the bag cannot take it.
    bool EquipRemove(int32_t index);
    // The entry leaves the record; nothing comes back.
    bool EquipDelete(int32_t index);
    // An enchant entry becomes one of the sphere (keeping its lent mark) for one smelting material.
    bool Smelt(int32_t index, const ItemData& sphereItem);
    // One more slot at once: the stored record gets it, then one slot unlocker leaves the real bag;
    // both pictures follow, so the unlock is no pending edit.
    bool AddLimitEquip();

    // Both bags change by count (a purchase made during the transaction).
    void AddItem(uint32_t id, int32_t count);
    // The working bag's count of that item; 0 when absent or not valid.
    int32_t CountItem(uint32_t itemId) const;
    // The working bag could hold count more of the item (the result stays below 1000).
    bool TestAddItem(uint32_t itemId, int32_t count) const;

    bool IsUpdate() const { return oldEnchantInfo.Compare(newEnchantInfo) == 1; }
    // The working picture starts again from the stored record and the bag; the baseline stays.
    void Revoke();
    // The commit; true when carried out.
    bool Update();

    // The player's bag stacks that are enchants, spheres, smelting material or slot unlockers.
    static std::vector<ItemData> enchantRelatedItems();
    std::vector<ItemData> enchantRelatedItemsClone() const;
    // The character's stored record: the slot's, else the target's; null without either.
    std::shared_ptr<EnchantData> storedEnchant() const;
    // The usage event's kind code and name for this character.
    int32_t KpiKind() const;
    std::string KpiName() const;

private:
    void initialize();
    EnchantInfo makeInfo() const;
    // The character's record takes a copy of data; true when the stored record now equals it.
    bool storeEnchant(const EnchantData& data);
    // A full world save for anyone but the player, then the player's blocking save.
    void savePC() const;
    void senKpi(const EnchantData* data) const;

    AnimalData* target = nullptr;
    int32_t slotNo = 0;
    EnchantInfo oldEnchantInfo;
    EnchantInfo newEnchantInfo;
};

} // namespace kingdom
