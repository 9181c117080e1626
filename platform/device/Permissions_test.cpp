// Permissions: granted by default, a withheld one opens one dialog until the player answers.
#include "platform/device/Permissions.h"

#include <gtest/gtest.h>

namespace engine::permissions_test {
namespace {

// Walks one permission through its whole cycle: granted by default, withheld, requested, refused,
// requested again and granted. The steps share static state, so their order matters, and the Reset
// at either end keeps that state from leaking between tests.
TEST(PermissionsTest, AWithheldPermissionWaitsForThePlayersAnswer)
{
    Permissions::Reset();
    const std::string storage = Permissions::WriteExternalStorage;
    EXPECT_TRUE(Permissions::HasUserAuthorizedPermission(storage));
    Permissions::RequestUserPermission(storage);
    EXPECT_FALSE(Permissions::PendingRequest()) << "nothing to ask for a granted permission";

    Permissions::SetGranted(storage, false);
    EXPECT_FALSE(Permissions::HasUserAuthorizedPermission(storage));
    Permissions::RequestUserPermission(storage);
    // The storage dialog is still open, so this request would be dropped even if the camera were
    // withheld.
    Permissions::RequestUserPermission("android.permission.CAMERA"); // granted anyway
    ASSERT_TRUE(Permissions::PendingRequest());
    EXPECT_EQ(*Permissions::PendingRequest(), storage);

    EXPECT_TRUE(Permissions::Answer(false));
    EXPECT_FALSE(Permissions::PendingRequest());
    EXPECT_FALSE(Permissions::HasUserAuthorizedPermission(storage));
    EXPECT_FALSE(Permissions::Answer(true)) << "no dialog is open";

    // The refusal closed the dialog but left the permission withheld, so it can be asked for
    // again.
    Permissions::RequestUserPermission(storage);
    EXPECT_TRUE(Permissions::Answer(true));
    EXPECT_TRUE(Permissions::HasUserAuthorizedPermission(storage));
    Permissions::Reset();
}

} // namespace
} // namespace engine::permissions_test
