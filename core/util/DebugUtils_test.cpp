// Tests of DebugUtils: a silent facade whose failed Assert is reported.
#include "core/util/DebugUtils.h"

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"

namespace kingdom::debug_utils_test {
namespace {

using engine::Debug;

TEST(DebugUtils, OutputsAreSilent)
{
    // Opened before the calls, so an entry logged by one of them would show up in the check below.
    Debug::Capture capture;
    DebugUtils::Log("a");
    DebugUtils::LogWarning("b");
    DebugUtils::LogError("c");
    DebugUtils::EditorLog("d");
    DebugUtils::EditorLogWarning("e");
    DebugUtils::EditorLogError("f");
    DebugUtils::Break();
    // A true condition never reaches AssertFailed, so this neither logs nor aborts in a debug
    // build.
    DebugUtils::Assert(true);
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_FALSE(DebugUtils::IsEnable());
}

#ifdef NDEBUG
TEST(DebugUtils, FailedAssertIsLoggedAndReleaseBuildsCarryOn)
{
    Debug::Capture capture;
    DebugUtils::Assert(false);
    // Reaching this line already shows that the failed Assert returned.
    EXPECT_EQ(capture.Count(Debug::Level::Error), 1u);
}
#else
TEST(DebugUtilsDeathTest, FailedAssertAbortsDebugBuilds)
{
    // The statement runs in a child process, so the abort does not end the test run.
    EXPECT_DEATH(DebugUtils::Assert(false), "");
}
#endif

} // namespace
} // namespace kingdom::debug_utils_test
