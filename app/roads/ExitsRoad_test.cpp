// Scenario: the way over every exit: a new guest walks from the port through every exit of every area he reaches that leads to another area (the dungeons' ways in aside), each arriving where the areas list says, in and out of each entrance hall by its door plate (Residence 1 bought, its floors walked, and walked home to on foot), and comes back to the port; and each entrance hall with a scene, walked into by its household, by a visitor and for a vacant house, every visit ending where the areas list says (the household of a hall's one house straight on into it).
#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/WordLists.h"
#include "people/family/FamilyData.h"
#include "society/CompanyData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/houses/DoorPlatePanel.h"
#include "core/resources/SystemTextExt.h"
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
    // Each act at ExitN that ended: the area it began in, the exit's number, the area the exit took
    // the player to and the one the step ended in (further on, where a hall lets its household into
    // its home), with the step's line.
    struct Walk {
        AreaName from;
        int exit;
        AreaName arrival, end;
        std::string line;
    };
    std::vector<Walk> walks;
    std::vector<std::string> hallPanels; // the panels lines printed in Residence 1
    AreaName stepBegan = AreaName::unknown;
    size_t stepVisited = 0; // the areas visited when the step began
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
                    const auto first = std::find_if(visited.begin() + static_cast<std::ptrdiff_t>(std::min(stepVisited, visited.size())),
                                                    visited.end(), [&](AreaName a) { return a != stepBegan; });
                    walks.push_back({stepBegan, std::stoi(match[1]), first == visited.end() ? now : *first, now, log[seen]});
                } else if (log[seen].rfind("panels: ", 0) == 0 && now == AreaName::area_residence1) {
                    hallPanels.push_back(log[seen]);
                }
                if (log[seen].rfind("step ", 0) == 0) {
                    stepBegan = now;
                    stepVisited = visited.size();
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
    // Only a hall takes the player further, into the home his household lives in behind it.
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    ASSERT_FALSE(walks.empty());
    for (const Walk& walk : walks) {
        EXPECT_EQ(printedFor(walk.from, walk.exit).arrival, walk.arrival)
            << NameOf(walk.from) << " Exit" << walk.exit << " arrived in " << NameOf(walk.arrival) << ", the list says "
            << NameOf(printedFor(walk.from, walk.exit).arrival);
        if (walk.end != walk.arrival) {
            EXPECT_TRUE(AreaData::IsEntranceArea(walk.arrival) && walk.end == player->HomeArea())
                << NameOf(walk.from) << " Exit" << walk.exit << " arrived in " << NameOf(walk.arrival) << " and went on to "
                << NameOf(walk.end);
        }
    }
    const auto walked = [&walks](AreaName from, int exit, AreaName arrival, AreaName end) {
        return std::find_if(walks.begin(), walks.end(), [&](const Walk& w) {
            return w.from == from && w.exit == exit && w.arrival == arrival && w.end == end;
        });
    };
    // The household of Residence 1 1F walks home from the Fountain Park on foot: through the hall,
    // no panel in the way, into the house, whose door leads out again.
    EXPECT_EQ(player->HomeArea(), AreaName::area_residence1_1F);
    const auto home = walked(AreaName::area_fountainpark, 5, AreaName::area_residence1, AreaName::area_residence1_1F);
    ASSERT_NE(home, walks.end()) << "the walk home into Residence 1 1F";
    EXPECT_EQ(home->line.find("opened"), std::string::npos) << home->line;
    EXPECT_NE(std::find_if(home, walks.end(), [](const Walk& w) {
                  return w.from == AreaName::area_residence1_1F && w.exit == 1 && w.end == AreaName::area_fountainpark;
              }),
              walks.end())
        << "out of the house again";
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
        EXPECT_NE(walked(door.from, door.exit, door.arrival, door.arrival), walks.end())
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

    // An entrance hall is left only by its door plate, back to the street the player came from (a
    // court's list closed, a single house's dialog closed), or into one of its houses (a list's row, a
    // move, the household walking home); and both were taken in each hall.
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

    // In Residence 1 the plate shows its one home, vacant at a price a purse can hold: never the upper
    // floor as a house of its own.
    ASSERT_FALSE(hallPanels.empty()) << "the road prints the panels in Residence 1";
    EXPECT_TRUE(std::any_of(hallPanels.begin(), hallPanels.end(),
                            [](const std::string& l) { return l.find("This house costs 20,000 G.") != std::string::npos; }));
    for (const std::string& line : hallPanels) {
        EXPECT_EQ(line.find("Residence 1 2F"), std::string::npos) << line;
        EXPECT_EQ(line.find("10,000,000"), std::string::npos) << line;
    }
}

// Who walks into a hall: the household of one of its houses, a visitor of an occupied house, or
// somebody for a vacant one.
enum class Arrival { Owner, Visitor, Vacant };

// What each arrival meets in a hall of one house and in a court of several, as the player's steps
// from the way-out area: {exit} is its exit into the hall, {house} and {row} the house and its row on
// the list, {door} the house's door to the hall, {way} the way-out area, and the names are the ones
// the player reads ({player} the player's, {vacant} a vacant house's). plate: the plate's panel
// opens; entered: the player stood in the house and left it by its door.
struct Visit {
    Arrival arrival;
    bool court;
    bool plate;
    bool entered;
    std::vector<std::string> steps;
};

const std::string AreaLabel = "UI Root(Clone)/AreaMainPanel(Clone)/Top/AreaNameLabel";
const std::string HouseList = "UI Root(Clone)/HouseListPanel(Clone)";
const std::string Members = "UI Root(Clone)/HouseMemberListPanel(Clone)";

const std::vector<Visit>& Visits()
{
    // In a court, whoever comes: the house's row, which reads as the player reads it, leads in, and
    // the house's door out.
    const auto byRow = [](const std::string& row) {
        return std::vector<std::string>{"act at {exit} 60", "wait-panel HouseListPanel 30", "see " + HouseList + "/Scroll/Grid/cell_{row}/" + row,
                                        "tap " + HouseList + "/Scroll/Grid/cell_{row}/GoButton", "wait-scene {house} 60",
                                        "see " + AreaLabel + " = {houseName}", "act at {door} 60", "wait-scene {way} 60",
                                        "see " + AreaLabel + " = {wayName}"};
    };
    static const std::vector<Visit> visits{
        // One house: its household walks on into it, no panel on the way, and out by its door.
        {Arrival::Owner, false, false, true,
         {"act at {exit} 60", "wait-scene {house} 60", "see " + AreaLabel + " = {houseName}", "act at {door} 60",
          "wait-scene {way} 60", "see " + AreaLabel + " = {wayName}"}},
        {Arrival::Owner, true, true, true, byRow("Name = {player}")},
        // One house: its residents, whose Close leads out.
        {Arrival::Visitor, false, true, false,
         {"act at {exit} 60", "wait-panel HouseMemberListPanel 30", "see " + Members + "/CommonParts(Clone)/Header/TitleLabel = {houseName}",
          "tap " + Members + "/CloseButton", "wait-scene {way} 60", "see " + AreaLabel + " = {wayName}"}},
        {Arrival::Visitor, true, true, true, byRow("AreaName = {houseName}")},
        // One house: its moving dialog, whose Back leads out.
        {Arrival::Vacant, false, true, false,
         {"act at {exit} 60", "wait-panel NormalAlertPanel 30", "see UI Root(Clone)/NormalAlertPanel(Clone)/TitleLabel = {houseName}",
          "alert Back", "wait-scene {way} 60", "see " + AreaLabel + " = {wayName}"}},
        {Arrival::Vacant, true, true, true, byRow("Name = {vacant}")},
    };
    return visits;
}

std::string Fill(std::string step, const std::map<std::string, std::string>& words)
{
    for (const auto& [key, word] : words) {
        for (size_t at = step.find(key); at != std::string::npos; at = step.find(key, at + word.size())) {
            step.replace(at, key.size(), word);
        }
    }
    return step;
}

std::string Shown(AreaName area) { return AreaData::GetAreaName(area).value_or("?"); }

// The living citizens whose home is the house, the player aside.
std::vector<std::shared_ptr<HumanData>> ResidentsOf(AreaName house)
{
    std::vector<std::shared_ptr<HumanData>> residents;
    for (const auto& [id, man] : WorldData::Companys()->DictHumans()) {
        if (man && man->IsLiving() && !man->IsPlayer() && man->HomeArea() == house) {
            residents.push_back(man);
        }
    }
    return residents;
}

// Whether a home lies behind an entrance hall.
bool BehindAHall(AreaName home)
{
    const std::vector<AreaName>* around = LinkAreaData::GetAdjoin(home);
    return around && std::any_of(around->begin(), around->end(), [](AreaName a) { return AreaData::IsEntranceArea(a); });
}

// A household leader of the kingdom, the player's household aside, who lives outside every hall.
std::shared_ptr<HumanData> HouseholdOutsideTheHalls()
{
    const HumanData* player = WorldData::PlayerData();
    for (const auto& [id, man] : WorldData::Companys()->DictHumans()) {
        const std::shared_ptr<FamilyData> family = man ? man->Familys() : nullptr;
        if (family && family->Leader() == man->ManId() && man->IsLiving() && man->IsAdult() && !man->IsTraveler() &&
            man->FamilyId() != player->FamilyId() && AreaData::IsHomeArea(man->HomeArea()) && !BehindAHall(man->HomeArea()) &&
            man->HomeArea() != AreaName::area_kinghome) {
            return man;
        }
    }
    return nullptr;
}

// A home on sale outside every hall where nobody lives.
AreaName VacantHomeOutsideTheHalls()
{
    for (const EnumItem& item : EnumUtility::Items<AreaName>()) {
        const auto home = static_cast<AreaName>(item.value);
        if (AreaData::IsHomeArea(home) && !AreaData::IsHome2FArea(home) && AreaData::HomePrice(home, nullptr) > 0 &&
            !BehindAHall(home) && home != WorldData::PlayerData()->HomeArea() && ResidentsOf(home).empty()) {
            return home;
        }
    }
    return AreaName::unknown;
}

// The households of the house move out, each to a vacant home outside the halls, as a household
// moves; false when one cannot.
bool MoveOut(AreaName house)
{
    for (int moves = 0; moves < 10; ++moves) {
        const std::vector<std::shared_ptr<HumanData>> residents = ResidentsOf(house);
        if (residents.empty()) {
            return true;
        }
        const std::shared_ptr<FamilyData> family = residents.front()->Familys();
        const std::shared_ptr<HumanData> leader = family ? WorldData::FindHuman(family->Leader()) : nullptr;
        const AreaName to = VacantHomeOutsideTheHalls();
        HumanData* mover = leader && leader->IsLiving() && leader->HomeArea() == house ? leader.get() : residents.front().get();
        if (to == AreaName::unknown || !mover->ChangeNewHouseBySelectPanel(to, false, false)) {
            return false;
        }
    }
    return ResidentsOf(house).empty();
}

// Every entrance hall with a scene, walked into from its way-out area on foot by its household, by a
// visitor and for a vacant house: the household of a hall's one house goes straight on into it, a
// court's households go in by their rows, the others meet the plate's panel; each visit goes into
// the house where the hall lets it and ends, out again, in the area the areas list prints for the
// way taken.
TEST(ExitsRoadTest, EveryHallWithASceneLetsItsHouseholdHomeAndLeadsEveryVisitOutWhereTheAreasListSays)
{
    SCOPED_TRACE(testing::SeedAsRoad("exits.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    fixture.Game().AsFirstStart();
    testing::StartRoadClock(fixture);
    // A new guest settles: his household has a home of its own, outside every hall.
    ASSERT_EQ(testing::PlayLines(fixture, {"include arrival.txt", "wait-hud 60", "include parts/settle.txt"}, 0, log),
              testing::ScriptPlayer::Status::Done)
        << testing::RoadEnd(log);
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);

    const std::map<AreaName, std::map<int, Printed>> printed = PrintedExits();
    std::vector<AreaName> halls;
    for (const auto& [area, exits] : printed) {
        if (AreaData::IsEntranceArea(area)) {
            halls.push_back(area);
        }
    }
    ASSERT_EQ(halls.size(), 3U) << "Suburb 1, Residence 1 and the Inn have scenes";

    for (AreaName hall : halls) {
        const AreaName way = AreaData::GetEntranceAreaExit(hall);
        // The way-out area's exit into the hall, and the hall's own way out, as the list prints them.
        int exitIn = 0;
        for (const auto& [number, exit] : printed.count(way) ? printed.at(way) : std::map<int, Printed>{}) {
            exitIn = exit.arrival == hall ? number : exitIn;
        }
        ASSERT_NE(exitIn, 0) << NameOf(way) << " has no exit the list prints into " << NameOf(hall);
        bool wayOutPrinted = false;
        for (const auto& [number, exit] : printed.at(hall)) {
            wayOutPrinted = wayOutPrinted || exit.arrival == way;
        }
        EXPECT_TRUE(wayOutPrinted) << NameOf(hall) << ": the list prints no exit to its way out " << NameOf(way);
        std::vector<AreaName> houses;
        for (AreaName next : *LinkAreaData::GetAdjoin(hall)) {
            if (AreaData::IsHomeArea(next)) {
                houses.push_back(next);
            }
        }
        ASSERT_FALSE(houses.empty()) << NameOf(hall);
        const bool court = houses.size() > 1;

        const struct {
            Arrival arrival;
            const char* who;
        } arrivals[] = {{Arrival::Vacant, "somebody for a vacant house"}, {Arrival::Visitor, "a visitor"}, {Arrival::Owner, "its household"}};
        for (const auto& [arrival, who] : arrivals) {
            const auto visit = std::find_if(Visits().begin(), Visits().end(),
                                            [&](const Visit& v) { return v.arrival == arrival && v.court == court; });
            ASSERT_NE(visit, Visits().end());
            SCOPED_TRACE(NameOf(hall) + ", " + who);
            ASSERT_EQ(std::count(houses.begin(), houses.end(), player->HomeArea()), 0) << "the player lives in the hall already";
            // The hall's first house: occupied for the visitor (a household moves in where none
            // lives), else vacant (its households move out), and the player's household moves into it
            // for the owner's walk.
            const auto house = houses.begin();
            if (arrival == Arrival::Visitor && ResidentsOf(*house).empty()) {
                const std::shared_ptr<HumanData> household = HouseholdOutsideTheHalls();
                ASSERT_NE(household, nullptr);
                ASSERT_TRUE(household->ChangeNewHouseBySelectPanel(*house, false, false));
                ASSERT_FALSE(ResidentsOf(*house).empty());
            } else if (arrival != Arrival::Visitor) {
                ASSERT_TRUE(MoveOut(*house)) << "the households of " << NameOf(*house) << " find no vacant home";
            }
            // The house's door, the exit whose link is the hall, as the list prints it.
            const auto door = std::find_if(printed.at(*house).begin(), printed.at(*house).end(),
                                           [hall](const auto& exit) { return exit.second.link == hall; });
            ASSERT_NE(door, printed.at(*house).end()) << NameOf(*house) << " has no door the list prints into " << NameOf(hall);
            if (arrival == Arrival::Owner) {
                ASSERT_TRUE(player->ChangeNewHouseBySelectPanel(*house, false, false));
            }
            const std::map<std::string, std::string> words{
                {"{exit}", "Exit" + std::to_string(exitIn)},
                {"{house}", NameOf(*house)},
                {"{row}", std::to_string(house - houses.begin())},
                {"{door}", "Exit" + std::to_string(door->first)},
                {"{way}", NameOf(way)},
                {"{houseName}", Shown(*house)},
                {"{wayName}", Shown(way)},
                {"{vacant}", SystemTextExt::Text(SystemText::VacantHouse)},
                {"{player}", player->AutoNameLong().value_or("?")},
            };
            std::vector<std::string> lines{"warp " + NameOf(way) + " 60", "optional wait-panel AchievementGetPanel 5",
                                           "while UI Root(Clone)/AchievementGetPanel(Clone) include parts/achievement-close.txt",
                                           "wait-hud 60"};
            for (const std::string& step : visit->steps) {
                lines.push_back(Fill(step, words));
            }
            // The areas the player stood in from the way-out area on, and whether the plate's panel
            // opened.
            std::vector<AreaName> areas;
            bool plate = false;
            const testing::ScriptPlayer::Status status = testing::PlayLines(fixture, lines, 0, log, [&] {
                const AreaName now = player->NowArea();
                if ((!areas.empty() || now == way) && (areas.empty() || areas.back() != now)) {
                    areas.push_back(now);
                }
                const AbstractRoot* root = AbstractRoot::Find();
                plate = plate || (root && root->FindPanel<DoorPlatePanel>());
            });
            ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

            const AreaName out = visit->entered ? door->second.arrival : way;
            std::vector<AreaName> expected{way, hall};
            if (visit->entered) {
                expected.push_back(*house);
            }
            expected.push_back(out);
            EXPECT_EQ(areas, expected);
            EXPECT_EQ(plate, visit->plate) << "the plate's panel";
            EXPECT_EQ(player->NowArea(), way);
        }
    }
}

} // namespace
} // namespace kingdom::exits_road_test
