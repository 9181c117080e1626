// Scenarios: the new-game road with its three in-game days, played twice with seed 7 into fresh data folders, writes the same slot files byte for byte; seed 8 writes another kingdom.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "field/zones/ZoneAdsItem.h"
#include "platform/device/SecureRandom.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Random.h"
#include "testing/ScriptRoad.h"
#include "devserver/DevServerState.h"
#include "testing/ServerGameFixture.h"

namespace kingdom::seeded_road_test {
namespace {

// 2026-01-01 00:00:00 in ticks and in seconds since 1970.
constexpr int64_t StartTicks = 639028224000000000;
constexpr int64_t StartSeconds = 1767225600;
// The frame step of the days, as a fast-forwarding app run plays them.
constexpr float DayFrameSeconds = 0.25f;

using SlotFiles = std::map<std::string, std::string>;

// Plays the whole new-game road as the app does with --seed; the slot's files by name.
SlotFiles PlayWithSeed(int32_t seed, std::string& end)
{
    // As in a fresh process: the draws before the game's start go to the fallback, seeded anew, the
    // advert rewards' lottery and an unknown enumeration label of the run before are forgotten.
    EngineUtility::ResetRandomForTests();
    ZoneAdsItem::Reset();
    EnumUtility::ResetErrorForTests();
    engine::Random::InitState(seed);
    engine::SecureRandom::Seed(static_cast<uint32_t>(seed));
    SlotFiles files;
    {
        testing::ServerGameFixture fixture;
        EXPECT_TRUE(fixture.Started());
        // The time stamps of both runs: the device's clock and the server's start at the same moment.
        fixture.Server().WithState([](devserver::DevServerState& state) { state.fixedClock = StartSeconds; });
        engine::DeviceClock::SetFixed(StartTicks);
        engine::DeviceClock::FollowFrames();
        std::vector<std::string> log;
        const auto status = testing::PlayLines(fixture, testing::AutoplayScript("new-game.txt"), DayFrameSeconds, log);
        end = testing::RoadEnd(log);
        EXPECT_EQ(status, testing::ScriptPlayer::Status::Done) << "seed " << seed << ": " << end;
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

TEST(SeededRoadTest, TheSameSeedWritesTheSameSlotAndAnotherSeedAnother)
{
    std::string end;
    const SlotFiles first = PlayWithSeed(7, end);
    ASSERT_GT(first.size(), 10u) << end;
    const SlotFiles second = PlayWithSeed(7, end);
    const std::vector<std::string> differ = Differences(first, second);
    EXPECT_TRUE(differ.empty()) << "seed 7 twice: " << differ.size() << " of " << first.size()
                                << " slot files differ, the first " << differ.front() << "; all: " << Joined(differ);

    const SlotFiles other = PlayWithSeed(8, end);
    EXPECT_FALSE(Differences(first, other).empty()) << "seed 8 wrote the slot of seed 7";
}

} // namespace
} // namespace kingdom::seeded_road_test
