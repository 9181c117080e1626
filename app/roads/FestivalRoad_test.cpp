// Scenario: the festival road: a new guest's Go on the event screen's second labyrinth walks through the market street and the transporter into Festival Labyrinth 2, where the portal and then that labyrinth's event party screen open; the party screen's close leads back to the transporter.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "field/DungeonController.h"
#include "people/citizen/HumanData.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/events/LimitedEventDungeonPartyPanel.h"
#include "ui/screens/battle_events/events/LimitedEventPortalPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::festival_road_test {
namespace {

TEST(FestivalRoadTest, FestivalLabyrinthTwosGoReachesItsEventPartyScreen)
{
    SCOPED_TRACE(testing::SeedAsRoad("festival.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    // The areas the player walked through, in order, and where the portal and the party screen opened.
    std::vector<AreaName> walked;
    std::optional<AreaName> portalArea;
    std::optional<AreaName> partyArea;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "festival.txt", log, [&] {
        AbstractRoot* root = AbstractRoot::Find();
        HumanData* player = WorldData::PlayerData();
        if (!root || !player) {
            return;
        }
        if (walked.empty() || walked.back() != player->NowArea()) {
            walked.push_back(player->NowArea());
        }
        if (!portalArea && root->FindPanel<LimitedEventPortalPanel>()) {
            portalArea = player->NowArea();
        }
        if (!partyArea && root->FindPanel<LimitedEventDungeonPartyPanel>() && DungeonController::Instance()) {
            partyArea = player->NowArea();
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    EXPECT_EQ(portalArea, AreaName::dungeon_event_2);
    EXPECT_EQ(partyArea, AreaName::dungeon_event_2) << "the second labyrinth's Go ends at its own party screen";
    const std::vector<AreaName> way{AreaName::area_port1, AreaName::area_castlestreet, AreaName::area_marketstreet,
                                    AreaName::area_transporter, AreaName::dungeon_event_2, AreaName::area_transporter};
    const auto from = walked.end() - static_cast<std::ptrdiff_t>(std::min(walked.size(), way.size()));
    EXPECT_EQ(std::vector<AreaName>(from, walked.end()), way) << "the walk to the labyrinth and back";
}

} // namespace
} // namespace kingdom::festival_road_test
