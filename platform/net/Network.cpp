// The reachability setting shared by the HTTP facility and the device's connectivity stand-in.
#include "platform/net/Network.h"

namespace engine {

namespace {
NetworkReachability& Current()
{
    static NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    return reachability;
}
} // namespace

NetworkReachability Network::Reachability() { return Current(); }

void Network::SetReachability(NetworkReachability reachability) { Current() = reachability; }

void Network::Reset() { Current() = NetworkReachability::ReachableViaLocalAreaNetwork; }

} // namespace engine
