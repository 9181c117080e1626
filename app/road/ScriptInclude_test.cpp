// The include step of the scripted player: an included road's steps play in its place with numbers of their own; a missing, malformed or endlessly nested include refuses the road, and an included step's failure names its file and line.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/UIButton.h"
#include "app/road/ScriptPlayer.h"
#include "app/road/RoadFile.h"

namespace kingdom::script_include_test {
namespace {

namespace fs = std::filesystem;
using road::ScriptPlayer;

class ScriptIncludeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() /
                 ("kingdom-script-include-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder / "parts");
    }
    void TearDown() override { fs::remove_all(folder); }

    void Write(const std::string& name, const std::string& text)
    {
        std::ofstream out(folder / name);
        out << text;
    }
    ScriptPlayer Player(std::vector<std::string> lines)
    {
        return ScriptPlayer(std::move(lines), [this](const std::string& line) { log.push_back(line); }, folder.string());
    }
    // Steps the player (a frame between tries) until it ends or the tries run out.
    ScriptPlayer::Status Play(ScriptPlayer& player, int tries = 200)
    {
        ScriptPlayer::Status status = ScriptPlayer::Status::Running;
        for (int i = 0; i < tries && status == ScriptPlayer::Status::Running; ++i) {
            status = player.Step(runtime);
            runtime.Step(0.05f);
        }
        return status;
    }

    fs::path folder;
    engine::Runtime runtime;
    std::vector<std::string> log;
};

TEST_F(ScriptIncludeTest, TheIncludedStepsPlayInPlaceNumberedInsideTheIncludeStep)
{
    Write("parts/two.txt", "# two frames\nframes 2\nframes 0\n");
    ScriptPlayer player = Player({"frames 1", "include parts/two.txt", "frames 1"});
    ASSERT_EQ(player.Error(), "");
    EXPECT_EQ(player.StepCount(), 3u);
    ASSERT_EQ(player.Step(runtime), ScriptPlayer::Status::Running);
    ASSERT_EQ(player.Step(runtime), ScriptPlayer::Status::Running);
    EXPECT_EQ(player.CurrentStep(), "frames 2") << "the step under way inside the include";
    EXPECT_EQ(Play(player), ScriptPlayer::Status::Done);
    EXPECT_EQ(log, (std::vector<std::string>{"step 1: frames 1: ok", "step 2.1: frames 2: ok", "step 2.2: frames 0: ok",
                                             "step 2: include parts/two.txt: ok", "step 3: frames 1: ok"}));
}

TEST_F(ScriptIncludeTest, ADaysStepInsideAnIncludeRunsAtTheDayFrameStep)
{
    Write("days.txt", "days 1\n");
    ScriptPlayer player = Player({"include days.txt"});
    ASSERT_EQ(player.Error(), "");
    player.SetDayFrameSeconds(0.5f);
    EXPECT_TRUE(player.InDays());
    EXPECT_FLOAT_EQ(player.FrameSeconds(0.1f), 0.5f);
}

TEST_F(ScriptIncludeTest, AnIncludeThatCannotBeReadOrPlayedRefusesTheRoad)
{
    Write("parts/bad.txt", "frames 1\nframes x\n");
    Write("self.txt", "include self.txt\n");
    Write("big.txt", std::string(1024 * 1024, '#') + "\nframes 1\n");
    const struct {
        std::vector<std::string> lines;
        std::string error; // the start of Error()
        std::string tail;  // and its end
    } cases[] = {
        {{"frames 1", "include missing.txt"}, "line 2: '", "missing.txt': the file does not exist"},
        {{"include parts"}, "line 1: '", "parts' is not a regular file"},
        {{"include big.txt"}, "line 1: '", "big.txt' is larger than 1 MB"},
        {{"include parts/bad.txt"}, "line 1: parts/bad.txt line 2: 'x' is not a count", ""},
        {{"include self.txt"}, "line 1: self.txt line 1: self.txt line 1:", "includes nest deeper than 8"},
        {{"include"}, "line 1: include needs a file", ""},
        {{"while Probe"}, "line 1: while needs PATH include FILE", ""},
        {{"while include parts/tap.txt"}, "line 1: while needs PATH include FILE", ""},
        {{"while Probe include missing.txt"}, "line 1: '", "missing.txt': the file does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.back());
        ScriptPlayer player = Player(c.lines);
        EXPECT_EQ(player.Error().rfind(c.error, 0), 0u) << player.Error();
        EXPECT_TRUE(player.Error().ends_with(c.tail)) << player.Error();
        EXPECT_EQ(player.StepCount(), 0u);
        EXPECT_EQ(player.Step(runtime), ScriptPlayer::Status::Failed);
    }
}

TEST_F(ScriptIncludeTest, AnIncludedStepsFailureNamesItsFileAndLine)
{
    Write("parts/wait.txt", "# waits in vain\nwait-scene Nowhere 0.5\n");
    ScriptPlayer player = Player({"frames 0", "include parts/wait.txt", "frames 1"});
    ASSERT_EQ(player.Error(), "");
    EXPECT_EQ(Play(player), ScriptPlayer::Status::Failed);
    EXPECT_EQ(player.Failure(), "line 2 (include parts/wait.txt): parts/wait.txt line 2 (wait-scene Nowhere 0.5): timeout; "
                                "the scene Nowhere is not active: the active scene is ; no panel is open");
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "step 2.1: wait-scene Nowhere 0.5: timeout; the scene Nowhere is not active: the active "
                                   "scene is ; no panel is open");
}

// A while step plays its file again from the start for as long as the object is there when a round
// begins: as many rounds as the encounters a walk meets, none when it is gone from the start.
TEST_F(ScriptIncludeTest, AWhileStepPlaysItsFileAgainWhileTheObjectIsThere)
{
    Write("parts/tap.txt", "frames 1\ntap Probe Button\n");
    engine::GameObject* probe = engine::GameObject::Create("Probe Button");
    auto* button = probe->AddComponent<engine::UIButton>();
    int pressed = 0;
    button->OnClick.emplace_back([&pressed, probe] {
        if (++pressed == 3) {
            probe->SetActive(false);
        }
    });
    ScriptPlayer player = Player({"while Probe Button include parts/tap.txt", "frames 1"});
    ASSERT_EQ(player.Error(), "");
    EXPECT_EQ(Play(player), ScriptPlayer::Status::Done);
    EXPECT_EQ(pressed, 3);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "step 1: while Probe Button include parts/tap.txt: ok, 3 rounds");
    EXPECT_EQ(log[1], "step 1.2: tap Probe Button: ok");

    // Gone already: done at once, the file never played.
    log.clear();
    ScriptPlayer none = Player({"while Probe Button include parts/tap.txt"});
    EXPECT_EQ(Play(none), ScriptPlayer::Status::Done);
    EXPECT_EQ(pressed, 3);
    EXPECT_EQ(log, std::vector<std::string>{"step 1: while Probe Button include parts/tap.txt: ok, 0 rounds"});

    // A round's failure ends the road, naming the file's line.
    probe->SetActive(true);
    button->SetIsEnabled(false);
    Write("parts/quick.txt", "tap Probe Button\n");
    ScriptPlayer refused = Player({"while Probe Button include parts/quick.txt"});
    EXPECT_EQ(Play(refused, 800), ScriptPlayer::Status::Failed);
    EXPECT_EQ(refused.Failure(), "line 1 (while Probe Button include parts/quick.txt): parts/quick.txt line 1 (tap "
                                 "Probe Button): timeout; the tap was not taken: the button is disabled; no panel is open");
}

// Includes that fan out: every file is small, but together they would expand to 800 million steps,
// or read gigabytes of comments. The road is refused as it is read, naming the include that takes it
// past the limit, before the steps past it are made.
TEST_F(ScriptIncludeTest, ARoadWhoseIncludesExpandPastTheLimitIsRefusedNamingTheInclude)
{
    std::string fanA;
    std::string fanB;
    std::string fanC;
    for (int i = 0; i < 200; ++i) {
        fanA += "include fan-b.txt\n";
        fanB += "include fan-c.txt\n";
    }
    for (int i = 0; i < 20000; ++i) {
        fanC += "frames 1\n";
    }
    Write("fan-a.txt", fanA);
    Write("fan-b.txt", fanB);
    Write("fan-c.txt", fanC);
    // A comment of almost 1 MB, included by a road as often as a line's length allows.
    Write("comment.txt", "#" + std::string(1024 * 1024 - 2, 'x') + "\n");
    std::vector<std::string> comments(100, "include comment.txt");
    const struct {
        std::vector<std::string> lines;
        std::string error;
    } cases[] = {
        {*road::RoadFile::ReadLines((folder / "fan-a.txt").string()),
         "line 1: fan-b.txt line 50: 'fan-c.txt' takes the road past 1000000 steps with its includes"},
        {{"frames 1", "include fan-a.txt"},
         "line 2: fan-a.txt line 1: fan-b.txt line 50: 'fan-c.txt' takes the road past 1000000 steps with its includes"},
        {comments, "line 64: 'comment.txt' takes the road past 64 MB of files with its includes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.back());
        ScriptPlayer player = Player(c.lines);
        EXPECT_EQ(player.Error(), c.error);
        EXPECT_EQ(player.StepCount(), 0u);
    }
    // Within the limits the fan is read: 40,003 steps.
    Write("fan-a.txt", "include fan-b.txt\n");
    Write("fan-b.txt", "include fan-c.txt\ninclude fan-c.txt\n");
    const ScriptPlayer within = Player({"include fan-a.txt"});
    EXPECT_EQ(within.Error(), "");
    EXPECT_EQ(within.StepCount(), 1u);
}

// A NUL byte would cut a step's name where the file calls meet it (an include would play another
// file than it names, a wait another scene): anywhere in a road or an included file, it refuses the
// road, naming the line.
TEST_F(ScriptIncludeTest, ANulByteAnywhereRefusesTheRoadNamingTheLine)
{
    Write("parts/two.txt", "frames 2\n");
    Write("parts/nul.txt", std::string("frames 1\nwait-scene Ti\0tle 1\n", 29));
    const struct {
        std::vector<std::string> lines;
        std::string error;
    } cases[] = {
        {{"frames 1", std::string("include parts/two.txt\0../../etc/passwd", 38)}, "line 2: the line holds a NUL byte"},
        {{std::string("wait-scene Ti\0tle 1", 19)}, "line 1: the line holds a NUL byte"},
        {{"frames 1", "", std::string("# a comment \0 too", 17)}, "line 3: the line holds a NUL byte"},
        {{"include parts/nul.txt"}, "line 1: parts/nul.txt line 2: the line holds a NUL byte"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        ScriptPlayer player = Player(c.lines);
        EXPECT_EQ(player.Error(), c.error);
        EXPECT_EQ(player.Step(runtime), ScriptPlayer::Status::Failed);
    }
}

// A while step whose object never goes stops after its hundred rounds.
TEST_F(ScriptIncludeTest, AWhileStepEndsAfterItsHundredRounds)
{
    Write("parts/zero.txt", "frames 0\n");
    engine::GameObject::Create("Stays");
    ScriptPlayer player = Player({"while Stays include parts/zero.txt"});
    EXPECT_EQ(Play(player, 500), ScriptPlayer::Status::Failed);
    EXPECT_EQ(player.Failure(), "line 1 (while Stays include parts/zero.txt): still there after 100 rounds");
}

} // namespace
} // namespace kingdom::script_include_test
