// What the tests of the shipped scenes share: reading JSON files, the development server's bundles and their area scenes, and loading one of those scenes alone.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/ResourceLoad.h"
#include "core/system/CoreComponents.h"
#include "core/util/EnumUtility.h"
#include "core/util/UtilityComponents.h"
#include "field/FieldComponents.h"
#include "platform/codec/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaName.h"
#include "world/areas/LinkAreaData.h"

namespace kingdom::development_scenes {

namespace fs = std::filesystem;

inline std::vector<fs::path> JsonFilesUnder(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

inline std::optional<engine::JsonValue> ReadJson(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::Json::Parse(text);
}

inline fs::path DevelopmentBundles() { return fs::path(engine::Resources::BuiltInRoot()).parent_path() / "devserver/data/bundles"; }

inline std::string NameOf(AreaName area) { return EnumUtility::ToString(area); }

// "area_port1" for ".../area_port1.scene.json".
inline std::string SceneNameOf(const fs::path& file)
{
    const std::string name = file.filename().string();
    return name.substr(0, name.size() - std::string_view(".scene.json").size());
}

// The scene files of the development bundles, in name order.
inline std::vector<fs::path> DevelopmentSceneFiles()
{
    std::vector<fs::path> files;
    for (const fs::path& file : JsonFilesUnder(DevelopmentBundles())) {
        if (file.filename().string().ends_with(".scene.json")) {
            files.push_back(file);
        }
    }
    return files;
}

// The names of the development scenes, and whether an area is shown by one of them.
class SceneSet {
public:
    SceneSet()
    {
        for (const fs::path& file : DevelopmentSceneFiles()) {
            names.insert(SceneNameOf(file));
        }
    }
    bool Has(AreaName area) const
    {
        const std::optional<std::string> scene = AreaData::GetSceneName(area);
        return area != AreaName::unknown && scene && names.count(*scene) != 0;
    }

private:
    std::set<std::string> names;
};

// Builds the scene of that file as the active scene, as the scene loader builds an area's; false when
// it cannot be read or loaded.
inline bool LoadScene(engine::Runtime& runtime, const fs::path& file)
{
    const std::string scene = SceneNameOf(file);
    const std::optional<engine::JsonValue> description = ReadJson(file);
    if (!description) {
        return false;
    }
    engine::Runtime::RegisterScene(scene, [&](engine::Scene&) { engine::SceneLoader::BuildScene(*description, scene); });
    const bool loaded = runtime.LoadSceneNow(scene);
    engine::Runtime::UnregisterScene(scene);
    return loaded;
}

// Scenes built with the data side's component types (a test that reads templates adds the screens'), over the area and link tables as shipped.
class DevelopmentScenesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterCoreComponents();
        RegisterUtilityComponents();
        RegisterFieldComponents();
    }
    void TearDown() override
    {
        LinkAreaData::Reset();
        AreaData::Reset();
    }

    // The area and link tables as the game reads them, through the resource loader of a game-system
    // object; they are kept once read, so the scenes loaded afterwards may replace that object.
    static void ReadTablesAsShipped()
    {
        AreaData::Reset();
        LinkAreaData::Reset();
        engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
        LinkAreaData::Setup();
        ASSERT_NE(LinkAreaData::GetAdjoin(AreaName::area_port1), nullptr);
        ASSERT_TRUE(AreaData::GetSceneName(AreaName::area_port1));
    }

    engine::Runtime runtime;
};

} // namespace kingdom::development_scenes
