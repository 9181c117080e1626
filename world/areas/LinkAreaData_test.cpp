// Tests of LinkAreaData: reading and checking the link lines, hop counts, the next area on a route and the way out of an area.
#include "world/areas/LinkAreaData.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "field/Animal.h"
#include "field/Zone.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "core/resources/ResourceLoad.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"

namespace kingdom::link_area_data_test {
namespace {

namespace fs = std::filesystem;
using A = AreaName;

// Link lines in a temporary resource folder; the traffic counts start empty.
class LinkFixture : public ::testing::Test {
protected:
    // A fixed seed makes the random draws the same in each run, so a failure can be repeated.
    static constexpr int32_t Seed = 424242;

    void SetUp() override
    {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        root = fs::temp_directory_path() / ("linkarea_test_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "Text");
        engine::Resources::SetRoot(root.string());
        engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
        // The registry and the traffic counts are static and outlive a test, so both are cleared
        // before the test reads its own lines.
        LinkAreaData::Reset();
        WorldData::Reset();
        WorldData::initAreaTraffic();
        engine::Random::InitState(Seed);
        EngineUtility::SetEnableRandomAwake();
    }
    void TearDown() override
    {
        LinkAreaData::Reset();
        WorldData::initAreaTraffic();
        engine::Resources::SetRoot("");
        EnumUtility::ResetErrorForTests();
        // With an error code the removal reports a failure there instead of throwing out of the
        // teardown.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    // Binary mode writes the line ends exactly as given. The stream is a temporary, so the file is
    // closed and complete when the statement ends. Call this before the first question to
    // LinkAreaData, because the registry is built at that moment and then kept.
    void Lines(const std::string& text) { std::ofstream(root / "Text" / "LinkArea.txt", std::ios::binary) << text; }
    // Adds to the creatures already counted, so calls for one area sum up: 1 and then 2 give 3.
    static void Crowd(AreaName area, int32_t count)
    {
        for (int32_t i = 0; i < count; ++i) {
            WorldData::AppendAreaTraffic(area);
        }
    }
    // As a member it exists before SetUp runs and until TearDown has finished, so the engine calls
    // in both fall within its lifetime.
    engine::Runtime runtime;
    fs::path root;
};

TEST_F(LinkFixture, HopCountsSpreadBothWays)
{
    // a = port1, b = port2, c = port3.
    Lines("area_port1=area_port2,area_port3\r\narea_port2=area_port1\rarea_port3=area_port1\n");
    const auto& routers = LinkAreaData::Routers();
    // The text ends its lines in three ways, with "\r\n", "\r" and "\n"; three routers show that
    // each of them separates lines.
    ASSERT_EQ(routers.size(), 3u);
    // Neither port2 nor port3 names the other. Both name port1, so the route is one hop to port1
    // and one more from there.
    EXPECT_EQ(routers.at(A::area_port2).Distance(A::area_port3), 2);
    EXPECT_EQ(routers.at(A::area_port3).Distance(A::area_port2), 2);
    EXPECT_FALSE(routers.at(A::area_port1).DicRoute().contains(A::area_port1)) << "an area is never its own route";
    EXPECT_EQ(LinkAreaData::getDistance(A::area_port2, A::area_port3), 2);
    EXPECT_EQ(LinkAreaData::getDistance(A::area_port1, A::area_port1), 0);
    // farm1 is named by no line and has none, so it is missing both as a goal and as a start.
    EXPECT_EQ(LinkAreaData::getDistance(A::area_port1, A::area_farm1), -1);
    EXPECT_EQ(LinkAreaData::getDistance(A::area_farm1, A::area_port1), -1) << "no line";
    EXPECT_EQ(LinkAreaData::GetAdjoin(A::area_farm1), nullptr);
}

TEST_F(LinkFixture, LongerChainsGetTheShortestPath)
{
    // A ring of five with a shortcut: port1-port2-port3-kinghome-thrones-port1, port2-thrones.
    Lines("area_port1=area_port2,area_thrones\n"
          "area_port2=area_port1,area_port3,area_thrones\n"
          "area_port3=area_port2,area_kinghome\n"
          "area_kinghome=area_port3,area_thrones\n"
          "area_thrones=area_kinghome,area_port1,area_port2\n");
    // The way through thrones takes 2 hops, the way through port2 and port3 takes 3; the shorter
    // one must win.
    EXPECT_EQ(LinkAreaData::getDistance(A::area_port1, A::area_kinghome), 2);
    EXPECT_EQ(LinkAreaData::getDistance(A::area_port3, A::area_thrones), 2);
    EXPECT_EQ(LinkAreaData::getDistance(A::area_port1, A::area_port3), 2);
    // Seen from port1, thrones is 1 hop from kinghome and port2 is 2. Only thrones remains, so the
    // result needs no random draw.
    EXPECT_EQ(LinkAreaData::Adjoin(A::area_port1, A::area_kinghome, std::function<bool(WorldData::Tag)>()), A::area_thrones);
}

TEST_F(LinkFixture, LinesAreCheckedWhenRead)
{
    // The capture has to stand before Routers is called, because the errors are logged while the
    // registry is built.
    engine::Debug::Capture log;
    Lines("\n"
          "area_port1=\n"                      // one neighbour: unknown
          "area_port2=area_port1=area_port3\n" // two "=": ignored
          "area_port3=area_port1,no_such_area,area_farm1\n"
          "area_farm8=area_farm1,area_farm2,area_farm3,area_farm4,area_farm5,area_farm6,area_farm7,area_port1,"
          "area_port2,area_port3,area_kinghome\n"
          "area_port3=area_kinghome\n");
    const auto& routers = LinkAreaData::Routers();
    ASSERT_NE(LinkAreaData::GetAdjoin(A::area_port1), nullptr);
    // The part after "=" is empty, yet it counts as one piece, so the list holds one unknown area
    // and is not empty.
    EXPECT_EQ(*LinkAreaData::GetAdjoin(A::area_port1), std::vector<AreaName>{A::unknown});
    EXPECT_EQ(LinkAreaData::GetAdjoin(A::area_port2), nullptr);

    const std::vector<AreaName>* farm8 = LinkAreaData::GetAdjoin(A::area_farm8);
    ASSERT_NE(farm8, nullptr);
    EXPECT_EQ(farm8->size(), LinkAreaData::MaxAdjoin) << "the eleventh neighbour is dropped";
    EXPECT_EQ(farm8->back(), A::area_port3);
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Error, "area_farm8"));
    // The tag follows the place in the line: port3 is the tenth neighbour and gets Exit10, while
    // kinghome was the eleventh, was cut off and has no zone.
    EXPECT_EQ(WorldData::ExitAreaToTag(A::area_farm8, A::area_kinghome), WorldData::Tag::Untagged);
    EXPECT_EQ(WorldData::ExitAreaToTag(A::area_farm8, A::area_port3), WorldData::Tag::Exit10);

    // The later line replaced the earlier one but kept its place in the order.
    EXPECT_EQ(*LinkAreaData::GetAdjoin(A::area_port3), std::vector<AreaName>{A::area_kinghome});
    std::vector<AreaName> order;
    for (const auto& [area, router] : routers) {
        order.push_back(area);
    }
    // port2 is absent since its only line was ignored, and port3 stands before farm8 although its
    // final line is the last one.
    EXPECT_EQ(order, (std::vector<AreaName>{A::area_port1, A::area_port3, A::area_farm8}));

    // Neighbours without a line of their own are skipped and logged, never followed.
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Error, "area_farm1"));
    // farm8 names farm1 itself, so the count of 1 comes from its own line and needs no router for
    // farm1.
    EXPECT_EQ(LinkAreaData::getDistance(A::area_farm8, A::area_farm1), 1);
    // This also shows that the cut came before the hop table was filled: had the eleventh
    // neighbour entered it, the count would be 1.
    EXPECT_EQ(LinkAreaData::getDistance(A::area_farm8, A::area_kinghome), 2) << "through port3";
}

// Every router's hop table, in a form that compares whatever the tables' order.
std::map<AreaName, std::map<AreaName, int32_t>> Tables(const LinkAreaData::Registry& registry)
{
    std::map<AreaName, std::map<AreaName, int32_t>> tables;
    for (const auto& [area, router] : registry) {
        tables[area].insert(router.DicRoute().begin(), router.DicRoute().end());
    }
    return tables;
}

// The tables as repeated passes of Appends over every router's links leave them, from routers
// that hold only their own neighbours.
std::map<AreaName, std::map<AreaName, int32_t>> SpreadByPasses(const LinkAreaData::Registry& built)
{
    // The neighbour lists are taken from the built registry, so both sides share the same parsing
    // and cutting, and a difference can only come from the spreading.
    LinkAreaData::Registry registry;
    for (const auto& [area, router] : built) {
        registry.insert_or_assign(area, LinkAreaData::areaRouter(area, router.Adjoin()));
    }
    // The loop ends because an entry is only added or lowered and no count falls below 1; the last
    // pass is the one that changes nothing.
    for (bool changed = true; changed;) {
        changed = false;
        for (auto it = registry.begin(); it != registry.end(); ++it) {
            for (AreaName link : it->second.Adjoin()) {
                auto next = registry.find(link);
                if (next == registry.end()) {
                    continue;
                }
                // When an area lists itself, both iterators mean the same router. The copy keeps
                // Appends from walking the table it writes to.
                const LinkAreaData::areaRouter::RouteTable theirs = next->second.DicRoute();
                // Appends stands on the left of the "or" on purpose: the other way round it would
                // be skipped as soon as one change had been seen in the pass.
                changed = it.value().Appends(theirs) > 0 || changed;
                const LinkAreaData::areaRouter::RouteTable mine = it->second.DicRoute();
                changed = next.value().Appends(mine) > 0 || changed;
            }
        }
    }
    return Tables(registry);
}

TEST_F(LinkFixture, BuiltTablesAreThoseOfRepeatedPasses)
{
    engine::Debug::Capture log;
    std::vector<std::vector<std::string>> cases = {
        // One-sided links, an area listing itself, a neighbour without a line, an unknown name,
        // a neighbour named twice, two parts that never meet.
        {"area_port1=area_port2", "area_port2=area_port3", "area_port3=area_kinghome"},
        {"area_port1=area_port1,area_port2", "area_port2=area_port3", "area_port3=area_port2"},
        {"area_port1=area_farm1,area_port2", "area_port2=area_port1,area_farm1,area_farm1"},
        {"area_port1=no_such_area", "area_port2=area_port1,no_such_area", "no_such=area_port2"},
        {"area_port1=area_port2", "area_port2=area_port1", "area_farm1=area_farm2", "area_farm2=area_farm3"},
    };
    // Random kingdoms of up to 16 areas, some links listed on one side only, some neighbours without a line.
    const std::vector<std::string> names = {"area_port1",    "area_port2",   "area_port3",    "area_kinghome",
                                            "area_thrones",  "area_farm1",   "area_farm2",    "area_farm3",
                                            "area_farm4",    "area_farm5",   "area_farm6",    "area_farm7",
                                            "area_farm8",    "area_castlegate", "area_castlestreet", "area_yomi"};
    const int32_t last = static_cast<int32_t>(names.size());
    for (int32_t kingdom = 0; kingdom < 30; ++kingdom) {
        std::vector<std::string> lines;
        // The upper bound is exclusive, so this gives 2 to 16 areas, each with 1 to 3 neighbours
        // below.
        const int32_t areas = EngineUtility::RangeRandom(2, last + 1);
        for (int32_t a = 0; a < areas; ++a) {
            std::string line = names[static_cast<size_t>(a)] + "=";
            const int32_t count = EngineUtility::RangeRandom(1, 4);
            for (int32_t n = 0; n < count; ++n) {
                // The choice reaches up to two names past the areas that get a line. With 5 areas
                // the indexes run from 0 to 6, and 5 and 6 are the neighbours without a line. The
                // minimum keeps the index inside the list of names when there are 15 or 16 areas.
                line += (n ? "," : "") + names[static_cast<size_t>(EngineUtility::RangeRandom(0, std::min(areas + 2, last)))];
            }
            lines.push_back(line);
        }
        cases.push_back(lines);
    }
    for (const std::vector<std::string>& lines : cases) {
        const LinkAreaData::Registry built = LinkAreaData::Build(lines);
        // The lines are printed with a failure, so that a random kingdom that breaks the rule can
        // be added to the fixed cases.
        EXPECT_EQ(Tables(built), SpreadByPasses(built)) << ::testing::PrintToString(lines);
    }
}

TEST_F(LinkFixture, NoResourceMeansNoLinks)
{
    // This first question builds the registry, which stays empty as no file has been written; the
    // checks after it all meet that empty registry.
    EXPECT_TRUE(LinkAreaData::Routers().empty());
    // The null pointer selects the overload that takes an actor.
    EXPECT_EQ(LinkAreaData::Adjoin(A::area_port1, A::area_port2, nullptr), A::unknown);
    EXPECT_EQ(LinkAreaData::GetExitArea(A::area_port1), A::unknown);
    EXPECT_EQ(LinkAreaData::getDistance(A::area_port1, A::area_port2), -1);
    // The file arrives too late on purpose: an empty registry is also a built one, and only Reset
    // would make it read again.
    Lines("area_port1=area_port2\narea_port2=area_port1\n");
    EXPECT_EQ(LinkAreaData::GetAdjoin(A::area_port1), nullptr) << "built once per process";
}

// port1 reaches kinghome through port2 or port3, both two hops away; farm1 leads nowhere.
constexpr const char* diamond = "area_port1=area_farm1,area_port2,area_port3\n"
                                "area_farm1=area_port1\n"
                                "area_port2=area_port1,area_kinghome\n"
                                "area_port3=area_port1,area_kinghome\n"
                                "area_kinghome=area_port2,area_port3\n";

TEST_F(LinkFixture, AdjoinPrefersTheLeastCrowdedNearestNeighbour)
{
    Lines(diamond);
    const std::function<bool(WorldData::Tag)> noActor;
    EXPECT_EQ(LinkAreaData::Adjoin(A::area_port1, A::area_port1, noActor), A::unknown);
    EXPECT_EQ(LinkAreaData::Adjoin(A::area_port1, A::unknown, noActor), A::unknown);
    // farm1 is the goal and a neighbour at once, so it counts 0 hops, against 2 from port2 or
    // port3.
    EXPECT_EQ(LinkAreaData::Adjoin(A::area_port1, A::area_farm1, noActor), A::area_farm1);

    Crowd(A::area_port2, 3);
    Crowd(A::area_port3, 1);
    // The reservation goes to the area that is already more crowded, so it cannot change this
    // first result; the equal case further down is the one that tests reservations.
    WorldData::ReserveAreaTraffic(A::area_port2);
    for (int32_t i = 0; i < 20; ++i) {
        // One present in port3 against three in port2 leaves a single candidate. The repeats would
        // expose a random draw between the two.
        EXPECT_EQ(LinkAreaData::Adjoin(A::area_port1, A::area_kinghome, noActor), A::area_port3);
    }
    // Reservations do not count: with three present in each, both stay.
    Crowd(A::area_port3, 2);
    for (int32_t i = 0; i < 10; ++i) {
        WorldData::ReserveAreaTraffic(A::area_port3);
    }
    int32_t viaPort2 = 0;
    const int32_t draws = 400;
    for (int32_t i = 0; i < draws; ++i) {
        const AreaName next = LinkAreaData::Adjoin(A::area_port1, A::area_kinghome, noActor);
        // From farm1 the way to kinghome leads back through port1 and takes 3 hops, against 1 from
        // port2 or port3, so farm1 drops out by distance before crowding is compared.
        ASSERT_TRUE(next == A::area_port2 || next == A::area_port3) << "never farm1, which cannot reach the goal";
        viaPort2 += next == A::area_port2 ? 1 : 0;
    }
    // An even draw gives about 200 of 400 with a standard deviation of 10. The limits of 100 and
    // 300 lie ten deviations away, so they catch a one-sided choice and not ordinary chance.
    EXPECT_GT(viaPort2, draws / 4) << "seed " << Seed;
    EXPECT_LT(viaPort2, draws * 3 / 4) << "seed " << Seed;
}

TEST_F(LinkFixture, AdjoinFollowsTheZoneTheActorStandsIn)
{
    Lines(diamond);
    // port3 is the third neighbour of port1: exit zone 3, entrance zone 3.
    for (int32_t i = 0; i < 20; ++i) {
        EXPECT_EQ(LinkAreaData::Adjoin(A::area_port1, A::area_kinghome,
                                       [](WorldData::Tag tag) { return tag == WorldData::Tag::Exit3; }),
                  A::area_port3);
        // No exit zone matches here, so the choice falls to the entrance zones; port2 is the
        // second neighbour of port1.
        EXPECT_EQ(LinkAreaData::Adjoin(A::area_port1, A::area_kinghome,
                                       [](WorldData::Tag tag) { return tag == WorldData::Tag::Entrance2; }),
                  A::area_port2);
    }
    // The exit zone wins over the entrance zone of another candidate.
    for (int32_t i = 0; i < 20; ++i) {
        // port2 comes first among the candidates and its entrance matches, so port3 can only win
        // if the exits of all candidates are tried before any entrance.
        EXPECT_EQ(LinkAreaData::Adjoin(A::area_port1, A::area_kinghome,
                                       [](WorldData::Tag tag) {
                                           return tag == WorldData::Tag::Entrance2 || tag == WorldData::Tag::Exit3;
                                       }),
                  A::area_port3);
    }
}

TEST_F(LinkFixture, AdjoinAsksTheActorsZones)
{
    Lines(diamond);
    engine::GameObject* body = engine::GameObject::Create("Walker");
    Animal* actor = body->AddComponent<Animal>();
    engine::GameObject* exit = engine::GameObject::Create("Exit");
    exit->SetTag("Exit3");
    // The actor stands in a zone tagged as the exit to the third neighbour, so this goes the whole
    // way from Animal through its zone test to the choice.
    actor->SetStayZone(exit->AddComponent<Zone>());
    // A draw that ignored the zone would pick port3 about half the time; twenty hits in a row
    // would then have a chance of about one in a million.
    for (int32_t i = 0; i < 20; ++i) {
        EXPECT_EQ(LinkAreaData::Adjoin(A::area_port1, A::area_kinghome, actor), A::area_port3);
    }
}

TEST_F(LinkFixture, GetExitAreaTakesTheFirstNeighbourWithRoom)
{
    Lines(diamond);
    EXPECT_EQ(LinkAreaData::GetExitArea(A::area_port1), A::area_farm1);
    Crowd(A::area_farm1, 9);
    EXPECT_EQ(LinkAreaData::GetExitArea(A::area_port1), A::area_farm1) << "9 is still room";
    Crowd(A::area_farm1, 1);
    // 9 and 1 make 10, which is the value of countFree and no longer below it, so the next
    // neighbour in the line is taken.
    EXPECT_EQ(LinkAreaData::GetExitArea(A::area_port1), A::area_port2);
    Crowd(A::area_port2, 10);
    Crowd(A::area_port3, 12);
    // The fallback goes by place in the line and does not compare the counts, here 10, 10 and 12.
    EXPECT_EQ(LinkAreaData::GetExitArea(A::area_port1), A::area_farm1) << "all full: the first";
}

} // namespace
} // namespace kingdom::link_area_data_test
