// The desktop stand-in of Android's run-time permissions and the system's permission dialog.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Every permission is granted until a test withholds it. A request for a withheld permission opens
// the dialog, which stays open until the test answers for the player.
class Permissions {
public:
    static constexpr const char* WriteExternalStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

    static bool HasUserAuthorizedPermission(std::string_view permission);
    // Nothing when the permission is granted or a dialog is open already.
    static void RequestUserPermission(std::string_view permission);
    // The permission the open dialog asks for.
    static std::optional<std::string> PendingRequest();
    // The player's answer to the open dialog; false when none is open.
    static bool Answer(bool granted);
    static void SetGranted(std::string_view permission, bool granted);
    static void Reset();
};

} // namespace engine
