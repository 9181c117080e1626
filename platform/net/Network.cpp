// The reachability setting shared by the HTTP facility and the device's connectivity stand-in.
#include "platform/net/Network.h"

namespace engine {

namespace {
NetworkReachability& currentReachability()
{
    static NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    return reachability;
}
} // namespace

NetworkReachability Network::Reachability() { return currentReachability(); }

void Network::SetReachability(NetworkReachability reachability) { currentReachability() = reachability; }

void Network::Reset() { currentReachability() = NetworkReachability::ReachableViaLocalAreaNetwork; }

} // namespace engine
