// What the tests of the shipped scenes share: reading JSON files, the development server's bundles and their area scenes, loading one of those scenes alone, and whether a place stands on its walkable ground.
#pragma once

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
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
#include "platform/engine/Bounds.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMesh.h"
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

// The areas whose scene is the named one, in the order of the area names.
inline std::vector<AreaName> AreasOfScene(const std::string& scene)
{
    std::vector<AreaName> shown;
    for (const EnumItem& item : EnumUtility::Items<AreaName>()) {
        const auto area = static_cast<AreaName>(item.value);
        if (area != AreaName::unknown && AreaData::GetSceneName(area) == scene) {
            shown.push_back(area);
        }
    }
    return shown;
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

// Whether the box's ground rectangle and the triangle seen from above share more than an edge or a
// corner: no axis of the two shapes separates their projections.
inline bool OverlapsFlat(const engine::Bounds& box, const std::array<engine::Vector3, 3>& triangle)
{
    constexpr float slack = 1e-3f;
    const engine::Vector3 lo = box.Min();
    const engine::Vector3 hi = box.Max();
    const std::array<std::array<float, 2>, 4> corners{{{lo.x, lo.z}, {hi.x, lo.z}, {hi.x, hi.z}, {lo.x, hi.z}}};
    std::vector<std::array<float, 2>> axes{{1, 0}, {0, 1}};
    for (size_t i = 0; i < 3; ++i) {
        const engine::Vector3& a = triangle[i];
        const engine::Vector3& b = triangle[(i + 1) % 3];
        axes.push_back({a.z - b.z, b.x - a.x});
    }
    for (const auto& axis : axes) {
        float boxLo = std::numeric_limits<float>::max(), boxHi = std::numeric_limits<float>::lowest();
        for (const auto& c : corners) {
            boxLo = std::min(boxLo, c[0] * axis[0] + c[1] * axis[1]);
            boxHi = std::max(boxHi, c[0] * axis[0] + c[1] * axis[1]);
        }
        float triLo = std::numeric_limits<float>::max(), triHi = std::numeric_limits<float>::lowest();
        for (const engine::Vector3& p : triangle) {
            triLo = std::min(triLo, p.x * axis[0] + p.z * axis[1]);
            triHi = std::max(triHi, p.x * axis[0] + p.z * axis[1]);
        }
        if (boxHi <= triLo + slack || triHi <= boxLo + slack) {
            return false;
        }
    }
    return true;
}

// The navigation mesh of the loaded scene holds a piece of the box's ground rectangle.
inline bool OnWalkableGround(const engine::Bounds& box)
{
    const engine::NavMeshTriangulation mesh = engine::NavMesh::CalculateTriangulation();
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::array<engine::Vector3, 3> triangle{mesh.vertices[static_cast<size_t>(mesh.indices[i])],
                                                      mesh.vertices[static_cast<size_t>(mesh.indices[i + 1])],
                                                      mesh.vertices[static_cast<size_t>(mesh.indices[i + 2])]};
        if (OverlapsFlat(box, triangle)) {
            return true;
        }
    }
    return false;
}

} // namespace kingdom::development_scenes
