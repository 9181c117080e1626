// The connectivity answer: the reachability setting unless a test fixed it.
#include "platform/device/ConnectivityManager.h"

#include "platform/device/AndroidBridge.h"
#include "platform/net/Network.h"

namespace engine {

namespace {
// Answers the connectivity query from three sources, asked in a fixed order: a failure set in
// AndroidBridge, then the fixed answer kept here, then the engine's reachability.
std::optional<bool>& Override()
{
    static std::optional<bool> connected;
    return connected;
}
} // namespace

DeviceResult<bool> ConnectivityManager::IsConnected()
{
    if (auto failure = AndroidBridge::Failure(AndroidCall::Connectivity)) {
        return DeviceResult<bool>::Fail(*failure);
    }
    // Tests whether an answer is fixed, not what it is: a fixed false also ends here, as not
    // connected.
    if (Override()) {
        return DeviceResult<bool>::Ok(*Override());
    }
    return DeviceResult<bool>::Ok(Network::Reachability() != NetworkReachability::NotReachable);
}

void ConnectivityManager::SetConnectedOverride(std::optional<bool> connected) { Override() = connected; }

void ConnectivityManager::Reset() { Override().reset(); }

} // namespace engine
