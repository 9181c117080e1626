// User: the tables' queries, the changed-row sets, the equip repair, the repayment and the single-row records.
#include "server/user/User.h"

#include <algorithm>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "core/util/IntegerText.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "master/MasterSkill.h"
#include "master/MasterWeapon.h"
#include "people/citizen/HumanData.h"
#include "server/features/RankingData.h"
#include "server/user/UserDict.h"
#include "server/user/UserItem.h"
#include "server/user/UserMailRequest.h"
#include "server/user/UserRename.h"
#include "server/http/AnswerRows.h"
#include "server/user/UserSale.h"
#include "server/user/UserTableWriteRequest.h"

namespace kingdom {

namespace {

// Turns an absent table into an empty one so that a row can be added. The reference is to the
// current vector, and ApplyAnswer or a reset puts another or none in its place, so it should not
// be kept across them.
template <class Row>
std::vector<Row>& Ensure(User::List<Row>& list)
{
    if (!list) {
        list = std::make_shared<std::vector<Row>>();
    }
    return *list;
}

// The ids of a failed set's rows (0 and unreadable ids left out), in the set's order.
std::vector<uint32_t> RowIds(const User::RowSet& rows, std::string_view key)
{
    std::vector<uint32_t> ids;
    for (const auto& [position, row] : rows) {
        const std::optional<uint64_t> id = IntegerText::Unsigned(engine::Json::GetString(row, key), 4);
        if (id && *id != 0) {
            ids.push_back(static_cast<uint32_t>(*id));
        }
    }
    return ids;
}

// The changed rows of a value list by position + 1; the unmarked copy goes back in its place.
template <class Row>
User::RowSet ChangedValues(const User::List<Row>& list, void (*unmark)(Row&))
{
    User::RowSet rows;
    if (!list) {
        return rows;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        Row row = (*list)[i];
        if (row.IsChanged()) {
            // The row is written out before its mark is cleared. The mark is therefore gone before
            // the server has answered, and a failed write needs the matching Retry method to set
            // it again. The key is the position plus one, so the row at index 0 gets "1".
            rows.insert_or_assign(std::to_string(i + 1), row.JsonValue());
            unmark(row);
            (*list)[i] = row;
        }
    }
    return rows;
}

// A new list from an answer's rows: for a merge the current rows come first, and a row of the same
// id as an answer row is dropped before that row is appended. Linear: the answer's rows are read
// first with the last row of each id counted, then the kept current rows and answer rows are copied.
template <class Row, class Parse, class Id>
User::List<Row> ReadRows(std::string_view table, const User::List<Row>& current, bool merge, bool keepZeroIds,
                         const engine::JsonValue* answer, Parse parse, Id id)
{
    // The result is a new vector and the current one is not changed, so whoever still holds the
    // old list keeps its rows.
    auto list = std::make_shared<std::vector<Row>>();
    // An unusable answer leaves a merged table with its current rows, but turns a replaced one
    // into an empty list, not an absent one.
    if (!answer || !answer->is_object()) {
        if (merge && current) {
            *list = *current;
        }
        return list;
    }
    using Key = std::decay_t<decltype(id(std::declval<const Row&>()))>;
    std::vector<Row> rows;
    rows.reserve(answer->size());
    for (auto it = answer->begin(); it != answer->end(); ++it) {
        if (!it.value().is_object()) {
            continue;
        }
        // A row that cannot be read is logged and left out before ids are counted, so in a merge
        // it does not push out the current row of its id.
        std::optional<Row> row = parse(it.value());
        if (!row) {
            LogSkippedRow("the answer for the user table \"" + std::string(table) + "\"", it.key(), it.value());
            continue;
        }
        rows.push_back(std::move(*row));
    }
    if (!merge) {
        *list = std::move(rows);
        return list;
    }
    // The last answer row of each id that replaces: it drops every row of its id before it.
    std::unordered_map<Key, size_t> last;
    // For example, with current ids 1 and 2 and answer ids 2, 3, 2, the map ends as 2 at index 2
    // and 3 at index 1. Current row 2 is dropped, the first answer row 2 is passed over, and the
    // list becomes 1, 3, 2.
    last.reserve(rows.size());
    // With keepZeroIds a row of id 0 never enters the map, so it replaces nothing and is itself
    // kept, however many there are. Without it 0 is an id like the others.
    const auto replaces = [&](const Row& row) { return !(keepZeroIds && id(row) == 0); };
    for (size_t i = 0; i < rows.size(); ++i) {
        if (replaces(rows[i])) {
            last[id(rows[i])] = i;
        }
    }
    list->reserve((current ? current->size() : 0) + rows.size());
    if (current) {
        for (const Row& old : *current) {
            if (!last.contains(id(old))) {
                list->push_back(old);
            }
        }
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        // The lookup cannot throw: the loop above entered the id of each row that replaces. The id
        // is read before the row is moved away.
        if (!replaces(rows[i]) || last.at(id(rows[i])) == i) {
            list->push_back(std::move(rows[i]));
        }
    }
    return list;
}

// The JSON reader of a shared row type, wrapped for the lists.
template <class T>
std::optional<std::shared_ptr<T>> Shared(std::optional<T> row)
{
    return row ? std::optional<std::shared_ptr<T>>(std::make_shared<T>(std::move(*row))) : std::nullopt;
}

} // namespace

// The numeric value of the type is the index into masterName, so the two must keep the same order.
// A value past the end gives an empty name.
std::string User::GetName(Type type)
{
    const auto index = static_cast<size_t>(type);
    return index < masterName.size() ? std::string(masterName[index]) : std::string();
}

// The tables go back to absent, not to empty. The queries here take an absent table as one without
// rows, and the adders make it again through Ensure.
void User::ResetUserData()
{
    skill.reset();
    weapon.reset();
    item.reset();
    right.reset();
    renameItem.reset();
    dictItem.reset();
    mail.reset();
    givenGifts.clear();
    sale.reset();
}

// Goes beyond the tables: it also resets the static state that ResetUserData leaves as it is.
void User::ResetClassState()
{
    ResetUserData();
    readedCount = 0;
    UserItem::SetIsEnableIncrease(false);
    UserMailRequest::ResetClassState();
}

// ---- Skills and weapons ----

std::vector<SkillData> User::EquippedSkill(WeaponAttribute attribute)
{
    std::vector<SkillData> equipped;
    if (!skill) {
        return equipped;
    }
    for (const SkillData& row : *skill) {
        // An equipped row whose skill has no master record is left out. The result holds copies,
        // so changing them does not change the table.
        const MasterSkill* master = Master::GetSkillRecord(row.SkillId());
        if (master && row.IsEquipped() && row.WeaponAttribute() == attribute) {
            equipped.push_back(row);
        }
    }
    return equipped;
}

// More than a query: it leaves at most one existing weapon equipped and saves when it had to
// change something. The first equipped row wins and later ones are unequipped. If none is
// equipped, the best one is.
WeaponData User::EquippedWeapon()
{
    if (!weapon || weapon->empty()) {
        return WeaponData::None();
    }
    std::optional<WeaponData> equipped;
    std::optional<WeaponData> best;
    bool repaired = false;
    for (WeaponData& row : *weapon) {
        // Rows that do not exist count neither as equipped nor as best, and their flags are left
        // alone.
        if (!row.IsExist()) {
            continue;
        }
        if (row.IsEquipped()) {
            if (!equipped) {
                equipped = row;
            } else {
                row.SetEquipped(false);
                repaired = true;
            }
        }
        // Rarity decides first, then experience: rarity 4 with 0 exp beats rarity 3 with 500,
        // which beats rarity 3 with 200. On a full tie the earlier row stays.
        if (!best || row.Rarity() > best->Rarity() || (row.Rarity() == best->Rarity() && row.Exp() > best->Exp())) {
            best = row;
        }
    }
    if (!equipped && best) {
        // The best row is held as a copy, so the real one has to be found again by id. It was
        // copied from an existing row of this table, so the search succeeds and equipped is set
        // before it is dereferenced below.
        for (WeaponData& row : *weapon) {
            if (row.IsExist() && row.WeaponId() == best->WeaponId()) {
                row.SetEquipped(true);
                equipped = row;
                break;
            }
        }
        // The save comes after the flag is set in the table, as it must for the change to be part
        // of it.
        UserWeaponWriteRequest::SaveWeapon();
        return *equipped;
    }
    if (repaired) {
        UserWeaponWriteRequest::SaveWeapon();
    }
    // None is reached when the table has rows but not one of them exists.
    return equipped.value_or(WeaponData::None());
}

void User::DeleteWeapon()
{
    if (weapon) {
        // Erasing moves later rows forward, so positions and references taken before this call no
        // longer fit.
        std::erase_if(*weapon, [](const WeaponData& row) { return row.IsDelete(); });
    }
}

// ---- Changed rows ----

User::RowSet User::SkillJson()
{
    // The row type is spelled out because a lambda cannot be deduced as the function pointer
    // parameter; once the type is fixed it converts.
    return ChangedValues<SkillData>(skill, [](SkillData& row) { row.SetIsChanged(false); });
}

User::RowSet User::WeaponJson()
{
    return ChangedValues<WeaponData>(weapon, [](WeaponData& row) { row.ClearChanged(); });
}

// Follows the same numbering as ChangedValues, but this loop clears no mark itself. Null and
// unchanged rows still take up a position: a changed row at index 2 gets "3" whatever comes before
// it.
User::RowSet User::ItemJson()
{
    RowSet rows;
    if (!item) {
        return rows;
    }
    for (size_t i = 0; i < item->size(); ++i) {
        const std::shared_ptr<UserItem>& row = (*item)[i];
        if (row && row->IsChanged()) {
            rows.insert_or_assign(std::to_string(i + 1), row->JsonValue());
        }
    }
    return rows;
}

// Takes the row set of a failed write and marks its rows again, so the next SkillJson collects
// them with the values they have by then. Rows are found by id, not by position, because a merge
// may have moved them. An id no longer in the table is passed over.
void User::RetrySkillSave(const RowSet& rows)
{
    if (!skill) {
        return;
    }
    for (uint32_t id : RowIds(rows, "skill_id")) {
        auto found = std::find_if(skill->begin(), skill->end(), [id](const SkillData& row) { return row.SkillId() == id; });
        if (found != skill->end()) {
            found->SetIsChanged(true);
        }
    }
}

void User::RetryWeaponSave(const RowSet& rows)
{
    if (!weapon) {
        return;
    }
    // As with skills, only the first row of each id is marked, and the table's present values are
    // what the next write will carry.
    for (uint32_t id : RowIds(rows, "weapon_id")) {
        auto found = std::find_if(weapon->begin(), weapon->end(), [id](const WeaponData& row) { return row.WeaponId() == id; });
        if (found != weapon->end()) {
            found->RetrySaveMark();
        }
    }
}

void User::RetryItemSave(const RowSet& rows)
{
    if (!item) {
        return;
    }
    for (uint32_t id : RowIds(rows, "item_id")) {
        // The null test comes first because this table holds pointers, and a null entry must not
        // be asked for its id.
        auto found = std::find_if(item->begin(), item->end(),
                                  [id](const std::shared_ptr<UserItem>& row) { return row && row->ItemId() == id; });
        if (found != item->end()) {
            (*found)->RetrySaveMark();
        }
    }
}

// ---- Server-held items ----

bool User::ResetRepaymentItem()
{
    if (!item) {
        return false;
    }
    bool changed = false;
    for (const std::shared_ptr<UserItem>& row : *item) {
        // The call stands to the left of changed so that it runs for each row. The other way
        // round, the first change would short-circuit the rest and leave them unreset.
        changed = (row && row->ResetRepaymentCount()) || changed;
    }
    if (changed) {
        // One save after the loop covers all the changed rows, instead of one per row.
        UserItemWriteRequest::SaveChages(false);
    }
    // Sent even when no item changed, but not when the item table is absent, which returns
    // earlier.
    RankingData::FixedPointRequest();
    return changed;
}

// The counterpart of ResetRepaymentItem, with the same shape: each row is rolled back, one save
// follows if needed, and the ranking request goes out in either case.
bool User::RollbackRepaymentItem()
{
    if (!item) {
        return false;
    }
    bool changed = false;
    for (const std::shared_ptr<UserItem>& row : *item) {
        changed = (row && row->RollbackRepaymentCount()) || changed;
    }
    if (changed) {
        UserItemWriteRequest::SaveChages(false);
    }
    RankingData::RollbackRequest();
    return changed;
}

// ---- Renames, the dictionary, rights and sales ----

bool User::IsEnableRename(uint32_t itemId)
{
    const MasterItem* master = Master::GetItemRecord(itemId);
    if (!master || !master->TestFlag(MasterItem::Flags::Rename)) {
        return false;
    }
    // An item can be renamed once: a row for it in the rename table blocks another. An absent
    // table counts as no rename so far.
    return !renameItem || std::none_of(renameItem->begin(), renameItem->end(), [itemId](const std::shared_ptr<UserRename>& row) {
               return row && row->ItemId() == itemId;
           });
}

// Does not ask IsEnableRename, so a caller that wants the one-time rule has to check it first. An
// id of 0 or an empty name changes nothing and sends nothing.
bool User::ChangeItemName(uint32_t itemId, const std::optional<std::string>& name)
{
    if (itemId == 0 || !name || name->empty()) {
        return false;
    }
    std::vector<std::shared_ptr<UserRename>>& list = Ensure(renameItem);
    // The old row goes before the new one is added, which keeps a single row per item.
    std::erase_if(list, [itemId](const std::shared_ptr<UserRename>& row) { return row && row->ItemId() == itemId; });
    auto row = std::make_shared<UserRename>(itemId, name);
    list.push_back(row);
    RowSet rows;
    // The set holds just this row, so it takes the first key; keys count from 1 as in
    // ChangedValues. The local table already has the row before the server answers.
    rows.insert_or_assign("1", row->JsonValue());
    HttpRequest::Make<UserRenameWriteRequest>(rows);
    return true;
}

bool User::IsDictionaryItem(uint32_t itemId)
{
    const MasterItem* master = Master::GetItemRecord(itemId);
    return master && master->IsDictionary();
}

// True only for the first find of a dictionary item. A second call with the same id finds the row,
// returns false and sends no request.
bool User::DiscoverItem(const HumanData& finder, uint32_t itemId)
{
    if (!IsDictionaryItem(itemId)) {
        return false;
    }
    std::vector<std::shared_ptr<UserDict>>& list = Ensure(dictItem);
    if (std::any_of(list.begin(), list.end(), [itemId](const std::shared_ptr<UserDict>& row) { return row && row->ItemId() == itemId; })) {
        return false;
    }
    auto row = std::make_shared<UserDict>(itemId, finder);
    list.push_back(row);
    RowSet rows;
    rows.insert_or_assign("1", row->JsonValue());
    HttpRequest::Make<UserDictWriteRequest>(rows);
    return true;
}

bool User::SetItemUseToRight(uint32_t id, UserRight::Type type)
{
    // Stays false for an id without a master record, so an unknown id never gets a right.
    bool isRight = false;
    switch (type) {
    case UserRight::Type::Skill: {
        const MasterSkill* master = Master::GetSkillRecord(id);
        isRight = master && master->IsRightToUse();
        break;
    }
    case UserRight::Type::Weapon: {
        const MasterWeapon* master = Master::GetWeaponRecord(id);
        isRight = master && master->IsRightToUse();
        break;
    }
    case UserRight::Type::Item: {
        const MasterItem* master = Master::GetItemRecord(id);
        isRight = master && master->IsRightToUse();
        break;
    }
    }
    // The result says whether a right was added now. False can therefore also mean that the player
    // already holds it.
    return isRight && addRightRecord(id, type);
}

bool User::addRightRecord(uint32_t id, UserRight::Type type)
{
    // The list is absent after a failed rights read: it is made, as the other tables' adders do.
    std::vector<std::shared_ptr<UserRight>>& list = Ensure(right);
    // Id and type are compared together, since skills, weapons and items are looked up in separate
    // master tables: id 5 as a skill and id 5 as a weapon are two rights.
    if (IsHaveRight(id, type)) {
        return false;
    }
    auto row = std::make_shared<UserRight>(id, type);
    list.push_back(row);
    RowSet rows;
    rows.insert_or_assign("1", row->JsonValue());
    HttpRequest::Make<UserRightWriteRequest>(rows);
    return true;
}

bool User::IsHaveRight(uint32_t id, UserRight::Type type)
{
    return right && std::any_of(right->begin(), right->end(), [&](const std::shared_ptr<UserRight>& row) {
               return row && row->ItemId() == id && row->ArticleType() == type;
           });
}

// An absent table and a sale without a row both give 0.
int32_t User::CountSale(uint32_t saleId)
{
    if (!sale) {
        return 0;
    }
    for (const std::shared_ptr<UserSale>& row : *sale) {
        if (row && row->SaleId() == saleId) {
            return row->BuyCount();
        }
    }
    return 0;
}

// ---- Answers ----

void User::ApplyAnswer(Type table, const engine::JsonValue* answer, bool writeAnswer)
{
    // Generic, so one lambda serves the item, right, rename and dictionary tables, whose rows are
    // all pointers with an ItemId.
    const auto itemIdOf = [](const auto& row) { return row->ItemId(); };
    const std::string name = GetName(table);
    switch (table) {
    case Type::Skill:
        // The answer to a write is merged into the table, while the answer to a read replaces it.
        // Rows of id 0 are all kept.
        skill = ReadRows<SkillData>(name, skill, writeAnswer, true, answer, SkillData::FromJson,
                                    [](const SkillData& row) { return row.SkillId(); });
        break;
    case Type::Weapon:
        weapon = ReadRows<WeaponData>(name, weapon, writeAnswer, true, answer, WeaponData::FromJson,
                                      [](const WeaponData& row) { return row.WeaponId(); });
        // Rows marked for deletion leave the table only once a write has been answered. A plain
        // read keeps them.
        if (writeAnswer) {
            DeleteWeapon();
        }
        break;
    case Type::Item:
        // Merged for reads and writes alike, so rows the answer does not name stay. Id 0 is not
        // special here: of several such rows only the last remains.
        item = ReadRows<std::shared_ptr<UserItem>>(
            name, item, true, false, answer, [](const engine::JsonValue& row) { return Shared(UserItem::FromJson(row)); }, itemIdOf);
        break;
    case Type::Right:
        // Replaced whole in both cases. A merge by ItemId alone would drop a right of another type
        // with the same id. FromJson gives a plain row here, so it is wrapped in an optional to
        // fit Shared.
        right = ReadRows<std::shared_ptr<UserRight>>(
            name, right, false, false, answer,
            [](const engine::JsonValue& row) { return Shared(std::optional<UserRight>(UserRight::FromJson(row))); }, itemIdOf);
        break;
    case Type::Rename:
        renameItem = ReadRows<std::shared_ptr<UserRename>>(
            name, renameItem, true, false, answer, [](const engine::JsonValue& row) { return Shared(UserRename::FromJson(row)); },
            itemIdOf);
        break;
    case Type::Dict:
        dictItem = ReadRows<std::shared_ptr<UserDict>>(
            name, dictItem, true, false, answer, [](const engine::JsonValue& row) { return Shared(UserDict::FromJson(row)); }, itemIdOf);
        break;
    case Type::Sale:
        // Keyed by the sale id, which is also what CountSale looks for.
        sale = ReadRows<std::shared_ptr<UserSale>>(
            name, sale, true, false, answer, [](const engine::JsonValue& row) { return Shared(UserSale::FromJson(row)); },
            [](const std::shared_ptr<UserSale>& row) { return row->SaleId(); });
        break;
    // Mail answers change no table here.
    case Type::Mail:
        break;
    }
}

} // namespace kingdom
