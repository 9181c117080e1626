// Scenario: a new guest plays the new-game script from the title through character creation into the first area, where the new player has arrived as a traveller.
#include <algorithm>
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
    // The road up to the arrival; the days in the field are the app's field-road scenario.
    std::vector<std::string> lines = testing::AutoplayScript("new-game.txt");
    ASSERT_FALSE(lines.empty());
    const auto days = std::find_if(lines.begin(), lines.end(), [](const std::string& line) { return line.rfind("days", 0) == 0; });
    ASSERT_NE(days, lines.end());
    lines.erase(days, lines.end());
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    const testing::ScriptPlayer::Status status = testing::PlayOnServer(fixture, lines, log);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << (log.empty() ? "" : log.back());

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
