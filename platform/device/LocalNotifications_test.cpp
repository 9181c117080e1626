// Notifications: channels are required, schedule order and ids, cancelling, showing due ones, and
// a service that raises errors.
#include "platform/device/LocalNotifications.h"

#include <gtest/gtest.h>

namespace engine::local_notifications_test {
namespace {

// Drives the notification service through its static calls, with time passed in as plain tick
// numbers so that nothing waits on a clock. The service's state is shared by the whole process, so
// it is reset before and after each test; the expected ids 1, 2 and 3 depend on that. One test
// follows notifications from channel to display and cancelling, the other checks that a failing
// service leaves its lists alone.
class LocalNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override { LocalNotifications::Reset(); }
    void TearDown() override { LocalNotifications::Reset(); }

    // Builds a notification on the channel id that the first test registers; a test using another
    // channel must change channelId before sending.
    static LocalNotifications::Notification At(int64_t fireTime, std::string text)
    {
        LocalNotifications::Notification n;
        n.channelId = "morvaAndroidNotification";
        n.title = "Morva";
        n.text = std::move(text);
        n.smallIcon = "icon";
        n.largeIcon = "icon_large";
        n.fireTime = fireTime;
        return n;
    }
};

TEST_F(LocalNotificationsTest, NotificationsNeedTheirChannelAndKeepTheirOrder)
{
    EXPECT_TRUE(LocalNotifications::Send(At(100, "early")).Failed()) << "no channel yet";
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());

    LocalNotifications::Channel channel{"morvaAndroidNotification", "MorvaNotification",
                                        "Notification from Morva Kingdom", "", 3};
    ASSERT_FALSE(LocalNotifications::RegisterChannel(channel).Failed());
    channel.name = "Renamed";
    ASSERT_FALSE(LocalNotifications::RegisterChannel(channel).Failed());
    // Two registrations under one id leave one entry, holding the later name.
    ASSERT_EQ(LocalNotifications::Channels().size(), 1u) << "the same id replaces";
    EXPECT_EQ(LocalNotifications::Channels()[0].name, "Renamed");

    auto first = At(300, "login");
    first.badgeNumber = 1;
    auto second = At(100, "caravan");
    second.badgeNumber = 2;
    // The later fire time is sent first on purpose: ids and list order must follow the sending,
    // not the time.
    EXPECT_EQ(LocalNotifications::Send(first).value, 1);
    EXPECT_EQ(LocalNotifications::Send(second).value, 2);
    auto scheduled = LocalNotifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].text, "login");
    EXPECT_EQ(scheduled[0].badgeNumber, 1);
    EXPECT_EQ(scheduled[1].id, 2);

    // Time passes: only what is due shows.
    LocalNotifications::DeliverDue(99);
    // Both fire times, 300 and 100, are after 99, so nothing moves.
    EXPECT_TRUE(LocalNotifications::Displayed().empty());
    LocalNotifications::DeliverDue(100);
    // At exactly 100 the second notification is due, while the one for 300 stays scheduled.
    ASSERT_EQ(LocalNotifications::Displayed().size(), 1u);
    EXPECT_EQ(LocalNotifications::Displayed()[0].text, "caravan");
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);

    ASSERT_FALSE(LocalNotifications::CancelAllScheduled().Failed());
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    // Cancelling what is scheduled must not take away what is already shown.
    EXPECT_EQ(LocalNotifications::Displayed().size(), 1u);
    ASSERT_FALSE(LocalNotifications::CancelAllDisplayed().Failed());
    EXPECT_TRUE(LocalNotifications::Displayed().empty());
    // Two sends succeeded before this one. The refused send at the start used no id, and
    // cancelling does not wind the counter back.
    EXPECT_EQ(LocalNotifications::Send(At(500, "event")).value, 3) << "ids keep counting";
}

TEST_F(LocalNotificationsTest, AFailingServiceChangesNothing)
{
    ASSERT_FALSE(LocalNotifications::RegisterChannel({"c", "n", "d", "", 3}).Failed());
    auto n = At(10, "kept");
    n.channelId = "c";
    ASSERT_FALSE(LocalNotifications::Send(n).Failed());

    LocalNotifications::SetError("DeadObjectException");
    // Send takes its argument by value, so n stays unchanged and can be sent again below.
    EXPECT_EQ(LocalNotifications::Send(n).error, "DeadObjectException");
    EXPECT_TRUE(LocalNotifications::CancelAllScheduled().Failed());
    EXPECT_TRUE(LocalNotifications::CancelAllDisplayed().Failed());
    EXPECT_TRUE(LocalNotifications::RegisterChannel({"d", "n", "d", "", 3}).Failed());
    // The counts are those from before the error: neither the refused sends and cancels nor the
    // refused channel "d" left a trace.
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 1u);
    EXPECT_EQ(LocalNotifications::Channels().size(), 1u);

    // An empty message ends the failing state; the lists and the id counter carry on from where
    // they were.
    LocalNotifications::SetError("");
    EXPECT_EQ(LocalNotifications::Send(n).value, 2);
}

} // namespace
} // namespace engine::local_notifications_test
