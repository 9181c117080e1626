// The device's network reachability as the engine reports it; tests set it to take the device offline.
#pragma once

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

// A desktop is on a local network until told otherwise. While NotReachable, every transfer that is
// sent fails at once without touching the network.
class Network {
public:
    static NetworkReachability Reachability();
    static void SetReachability(NetworkReachability reachability);
    // Back to ReachableViaLocalAreaNetwork.
    static void Reset();
};

} // namespace engine
