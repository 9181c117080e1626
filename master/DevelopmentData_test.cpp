// The development world and the built-in tables agree: every costume the costume table can dress a citizen in has its master row and bundles; every item, shop, quest, scene and place that a built-in table, a development scene or a development shop names resolves; every dungeon a new player may set off for has its scene and a walkable way there; every picture and sound the tables name is a bundle; and every pass, boost and crafting material is on sale.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/util/DateTime.h"
#include "core/util/EnumUtility.h"
#include "devserver/AssetRoutes.h"
#include "devserver/MasterRoutes.h"
#include "economy/ItemLabel.h"
#include "economy/ShopData.h"
#include "field/actors/Human.h"
#include "master/MasterDungeon.h"
#include "master/MasterItem.h"
#include "master/MasterItemFusion.h"
#include "master/MasterShop.h"
#include "people/citizen/HumanData.h"
#include "people/looks/AppearanceData.h"
#include "platform/engine/Resources.h"
#include "ui/screens/battle_events/contests/PvpPreparePanel.h"
#include "ui/screens/items_shops/items/DungeonBoostItemListPanel.h"
#include "ui/screens/life_town/gacha/GachaList.h"
#include "world/areas/AreaData.h"
#include "world/areas/LinkAreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom::development_data_test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The bytes come back unconverted. A path that cannot be opened yields an empty string, not an
// error: ReadJson then reports it, since empty text is no JSON, while a caller that splits the
// text into lines gets no lines at all.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Parsing runs with exceptions off, so malformed text gives a discarded value and a recorded
// failure naming the path. The check is an EXPECT because an ASSERT cannot be used in a function
// that returns a value. The walkers Leaves and Values find nothing in a discarded value, but
// value() on it throws, which ends the test that called.
Json ReadJson(const fs::path& path)
{
    Json json = Json::parse(ReadAll(path), nullptr, false);
    EXPECT_FALSE(json.is_discarded()) << path << " is no JSON";
    return json;
}

fs::path BuiltIn(const std::string& name) { return fs::path(engine::Resources::BuiltInRoot()) / "Text" / name; }

// The rows of a development master table by their id field.
std::map<std::string, Json> MasterRows(const std::string& table, const std::string& idField)
{
    // Rows are keyed by the id as text, so "10" sorts before "9" and the order of the file is
    // lost; a test that needs the first row of the file must read the table itself. Of two rows
    // with one id the first is kept, and a row without the field lands under the empty key. An id
    // that is present must be a JSON string, or value() throws.
    std::map<std::string, Json> rows;
    for (const Json& row : ReadJson(devserver::SampleMasterFolder() / table).value("rows", Json::array())) {
        rows.emplace(row.value(idField, std::string()), row);
    }
    return rows;
}

// The empty name is refused first because joining it to the bundle folder gives the folder itself,
// which would pass as a directory. This asks only for the folder; IsBundleOf also asks for the
// asset file in it.
bool IsBundle(const std::string& name) { return !name.empty() && fs::is_directory(devserver::DevBundleSource() / name); }

// Every text value under the tree, with the path of keys leading to it.
void Leaves(const Json& tree, const std::string& path, const std::function<void(const std::string&, const std::string&)>& visit)
{
    // The tree {"a": {"b": "x"}} gives one visit, with the path "/a/b" and the value "x". Arrays,
    // numbers and booleans are passed over, so a name kept inside an array is not seen here;
    // Values does enter arrays.
    if (tree.is_object()) {
        for (const auto& [key, value] : tree.items()) {
            Leaves(value, path + "/" + key, visit);
        }
    } else if (tree.is_string()) {
        visit(path, tree.get<std::string>());
    }
}

// The values of one key anywhere in the tree.
void Values(const Json& tree, const std::string& key, const std::function<void(const std::string&)>& visit)
{
    // The search does not stop at a match: a value under the key that is itself an object or array
    // is not visited but is still searched. With the key "item", {"item": {"item": "x"}} visits
    // "x" once. A text value ends the descent, so it cannot be visited twice.
    if (tree.is_object()) {
        for (const auto& [k, value] : tree.items()) {
            if (k == key && value.is_string()) {
                visit(value.get<std::string>());
            }
            Values(value, key, visit);
        }
    } else if (tree.is_array()) {
        for (const Json& value : tree) {
            Values(value, key, visit);
        }
    }
}

// Empty parts are dropped, so "a,,b" gives "a" and "b", and an empty text gives an empty list;
// callers may not count on a first element. Parts are not trimmed: a blank after a comma stays in
// the name and would make its lookup fail.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);) {
        if (!part.empty()) {
            parts.push_back(part);
        }
    }
    return parts;
}

// A development bundle of that name whose asset has that file ending (".scene.json", ".png",
// ".sound.json").
bool IsBundleOf(const std::string& name, const std::string& ending)
{
    // The asset carries the name of its folder: "x" with the ending ".png" stands for the file
    // x/x.png under the bundle source. An empty name means that a table or a place gave none, and
    // it counts as no bundle.
    return !name.empty() && fs::is_regular_file(devserver::DevBundleSource() / name / (name + ending));
}

// The tags of the objects of a development scene, at any depth.
std::set<std::string> SceneTags(const std::string& scene)
{
    // The walk follows just the keys "objects" and "children", so a tag kept under another key is
    // not collected. The visitor is a named std::function because a lambda has no name of its own
    // by which to call itself. A caller should know that the scene file exists, or ReadJson adds a
    // second failure for the same cause.
    std::set<std::string> tags;
    std::function<void(const Json&)> visit = [&](const Json& o) {
        if (o.is_array()) {
            for (const Json& child : o) {
                visit(child);
            }
        } else if (o.is_object()) {
            if (o.contains("tag") && o["tag"].is_string()) {
                tags.insert(o["tag"].get<std::string>());
            }
            for (const char* key : {"objects", "children"}) {
                if (o.contains(key)) {
                    visit(o[key]);
                }
            }
        }
    };
    visit(ReadJson(devserver::DevBundleSource() / scene / (scene + ".scene.json")));
    return tags;
}

// The id a development master row goes by, for the messages.
std::string RowId(const Json& row)
{
    // The tables name their id column differently, so the keys are tried in turn and the first
    // that holds text wins. The result goes into messages, never into a lookup, so "?" for a row
    // without such a key is harmless to the checks.
    for (const char* key : {"id", "item_id", "quest_id"}) {
        if (row.contains(key) && row[key].is_string()) {
            return row[key].get<std::string>();
        }
    }
    return "?";
}

// Leaves walks the built-in costume table, and each distinct text value in it is taken as a
// costume id. The id must have a master row, and that row's model and texture must be bundle
// folders.
TEST(DevelopmentDataTest, EveryCostumeTheCostumeTableDressesACitizenInHasItsRowAndBundles)
{
    const std::map<std::string, Json> costumes = MasterRows("master_costume.json", "id");
    const std::string table = "devserver/data/master/master_costume.json";
    std::set<std::string> seen;
    Leaves(ReadJson(BuiltIn("CostumeData.txt")), "", [&](const std::string& where, const std::string& id) {
        // The id is marked as seen before it is looked up, so a costume used in many places of the
        // table is checked once, and a failure names the first place that uses it.
        if (!seen.insert(id).second) {
            return;
        }
        const auto row = costumes.find(id);
        if (row == costumes.end()) {
            ADD_FAILURE() << table << " has no row for costume " << id << " (resources/Text/CostumeData.txt" << where << ")";
            return;
        }
        // A row without the field gives an empty name, which IsBundle refuses, so an absent model
        // or texture fails in the same way as a wrong one.
        const std::string model = row->second.value("model_name", std::string());
        const std::string texture = row->second.value("texture_name", std::string());
        EXPECT_TRUE(IsBundle(model)) << table << ": costume " << id << " names the model \"" << model
                                     << "\", which devserver/data/bundles does not hold";
        EXPECT_TRUE(IsBundle(texture)) << table << ": costume " << id << " names the texture \"" << texture
                                       << "\", which devserver/data/bundles does not hold";
        // A citizen's body texture is chosen by skin colour ("<texture>_1" ...).
        if (row->second.value("target", std::string()) != "Imu") {
            // The shades count from 1 up to and including CountSkinColor: a texture "t" needs the
            // bundles "t_1", "t_2" and so on, besides "t" itself, which was checked above. Raising
            // the number of skin colours therefore calls for one more bundle for each such
            // costume.
            for (int32_t skin = 1; skin <= AppearanceData::CountSkinColor; ++skin) {
                const std::string shade = texture + "_" + std::to_string(skin);
                EXPECT_TRUE(IsBundle(shade)) << table << ": costume " << id << " needs the texture bundle \"" << shade
                                             << "\" for skin colour " << skin;
            }
        }
    });
    // The checks sit in a callback, so a table that is empty or has changed its shape would run
    // none of them and pass. This floor on distinct costumes makes that case fail.
    EXPECT_GT(seen.size(), 50u);
}

// The lookup tables and the two predicates are built first, then the built-in texts, the shop rows
// and the scene files are run against them. The failures are EXPECTs, so one run lists the broken
// names together instead of stopping at the first.
TEST(DevelopmentDataTest, EveryItemShopQuestSceneAndPlaceThatATableASceneOrAShopNamesResolves)
{
    const std::map<std::string, Json> items = MasterRows("master_item.json", "item_id");
    const std::map<std::string, Json> weapons = MasterRows("master_weapon.json", "id");
    const std::map<std::string, Json> skills = MasterRows("master_skill.json", "id");
    const std::map<std::string, Json> quests = MasterRows("master_quest.json", "quest_id");
    const Json areas = ReadJson(BuiltIn("AreaData_en.txt"));
    const auto isPlace = [&](const std::string& area) { return areas.contains(area); };
    // Only the part before the first comma names the item. Label2Value turns it into a number, and
    // the number goes back to text because the item rows are keyed by text. The label must hold at
    // least one non-empty part, since front() needs an element; the visit of the "item" values
    // tests for the empty label before it calls this.
    const auto isItem = [&](const std::string& label) {
        return items.contains(std::to_string(ItemLabel::Label2Value(Split(label, ',').front())));
    };

    // Places the built-in tables name.
    for (const std::string& line : Split(ReadAll(BuiltIn("LinkArea.txt")), '\n')) {
        // Comment lines and lines without an equals sign name no places. The second test also
        // keeps find() from returning npos in the cuts below.
        if (line.starts_with("#") || line.find('=') == std::string::npos) {
            continue;
        }
        // Both sides of the line are places. The line "a=b,c" gives "b" and "c" from the right
        // side, and "a" is added from the left, so a link from an unknown place fails as well as a
        // link to one.
        std::vector<std::string> names = Split(line.substr(line.find('=') + 1), ',');
        names.push_back(line.substr(0, line.find('=')));
        for (const std::string& area : names) {
            EXPECT_TRUE(isPlace(area)) << "resources/Text/LinkArea.txt names the place " << area
                                       << ", which resources/Text/AreaData_en.txt lacks";
        }
    }
    // In these two files any text value, however deep, is a comma-separated list of places, so no
    // key has to be known. The path from Leaves starts with a slash and so reads on from the file
    // name in the message.
    for (const char* file : {"DateArea.txt", "DungeonList.txt"}) {
        Leaves(ReadJson(BuiltIn(file)), "", [&](const std::string& where, const std::string& list) {
            for (const std::string& area : Split(list, ',')) {
                EXPECT_TRUE(isPlace(area)) << "resources/Text/" << file << where << " names the place " << area
                                           << ", which resources/Text/AreaData_en.txt lacks";
            }
        });
    }
    Values(ReadJson(BuiltIn("FarmData.txt")), "area", [&](const std::string& area) {
        EXPECT_TRUE(isPlace(area)) << "resources/Text/FarmData.txt names the place " << area
                                   << ", which resources/Text/AreaData_en.txt lacks";
    });

    // Items and quests the built-in tables name.
    Values(ReadJson(BuiltIn("AutoFarm.txt")), "seed", [&](const std::string& seed) {
        EXPECT_TRUE(isItem(seed)) << "resources/Text/AutoFarm.txt sows the item " << seed
                                  << ", which devserver/data/master/master_item.json lacks";
    });
    for (const char* file : {"ThinkData.txt", "LessonData_en.txt"}) {
        Values(ReadJson(BuiltIn(file)), "item", [&](const std::string& label) {
            // An empty label stands for no item and is allowed. It must be tested first, because
            // isItem takes the first part of the label and an empty one has none.
            EXPECT_TRUE(label.empty() || isItem(label)) << "resources/Text/" << file << " names the item " << label
                                                         << ", which devserver/data/master/master_item.json lacks";
        });
    }
    // This table is kept in a variable because it serves twice: here for the quests it waits for,
    // and in the scene walk below, where its keys are the names of the map parts.
    const Json mapParts = ReadJson(BuiltIn("MapPartsData.txt"));
    Values(mapParts, "finished_quest_id", [&](const std::string& quest) {
        EXPECT_TRUE(quests.contains(quest)) << "resources/Text/MapPartsData.txt waits for the quest " << quest
                                            << ", which devserver/data/master/master_quest.json lacks";
    });

    // What the development shops sell.
    std::set<uint32_t> shops;
    for (const Json& row : ReadJson(devserver::SampleMasterFolder() / "master_shop.json").value("rows", Json::array())) {
        const std::string id = row.value("id", std::string());
        const std::string type = row.value("article_type", std::string());
        const std::string article = row.value("article_id", std::string());
        // A shop counts as stocked as soon as one row names it, whether or not that row's article
        // resolves, so a bad article is reported once and not again for the shops in the scenes.
        // The default is "0" because stoul throws on text without a number.
        shops.insert(static_cast<uint32_t>(std::stoul(row.value("shop_no", std::string("0")))));
        // The article type chooses the table to search, held by pointer so that the rows are not
        // copied. A type that is not listed, such as Money, has no master row to find and is
        // passed over.
        const std::map<std::string, const std::map<std::string, Json>*> tables{
            {"Item", &items}, {"Weapon", &weapons}, {"Skill", &skills}};
        if (const auto table = tables.find(type); table != tables.end()) {
            EXPECT_TRUE(table->second->contains(article)) << "devserver/data/master/master_shop.json: row " << id << " sells "
                                                          << type << " " << article << ", which has no master row";
        }
    }
    // Shop 6 is not judged by the shop table. It counts as stocked when some login bonus row has
    // the type "Offline", and this flag carries that answer to the test of the shop tags below.
    bool caravans = false;
    for (const Json& row : ReadJson(devserver::SampleMasterFolder() / "master_loginbonus.json").value("rows", Json::array())) {
        caravans = caravans || row.value("type", std::string()) == "Offline";
    }

    // The development scenes: each the scene of a place, their places tagged by known tags, their
    // shops stocked and their map parts described.
    std::set<std::string> scenesOfPlaces;
    // Several places may share one scene, hence a set. It answers the opposite question to the
    // dungeon test: here each scene file must belong to a place, there a place must have its scene
    // file.
    for (const auto& [area, row] : areas.items()) {
        scenesOfPlaces.insert(row.value("scene", std::string()));
    }
    std::set<std::string> tags;
    // The known tags come from the names of the enum itself, so a tag added to WorldData::Tag is
    // accepted here without a change to this test.
    for (const EnumItem& tag : EnumUtility::Items<WorldData::Tag>()) {
        tags.emplace(tag.name);
    }
    size_t scenes = 0;
    // The search goes through all depths of the bundle source and picks files by their ending, so
    // a new scene is checked without being listed anywhere.
    for (const auto& entry : fs::recursive_directory_iterator(devserver::DevBundleSource())) {
        const std::string file = entry.path().filename().string();
        if (!file.ends_with(".scene.json")) {
            continue;
        }
        ++scenes;
        // Cutting the ending off leaves the scene's name: "x.scene.json" gives "x", the form in
        // which a place's "scene" field is written.
        const std::string scene = file.substr(0, file.size() - std::string(".scene.json").size());
        const std::string where = "devserver/data/bundles/" + scene + "/" + file;
        EXPECT_TRUE(scenesOfPlaces.contains(scene)) << where << ": no place of resources/Text/AreaData_en.txt has the scene "
                                                    << scene;
        // This walk is wider than the one in SceneTags: it enters any object or array under an
        // object, whatever its key, so a wrong tag is found even where SceneTags would not look
        // for it.
        std::function<void(const Json&)> visit = [&](const Json& o) {
            if (o.is_array()) {
                for (const Json& child : o) {
                    visit(child);
                }
                return;
            }
            if (!o.is_object()) {
                return;
            }
            const std::string name = o.value("name", std::string());
            if (o.contains("tag") && o["tag"].is_string()) {
                const std::string tag = o["tag"].get<std::string>();
                EXPECT_TRUE(tags.contains(tag)) << where << ": the object " << name << " has the tag " << tag
                                                << ", which is no zone tag of the game";
                // Only "Shop" followed by a digit is a numbered shop: "Shop12" has '1' at index 4,
                // and the text from there on reads as 12. The size is tested before tag[4] is
                // read, and the digit test also keeps stoul from throwing on a tag that goes on
                // with letters. The cast is needed because isdigit is undefined for negative char
                // values.
                if (tag.starts_with("Shop") && tag.size() > 4 && std::isdigit(static_cast<unsigned char>(tag[4]))) {
                    const uint32_t shop = static_cast<uint32_t>(std::stoul(tag.substr(4)));
                    EXPECT_TRUE(shop == 6 ? caravans : shops.contains(shop))
                        << where << ": the object " << name << " opens shop " << shop
                        << ", which devserver/data/master/master_shop.json stocks with nothing";
                }
                if (tag == "MapParts") {
                    // A map part is tied to its description by the object's name alone, so
                    // renaming the object in the scene means renaming its key in the table too.
                    EXPECT_TRUE(mapParts.contains(name)) << where << ": the map part " << name
                                                         << " has no entry in resources/Text/MapPartsData.txt";
                }
            }
            for (const auto& [key, value] : o.items()) {
                if (value.is_structured()) {
                    visit(value);
                }
            }
        };
        visit(ReadJson(entry.path()));
    }
    // A wrong bundle folder or a changed file ending would leave the loop with nothing to check;
    // the floor turns that into a failure.
    EXPECT_GT(scenes, 10u);
}

// Every dungeon row whose Go a new player is shown (open now, a licence a newly arrived adult
// traveller holds, no premium tower) has the scene of its area and of its stages, and a way from
// the port where a new game starts: every area on a shortest way by the link table has a scene, and
// each scene has the exit zone toward the next area of the way.
TEST(DevelopmentDataTest, EveryDungeonANewPlayerMaySetOffForHasItsScenesAndAWalkableWayFromThePort)
{
    constexpr AreaName start = AreaName::area_port1;
    const std::string table = "devserver/data/master/master_dungeon.json";
    const Json areas = ReadJson(BuiltIn("AreaData_en.txt"));
    // An area that is not in the table and an area without a scene both give an empty string,
    // which IsBundleOf refuses, so the two end in the same failure.
    const auto sceneOf = [&](AreaName area) {
        const std::string name(EnumUtility::GetName(area));
        return areas.contains(name) ? areas[name].value("scene", std::string()) : std::string();
    };
    // Split has already dropped the blank lines, and the comment lines are taken out here, so
    // Build receives link lines only.
    std::vector<std::string> lines;
    for (const std::string& line : Split(ReadAll(BuiltIn("LinkArea.txt")), '\n')) {
        if (!line.starts_with("#")) {
            lines.push_back(line);
        }
    }
    const LinkAreaData::Registry routes = LinkAreaData::Build(lines);
    // Counts the links on a shortest way: 0 from an area to itself, and -1 when the table has no
    // router for the starting area. The callers take any negative number as no way, and must test
    // for it before adding two distances, or a -1 would shorten the sum.
    const auto hops = [&](AreaName from, AreaName to) {
        const auto router = routes.find(from);
        return from == to ? 0 : router == routes.end() ? -1 : router->second.Distance(to);
    };
    // The scenes are grouped by the dungeon id as text, and the set drops repeats, so a scene
    // shared by many stages of a dungeon is checked once for it. A stage without a scene name adds
    // an empty one, which then fails as a scene that is not there.
    std::map<std::string, std::set<std::string>> stageScenes;
    for (const Json& stage : ReadJson(devserver::SampleMasterFolder() / "master_dungeon_stage.json").value("rows", Json::array())) {
        stageScenes[stage.value("dungeon_id", std::string())].insert(stage.value("scene_name", std::string()));
    }
    AreaData::LicenseHolder newcomer;
    newcomer.isPlayer = true;
    newcomer.isAdult = true;
    newcomer.isTraveler = true;
    // Taken once, so that all rows are judged against the same moment. The dates below are
    // compared as text, which follows the order of time only while the table writes them in the
    // format that ToString() gives.
    const std::string now = DateTime::Now().ToString();

    size_t open = 0;
    for (const Json& row : ReadJson(devserver::SampleMasterFolder() / "master_dungeon.json").value("rows", Json::array())) {
        const std::optional<MasterDungeon> dungeon = MasterDungeon::FromJson(row);
        ASSERT_TRUE(dungeon) << table << ": row " << RowId(row) << " does not read";
        // The end is exclusive: a row is open from its first date up to, but not at, its last. A
        // row that lacks either date counts as open, whatever the other says.
        const bool inDates = dungeon->BegDate().empty() || dungeon->EndDate().empty() ||
                             (dungeon->BegDate() <= now && now < dungeon->EndDate());
        const AreaName area = dungeon->Area();
        // Rows that a new player cannot start are left out without a failure: those closed today,
        // those with no first stage, the premium areas, and those whose licence the newcomer built
        // above does not hold.
        if (!inDates || dungeon->FirstStageId() == 0 || AreaData::IsPremiumArea(area) ||
            !AreaData::TestLicenseClass(dungeon->License(), newcomer)) {
            continue;
        }
        ++open;
        const std::string what = table + ": row " + std::to_string(dungeon->Id()) + " (" + dungeon->Name() + ", " +
                                 std::string(EnumUtility::GetName(area)) + "), open to a new player";
        EXPECT_TRUE(IsBundleOf(sceneOf(area), ".scene.json"))
            << what << ", has no scene \"" << sceneOf(area) << "\" in devserver/data/bundles";
        for (const std::string& scene : stageScenes[std::to_string(dungeon->Id())]) {
            EXPECT_TRUE(IsBundleOf(scene, ".scene.json"))
                << what << ": its stages play in the scene \"" << scene << "\", which devserver/data/bundles lacks";
        }
        // This length is the yardstick for the rest of the loop: an area lies on a shortest way
        // exactly when its distance from the start and its distance to the goal add up to it.
        // Without a way there is nothing to measure, so the row is reported and left.
        const int32_t total = hops(start, area);
        if (total < 0) {
            ADD_FAILURE() << what << ", cannot be reached from " << EnumUtility::GetName(start)
                          << " by the links of resources/Text/LinkArea.txt";
            continue;
        }
        for (const auto& [at, router] : routes) {
            const int32_t before = hops(start, at);
            // With a total of 3, an area 1 link from the port and 2 from the goal is on a shortest
            // way; one that is 2 from both makes 4 and is skipped. The goal itself is skipped
            // because its scene was checked above and no exit is needed beyond it.
            if (at == area || before < 0 || hops(at, area) < 0 || before + hops(at, area) != total) {
                continue;
            }
            const std::string scene = sceneOf(at);
            if (!IsBundleOf(scene, ".scene.json")) {
                ADD_FAILURE() << what << ": " << EnumUtility::GetName(at) << " on the way there has no scene \"" << scene
                              << "\" in devserver/data/bundles";
                // Without the scene file there are no tags to read, so going on would only add
                // failures with the same cause.
                continue;
            }
            const std::set<std::string> tags = SceneTags(scene);
            // The position in Adjoin() decides the exit: the neighbour at index 0 needs the zone
            // "Exit1", the one at index 1 "Exit2". Reordering the neighbours therefore changes
            // which exit each scene must have.
            for (size_t n = 0; n < router.Adjoin().size(); ++n) {
                const AreaName next = router.Adjoin()[n];
                // The neighbour must be one link further from the port and still on a shortest
                // way. With a total of 3 and an area at 1, it must be 2 from the port and 1 from
                // the goal. Where several shortest ways exist, the exits of all of them are asked
                // for.
                if (hops(start, next) == before + 1 && hops(next, area) >= 0 && before + 1 + hops(next, area) == total) {
                    EXPECT_TRUE(tags.contains("Exit" + std::to_string(n + 1)))
                        << what << ": the scene " << scene << " has no exit zone Exit" << n + 1 << " toward "
                        << EnumUtility::GetName(next);
                }
            }
        }
    }
    // Rows are left out by date and licence, so the table could pass with none checked; at least
    // six must have been open to the newcomer. As the dates are compared with today, this count
    // can change without a change to the data.
    EXPECT_GT(open, 5u);
}

// Every picture and sound a development master row or a built-in text names is a development
// bundle holding a picture or a sound.
TEST(DevelopmentDataTest, EveryPictureAndSoundTheDevelopmentTablesAndTheTextsNameIsABundle)
{
    const std::string picture = ".png";
    const std::string sound = ".sound.json";
    // One line of the list below: a master table, its fields that hold names, the text to put
    // before each value, and the file ending that the bundle must have. A new table or field is
    // covered by adding it to the list; the loop needs no change.
    struct Named {
        std::string table;
        std::vector<std::string> fields;
        // Empty where the field holds the whole bundle name. The gacha banners are stored without
        // their common header, so it is put back before the lookup.
        std::string prefix;
        std::string ending;
    };
    const std::vector<Named> masters{
        {"master_item.json", {"picture"}, "", picture},
        {"master_weapon.json", {"icon"}, "", picture},
        {"master_skill.json", {"icon", "event_icon"}, "", picture},
        {"master_fish.json", {"picture"}, "", picture},
        {"master_limited_event.json", {"banner", "banner2"}, "", picture},
        {"events/arena.json", {"banner", "banner2"}, "", picture},
        {"master_notice.json", {"banner"}, "", picture},
        {"master_guide.json", {"image"}, "", picture},
        {"master_gacha.json", {"banner"}, std::string(GachaList::bannerHeaderStr), picture},
        {"master_effect.json", {"se"}, "", sound},
        {"master_food.json", {"se"}, "", sound},
        {"master_dungeon_stage.json", {"bgm_default", "bgm_battle", "bgm_boss_battle"}, "", sound},
    };
    std::set<std::string> reported;
    const auto check = [&](const std::string& where, const std::string& name, const std::string& ending) {
        // The name is recorded only after the bundle was found wanting, because && stops at the
        // first false. A missing picture used by many rows is thus reported once, at the first row
        // that names it.
        if (!IsBundleOf(name, ending) && reported.insert(name).second) {
            ADD_FAILURE() << where << " names the " << (ending == picture ? "picture" : "sound") << " \"" << name
                          << "\", which devserver/data/bundles does not hold as a " << ending << " bundle";
        }
    };
    size_t names = 0;
    for (const Named& named : masters) {
        for (const Json& row : ReadJson(devserver::SampleMasterFolder() / named.table).value("rows", Json::array())) {
            for (const std::string& field : named.fields) {
                // An empty or absent field means that the row has no picture or sound. It is
                // neither checked nor counted.
                if (const std::string value = row.value(field, std::string()); !value.empty()) {
                    ++names;
                    check("devserver/data/master/" + named.table + ": row " + RowId(row) + " (" + field + ")",
                          named.prefix + value, named.ending);
                }
            }
        }
    }
    // The areas are kept in a named variable because items() refers to the object it was called
    // on; a temporary would be gone before the loop ran.
    const Json areas = ReadJson(BuiltIn("AreaData_en.txt"));
    for (const auto& [area, row] : areas.items()) {
        for (const char* field : {"bgm", "bgm_night"}) {
            if (const std::string value = row.value(field, std::string()); !value.empty()) {
                ++names;
                check("resources/Text/AreaData_en.txt: " + area + " (" + field + ")", value, sound);
            }
        }
    }
    Values(ReadJson(BuiltIn("AmbientData.txt")), "name", [&](const std::string& value) {
        ++names;
        check("resources/Text/AmbientData.txt", value, sound);
    });
    Values(ReadJson(BuiltIn("AchievementData_en.txt")), "icon", [&](const std::string& value) {
        ++names;
        check("resources/Text/AchievementData_en.txt", value, picture);
    });
    // Counts the names looked up, repeats included, not the distinct bundles. It fails when a
    // renamed field or an emptied table would leave too little to check.
    EXPECT_GT(names, 200u);
}

// What a screen sends the player to buy is on sale: the arena preparation's pass and boosts in its
// ticket shop, every boost the dungeon's boost list can show in the list's shop, the rewind item in
// the shop a lost fight's rewind question opens, and every material of a recipe in some shop, each
// for the currency its kind of shop takes.
TEST(DevelopmentDataTest, EveryPassBoostRewindItemAndCraftingMaterialIsSoldForItsShopsCurrency)
{
    const std::map<std::string, Json> items = MasterRows("master_item.json", "item_id");
    // Used for the messages only, so an id without a row gives a plain remark instead of a failure
    // of its own.
    const auto itemName = [&](uint32_t id) {
        const auto row = items.find(std::to_string(id));
        return row == items.end() ? std::string("no master row") : row->second.value("name", std::string());
    };
    std::vector<MasterShop> shop;
    for (const Json& row : ReadJson(devserver::SampleMasterFolder() / "master_shop.json").value("rows", Json::array())) {
        std::optional<MasterShop> read = MasterShop::FromJson(row);
        // An ASSERT, because the next line takes the value out of the optional and the checks
        // below need the full list of offers.
        ASSERT_TRUE(read) << "devserver/data/master/master_shop.json: row " << RowId(row) << " does not read";
        shop.push_back(*read);
    }
    // Gold buys in the town's shops, gems or an advert in the gem shops, and the trade shops take
    // materials only: a row of another currency is never offered.
    const auto offered = [](const MasterShop& row) {
        const CurrencyUnit currency = row.Currency();
        // The kind of shop is settled in order: a normal shop must ask Gold, a charges shop Gem or
        // Ad, and any shop that is neither must ask None. A Gem row in a normal shop is thus
        // treated as not on sale.
        return ShopData::IsNormalShop(row.ShopNo())    ? currency == CurrencyUnit::Gold
               : ShopData::IsChargesShop(row.ShopNo()) ? currency == CurrencyUnit::Gem || currency == CurrencyUnit::Ad
                                                       : currency == CurrencyUnit::None;
    };
    // A sale counts only if the player can make it without further conditions: the right shop, an
    // item row and not a weapon or skill with the same number, a currency that the shop takes, and
    // no licence.
    const auto sells = [&](uint32_t shopNo, uint32_t item) {
        return std::any_of(shop.begin(), shop.end(), [&](const MasterShop& row) {
            return row.ShopNo() == shopNo && row.IsItem() && row.ArticleId() == item && offered(row) &&
                   row.License() == ShopLicense::None;
        });
    };

    for (const uint32_t pass : {PvpPreparePanel::TicketItemId, PvpPreparePanel::PreferentialItemId,
                                PvpPreparePanel::ComplimentaryItemId}) {
        EXPECT_TRUE(sells(PvpPreparePanel::TicketShopId, pass))
            << "devserver/data/master/master_shop.json: the arena's ticket shop " << PvpPreparePanel::TicketShopId
            << " does not sell item " << pass << " (" << itemName(pass) << "), which the arena's preparation asks for";
    }
    size_t boosts = 0;
    for (const auto& [id, row] : items) {
        const std::optional<MasterItem> item = MasterItem::FromJson(row);
        // Regenerate items pass IsDungeonBoost() but are not asked for in this shop. Rows that do
        // not read are skipped without a failure here.
        if (item && item->IsDungeonBoost() && item->Type() != ItemType::Regenerate) {
            ++boosts;
            EXPECT_TRUE(sells(DungeonBoostItemListPanel::BoostShopId, item->Id()))
                << "devserver/data/master/master_shop.json: the dungeon boost list's shop "
                << DungeonBoostItemListPanel::BoostShopId << " does not sell the boost " << id << " (" << itemName(item->Id()) << ")";
        }
    }
    EXPECT_GT(boosts, 0u);
    // The rewind question offers the first item row of its type, and its Shop opens the rewind shop.
    uint32_t rewindId = 0;
    // The table is read again in the order of the file, because the first rewind row is wanted.
    // The map above is sorted by the id as text, where "10" comes before "9", and could give
    // another one.
    for (const Json& row : ReadJson(devserver::SampleMasterFolder() / "master_item.json").value("rows", Json::array())) {
        if (const std::optional<MasterItem> item = MasterItem::FromJson(row); item && item->Type() == ItemType::Rewind) {
            rewindId = item->Id();
            break;
        }
    }
    // 0 marks that no rewind item was found. The test stops here because the next check would
    // otherwise look for a sale of item 0.
    ASSERT_NE(rewindId, 0u) << "devserver/data/master/master_item.json has no rewind item, so a lost dungeon fight asks nothing";
    EXPECT_TRUE(sells(ShopData::RewindChargesShopId, rewindId))
        << "devserver/data/master/master_shop.json: the rewind shop " << ShopData::RewindChargesShopId
        << " does not sell the rewind item " << rewindId << " (" << itemName(rewindId) << ")";

    size_t recipes = 0;
    for (const Json& row : ReadJson(devserver::SampleMasterFolder() / "master_item_fusion.json").value("rows", Json::array())) {
        const std::optional<MasterItemFusion> recipe = MasterItemFusion::FromJson(row);
        ASSERT_TRUE(recipe) << "devserver/data/master/master_item_fusion.json: row " << RowId(row) << " does not read";
        ++recipes;
        // Pairs each material with its own count, so that both slots of the recipe go through the
        // same check.
        for (const auto& [material, count] : {std::pair{recipe->MaterialItemId_1(), recipe->MaterialNum_1()},
                                              std::pair{recipe->MaterialItemId_2(), recipe->MaterialNum_2()}}) {
            // A slot with no item or a count of 0 asks for nothing, so a recipe with one material
            // is valid.
            if (material == 0 || count == 0) {
                continue;
            }
            // On sale whenever the recipe is listed: from the recipe's country level on, all year or
            // in the recipe's own season.
            const bool onSale = std::any_of(shop.begin(), shop.end(), [&](const MasterShop& offer) {
                // A shop that is neither normal nor charges is no source here, although offered()
                // could accept its row. The offer must open no later than the recipe: for a recipe
                // of country level 5, an offer from level 3 counts and one from level 7 does not.
                // A recipe of one season accepts an all-year offer or one of that season; an
                // all-year recipe needs an all-year offer.
                return (ShopData::IsNormalShop(offer.ShopNo()) || ShopData::IsChargesShop(offer.ShopNo())) &&
                       offer.IsItem() && offer.ArticleId() == material && offered(offer) &&
                       offer.License() == ShopLicense::None && offer.CountryLevel() <= recipe->CountryLevel() &&
                       (offer.Season() == GameDate::Season::None || offer.Season() == recipe->Season());
            });
            EXPECT_TRUE(onSale) << "devserver/data/master/master_item_fusion.json: recipe " << recipe->Id() << " needs item "
                                << material << " (" << itemName(material)
                                << "), which no shop of devserver/data/master/master_shop.json sells for its currency";
        }
    }
    EXPECT_GT(recipes, 3u);
}

// Every item a rule of the game gives, offers, sells, uses or shows by its id, and every item another
// shipped table names (shops, rewards, lotteries, recipes, login bonuses, quests, mails, gachas),
// has its row in the item table with a name and a description, so that no screen shows an item
// without them. The ids the rules only compare against (what a citizen holds, a range's bounds, ids
// no rule hands out) stay without a row and are listed with why.
TEST(DevelopmentDataTest, EveryItemTheRulesOrTheTablesPutBeforeAPlayerHasANamedRow)
{
    const std::map<std::string, Json> items = MasterRows("master_item.json", "item_id");
    // These ids are excused only when the label list names them. If a table or one of the lists
    // below names the same id, it is still checked, so an entry here cannot hide an item that a
    // shop sells. The reasons are for the reader and are not printed.
    std::map<uint32_t, const char*> withoutRow{
        {ItemLabel::FishSmall, "the fishing competition weighs it"},
        {ItemLabel::FishRoe, "the fishing competition weighs it"},
        {ItemLabel::GarbGlass, "no rule names it"},
        {ItemLabel::SariaFlower, "no rule names it"},
        {ItemLabel::Dada, "a gathered item counts for an achievement when it is this one"},
        {ItemLabel::MudDumpling, "a talk asks whether the speaker holds it"},
        {ItemLabel::KeoriSpecial, "a knight delivers when he holds it"},
        {ItemLabel::Metal2, "the blast furnace takes it in"},
        {ItemLabel::Metal4, "inside the bag's range of metals"},
        {ItemLabel::Metal5, "inside the bag's range of metals"},
        {ItemLabel::Metal6, "inside the bag's range of metals"},
        {ItemLabel::Metal7, "inside the bag's range of metals"},
        {ItemLabel::Metal8, "the end of the bag's range of metals"},
        {ItemLabel::LadaMilkNormal, "inside the bag's range of milks"},
        {ItemLabel::LadaMilkGood, "inside the bag's range of milks"},
        {ItemLabel::LadaMilkSpecial, "the end of the bag's range of milks"},
        {ItemLabel::Cheese1, "the cheese cellar takes it in"},
        {ItemLabel::Cheese2, "the cheese cellar takes it in"},
        {ItemLabel::GardenFlowerB, "no rule names it"},
        {ItemLabel::GardenFlowerC, "no rule names it"},
        {ItemLabel::GardenFlowerD, "no rule names it"},
        {ItemLabel::Milk, "no rule names it"},
        {ItemLabel::TropicalBouquet, "a talk asks whether the speaker holds it"},
        {ItemLabel::ResetHairColor, "no rule names it"},
        {ItemLabel::HolyHorn, "a purchase of it shows the gem warning"},
        {ItemLabel::TimeChargeHalf, "a purchase of it shows the gem warning"},
        {ItemLabel::TimeChargeFull, "a purchase of it shows the gem warning"},
        {ItemLabel::HealHpSingle0, "the start of a party's range of heals"},
        {ItemLabel::HealHpAll0, "the start of a party's range of heals"},
        {ItemLabel::HealHpAll2, "the end of a party's range of heals"},
        {ItemLabel::HealSp0, "the start of a party's range of heals"},
        {ItemLabel::HealSp2, "the end of a party's range of heals"},
        {ItemLabel::TravelerToPeople, "a gift of it is not kept"},
        {ItemLabel::RenameChild, "a talk asks whether the speaker holds it"},
        {ItemLabel::RenameImu, "a talk asks whether the speaker holds it"},
        {ItemLabel::ImuFriend, "a talk asks whether the speaker holds it"},
    };
    for (const uint32_t first : {ItemLabel::HotFlowerSeed1, ItemLabel::HotFruitSeed1}) {
        // Each seed label stands for the first of eight ids in a row: a first id of 100 would
        // cover 100 to 107. An id that is already listed keeps its reason, since emplace does not
        // overwrite.
        for (uint32_t seed = first; seed < first + 8; ++seed) {
            withoutRow.emplace(seed, "no rule names it");
        }
    }
    withoutRow.emplace(ItemLabel::HotBeeSeed1, "no rule names it");

    // Each id with where it is named.
    std::vector<std::pair<uint32_t, std::string>> named;
    // Going through the label table itself means that a label added later is checked by default;
    // it needs either a row or an entry above with its reason.
    for (const ItemLabel::Entry& label : ItemLabel::Labels) {
        if (!withoutRow.contains(label.value)) {
            named.emplace_back(label.value, "economy/ItemLabel.h: " + std::string(label.name));
        }
    }
    // Each list is copied into a vector so that arrays of different lengths, and a single id, can
    // go through one loop, with the list's name kept for the message.
    const std::vector<std::pair<std::string, std::vector<uint32_t>>> lists{
        {"ItemLabel::NormalPerfumeOut", {ItemLabel::NormalPerfumeOut.begin(), ItemLabel::NormalPerfumeOut.end()}},
        {"ItemLabel::GoodPerfumeOut", {ItemLabel::GoodPerfumeOut.begin(), ItemLabel::GoodPerfumeOut.end()}},
        {"ItemLabel::DefaultFood", {ItemLabel::DefaultFood.begin(), ItemLabel::DefaultFood.end()}},
        {"ItemLabel::DefaultBazaar", {ItemLabel::DefaultBazaar.begin(), ItemLabel::DefaultBazaar.end()}},
        {"ItemLabel::ListBarley", {ItemLabel::ListBarley.begin(), ItemLabel::ListBarley.end()}},
        {"HumanData::starFaces", {HumanData::starFaces.begin(), HumanData::starFaces.end()}},
        {"Human::gatherFailedItemId", {Human::gatherFailedItemId}},
    };
    // ItemLabel::ListCostumeLicences is left out: the licence rule only compares a worn costume's item
    // with it.
    for (const auto& [list, ids] : lists) {
        for (const uint32_t id : ids) {
            named.emplace_back(id, list);
        }
    }
    // An empty text and "0" both mean that the field names no item. Other text must begin with a
    // number, or stoul throws and ends the test.
    const auto name = [&](const std::string& where, const std::string& id) {
        if (!id.empty() && id != "0") {
            named.emplace_back(static_cast<uint32_t>(std::stoul(id)), where);
        }
    };
    const auto rows = [](const std::string& table) {
        return ReadJson(devserver::SampleMasterFolder() / table).value("rows", Json::array());
    };
    // In these tables the article id can belong to an item, a weapon or a skill, so the type has
    // to be read before the id is taken as an item's.
    for (const char* table : {"master_shop.json", "master_reward_lottery.json", "master_distribution.json"}) {
        for (const Json& row : rows(table)) {
            if (row.value("article_type", std::string()) == "Item") {
                name(std::string(table) + " row " + RowId(row), row.value("article_id", std::string()));
            }
        }
    }
    // These columns hold item ids whatever the rest of the row says, so no type is asked; unused
    // ones are dropped by the empty and "0" test in name.
    for (const auto& [table, fields] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"master_item_lottery.json", {"item_id"}},
             {"master_item_fusion.json", {"finished_item_id", "material_item_id_1", "material_item_id_2"}},
             {"master_gacha.json", {"item_id"}},
             {"master_premium.json", {"ticket_id"}},
             {"master_fish.json", {"item_id"}},
             {"master_interior.json", {"item_id"}},
             {"master_dungeon.json", {"dust_item_id", "swap_item_id"}},
             {"master_loginbonus.json", {"material_item_a_id", "material_item_b_id"}}}) {
        for (const Json& row : rows(table)) {
            for (const std::string& field : fields) {
                name(table + " row " + RowId(row) + " (" + field + ")", row.value(field, std::string()));
            }
        }
    }
    // The login bonus table is read a second time because its "what" field is an item id only when
    // the kind says so, unlike the two material columns handled above.
    for (const Json& row : rows("master_loginbonus.json")) {
        if (row.value("kind", std::string()) == "Item") {
            name("master_loginbonus.json row " + RowId(row), row.value("what", std::string()));
        }
    }
    // A quest's conditions and rewards: "<part>_type<n>" = Item names the item of "<part>_what<n>".
    for (const Json& row : rows("master_quest.json")) {
        for (const auto& [key, value] : row.items()) {
            const size_t type = key.find("_type");
            if (type != std::string::npos && value.is_string() && value.get<std::string>() == "Item") {
                // The key "reward_type2" has "_type" at index 6, so the part before is "reward"
                // and the part from index 11 is "2", which gives "reward_what2". The 5 is the
                // length of "_type" and must change with it.
                const std::string what = key.substr(0, type) + "_what" + key.substr(type + 5);
                name("master_quest.json quest " + RowId(row) + " (" + what + ")", row.value(what, std::string()));
            }
        }
    }
    // The welcome mails and the gacha prizes lie beside the master folder and not in it, hence the
    // step up to its parent.
    const fs::path data = devserver::SampleMasterFolder().parent_path();
    for (const Json& mail : ReadJson(data / "welcome_mails.json")) {
        if (mail.value("attach_type", std::string()) == "Item") {
            name("devserver/data/welcome_mails.json", mail.value("item_id", std::string()));
        }
    }
    const Json gachas = ReadJson(data / "gacha.json");
    for (const auto& [gacha, draw] : gachas.items()) {
        // The ticket is the item that pays for a draw and needs a row as much as the prizes do; a
        // gacha without one gives an empty text, which name drops.
        name("devserver/data/gacha.json " + gacha + " (ticket)", draw.value("ticket", std::string()));
        for (const Json& prize : draw.value("prizes", Json::array())) {
            if (prize.value("kind", std::string()) == "Item") {
                name("devserver/data/gacha.json " + gacha + " (prize)", prize.value("item", std::string()));
            }
        }
    }

    std::set<uint32_t> missing;
    for (const auto& [id, where] : named) {
        const auto row = items.find(std::to_string(id));
        if (row == items.end()) {
            // An id without a row is reported once, at the first place that names it, however many
            // others follow. An empty name or description is instead reported for each place that
            // uses the item.
            if (missing.insert(id).second) {
                ADD_FAILURE() << "devserver/data/master/master_item.json has no row for item " << id << " (" << where << ")";
            }
            continue;
        }
        for (const char* field : {"name", "description"}) {
            EXPECT_FALSE(row->second.value(field, std::string()).empty())
                << "devserver/data/master/master_item.json: item " << id << " (" << where << ") has no " << field;
        }
    }
    // Counts the places that name an item, not distinct ids. It guards against a renamed field or
    // type value, which would make the collecting loops above find nothing and the test pass
    // unnoticed.
    EXPECT_GT(named.size(), 250u);
}

} // namespace
} // namespace kingdom::development_data_test
