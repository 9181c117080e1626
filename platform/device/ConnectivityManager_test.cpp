// Connectivity follows the engine's reachability unless fixed, and its query can fail.
#include "platform/device/ConnectivityManager.h"

#include <gtest/gtest.h>

#include "platform/device/AndroidBridge.h"
#include "platform/net/Network.h"

namespace engine::connectivity_manager_test {
namespace {

// Checks the three sources of the connectivity answer in turn: the engine's reachability, a fixed
// answer over it, and a failure over both. Each has its own static state, so the teardown resets
// all three.
class ConnectivityManagerTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Network::Reset();
        ConnectivityManager::Reset();
        AndroidBridge::Reset();
    }
};

TEST_F(ConnectivityManagerTest, MirrorsReachabilityUntilFixed)
{
    struct Case {
        NetworkReachability reachability;
        bool connected;
    };
    // Only NotReachable reads as not connected; carrier data and a local network both count.
    const Case cases[] = {
        {NetworkReachability::NotReachable, false},
        {NetworkReachability::ReachableViaCarrierDataNetwork, true},
        {NetworkReachability::ReachableViaLocalAreaNetwork, true},
    };
    for (const Case& c : cases) {
        Network::SetReachability(c.reachability);
        auto answer = ConnectivityManager::IsConnected();
        EXPECT_FALSE(answer.Failed());
        // The number printed on a mismatch tells which case failed.
        EXPECT_EQ(answer.value, c.connected) << static_cast<int>(c.reachability);
    }

    // The device may disagree with the engine: reachable, but no network in the connected state.
    Network::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    // The reachability stays at the local network, so a false answer can come only from the
    // override.
    ConnectivityManager::SetConnectedOverride(false);
    EXPECT_FALSE(ConnectivityManager::IsConnected().value);
    // Clearing it brings back the true answer of the unchanged reachability.
    ConnectivityManager::SetConnectedOverride(std::nullopt);
    EXPECT_TRUE(ConnectivityManager::IsConnected().value);

    // Without the failure the answer would be true here, so the false value below belongs to the
    // failed result.
    AndroidBridge::SetFailure(AndroidCall::Connectivity, "no connectivity service");
    auto failed = ConnectivityManager::IsConnected();
    EXPECT_TRUE(failed.Failed());
    EXPECT_FALSE(failed.value);
    EXPECT_EQ(failed.error, "no connectivity service");
}

} // namespace
} // namespace engine::connectivity_manager_test
