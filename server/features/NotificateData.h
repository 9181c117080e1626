// NotificateData: the pending phone reminders (login bonus, caravan back, the announced event), their file and the platform's local notifications.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <tsl/ordered_map.h>

#include "core/util/DateTime.h"

namespace kingdom {

// A static store. Each reminder is keyed "tag:message" (one per tag and text) with its due time in
// device local time; "now" is the device clock throughout, not the server-corrected one.
class NotificateData {
public:
    static constexpr std::string_view channelId = "morvaAndroidNotification";
    static constexpr std::string_view channelName = "MorvaNotification";
    static constexpr std::string_view channelDescription = "Notification from Morva Kingdom";
    static constexpr int channelImportance = 3;
    static constexpr std::string_view tagLogin = "login";
    static constexpr std::string_view tagCaravan = "caravan";
    static constexpr std::string_view tagEvent = "event";
    static constexpr std::string_view fileNotification = "notifications";

    using Reminders = tsl::ordered_map<std::string, DateTime>;

    // Registers the app's one notification channel.
    static void RegisterChannel();
    // The application goes to the background: the event reminder, the file, the platform's schedule.
    static void OnApplicationPause();
    // The application is back: the list read from the file, the platform's notifications withdrawn.
    static void OnApplicationResume();

    // The login-bonus reminder at 10:01:00 of tomorrow, or with nextMonth of the next month's first day.
    static void AddNextLoginbonus(bool nextMonth);
    // The caravan reminder one minute after the caravan returns in afterMin minutes.
    static void AddFinishCaravan(int32_t afterMin);
    static void CancelNoticeCaravan();
    // The reminder of the first active Notice row at its view time of day; its id, 0 when none was added.
    static uint32_t addEventReport();
    // Drops past reminders; when is kept only when later than now, and of two with one key the earlier.
    static void addLocalNotification(DateTime when, std::string_view msg, std::string_view tag);
    // Drops past reminders; the number left.
    static int32_t updateNotifications();
    // The list written completely under its final name (a part file renamed over it); false when
    // it could not be written.
    static bool saveNotifications();
    // The future reminders of the file; an empty list when it is missing, short or unreadable.
    static void loadNotifications();
    // The platform's schedule replaced by the list, with badge numbers 1, 2, ... in list order.
    static void updateNotificationPhone();
    // Every scheduled and shown notification of the app withdrawn; platform errors ignored.
    static void clearNotificationPhone();

    static const Reminders& LocalNotifications() { return dicLocalNotifications; }
    static void ResetClassState() { dicLocalNotifications.clear(); }

private:
    static inline Reminders dicLocalNotifications;
};

} // namespace kingdom
