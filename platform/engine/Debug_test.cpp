// Tests of the engine debug log: levels, the bounded ring, scoped captures, echo and concurrent writers.
#include "platform/engine/Debug.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace engine::debug_test {
namespace {

// Checks the log through its public calls: what the ring keeps, what a capture sees, what reaches
// stderr and what concurrent writers leave behind. The log is one state for the whole process, so
// the fixture empties it before and after each test and switches the echo off at the end. Counts
// and indexes in the tests rely on that empty start.
class DebugTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::Clear(); }
    void TearDown() override
    {
        // Also puts the echo threshold back to Log, so the level set in one test doesn't carry
        // over to the next.
        Debug::SetEcho(false);
        Debug::Clear();
    }
};

TEST_F(DebugTest, KeepsEntriesInOrderWithTheirLevels)
{
    Debug::Log("one");
    Debug::LogWarning("two");
    // The view ends inside a longer literal with no terminator at its end; a log that read on to
    // the terminator would store "three and more".
    Debug::LogError(std::string_view("three and more").substr(0, 5));
    auto entries = Debug::Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].level, Debug::Level::Log);
    EXPECT_EQ(entries[0].text, "one");
    EXPECT_EQ(entries[1].level, Debug::Level::Warning);
    EXPECT_EQ(entries[1].text, "two");
    EXPECT_EQ(entries[2].level, Debug::Level::Error);
    EXPECT_EQ(entries[2].text, "three");

    Debug::Clear();
    EXPECT_TRUE(Debug::Entries().empty());
}

TEST_F(DebugTest, RingDropsTheOldestBeyondCapacity)
{
    // Logs 1005 entries, "0" to "1004"; the ring holds 1000, so "0" to "4" are dropped, "5" is the
    // oldest left and "1004" the newest.
    for (size_t i = 0; i < Debug::Capacity + 5; ++i) {
        Debug::Log(std::to_string(i));
    }
    auto entries = Debug::Entries();
    ASSERT_EQ(entries.size(), Debug::Capacity);
    EXPECT_EQ(entries.front().text, "5");
    EXPECT_EQ(entries.back().text, std::to_string(Debug::Capacity + 4));
}

TEST_F(DebugTest, CaptureSeesOnlyWhatFollowsIt)
{
    Debug::LogError("before");
    Debug::Capture capture;
    Debug::LogWarning("missing handler 'onTap'");
    Debug::LogError("scene 'Title' could not be loaded");
    Debug::LogError("again");

    auto seen = capture.Entries();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].text, "missing handler 'onTap'");
    EXPECT_TRUE(capture.Contains(Debug::Level::Warning, "onTap"));
    EXPECT_FALSE(capture.Contains(Debug::Level::Error, "onTap"));
    // This entry is still in the ring, but its sequence number is below the capture's start.
    EXPECT_FALSE(capture.Contains(Debug::Level::Error, "before"));
    EXPECT_EQ(capture.Count(Debug::Level::Error), 2u);
    EXPECT_EQ(capture.Count(Debug::Level::Log), 0u);

    // A clear in between leaves the capture with what comes after it.
    Debug::Clear();
    // Numbering goes on after the clear, so this entry lies above the capture's start and is seen.
    Debug::Log("after clear");
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].text, "after clear");
}

TEST_F(DebugTest, EchoGoesToStderrOnlyWhenOn)
{
    Debug::SetEcho(false);
    ::testing::internal::CaptureStderr();
    Debug::LogWarning("quiet");
    // Fetching the text also ends the capture, so each check starts a new one.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    Debug::SetEcho(true);
    EXPECT_TRUE(Debug::IsEcho());
    ::testing::internal::CaptureStderr();
    Debug::Log("plain");
    Debug::LogWarning("careful");
    Debug::LogError("broken\non two lines");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "log: plain\nwarning: careful\nerror: broken\nerror: on two lines\n")
        << "every line echoed carries its level";
    // One entry logged with the echo off and three with it on.
    EXPECT_EQ(Debug::Entries().size(), 4u); // kept whether echoed or not
}

TEST_F(DebugTest, EchoLevelLeavesOutTheLowerLevels)
{
    Debug::Level level = Debug::Level::Log;
    ASSERT_TRUE(Debug::ParseLevel("warning", level));
    EXPECT_EQ(level, Debug::Level::Warning);
    // Names match by exact case, so only the lower-case form is accepted.
    EXPECT_FALSE(Debug::ParseLevel("Warning", level));
    EXPECT_FALSE(Debug::ParseLevel("", level));

    // Switches the echo on by itself; no SetEcho(true) comes before it.
    Debug::SetEchoLevel(Debug::Level::Warning);
    ::testing::internal::CaptureStderr();
    Debug::Log("plain");
    Debug::LogWarning("careful");
    Debug::LogError("broken");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "warning: careful\nerror: broken\n");
}

TEST_F(DebugTest, ConcurrentWritersLoseNothing)
{
    // 4 threads with 200 entries each make 800, below the ring's capacity of 1000, so a smaller
    // count at the end means a lost write and not a dropped old entry.
    constexpr int threads = 4;
    constexpr int perThread = 200;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // The thread number is captured by value, because the loop changes t while earlier workers
        // are still running.
        workers.emplace_back([t] {
            for (int i = 0; i < perThread; ++i) {
                Debug::Log("worker " + std::to_string(t));
            }
        });
    }
    for (auto& w : workers) {
        // All writers must have finished before the count is read, and destroying a thread that is
        // still joinable would terminate the process.
        w.join();
    }
    EXPECT_EQ(Debug::Entries().size(), static_cast<size_t>(threads * perThread));
}

// The log keeps plain text: rich-text tags go, other angle brackets stay.
TEST_F(DebugTest, LogLinesLoseTheirRichTextTags)
{
    // The last two rows must come through unchanged: " b and c " and "colour" are no tag names,
    // "bold" is not "b", and the final "<color" has no closing bracket.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=red>Jasper, Striker</color> leaves", "Jasper, Striker leaves"},
        {"<b>bold</b> <i>it</i> <size=12>big</size>", "bold it big"},
        {"a < b and c > d", "a < b and c > d"},
        {"<colour=red> <bold> <color", "<colour=red> <bold> <color"},
    };
    for (const auto& [text, plain] : cases) {
        // Emptied for each row, so that index 0 is the entry of this row.
        Debug::Clear();
        Debug::Log(text);
        ASSERT_EQ(Debug::Entries().size(), 1u);
        EXPECT_EQ(Debug::Entries()[0].text, plain) << text;
    }
}

} // namespace
} // namespace engine::debug_test
