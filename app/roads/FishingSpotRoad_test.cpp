// Scenario: the fishing spot road: a new guest's act at the port's fishing spot, with no bait set, ends as the bait list opens; the bait is chosen and equipped, and the cast lands a minnow.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "testing/ReportedRoad.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::fishing_spot_road_test {
namespace {

constexpr uint32_t Bait = 320;   // the welcome mails' bait
constexpr uint32_t Minnow = 3101; // what the bait hooks at the port

TEST(FishingSpotRoadTest, TheActAtTheSpotEndsWithTheBaitListAndTheCastLandsAMinnow)
{
    SCOPED_TRACE(testing::SeedAsRoad("fishing-spot.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> told;
    const testing::ScriptPlayer::Status status = testing::PlayReportedRoad(fixture, "fishing-spot.txt", told);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(told);

    const auto has = [&told](const std::string& line) { return std::find(told.begin(), told.end(), line) != told.end(); };
    EXPECT_TRUE(has("step 4: act at Fishing 60: ok, the panel ItemSelectListPanel(Clone) (class ItemSelectListPanel) opened"))
        << ::testing::PrintToString(told);
    const auto spent = std::find(told.begin(), told.end(), "spent: 1 Bait, 2 in the bag");
    const auto caught = std::find(told.begin(), told.end(), "got: 1 Minnow, 1 in the bag");
    ASSERT_NE(spent, told.end()) << ::testing::PrintToString(told);
    EXPECT_LT(spent, caught) << "the bait is cast before the minnow is landed";

    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->FishingBaitItemId(), Bait);
    EXPECT_EQ(player->CountItem(Minnow), 1);
}

} // namespace
} // namespace kingdom::fishing_spot_road_test
