// Scenario: a new guest plays the arrival road from the title through character creation into the first area, where the new player has arrived as a traveller.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/HumanData.h"
#include "society/CompanyData.h"
#include "society/CompanyTraveler.h"
#include "testing/ScriptRoad.h"
#include "testing/devserver/ServerGameFixture.h"
#include "world/WorldData.h"

namespace kingdom::new_game_road_test {
namespace {

TEST(NewGameRoadTest, ANewGuestCreatesACharacterAndArrivesAtThePort)
{
    // The road up to the arrival; the new game's days in the field are the app's field-road scenario.
    SCOPED_TRACE(testing::SeedAsRoad("arrival.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "arrival.txt", log);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    EXPECT_EQ(fixture.Game().Runtime().ActiveScene().Name(), "area_port1");
    const HumanData* player0 = WorldData::PlayerData();
    ASSERT_NE(player0, nullptr);
    EXPECT_TRUE(HumanData::IsEnablePlayer());
    EXPECT_TRUE(player0->IsTraveler());
    EXPECT_EQ(player0->Age(), ProfileData::AgeAdult);
    // The 30 days of the new player's stay, less the arrival day: the first morning's start-of-day
    // pipeline has counted it.
    EXPECT_EQ(WorldData::Companys()->Traveler->LeftDayTravelerPC(), 29);
}

} // namespace
} // namespace kingdom::new_game_road_test
