// Scenario: the way over every exit: a new guest walks from the port through every exit of every area he reaches that leads to another area (the dungeons' ways in aside), in and out of each entrance hall by its house list, and comes back to the port.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/util/EnumUtility.h"
#include "field/Animal.h"
#include "field/zones/ZoneExit.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/areas/AreaData.h"
#include "world/areas/LinkAreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom::exits_road_test {
namespace {

using Move = std::pair<AreaName, AreaName>;

std::string NameOf(AreaName area) { return EnumUtility::ToString(area); }

// Where an exit of the area takes the player who walks into it: leaving a home goes beyond the
// hall beside it, to the hall's way out; any other exit to the area it links to.
AreaName WalkedTo(AreaName from, AreaName link)
{
    if (AreaData::IsHomeArea(from)) {
        if (const std::vector<AreaName>* links = LinkAreaData::GetAdjoin(from)) {
            const auto hall = std::find_if(links->begin(), links->end(), [](AreaName a) { return AreaData::IsEntranceArea(a); });
            if (hall != links->end()) {
                return AreaData::GetEntranceAreaExit(*hall);
            }
        }
    }
    return link;
}

// The exits the running scene of the player's area offers now: tag number and linked area. An exit
// whose event does not run is gone from the scene by then.
std::map<int, AreaName> LiveExits()
{
    std::map<int, AreaName> exits;
    for (int number = 1; number <= 10; ++number) {
        for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("Exit" + std::to_string(number))) {
            auto* zone = object && object->ActiveInHierarchy() ? object->GetComponent<ZoneExit>() : nullptr;
            if (zone) {
                exits[number] = zone->LinkAreaName();
            }
        }
    }
    return exits;
}

TEST(ExitsRoadTest, EveryExitOfEveryAreaReachedOnFootIsWalkedAndEveryHallIsLeftByItsList)
{
    SCOPED_TRACE(testing::SeedAsRoad("exits.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    std::vector<AreaName> visited;
    std::map<AreaName, std::map<int, AreaName>> exitsOf;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "exits.txt", log, [&] {
        const HumanData* player = WorldData::PlayerData();
        if (!player || !testing::Logged(log, "step 1: include arrival.txt: ok")) {
            return;
        }
        const AreaName area = player->NowArea();
        if (visited.empty() || visited.back() != area) {
            visited.push_back(area);
        }
        // The exits are read once the area's own scene runs, after its zones were set up.
        engine::Runtime* runtime = engine::Runtime::Current();
        const Animal* actor = player->ViewObject();
        if (runtime && actor && actor->IsInitialized() && !WorldData::IsPauseWorld() &&
            AreaData::GetSceneName(area) == runtime->ActiveScene().Name()) {
            exitsOf[area] = LiveExits();
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    ASSERT_FALSE(visited.empty());
    EXPECT_EQ(visited.front(), AreaName::area_port1);
    EXPECT_EQ(visited.back(), AreaName::area_port1) << "the walk comes back to the port";
    std::set<Move> moves;
    for (size_t i = 1; i < visited.size(); ++i) {
        moves.insert({visited[i - 1], visited[i]});
    }

    // Each exit of each area walked on foot was taken, to the area it leads to; walking into
    // another area leads, in the end, to every area that can be reached so.
    std::set<AreaName> halls;
    for (const auto& [area, exits] : exitsOf) {
        if (AreaData::IsEntranceArea(area)) {
            continue;
        }
        for (const auto& [number, link] : exits) {
            if (AreaData::IsDungeon(link) || AreaData::IsEventDungeon(link)) {
                continue;
            }
            const AreaName to = WalkedTo(area, link);
            EXPECT_TRUE(moves.count({area, to})) << NameOf(area) << " Exit" << number << " to " << NameOf(to) << " was not walked";
            EXPECT_TRUE(AreaData::IsEntranceArea(to) || exitsOf.count(to)) << NameOf(to) << " was not walked in";
            if (AreaData::IsEntranceArea(to)) {
                halls.insert(to);
            }
        }
    }
    EXPECT_EQ(halls, (std::set<AreaName>{AreaName::area_residence1, AreaName::area_tavern2, AreaName::area_suburb1}));

    // An entrance hall is left only by its house list: its Close back to the street the player came
    // from, or a row into one of its houses; and both were taken in each hall.
    for (AreaName hall : halls) {
        const AreaName out = AreaData::GetEntranceAreaExit(hall);
        const std::vector<AreaName>* links = LinkAreaData::GetAdjoin(hall);
        ASSERT_NE(links, nullptr) << NameOf(hall);
        bool closed = false;
        bool entered = false;
        for (size_t i = 1; i + 1 < visited.size(); ++i) {
            if (visited[i] != hall) {
                continue;
            }
            const AreaName next = visited[i + 1];
            const bool house = AreaData::IsHomeArea(next) && std::find(links->begin(), links->end(), next) != links->end();
            EXPECT_EQ(visited[i - 1], out) << NameOf(hall) << " is entered from its street";
            EXPECT_TRUE(next == out || house) << NameOf(hall) << " left for " << NameOf(next);
            closed = closed || next == out;
            entered = entered || house;
        }
        EXPECT_TRUE(closed) << NameOf(hall) << ": its list's Close was not taken";
        EXPECT_TRUE(entered) << NameOf(hall) << ": no house was entered from its list";
    }
}

} // namespace
} // namespace kingdom::exits_road_test
