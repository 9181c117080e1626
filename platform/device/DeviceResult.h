// The outcome of a call into a device service that can fail: a value, or the message of the failure.
#pragma once

#include <string>
#include <utility>

namespace engine {

// On the phone such calls throw; here the failure comes back as its message, which is never empty.
template <class T>
struct DeviceResult {
    T value{};
    std::string error;

    bool Failed() const { return !error.empty(); }

    static DeviceResult Ok(T v) { return DeviceResult{std::move(v), {}}; }
    static DeviceResult Fail(std::string message)
    {
        return DeviceResult{T{}, message.empty() ? std::string("failure") : std::move(message)};
    }
};

} // namespace engine
