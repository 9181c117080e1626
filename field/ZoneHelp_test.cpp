// Tests of the zones' help table, the description choice, the shipped help rows and the kinds registry.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "platform/codec/Json.h"
#include "economy/DropData.h"
#include "field/Zone.h"
#include "field/zones/ZoneExit.h"
#include "field/zones/ZoneKinds.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/BoxCollider.h"
#include "testing/FieldFixture.h"

namespace kingdom::zone_help_test {
namespace {

using Tag = WorldData::Tag;

// Checks the help texts from raw lines up to what a zone answers, then the shipped rows and the
// registry that attaches zone kinds. The tests on this fixture that need rows write their own
// resource file and point the resource root at it before anything reads the table, because the
// table is static and keeps its first reading. For the same reason the fixture forgets the table
// before and after each test. The shipped-row tests do without the fixture and read the game's own
// texts in both languages.
class ZoneTexts : public testing::FieldFixture {
protected:
    void SetUp() override
    {
        testing::FieldFixture::SetUp();
        Zone::ResetHelpTable();
    }
    void TearDown() override
    {
        // The root goes back first, so that whatever is read again after the caches are cleared no
        // longer comes from the test's folder.
        engine::Resources::SetRoot("");
        // Texts read while the test's folder was the root are read again from the game's.
        SystemTextExt::ClearCache();
        Zone::ResetHelpTable();
        EnumUtility::ResetErrorForTests();
        testing::FieldFixture::TearDown();
    }
    // The help rows of the test, read from a resource folder of its own.
    void HelpLines(const std::string& text)
    {
        const std::filesystem::path root = dataFolder / "resources";
        std::filesystem::create_directories(root / "Text");
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the root points at it.
        std::ofstream(root / "Text" / "ZoneHelp_en.txt") << text;
        engine::Resources::SetRoot(root.string());
    }
    static Zone* MakeZone(const char* tag)
    {
        engine::GameObject* object = engine::GameObject::Create(tag);
        // The tag, not the object's name, is what finds the help row.
        object->SetTag(tag);
        return object->AddComponent<Zone>();
    }
    // n feed drops in the area, one metre apart from x = from (a place holds one drop).
    static void Feeds(int n, AreaName area, int from = 0)
    {
        // Existing drops are kept, so a second call adds to the first; the full-fodder test builds
        // its eighth feed that way.
        if (!WorldData::DropData()) {
            WorldData::SetDropData(std::make_shared<DropData>());
        }
        for (int i = from; i < from + n; ++i) {
            const GamePoint point(area, {static_cast<float>(i), 0, 0}, {});
            WorldData::DropData()->Drop(nullptr, &point, 960, DropData::Kind::Feed);
        }
    }
};

TEST_F(ZoneTexts, RowsTakeTheirFieldsByPositionAndTheFirstRowOfATagWins)
{
    // The second Chair row carries a description, an icon and an option, so the checks for none
    // below fail if it replaces or fills out the first. Of the seven lines, that row, the one
    // without a tag and the blank one add nothing, which leaves 4.
    HelpLines("Chair^Seat^Sit\n"
              "Chair^Other^Other^Text^icon_ons_1^More\n"
              "Bed^Bed^Sleep^Sleep well.\\nGood night.^icon_ons_8\n"
              "Table^Table^Eat^Dinner\n"
              "Fishing^Spot^Fish^Wait.^icon_ons_5^Bait is needed.^ignored\n"
              "^Nameless^Nothing\n"
              "\n");
    const Zone::HelpTable& rows = Zone::helpTable();
    ASSERT_EQ(rows.size(), 4u);

    Zone* chair = MakeZone("Chair");
    EXPECT_EQ(chair->ZoneName(), "Seat");
    EXPECT_EQ(chair->GetActionName(nullptr), "Sit");
    EXPECT_EQ(chair->Description(), std::nullopt) << "three fields: no description";
    EXPECT_EQ(chair->Icon(), AtlasImage::None);
    EXPECT_EQ(chair->Option(), std::nullopt);

    Zone* bed = MakeZone("Bed");
    // The file holds a backslash and an n, which the table turns into a real line break.
    EXPECT_EQ(bed->Description(), "Sleep well.\nGood night.");
    EXPECT_EQ(bed->Icon(), AtlasImage::icon_ons_8) << "five fields: an icon";
    EXPECT_EQ(bed->Option(), std::nullopt) << "and no option";
    EXPECT_EQ(rows.at("Bed").Tag(), Tag::Bed);

    Zone* table = MakeZone("Table");
    EXPECT_EQ(table->Description(), "Dinner");
    EXPECT_EQ(table->Icon(), AtlasImage::None) << "four fields: neither icon";
    EXPECT_EQ(table->Option(), std::nullopt) << "nor option";

    Zone* fishing = MakeZone("Fishing");
    EXPECT_EQ(fishing->Option(), "Bait is needed.") << "fields after the sixth are dropped";

    // A tag without a row is no error: the getters simply give nothing.
    Zone* herb = MakeZone("Herb");
    EXPECT_EQ(herb->ZoneName(), std::nullopt) << "no row";
    EXPECT_EQ(herb->GetActionName(nullptr), std::nullopt);
    EXPECT_EQ(herb->Icon(), AtlasImage::None);
}

TEST_F(ZoneTexts, NoResourceLeavesAnEmptyTable)
{
    // Sets up the folder and the root as usual; the file is then removed, so this covers a missing
    // resource and not an empty one.
    HelpLines("");
    std::filesystem::remove(dataFolder / "resources" / "Text" / "ZoneHelp_en.txt");
    EXPECT_TRUE(Zone::helpTable().empty());
    EXPECT_EQ(MakeZone("Bed")->ZoneName(), std::nullopt);
}

TEST_F(ZoneTexts, AChoiceGivesOneValueByThePlayersCostume)
{
    // The words before "$(" must vanish from both results.
    HelpLines("Loom^Loom^Weave^Words never shown $(notfarmer|true)$Plain clothes|Farmer clothes^icon_ons_1\n");
    Zone* loom = MakeZone("Loom");
    EXPECT_EQ(loom->Description(), "Plain clothes");
    // The same zone is read before and after the change, so a chosen text kept from the first read
    // would show up here. As a farmer the player fails "notfarmer" and gets the last value.
    player->SetCompany(HumanData::Group::Farmer);
    EXPECT_EQ(loom->Description(), "Farmer clothes") << "resolved again on every read";

    struct Case {
        const char* text;
        const char* result;
    };
    // The player is still a farmer here and nothing is placed yet. Case two has two keys for one
    // value, case three no values, case four no keys and case five its marks in reverse order, so
    // all four come back unchanged. "NotKnight" matches in spite of its capitals, and the unknown
    // "something" is passed over for the last value.
    const Case cases[] = {
        {"$(true)$Only", "Only"},
        {"$(notknight|true)$One", "$(notknight|true)$One"},
        {"Words $(true|notknight)$", "Words $(true|notknight)$"},
        {"$()$x|y", "$()$x|y"},
        {"x )$ before $( y", "x )$ before $( y"},
        {"$(NotKnight|true)$a|b", "a"},
        {"$(notfarmer|notknight|true)$a|b|c", "b"},
        {"$(notfarmer|put|true)$a|b|c", "c"},
        {"$(something|true)$a|b", "b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(loom->resolveChoice(c.text), c.result) << c.text;
    }
    // Placed only after the table of cases, since "$(notfarmer|put|true)$a|b|c" expects "put" to
    // fail there.
    loom->SetInfo(std::make_shared<DropData::DropInfo>(777, 0, GamePoint(AreaName::area_port1, {}, {}), GameDate(0),
                                                       DropData::Kind::Normal));
    EXPECT_EQ(loom->resolveChoice("$(put|true)$a|b"), "a") << "a thing is placed, even one without a model";
}

TEST_F(ZoneTexts, FullFodderNeedsEightFeedDropsInThePlayersArea)
{
    Zone* feed = MakeZone("Feed");
    const std::string text = "$(fullfodder|true)$Full|Room";
    // Ten feeds exist in all, so counting them without regard to the area would already give Full.
    Feeds(7, AreaName::area_port1);
    Feeds(3, AreaName::area_port2);
    EXPECT_EQ(feed->resolveChoice(text), "Room") << "7 here, the others elsewhere";
    // Starts at x = 7, next to the seven at 0 to 6, because a drop at a taken place would not add
    // to the count. The size is then 8, the first above 7.
    Feeds(1, AreaName::area_port1, 7);
    EXPECT_EQ(feed->resolveChoice(text), "Full");
}

TEST(ZoneChoice, WithoutAPlayerTheLastValueIsChosen)
{
    // There is no fixture here, so the test brings its own runtime, and the reset drops any player
    // left by an earlier test.
    engine::Runtime runtime;
    WorldData::Reset();
    engine::GameObject* object = engine::GameObject::Create("Loom");
    Zone* zone = object->AddComponent<Zone>();
    // "true" as first key would give "first" if it were tested; the missing player decides before
    // that.
    EXPECT_EQ(zone->resolveChoice("$(true|notfarmer)$first|last"), "last");
}

// Every shipped row names a tag and, where it has one, an icon by their exact names, and every
// choice has as many values as keys.
TEST(ZoneHelpShipped, EveryRowParses)
{
    for (const char* file : {"Text/ZoneHelp_en", "Text/ZoneHelp_jp"}) {
        const std::optional<std::string> text = engine::Resources::LoadText(file);
        ASSERT_TRUE(text) << file;
        std::istringstream lines(*text);
        std::string line;
        // The number also advances on blank lines, so a failure message points at the real line of
        // the file.
        for (int number = 1; std::getline(lines, line); ++number) {
            if (line.empty()) {
                continue;
            }
            const std::string where = std::string(file) + " line " + std::to_string(number);
            std::vector<std::string> fields;
            std::stringstream split(line);
            // Unlike the table's own splitter, getline yields no empty field after a trailing '^',
            // so "Bed^Bed^" counts as two fields here.
            for (std::string f; std::getline(split, f, '^');) {
                fields.push_back(f);
            }
            // Tag, name and action are required; stopping here also keeps the reads of fields[0]
            // below in range.
            ASSERT_GE(fields.size(), 3u) << where;
            EXPECT_LE(fields.size(), 6u) << where;
            // Going to the enum and back gives the same text only for an exact member name; an
            // unknown one becomes Untagged and differs.
            EXPECT_EQ(EnumUtility::GetName(EnumUtility::Parse<Tag>(fields[0])), fields[0]) << where << ": tag";
            EXPECT_TRUE(WorldData::IsZoneTag(EnumUtility::Parse<Tag>(fields[0]))) << where << ": zone tag";
            if (fields.size() > 4 && !fields[4].empty()) {
                EXPECT_EQ(EnumUtility::GetName(EnumUtility::Parse<AtlasImage>(fields[4])), fields[4]) << where << ": icon";
            }
            if (fields.size() > 3) {
                const std::string& d = fields[3];
                const size_t a = d.find("$("), b = d.find(")$");
                if (a != std::string::npos) {
                    // A missing ")$" has to stop the test, since b is used as a position below.
                    ASSERT_NE(b, std::string::npos) << where;
                    // Counting bars is enough, as n bars part n + 1 entries:
                    // "$(notfarmer|true)$Plain|Farmer" has one on each side of ")$".
                    const auto count = [](std::string_view s) { return std::count(s.begin(), s.end(), '|'); };
                    EXPECT_EQ(count(std::string_view(d).substr(a, b - a)), count(std::string_view(d).substr(b)))
                        << where << ": keys and values";
                }
            }
        }
    }
    // Done by hand, since this test has no ZoneTexts teardown to do it.
    EnumUtility::ResetErrorForTests();
}

// Every notice board that a development scene places has its help row in both languages, so that
// the board is offered wherever the development server's areas put one.
TEST(ZoneHelpShipped, EveryBoardOfTheDevelopmentScenesHasARowInBothLanguages)
{
    namespace fs = std::filesystem;
    // The development server's data is looked for beside the built-in resource folder, so the test
    // needs that folder layout on disk.
    const fs::path bundles = fs::path(engine::Resources::BuiltInRoot()).parent_path() / "devserver/data/bundles";
    std::set<std::string> boards;
    // A std::function and not an auto lambda, because the body calls itself by name to walk down
    // the children.
    const std::function<void(const engine::JsonValue&)> collect = [&](const engine::JsonValue& object) {
        const auto tag = object.find("tag");
        // The type is checked before the text is taken, so an object without a tag or with one of
        // another type is passed over, though its children are still visited.
        if (tag != object.end() && tag->is_string() && tag->get<std::string>().starts_with("Board")) {
            boards.insert(tag->get<std::string>());
        }
        if (const auto children = object.find("children"); children != object.end() && children->is_array()) {
            for (const engine::JsonValue& child : *children) {
                collect(child);
            }
        }
    };
    // Two levels are walked, bundle folder and file. Every entry under bundles must be a folder,
    // as the inner iterator throws on a plain file.
    for (const fs::directory_entry& bundle : fs::directory_iterator(bundles)) {
        for (const fs::directory_entry& file : fs::directory_iterator(bundle.path())) {
            if (!file.path().string().ends_with(".scene.json")) {
                continue;
            }
            std::ifstream in(file.path(), std::ios::binary);
            const std::optional<engine::JsonValue> scene =
                engine::Json::Parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
            ASSERT_TRUE(scene && scene->is_object()) << file.path();
            // A scene without "objects" counts as an empty one.
            for (const engine::JsonValue& object : scene->value("objects", engine::JsonValue::array())) {
                collect(object);
            }
        }
    }
    // With no boards the loops below would check nothing and pass, for instance after a change of
    // the tag prefix.
    ASSERT_FALSE(boards.empty()) << "the development scenes place boards";
    for (const char* file : {"Text/ZoneHelp_en", "Text/ZoneHelp_jp"}) {
        const std::optional<std::string> text = engine::Resources::LoadText(file);
        ASSERT_TRUE(text) << file;
        std::set<std::string> rows;
        std::istringstream lines(*text);
        for (std::string line; std::getline(lines, line);) {
            // The tag is the text before the first '^', or the whole line when there is none.
            rows.insert(line.substr(0, line.find('^')));
        }
        for (const std::string& board : boards) {
            // An expectation and not an assertion, so one run lists all the missing boards.
            EXPECT_TRUE(rows.contains(board)) << file << " has no row for " << board;
        }
    }
}

// Adds nothing to the field fixture; the registry tests get a suite of their own without the help
// table handling.
class ZoneKindsTest : public testing::FieldFixture {};

TEST_F(ZoneKindsTest, TagsSelectTheirKindAndFurnitureZonesLoseTheirCollider)
{
    const auto object = [](const char* tag) {
        engine::GameObject* o = engine::GameObject::Create(tag);
        o->SetTag(tag);
        return o;
    };
    engine::GameObject* exit = object("Exit1");
    // The cast proves that the tag picked the exit class and not the plain zone.
    auto* zoneExit = dynamic_cast<ZoneExit*>(ZoneKinds::Attach(*exit, Tag::Exit1));
    ASSERT_NE(zoneExit, nullptr);
    EXPECT_EQ(zoneExit->LinkAreaName(), AreaName::area_castlestreet) << "the first neighbour of area_port1";
    // Attaching again must hand back the same component, not add a second zone to the object.
    EXPECT_EQ(ZoneKinds::Attach(*exit, Tag::Exit1), zoneExit) << "an object keeps its zone";
    engine::GameObject* second = object("Exit2");
    // The number in the tag picks the neighbour: Exit1 leads to the first of area_port1, Exit2 to
    // the second.
    EXPECT_EQ(dynamic_cast<ZoneExit*>(ZoneKinds::Attach(*second, Tag::Exit2))->LinkAreaName(), AreaName::area_port2);

    engine::GameObject* shelf = object("InteriorWall");
    // The collider has to be there before the zone is attached, since attaching is what switches
    // it off.
    auto* collider = shelf->AddComponent<engine::BoxCollider>();
    ASSERT_NE(ZoneKinds::Attach(*shelf, Tag::InteriorWall), nullptr);
    EXPECT_FALSE(collider->Enabled());

    engine::GameObject* plant = object("Plant");
    Zone* zone = ZoneKinds::Attach(*plant, Tag::Plant);
    ASSERT_NE(zone, nullptr);
    // The type name shows that a plant gets the plain class and none of the derived ones.
    EXPECT_EQ(zone->TypeName(), "Zone");
    EXPECT_EQ(ZoneKinds::Attach(*object("NPC"), Tag::NPC), nullptr) << "no zone tag";

    // A kind name need not match its tag: the piano shares the chair's kind.
    EXPECT_EQ(ZoneKinds::KindName(Tag::Piano), "ZoneChair");
    EXPECT_EQ(ZoneKinds::KindName(Tag::Plant), "Zone");
    // Exits and interior zones have to stay out of this list; a count of 0 confirms that for both
    // names.
    const std::vector<std::string_view> base = ZoneKinds::KindsAttachedAsBase();
    EXPECT_EQ(std::count(base.begin(), base.end(), "ZoneExit"), 0);
    EXPECT_EQ(std::count(base.begin(), base.end(), "ZoneInterior"), 0);
}

} // namespace
} // namespace kingdom::zone_help_test
