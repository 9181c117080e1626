// Scenario: a new guest plays into the field, then the menus script: the settings kept across a reopening, the support menu, the notice board and the calendar, all closed again.
#include <string>

#include <gtest/gtest.h>

#include "core/system/GameSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "testing/ScriptPlayer.h"
#include "testing/ScriptRoad.h"
#include "testing/devserver/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/AlertPanel.h"
#include "world/WorldData.h"

namespace kingdom::menus_road_test {
namespace {

// Plays two autoplay scripts as one run against a dev server and then checks the state they leave
// behind. The menu lines are appended to the new-game lines, so they run in the world the first
// script has set up. The settings are read from the live GameSystem, and the pause flags show
// whether a closed menu still holds the world.
TEST(MenusRoadTest, TheSettingsAreKeptAndTheMenusOpenAndClose)
{
    constexpr int32_t seed = 20261229;
    // Seeded before anything is played, so that draws from the engine's random source repeat
    // between runs.
    engine::Random::InitState(seed);
    SCOPED_TRACE(seed);
    std::vector<std::string> lines = testing::AutoplayScriptUntilDays("new-game.txt");
    const std::vector<std::string> menus = testing::AutoplayScript("menus.txt");
    lines.insert(lines.end(), menus.begin(), menus.end());
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    const testing::ScriptPlayer::Status status = testing::PlayOnServer(fixture, lines, log);
    std::string open;
    // Gathered before the assertion below, so a stopped script reports which panels were stacked
    // and what an alert said; a null entry shows as a dash.
    if (AbstractRoot* top = AbstractRoot::Find()) {
        for (engine::GameObject* panel : top->StackObjects()) {
            open += panel ? panel->Name() + " " : std::string("- ");
            if (const AlertPanel* alert = panel ? panel->GetComponent<AlertPanel>() : nullptr) {
                open += "(" + alert->MessageText() + ") ";
            }
        }
    }
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << (log.empty() ? "" : log.back()) << "; open: " << open;

    GameSystem* system = GameSystem::Instance();
    ASSERT_NE(system, nullptr);
    EXPECT_FLOAT_EQ(system->SaveDataInfo()->VolumeBGM(), 0.5f);
    EXPECT_EQ(system->SaveDataInfo()->NamePlateCategory(), 5) << "only the player's plate";
    EXPECT_FALSE(WorldData::IsMenu());
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Config));
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Calendar));
}

} // namespace
} // namespace kingdom::menus_road_test
