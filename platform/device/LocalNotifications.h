// The desktop stand-in of the local-notification service: channels, scheduled and shown notifications in lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/device/DeviceResult.h"

namespace engine {

// Nothing reaches a real desktop; tests read the lists, let due notifications show and make the
// service raise errors.
class LocalNotifications {
public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        std::string group;   // empty: none
        int importance = 3;  // the platform's default level
    };
    struct Notification {
        int id = 0; // given by the service when sent
        std::string channelId;
        std::string title;
        std::string text;
        std::string smallIcon;
        std::string largeIcon;
        int64_t fireTime = 0; // device local time in ticks (DeviceClock)
        int style = 0;
        int badgeNumber = 0;
    };

    // Registers a channel; one with the same id is replaced.
    static DeviceResult<bool> RegisterChannel(Channel channel);
    static std::vector<Channel> Channels();

    // Schedules a notification; the value is its id (1, 2, ... in the order sent). Fails for a
    // channel that is not registered, as notifications without one are dropped on the phone.
    static DeviceResult<int> Send(Notification notification);
    static DeviceResult<bool> CancelAllScheduled();
    static DeviceResult<bool> CancelAllDisplayed();
    // In the order they were sent.
    static std::vector<Notification> Scheduled();
    static std::vector<Notification> Displayed();
    // Shows every scheduled notification whose fire time is not after now, as the system does when
    // the time comes.
    static void DeliverDue(int64_t nowTicks);

    // While the message is not empty, every call above that can fail fails with it.
    static void SetError(std::string message);
    static void Reset();
};

} // namespace engine
