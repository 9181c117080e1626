// The channel, schedule and display lists of the notification service.
#include "platform/device/LocalNotifications.h"

#include <algorithm>

namespace engine {

namespace {
// Holds the notification service's whole state in one process-wide object: registered channels,
// two lists and the next id. Send requires a registered channel and appends to the scheduled list;
// DeliverDue moves what has come due to the displayed list; the cancel calls each empty one list.
// While error is set, the calls that return a DeviceResult fail with it before changing anything,
// whereas the getters and DeliverDue ignore it.
struct ServiceState {
    std::vector<LocalNotifications::Channel> channels;
    std::vector<LocalNotifications::Notification> scheduled;
    std::vector<LocalNotifications::Notification> displayed;
    int nextId = 1;
    std::string error;
};

ServiceState& serviceState()
{
    static ServiceState state;
    return state;
}
} // namespace

DeviceResult<bool> LocalNotifications::RegisterChannel(Channel channel)
{
    ServiceState& s = serviceState();
    if (!s.error.empty()) {
        return DeviceResult<bool>::Fail(s.error);
    }
    if (channel.id.empty()) {
        return DeviceResult<bool>::Fail("a channel needs an id");
    }
    // The replacement goes into the old entry's slot, so ids stay unique and the channels keep the
    // order of their first registration.
    auto it = std::find_if(s.channels.begin(), s.channels.end(), [&](const Channel& c) { return c.id == channel.id; });
    if (it != s.channels.end()) {
        *it = std::move(channel);
    } else {
        s.channels.push_back(std::move(channel));
    }
    return DeviceResult<bool>::Ok(true);
}

std::vector<LocalNotifications::Channel> LocalNotifications::Channels() { return serviceState().channels; }

DeviceResult<int> LocalNotifications::Send(Notification notification)
{
    ServiceState& s = serviceState();
    if (!s.error.empty()) {
        return DeviceResult<int>::Fail(s.error);
    }
    const bool known = std::any_of(s.channels.begin(), s.channels.end(),
                                   [&](const Channel& c) { return c.id == notification.channelId; });
    if (!known) {
        return DeviceResult<int>::Fail("no notification channel " + notification.channelId);
    }
    // The id is taken only after both checks, so a refused send uses up no number; an id set by
    // the caller is overwritten.
    notification.id = s.nextId++;
    s.scheduled.push_back(std::move(notification));
    // The notification has been moved from, so its id is read back from the list.
    return DeviceResult<int>::Ok(s.scheduled.back().id);
}

DeviceResult<bool> LocalNotifications::CancelAllScheduled()
{
    ServiceState& s = serviceState();
    if (!s.error.empty()) {
        return DeviceResult<bool>::Fail(s.error);
    }
    s.scheduled.clear();
    return DeviceResult<bool>::Ok(true);
}

DeviceResult<bool> LocalNotifications::CancelAllDisplayed()
{
    ServiceState& s = serviceState();
    if (!s.error.empty()) {
        return DeviceResult<bool>::Fail(s.error);
    }
    s.displayed.clear();
    return DeviceResult<bool>::Ok(true);
}

std::vector<LocalNotifications::Notification> LocalNotifications::Scheduled() { return serviceState().scheduled; }

std::vector<LocalNotifications::Notification> LocalNotifications::Displayed() { return serviceState().displayed; }

void LocalNotifications::DeliverDue(int64_t nowTicks)
{
    ServiceState& s = serviceState();
    // Notifications still waiting go to the front and due ones to the back, each group keeping its
    // order. With fire times 300 and 100 and now at 100, 300 stays and 100 is due, because equal
    // counts as due.
    auto due = std::stable_partition(s.scheduled.begin(), s.scheduled.end(),
                                     [&](const Notification& n) { return n.fireTime > nowTicks; });
    s.displayed.insert(s.displayed.end(), std::make_move_iterator(due), std::make_move_iterator(s.scheduled.end()));
    // Drops the moved-from entries, which would otherwise stay scheduled as hollow copies.
    s.scheduled.erase(due, s.scheduled.end());
}

void LocalNotifications::SetError(std::string message) { serviceState().error = std::move(message); }

// A fresh state also clears the error and restarts ids at 1.
void LocalNotifications::Reset() { serviceState() = ServiceState{}; }

} // namespace engine
