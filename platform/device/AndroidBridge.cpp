// The table of runtime calls that are made to fail.
#include "platform/device/AndroidBridge.h"

#include <map>

namespace engine {

namespace {
std::map<AndroidCall, std::string>& Failures()
{
    static std::map<AndroidCall, std::string> failures;
    return failures;
}
} // namespace

void AndroidBridge::SetFailure(AndroidCall call, std::string message)
{
    // Setting the same call again replaces its message.
    Failures()[call] = message.empty() ? std::string("failure") : std::move(message);
}

void AndroidBridge::ClearFailure(AndroidCall call) { Failures().erase(call); }

std::optional<std::string> AndroidBridge::Failure(AndroidCall call)
{
    auto it = Failures().find(call);
    if (it == Failures().end()) {
        return std::nullopt;
    }
    return it->second;
}

void AndroidBridge::Reset() { Failures().clear(); }

} // namespace engine
