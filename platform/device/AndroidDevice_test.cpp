// Android build and id reads: desktop defaults, values a test sets, and failures with their messages.
#include "platform/device/AndroidDevice.h"

#include <gtest/gtest.h>

#include "platform/device/AndroidBridge.h"

namespace engine::android_device_test {
namespace {

// Checks the device reads in one sequence: defaults, set values, failures for chosen calls, then
// recovery. The values and the failures live in two separate static stores, so the teardown resets
// both to leave nothing for a later test.
class AndroidDeviceTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        AndroidDevice::Reset();
        AndroidBridge::Reset();
    }
};

TEST_F(AndroidDeviceTest, ReadsGiveTheSetValuesOrFailAsTold)
{
    EXPECT_EQ(AndroidDevice::SdkInt().value, 33);
    EXPECT_EQ(AndroidDevice::Serial().value, "") << "a desktop has no readable serial";
    EXPECT_EQ(AndroidDevice::Imei().value, "") << "nor telephony";
    // Only the length is checked here, not the digits.
    EXPECT_EQ(AndroidDevice::AndroidId().value.size(), 16u);

    AndroidDevice::SetSdkInt(22);
    AndroidDevice::SetSerial("R58M123ABC");
    AndroidDevice::SetImei("356938035643809");
    EXPECT_EQ(AndroidDevice::SdkInt().value, 22);
    EXPECT_EQ(AndroidDevice::Serial().value, "R58M123ABC");
    EXPECT_EQ(AndroidDevice::Imei().value, "356938035643809");

    // Each call fails on its own, with its own message.
    AndroidBridge::SetFailure(AndroidCall::Serial, "SecurityException: getSerial");
    // From here two of the four reads fail, and the other two must still succeed.
    AndroidBridge::SetFailure(AndroidCall::SdkInt, "NoSuchFieldError");
    auto serial = AndroidDevice::Serial();
    EXPECT_TRUE(serial.Failed());
    EXPECT_EQ(serial.error, "SecurityException: getSerial");
    // The serial set above does not leak into a failed result.
    EXPECT_EQ(serial.value, "");
    EXPECT_EQ(AndroidDevice::SdkInt().error, "NoSuchFieldError");
    EXPECT_FALSE(AndroidDevice::Imei().Failed());
    EXPECT_FALSE(AndroidDevice::AndroidId().Failed());

    AndroidBridge::ClearFailure(AndroidCall::Serial);
    // The value set before the failure is still there, because failing a read never touched it.
    EXPECT_EQ(AndroidDevice::Serial().value, "R58M123ABC");
    // The serial returns to empty, but the level's failure set above remains, since this reset
    // does not reach the bridge.
    AndroidDevice::Reset();
    EXPECT_EQ(AndroidDevice::Serial().value, "");
    EXPECT_TRUE(AndroidDevice::SdkInt().Failed()) << "failures are the bridge's to clear";
}

} // namespace
} // namespace engine::android_device_test
