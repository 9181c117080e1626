// WordLists: tags and areas from their enumerations (areas with the scene the game has for them, its zone
// tags and exits read from the scene's data), items from the development server's master table, texts
// from the system text table, the panel classes of the built-in templates, and the road steps.
#include "app/WordLists.h"

#include "app/road/StepWords.h"
#include "app/road/StepTable.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "core/resources/SystemText.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "devserver/MasterRoutes.h"
#include "field/zones/ZoneExit.h"
#include "platform/codec/Json.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FileBytes.h"
#include "platform/engine/Resources.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/screens/UiComponents.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaName.h"
#include "world/areas/LinkAreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

namespace fs = std::filesystem;

// The scenes the game can load by name, each with its data file: built in, or in the development
// server's bundles.
std::map<std::string, fs::path> SceneFiles()
{
    std::map<std::string, fs::path> files;
    std::error_code ec;
    const fs::path builtIn = fs::path(engine::Resources::BuiltInRoot()) / "Scenes";
    for (const auto& entry : fs::directory_iterator(builtIn, ec)) {
        if (entry.path().extension() == ".json") {
            files.emplace(entry.path().stem().string(), entry.path());
        }
    }
    const fs::path bundles = devserver::SampleMasterFolder().parent_path() / "bundles";
    for (const auto& entry : fs::recursive_directory_iterator(bundles, ec)) {
        const std::string file = entry.path().filename().string();
        if (const size_t at = file.rfind(".scene.json"); at != std::string::npos && at + 11 == file.size()) {
            files.emplace(file.substr(0, at), entry.path());
        }
    }
    return files;
}

// The area's scene file; none for an area without a scene.
std::optional<fs::path> SceneFileOf(AreaName area, const std::map<std::string, fs::path>& scenes)
{
    const std::optional<std::string> scene = AreaData::GetSceneName(area);
    const auto found = scene ? scenes.find(*scene) : scenes.end();
    return found == scenes.end() ? std::nullopt : std::optional<fs::path>(found->second);
}

std::optional<engine::JsonValue> ReadJson(const fs::path& file)
{
    const std::optional<std::vector<uint8_t>> bytes = engine::ReadFileBytes(file);
    return bytes ? engine::Json::Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))
                 : std::nullopt;
}

// The zone tags of the scene data's objects, children included, in the tags' order.
void CollectZoneTags(const engine::JsonValue& objects, std::set<int32_t>& tags)
{
    if (!objects.is_array()) {
        return;
    }
    for (const engine::JsonValue& object : objects) {
        if (!object.is_object()) {
            continue;
        }
        if (object.contains("tag") && object["tag"].is_string()) {
            const std::string name = object["tag"].get<std::string>();
            for (const EnumItem& item : EnumUtility::Items<WorldData::Tag>()) {
                if (item.name == name && WorldData::IsZoneTag(static_cast<WorldData::Tag>(item.value))) {
                    tags.insert(static_cast<int32_t>(item.value));
                }
            }
        }
        if (object.contains("children")) {
            CollectZoneTags(object["children"], tags);
        }
    }
}

// The rows of the development server's item table; none when it cannot be read.
std::optional<engine::JsonValue> ItemRows()
{
    const std::optional<engine::JsonValue> root = ReadJson(devserver::SampleMasterFolder() / "master_item.json");
    if (!root || !root->is_object() || !root->contains("rows") || !(*root)["rows"].is_array()) {
        return std::nullopt;
    }
    return (*root)["rows"];
}

std::string RowField(const engine::JsonValue& row, const char* key)
{
    return row.is_object() && row.contains(key) && row[key].is_string() ? row[key].get<std::string>() : std::string();
}

bool PrintItems(const std::function<void(const std::string&)>& line)
{
    const std::optional<engine::JsonValue> rows = ItemRows();
    if (!rows) {
        line("error: the item table '" + (devserver::SampleMasterFolder() / "master_item.json").string() +
             "' cannot be read");
        return false;
    }
    for (const engine::JsonValue& row : *rows) {
        line(RowField(row, "item_id") + "  " + RowField(row, "name") + " (" + RowField(row, "type") + ")");
    }
    return true;
}

// The lines of the link table's resource "LinkArea", read from the built-in resources (the game's
// resource loader, which the game system brings, does not run for a word list).
std::vector<std::string> LinkLines()
{
    std::vector<std::string> lines;
    if (const std::optional<std::string> text = engine::Resources::LoadText("Text/LinkArea")) {
        size_t begin = 0;
        while (begin <= text->size()) {
            const size_t end = std::min(text->find('\n', begin), text->size());
            std::string line = text->substr(begin, end - begin);
            if (line.ends_with('\r')) {
                line.pop_back();
            }
            lines.push_back(std::move(line));
            begin = end + 1;
        }
    }
    return lines;
}

// warp AREA: an area with a scene can be warped to; its zone tags are those act at and tap-marker
// find there, and each exit leads where a walk through it arrives (the link table's neighbour at the
// exit's number, or past the hall beside a home), with the link beside it where the two differ. The
// entrance tags, where arrivals from the neighbours stand, are listed apart: no step acts at them.
void PrintAreas(const std::function<void(const std::string&)>& line)
{
    const std::map<std::string, fs::path> scenes = SceneFiles();
    LinkAreaData::Setup(LinkLines());
    std::vector<std::string> sceneless;
    const auto join = [](const std::vector<WorldData::Tag>& tags) {
        std::string names;
        for (const WorldData::Tag tag : tags) {
            names += (names.empty() ? "" : ", ") + EnumUtility::ToString(tag);
        }
        return names;
    };
    for (const EnumItem& item : EnumUtility::Items<AreaName>()) {
        const auto area = static_cast<AreaName>(item.value);
        if (area == AreaName::unknown) {
            continue;
        }
        const std::optional<fs::path> file = SceneFileOf(area, scenes);
        if (!file) {
            sceneless.emplace_back(item.name);
            continue;
        }
        std::set<int32_t> tags;
        if (const std::optional<engine::JsonValue> scene = ReadJson(*file); scene && scene->is_object() && scene->contains("objects")) {
            CollectZoneTags((*scene)["objects"], tags);
        }
        std::vector<WorldData::Tag> zones;
        std::vector<WorldData::Tag> arrivals;
        for (const int32_t value : tags) {
            const auto tag = static_cast<WorldData::Tag>(value);
            (WorldData::IsEntranceTag(tag) ? arrivals : zones).push_back(tag);
        }
        line(std::string(item.name) + "  (scene " + AreaData::GetSceneName(area).value_or("") + ")  zone tags: " +
             (zones.empty() ? "none" : join(zones)) +
             (arrivals.empty() ? "" : "  arrival points, not for act at: " + join(arrivals)));
        for (const WorldData::Tag tag : zones) {
            if (!WorldData::IsExitTag(tag)) {
                continue;
            }
            const AreaName link = WorldData::TagToExitArea(area, tag);
            if (link == AreaName::unknown) {
                line("  " + EnumUtility::ToString(tag) + " -> no area");
                continue;
            }
            const AreaName arrival = ZoneExit::ArrivalArea(area, link);
            line("  " + EnumUtility::ToString(tag) + " -> " + EnumUtility::ToString(arrival) +
                 (SceneFileOf(arrival, scenes) ? "" : " (no scene)") +
                 (arrival == link ? "" : " (link " + EnumUtility::ToString(link) + "; leaving a home passes its hall)"));
        }
    }
    line("areas without a scene:");
    for (const std::string& name : sceneless) {
        line("  " + name);
    }
}

// wait-panel PANEL: each panel class of the built-in templates, with the objects its templates
// make (a template's root object, named with "(Clone)" once made), which the waits take alike.
void PrintPanels(const std::function<void(const std::string&)>& line)
{
    RegisterUiComponents();
    std::map<std::string, bool> isPanel; // by type name
    std::map<std::string, std::set<std::string>> objects; // by panel class
    std::error_code ec;
    const fs::path prefabs = fs::path(engine::Resources::BuiltInRoot()) / "Prefab";
    for (const auto& entry : fs::recursive_directory_iterator(prefabs, ec)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        const std::optional<engine::JsonValue> root = ReadJson(entry.path());
        if (!root || !root->is_object() || !root->contains("components") || !(*root)["components"].is_array()) {
            continue;
        }
        const std::string name = RowField(*root, "name");
        for (const engine::JsonValue& component : (*root)["components"]) {
            const std::string type = RowField(component, "type");
            if (type.empty()) {
                continue;
            }
            auto known = isPanel.find(type);
            if (known == isPanel.end()) {
                const std::unique_ptr<engine::Component> made = engine::ComponentRegistry::Create(type);
                known = isPanel.emplace(type, dynamic_cast<const AbstractPanel*>(made.get()) != nullptr).first;
            }
            if (known->second && !name.empty()) {
                objects[type].insert(name + "(Clone)");
            }
        }
    }
    for (const auto& [type, names] : objects) {
        std::string list;
        for (const std::string& object : names) {
            list += (list.empty() ? "" : ", ") + object;
        }
        line(type + "  objects: " + list);
    }
}

} // namespace

std::shared_ptr<const road::RoadWords> WordLists::RoadWordsOfData()
{
    const std::optional<engine::JsonValue> rows = ItemRows();
    if (!rows) {
        return nullptr;
    }
    auto words = std::make_shared<road::RoadWords>();
    for (const engine::JsonValue& row : *rows) {
        const std::string id = RowField(row, "item_id");
        char* end = nullptr;
        const unsigned long value = std::strtoul(id.c_str(), &end, 10);
        if (!id.empty() && end == id.c_str() + id.size()) {
            words->items.insert(static_cast<uint32_t>(value));
        }
    }
    const std::map<std::string, fs::path> scenes = SceneFiles();
    for (const EnumItem& item : EnumUtility::Items<AreaName>()) {
        if (static_cast<AreaName>(item.value) != AreaName::unknown && SceneFileOf(static_cast<AreaName>(item.value), scenes)) {
            words->scenedAreas.emplace(item.name);
        }
    }
    return words;
}

std::vector<std::string> WordLists::StepList()
{
    std::vector<std::string> list;
    for (const road::StepKind* kind : road::StepTable::All()) {
        list.push_back("- `" + std::string(kind->usage) + "`: " + std::string(kind->meaning));
    }
    return list;
}

bool WordLists::Print(const std::string& kind, const std::function<void(const std::string&)>& line)
{
    if (kind == "tags") {
        // act at TAG and tap-marker TAG
        for (const EnumItem& item : EnumUtility::Items<WorldData::Tag>()) {
            if (item.value != 0) { // Untagged
                line(std::string(item.name));
            }
        }
        return true;
    }
    if (kind == "areas") {
        PrintAreas(line);
        return true;
    }
    if (kind == "items") {
        // hold ITEM and use ITEM
        return PrintItems(line);
    }
    if (kind == "texts") {
        // alert TEXTID: the button labelled with the text
        for (const EnumItem& item : EnumUtility::Items<SystemText>()) {
            line(std::string(item.name) + "  \"" + SystemTextExt::FindText(static_cast<SystemText>(item.value)).value_or("") +
                 "\"");
        }
        return true;
    }
    if (kind == "panels") {
        PrintPanels(line);
        return true;
    }
    if (kind == "steps") {
        for (const std::string& text : StepList()) {
            line(text);
        }
        return true;
    }
    line("error: no list of '" + kind + "'");
    return false;
}

} // namespace kingdom
