// ScriptRoad: plays shipped autoplay scripts as the app plays them, in a game that talks to its own development server, for the road tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameLoop.h"
#include "core/system/AppSettings.h"
#include "field/FieldComponents.h"
#include "platform/codec/Json.h"
#include "platform/device/DeviceClockFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "testing/GameFixture.h"
#include "testing/LookupMissCheck.h"
#include "app/road/ScriptPlayer.h"
#include "app/road/RoadFile.h"
#include "testing/ServerGameFixture.h"
#include "devserver/DevServerState.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"

namespace kingdom::testing {

// The road tests play through the game's road player and name it, with its status, as
// testing::ScriptPlayer.
using road::ScriptPlayer;

// scripts/autoplay, where the shipped roads and the files they include lie.
inline std::string AutoplayFolder()
{
    return (std::filesystem::path(engine::Resources::BuiltInRoot()).parent_path() / "scripts" / "autoplay").string();
}

// The lines of scripts/autoplay/<name>; none, with a test failure, when it cannot be read.
inline std::vector<std::string> AutoplayScript(std::string_view name)
{
    const std::string path = (std::filesystem::path(AutoplayFolder()) / name).string();
    auto lines = road::RoadFile::ReadLines(path);
    EXPECT_TRUE(lines) << path;
    return lines.value_or(std::vector<std::string>{});
}

// The app's options a road is played with, from its "# options:" line, as the app takes them when the
// road is played alone (scripts/roads.sh adds none): the seed (none when the road names none), the day
// frame step (0: the usual frame), the development server's save outage (world-save uploads it
// refuses first) and its event table.
struct RoadOptions {
    std::optional<int32_t> seed;
    float dayFrameSeconds = 0;
    int refusedSaves = 0;
    std::string eventTable;
};

inline RoadOptions ReadRoadOptions(const std::vector<std::string>& lines)
{
    RoadOptions options;
    const std::vector<std::string> words = road::RoadFile::OptionWords(lines);
    for (size_t i = 0; i + 1 < words.size(); i += 2) {
        const std::string& word = words[i];
        const std::string& value = words[i + 1];
        if (word == "--seed") {
            options.seed = static_cast<int32_t>(std::strtol(value.c_str(), nullptr, 10));
        } else if (word == "--day-frame-seconds") {
            options.dayFrameSeconds = std::strtof(value.c_str(), nullptr);
        } else if (word == "--refuse-saves") {
            options.refusedSaves = static_cast<int>(std::strtol(value.c_str(), nullptr, 10));
        } else if (word == "--event-table") {
            options.eventTable = value;
        } else {
            ADD_FAILURE() << "a road option the road tests do not play: " << word;
        }
    }
    return options;
}

// The development server's options for the road scripts/autoplay/<name>, as the app starts its
// embedded server with the road's options.
inline devserver::DevServerOptions RoadServerOptions(std::string_view name)
{
    devserver::DevServerOptions options;
    const RoadOptions road = ReadRoadOptions(AutoplayScript(name));
    options.refusedSaves = road.refusedSaves;
    options.eventTable = road.eventTable;
    return options;
}

// Seeds the engine's random source with the seed the road names on its options line, as the app does
// before its first scene when it plays the file alone: call it before the fixture boots the game. A
// road that names no seed fails the test, since played alone it draws another seed each time. The
// seed, for the test's trace.
inline int32_t SeedAsRoad(std::string_view name)
{
    const std::optional<int32_t> seed = ReadRoadOptions(AutoplayScript(name)).seed;
    if (!seed) {
        ADD_FAILURE() << name << " names no --seed on its \"# options:\" line: played alone it would draw another each time";
    }
    engine::Random::InitState(seed.value_or(0));
    return seed.value_or(0);
}

// Plays the lines as the app plays them (PlayFrame: the step, the frame, the headless answers; the
// frames of a "days" step last dayFrameSeconds when it is set), the fixture's server answering; their
// include steps read files of scripts/autoplay. afterFrame runs after each frame, afterStep after each
// step's line (as the app's report follows the steps). Each step ends within its own limit of game
// time, so the play ends. The player's last status, every status line kept in log.
inline ScriptPlayer::Status PlayLines(ServerGameFixture& fixture, std::vector<std::string> lines, float dayFrameSeconds,
                                      std::vector<std::string>& log, const std::function<void()>& afterFrame = {},
                                      const std::function<void()>& afterStep = {})
{
    const std::string base = fixture.Server().BaseUrl();
    AppSettings::SetAssetServerUrls({base + "cache/", base + "nocache/"});
    // The field's components by type name, as the app registers them at its start: the field's
    // scenes and event templates name them.
    RegisterFieldComponents();
    ScriptPlayer player(std::move(lines), [&log](const std::string& line) { log.push_back(line); }, AutoplayFolder());
    EXPECT_EQ(player.Error(), "");
    player.SetDayFrameSeconds(dayFrameSeconds);
    if (afterStep) {
        player.SetAfterStep(afterStep);
    }
    const engine::Debug::Capture logged;
    ScriptPlayer::Status status = ScriptPlayer::Status::Running;
    while (status == ScriptPlayer::Status::Running) {
        status = PlayFrame(fixture.Game().Runtime(), &player, GameFixture::FrameSeconds);
        if (afterFrame) {
            afterFrame();
        }
    }
    if (status == ScriptPlayer::Status::Failed) {
        // The game's own warnings and errors often say why a step never came (a refused request).
        std::vector<std::string> notable;
        for (const engine::Debug::Entry& entry : logged.Entries()) {
            if (entry.level != engine::Debug::Level::Log) {
                notable.push_back(entry.text);
            }
        }
        constexpr size_t shown = 12;
        for (size_t i = notable.size() > shown ? notable.size() - shown : 0; i < notable.size(); ++i) {
            std::cerr << "road log: " << notable[i] << "\n";
        }
    }
    ExpectNoLookupMisses("the road");
    return status;
}

// The clocks of a seeded road, as the headless app keeps them: the device clock moves with the
// frames from the fixture's folder's start moment (a fresh folder's fixed moment), whatever the
// machine's time, and the server tells the device clock's time. A clock that already follows the
// frames (a road played before on the fixture, or a moment the test chose) goes on as it is.
inline void StartRoadClock(ServerGameFixture& fixture)
{
    if (!engine::DeviceClock::IsFollowingFrames()) {
        engine::DeviceClockFile::FollowFramesFrom(fixture.Game().DataFolder().string());
    }
    fixture.Server().WithState([](devserver::DevServerState& state) { state.deviceClock = true; });
}

// The shipped road scripts/autoplay/<name>, played as `scripts/play.sh --script` plays it with the
// options of its "# options:" line (seed the random source with SeedAsRoad first).
inline ScriptPlayer::Status PlayRoad(ServerGameFixture& fixture, std::string_view name, std::vector<std::string>& log,
                                     const std::function<void()>& afterFrame = {},
                                     const std::function<void()>& afterStep = {})
{
    std::vector<std::string> lines = AutoplayScript(name);
    const RoadOptions options = ReadRoadOptions(lines);
    // As the headless app plays: a fresh folder is a first start, and the clocks move with the
    // frames, so a seeded road plays the same however fast the build runs and whenever it starts.
    fixture.Game().AsFirstStart();
    StartRoadClock(fixture);
    return PlayLines(fixture, std::move(lines), options.dayFrameSeconds, log, afterFrame, afterStep);
}

// A whole number that a server call's parameters (or a stored table) hold as text under key; 0 when
// the key is absent.
inline int64_t ParamNumber(const engine::JsonValue& params, const char* key)
{
    const std::optional<std::string> text = engine::Json::GetString(params, key);
    return text ? std::strtoll(text->c_str(), nullptr, 10) : 0;
}

// True once a status line holding text was logged: the step it names has ended.
inline bool Logged(const std::vector<std::string>& log, std::string_view text)
{
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// The open stacked panels by name, an alert with its message, and the last status line: what a
// failed road stopped at.
inline std::string RoadEnd(const std::vector<std::string>& log)
{
    std::string text = (log.empty() ? std::string() : log.back()) + "; open:";
    if (AbstractRoot* top = AbstractRoot::Find()) {
        for (engine::GameObject* panel : top->StackObjects()) {
            text += " " + (panel ? panel->Name() : std::string("-"));
            if (const AlertPanel* alert = panel ? panel->GetComponent<AlertPanel>() : nullptr) {
                text += " (" + alert->MessageText() + ")";
            }
        }
    }
    return text;
}

} // namespace kingdom::testing
