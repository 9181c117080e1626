// ScriptRoad: plays shipped autoplay scripts in a game that talks to its own development server, for the scenario tests.
#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameLoop.h"
#include "core/system/AppSettings.h"
#include "field/FieldComponents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "testing/ScriptPlayer.h"
#include "testing/devserver/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/AlertPanel.h"

namespace kingdom::testing {

// The lines of scripts/autoplay/<name>; none, with a test failure, when it cannot be read.
inline std::vector<std::string> AutoplayScript(std::string_view name)
{
    const std::string path =
        (std::filesystem::path(engine::Resources::BuiltInRoot()).parent_path() / "scripts" / "autoplay" / name).string();
    auto lines = ScriptPlayer::ReadLines(path);
    EXPECT_TRUE(lines) << path;
    return lines.value_or(std::vector<std::string>{});
}

// The script's lines before its first "days" step: the new-game road up to the arrival in the field.
inline std::vector<std::string> AutoplayScriptUntilDays(std::string_view name)
{
    std::vector<std::string> lines = AutoplayScript(name);
    lines.erase(std::find_if(lines.begin(), lines.end(), [](const std::string& line) { return line.rfind("days", 0) == 0; }),
                lines.end());
    return lines;
}

// Plays the lines as the app plays them (PlayFrame: the step, the frame, the headless answers), the
// fixture's server answering; the frames of a step that begins with one of fastSteps last fastSeconds
// of game time, the others the usual frame, and afterFrame runs after each frame. Each step ends
// within its own limit of game time, so the play ends. The player's last status, every status line
// kept in log.
inline ScriptPlayer::Status PlayDaysOnServer(ServerGameFixture& fixture, std::vector<std::string> lines,
                                             const std::vector<std::string>& fastSteps, float fastSeconds,
                                             std::vector<std::string>& log, const std::function<void()>& afterFrame)
{
    const std::string base = fixture.Server().BaseUrl();
    AppSettings::SetAssetServerUrls({base + "cache/", base + "nocache/"});
    // The field's components by type name, as the app registers them at its start: the field's
    // scenes and event templates name them.
    RegisterFieldComponents();
    ScriptPlayer player(std::move(lines), [&log](const std::string& line) { log.push_back(line); });
    EXPECT_EQ(player.Error(), "");
    ScriptPlayer::Status status = ScriptPlayer::Status::Running;
    while (status == ScriptPlayer::Status::Running) {
        const std::string step = player.CurrentStep();
        const bool fast = std::any_of(fastSteps.begin(), fastSteps.end(),
                                      [&step](const std::string& prefix) { return step.rfind(prefix, 0) == 0; });
        status = PlayFrame(fixture.Game().Runtime(), &player, fast ? fastSeconds : GameFixture::FrameSeconds);
        if (afterFrame) {
            afterFrame();
        }
    }
    return status;
}

// The lines played as the app plays them, every frame the usual one.
inline ScriptPlayer::Status PlayOnServer(ServerGameFixture& fixture, std::vector<std::string> lines,
                                         std::vector<std::string>& log)
{
    return PlayDaysOnServer(fixture, std::move(lines), {}, 0, log, {});
}

// A new guest's road into the port: new-game.txt up to its days.
inline ScriptPlayer::Status PlayNewGameRoad(ServerGameFixture& fixture, std::vector<std::string>& log)
{
    return PlayOnServer(fixture, AutoplayScriptUntilDays("new-game.txt"), log);
}

// A new guest's road into the port (new-game.txt up to its days), then the field script <name>;
// the player's last status, as PlayOnServer gives it.
inline ScriptPlayer::Status PlayFromNewGame(ServerGameFixture& fixture, std::string_view name,
                                            std::vector<std::string>& log)
{
    std::vector<std::string> lines = AutoplayScriptUntilDays("new-game.txt");
    const std::vector<std::string> field = AutoplayScript(name);
    lines.insert(lines.end(), field.begin(), field.end());
    return PlayOnServer(fixture, std::move(lines), log);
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
