// Scenario: the way over every exit: a new guest walks from the port through every exit of every area he reaches that leads to another area (the dungeons' ways in aside), each arriving where the areas list says, in and out of each entrance hall by its door plate (Residence 1 bought, its floors walked), and comes back to the port.
#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/WordLists.h"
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

AreaName AreaOf(const std::string& name) { return EnumUtility::Parse<AreaName>(name); }

// What `kingdom --list areas` prints for an exit: the area a walk through it arrives in, and the
// exit's link (the same area unless the list names another beside it).
struct Printed {
    AreaName arrival = AreaName::unknown;
    AreaName link = AreaName::unknown;
};

// The exits of each area as the areas list prints them, by exit number.
std::map<AreaName, std::map<int, Printed>> PrintedExits()
{
    std::vector<std::string> lines;
    EXPECT_TRUE(WordLists::Print("areas", [&lines](const std::string& line) { lines.push_back(line); }));
    static const std::regex exitLine(R"(^  Exit(\d+) -> (\w+)(?: \(no scene\))?(?: \(link (\w+);.*\))?$)");
    std::map<AreaName, std::map<int, Printed>> printed;
    AreaName area = AreaName::unknown;
    for (const std::string& line : lines) {
        std::smatch match;
        if (line.rfind("  ", 0) != 0) {
            area = AreaOf(line.substr(0, line.find(' ')));
        } else if (std::regex_match(line, match, exitLine)) {
            const AreaName arrival = AreaOf(match[2]);
            printed[area][std::stoi(match[1])] = {arrival, match[3].matched ? AreaOf(match[3]) : arrival};
        }
    }
    return printed;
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

TEST(ExitsRoadTest, EveryExitOfEveryAreaReachedOnFootIsWalkedWhereTheAreasListSaysAndEveryHallIsLeftByItsPlate)
{
    SCOPED_TRACE(testing::SeedAsRoad("exits.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    std::vector<AreaName> visited;
    std::map<AreaName, std::map<int, AreaName>> exitsOf;
    // Each act at ExitN that ended: the area it began in, the exit's number and where it ended.
    std::vector<std::tuple<AreaName, int, AreaName>> walks;
    std::vector<std::string> hallPanels; // the panels lines printed in Residence 1
    AreaName stepBegan = AreaName::unknown;
    size_t seen = 0;
    const auto playerArea = [] {
        const HumanData* player = WorldData::PlayerData();
        return player ? player->NowArea() : AreaName::unknown;
    };
    const testing::ScriptPlayer::Status status = testing::PlayRoad(
        fixture, "exits.txt", log,
        [&] {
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
        },
        [&] {
            static const std::regex actAtExit(R"(^step [0-9.]+: (?:optional )?act at Exit(\d+)\b.*: ok\b.*)");
            // Also called after each frame: a step begins where the one before it ended.
            const AreaName now = playerArea();
            for (; seen < log.size(); ++seen) {
                std::smatch match;
                // A step that a panel stopped on the way (a talk) leaves the player where he was.
                if (std::regex_match(log[seen], match, actAtExit) && now != stepBegan) {
                    walks.emplace_back(stepBegan, std::stoi(match[1]), now);
                } else if (log[seen].rfind("panels: ", 0) == 0 && now == AreaName::area_residence1) {
                    hallPanels.push_back(log[seen]);
                }
                if (log[seen].rfind("step ", 0) == 0) {
                    stepBegan = now;
                }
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

    // Each walk through an exit arrived where the areas list says it does.
    const std::map<AreaName, std::map<int, Printed>> printed = PrintedExits();
    const auto printedFor = [&printed](AreaName area, int number) {
        const auto exits = printed.find(area);
        if (exits == printed.end()) {
            return Printed{};
        }
        const auto exit = exits->second.find(number);
        return exit == exits->second.end() ? Printed{} : exit->second;
    };
    ASSERT_FALSE(walks.empty());
    for (const auto& [from, number, to] : walks) {
        EXPECT_EQ(printedFor(from, number).arrival, to)
            << NameOf(from) << " Exit" << number << " arrived in " << NameOf(to) << ", the list says "
            << NameOf(printedFor(from, number).arrival);
    }
    // Residence 1's floors are walked as one house: 1F's stairs lead up and 2F's door down, and
    // 1F's door leads past the hall to the Fountain Park, as the list prints them.
    const struct {
        AreaName from;
        int exit;
        AreaName arrival, link;
    } house[] = {
        {AreaName::area_residence1_1F, 1, AreaName::area_fountainpark, AreaName::area_residence1},
        {AreaName::area_residence1_1F, 2, AreaName::area_residence1_2F, AreaName::area_residence1_2F},
        {AreaName::area_residence1_2F, 1, AreaName::area_residence1_1F, AreaName::area_residence1_1F},
    };
    for (const auto& door : house) {
        EXPECT_EQ(printedFor(door.from, door.exit).arrival, door.arrival) << NameOf(door.from) << " Exit" << door.exit;
        EXPECT_EQ(printedFor(door.from, door.exit).link, door.link) << NameOf(door.from) << " Exit" << door.exit;
        EXPECT_NE(std::find(walks.begin(), walks.end(), std::make_tuple(door.from, door.exit, door.arrival)), walks.end())
            << NameOf(door.from) << " Exit" << door.exit << " was not walked";
    }

    // Each exit of each area walked on foot was taken, to the area the list says it leads to, and
    // the list names the link the scene's exit has; walking into another area leads, in the end, to
    // every area that can be reached so.
    std::set<AreaName> halls;
    for (const auto& [area, exits] : exitsOf) {
        if (AreaData::IsEntranceArea(area)) {
            continue;
        }
        for (const auto& [number, link] : exits) {
            if (AreaData::IsDungeon(link) || AreaData::IsEventDungeon(link)) {
                continue;
            }
            const Printed listed = printedFor(area, number);
            EXPECT_EQ(listed.link, link) << NameOf(area) << " Exit" << number;
            const AreaName to = listed.arrival;
            EXPECT_TRUE(moves.count({area, to})) << NameOf(area) << " Exit" << number << " to " << NameOf(to) << " was not walked";
            EXPECT_TRUE(AreaData::IsEntranceArea(to) || exitsOf.count(to)) << NameOf(to) << " was not walked in";
            if (AreaData::IsEntranceArea(to)) {
                halls.insert(to);
            }
        }
    }
    EXPECT_EQ(halls, (std::set<AreaName>{AreaName::area_residence1, AreaName::area_tavern2, AreaName::area_suburb1}));

    // An entrance hall is left only by its door plate: back to the street the player came from (a
    // court's list closed, a single house's dialog or residents closed), or into one of its houses
    // (a list's row, a move); and both were taken in each hall.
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
        EXPECT_TRUE(closed) << NameOf(hall) << ": the way back out was not taken";
        EXPECT_TRUE(entered) << NameOf(hall) << ": no house was entered from the hall";
    }

    // In Residence 1 the plate shows its one home, vacant at a price a purse can hold, and later its
    // residents: never the upper floor as a house of its own.
    ASSERT_FALSE(hallPanels.empty()) << "the road prints the panels in Residence 1";
    EXPECT_TRUE(std::any_of(hallPanels.begin(), hallPanels.end(),
                            [](const std::string& l) { return l.find("This house costs 20,000 G.") != std::string::npos; }));
    for (const std::string& line : hallPanels) {
        EXPECT_EQ(line.find("Residence 1 2F"), std::string::npos) << line;
        EXPECT_EQ(line.find("10,000,000"), std::string::npos) << line;
    }
}

} // namespace
} // namespace kingdom::exits_road_test
