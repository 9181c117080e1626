// Scenario: the menus road: a new guest plays into the field, then the settings kept across a reopening, the support menu, the notice board and the calendar, all closed again.
#include <string>

#include <gtest/gtest.h>

#include "core/system/GameSystem.h"
#include "app/road/ScriptPlayer.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::menus_road_test {
namespace {

TEST(MenusRoadTest, TheSettingsAreKeptAndTheMenusOpenAndClose)
{
    SCOPED_TRACE(testing::SeedAsRoad("menus.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "menus.txt", log);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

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
