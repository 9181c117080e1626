// UserItem: the count rules, the repayment and the row's forms.
#include "server/user/UserItem.h"

#include <algorithm>
#include <limits>

#include "master/Master.h"
#include "master/MasterItem.h"
#include "platform/codec/ObjectSerializer.h"
#include "server/user/User.h"
#include "server/user/UserRight.h"
#include "server/user/UserRowFields.h"

namespace kingdom {

namespace {

// Keeps an item's count together with repaymentCount, the net consumption that can still be given
// back. SetCount records consumption there; ResetRepaymentCount then makes it final, or
// RollbackRepaymentCount returns it to the count. The changed mark selects rows for writing, and
// Medal follows its own rules for it throughout.
constexpr std::string_view itemKeyItemId = "item_id";
constexpr std::string_view keyCount = "count";
constexpr std::string_view keyRepayment = "repayment";

// Callers add in 64 bits first, so a sum outside the int32 range stops at the limit instead of
// overflowing.
int32_t Saturate(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

} // namespace

UserItem::UserItem(uint32_t itemId, int32_t count) : itemId(itemId), count(count), changed(itemId != Medal) {}

std::optional<UserItem> UserItem::FromJson(const engine::JsonValue& row)
{
    const std::optional<uint32_t> id = user_row::Unsigned(row, itemKeyItemId);
    const std::optional<int32_t> number = user_row::Signed(row, keyCount);
    if (!id || !number) {
        return std::nullopt;
    }
    UserItem item;
    item.itemId = *id;
    item.count = *number;
    // The repayment key may be missing, but one that is present and unreadable rejects the whole
    // row.
    if (engine::Json::Has(row, keyRepayment)) {
        const std::optional<int32_t> repayment = user_row::Signed(row, keyRepayment);
        if (!repayment) {
            return std::nullopt;
        }
        item.repaymentCount = *repayment;
    }
    return item;
}

std::optional<UserItem> UserItem::FromSerial(engine::SerialInfo& info)
{
    UserItem item;
    item.itemId = info.GetUInt32(itemKeyItemId);
    item.count = info.GetInt32(keyCount);
    item.repaymentCount = info.GetInt32(keyRepayment);
    if (info.Failed()) {
        return std::nullopt;
    }
    return item;
}

engine::SerialObject UserItem::GetObjectData() const
{
    engine::SerialObject object{std::string(SerialTypeName), {}};
    object.members.insert_or_assign(std::string(itemKeyItemId), engine::SerialValue(itemId));
    object.members.insert_or_assign(std::string(keyCount), engine::SerialValue(count));
    object.members.insert_or_assign(std::string(keyRepayment), engine::SerialValue(repaymentCount));
    return object;
}

engine::JsonValue UserItem::JsonValue()
{
    changed = false;
    return {{std::string(itemKeyItemId), std::to_string(itemId)},
            {std::string(keyCount), std::to_string(count)},
            {std::string(keyRepayment), std::to_string(repaymentCount)}};
}

const MasterItem* UserItem::MasterItem() const
{
    return Master::GetItemRecord(itemId);
}

void UserItem::SetCount(int32_t value)
{
    const int32_t old = count;
    changed = true;
    // A decrease always counts, an increase only while enableIncrease is on. For a rollback target
    // with repayment 0, going from 10 to 7 gives 3; going on to 9 gives 1 with the switch on and
    // leaves 3 with it off. Items that are no target get 0.
    const bool counted = value < old || (value > old && enableIncrease);
    if (const ::kingdom::MasterItem* row = MasterItem(); counted && row) {
        repaymentCount = row->IsRollbackTarget() ? Saturate(int64_t{repaymentCount} + old - value) : 0;
    }
    count = value;
    // Must follow the marking above, because it takes the mark off a medal row whose count did not
    // fall.
    medal3201check(old, value);
}

void UserItem::RetrySaveMark()
{
    if (itemId != Medal) {
        changed = true;
    }
}

bool UserItem::ResetRepaymentCount()
{
    if (repaymentCount == 0) {
        return false;
    }
    // A medal with a negative repayment is reset without being marked, yet the method still
    // returns true.
    if (itemId != Medal || repaymentCount > 0) {
        changed = true;
    }
    repaymentCount = 0;
    return true;
}

bool UserItem::RollbackRepaymentCount()
{
    if (!isRollback() || repaymentCount == 0) {
        return false;
    }
    // A count of 7 with repayment 3 becomes 10. A negative repayment takes items away, and the
    // result stops at 0: count 2 with -5 gives 0.
    const int32_t restored = std::max(0, Saturate(int64_t{count} + repaymentCount));
    // Tested before count is overwritten; a medal row is marked only when the rollback lowers its
    // count.
    if (restored < count || itemId != Medal) {
        changed = true;
    }
    count = restored;
    repaymentCount = 0;
    return true;
}

bool UserItem::isRollback() const
{
    if (const ::kingdom::MasterItem* row = MasterItem()) {
        return row->IsRollbackTarget();
    }
    // Without a master row, every item but these two ids can be rolled back.
    return itemId != Medal && itemId != NoRollbackItem;
}

void UserItem::medal3201check(int32_t oldCount, int32_t newCount)
{
    if (itemId == Medal && newCount >= oldCount) {
        changed = false;
    }
}

void UserItem::UseMedal8267(int32_t used)
{
    // Does nothing when the count is too small. Clearing the repayment keeps a later rollback from
    // returning earlier consumption; the changed mark is untouched.
    if (itemId == Medal && count >= used) {
        count -= used;
        repaymentCount = 0;
    }
}

void UserItem::UseGachaTicket(int32_t used)
{
    // Using 3 of 5 leaves 2; using 5 or more, or a value below 1, leaves 0.
    count = used >= 1 && used < count ? count - used : 0;
}

bool UserItem::IsRightToUse() const
{
    const ::kingdom::MasterItem* row = MasterItem();
    // Only items whose master row demands a right are checked; for those an absent rights list
    // means false.
    if (!row || !row->IsRightToUse()) {
        return true;
    }
    const auto& rights = User::Right();
    return rights && std::any_of(rights->begin(), rights->end(),
                                 [this](const std::shared_ptr<UserRight>& right) { return right && right->ItemId() == itemId; });
}

} // namespace kingdom
