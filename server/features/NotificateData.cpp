// NotificateData: the reminder list, its file and the platform's schedule.
#include "server/features/NotificateData.h"

#include <charconv>
#include <vector>

#include "core/resources/SystemTextExt.h"
#include "core/storage/FileSystem.h"
#include "core/storage/SaveManager.h"
#include "core/system/GameSystem.h"
#include "master/Master.h"
#include "platform/device/LocalNotifications.h"

namespace kingdom {

namespace {

// Keeps a list of coming reminders and hands it to the platform while the application is paused.
// The public adders work out a time and pass it to addLocalNotification, which stores one time per
// tag and message. A pause adds the event notice, writes the list to its file and schedules it; a
// resume reads the file back and withdraws what the phone holds. Expired entries are dropped
// whenever the list is added to, saved or loaded.
std::vector<std::string_view> split(std::string_view s, char separator)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(separator, start);
        // Empty parts are kept, so the result has at least one part, even for an empty text, and
        // "a::b" gives three.
        parts.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

// A whole decimal number in [0, max]; nullopt for anything else.
std::optional<int32_t> timePart(std::string_view s, int32_t max)
{
    int32_t value = 0;
    // The end check refuses trailing characters: "05" reads as 5, "5x" as nothing. std::from_chars
    // accepts a minus sign, which the range check then turns away.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || value < 0 || value > max) {
        return std::nullopt;
    }
    return value;
}

// The file is written under a part name of its own and then renamed, so that a resume reads either
// the previous list or this one whole.
constexpr std::string_view partSuffix = "_part";

} // namespace

void NotificateData::RegisterChannel()
{
    engine::LocalNotifications::Channel channel;
    channel.id = std::string(channelId);
    channel.name = std::string(channelName);
    channel.description = std::string(channelDescription);
    channel.importance = channelImportance;
    engine::LocalNotifications::RegisterChannel(std::move(channel));
}

void NotificateData::OnApplicationPause()
{
    // The event notice must be in the list before it is saved and scheduled, or neither the file
    // nor the phone would have it.
    addEventReport();
    saveNotifications();
    updateNotificationPhone();
}

void NotificateData::OnApplicationResume()
{
    loadNotifications();
    clearNotificationPhone();
}

void NotificateData::addLocalNotification(DateTime when, std::string_view msg, std::string_view tag)
{
    const DateTime now = DateTime::Now();
    // Expired entries go first: one with the same key would count as the earlier time below and
    // keep the new one out.
    updateNotifications();
    if (when <= now) {
        return;
    }
    std::string key = std::string(tag) + ":" + std::string(msg);
    auto it = dicLocalNotifications.find(key);
    if (it == dicLocalNotifications.end()) {
        dicLocalNotifications.emplace(std::move(key), when);
    } else if (it->second > when) {
        // The earliest time wins: with 10:00 held, 9:00 replaces it and 11:00 changes nothing.
        it.value() = when;
    }
}

void NotificateData::AddNextLoginbonus(bool nextMonth)
{
    const std::string msg = SystemTextExt::Text(SystemText::NoticeLoginbonus);
    if (msg.empty()) {
        return;
    }
    const DateTime today = DateTime::Today();
    DateTime day = today.AddDays(1);
    if (nextMonth) {
        // One day after the last of this month is the first of the next, so 10 December leads to 1
        // January without any handling of the year.
        const int32_t last = DateTime::DaysInMonth(today.Year(), today.Month());
        day = DateTime::TryCreate(today.Year(), today.Month(), last).value_or(today).AddDays(1);
    }
    // The reminder falls at 10:01 on the chosen day.
    addLocalNotification(day.Add(TimeSpan(0, 10, 1, 0)), msg, tagLogin);
}

void NotificateData::AddFinishCaravan(int32_t afterMin)
{
    const std::string msg = SystemTextExt::Text(SystemText::NoticeCaravan);
    if (msg.empty()) {
        return;
    }
    // The sum is made in 64 bits, so the largest int32_t cannot overflow. The extra minute also
    // keeps an afterMin of 0 in the future, where addLocalNotification would refuse the present
    // moment.
    addLocalNotification(DateTime::Now().AddMinutes(static_cast<double>(int64_t{afterMin} + 1)), msg, tagCaravan);
}

void NotificateData::CancelNoticeCaravan()
{
    // The key must be built exactly as in addLocalNotification (tag, colon, message), or the entry
    // is not found.
    dicLocalNotifications.erase(std::string(tagCaravan) + ":" + SystemTextExt::Text(SystemText::NoticeCaravan));
}

uint32_t NotificateData::addEventReport()
{
    const MasterLocalNotice* row = Master::GetNoticeRecord(std::vector{MasterLocalNotice::CategoryType::Notice});
    if (!row) {
        return 0;
    }
    const std::string viewDate = row->ViewDate().value_or("");
    const std::string msg = row->Message().value_or("");
    if (viewDate.empty() || msg.empty()) {
        return 0;
    }
    // Only the part after the first space is used; the date before it is ignored. Colons are tried
    // first, then dots, so "18:30:00" and "18.30.00" give the same time.
    const std::vector<std::string_view> parts = split(viewDate, ' ');
    if (parts.size() < 2) {
        return 0;
    }
    std::vector<std::string_view> clock = split(parts[1], ':');
    if (clock.size() < 3) {
        clock = split(parts[1], '.');
    }
    if (clock.size() < 3) {
        return 0;
    }
    const std::optional<int32_t> hour = timePart(clock[0], 23);
    const std::optional<int32_t> minute = timePart(clock[1], 59);
    const std::optional<int32_t> second = timePart(clock[2], 59);
    if (!hour || !minute || !second) {
        return 0;
    }
    const DateTime now = DateTime::Now();
    DateTime due = now.Date().Add(TimeSpan(0, *hour, *minute, *second));
    // At 19:00 a notice for 18:30 moves to tomorrow. An equal time moves too, because
    // addLocalNotification refuses one that is not later than now.
    if (due <= now) {
        due = due.AddDays(1);
    }
    addLocalNotification(due, msg, tagEvent);
    return row->NoticeId();
}

int32_t NotificateData::updateNotifications()
{
    const DateTime now = DateTime::Now();
    Reminders kept;
    for (const auto& [key, due] : dicLocalNotifications) {
        if (due > now) {
            kept.emplace(key, due);
        }
    }
    // kept is a subset of the list, so equal sizes mean that nothing expired and the list can stay
    // as it is.
    if (kept.size() != dicLocalNotifications.size()) {
        dicLocalNotifications = std::move(kept);
    }
    return static_cast<int32_t>(dicLocalNotifications.size());
}

bool NotificateData::saveNotifications()
{
    GameSystem* system = GameSystem::Instance();
    FileSystem* files = system ? system->FileManager() : nullptr;
    if (!files) {
        return false;
    }
    const std::string part = std::string(fileNotification) + std::string(partSuffix);
    // The flag is shared by all users of SaveManager, so its old value is kept and put back on
    // success and failure alike.
    const bool wasServerSave = SaveManager::IsServerSave();
    SaveManager::SetIsServerSave(true);
    bool written = SaveManager::CreateOpen(part, false);
    if (written) {
        // Pruning comes before the count is written, because the reader takes exactly that many
        // pairs of key and time.
        const int32_t count = updateNotifications();
        SaveManager::Write(count);
        for (const auto& [key, due] : dicLocalNotifications) {
            if (!SaveManager::Write(key) || !SaveManager::Write(due.ToString())) {
                break;
            }
        }
        // CloseSave runs only when no write failed; a false result from either deletes the part
        // file and leaves the previous list in place.
        written = !SaveManager::IsError() && SaveManager::CloseSave();
    }
    SaveManager::Dispose();
    SaveManager::SetIsServerSave(wasServerSave);
    const std::string prefix = FileSystem::getSaveFolder();
    if (!written) {
        files->DeleteFile(prefix + part);
        return false;
    }
    // The reader prefers a plain twin; none may shadow the list just written.
    files->DeleteFile(prefix + std::string(fileNotification) + std::string(FileSystem::orgFileKey));
    return files->RenameFile(prefix + part, prefix + std::string(fileNotification));
}

void NotificateData::loadNotifications()
{
    // Cleared first, so a file that cannot be opened leaves an empty list.
    dicLocalNotifications.clear();
    if (!SaveManager::LoadOpen(fileNotification, true)) {
        SaveManager::Dispose();
        return;
    }
    const DateTime now = DateTime::Now();
    const int32_t count = SaveManager::ReadInt();
    // Each entry holds at least its two presence bytes: a count the file cannot hold is damage.
    const int32_t entries = count > 0 && SaveManager::CheckCount(count, 2) ? count : 0;
    for (int32_t i = 0; i < entries && !SaveManager::IsError(); ++i) {
        // Key and time are both read before the entry is judged; skipping one of them would shift
        // all later reads.
        std::string key = SaveManager::ReadString();
        const DateTime due = SaveManager::ReadDateTime();
        if (!key.empty() && due > now) {
            dicLocalNotifications.insert_or_assign(std::move(key), due);
        }
    }
    // The result of Dispose decides about the whole file: on failure the entries already read are
    // dropped too, so no partial list remains.
    if (!SaveManager::Dispose()) {
        dicLocalNotifications.clear();
    }
}

void NotificateData::updateNotificationPhone()
{
    // Everything scheduled before is withdrawn first, so repeated pauses do not show a reminder
    // twice.
    clearNotificationPhone();
    if (dicLocalNotifications.empty()) {
        return;
    }
    const DateTime now = DateTime::Now();
    const std::string title = SystemTextExt::Text(SystemText::NoticeTitle);
    int badge = 1;
    for (const auto& [key, due] : dicLocalNotifications) {
        // The first colon ends the tag, so a message may hold colons itself: "t:At 10:01" shows
        // "At 10:01". Keys without a colon or with an empty tag are skipped.
        const size_t colon = key.find(':');
        if (due <= now || colon == std::string::npos || colon < 1) {
            continue;
        }
        engine::LocalNotifications::Notification notification;
        notification.channelId = std::string(channelId);
        notification.title = title;
        notification.text = key.substr(colon + 1);
        notification.smallIcon = "icon";
        notification.largeIcon = "icon_large";
        notification.fireTime = due.Ticks();
        notification.style = 0;
        notification.badgeNumber = badge;
        if (engine::LocalNotifications::Send(std::move(notification)).Failed()) {
            return;
        }
        // Only a sent reminder takes a number, so skipped entries leave no gap. The numbers follow
        // the order of the list, not the due times.
        ++badge;
    }
}

void NotificateData::clearNotificationPhone()
{
    engine::LocalNotifications::CancelAllScheduled();
    engine::LocalNotifications::CancelAllDisplayed();
}

} // namespace kingdom
