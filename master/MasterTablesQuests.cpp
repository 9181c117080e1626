// The master tables of quests, messages, login bonuses, shops and sales: their tables, add steps, lookups and derived caches.
#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "master/Master.h"
#include "master/MasterTable.h"
#include "master/MasterTableOps.h"
#include "talk/ConvertMessage.h"
#include "server/user/User.h"

namespace kingdom {

namespace {

// Holds five tables and, beside the messages, an index from keyword to rows. A keyword search
// builds that index on demand, and it is dropped whenever the message table's stamp no longer
// matches the one it was built from. Code that reads the index must therefore bring it up to date
// first. Sales differ from the other tables: their rows are appended and removed as a group by
// sale id. Shop lists leave out articles the user has no right to.
MasterTable<MasterQuest>& questTable()
{
    static MasterTable<MasterQuest> table{Master::Type::Quest};
    return table;
}

MasterTable<MasterMessage>& messageTable()
{
    static MasterTable<MasterMessage> table{Master::Type::Message};
    return table;
}

MasterTable<MasterLoginbonus>& loginbonusTable()
{
    static MasterTable<MasterLoginbonus> table{Master::Type::Loginbonus};
    return table;
}

MasterTable<MasterShop>& shopTable()
{
    static MasterTable<MasterShop> table{Master::Type::Shop};
    return table;
}

MasterTable<MasterSale>& saleTable()
{
    static MasterTable<MasterSale> table{Master::Type::Sale};
    return table;
}

// The JSON must parse as a whole sale row, though only its sale id decides what goes. False means
// that it did not parse and nothing was removed; true does not say that any row matched.
bool delSaleJson(const engine::JsonValue& json)
{
    std::optional<MasterSale> row = MasterSale::FromJson(json);
    if (!row) {
        return false;
    }
    Master::DelSaleRecord(*row);
    return true;
}

// Keyword text (exact letter case) to its rows in table order.
using MessageIndex = std::map<std::string, Master::Rows<MasterMessage>, std::less<>>;

// An empty optional means that the index is not built. That differs from a built index with no
// keywords, which is not built again until the table changes.
struct MessageIndexState {
    std::optional<MessageIndex> index;
    // Has a meaning only while index holds a value, which is why the stale test checks index
    // first.
    uint64_t builtFrom = 0;
};

MessageIndexState& messageIndex()
{
    static MessageIndexState state;
    return state;
}

// A load from the cache, a reset or an add changes the table's stamp: the index is then stale.
void dropStaleMessageIndex()
{
    MessageIndexState& state = messageIndex();
    // Any difference counts, not just a higher stamp: an index built at stamp 4 is dropped once
    // the table stands at 5.
    if (state.index && state.builtFrom != messageTable().Stamp()) {
        state.index.reset();
    }
}

} // namespace

const Master::TableOps* Master::tableOpsQuests(Type type)
{
    static constexpr TableOps quest = MasterTableOpsOf<TableOps, MasterQuest, &questTable, &Master::AddQuestRecord>();
    // Written out by hand because its reset has to clear the index along with the table. The index
    // holds shared pointers, so leaving it would keep the old rows alive.
    static const TableOps message{
        [] {
            messageTable().Reset();
            messageIndex().index.reset();
        },
        [] { messageTable().List(); },
        [] { return messageTable().IsLoaded(); },
        &MasterAddFromJson<MasterMessage, &Master::AddMessageRecord>,
        nullptr,
        [] { return messageTable().Save(); },
    };
    static constexpr TableOps loginbonus = MasterTableOpsOf<TableOps, MasterLoginbonus, &loginbonusTable, &Master::AddLoginbonusRecord>();
    static constexpr TableOps shop = MasterTableOpsOf<TableOps, MasterShop, &shopTable, &Master::AddShopRecord>();
    // A received sale replaces the stored rows of its sale id as a set.
    static const TableOps sale{
        [] { saleTable().Reset(); },
        [] { saleTable().List(); },
        [] { return saleTable().IsLoaded(); },
        &MasterAddFromJson<MasterSale, &Master::AddSaleRecord>,
        &delSaleJson,
        [] { return saleTable().Save(); },
    };
    switch (type) {
    case Type::Quest:
        return &quest;
    case Type::Message:
        return &message;
    case Type::Loginbonus:
        return &loginbonus;
    case Type::Shop:
        return &shop;
    case Type::Sale:
        return &sale;
    default:
        return nullptr;
    }
}

// ---- Quests ----

const Master::Rows<MasterQuest>& Master::Quest()
{
    return questTable().List();
}

const MasterQuest* Master::GetQuestRecord(uint32_t questId, LookupCaller where)
{
    return questTable().LookupId(questId, [](const MasterQuest& row) { return row.QuestId(); }, where);
}

void Master::AddQuestRecord(MasterQuest row)
{
    questTable().AddReplace(std::move(row), [](const MasterQuest& r) { return r.QuestId(); });
}

// ---- Messages ----

const Master::Rows<MasterMessage>& Master::Message()
{
    // List comes first because it may load the table and so change the stamp. Checking the index
    // before that could keep one that the load makes stale.
    const auto& rows = messageTable().List();
    dropStaleMessageIndex();
    return rows;
}

const MasterMessage* Master::GetMessageRecord(uint32_t msgId, LookupCaller where)
{
    return messageTable().LookupId(msgId, [](const MasterMessage& row) { return row.Id(); }, where);
}

void Master::AddMessageRecord(MasterMessage row)
{
    messageTable().AddReplace(std::move(row), [](const MasterMessage& r) { return r.Id(); });
    // The index may still point to the row just replaced, so it is dropped and the next keyword
    // search builds it again.
    messageIndex().index.reset();
}

void Master::initCacheMessageIndex()
{
    // Going through Message brings the rows up to date and drops a stale index, so an index that
    // is still there afterwards can be kept.
    const auto& rows = Message();
    MessageIndexState& state = messageIndex();
    if (state.index) {
        return;
    }
    MessageIndex index;
    for (const auto& row : rows) {
        // Messages without a keyword stay out of the index and can still be found by id.
        if (row->Key().empty()) {
            continue;
        }
        // The list for a keyword is created on its first row and grows in table order. Rows 1
        // "hello", 2 with no key and 3 "hello" give "hello" the list 1, 3.
        index[row->Key()].push_back(row);
    }
    // The index is completed in a local first, so a failure while building leaves the state
    // unbuilt instead of half filled.
    state.index = std::move(index);
    state.builtFrom = messageTable().Stamp();
}

// Returns the first row of the keyword, in table order, whose condition fits the talk. With
// several fitting rows, the earlier one wins.
const MasterMessage* Master::FindMatchMessage(std::string_view key, const ConvertMessage& cm, LookupCaller where)
{
    initCacheMessageIndex();
    // Reading the optional without a test is valid here because the call above returns only with
    // the index set.
    const MessageIndex& index = *messageIndex().index;
    // The map's transparent comparison lets the view be searched for without making a string of
    // it. Letter case must match.
    const auto it = index.find(key);
    if (it == index.end()) {
        // A keyword with rows none of which fits the talk is an answer; one without rows is a miss.
        RecordMiss(Type::Message, "keyword " + std::string(key), where);
        return nullptr;
    }
    for (const auto& row : it->second) {
        if (cm.TestCondition(row.get())) {
            return row.get();
        }
    }
    return nullptr;
}

// Drops a stale index before answering, so an outdated one counts as not built. It does not build
// the index itself.
bool Master::IsMessageIndexBuilt()
{
    dropStaleMessageIndex();
    return messageIndex().index.has_value();
}

// ---- Login bonuses and offline actions ----

const Master::Rows<MasterLoginbonus>& Master::Loginbonus()
{
    return loginbonusTable().List();
}

const MasterLoginbonus* Master::GetLoginBonusRecord(uint32_t id, LookupCaller where)
{
    return loginbonusTable().LookupId(id, [](const MasterLoginbonus& row) { return row.Id(); }, where);
}

void Master::AddLoginbonusRecord(MasterLoginbonus row)
{
    loginbonusTable().AddReplace(std::move(row), [](const MasterLoginbonus& r) { return r.Id(); });
}

std::optional<Master::Rows<MasterLoginbonus>> Master::OfflineList()
{
    const auto& rows = loginbonusTable().List();
    // An empty table gives no value, while a table with rows but no offline ones gives an empty
    // list. Callers can tell the two apart.
    if (rows.empty()) {
        return std::nullopt;
    }
    return MasterSelect(loginbonusTable(),
                        [](const MasterLoginbonus& row) { return row.Type() == MasterLoginbonus::TypeLogin::Offline; });
}

// ---- Shops and sales ----

const MasterShop* Master::FindMasterShop(uint32_t id, LookupCaller where)
{
    // Looks for the Id of a single row. The number that the rows of one shop have in common is
    // ShopNo, which GetShopRecords uses.
    return shopTable().LookupId(id, [](const MasterShop& row) { return row.Id(); }, where);
}

Master::Rows<MasterShop> Master::GetShopRecords(uint32_t shopNo, LookupCaller where)
{
    Rows<MasterShop> list;
    bool stocked = false; // a row of the shop, whether the user may see it or not
    for (const auto& row : shopTable().List()) {
        if (row->ShopNo() != shopNo) {
            continue;
        }
        stocked = true;
        // Within the cases, continue skips to the next row of the table, while break only leaves
        // the switch and lets the row be listed.
        switch (row->ArticleType()) {
        case ArticleType::Item: {
            const MasterItem* item = row->Item();
            // An article without a record is hidden. One that needs a right is listed only if the
            // user holds it: item 40 marked this way needs the Item right for 40, and unmarked it
            // needs none.
            if (!item || (item->IsRightToUse() && !User::IsHaveRight(row->ArticleId(), UserRight::Type::Item))) {
                continue;
            }
            break;
        }
        case ArticleType::Weapon: {
            const MasterWeapon* weapon = row->Weapon();
            if (!weapon || (weapon->IsRightToUse() && !User::IsHaveRight(row->ArticleId(), UserRight::Type::Weapon))) {
                continue;
            }
            break;
        }
        case ArticleType::Skill: {
            const MasterSkill* skill = row->Skill();
            if (!skill || (skill->IsRightToUse() && !User::IsHaveRight(row->ArticleId(), UserRight::Type::Skill))) {
                continue;
            }
            break;
        }
        // Other article types are listed without a right check.
        default:
            break;
        }
        list.push_back(row);
    }
    // A shop whose rows are all hidden from the user returns an empty list without a miss; only a
    // number with no rows at all is recorded.
    if (!stocked) {
        RecordMiss(Type::Shop, "shop " + std::to_string(shopNo), where);
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const std::shared_ptr<MasterShop>& a, const std::shared_ptr<MasterShop>& b) { return a->Id() < b->Id(); });
    return list;
}

void Master::AddShopRecord(MasterShop row)
{
    shopTable().AddReplace(std::move(row), [](const MasterShop& r) { return r.Id(); });
}

const Master::Rows<MasterSale>& Master::Sale()
{
    return saleTable().List();
}

void Master::AddSaleRecord(MasterSale row)
{
    // No key is passed, because several rows may belong to one sale id and must stand side by
    // side.
    saleTable().Append(std::move(row));
}

void Master::DelSaleRecord(const MasterSale& row)
{
    // The id is copied out first because row may refer to a row of this very table, which the
    // removal could destroy while the id is still being compared.
    const uint32_t saleId = row.SaleId();
    saleTable().RemoveIf([saleId](const MasterSale& r) { return r.SaleId() == saleId; });
}

} // namespace kingdom
