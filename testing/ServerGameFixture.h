// ServerGameFixture: a headless game pointed at an in-process development server on a free loopback port.
#pragma once

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>

#include "core/system/AppSettings.h"
#include "platform/engine/DeviceClock.h"
#include "platform/net/Http.h"
#include "testing/GameFixture.h"
#include "testing/LookupMissCheck.h"
#include "devserver/DevServer.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/title/TitlePanel.h"

namespace kingdom::testing {

// The server starts first and stops last; the game's settings name its address. The client's
// kept-alive connections are closed before the server stops, so the stop is immediate.
class ServerGameFixture {
public:
    explicit ServerGameFixture(devserver::DevServerOptions options = {})
        : server(std::make_unique<devserver::DevServer>(std::move(options)))
    {
        started = server->Start();
        StartLookupMissRecord();
        game = std::make_unique<GameFixture>();
        AppSettings::SetAppServerUrl(server->BaseUrl());
        // As the headless app plays: each answer is awaited within the frame that polls for it.
        engine::Http::SetAwaitAnswers(true);
    }

    ~ServerGameFixture()
    {
        game.reset();
        engine::Http::Reset();
        server->Stop();
        // A road played here made the device clock follow the frames; the next test starts on the wall.
        engine::DeviceClock::UseSystem();
    }

    ServerGameFixture(const ServerGameFixture&) = delete;
    ServerGameFixture& operator=(const ServerGameFixture&) = delete;

    bool Started() const { return started && game->Booted(); }
    // The game ends and starts again over its data folder, as the app run again with the same data
    // folder; the server runs on with what it holds. True when the new game booted.
    bool Restart()
    {
        const std::filesystem::path folder = game->ReleaseFolder();
        game.reset();
        engine::Http::Reset();
        game = std::make_unique<GameFixture>(GameFixture::StartAgain{folder});
        AppSettings::SetAppServerUrl(server->BaseUrl());
        engine::Http::SetAwaitAnswers(true);
        return game->Booted();
    }
    devserver::DevServer& Server() { return *server; }

    // Steps usual frames until the predicate holds; false when it still does not after the given
    // seconds of game time. The server's answers are awaited within their frame, so no real time
    // needs to pass between frames.
    bool RunUntil(const std::function<bool()>& predicate, double seconds = 20)
    {
        const auto frames = static_cast<int>(std::ceil(seconds / GameFixture::FrameSeconds));
        return game->RunUntil(predicate, frames);
    }
    // Frames until the predicate holds or the given seconds of wall-clock time have passed: for what
    // waits on the device's clock (a login retried after a pause) rather than on the game's frames.
    bool RunUntilWallClock(const std::function<bool()>& predicate, double seconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!predicate()) {
            if (std::chrono::steady_clock::now() >= end) {
                return predicate();
            }
            game->RunFrames(1);
        }
        return true;
    }
    GameFixture& Game() { return *game; }

    // Runs until the title shows its panel and the panel has run its first frame, which clears the
    // request queue's user pair: a login or creation made before it would lose its pair.
    bool WaitTitleStarted()
    {
        const bool shown = RunUntil([&] {
            AbstractRoot* root = game->SceneName() == "Title" ? AbstractRoot::Find() : nullptr;
            return root && root->FindPanel<TitlePanel>() != nullptr;
        });
        game->RunFrames(2);
        return shown;
    }

private:
    std::unique_ptr<devserver::DevServer> server;
    std::unique_ptr<GameFixture> game;
    bool started = false;
};

} // namespace kingdom::testing
