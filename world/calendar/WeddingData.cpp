// WeddingData: wedding days, bookings, the daily clean-up and the record "ws_wedding".
#include "world/calendar/WeddingData.h"

#include <algorithm>

#include "core/storage/SaveManager.h"
#include "people/citizen/HumanData.h"
#include "world/calendar/GameDate.h"
#include "talk/TelopData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// The kingdom clock; a fresh clock while no world is loaded.
GameDate TodayDate()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (info && info->Today()) {
        return GameDate(info->Today()->Value());
    }
    return GameDate();
}

} // namespace

// ---- MarryDay ----

WeddingData::MarryDay::MarryDay(int32_t year, int32_t day) : day(day), year(year) { revise(); }

void WeddingData::MarryDay::Next()
{
    // The step comes first because revise leaves a date that already is a wedding day where it is.
    ++day;
    revise();
}

void WeddingData::MarryDay::revise()
{
    // Takes the first wedding day that is not before the wanted one, so weddingDays has to be in
    // ascending order. If the days were 5, 15 and 25, day 6 would become 15, day 15 would stay,
    // and day 26 would become day 5 of the next year.
    const auto it = std::find_if(weddingDays.begin(), weddingDays.end(), [this](int32_t d) { return d >= day; });
    if (it != weddingDays.end()) {
        day = *it;
        return;
    }
    day = weddingDays.front();
    ++year;
}

void WeddingData::MarryDay::ChangeDate(int32_t newYear, int32_t newDay)
{
    // The date is taken as given, without revise, so this can hold a day that is not a wedding
    // day.
    year = newYear;
    day = newDay;
}

bool WeddingData::MarryDay::IsToday() const
{
    const GameDate today = TodayDate();
    return year == today.ValueYear() && day == today.ValueDay();
}

bool WeddingData::MarryDay::IsTomorrow() const
{
    const GameDate today = TodayDate();
    return year == today.ValueYear() && day == today.ValueDay() + 1;
}

bool WeddingData::MarryDay::IsFuture() const
{
    const GameDate today = TodayDate();
    // Today still counts as future, so a booking does not become dust before its day is over.
    return year > today.ValueYear() || (year == today.ValueYear() && day >= today.ValueDay());
}

void WeddingData::MarryDay::Save5792() const
{
    SaveManager::Write(day);
    SaveManager::Write(year);
}

WeddingData::MarryDay WeddingData::MarryDay::Load5792()
{
    MarryDay date(0, 0);
    // Day comes before year, as in Save5792. The reads are separate statements because C++ does
    // not fix the order in which function arguments are evaluated.
    const int32_t d = SaveManager::ReadInt();
    const int32_t y = SaveManager::ReadInt();
    date.ChangeDate(y, d);
    return date;
}

// ---- Info ----

WeddingData::Info::Info(std::optional<ManID> male, std::optional<ManID> female, const MarryDay& marryDay)
    : male(std::move(male)), female(std::move(female)), marryDay(marryDay)
{
}

std::shared_ptr<HumanData> WeddingData::Info::Male() const { return male ? male->Data() : nullptr; }

std::shared_ptr<HumanData> WeddingData::Info::Female() const { return female ? female->Data() : nullptr; }

bool WeddingData::Info::IsDust() const { return !IsFuture() || !HasCouple(); }

std::optional<std::string> WeddingData::Info::StrDate() const
{
    return GameDate(Year(), Day(), GameDate::Hour::Morning, GameDate::Koku::First).YearDayString();
}

bool WeddingData::Info::Check(const HumanData* man) const
{
    if (!man) {
        return false;
    }
    const uint32_t id = man->ManId();
    // After Cancel both ids are gone and the booking matches nobody, so the two can be booked
    // again even while the emptied entry is still in the list.
    return (male && male->Who() == id) || (female && female->Who() == id);
}

void WeddingData::Info::Cancel()
{
    // Only the couple is removed. The entry keeps its date and its place in the list until one of
    // the clean-ups drops it.
    male.reset();
    female.reset();
}

void WeddingData::Info::Save5792() const
{
    // Marks a record that is present. Load5792 reads this byte first and returns null on 0 without
    // reading further.
    SaveManager::Write(uint8_t{1});
    marryDay.Save5792();
    SaveManager::Write(male);
    SaveManager::Write(female);
}

std::shared_ptr<WeddingData::Info> WeddingData::Info::Load5792()
{
    if (SaveManager::ReadByte() == 0) {
        return nullptr;
    }
    const MarryDay date = MarryDay::Load5792();
    std::optional<ManID> groom = SaveManager::ReadManID();
    std::optional<ManID> bride = SaveManager::ReadManID();
    return std::make_shared<Info>(std::move(groom), std::move(bride), date);
}

// ---- Queries ----

std::shared_ptr<WeddingData::Info> WeddingData::Near() const
{
    // The first match is the nearest only because the list is in date order: createWedding appends
    // later dates and CleanupOldWedding keeps the order when it moves bookings up.
    for (const std::shared_ptr<Info>& info : weddingList) {
        if (info->IsFuture()) {
            return info;
        }
    }
    return nullptr;
}

std::shared_ptr<WeddingData::Info> WeddingData::Today() const
{
    for (const std::shared_ptr<Info>& info : weddingList) {
        if (info->IsToday()) {
            return info;
        }
    }
    return nullptr;
}

std::shared_ptr<WeddingData::Info> WeddingData::Tomorrow() const
{
    for (const std::shared_ptr<Info>& info : weddingList) {
        if (info->IsTomorrow()) {
            return info;
        }
    }
    return nullptr;
}

std::shared_ptr<WeddingData::Info> WeddingData::TestMarryDay(int32_t year, int32_t day) const
{
    for (const std::shared_ptr<Info>& info : weddingList) {
        if (info->Year() == year && info->Day() == day) {
            return info;
        }
    }
    return nullptr;
}

std::shared_ptr<WeddingData::Info> WeddingData::Find(const HumanData* man) const
{
    if (!man) {
        return nullptr;
    }
    for (const std::shared_ptr<Info>& info : weddingList) {
        if (info->Check(man)) {
            return info;
        }
    }
    return nullptr;
}

// ---- Booking and cancelling ----

std::shared_ptr<WeddingData::Info> WeddingData::SetWedding(HumanData* left, HumanData* right)
{
    if (!left || !right) {
        return nullptr;
    }
    // One booking per person. The test comes before the clean-up, so a refusal here leaves the
    // list untouched.
    if (Find(left) || Find(right)) {
        return nullptr;
    }
    // Has to run before the limit test and createWedding: abandoned entries at the end would count
    // towards the limit and push the new date further back.
    cleanupLastReserve();
    // The limit holds only for couples without the player; a couple with the player is booked
    // however long the list is.
    if (!left->IsPlayer() && !right->IsPlayer() && static_cast<int32_t>(weddingList.size()) > limitWeddingNPC) {
        return nullptr;
    }
    changed = true;
    return left->IsMale() ? createWedding(left, right) : createWedding(right, left);
}

std::shared_ptr<WeddingData::Info> WeddingData::createWedding(HumanData* male, HumanData* female)
{
    const GameDate today = TodayDate();
    // The constructor already moves today to a wedding day and Next below goes one further. With
    // wedding days 5, 15 and 25 and an empty list, a booking made on day 6 starts at 15 and is set
    // for 25.
    MarryDay start(today.ValueYear(), today.ValueDay());
    if (!weddingList.empty()) {
        const MarryDay& last = weddingList.back()->Date();
        // Continues from the last booking unless that lies before the start, so the new date is
        // later than every one in the list and no day is given twice.
        if (!last.IsBefore(start)) {
            start.ChangeDate(last.Year(), last.Day());
        }
    }
    start.Next();
    auto info = std::make_shared<Info>(ManID(male->ManId()), ManID(female->ManId()), start);
    weddingList.push_back(info);
    return info;
}

void WeddingData::cleanupLastReserve()
{
    while (!weddingList.empty()) {
        const std::shared_ptr<Info>& last = weddingList.back();
        // Works from the end and stops at the first entry that is past, is today's or still has a
        // person. Empty entries further forward stay until CleanupOldWedding.
        if (!last->IsFuture() || last->IsToday() || last->Male() || last->Female()) {
            return;
        }
        weddingList.pop_back();
        changed = true;
    }
}

bool WeddingData::CancelWedding(HumanData* male, HumanData* female)
{
    if (male) {
        male->CancelFiance();
    }
    if (female) {
        female->CancelFiance();
    }
    // When the two share a booking, the first pass empties it and the second finds nothing. The
    // second pass matters when each is in a different booking or male is null.
    for (HumanData* man : {male, female}) {
        if (std::shared_ptr<Info> info = Find(man)) {
            info->Cancel();
            changed = true;
        }
    }
    return false;
}

void WeddingData::CleanupOldWedding()
{
    // Without dust nothing is moved up either, and changed keeps its value.
    if (std::none_of(weddingList.begin(), weddingList.end(),
                     [](const std::shared_ptr<Info>& info) { return info->IsDust(); })) {
        return;
    }
    // The engagements are ended before the erase, while the bookings still lead to the two people.
    // This also covers couples whose wedding day has passed.
    for (const std::shared_ptr<Info>& info : weddingList) {
        if (!info->IsDust()) {
            continue;
        }
        if (std::shared_ptr<HumanData> groom = info->Male()) {
            groom->CancelFiance();
        }
        if (std::shared_ptr<HumanData> bride = info->Female()) {
            bride->CancelFiance();
        }
    }
    changed = true;
    std::erase_if(weddingList, [](const std::shared_ptr<Info>& info) { return info->IsDust(); });
    if (weddingList.empty()) {
        return;
    }
    // The first booking stays; each later one moves up to the next wedding day after the one
    // before it when that day is earlier than its own.
    MarryDay walk(weddingList.front()->Year(), weddingList.front()->Day());
    // With wedding days 5, 15 and 25 and bookings left on 5 and 25, walk goes from 5 to 15, which
    // is before 25, so the second booking moves to 15. walk advances for every entry, moved or
    // not, so no two bookings end up on the same day.
    for (size_t i = 1; i < weddingList.size(); ++i) {
        walk.Next();
        Info& info = *weddingList[i];
        if (walk.IsBefore(info.Date())) {
            info.ChangeDate(walk);
            const std::shared_ptr<TelopData>& telop = WorldData::TelopMessages();
            const auto isPlayer = [](const std::shared_ptr<HumanData>& man) { return man && man->IsPlayer(); };
            // A new date is announced only when the player is one of the couple; other couples
            // move silently.
            if (telop && (isPlayer(info.Male()) || isPlayer(info.Female()))) {
                telop->ChangeMarryDate(walk.Year(), walk.Day());
            }
        }
    }
}

WeddingData::InfoList WeddingData::ReservedList() const
{
    // Copies the pointers, not the bookings: a change to a booked entry of the result reaches the
    // calendar, while the free dates added below exist only in the result.
    InfoList list = weddingList;
    const GameDate today = TodayDate();
    MarryDay cursor = list.empty() ? MarryDay(today.ValueYear(), today.ValueDay())
                                   : MarryDay(list.back()->Year(), list.back()->Day());
    // The body runs at least once, so the result offers a free date even when the bookings alone
    // reach CountWeddingDays.
    do {
        cursor.Next();
        list.push_back(std::make_shared<Info>(cursor));
    } while (static_cast<int32_t>(list.size()) < MarryDay::CountWeddingDays);
    return list;
}

// ---- Saved record ----

void WeddingData::Save5792() const
{
    // The count written has to match the records that follow, so it is limited first and the same
    // number drives the loop. Bookings beyond MaxCount are not saved.
    const size_t count = std::min(weddingList.size(), SaveManager::MaxCount);
    SaveManager::Write(static_cast<uint16_t>(count));
    for (size_t i = 0; i < count; ++i) {
        if (SaveManager::IsError()) {
            return;
        }
        weddingList[i]->Save5792();
    }
}

std::shared_ptr<WeddingData> WeddingData::Load5792()
{
    auto calendar = std::make_shared<WeddingData>();
    const uint16_t count = SaveManager::ReadUShort();
    // A count that CheckCount refuses gives an empty calendar. The loop also ends at a read error,
    // and entries marked as absent are skipped, so the list never holds a null that the queries
    // would dereference.
    const uint16_t reads = SaveManager::CheckCount(count, 1) ? count : 0;
    for (uint16_t i = 0; i < reads && !SaveManager::IsError(); ++i) {
        if (std::shared_ptr<Info> info = Info::Load5792()) {
            calendar->weddingList.push_back(std::move(info));
        }
    }
    // What was just read equals what is stored, so a loaded calendar starts without changes.
    calendar->changed = false;
    return calendar;
}

} // namespace kingdom
