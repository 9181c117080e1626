// The desktop stand-in of Android's connectivity manager: whether some network is connected.
#pragma once

#include <optional>

#include "platform/device/DeviceResult.h"

namespace engine {

// By default it agrees with Network::Reachability(): connected unless NotReachable. A test can make
// it disagree with the engine's reachability, or make the query fail through AndroidBridge.
class ConnectivityManager {
public:
    static DeviceResult<bool> IsConnected();
    // true or false fixes the answer; nullopt follows the reachability again.
    static void SetConnectedOverride(std::optional<bool> connected);
    static void Reset();
};

} // namespace engine
