// The development world and the built-in tables agree: every costume the costume table can dress a citizen in has its master row and bundles, and every item, shop, quest, scene and place that a built-in table, a development scene or a development shop names resolves.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/util/EnumUtility.h"
#include "devserver/AssetRoutes.h"
#include "devserver/MasterRoutes.h"
#include "economy/ItemLabel.h"
#include "people/looks/AppearanceData.h"
#include "platform/engine/Resources.h"
#include "world/registry/WorldData.h"

namespace kingdom::development_data_test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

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
    std::map<std::string, Json> rows;
    for (const Json& row : ReadJson(devserver::SampleMasterFolder() / table).value("rows", Json::array())) {
        rows.emplace(row.value(idField, std::string()), row);
    }
    return rows;
}

bool IsBundle(const std::string& name) { return !name.empty() && fs::is_directory(devserver::DevBundleSource() / name); }

// Every text value under the tree, with the path of keys leading to it.
void Leaves(const Json& tree, const std::string& path, const std::function<void(const std::string&, const std::string&)>& visit)
{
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

TEST(DevelopmentDataTest, EveryCostumeTheCostumeTableDressesACitizenInHasItsRowAndBundles)
{
    const std::map<std::string, Json> costumes = MasterRows("master_costume.json", "id");
    const std::string table = "devserver/data/master/master_costume.json";
    std::set<std::string> seen;
    Leaves(ReadJson(BuiltIn("CostumeData.txt")), "", [&](const std::string& where, const std::string& id) {
        if (!seen.insert(id).second) {
            return;
        }
        const auto row = costumes.find(id);
        if (row == costumes.end()) {
            ADD_FAILURE() << table << " has no row for costume " << id << " (resources/Text/CostumeData.txt" << where << ")";
            return;
        }
        const std::string model = row->second.value("model_name", std::string());
        const std::string texture = row->second.value("texture_name", std::string());
        EXPECT_TRUE(IsBundle(model)) << table << ": costume " << id << " names the model \"" << model
                                     << "\", which devserver/data/bundles does not hold";
        EXPECT_TRUE(IsBundle(texture)) << table << ": costume " << id << " names the texture \"" << texture
                                       << "\", which devserver/data/bundles does not hold";
        // A citizen's body texture is chosen by skin colour ("<texture>_1" ...).
        if (row->second.value("target", std::string()) != "Imu") {
            for (int32_t skin = 1; skin <= AppearanceData::CountSkinColor; ++skin) {
                const std::string shade = texture + "_" + std::to_string(skin);
                EXPECT_TRUE(IsBundle(shade)) << table << ": costume " << id << " needs the texture bundle \"" << shade
                                             << "\" for skin colour " << skin;
            }
        }
    });
    EXPECT_GT(seen.size(), 50u);
}

TEST(DevelopmentDataTest, EveryItemShopQuestSceneAndPlaceThatATableASceneOrAShopNamesResolves)
{
    const std::map<std::string, Json> items = MasterRows("master_item.json", "item_id");
    const std::map<std::string, Json> weapons = MasterRows("master_weapon.json", "id");
    const std::map<std::string, Json> skills = MasterRows("master_skill.json", "id");
    const std::map<std::string, Json> quests = MasterRows("master_quest.json", "quest_id");
    const Json areas = ReadJson(BuiltIn("AreaData_en.txt"));
    const auto isPlace = [&](const std::string& area) { return areas.contains(area); };
    const auto isItem = [&](const std::string& label) {
        return items.contains(std::to_string(ItemLabel::Label2Value(Split(label, ',').front())));
    };

    // Places the built-in tables name.
    for (const std::string& line : Split(ReadAll(BuiltIn("LinkArea.txt")), '\n')) {
        if (line.starts_with("#") || line.find('=') == std::string::npos) {
            continue;
        }
        std::vector<std::string> names = Split(line.substr(line.find('=') + 1), ',');
        names.push_back(line.substr(0, line.find('=')));
        for (const std::string& area : names) {
            EXPECT_TRUE(isPlace(area)) << "resources/Text/LinkArea.txt names the place " << area
                                       << ", which resources/Text/AreaData_en.txt lacks";
        }
    }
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
            EXPECT_TRUE(label.empty() || isItem(label)) << "resources/Text/" << file << " names the item " << label
                                                         << ", which devserver/data/master/master_item.json lacks";
        });
    }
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
        shops.insert(static_cast<uint32_t>(std::stoul(row.value("shop_no", std::string("0")))));
        const std::map<std::string, const std::map<std::string, Json>*> tables{
            {"Item", &items}, {"Weapon", &weapons}, {"Skill", &skills}};
        if (const auto table = tables.find(type); table != tables.end()) {
            EXPECT_TRUE(table->second->contains(article)) << "devserver/data/master/master_shop.json: row " << id << " sells "
                                                          << type << " " << article << ", which has no master row";
        }
    }
    bool caravans = false;
    for (const Json& row : ReadJson(devserver::SampleMasterFolder() / "master_loginbonus.json").value("rows", Json::array())) {
        caravans = caravans || row.value("type", std::string()) == "Offline";
    }

    // The development scenes: each the scene of a place, their places tagged by known tags, their
    // shops stocked and their map parts described.
    std::set<std::string> scenesOfPlaces;
    for (const auto& [area, row] : areas.items()) {
        scenesOfPlaces.insert(row.value("scene", std::string()));
    }
    std::set<std::string> tags;
    for (const EnumItem& tag : EnumUtility::Items<WorldData::Tag>()) {
        tags.emplace(tag.name);
    }
    size_t scenes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(devserver::DevBundleSource())) {
        const std::string file = entry.path().filename().string();
        if (!file.ends_with(".scene.json")) {
            continue;
        }
        ++scenes;
        const std::string scene = file.substr(0, file.size() - std::string(".scene.json").size());
        const std::string where = "devserver/data/bundles/" + scene + "/" + file;
        EXPECT_TRUE(scenesOfPlaces.contains(scene)) << where << ": no place of resources/Text/AreaData_en.txt has the scene "
                                                    << scene;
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
                if (tag.starts_with("Shop") && tag.size() > 4 && std::isdigit(static_cast<unsigned char>(tag[4]))) {
                    const uint32_t shop = static_cast<uint32_t>(std::stoul(tag.substr(4)));
                    EXPECT_TRUE(shop == 6 ? caravans : shops.contains(shop))
                        << where << ": the object " << name << " opens shop " << shop
                        << ", which devserver/data/master/master_shop.json stocks with nothing";
                }
                if (tag == "MapParts") {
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
    EXPECT_GT(scenes, 10u);
}

} // namespace
} // namespace kingdom::development_data_test
