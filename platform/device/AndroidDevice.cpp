// The values behind the Android build and id reads.
#include "platform/device/AndroidDevice.h"

#include "platform/device/AndroidBridge.h"

namespace engine {

namespace {
// Keeps the device values in one static object that the setters change and the reads copy from.
// Each read goes through one helper, which asks AndroidBridge about its call first, so values and
// failures are set and reset independently.
struct DeviceValues {
    int sdkInt = AndroidDevice::DefaultSdkInt;
    std::string serial;
    std::string imei;
    std::string androidId = AndroidDevice::DefaultAndroidId;
};

DeviceValues& Values()
{
    static DeviceValues values;
    return values;
}

// A failure hides the value without changing it: once the failure is cleared, the same read gives
// the set value again.
template <class T>
DeviceResult<T> Read(AndroidCall call, const T& value)
{
    if (auto failure = AndroidBridge::Failure(call)) {
        return DeviceResult<T>::Fail(*failure);
    }
    return DeviceResult<T>::Ok(value);
}
} // namespace

DeviceResult<int> AndroidDevice::SdkInt() { return Read(AndroidCall::SdkInt, Values().sdkInt); }
void AndroidDevice::SetSdkInt(int level) { Values().sdkInt = level; }

DeviceResult<std::string> AndroidDevice::Serial() { return Read(AndroidCall::Serial, Values().serial); }
void AndroidDevice::SetSerial(std::string serial) { Values().serial = std::move(serial); }

DeviceResult<std::string> AndroidDevice::Imei() { return Read(AndroidCall::Imei, Values().imei); }
void AndroidDevice::SetImei(std::string imei) { Values().imei = std::move(imei); }

DeviceResult<std::string> AndroidDevice::AndroidId() { return Read(AndroidCall::AndroidId, Values().androidId); }
void AndroidDevice::SetAndroidId(std::string id) { Values().androidId = std::move(id); }

// Assigning a fresh object brings the member defaults back, level 33 and the default id included.
void AndroidDevice::Reset() { Values() = DeviceValues{}; }

} // namespace engine
