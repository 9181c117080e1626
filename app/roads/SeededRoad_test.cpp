// Scenarios: every shipped road names its seed; the new-game road with its three in-game days, played with seed 7 into fresh data folders while the machine's clock reads 23:40 and then 04:55, writes the same slot files byte for byte, the server telling the device's time; seed 8 writes another kingdom; a road played after another game of the process plays as the first, its boot drawing nothing from the seeded stream.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/device/DeviceClockFile.h"
#include "platform/device/SecureRandom.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Random.h"
#include "testing/ScriptRoad.h"
#include "devserver/DevServerState.h"
#include "testing/ServerGameFixture.h"

namespace kingdom::seeded_road_test {
namespace {

constexpr int64_t TicksPerMinute = 60 * engine::DeviceClock::TicksPerSecond;
constexpr int64_t TicksPerDay = 24 * 60 * TicksPerMinute;
// The frame step of the days, as a fast-forwarding app run plays them.
constexpr float DayFrameSeconds = 0.25f;

// From now on the machine's clock reads the given minute of its day: a shift of the machine's time,
// which the device clock reads while nothing fixes it, as a run started then would meet it.
void MachineClockAt(int64_t minuteOfDay)
{
    const int64_t now = engine::DeviceClock::Now();
    engine::DeviceClock::Advance(now - now % TicksPerDay + minuteOfDay * TicksPerMinute - now);
}

int64_t MinuteOfDay(int64_t ticks)
{
    return ticks % TicksPerDay / TicksPerMinute;
}

using SlotFiles = std::map<std::string, std::string>;

// Plays the whole new-game road as the app does with --seed, started at the given minute of the
// machine's day; the slot's files by name.
SlotFiles PlayWithSeed(int32_t seed, int64_t startMinute, std::string& end)
{
    // As the app seeds a run (the fixture starts the rest of the process as a fresh one).
    engine::Random::InitState(seed);
    engine::SecureRandom::Seed(static_cast<uint32_t>(seed));
    SlotFiles files;
    {
        testing::ServerGameFixture fixture;
        EXPECT_TRUE(fixture.Started());
        MachineClockAt(startMinute);
        // The device clock reads the shifted machine's time, where a clock following the frames from
        // the machine's time would start ...
        EXPECT_FALSE(engine::DeviceClock::IsFixed());
        EXPECT_EQ(MinuteOfDay(engine::DeviceClock::Now()), startMinute) << "seed " << seed;
        testing::StartRoadClock(fixture);
        // ... but the seeded run's clock starts at the fresh folder's fixed moment, whatever the hour.
        EXPECT_TRUE(engine::DeviceClock::IsFollowingFrames());
        EXPECT_EQ(engine::DeviceClock::Now(), engine::DeviceClockFile::BaseTicks) << "seed " << seed;
        std::vector<std::string> log;
        const auto status = testing::PlayLines(fixture, testing::AutoplayScript("new-game.txt"), DayFrameSeconds, log);
        end = testing::RoadEnd(log);
        EXPECT_EQ(status, testing::ScriptPlayer::Status::Done) << "seed " << seed << ": " << end;
        // The server's clock is the device's, whole seconds of it.
        const int64_t deviceSeconds =
            (engine::DeviceClock::Now() - engine::DeviceClock::UnixEpochTicks) / engine::DeviceClock::TicksPerSecond;
        EXPECT_EQ(fixture.Server().WithState([](devserver::DevServerState& state) { return state.ServerSeconds(); }),
                  deviceSeconds)
            << "seed " << seed;
        const std::filesystem::path contents = fixture.Game().DataFolder() / "Contents";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(contents)) {
            if (entry.is_regular_file()) {
                std::ifstream in(entry.path(), std::ios::binary);
                files[std::filesystem::relative(entry.path(), contents).string()] =
                    std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        }
    }
    engine::SecureRandom::Unseed();
    engine::DeviceClock::UseSystem();
    return files;
}

// The names of the files that only one run wrote or that differ, in name order.
std::vector<std::string> Differences(const SlotFiles& a, const SlotFiles& b)
{
    std::vector<std::string> names;
    for (const auto& [name, bytes] : a) {
        const auto other = b.find(name);
        if (other == b.end() || other->second != bytes) {
            names.push_back(name);
        }
    }
    for (const auto& [name, bytes] : b) {
        if (!a.contains(name)) {
            names.push_back(name + " (second run only)");
        }
    }
    return names;
}

std::string Joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

TEST(SeededRoadTest, TheSameSeedWritesTheSameSlotWhateverTheHourAndAnotherSeedAnother)
{
    std::string end;
    const SlotFiles first = PlayWithSeed(7, 23 * 60 + 40, end);
    ASSERT_GT(first.size(), 10u) << end;
    const SlotFiles second = PlayWithSeed(7, 4 * 60 + 55, end);
    const std::vector<std::string> differ = Differences(first, second);
    EXPECT_TRUE(differ.empty()) << "seed 7 at 23:40 and at 04:55: " << differ.size() << " of " << first.size()
                                << " slot files differ, the first " << (differ.empty() ? "" : differ.front())
                                << "; all: " << Joined(differ);

    const SlotFiles other = PlayWithSeed(8, 4 * 60 + 55, end);
    EXPECT_FALSE(Differences(first, other).empty()) << "seed 8 wrote the slot of seed 7";
}

// A road test plays a road as the app plays it in a process of its own, whatever game its process
// ran before: a game booted after another draws nothing from the seeded stream at its boot, as the
// first did, and the arrival road played twice, one game after the other, tells the same lines and
// leaves the stream in the same state.
TEST(SeededRoadTest, ARoadPlayedAfterAnotherGameOfTheProcessPlaysAsTheFirst)
{
    std::vector<std::string> logs[2];
    engine::Random::State ends[2];
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run + 1));
        testing::SeedAsRoad("arrival.txt");
        const engine::Random::State seeded = engine::Random::GetState();
        testing::ServerGameFixture fixture;
        ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
        EXPECT_EQ(engine::Random::GetState(), seeded) << "the boot drew from the seeded stream";
        ASSERT_EQ(testing::PlayRoad(fixture, "arrival.txt", logs[run]), testing::ScriptPlayer::Status::Done)
            << testing::RoadEnd(logs[run]);
        ends[run] = engine::Random::GetState();
    }
    EXPECT_EQ(logs[0], logs[1]);
    EXPECT_EQ(ends[0], ends[1]);
}

// A road plays the same however it is started: every shipped road names the seed of its draws on its
// options line, which the app, scripts/roads.sh and its road test all play it with.
TEST(SeededRoadTest, EveryShippedRoadNamesItsSeedOnItsOptionsLine)
{
    size_t roads = 0;
    for (const auto& entry : std::filesystem::directory_iterator(testing::AutoplayFolder())) {
        if (entry.path().extension() != ".txt") {
            continue;
        }
        ++roads;
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(testing::ReadRoadOptions(testing::AutoplayScript(name)).seed) << name << " names no --seed";
    }
    EXPECT_GT(roads, 10U) << testing::AutoplayFolder();
}

} // namespace
} // namespace kingdom::seeded_road_test
