// Tests of the border the root's seam keeps: scripts/check-includes.sh on small source trees and on this one.
#include "ui/framework/root/RootServices.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "platform/engine/Resources.h"

namespace kingdom::root_services_test {
namespace {

namespace fs = std::filesystem;

// Runs the include-check script on a small throwaway source tree and on the repository itself, and
// judges it by exit status and printed output. The fixture builds a clean tree for each test; the
// case table then adds one include at a time, runs the script and restores the tree.
struct CheckResult {
    // Stays -1 when the script could not be started, so that is never mistaken for a pass.
    int status = -1;
    std::string output;
};

// The repository holds the game's resources folder.
fs::path repositoryRoot() { return fs::path(engine::Resources::Root()).parent_path(); }

CheckResult runCheck(const fs::path& tree)
{
    // The quotes keep paths with spaces whole. The redirect is needed because popen reads standard
    // output only, and error text should reach the result too.
    const std::string command =
        "bash '" + (repositoryRoot() / "scripts" / "check-includes.sh").string() + "' '" + tree.string() + "' 2>&1";
    CheckResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        return result;
    }
    std::array<char, 512> buffer{};
    // A line longer than the buffer arrives in pieces, and appending joins them again. Reading to
    // the end before pclose lets the script finish writing.
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) {
        result.output += buffer.data();
    }
    const int status = ::pclose(pipe);
    // The exit code has meaning only after a normal exit; a script ended by a signal reports -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

void writeFile(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    // Replaces existing content. The temporary stream closes at the end of this statement, so the
    // text is on disk before the script runs.
    std::ofstream(file) << text;
}

class CheckIncludesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and test name keep tests running at the same time out of each other's
        // trees.
        tree = fs::temp_directory_path() / ("check_includes_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(tree);
        // The headers the data side may include, each clean.
        for (const char* allowed :
             {"ui/framework/root/RootServices.h", "ui/framework/root/AlertButton.h", "ui/framework/TutorialData.h",
              "ui/screens/title_hud/mail/MailData.h", "ui/screens/items_shops/ObtainedList.h",
              "ui/framework/controls/AtlasImage.h", "ui/framework/controls/VirtualJoyStick.h"}) {
            writeFile(tree / allowed, "#pragma once\n");
        }
        // An ordinary source file using an allowed header, so the clean tree also exercises an
        // include that must pass.
        writeFile(tree / "world/calendar/Clean.cpp", "#include \"ui/framework/root/RootServices.h\"\n");
    }
    void TearDown() override
    {
        // With an error code remove_all reports failure instead of throwing, so a failed cleanup
        // does not fail the test.
        std::error_code ignored;
        fs::remove_all(tree, ignored);
    }

    fs::path tree;
};

TEST_F(CheckIncludesTest, ACleanTreePasses)
{
    const CheckResult result = runCheck(tree);
    EXPECT_EQ(result.status, 0) << result.output;
}

// One file added to the clean tree: whether the check fails, and the file and line it names then.
TEST_F(CheckIncludesTest, EachBorderFailsWithFileAndLine)
{
    struct Case {
        const char* file;
        const char* include;
        bool fails;
    };
    // The including file matters as much as the header: AlertPanel.h fails from
    // world/calendar/Probe.cpp but passes from Probe_test.cpp and from field. The last two cases
    // show that an allowed header fails once it includes a panel or the root itself.
    const Case cases[] = {
        {"world/calendar/Probe.cpp", "ui/screens/title_hud/dialogs/AlertPanel.h", true},
        {"core/media/Probe.h", "ui/framework/root/AbstractRoot.h", true},
        {"events/scripts/Probe.inc", "ui/screens/title_hud/hud/AreaRoot.h", true},
        {"people/citizen/Probe.cpp", "ui/screens/items_shops/ObtainedList.h", false},
        {"world/calendar/Probe_test.cpp", "ui/screens/title_hud/dialogs/AlertPanel.h", false},
        {"field/Probe.cpp", "ui/screens/title_hud/dialogs/AlertPanel.h", false},
        {"ui/framework/lists/Probe.h", "ui/screens/life_town/talk/TalkPanel.h", true},
        {"ui/framework/lists/Probe.cpp", "ui/screens/title_hud/mail/MailData.h", false},
        {"ui/screens/title_hud/mail/MailData.h", "ui/screens/title_hud/mail/MailPanel.h", true},
        {"ui/framework/TutorialData.h", "ui/framework/root/AbstractRoot.h", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " includes " + c.include);
        const fs::path file = tree / c.file;
        // Holds the old text when the case targets a header that SetUp wrote. Those are not empty,
        // so an empty string here means the file is new.
        std::string before;
        if (fs::exists(file)) {
            std::ifstream in(file);
            before.assign(std::istreambuf_iterator<char>(in), {});
        }
        writeFile(file, before + "// a probe\n#include \"" + std::string(c.include) + "\"\n");
        const CheckResult result = runCheck(tree);
        if (c.fails) {
            EXPECT_NE(result.status, 0) << result.output;
            EXPECT_NE(result.output.find(std::string(c.file) + ":"), std::string::npos) << result.output;
            EXPECT_NE(result.output.find(c.include), std::string::npos) << result.output;
        } else {
            EXPECT_EQ(result.status, 0) << result.output;
        }
        // Undoes the probe before the next case; a forbidden include left behind would make later
        // passing cases fail.
        if (before.empty()) {
            fs::remove(file);
        } else {
            writeFile(file, before);
        }
    }
}

TEST_F(CheckIncludesTest, ThisTreePasses)
{
    // Checks the real sources instead of the fixture's tree, so a forbidden include anywhere the
    // script looks fails this test, with the script's output as the message.
    const CheckResult result = runCheck(repositoryRoot());
    EXPECT_EQ(result.status, 0) << result.output;
}

} // namespace
} // namespace kingdom::root_services_test
