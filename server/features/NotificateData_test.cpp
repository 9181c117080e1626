// Tests of the phone reminders: keys and due times, the login, caravan and event reminders, the file, the platform's schedule and the application's pause and resume.
#include "server/features/NotificateData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "core/storage/FileSystem.h"
#include "core/storage/SaveManager.h"
#include "master/Master.h"
#include "master/MasterLocalNotice.h"
#include "platform/device/LocalNotifications.h"
#include "platform/engine/DeviceClock.h"
#include "testing/GameFixture.h"

namespace kingdom::notificate_data_test {
namespace {

using Notifications = engine::LocalNotifications;

// Drives the static reminder store under a stopped device clock and compares its list, its file
// and the platform's notifications with hand-worked due times. Setup empties the store and the
// platform and registers the channel, since both hold static state shared by the tests. Reminders
// enter through the add calls or a notice row, and are looked up by their "tag:message" key. The
// later tests carry the list on to the platform's schedule, to the file and back, and through an
// application pause and resume.
class NotificateDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.Booted());
        Master::Initialize();
        // The clock stands still until the next SetNow, so DateTime::Now() in a test body is
        // exactly this time and due times can be compared for equality.
        SetNow(DateTime(2031, 3, 10, 12, 0, 0));
        NotificateData::ResetClassState();
        Notifications::Reset();
        NotificateData::RegisterChannel();
    }
    // The notice rows added by a test live in static tables and would otherwise still be active in
    // a later test.
    void TearDown() override { Master::Initialize(); }

    static void SetNow(const DateTime& now) { engine::DeviceClock::SetFixed(now.Ticks()); }
    static std::string Text(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }
    static std::string CaravanKey() { return "caravan:" + Text(SystemText::NoticeCaravan); }
    // An empty optional means no reminder under that key, so one comparison checks both the
    // presence and the due time.
    static std::optional<DateTime> Due(const std::string& key)
    {
        const auto& list = NotificateData::LocalNotifications();
        const auto it = list.find(key);
        return it == list.end() ? std::nullopt : std::optional<DateTime>(it->second);
    }
    // The row is active from 2000 to 2099, which covers the clock times used here, so only the
    // view date decides whether a reminder is added. The ASSERT ends this helper only; the calling
    // test goes on and fails at its later checks.
    static void AddNotice(std::string viewDate)
    {
        auto row = MasterLocalNotice::FromJson({{"notice_id", "77"},
                                                {"category", "Notice"},
                                                {"msg", "The harvest festival starts!"},
                                                {"beg_date", "2000-01-01 00:00:00"},
                                                {"end_date", "2099-01-01 00:00:00"},
                                                {"view_date", std::move(viewDate)}});
        ASSERT_TRUE(row);
        Master::AddLocalNoticeRecord(*row);
    }

    testing::GameFixture game;
};

TEST_F(NotificateDataTest, TheChannelIsRegisteredOnce)
{
    const auto channels = Notifications::Channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].id, "morvaAndroidNotification");
    EXPECT_EQ(channels[0].name, "MorvaNotification");
    EXPECT_EQ(channels[0].description, "Notification from Morva Kingdom");
    EXPECT_EQ(channels[0].importance, 3);
    EXPECT_TRUE(channels[0].group.empty());
}

// Of two caravan reminders the earlier stays, whichever came first.
TEST_F(NotificateDataTest, TheEarlierCaravanReminderStays)
{
    const DateTime now = DateTime::Now();
    // Both orders are tried because replacing and keeping are different paths: with 30 then 10 the
    // second call must replace the entry, with 10 then 30 it must leave it alone.
    for (const auto& [first, second] : {std::pair{30, 10}, std::pair{10, 30}}) {
        NotificateData::ResetClassState();
        NotificateData::AddFinishCaravan(first);
        NotificateData::AddFinishCaravan(second);
        EXPECT_EQ(NotificateData::LocalNotifications().size(), 1u);
        // The reminder comes one minute after the return, so the 10-minute caravan is due at 11
        // minutes and beats the other at 31.
        EXPECT_EQ(Due(CaravanKey()), now.AddMinutes(11)) << first << " then " << second;
    }
    NotificateData::CancelNoticeCaravan();
    EXPECT_TRUE(NotificateData::LocalNotifications().empty());
}

// The bound is strict both when adding and when pruning: a reminder due exactly now counts as
// past.
TEST_F(NotificateDataTest, AReminderDueNowIsNeverAddedAndPastOnesArePruned)
{
    const DateTime now = DateTime::Now();
    NotificateData::addLocalNotification(now, "now", "login");
    // A different text gives a different key, so each of the two is refused for its time and not
    // as a duplicate.
    NotificateData::addLocalNotification(now.AddMinutes(-1), "before", "login");
    EXPECT_TRUE(NotificateData::LocalNotifications().empty());

    NotificateData::addLocalNotification(now.AddMinutes(5), "soon", "login");
    NotificateData::addLocalNotification(now.AddMinutes(60), "later", "login");
    // The clock moves exactly onto the first due time. The 5-minute reminder goes, the 60-minute
    // one stays, and the returned number is what is left, 1.
    SetNow(now.AddMinutes(5));
    EXPECT_EQ(NotificateData::updateNotifications(), 1);
    EXPECT_TRUE(Due("login:later"));
    EXPECT_FALSE(Due("login:soon"));
}

TEST_F(NotificateDataTest, TheLoginBonusReminderIsTomorrowOrTheNextMonthsFirstDay)
{
    struct Case {
        DateTime now;
        bool nextMonth;
        DateTime due;
    };
    // The dates sit on calendar edges. From January 31 the next month must be February, which a
    // plain step to the same day number would miss; December 31 rolls over the year; and 2032 is a
    // leap year, so February 28 is followed by the 29th.
    const Case cases[] = {
        {DateTime(2031, 1, 31, 23, 0, 0), true, DateTime(2031, 2, 1, 10, 1, 0)},
        {DateTime(2031, 1, 15, 8, 0, 0), true, DateTime(2031, 2, 1, 10, 1, 0)},
        {DateTime(2031, 12, 31, 9, 0, 0), false, DateTime(2032, 1, 1, 10, 1, 0)},
        {DateTime(2032, 2, 28, 9, 0, 0), false, DateTime(2032, 2, 29, 10, 1, 0)},
    };
    for (const Case& c : cases) {
        // Without the reset the entry of the previous case would compete under the same key, and
        // the earlier of the two due times would stay.
        NotificateData::ResetClassState();
        SetNow(c.now);
        NotificateData::AddNextLoginbonus(c.nextMonth);
        EXPECT_EQ(Due("login:" + Text(SystemText::NoticeLoginbonus)), c.due) << c.now.ToString();
    }
}

// The view time of day of the notice row, today or else tomorrow; its date part is not used.
TEST_F(NotificateDataTest, TheEventReminderTakesTheViewTimeOfDay)
{
    struct Case {
        std::string viewDate;
        DateTime now;
        std::optional<DateTime> due;
    };
    // With a view time of 09:30, a clock at 09:00 gives today, while 10:00 and exactly 09:30 give
    // tomorrow, as a reminder must lie after now. Dots are accepted in place of colons. A missing
    // time, missing seconds, hour 25 or a word for the hour adds nothing.
    const Case cases[] = {
        {"2019-05-05 09:30:00", DateTime(2031, 3, 10, 10, 0, 0), DateTime(2031, 3, 11, 9, 30, 0)},
        {"2019-05-05 09:30:00", DateTime(2031, 3, 10, 9, 0, 0), DateTime(2031, 3, 10, 9, 30, 0)},
        {"2019-05-05 09.30.00", DateTime(2031, 3, 10, 10, 0, 0), DateTime(2031, 3, 11, 9, 30, 0)},
        {"2019-05-05 09.30.00", DateTime(2031, 3, 10, 9, 0, 0), DateTime(2031, 3, 10, 9, 30, 0)},
        {"2019-05-05 09:30:00", DateTime(2031, 3, 10, 9, 30, 0), DateTime(2031, 3, 11, 9, 30, 0)},
        {"2019-05-05", DateTime(2031, 3, 10, 9, 0, 0), std::nullopt},
        {"2019-05-05 09:30", DateTime(2031, 3, 10, 9, 0, 0), std::nullopt},
        {"2019-05-05 25:00:00", DateTime(2031, 3, 10, 9, 0, 0), std::nullopt},
        {"2019-05-05 nine:30:00", DateTime(2031, 3, 10, 9, 0, 0), std::nullopt},
    };
    for (const Case& c : cases) {
        // The reminder comes from the first active notice row, so the row of the previous case has
        // to go before the next one is added.
        Master::Initialize();
        NotificateData::ResetClassState();
        SetNow(c.now);
        AddNotice(c.viewDate);
        // 77 is the notice id AddNotice gives its row; 0 reports that no reminder was added.
        EXPECT_EQ(NotificateData::addEventReport(), c.due ? 77u : 0u) << c.viewDate;
        EXPECT_EQ(Due("event:The harvest festival starts!"), c.due) << c.viewDate << " at " << c.now.ToString();
    }
}

TEST_F(NotificateDataTest, ThreeRemindersGoOutWithBadgesInListOrder)
{
    const DateTime now = DateTime::Now();
    // They are added out of time order on purpose: the list keeps insertion order, so the one due
    // last gets badge 1. Its text holds a colon, so the key must be split at the first colon only
    // for the text to come back whole.
    NotificateData::addLocalNotification(now.AddHours(3), "third: with a colon", "event");
    NotificateData::addLocalNotification(now.AddHours(1), "first", "login");
    NotificateData::addLocalNotification(now.AddHours(2), "second", "caravan");
    Notifications::Send({}); // a stale notification of the app
    NotificateData::updateNotificationPhone();

    const auto sent = Notifications::Scheduled();
    // Three and not four: the update withdraws the stale notification before it sends the list.
    ASSERT_EQ(sent.size(), 3u);
    const std::pair<std::string, DateTime> expected[] = {
        {"third: with a colon", now.AddHours(3)}, {"first", now.AddHours(1)}, {"second", now.AddHours(2)}};
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].badgeNumber, static_cast<int>(i + 1));
        EXPECT_EQ(sent[i].text, expected[i].first);
        EXPECT_EQ(sent[i].fireTime, expected[i].second.Ticks());
        EXPECT_EQ(sent[i].channelId, "morvaAndroidNotification");
        EXPECT_EQ(sent[i].title, Text(SystemText::NoticeTitle));
        EXPECT_EQ(sent[i].smallIcon, "icon");
        EXPECT_EQ(sent[i].largeIcon, "icon_large");
        EXPECT_EQ(sent[i].style, 0);
    }

    // A platform error ends the scheduling without a report.
    Notifications::SetError("service gone");
    // The update withdraws before it schedules. If only the withdrawal had worked the count would
    // be 0, and if only the sending had worked it would be 6.
    NotificateData::updateNotificationPhone();
    Notifications::SetError("");
    EXPECT_EQ(Notifications::Scheduled().size(), 3u) << "the cancel failed too, nothing changed";
}

TEST_F(NotificateDataTest, TheFileKeepsTheFutureRemindersAndADamagedOneReadsEmpty)
{
    const DateTime now = DateTime::Now();
    NotificateData::addLocalNotification(now.AddHours(1), "first", "login");
    NotificateData::addLocalNotification(now.AddHours(5), "second", "event");
    ASSERT_TRUE(NotificateData::saveNotifications());
    FileSystem* files = game.System()->FileManager();
    const std::string stored = FileSystem::getSaveFolder() + "notifications";
    EXPECT_TRUE(files->IsFileExists(stored));
    EXPECT_FALSE(files->IsFileExists("tmp_notifications")) << "the save run's temporary name is not used";

    // Two hours on, the reminder due after one hour is past and the one due after five is not, so
    // loading must drop the first although the file holds both.
    SetNow(now.AddHours(2));
    NotificateData::loadNotifications();
    ASSERT_EQ(NotificateData::LocalNotifications().size(), 1u);
    EXPECT_EQ(Due("event:second"), now.AddHours(5));

    // A count the file cannot hold.
    const bool zip = SaveManager::IsServerSave();
    SaveManager::SetIsServerSave(true);
    ASSERT_TRUE(SaveManager::CreateOpen("notifications"));
    // The count promises 1000 reminders, but one key without a due time follows, so the reader
    // runs out of data in the first entry. It must then also discard what the list held before.
    SaveManager::Write(int32_t{1000});
    SaveManager::Write(std::string("login:cut"));
    ASSERT_TRUE(SaveManager::CloseSave());
    SaveManager::SetIsServerSave(zip);
    NotificateData::loadNotifications();
    EXPECT_TRUE(NotificateData::LocalNotifications().empty());

    files->DeleteFile(stored);
    // This puts an entry in memory first, so the check shows that loading replaces the list even
    // when there is no file to read.
    NotificateData::addLocalNotification(now.AddHours(4), "kept", "login");
    NotificateData::loadNotifications();
    EXPECT_TRUE(NotificateData::LocalNotifications().empty()) << "a missing file gives an empty list";
}

// The application goes to the background and comes back: the list survives and the platform holds
// nothing of the app afterwards.
TEST_F(NotificateDataTest, APauseAndResumeKeepsTheListAndClearsThePlatform)
{
    const DateTime now = DateTime::Now();
    NotificateData::AddFinishCaravan(30);
    NotificateData::AddNextLoginbonus(false);
    AddNotice("2019-05-05 18:00:00");
    const auto before = NotificateData::LocalNotifications();
    // The caravan and login reminders are in the list; the notice row alone adds nothing until the
    // pause turns it into the third.
    ASSERT_EQ(before.size(), 2u);

    // The pause goes through the runtime instead of calling OnApplicationPause directly, so the
    // test also covers the link between the two.
    game.Runtime().SetApplicationPause(true);
    EXPECT_EQ(Notifications::Scheduled().size(), 3u) << "the event reminder joins at the pause";
    // This has to be a copy: LocalNotifications returns a reference to the static list, which is
    // cleared just below.
    const auto paused = NotificateData::LocalNotifications();

    NotificateData::ResetClassState(); // the process may be gone while in the background
    // Ten minutes stays short of the earliest due time, the caravan at 31 minutes, so loading has
    // nothing to prune and the whole list must return.
    SetNow(now.AddMinutes(10));
    game.Runtime().SetApplicationPause(false);
    EXPECT_TRUE(Notifications::Scheduled().empty());
    EXPECT_TRUE(Notifications::Displayed().empty());
    ASSERT_EQ(NotificateData::LocalNotifications().size(), paused.size());
    for (const auto& [key, due] : paused) {
        EXPECT_EQ(Due(key), due) << key;
    }
}

} // namespace
} // namespace kingdom::notificate_data_test
