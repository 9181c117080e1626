// Granted and withheld permissions and the one open dialog.
#include "platform/device/Permissions.h"

#include <map>

namespace engine {

namespace {
// Keeps one process-wide table of explicit verdicts and at most one pending request. A permission
// missing from the table counts as granted, so a request opens only after SetGranted or an earlier
// refusal has withheld it. Answer then writes the verdict into the same table that
// HasUserAuthorizedPermission reads, and closes the request.
struct PermissionState {
    // std::less<> lets find take a string_view without building a std::string first.
    std::map<std::string, bool, std::less<>> explicitState;
    std::optional<std::string> pending;
};

PermissionState& permissionState()
{
    static PermissionState state;
    return state;
}
} // namespace

bool Permissions::HasUserAuthorizedPermission(std::string_view permission)
{
    const auto& map = permissionState().explicitState;
    auto it = map.find(permission);
    return it == map.end() || it->second;
}

void Permissions::RequestUserPermission(std::string_view permission)
{
    // A request made while another is pending is dropped, not queued.
    if (HasUserAuthorizedPermission(permission) || permissionState().pending) {
        return;
    }
    permissionState().pending = std::string(permission);
}

std::optional<std::string> Permissions::PendingRequest() { return permissionState().pending; }

bool Permissions::Answer(bool granted)
{
    PermissionState& s = permissionState();
    if (!s.pending) {
        return false;
    }
    s.explicitState[*s.pending] = granted;
    s.pending.reset();
    return true;
}

void Permissions::SetGranted(std::string_view permission, bool granted)
{
    permissionState().explicitState[std::string(permission)] = granted;
}

void Permissions::Reset() { permissionState() = PermissionState{}; }

} // namespace engine
