// Every scene and template the game ships, and every one the development server's bundles deliver, is read whole by the scene loader without a refused value; every exit of a development scene stands on its walkable ground and leads to an area with a scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/resources/DevelopmentScenes_test.h"
#include "platform/codec/Json.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/RuntimeAnimatorController.h"
#include "platform/engine/SceneLoader.h"
#include "ui/screens/UiComponents.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaName.h"
#include "world/areas/LinkAreaData.h"

namespace kingdom {
namespace {

namespace fs = std::filesystem;
using development_scenes::DevelopmentBundles;
using development_scenes::JsonFilesUnder;
using development_scenes::NameOf;
using development_scenes::ReadJson;
using development_scenes::SceneNameOf;

// The area behind the area's exit of that number: its neighbour at that place of the link table.
AreaName LinkedArea(AreaName area, int number)
{
    const std::vector<AreaName>* links = LinkAreaData::GetAdjoin(area);
    return links && number >= 1 && static_cast<size_t>(number) <= links->size() ? (*links)[static_cast<size_t>(number - 1)]
                                                                                 : AreaName::unknown;
}

class ShippedScenesTest : public development_scenes::DevelopmentScenesTest {
protected:
    void SetUp() override
    {
        DevelopmentScenesTest::SetUp();
        RegisterUiComponents();
    }

    // Reads a description whole as the loader does, never building it; the failure names the file.
    static void ExpectAccepted(const engine::JsonValue& description, bool isScene, const std::string& file)
    {
        engine::Debug::Capture log;
        const engine::JsonValue scene =
            isScene ? description : engine::JsonValue{{"objects", engine::JsonValue::array({description})}};
        EXPECT_NE(engine::SceneLoader::PrepareScene(scene, file), nullptr) << file;
        EXPECT_FALSE(log.Contains(engine::Debug::Level::Warning, "field \"")) << file;
    }
};

TEST_F(ShippedScenesTest, TheBuiltInScenesAndTemplatesHoldNoValueOfTheWrongType)
{
    const fs::path resources = engine::Resources::BuiltInRoot();
    int read = 0;
    for (const fs::path& file : JsonFilesUnder(resources / "Scenes")) {
        const auto description = ReadJson(file);
        ASSERT_TRUE(description) << file;
        ExpectAccepted(*description, true, file.string());
        ++read;
    }
    for (const fs::path& file : JsonFilesUnder(resources / "Prefab")) {
        const auto description = ReadJson(file);
        ASSERT_TRUE(description) << file;
        ExpectAccepted(*description, false, file.string());
        ++read;
    }
    EXPECT_GT(read, 50);
}

TEST_F(ShippedScenesTest, TheDevelopmentBundlesHoldNoValueOfTheWrongType)
{
    const fs::path bundles = DevelopmentBundles();
    int scenes = 0;
    for (const fs::path& file : JsonFilesUnder(bundles)) {
        const std::string name = file.filename().string();
        const auto description = ReadJson(file);
        ASSERT_TRUE(description) << file;
        if (name.ends_with(".sound.json")) {
            continue;
        }
        if (name.ends_with(".scene.json")) {
            ExpectAccepted(*description, true, file.string());
            ++scenes;
        } else if (engine::Json::IsArray(*description, "layers")) {
            EXPECT_NE(engine::RuntimeAnimatorController::FromJson(name, *description), nullptr) << file;
        } else {
            ExpectAccepted(*description, false, file.string());
        }
    }
    EXPECT_GT(scenes, 3);
}

// A player walking into an exit goes to the area the link table names at the exit's number (or,
// leaving a home, beyond the first hall beside it): that area needs a scene, or the game falls back
// to the title; an exit off the walkable ground is never reached.
TEST_F(ShippedScenesTest, EveryExitOfADevelopmentSceneStandsOnItsGroundAndLeadsToAnAreaWithAScene)
{
    const std::vector<fs::path> files = development_scenes::DevelopmentSceneFiles();
    const development_scenes::SceneSet scenes;
    const auto hasScene = [&scenes](AreaName area) { return scenes.Has(area); };
    ASSERT_NO_FATAL_FAILURE(ReadTablesAsShipped());
    int exits = 0;
    for (const fs::path& file : files) {
        const std::string scene = SceneNameOf(file);
        ASSERT_TRUE(development_scenes::LoadScene(runtime, file)) << file;

        const std::vector<AreaName> shown = development_scenes::AreasOfScene(scene);
        bool anyExit = false;
        for (int number = 1; number <= 10; ++number) {
            const std::string tag = "Exit" + std::to_string(number);
            for (engine::GameObject* exit : engine::GameObject::FindGameObjectsWithTag(tag)) {
                anyExit = true;
                ++exits;
                const std::string where = scene + ": the exit " + exit->Name() + " (" + tag + ")";
                const engine::Collider* box = exit->GetComponent<engine::Collider>();
                EXPECT_TRUE(box && development_scenes::OnWalkableGround(box->WorldBounds())) << where << " does not overlap the walkable ground";
                EXPECT_FALSE(shown.empty()) << where << ": no area shows the scene";
                for (AreaName area : shown) {
                    const AreaName link = LinkedArea(area, number);
                    EXPECT_TRUE(hasScene(link)) << where << " leads from " << NameOf(area) << " to " << NameOf(link)
                                                << ", which has no scene";
                }
            }
        }
        for (AreaName area : shown) {
            const std::vector<AreaName>* links = LinkAreaData::GetAdjoin(area);
            if (!anyExit || !AreaData::IsHomeArea(area) || !links) {
                continue;
            }
            const auto hall = std::find_if(links->begin(), links->end(), [](AreaName a) { return AreaData::IsEntranceArea(a); });
            if (hall != links->end()) {
                const AreaName out = AreaData::GetEntranceAreaExit(*hall);
                EXPECT_TRUE(hasScene(out)) << scene << ": the player leaving " << NameOf(area) << " through "
                                           << NameOf(*hall) << " comes to " << NameOf(out) << ", which has no scene";
            }
        }
    }
    EXPECT_GT(exits, 20);
}

} // namespace
} // namespace kingdom
