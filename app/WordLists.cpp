// WordLists: tags and areas from their enumerations (areas with the scene the game has for them),
// items from the development server's master table, texts from the system text table, and the road steps.
#include "app/WordLists.h"

#include "app/ScriptPlayer.h"

#include <filesystem>
#include <set>

#include "core/resources/SystemText.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "devserver/MasterRoutes.h"
#include "platform/codec/Json.h"
#include "platform/engine/FileBytes.h"
#include "platform/engine/Resources.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaName.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

namespace fs = std::filesystem;

// The scenes the game can load: built in, or in the development server's bundles.
std::set<std::string> SceneNames()
{
    std::set<std::string> names;
    std::error_code ec;
    const fs::path builtIn = fs::path(engine::Resources::BuiltInRoot()) / "Scenes";
    for (const auto& entry : fs::directory_iterator(builtIn, ec)) {
        if (entry.path().extension() == ".json") {
            names.insert(entry.path().stem().string());
        }
    }
    const fs::path bundles = devserver::SampleMasterFolder().parent_path() / "bundles";
    for (const auto& entry : fs::recursive_directory_iterator(bundles, ec)) {
        const std::string file = entry.path().filename().string();
        if (const size_t at = file.rfind(".scene.json"); at != std::string::npos && at + 11 == file.size()) {
            names.insert(file.substr(0, at));
        }
    }
    return names;
}

bool PrintItems(const std::function<void(const std::string&)>& line)
{
    const fs::path table = devserver::SampleMasterFolder() / "master_item.json";
    const std::optional<std::vector<uint8_t>> bytes = engine::ReadFileBytes(table);
    const std::optional<engine::JsonValue> root =
        bytes ? engine::Json::Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())) : std::nullopt;
    if (!root || !root->is_object() || !root->contains("rows") || !(*root)["rows"].is_array()) {
        line("error: the item table '" + table.string() + "' cannot be read");
        return false;
    }
    for (const engine::JsonValue& row : (*root)["rows"]) {
        const auto field = [&row](const char* key) {
            return row.is_object() && row.contains(key) && row[key].is_string() ? row[key].get<std::string>() : std::string();
        };
        line(field("item_id") + "  " + field("name") + " (" + field("type") + ")");
    }
    return true;
}

} // namespace

std::vector<std::string> WordLists::StepList()
{
    std::vector<std::string> list;
    for (const testing::StepKind& kind : testing::StepTable) {
        list.push_back("- `" + std::string(kind.usage) + "`: " + std::string(kind.meaning));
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
        // warp AREA: an area with a scene can be warped to
        const std::set<std::string> scenes = SceneNames();
        for (const EnumItem& item : EnumUtility::Items<AreaName>()) {
            const auto area = static_cast<AreaName>(item.value);
            if (area == AreaName::unknown) {
                continue;
            }
            const std::optional<std::string> scene = AreaData::GetSceneName(area);
            const bool shown = scene && scenes.count(*scene) != 0;
            line(std::string(item.name) + (shown ? "  (scene " + *scene + ")" : "  (no scene)"));
        }
        return true;
    }
    if (kind == "items") {
        // hold ITEM and use ITEM
        return PrintItems(line);
    }
    if (kind == "texts") {
        // alert TEXTID: the button labelled with the text
        for (const EnumItem& item : EnumUtility::Items<SystemText>()) {
            line(std::string(item.name) + "  \"" + SystemTextExt::GetText(static_cast<SystemText>(item.value)).value_or("") +
                 "\"");
        }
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
