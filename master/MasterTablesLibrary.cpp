// The master tables of guides, guide books, books, histories, limited events, local notices and distribution: their tables, add steps, lookups and derived caches.
#include <algorithm>
#include <string>
#include <utility>

#include "master/ArticleCategory.h"
#include "master/ArticleType.h"
#include "master/Master.h"
#include "master/MasterTable.h"
#include "master/MasterTableOps.h"
#include "server/user/User.h"

namespace kingdom {

namespace {

// Keeps one table for each of seven master types and answers questions about their rows. A Type is
// turned into the operation set of its table, and each set names the same add step that direct
// callers use, so both routes share one key per table. Books are merged on adding, while the
// others go through AddReplace. Most lookups return a single row; the history and distribution
// lists are filtered, then sorted by id. The distribution list also depends on the item, weapon
// and skill records and on the user's rights.
MasterTable<MasterGuide>& guideTable() { return MasterTableOf<MasterGuide, Master::Type::Guide>(); }
MasterTable<MasterGuideBook>& guideBookTable() { return MasterTableOf<MasterGuideBook, Master::Type::GuideBook>(); }
MasterTable<MasterBook>& bookTable() { return MasterTableOf<MasterBook, Master::Type::Book>(); }
MasterTable<MasterHistory>& historyTable() { return MasterTableOf<MasterHistory, Master::Type::History>(); }
MasterTable<MasterLimitedEvent>& limitedEventTable()
{
    return MasterTableOf<MasterLimitedEvent, Master::Type::LimitedEvent>();
}
MasterTable<MasterLocalNotice>& localNoticeTable()
{
    return MasterTableOf<MasterLocalNotice, Master::Type::LocalNotice>();
}
MasterTable<MasterDistribution>& distributionTable()
{
    return MasterTableOf<MasterDistribution, Master::Type::Distribution>();
}

// Orders a new list by a row's id, ties keeping their table order.
template <class Row, class IdOf>
void SortById(Master::Rows<Row>& rows, IdOf idOf)
{
    // Only the shared pointers move, so the rows themselves stay where they are. The comparison
    // dereferences both pointers, so the list must hold no null.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const std::shared_ptr<Row>& a, const std::shared_ptr<Row>& b) { return idOf(*a) < idOf(*b); });
}

} // namespace

// The returned pointer refers to a static set, so it stays valid and the caller must not free it.
// The sets are constants made from function addresses, so asking for one does not touch its table.
const Master::TableOps* Master::tableOpsLibrary(Type type)
{
    static constexpr TableOps guide = MasterTableOpsOf<TableOps, MasterGuide, &guideTable, &Master::AddGuideRecord>();
    static constexpr TableOps guideBook =
        MasterTableOpsOf<TableOps, MasterGuideBook, &guideBookTable, &Master::AddGuideBookRecord>();
    static constexpr TableOps book = MasterTableOpsOf<TableOps, MasterBook, &bookTable, &Master::AddBookRecord>();
    static constexpr TableOps history =
        MasterTableOpsOf<TableOps, MasterHistory, &historyTable, &Master::AddHistoryRecord>();
    static constexpr TableOps limitedEvent =
        MasterTableOpsOf<TableOps, MasterLimitedEvent, &limitedEventTable, &Master::AddLimitedEventRecord>();
    static constexpr TableOps localNotice =
        MasterTableOpsOf<TableOps, MasterLocalNotice, &localNoticeTable, &Master::AddLocalNoticeRecord>();
    static constexpr TableOps distribution =
        MasterTableOpsOf<TableOps, MasterDistribution, &distributionTable, &Master::AddDistributionRecord>();
    switch (type) {
    case Type::Guide:
        return &guide;
    case Type::GuideBook:
        return &guideBook;
    case Type::Book:
        return &book;
    case Type::History:
        return &history;
    case Type::LimitedEvent:
        return &limitedEvent;
    case Type::LocalNotice:
        return &localNotice;
    case Type::Distribution:
        return &distribution;
    // A type that is not among the seven cases gives null, so the caller has to test the result
    // before using it.
    default:
        return nullptr;
    }
}

// ---- Guides ----

const MasterGuide* Master::GetGuideRecord(uint32_t id, LookupCaller where)
{
    return guideTable().LookupId(id, [](const MasterGuide& row) { return row.Id(); }, where);
}

void Master::AddGuideRecord(MasterGuide row)
{
    guideTable().AddReplace(std::move(row), [](const MasterGuide& r) { return r.Id(); });
}

// ---- Guide books ----

const Master::Rows<MasterGuideBook>& Master::GuideBook()
{
    return guideBookTable().List();
}

// Searches by the guide's id, the same field that AddGuideBookRecord uses as key. The second
// lambda words the search for a reader: guide id 12 becomes "guide 12".
const MasterGuideBook* Master::GetGuideBookRecord(uint32_t guideId, LookupCaller where)
{
    return guideBookTable().Lookup([&](const MasterGuideBook& row) { return row.GuideId() == guideId; },
                                   [&] { return "guide " + std::to_string(guideId); }, where);
}

// The key is the guide and not an id of the book itself, so two rows for guide 12 count as the
// same entry.
void Master::AddGuideBookRecord(MasterGuideBook row)
{
    guideBookTable().AddReplace(std::move(row), [](const MasterGuideBook& r) { return r.GuideId(); });
}

// ---- Books ----

const MasterBook* Master::GetBookRecord(uint32_t id, LookupCaller where)
{
    return bookTable().LookupId(id, [](const MasterBook& row) { return row.BookId(); }, where);
}

// The three steps handed to AddMerge give the key, fold an added row into an existing book through
// UpdateBook, and sort the chapters of an added row. The folding step sees the added row as const,
// so it cannot empty that row while updating the book.
void Master::AddBookRecord(MasterBook row)
{
    bookTable().AddMerge(
        std::move(row), [](const MasterBook& r) { return r.BookId(); },
        [](MasterBook& existing, const MasterBook& added) { existing.UpdateBook(added); },
        [](MasterBook& added) { added.SortChapter(); });
}

// ---- Histories ----

const Master::Rows<MasterHistory>& Master::History()
{
    return historyTable().List();
}

void Master::AddHistoryRecord(MasterHistory row)
{
    historyTable().AddReplace(std::move(row), [](const MasterHistory& r) { return r.HistoryId(); });
}

// Filters first and sorts the caller's own list, so the order of the table is untouched. Matching
// rows met as 7, 3, 5 come back as 3, 5, 7.
Master::Rows<MasterHistory> Master::GetHistoryRecords(MasterHistory::Category category)
{
    Rows<MasterHistory> rows =
        MasterSelect(historyTable(), [&](const MasterHistory& row) { return row.CategoryId() == category; });
    SortById(rows, [](const MasterHistory& row) { return row.HistoryId(); });
    return rows;
}

// ---- Limited events ----

const Master::Rows<MasterLimitedEvent>& Master::LimitedEvent()
{
    return limitedEventTable().List();
}

void Master::AddLimitedEventRecord(MasterLimitedEvent row)
{
    limitedEventTable().AddReplace(std::move(row), [](const MasterLimitedEvent& r) { return r.eventId; });
}

// Takes no id: the row is chosen by IsActiveDate alone.
const MasterLimitedEvent* Master::GetLimitedEventRecord()
{
    return limitedEventTable().Find([](const MasterLimitedEvent& row) { return row.IsActiveDate(); });
}

// ---- Local notices ----

const MasterLocalNotice* Master::GetNoticeRecord(const std::vector<MasterLocalNotice::CategoryType>& categories)
{
    // The category is tested first, so the date is asked only of rows in a wanted category. The
    // order of the list gives no priority, and an empty list matches no row.
    return localNoticeTable().Find([&](const MasterLocalNotice& row) {
        return std::find(categories.begin(), categories.end(), row.GetCategory()) != categories.end() &&
               row.IsActiveDate();
    });
}

const MasterLocalNotice* Master::GetNoticeRecord(const NoticePredicate& predicate)
{
    // Applies the caller's predicate alone. Unlike the category form it adds no date test, so a
    // predicate that wants active notices must test for that itself.
    return MasterSelectFirst(localNoticeTable(), predicate);
}

std::optional<Master::Rows<MasterLocalNotice>> Master::GetNoticeRecordAll(const NoticePredicate& predicate)
{
    return MasterSelectAll(localNoticeTable(), predicate);
}

void Master::AddLocalNoticeRecord(MasterLocalNotice row)
{
    localNoticeTable().AddReplace(std::move(row), [](const MasterLocalNotice& r) { return r.NoticeId(); });
}

// ---- Distribution ----

namespace {

// An article row is handed out when it exists, is not bought with the paid currency, and is no
// right or a right the user holds.
template <class Row>
bool isArticleHandedOut(const Row* row, UserRight::Type type, uint32_t id)
{
    // The null test must come first because the category is read from the row. Charged articles
    // are refused before the right is looked at, so holding the right does not bring them back.
    if (!row || row->Category() == ArticleCategory::Charges) {
        return false;
    }
    return !row->IsRightToUse() || User::IsHaveRight(id, type);
}

bool isHandedOut(const MasterDistribution& row)
{
    const ArticleType type = row.ArticleType();
    const uint32_t id = row.ArticleId();
    // The type decides which table the id belongs to: id 5 as a Weapon and id 5 as a Skill are
    // different articles with different rights.
    switch (type) {
    case ArticleType::Item:
        return isArticleHandedOut(Master::GetItemRecord(id), UserRight::Type::Item, id);
    case ArticleType::Weapon:
        return isArticleHandedOut(Master::GetWeaponRecord(id), UserRight::Type::Weapon, id);
    case ArticleType::Skill:
        return isArticleHandedOut(Master::GetSkillRecord(id), UserRight::Type::Skill, id);
    // Other article types have no record or right to check here, so their rows pass.
    default:
        return true;
    }
}

} // namespace

const Master::Rows<MasterDistribution>& Master::Distribution()
{
    return distributionTable().List();
}

Master::Rows<MasterDistribution> Master::GetDistributionRecords(uint32_t categoryId)
{
    // The cheap category test stands first, which keeps the article and right lookups to rows of
    // the wanted category. The result reflects the user's rights at the time of the call.
    Rows<MasterDistribution> rows = MasterSelect(distributionTable(), [&](const MasterDistribution& row) {
        return row.CategoryId() == categoryId && isHandedOut(row);
    });
    SortById(rows, [](const MasterDistribution& row) { return row.Id(); });
    return rows;
}

void Master::AddDistributionRecord(MasterDistribution row)
{
    distributionTable().AddReplace(std::move(row), [](const MasterDistribution& r) { return r.Id(); });
}

} // namespace kingdom
