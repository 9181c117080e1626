// HumanData: the bag of a citizen (adding and taking items, limits, views and finders, what falls to the ground at the stack limit), its equipped-item slots and the hand item.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "core/storage/SaveManager.h"
#include "core/util/EngineUtility.h"
#include "economy/DropData.h"
#include "economy/EnchantData.h"
#include "economy/ItemLabel.h"
#include "economy/FarmData.h"
#include "field/AreaController.h"
#include "field/actors/Human.h"
#include "master/Master.h"
#include "behaviour/AutoCollectionManager.h"
#include "master/MasterItemFusion.h"
#include "people/citizen/HumanData.h"
#include "server/account/TovikKPI.h"
#include "server/features/PremiumData.h"
#include "server/features/UserArenaData.h"
#include "server/http/HttpRequest.h"
#include "server/user/User.h"
#include "server/user/UserDict.h"
#include "server/user/UserItem.h"
#include "server/user/UserTableWriteRequest.h"
#include "ui/screens/items_shops/ObtainedList.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"
#include "world/save/SlotPC.h"

namespace kingdom {

namespace {

// Item ids the bag rules name.
constexpr uint32_t metal1Id = ItemLabel::Metal1;
constexpr uint32_t metal2Id = ItemLabel::Metal2;
constexpr uint32_t metal3Id = ItemLabel::Metal3;
constexpr uint32_t metal8Id = ItemLabel::Metal8;
constexpr uint32_t metalAId = ItemLabel::MetalA;
constexpr uint32_t metalBId = ItemLabel::MetalB;
constexpr uint32_t ladaMilkLowId = ItemLabel::LadaMilkLow;
constexpr uint32_t ladaMilkSpecialId = ItemLabel::LadaMilkSpecial;
constexpr uint32_t cheese1Id = ItemLabel::Cheese1;
constexpr uint32_t cheese2Id = ItemLabel::Cheese2;
constexpr uint32_t ladaPoohId = ItemLabel::LadaPooh;
constexpr uint32_t imuPoohId = ItemLabel::ImuPooh;
constexpr uint32_t deodorantId = ItemLabel::Deodorant;
constexpr uint32_t faceChangeId = ItemLabel::FaceChange;
constexpr uint32_t characterSlotId = ItemLabel::CharacterSlot;
constexpr uint32_t warpAreaAddSlotId = ItemLabel::WarpAreaAddSlot;
constexpr uint32_t enchantAddLimitId = ItemLabel::EnchantAddLimit;

// The most friend-list slot items the player can use: 52 + 50 = 102.
constexpr int32_t friendListSlotMaxHeld = 50;

// The item types of which a citizen other than the player keeps only the highest id when its
// full bag must make room, in the order they are thinned.
constexpr std::array<ItemType, 6> thinnedTypes{ItemType::Amulet,      ItemType::Trap,        ItemType::EnemyAvoid,
                                               ItemType::TrapAvoid,   ItemType::StatusBoost, ItemType::ExpBoost};

// The sum arrives as 64 bits, so callers can add two int32 counts without overflow. Taking more
// than is held ends at 0: 3 held and -5 added gives -2, clamped to 0.
int32_t clampStack(int64_t count)
{
    return static_cast<int32_t>(std::clamp<int64_t>(count, 0, HumanData::LimitStackItem));
}

// Toward zero, saturating at the int range; NaN gives 0.
int32_t truncateToInt(float value)
{
    // NaN must be caught first: it fails both comparisons below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(value)) {
        return 0;
    }
    // 2147483648.0f is 2^31, which float holds exactly; INT32_MAX itself has no float of its own,
    // so the test is >= against the next whole number up.
    if (value >= 2147483648.0f) {
        return INT32_MAX;
    }
    if (value <= -2147483648.0f) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(value);
}

// A null row counts as not server-held, so an id without a master record passes as an ordinary bag
// item.
bool isServerHeld(const MasterItem* row)
{
    return row != nullptr && (row->Category() == ArticleCategory::Charges || row->Category() == ArticleCategory::Ticket);
}

bool isServerHeld(uint32_t itemId)
{
    return isServerHeld(Master::GetItemRecord(itemId));
}

// Reports a change of the bag to the kingdom's recently obtained list, which keeps only gains
// (count 1 or more) and only when record is set.
void recordObtained(uint32_t what, int32_t count, bool record)
{
    if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
        info->ObtainedList()->Add(ObtainedList::DataType::Item, what, count, record);
    }
}

// The summed counts of the stacks whose id passes the test reach count, added in array order.
template <class Test>
bool countsReach(const std::vector<ItemData>& stacks, int32_t count, Test isCounted)
{
    // Summed in 64 bits, so several full stacks cannot overflow. The sum is compared only after a
    // matching stack, so with no match the answer is false even for a count of 0.
    int64_t sum = 0;
    for (const ItemData& stack : stacks) {
        if (isCounted(stack.id)) {
            sum += stack.count;
            if (sum >= count) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

namespace {

constexpr int32_t ArenaTicketLimit = 999;

// The arena ticket items and their stocks, in the bag list's order.
std::array<std::pair<uint32_t, int32_t>, 5> arenaTicketStocks()
{
    // The stocks are read afresh on each call. bagItemList and BagItemsCount both go through this
    // table, so they agree on which arena tickets appear.
    return {{{ItemLabel::PvpTicket, UserArenaData::CountTickets()},
             {ItemLabel::PvpComplimentary, UserArenaData::CountComplimentary()},
             {ItemLabel::PvpPreferential, UserArenaData::CountPreferential()},
             {ItemLabel::PvpAnnihilation, UserArenaData::CountAnnihilation()},
             {ItemLabel::PvpFreeExperienceTicket, UserArenaData::CountExperience()}}};
}

// Hands an arena ticket to its stock, capped at 999 (4603 may be taken away, never below 0); the
// count handed on.
int32_t addArenaTicket(uint32_t what, int32_t count, bool fromGift)
{
    // The server holds the stocks; each stays at most 999.
    const auto addTo = [&](int32_t stock, void (*add)(int32_t, bool), int32_t amount) {
        // The stock was read before this add, so the report carries the count from before the
        // change.
        add(amount, fromGift);
        TovikKPI::SendTicket(what, amount, stock);
    };
    switch (what) {
    case ItemLabel::PvpTicket:
    case ItemLabel::PvpPreferential:
    case ItemLabel::PvpComplimentary:
    case ItemLabel::PvpFreeExperienceTicket: {
        // These four tickets can only grow here: a zero or negative count returns before any stock
        // is read.
        if (count < 1) {
            return count == 0 ? 0 : count;
        }
        int32_t stock = 0;
        void (*add)(int32_t, bool) = nullptr;
        // Each id is paired with its own counter and add function. The outer cases let just four
        // ids in, so default can only be the free experience ticket.
        switch (what) {
        case ItemLabel::PvpTicket:
            stock = UserArenaData::CountTickets();
            add = &UserArenaData::AddTicket;
            break;
        case ItemLabel::PvpPreferential:
            stock = UserArenaData::CountPreferential();
            add = &UserArenaData::AddPreferential;
            break;
        case ItemLabel::PvpComplimentary:
            stock = UserArenaData::CountComplimentary();
            add = &UserArenaData::AddComplimentary;
            break;
        default:
            stock = UserArenaData::CountExperience();
            add = &UserArenaData::AddFreeExperienceTicket;
            break;
        }
        // With 990 in stock and 20 offered, min(20, 999 - 990) hands on 9. At 999 the result is 0
        // and nothing is sent.
        const int32_t capped = std::min<int32_t>(count, ArenaTicketLimit - stock);
        if (capped > 0) {
            addTo(stock, add, capped);
        }
        return capped;
    }
    case ItemLabel::PvpAnnihilation: {
        if (count == 0) {
            return 0;
        }
        const int32_t stock = UserArenaData::CountAnnihilation();
        // Gains are cut to the room left and losses to the stock: 998 held and +5 gives 1, 3 held
        // and -5 gives -3.
        const int32_t result =
            count > 0 ? std::max(0, std::min<int32_t>(count, ArenaTicketLimit - stock)) : -std::min<int32_t>(-count, stock);
        if (result != 0) {
            addTo(stock, &UserArenaData::AddAnnihilation, result);
        }
        return result;
    }
    default:
        return count;
    }
}

} // namespace

// ---- Adding and taking ----

int32_t HumanData::AddItem(uint32_t what, int32_t count, bool chargesHttpBlockMode, bool fromGift)
{
    // The meaning of the result depends on the route: the bag and the item store return the count
    // now held, arena tickets the part handed on, premium tickets the count passed in. A refusal
    // returns 0, as does a stack that was used up.
    const MasterItem* item = Master::GetItemRecord(what);
    if (item == nullptr) {
        return 0;
    }
    const bool isPlayer = IsPlayer();
    // This has to come before the checks for other citizens: IsDeadPC is true only for someone who
    // is not the player, and the predecessor must still reach the item store.
    if (item->Type() == ItemType::CharacterSlot && (isPlayer || IsDeadPC())) {
        // Character slots of the player are kept in the account's item store.
        forgetBagCache();
        return updateChargesItem(*item, count, chargesHttpBlockMode, fromGift);
    }
    // The check ignores the sign of count, so for a citizen who is not living nothing can be taken
    // through here either.
    if (!isPlayer && (!IsLiving() || item->IsMustNotHaveNPC())) {
        return 0;
    }
    // The cached lists would go on showing the old counts after the change; once dropped, they are
    // rebuilt by the next view or finder.
    forgetBagCache();
    if (what == ladaPoohId || what == imuPoohId) {
        SetBadSmell();
    }
    if (count >= 1 && isPlayer) {
        testItemBlink(what);
    }
    // isObtainedListRecord is false while deadPlayer is set, so this route is open only to a
    // player without a predecessor record.
    if (isPlayer && isObtainedListRecord() && Master::IsPremium(what)) {
        // Premium tickets go to the premium membership, never into the bag.
        recordObtained(what, count, true);
        if (count >= 1) {
            PremiumData::Buy(what, count);
            TovikKPI::SendBuyPremium(what, count);
        }
        AutoCollectionManager::Cancel(this);
        return count;
    }

    const ArticleCategory category = item->Category();
    if (category == ArticleCategory::Charges || category == ArticleCategory::Ticket) {
        // The account's item store and the arena's ticket counters hold these for the player;
        // nobody else may have them.
        if (!isPlayer || !isObtainedListRecord()) {
            return 0;
        }
        // record can be passed as true because the check above has already required
        // isObtainedListRecord.
        recordObtained(what, count, true);
        if (category == ArticleCategory::Ticket) {
            return addArenaTicket(what, count, fromGift);
        }
        return updateChargesItem(*item, count, chargesHttpBlockMode, fromGift);
    }

    // bagFreeSlots holds positions within one particular map, so it is cleared together with the
    // creation of a new one.
    if (!bagItems) {
        bagItems.emplace();
        bagFreeSlots.clear();
    }
    recordObtained(what, count, isObtainedListRecord());
    // A held item skips the bag limit below, since that limit counts entries and not pieces: a
    // full bag can still grow its stacks.
    if (const auto held = bagItems->find(what); held != bagItems->end()) {
        const int32_t result = clampStack(int64_t{count} + held->second);
        // A stack that reaches 0 leaves the map instead of staying as an empty entry, and its
        // equip slots are cleared so that they do not name an item no longer held.
        if (result == 0) {
            eraseBagEntry(what);
            removeEquipItem(what);
        } else {
            bagItems.value()[what] = result;
        }
        MarkChanged();
        ++changeBagChecker;
        return result;
    }
    // Nothing is held, so there is nothing to take away, and no entry with count 0 is created.
    if (count < 1) {
        return 0;
    }
    const int32_t limit = limitBag();
    // A full bag turns the player away, while another citizen's bag is thinned to make room for
    // the new kind.
    if (static_cast<int64_t>(bagItems->size()) >= limit) {
        if (isPlayer) {
            return 0;
        }
        clearRoomNPC();
    }
    // Tested again because clearRoomNPC can leave the bag full, for instance when no entry has
    // both a count and a master record.
    if (static_cast<int64_t>(bagItems->size()) >= limit) {
        return 0;
    }
    const int32_t result = clampStack(count);
    insertBagEntry(what, result);
    MarkChanged();
    ++changeBagChecker;
    // Reached only when a new entry was made, so topping up a held stack does not call
    // DiscoverItem again.
    if (isPlayer && what != 0) {
        User::DiscoverItem(*this, what);
    }
    return result;
}

int32_t HumanData::updateChargesItem(const MasterItem& item, int32_t count, bool chargesHttpBlockMode, bool fromGift)
{
    // Callers drop the cached views beforehand; this method changes only the store and the change
    // counter, so a new caller has to call forgetBagCache too.
    const uint32_t id = item.Id();
    // Gifts are written by whoever gave them; the medal's gains are never written.
    const bool write = !fromGift && !(count > 0 && id == UserItem::Medal);
    // The store is created on first use, which makes the dereference below valid.
    if (!User::Item()) {
        User::SetItem(std::make_shared<std::vector<std::shared_ptr<UserItem>>>());
    }
    std::vector<std::shared_ptr<UserItem>>& store = *User::Item();
    const auto held = std::find_if(store.begin(), store.end(),
                                   [id](const std::shared_ptr<UserItem>& row) { return row && row->ItemId() == id; });
    if (held != store.end()) {
        const int32_t result = clampStack(int64_t{count} + (*held)->Count());
        (*held)->SetCount(result);
        if (write) {
            UserItemWriteRequest::SaveChages(chargesHttpBlockMode);
        }
        // Unlike a bag entry, the row stays in the store with count 0. The views skip such rows,
        // and a later gain finds this row again instead of adding a second one.
        if (result == 0) {
            removeEquipItem(id);
        }
        ++changeBagChecker;
        // Only taking by the player is reported, and the number sent is what is left, not what was
        // used.
        if (count < 0 && IsPlayer()) {
            TovikKPI::SendUse(ArticleType::Item, id, result);
        }
        return result;
    }
    if (count < 1) {
        return 0;
    }
    const int32_t result = clampStack(count);
    store.push_back(std::make_shared<UserItem>(id, result));
    // A new row that came as a gift, or a gained medal, gets neither the write nor the
    // DiscoverItem call.
    if (write) {
        UserItemWriteRequest::SaveChages(chargesHttpBlockMode);
        User::DiscoverItem(*this, id);
    }
    ++changeBagChecker;
    return result;
}

void HumanData::RecoverDictionary()
{
    // Held items that the dictionary lacks are added to it, and all new rows go out in a single
    // request.
    const User::DictList& dictionary = User::DictItem();
    if (!IsPlayer() || !dictionary) {
        return;
    }
    User::RowSet rows;
    for (const ItemData& stack : bagItemList()) {
        const uint32_t id = stack.id;
        if (id == 0 || !User::IsDictionaryItem(id) ||
            std::any_of(dictionary->begin(), dictionary->end(),
                        [id](const std::shared_ptr<UserDict>& row) { return row && row->ItemId() == id; })) {
            continue;
        }
        auto row = std::make_shared<UserDict>(id, *this);
        // The row joins the same list that the any_of above searches, so an id found twice in the
        // bag view still gets one dictionary row.
        dictionary->push_back(row);
        // Rows are keyed by their running number as text, beginning with "1": the size is read
        // before the insertion.
        rows.insert_or_assign(std::to_string(rows.size() + 1), row->JsonValue());
    }
    if (!rows.empty()) {
        HttpRequest::Make<UserDictWriteRequest>(rows);
    }
}

int32_t HumanData::AddItem(const ItemData& item, bool fromGift)
{
    // Goes through the full AddItem with chargesHttpBlockMode off; an item that does not exist
    // adds nothing and returns 0.
    return item.IsExist() ? AddItem(item.id, item.count, false, fromGift) : 0;
}

void HumanData::clearRoomNPC()
{
    // Room is made in three steps, each tried only if the one before marked nothing: items such a
    // citizen must not have, surplus items of the thinned types, then one at random. bagItems must
    // be set. Ids are gathered first and erased at the end, so the map is not changed while it is
    // walked.
    std::vector<const MasterItem*> collected;
    for (const auto& [id, count] : *bagItems) {
        if (count >= 1) {
            if (const MasterItem* row = Master::GetItemRecord(id)) {
                collected.push_back(row);
            }
        }
    }
    std::vector<uint32_t> marked;
    for (const MasterItem* row : collected) {
        if (row->IsMustNotHaveNPC()) {
            marked.push_back(row->Id());
        }
    }
    if (marked.empty()) {
        for (const ItemType type : thinnedTypes) {
            std::vector<const MasterItem*> ofType;
            std::copy_if(collected.begin(), collected.end(), std::back_inserter(ofType),
                         [type](const MasterItem* row) { return row->Type() == type; });
            // A type with a single item has no surplus, so its only item stays.
            if (ofType.size() <= 1) {
                continue;
            }
            // Highest id first, so index 0 is the one kept: ids 10, 30, 20 become 30, 20, 10, and
            // the loop below marks 20 and 10.
            std::stable_sort(ofType.begin(), ofType.end(),
                             [](const MasterItem* a, const MasterItem* b) { return a->Id() > b->Id(); });
            for (size_t i = 1; i < ofType.size(); ++i) {
                marked.push_back(ofType[i]->Id());
            }
        }
    }
    if (marked.empty() && !collected.empty()) {
        const int32_t last = static_cast<int32_t>(collected.size()) - 1;
        // The clamp keeps the index between 0 and last whatever the random call returns at its
        // upper end.
        const int32_t pick = std::clamp(EngineUtility::RangeRandom(0, last + 1), 0, last);
        marked.push_back(collected[static_cast<size_t>(pick)]->Id());
    }
    for (const uint32_t id : marked) {
        eraseBagEntry(id);
        // Done along with the erase, so that no equip slot goes on naming an item that was just
        // thrown out.
        removeEquipItem(id);
        MarkChanged();
        ++changeBagChecker;
    }
}

// ---- Bag order ----

void HumanData::insertBagEntry(uint32_t what, int32_t count)
{
    // Entries plus holes give the length of the order with its gaps. A hole at or beyond that
    // length cannot belong to this map.
    const size_t slots = bagItems->size() + bagFreeSlots.size();
    if (std::any_of(bagFreeSlots.begin(), bagFreeSlots.end(), [slots](size_t slot) { return slot >= slots; })) {
        bagFreeSlots.clear(); // the bag was replaced as a whole since: its order starts afresh
    }
    if (bagFreeSlots.empty()) {
        bagItems->insert({what, count});
        return;
    }
    // The hole made last is filled first. An item used up and then gained again, with no other
    // change between, returns to its old place.
    const size_t slot = bagFreeSlots.back();
    bagFreeSlots.pop_back();
    // Holes still open before the slot take no place in the map, so they are subtracted. From A B
    // C D, with A and then C erased, the holes are 0 and 2; a new X takes slot 2, minus one hole,
    // position 1: B X D. The next item takes slot 0 and lands in front.
    const auto before = std::count_if(bagFreeSlots.begin(), bagFreeSlots.end(), [slot](size_t s) { return s < slot; });
    const size_t position = std::min(slot - static_cast<size_t>(before), bagItems->size());
    // The map is rebuilt rather than shifted in place: the packaged ordered map's
    // insert_at_position leaves stale bucket indexes behind, so that later lookups miss entries.
    SaveManager::DictUintInt rebuilt;
    rebuilt.reserve(bagItems->size() + 1);
    size_t index = 0;
    for (const auto& [id, held] : *bagItems) {
        if (index++ == position) {
            rebuilt.insert({what, count});
        }
        rebuilt.insert({id, held});
    }
    // The loop inserts only in front of an existing entry, so a position at the very end is
    // handled here.
    if (position >= bagItems->size()) {
        rebuilt.insert({what, count});
    }
    *bagItems = std::move(rebuilt);
}

void HumanData::eraseBagEntry(uint32_t what)
{
    // An absent id leaves no hole behind; otherwise the slots would no longer match the map.
    const auto found = bagItems->find(what);
    if (found == bagItems->end()) {
        return;
    }
    // The slot of the entry counts the places left empty before it.
    size_t slot = static_cast<size_t>(found - bagItems->begin());
    // A copy is sorted because the order of bagFreeSlots itself matters: insertBagEntry takes its
    // holes from the back.
    std::vector<size_t> holes = bagFreeSlots;
    // Ascending order is needed since each hole passed moves the slot on and may bring the next
    // hole into reach. Index 1 with holes 0 and 2 becomes 2, then 3; read as 2, 0 it would stop at
    // 2.
    std::sort(holes.begin(), holes.end());
    for (const size_t hole : holes) {
        if (hole <= slot) {
            ++slot;
        }
    }
    bagItems->erase(found);
    bagFreeSlots.push_back(slot);
}

// ---- Views ----

void HumanData::forgetBagCache() const
{
    // The array is a copy of the list, so the two are dropped together; resetting one alone would
    // let them disagree.
    tmpBagItems.reset();
    tmpBagItemArray.reset();
}

void HumanData::RefreshBagCache(bool equipItemClear)
{
    forgetBagCache();
    // equipItem is state and not a cache of the bag: resetting it empties all equip slots, and
    // getEquipItem then returns 0.
    if (equipItemClear) {
        equipItem.reset();
    }
}

int32_t HumanData::limitBag() const
{
    if (!IsPlayer()) {
        return LimitBagNPC;
    }
    if (!Master::IsTableLoaded(Master::Type::Item)) {
        return LimitBagPCDefault;
    }
    // The player may hold as many kinds as the item table has rows, so one entry for each item
    // fits. The cap keeps the cast to int32_t in range.
    return static_cast<int32_t>(std::min<size_t>(Master::Item().size(), INT32_MAX));
}

// The reference points into the cache and ends with it. AddItem drops the cache, so copy the list
// before changing the bag inside a loop over it.
const std::vector<ItemData>& HumanData::bagItemList() const
{
    if (!tmpBagItems) {
        std::vector<ItemData> list;
        if (bagItems) {
            for (const auto& [id, count] : *bagItems) {
                if (count >= 1) {
                    list.emplace_back(id, count);
                }
            }
        }
        // Store rows and arena stocks follow the bag entries, and this order decides which stack
        // the finders meet first.
        if (IsCharacterSlotPlayer() && User::Item()) {
            for (const std::shared_ptr<UserItem>& row : *User::Item()) {
                if (row && row->Count() >= 1) {
                    list.emplace_back(row->ItemId(), row->Count());
                }
            }
        }
        if (IsCharacterSlotPlayer()) {
            for (const auto& [id, stock] : arenaTicketStocks()) {
                if (stock > 0) {
                    list.emplace_back(id, stock);
                }
            }
        }
        tmpBagItems = std::move(list);
    }
    // Runs on every call and not just after a build: a list cached while IsCharacterSlotPlayer was
    // true would otherwise still show the server-held items.
    if (!IsCharacterSlotPlayer()) {
        std::erase_if(*tmpBagItems, [](const ItemData& stack) { return isServerHeld(stack.id); });
    }
    return *tmpBagItems;
}

const std::vector<ItemData>& HumanData::bagItemArray() const
{
    const std::vector<ItemData>& list = bagItemList();
    // Copied once and then kept until forgetBagCache, so finders can run often without rebuilding
    // it.
    if (!tmpBagItemArray) {
        tmpBagItemArray = list;
    }
    return *tmpBagItemArray;
}

int32_t HumanData::BagItemsCount() const
{
    // Counts kinds, not pieces, straight from the sources and without building the cache. Three
    // bag entries, store rows of 4 and 0 and one arena stock of 7 give 3 + 1 + 1 = 5.
    int32_t count = bagItems ? static_cast<int32_t>(bagItems->size()) : 0;
    if (IsPlayer() && User::Item()) {
        count += static_cast<int32_t>(std::count_if(User::Item()->begin(), User::Item()->end(),
                                                     [](const std::shared_ptr<UserItem>& row) { return row && row->Count() > 0; }));
    }
    if (IsPlayer()) {
        for (const auto& [id, stock] : arenaTicketStocks()) {
            count += stock > 0 ? 1 : 0;
        }
    }
    return count;
}

bool HumanData::IsLimitStackItem(uint32_t what, int32_t add) const
{
    // True means that add more pieces do not fit, or that the item is of no use to this citizen;
    // callers treat both as no room.
    const bool isPlayer = IsPlayer();
    if (Master::IsPremium(what)) {
        // A ticket may be used only while a new premium period may be bought.
        return !PremiumData::IsBuyPremium();
    }
    const SaveInfo* info = WorldData::SaveData().get();
    switch (what) {
    case characterSlotId:
        // The slot items already held count too: each one opens a slot, and one beyond the last
        // slot could never be used.
        return !IsCharacterSlotPlayer() || info == nullptr ||
               int64_t{add} + FindBagItem(what).count + info->LimitSlot() > SaveInfo::LimitSlotMax;
    case FriendListSlotItemId:
        return !isPlayer || int64_t{add} + limitFriendCount() > LimitFriendCountMaxPC;
    case warpAreaAddSlotId:
        return !isPlayer || info == nullptr || int64_t{add} + info->LimitWarpArea() > SaveInfo::LimitWarpAreaMax;
    // Id 0 has no stack to look up, so only the amount itself is measured against the limit.
    case 0:
        return add > LimitStackItem;
    default:
        // Added in 64 bits. Reaching the limit exactly is still allowed: with two pieces of room,
        // add 2 gives false and add 3 gives true.
        return int64_t{add} + FindBagItem(what).count > LimitStackItem;
    }
}

int32_t HumanData::RemainingStackItem(uint32_t what, int32_t count) const
{
    // Answers how many more pieces fit when count are already held; a premium ticket is offered
    // one at a time.
    if (Master::IsPremium(what)) {
        return 1;
    }
    const bool isPlayer = IsPlayer();
    const SaveInfo* info = WorldData::SaveData().get();
    switch (what) {
    case characterSlotId:
        // Slots already open and slot items still held both use up room: with 3 open and 2 held,
        // the result is 5 less than LimitSlotMax, but not below 0.
        return isPlayer && info ? static_cast<int32_t>(std::clamp<int64_t>(
                                      int64_t{SaveInfo::LimitSlotMax} - count - info->LimitSlot(), 0, SaveInfo::LimitSlotMax))
                                : 0;
    case FriendListSlotItemId:
        // With 48 held, 50 - 48 leaves room for 2; from 50 on the result is 0.
        return isPlayer ? static_cast<int32_t>(std::clamp<int64_t>(int64_t{friendListSlotMaxHeld} - count, 0,
                                                                   LimitFriendCountMaxPC))
                        : 0;
    case warpAreaAddSlotId:
        return isPlayer && info ? std::clamp(SaveInfo::LimitWarpAreaMax - info->LimitWarpArea(), 0,
                                             SaveInfo::LimitWarpAreaMax)
                                : 0;
    case enchantAddLimitId:
        return 1;
    default:
        return clampStack(int64_t{LimitStackItem} - count);
    }
}

int32_t HumanData::RemainingStackItem(uint32_t what) const
{
    return RemainingStackItem(what, what == 0 ? 0 : FindBagItem(what).count);
}

bool HumanData::IsHaveItem(uint32_t what) const
{
    return what != 0 && FindBagItem(what).count > 0;
}

// ---- Finders ----

ItemData HumanData::FindBagItem(uint32_t id) const
{
    // The stack is returned by value, so it outlives the cache. Many callers read count directly
    // from the result, so None has to count as nothing held.
    for (const ItemData& stack : bagItemArray()) {
        if (stack.id == id) {
            return stack;
        }
    }
    return ItemData::None();
}

ItemData HumanData::FindBagItem(uint32_t idMin, uint32_t idMax) const
{
    const std::vector<ItemData>& stacks = bagItemArray();
    // Searched from the back: the last stack in list order wins, not the highest id. For the range
    // 10 to 20, a bag of 12, 15, 11 yields 11.
    for (auto it = stacks.rbegin(); it != stacks.rend(); ++it) {
        if (it->id >= idMin && it->id <= idMax) {
            return *it;
        }
    }
    return ItemData::None();
}

ItemData HumanData::findBagItemOfType(int32_t type) const
{
    const std::vector<ItemData>& stacks = bagItemArray();
    for (auto it = stacks.rbegin(); it != stacks.rend(); ++it) {
        const MasterItem* row = it->Item();
        // An id without a master record gives a null row and is passed over.
        if (row != nullptr && static_cast<int32_t>(row->Type()) == type) {
            return *it;
        }
    }
    return ItemData::None();
}

ItemData HumanData::FindBagItem(const std::function<bool(const ItemData&)>& match) const
{
    // Calling an empty std::function throws, so no condition means no match. The test runs while
    // the cache is being walked, so match must not change the bag.
    if (match) {
        for (const ItemData& stack : bagItemArray()) {
            if (match(stack)) {
                return stack;
            }
        }
    }
    return ItemData::None();
}

std::vector<ItemData> HumanData::FindBagItems(const std::function<bool(const ItemData&)>& match) const
{
    std::vector<ItemData> found;
    if (match) {
        // Both calls return the same cached vector, so the two iterators belong together.
        std::copy_if(bagItemArray().begin(), bagItemArray().end(), std::back_inserter(found), match);
    }
    return found;
}

std::vector<ItemData> HumanData::FindBagItemList(const std::function<bool(const ItemData&)>& match) const
{
    std::vector<ItemData> found;
    if (match) {
        const std::vector<ItemData>& list = bagItemList();
        std::copy_if(list.begin(), list.end(), std::back_inserter(found), match);
    }
    return found;
}

bool HumanData::IsHandCheese(int32_t count) const
{
    // The two cheeses count as one supply: 2 of the first and 1 of the second satisfy a count of
    // 3.
    return countsReach(bagItemArray(), count, [](uint32_t id) { return id == cheese1Id || id == cheese2Id; });
}

bool HumanData::IsHandLadaMilk(int32_t count) const
{
    // Everything between the two ids counts as milk, both ends included, so a new item id placed
    // in that range would count too.
    return countsReach(bagItemArray(), count,
                       [](uint32_t id) { return id >= ladaMilkLowId && id <= ladaMilkSpecialId; });
}

int32_t HumanData::TestHandMetal() const
{
    // The result is -1 with no metal, 1 with only the two lowest ids and 2 as soon as any other
    // listed metal turns up. Grade 1 is just noted, because a later stack may still raise it.
    int32_t grade = -1;
    for (const ItemData& stack : bagItemArray()) {
        if ((stack.id >= metal3Id && stack.id <= metal8Id) || stack.id == metalAId || stack.id == metalBId) {
            return 2;
        }
        if (stack.id == metal1Id || stack.id == metal2Id) {
            grade = 1;
        }
    }
    return grade;
}

// ---- Equipped-item slots ----

uint32_t HumanData::getEquipItem(int32_t type) const
{
    // The vector may be unset or shorter than EquipItemTypeMax until setEquipItem grows it, so its
    // real size is checked.
    if (type < 0 || !equipItem || static_cast<size_t>(type) >= equipItem->size()) {
        return 0;
    }
    const uint32_t what = (*equipItem)[static_cast<size_t>(type)];
    // The slot keeps its value and is only read as empty, so the item shows again once
    // IsCharacterSlotPlayer is true.
    if (what != 0 && !IsCharacterSlotPlayer() && isServerHeld(what)) {
        return 0;
    }
    return what;
}

void HumanData::setEquipItem(int32_t type, uint32_t what)
{
    // Setting the value already there ends here, so the citizen is not marked as changed for
    // nothing.
    if (type < 0 || type >= EquipItemTypeMax || what == getEquipItem(type)) {
        return;
    }
    // Only a held item can be equipped. Clearing with 0 skips this test, so a slot can be emptied
    // after its item is gone.
    if (what != 0 && FindBagItem(what).count < 1) {
        return;
    }
    if (!equipItem) {
        // The slots are created at the first real change, all of them 0 for empty.
        equipItem.emplace(static_cast<size_t>(EquipItemTypeMax), 0u);
    } else if (equipItem->size() < static_cast<size_t>(EquipItemTypeMax)) {
        equipItem->resize(static_cast<size_t>(EquipItemTypeMax), 0u);
    }
    (*equipItem)[static_cast<size_t>(type)] = what;
    MarkChanged();
}

void HumanData::removeEquipItem(uint32_t what)
{
    // 0 marks an empty slot and not an item, so there is nothing to remove for it.
    if (what == 0 || !equipItem) {
        return;
    }
    // The search goes on after a hit, since one item may sit in several slots.
    for (int32_t i = 0; i < EquipItemTypeMax; ++i) {
        if (getEquipItem(i) == what) {
            setEquipItem(i, 0);
        }
    }
}

void HumanData::removeHandEquipAll()
{
    if (!equipItem) {
        return;
    }
    // Slots are written directly and not through setEquipItem, so values that getEquipItem hides
    // are cleared too.
    for (uint32_t& slot : *equipItem) {
        if (slot != 0) {
            slot = 0;
            MarkChanged();
        }
    }
    // The actor is told once, after all slots are empty; a citizen without one needs no update.
    if (Human* actor = HumanObject()) {
        actor->UpdateHandItem();
    }
}

// ---- Life stage and the player's predecessor ----

bool HumanData::TestItemFlag(uint32_t what) const
{
    const MasterItem* row = Master::GetItemRecord(what);
    if (row == nullptr) {
        return false;
    }
    // An item bound to no life stage suits everybody. One flagged Imu without a stage flag passes
    // this test but matches nothing below, so it is refused for all.
    if (!row->IsBaby() && !row->IsChild() && !row->IsAdult() && !row->TestFlag(MasterItem::Flags::Imu)) {
        return true;
    }
    return (row->IsAdult() && IsAdult()) || (row->IsChild() && IsChild()) || (row->IsBaby() && IsBaby());
}

bool HumanData::IsDeadPC() const
{
    if (IsPlayer()) {
        return false;
    }
    const HumanData* player = WorldData::PlayerData();
    // The check against 0 keeps a citizen whose id is 0 from matching a predecessor record that
    // names nobody.
    return player != nullptr && player->IsPlayer() && player->deadPlayer.has_value() &&
           player->deadPlayer->Who() != 0 && player->deadPlayer->Who() == ManId();
}

std::shared_ptr<HumanData> HumanData::GetDeadPlayer() const
{
    return IsPlayer() && deadPlayer ? deadPlayer->Data() : nullptr;
}

bool HumanData::isObtainedListRecord() const
{
    // This gates more than the obtained list: AddItem also uses it to admit premium tickets,
    // charges and arena tickets.
    return IsPlayer() && !deadPlayer.has_value();
}

// ---- Hand and the other equipped items ----

bool HumanData::IsCanHandItem(const ItemData& item) const
{
    // Only the id of the argument matters; whether the item is held is looked up in the bag, so a
    // stale count does no harm.
    const MasterItem* row = item.Item();
    return row != nullptr && FindBagItem(item.id).count > 0 && row->Attribute() == ItemAttribute::Bag;
}

ItemData HumanData::HandItem()
{
    const uint32_t id = HandItemId();
    if (id == 0) {
        return ItemData::None();
    }
    const ItemData stack(id, FindBagItem(id).count);
    if (IsCanHandItem(stack)) {
        return stack;
    }
    // Reading the hand also tidies it: an item that was used up or can no longer be held is taken
    // from the slot, and the actor is updated. This is why the method is not const.
    SetHandItem(ItemData::None(), true);
    return ItemData::None();
}

bool HumanData::SetHandItem(const ItemData& item, bool isUpdateObject)
{
    // Id 0 skips the test because it means emptying the hand, which is allowed at any time.
    if (item.id != 0 && !IsCanHandItem(item)) {
        return false;
    }
    setEquipItem(EquipItemTypeHand, item.id);
    // The actor is refreshed even when the slot already held this item, since setEquipItem returns
    // early without reporting that.
    if (Human* actor = isUpdateObject ? HumanObject() : nullptr) {
        actor->UpdateHandItem();
    }
    return true;
}

bool HumanData::SetHandItem(uint32_t itemId, bool isUpdateObject)
{
    // For an id that is not held, FindBagItem returns None, which is then handled just like id 0:
    // the hand is emptied.
    return SetHandItem(itemId == 0 ? ItemData::None() : FindBagItem(itemId), isUpdateObject);
}

ItemData HumanData::FishingBaitItem() const
{
    // Unlike HandItem, this leaves the slot as it is when the item is no longer held; the count
    // then shows that nothing is left.
    const uint32_t id = FishingBaitItemId();
    return id == 0 ? ItemData::None() : ItemData(id, FindBagItem(id).count);
}

ItemData HumanData::FatigueRecoveryItem() const
{
    const uint32_t id = FatigueRecoveryItemId();
    return id == 0 ? ItemData::None() : ItemData(id, FindBagItem(id).count);
}

ItemData HumanData::MoveSpeedItem()
{
    const uint32_t id = MoveSpeedItemId();
    if (id == 0) {
        return ItemData::None();
    }
    // The bag is searched only when the equipped id changes, so the count is the one read at that
    // moment; rely on the id rather than on the count.
    if (cacheMoveSpeedItem.id != id) {
        cacheMoveSpeedItem = ItemData(id, FindBagItem(id).count);
    }
    return cacheMoveSpeedItem;
}

bool HumanData::IsHaveHandicraftItem()
{
    const ItemData hand = HandItem();
    // Anyone who is not an adult is measured by the child rank. HandItem has already cleared a
    // hand item that is no longer held.
    return hand.IsExist() && hand.TestHandicraftRank(IsAdult() ? FusionRank::Adult : FusionRank::Child);
}

bool HumanData::IsMyGarden(GardenType type, int32_t soilNo, int32_t blockNo) const
{
    const std::shared_ptr<FarmData>& farms = WorldData::FarmDatas();
    if (!farms) {
        return false;
    }
    const auto soil = static_cast<int16_t>(soilNo);
    switch (type) {
    // These kinds of garden are told apart by soil number alone; the others also need the block
    // number, which goes before the soil in the call.
    case GardenType::Garden:
    case GardenType::TropicalBee:
    case GardenType::TropicalFruit:
    case GardenType::TropicalFlower:
    case GardenType::AtriumFlower1:
    case GardenType::AtriumFlower2:
        return farms->IsMine(NowArea(), this, type, soil);
    default:
        return farms->IsMine(NowArea(), this, type, static_cast<int16_t>(blockNo), soil);
    }
}

// ---- Using items ----

bool HumanData::IsUseItem(uint32_t itemId, bool checkHave) const
{
    const MasterItem* what = Master::GetItemRecord(itemId);
    if (what == nullptr) {
        return false;
    }
    // With checkHave off, the question is only whether the citizen could use such an item, for
    // example before getting one.
    if (checkHave && (itemId == 0 || FindBagItem(itemId).count < 1)) {
        return false;
    }
    // Life stage and server-held items are settled before the type, so the cases below need not
    // repeat these tests.
    if (!TestItemFlag(itemId) || (!IsCharacterSlotPlayer() && isServerHeld(what))) {
        return false;
    }
    switch (what->Type()) {
    case ItemType::Accessory:
        return !what->TestDisableSex(Sex());
    case ItemType::Barber:
    case ItemType::FishingBait:
    case ItemType::Perfume:
    case ItemType::Toy:
    case ItemType::Personality:
    case ItemType::FatigueRecovery:
        return true;
    case ItemType::Costume:
        return IsCanEquipCostume(itemId);
    case ItemType::Dye:
        // A dye that would give the present custom colour is refused, so it is not spent without
        // effect.
        return getDyeColor(itemId) != CustomHairColor();
    case ItemType::Skip:
    case ItemType::Summons:
    case ItemType::MoveSpeed:
    case ItemType::Picnic:
        return IsPlayer();
    case ItemType::CharacterSlot:
        return IsCharacterSlotPlayer();
    default:
        break;
    }
    // Lunch is a property of the item and not one of the types above, so it is tested only for
    // types that the switch left undecided.
    if (what->IsLunch()) {
        return IsBaby() || IsStanding() || IsSitting();
    }
    switch (itemId) {
    case deodorantId:
        return IsStinking();
    case faceChangeId:
    case MasterItem::HairCatalogId:
        return IsPlayer();
    default:
        return false;
    }
}

int32_t HumanData::getDyeColor(uint32_t itemId) const
{
    const MasterItem* what = Master::GetItemRecord(itemId);
    if (what == nullptr) {
        return 0;
    }
    const int32_t color = truncateToInt(what->EffectValue());
    // Colour 0 stands for the natural hair: anyone who is not old gets the original colour back,
    // while for the old 0 stays as it is.
    if (color == 0 && !IsOld()) {
        return OriginalHairColor();
    }
    return color;
}

std::optional<std::string> HumanData::WrapName() const
{
    // The Wrap getters share one pattern: if WrapSlotPC gives a slot, its values replace the
    // citizen's own. Here a slot without Prof yields no name and does not fall back to Name().
    if (const std::shared_ptr<SlotPC> slot = WrapSlotPC()) {
        return slot->Prof() ? std::optional<std::string>(slot->Prof()->Name()) : std::nullopt;
    }
    return Name();
}

std::optional<std::string> HumanData::WrapFullName() const
{
    if (const std::shared_ptr<SlotPC> slot = WrapSlotPC()) {
        return slot->FullName();
    }
    return FullName();
}

AnimalData::Param HumanData::WrapParam(ParamCode code) const
{
    if (const std::shared_ptr<SlotPC> slot = WrapSlotPC()) {
        return slot->GetParam(code);
    }
    return GetParam(code);
}

std::shared_ptr<EnchantData> HumanData::WrapEnchant() const
{
    if (const std::shared_ptr<SlotPC> slot = WrapSlotPC()) {
        return slot->Enchant();
    }
    return Enchant();
}

std::shared_ptr<PersonalityData> HumanData::WrapPersonality() const
{
    if (const std::shared_ptr<SlotPC> slot = WrapSlotPC()) {
        return slot->PersonalityRecord();
    }
    return personality;
}

const MasterItem* HumanData::ScanLunch(int32_t opt) const
{
    // Returns the master row only for a lunch that carries the flag given in opt, and null
    // otherwise, so it serves as both test and lookup.
    const auto lunchOf = [opt](uint32_t id) {
        const MasterItem* item = id == 0 ? nullptr : Master::GetItemRecord(id);
        return item && item->IsLunch() && item->TestFlag(static_cast<MasterItem::Flags>(opt)) ? item : nullptr;
    };
    if (const MasterItem* hand = lunchOf(HandItemId())) {
        return hand;
    }
    // The first pass looks for lunches that are not ingredients; only if there are none does the
    // second accept any lunch.
    for (const bool plain : {true, false}) {
        const std::vector<ItemData> found = FindBagItems([&lunchOf, plain](const ItemData& item) {
            const MasterItem* lunch = lunchOf(item.Id());
            return lunch && (!plain || !lunch->TestFlag(MasterItem::Flags::Ingredient));
        });
        if (!found.empty()) {
            return lunchOf(found[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(found.size())))].Id());
        }
    }
    return nullptr;
}

bool HumanData::AddItemOrDrop(const ItemData& item, bool hold)
{
    const bool limit = IsLimitStackItem(item.Id(), 1);
    if (limit) {
        // The drop takes one held piece out of the bag, which makes room for the new one: one
        // piece on the ground, the bag as full as before, nothing made twice.
        DropItemLimit(item);
        // Room is tested again, now for the full count: if no drop was made, the bag is as full as
        // before and the new item is not added.
        if (!IsLimitStackItem(item.Id(), item.Count())) {
            AddItem(item);
        }
    } else {
        AddItem(item);
    }
    if (hold) {
        // Works after a failed add too, because SetHandItem itself refuses an item that is not in
        // the bag.
        SetHandItem(item, true);
    }
    // Reports that the limit was met beforehand, not that something really lies on the ground.
    return limit;
}

void HumanData::DropItemLimit(const ItemData& item)
{
    const std::shared_ptr<class DropData>& drops = WorldData::DropData();
    if (!drops || item.Id() == 0) {
        return;
    }
    const std::shared_ptr<DropData::DropInfo> drop = drops->Add(this, NowPoint().get(), item.Id());
    // The controller is asked for only when a drop was made, and it may be null; then nothing is
    // handed to the area.
    AreaController* controller = drop ? AreaController::Instance() : nullptr;
    if (controller) {
        controller->AddDropItem(drop);
    }
}

std::pair<ItemData, bool> HumanData::GetMofuFur()
{
    const ItemData fur(ItemLabel::MofuFur, 1);
    const bool dropped = AddItemOrDrop(fur, true);
    // The job point is given whether the fur went into the bag or met the limit; only the kind of
    // point depends on being a knight.
    AddJobPoint(IsKnight() ? JobPointData::Type::MofuKnight : JobPointData::Type::Mofu);
    return {fur, dropped};
}

} // namespace kingdom
