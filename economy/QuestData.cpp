// QuestData: the book's lists, its entry records and the saved record.
#include "economy/QuestData.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/storage/SaveManager.h"
#include "core/system/GameSystem.h"
#include "platform/engine/Debug.h"

namespace kingdom {

namespace {

// Counts are signed 32-bit in the record; a longer list keeps what the count can say.
int32_t SavedCount(size_t size)
{
    // The comparison is made in size_t before narrowing, since a larger size would not fit the
    // signed type. Save5792 also uses the result as its loop bound, so the count written and the
    // records that follow agree.
    return size > static_cast<size_t>(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                                           : static_cast<int32_t>(size);
}

// A stored count of quest records (each at least its quest id); one that cannot fit in the rest of
// the file is damage: the error flag is set and nothing is read.
int32_t ReadCount()
{
    const int32_t count = SaveManager::ReadInt();
    // An empty record is just its 4-byte id, so a count of 1000 claims at least 4000 bytes.
    if (!SaveManager::CheckCount(count, 4)) {
        engine::Debug::LogWarning("quest book count " + std::to_string(count) + " is damaged");
        return 0;
    }
    return count;
}

// Falls back to the minimum date so that a record can be loaded before a game system exists.
DateTime NowOrMin()
{
    const GameSystem* system = GameSystem::Instance();
    return system ? system->GetNowDateTime() : DateTime::MinValue();
}

} // namespace

// The unlimited mark is taken from limitDays because leftDay has already been raised to 1. A limit
// of 5 gives 5 days, 1 gives 1 day, and 0 gives 1 day that DecLeft does not lower.
QuestCurrent::QuestCurrent(uint32_t qID, int32_t limitDays, uint32_t ownerId, const DateTime& begDate)
    : qID(qID), isNew(true), leftDay(limitDays < 2 ? 1 : limitDays), ownerId(ownerId), begDate(begDate),
      unlimited(limitDays < 1)
{
}

bool QuestCurrent::SetReaded()
{
    const bool was = isNew;
    isNew = false;
    return was;
}

int32_t QuestCurrent::DecLeft()
{
    // The count may pass below zero; the lower bound is there because decrementing the smallest
    // int32 would overflow.
    if (!unlimited && leftDay > std::numeric_limits<int32_t>::min()) {
        --leftDay;
    }
    return leftDay;
}

// The fields must keep the order in which Load5792 reads them, and both must stop after id 0, or
// every later value in the save would be read from the wrong place.
void QuestCurrent::Save5792() const
{
    SaveManager::Write(qID);
    if (qID == 0) {
        return;
    }
    SaveManager::Write(isNew);
    SaveManager::Write(leftDay);
    SaveManager::Write(ownerId);
    SaveManager::Write(begDate);
    SaveManager::Write(unlimited);
}

QuestCurrent QuestCurrent::Load5792()
{
    QuestCurrent record;
    record.qID = SaveManager::ReadUInt();
    if (record.qID == 0) {
        // An empty record gets the current time rather than the default date, so it may compare
        // unequal to a default-built one.
        record.begDate = NowOrMin();
        return record;
    }
    record.isNew = SaveManager::ReadBool();
    record.leftDay = SaveManager::ReadInt();
    record.ownerId = SaveManager::ReadUInt();
    record.begDate = SaveManager::ReadDateTime();
    record.unlimited = SaveManager::ReadBool();
    return record;
}

void QuestData::Finished::Save5792() const
{
    SaveManager::Write(qID);
    if (qID == 0) {
        return;
    }
    SaveManager::Write(realDay);
    SaveManager::Write(mode);
    SaveManager::Write(weekValue);
}

// An empty record keeps its defaults here, unlike an empty current quest, which is dated on
// loading.
QuestData::Finished QuestData::Finished::Load5792()
{
    Finished record;
    record.qID = SaveManager::ReadUInt();
    if (record.qID == 0) {
        return record;
    }
    record.realDay = SaveManager::ReadDateTime();
    // The byte is kept as stored; a mode IsCompleted does not know counts there as completed for
    // good.
    record.mode = SaveManager::ReadByte();
    record.weekValue = SaveManager::ReadSByte();
    return record;
}

// Calling this creates the list, so CompletedRecords holds a value afterwards. The save is
// unaffected, as an absent and an empty list both write 0.
std::vector<QuestData::Finished>& QuestData::ListCompleted()
{
    if (!listCompleted) {
        listCompleted.emplace();
    }
    return *listCompleted;
}

bool QuestData::IsLimit() const
{
    // True from the 20th quest on; a book without a list is not full.
    return listCurrent && listCurrent->size() > static_cast<size_t>(limitCurrent - 1);
}

namespace {

// These numbers are also stored in saved completion records, so changing one would alter how
// existing saves are read.
constexpr uint8_t ModeDaily = 2;
constexpr uint8_t ModeDayOfWeek = 3;
constexpr uint8_t ModeWeekly = 4;
constexpr int32_t QuestDayHour = 17;

// The calendar date of the quest day a real time belongs to.
DateTime QuestDay(const DateTime& t)
{
    // Shifting back 17 hours puts the day's start at midnight: Tuesday 16:59 becomes Monday 23:59
    // and counts as Monday, while Tuesday 17:00 becomes Tuesday 00:00.
    return t.AddHours(-QuestDayHour).Date();
}

} // namespace

bool QuestData::IsChangeDaily(const DateTime& begDate, const DateTime& nowDate)
{
    return QuestDay(begDate) != QuestDay(nowDate);
}

// True only while the current quest day is the given weekday, and not on the quest day of begDate
// itself. WeekNone, -1, matches no weekday.
bool QuestData::IsChangeDayOfWeek(const DateTime& begDate, const DateTime& nowDate, int32_t week)
{
    const DateTime nowDay = QuestDay(nowDate);
    if (QuestDay(begDate) == nowDay) {
        return false;
    }
    return static_cast<int32_t>(nowDay.DayOfWeek()) == week;
}

bool QuestData::IsChangeWeekly(const DateTime& begDate, const DateTime& today)
{
    // Days from Monday to begDate's calendar weekday: Monday 0 .. Saturday 5, Sunday 6.
    const int32_t fromMonday = (static_cast<int32_t>(begDate.DayOfWeek()) + 6) % 7;
    const DateTime weekStart = begDate.Date().AddDays(-fromMonday).AddHours(QuestDayHour);
    // Monday before 17:00 still belongs to the old quest week, so its reset comes the same day.
    // Begun Monday the 8th at 10:00, it resets that day at 17:00; begun Wednesday the 10th, on
    // Monday the 15th at 17:00.
    const bool mondayMorning = fromMonday == 0 && begDate < weekStart;
    const DateTime reset = mondayMorning ? weekStart : weekStart.AddDays(7);
    // The reset moment itself already counts as passed.
    return !(today < reset);
}

bool QuestData::IsCompleted(uint32_t qID, bool retry) const
{
    if (!listCompleted) {
        return false;
    }
    // The first record with the id decides, so with duplicates its date and mode are the ones
    // tested.
    const auto found = std::find_if(listCompleted->begin(), listCompleted->end(),
                                    [qID](const Finished& f) { return f.QuestID() == qID; });
    if (found == listCompleted->end()) {
        return false;
    }
    if (!retry) {
        return true;
    }
    const DateTime now = GameSystem::CorrectedNow();
    // Each reset rule is negated: a daily quest finished yesterday at 18:00 stays completed until
    // 17:00 today, then may be taken again.
    switch (found->Mode()) {
    case ModeWeekly:
        return !IsChangeWeekly(found->RealDay(), now);
    case ModeDayOfWeek:
        return !IsChangeDayOfWeek(found->RealDay(), now, found->WeekValue());
    case ModeDaily:
        return !IsChangeDaily(found->RealDay(), now);
    default:
        return true;
    }
}

void QuestData::Save5792() const
{
    const int32_t completed = listCompleted ? SavedCount(listCompleted->size()) : 0;
    SaveManager::Write(completed);
    for (int32_t i = 0; i < completed; ++i) {
        (*listCompleted)[static_cast<size_t>(i)].Save5792();
    }
    const int32_t current = listCurrent ? SavedCount(listCurrent->size()) : 0;
    SaveManager::Write(current);
    for (int32_t i = 0; i < current; ++i) {
        (*listCurrent)[static_cast<size_t>(i)].Save5792();
    }
}

// Reads the lists in the order Save5792 writes them. With no completed records that list stays
// absent, while the current list is always created. Both loops check the error flag before each
// record, so a failed read does not run on through the whole count.
QuestData QuestData::Load5792()
{
    QuestData book;
    const int32_t completed = ReadCount();
    if (completed > 0) {
        book.listCompleted.emplace();
        for (int32_t i = 0; i < completed && !SaveManager::IsError(); ++i) {
            book.listCompleted->push_back(Finished::Load5792());
        }
    }
    book.listCurrent.emplace();
    const int32_t current = ReadCount();
    for (int32_t i = 0; i < current && !SaveManager::IsError(); ++i) {
        book.listCurrent->push_back(Current::Load5792());
    }
    return book;
}

} // namespace kingdom
