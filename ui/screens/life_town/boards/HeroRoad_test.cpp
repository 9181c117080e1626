// Scenario: the hero road: after the betting road of year 193 the kingdom lives on past the Dragon Drop Cup's final; the gossip board's hero panel names the cup's winner and his weapon, his profile opens and closes, and everything closes leaving the world running.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::hero_road_test {
namespace {

TEST(HeroRoadTest, TheCupsWinnerIsTheGossipBoardsHeroWithTheWinnersWeaponAndProfile)
{
    SCOPED_TRACE(testing::SeedAsRoad("hero.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "hero.txt", log);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    ASSERT_NE(WorldData::GetGossipHero(), nullptr) << "the cup has its winner";
    EXPECT_FALSE(WorldData::IsPauseWorld()) << "every panel released its pause";
}

} // namespace
} // namespace kingdom::hero_road_test
