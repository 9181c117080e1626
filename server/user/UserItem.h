// UserItem: one server-held item stack of the player: its count, the consumption to give back after a restore, and its JSON and serialized forms.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/codec/JsonFwd.h"

namespace engine {
class SerialInfo;
struct SerialObject;
}

namespace kingdom {

class MasterItem;

class UserItem {
public:
    static constexpr std::string_view SerialTypeName = "UserItem";
    // The skill-training medal: its increases are never written, its decreases are.
    static constexpr uint32_t Medal = 3201;
    // Without a master row, every item but these two is given back after a restore.
    static constexpr uint32_t NoRollbackItem = 3203;

    // Made by the game: repayment 0, marked changed unless it is the medal.
    UserItem(uint32_t itemId, int32_t count);
    // A row of a server answer: "item_id", "count" and, when present, "repayment", each a decimal
    // text; unmarked. nullopt when a key is missing or a value is no string or does not read.
    static std::optional<UserItem> FromJson(const engine::JsonValue& row);
    // The serialized form: "item_id" (uint32), "count", "repayment" (int32); unmarked.
    static std::optional<UserItem> FromSerial(engine::SerialInfo& info);
    engine::SerialObject GetObjectData() const;
    // {"item_id", "count", "repayment"} as decimal texts; clears the changed mark.
    engine::JsonValue JsonValue();

    uint32_t ItemId() const { return itemId; }
    int32_t Count() const { return count; }
    // Marks the row changed and counts a decrease (or, while increases count, an increase)
    // against the repayment of a rollback target; the medal's increases stay unmarked.
    void SetCount(int32_t value);
    int32_t RepaymentCount() const { return repaymentCount; }
    bool IsChanged() const { return changed; }
    // The item's master row; null when the id has none.
    const ::kingdom::MasterItem* MasterItem() const;

    // Marks the row changed again after a failed write, except the medal.
    void RetrySaveMark();
    // The repayment back to 0 (a medal row with a negative repayment stays unmarked); true when it
    // was not 0.
    bool ResetRepaymentCount();
    // Gives the consumption back: count + repayment (at least 0), repayment 0; false for a row that
    // is no rollback target or has nothing to give back.
    bool RollbackRepaymentCount();
    // The master row's rollback rule; without a row every item but 3201 and 3203.
    bool isRollback() const;
    // Unmarks the medal's row when its count did not fall.
    void medal3201check(int32_t oldCount, int32_t newCount);
    // Spends medals on a training without marking the row (the training request writes them).
    void UseMedal8267(int32_t used);
    // Takes the used tickets off; 0 used, or all of them or more, empties the row.
    void UseGachaTicket(int32_t used);
    // True unless the item is a right that the player does not hold (any rights row of the id).
    bool IsRightToUse() const;

    // While on, an increase of a count also counts against the repayment.
    static bool IsEnableIncrease() { return enableIncrease; }
    static void SetIsEnableIncrease(bool value) { enableIncrease = value; }

private:
    UserItem() = default;

    static inline bool enableIncrease = false;

    uint32_t itemId = 0;
    int32_t count = 0;
    int32_t repaymentCount = 0;
    bool changed = false;
};

} // namespace kingdom
