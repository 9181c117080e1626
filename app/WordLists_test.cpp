// The README's list of road steps is the step table's, line for line; each list names its words; the panels list names the classes with their objects; the areas list and the words a road is checked against agree, and the list prints where each door of a hall's homes arrives.
#include "app/WordLists.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/road/ScriptPlayer.h"
#include "platform/engine/Resources.h"

namespace kingdom::word_lists_test {
namespace {

// The README's lines between the opening marker of its step list and the list's end.
std::vector<std::string> ReadmeSteps()
{
    std::ifstream in(std::filesystem::path(engine::Resources::BuiltInRoot()).parent_path() / "README.md");
    std::vector<std::string> steps;
    bool inList = false;
    for (std::string line; std::getline(in, line);) {
        if (line.find("<!-- steps: kingdom --list steps -->") != std::string::npos) {
            inList = true;
        } else if (inList && line.find("<!-- end of steps -->") != std::string::npos) {
            break;
        } else if (inList) {
            steps.push_back(line);
        }
    }
    return steps;
}

TEST(WordListsTest, TheReadmeListsTheStepTable)
{
    EXPECT_EQ(ReadmeSteps(), WordLists::StepList()) << "regenerate the list with: kingdom --list steps";
}

TEST(WordListsTest, EachListNamesItsWordsAndAnUnknownListIsRefused)
{
    for (const std::string kind : {"tags", "areas", "items", "texts", "panels", "steps"}) {
        std::vector<std::string> lines;
        EXPECT_TRUE(WordLists::Print(kind, [&lines](const std::string& line) { lines.push_back(line); })) << kind;
        EXPECT_GT(lines.size(), 3U) << kind;
    }
    std::vector<std::string> lines;
    const auto keep = [&lines](const std::string& line) { lines.push_back(line); };
    ASSERT_TRUE(WordLists::Print("tags", keep));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Shop1"), lines.end()) << "a tag of the act step";
    EXPECT_FALSE(WordLists::Print("colours", keep));
}

// The panels list names each panel class with the objects its templates make: the monster's banner
// is an object of the banner class, and a template without a panel (a widget) is not listed.
TEST(WordListsTest, ThePanelsListNamesEachClassWithItsObjects)
{
    std::vector<std::string> lines;
    ASSERT_TRUE(WordLists::Print("panels", [&lines](const std::string& line) { lines.push_back(line); }));
    const auto of = [&lines](const std::string& type) {
        return std::find_if(lines.begin(), lines.end(), [&type](const std::string& l) { return l.rfind(type + "  objects: ", 0) == 0; });
    };
    ASSERT_NE(of("SlideInEffectPanel"), lines.end()) << ::testing::PrintToString(lines);
    EXPECT_NE(of("SlideInEffectPanel")->find("MonsterAppearEffectPanel(Clone)"), std::string::npos);
    EXPECT_NE(of("SlideInEffectPanel")->find("BossAppearEffectPanel(Clone)"), std::string::npos);
    ASSERT_NE(of("TalkPanel"), lines.end());
    EXPECT_EQ(*of("TalkPanel"), "TalkPanel  objects: TalkPanel(Clone)");
    EXPECT_EQ(of("UIButton"), lines.end());
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("MaskCollider"), std::string::npos) << "a widget is no panel: " << line;
    }
}

// The areas list each area with a scene, its zone tags and where each exit leads, then the areas
// without one; a road's warp to one of those, or its use of an item the table lacks, is refused as
// the road is read, naming the line.
TEST(WordListsTest, TheAreasWithAScenesExitsAndTheRoadWordsAgree)
{
    std::vector<std::string> lines;
    ASSERT_TRUE(WordLists::Print("areas", [&lines](const std::string& line) { lines.push_back(line); }));
    const auto port = std::find_if(lines.begin(), lines.end(),
                                   [](const std::string& l) { return l.rfind("area_port1  (scene area_port1)  zone tags: ", 0) == 0; });
    ASSERT_NE(port, lines.end());
    EXPECT_NE(port->find("Exit1"), std::string::npos) << *port;
    const auto portEnd = std::find_if(port + 1, lines.end(), [](const std::string& l) { return l.rfind("  ", 0) != 0; });
    EXPECT_NE(std::find(port + 1, portEnd, "  Exit1 -> area_castlestreet"), portEnd);

    const std::shared_ptr<const road::RoadWords> words = WordLists::RoadWordsOfData();
    ASSERT_NE(words, nullptr);
    const auto apart = std::find(lines.begin(), lines.end(), "areas without a scene:");
    ASSERT_NE(apart, lines.end());
    ASSERT_NE(apart + 1, lines.end()) << "the development world leaves areas without a scene";
    for (auto it = lines.begin(); it != apart; ++it) {
        if (it->rfind("  ", 0) != 0) {
            EXPECT_EQ(words->scenedAreas.count(it->substr(0, it->find(' '))), 1U) << *it;
        }
    }
    for (auto it = apart + 1; it != lines.end(); ++it) {
        EXPECT_EQ(words->scenedAreas.count(it->substr(2)), 0U) << *it;
    }

    const std::string sceneless = apart[1].substr(2);
    const auto refusal = [&words](const std::vector<std::string>& road) {
        return road::ScriptPlayer(road, [](const std::string&) {}, {}, words).Error();
    };
    EXPECT_EQ(refusal({"frames 1", "warp area_port1"}), "");
    EXPECT_EQ(refusal({"frames 1", "warp " + sceneless}),
              "line 2: the area " + sceneless + " has no scene to warp to (kingdom --list areas names those that have one)");
    ASSERT_FALSE(words->items.empty());
    EXPECT_EQ(refusal({"use " + std::to_string(*words->items.begin())}), "");
    EXPECT_EQ(refusal({"hold 99999 5"}), "line 1: the item table has no item 99999 (kingdom --list items names them)");
    EXPECT_EQ(refusal({"use 99999"}).rfind("line 1: the item table has no item 99999", 0), 0U);
}

// The areas list prints for each door of the homes around the entrance halls the area a walk
// through it arrives in: out of the hall to its street, with the hall as the door's link beside it,
// or from one floor of Residence 1 to the other. The entrance tags stand apart from the zones.
TEST(WordListsTest, TheAreasListPrintsWhereEachDoorOfAHallsHomesArrives)
{
    std::vector<std::string> lines;
    ASSERT_TRUE(WordLists::Print("areas", [&lines](const std::string& line) { lines.push_back(line); }));
    // The header line of the area and its exit lines.
    const auto block = [&lines](const std::string& area) {
        const auto head = std::find_if(lines.begin(), lines.end(), [&area](const std::string& l) { return l.rfind(area + "  (scene ", 0) == 0; });
        std::vector<std::string> found;
        if (head != lines.end()) {
            found.push_back(*head);
            for (auto it = head + 1; it != lines.end() && it->rfind("  ", 0) == 0; ++it) {
                found.push_back(*it);
            }
        }
        return found;
    };
    const auto through = [](const std::string& street, const std::string& hall) {
        return "  Exit1 -> " + street + " (link " + hall + "; leaving a home passes its hall)";
    };
    std::vector<std::pair<std::string, std::vector<std::string>>> homes;
    for (int room = 1; room <= 8; ++room) {
        homes.push_back({"area_tavern2_" + std::to_string(room), {through("area_marketstreet", "area_tavern2")}});
    }
    for (int house = 1; house <= 5; ++house) {
        homes.push_back({"area_suburb1_" + std::to_string(house), {through("area_suburbstreet", "area_suburb1")}});
    }
    homes.push_back({"area_residence1_1F", {through("area_fountainpark", "area_residence1"), "  Exit2 -> area_residence1_2F"}});
    homes.push_back({"area_residence1_2F", {"  Exit1 -> area_residence1_1F"}});
    for (const auto& [home, exits] : homes) {
        const std::vector<std::string> found = block(home);
        ASSERT_FALSE(found.empty()) << home << " has a scene";
        EXPECT_EQ(std::vector<std::string>(found.begin() + 1, found.end()), exits) << home;
    }

    const std::vector<std::string> room = block("area_tavern2_4");
    ASSERT_FALSE(room.empty());
    EXPECT_EQ(room.front(), "area_tavern2_4  (scene area_tavern2_4)  zone tags: Bed, Exit1  arrival points, not for act at: Entrance1");
}

} // namespace
} // namespace kingdom::word_lists_test
