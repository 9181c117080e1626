// Every scene and template the game ships, and every one the development server's bundles deliver, is read whole by the scene loader without a refused value.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/system/CoreComponents.h"
#include "core/util/UtilityComponents.h"
#include "field/FieldComponents.h"
#include "platform/codec/Json.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/RuntimeAnimatorController.h"
#include "platform/engine/SceneLoader.h"
#include "ui/screens/UiComponents.h"

namespace kingdom {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> JsonFilesUnder(const fs::path& folder)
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

std::optional<engine::JsonValue> ReadJson(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::Json::Parse(text);
}

bool EndsWith(const std::string& text, std::string_view end) { return text.size() >= end.size() && text.ends_with(end); }

class ShippedScenesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterCoreComponents();
        RegisterUiComponents();
        RegisterUtilityComponents();
        RegisterFieldComponents();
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

    engine::Runtime runtime;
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
    const fs::path bundles = fs::path(engine::Resources::BuiltInRoot()).parent_path() / "devserver/data/bundles";
    int scenes = 0;
    for (const fs::path& file : JsonFilesUnder(bundles)) {
        const std::string name = file.filename().string();
        const auto description = ReadJson(file);
        ASSERT_TRUE(description) << file;
        if (EndsWith(name, ".sound.json")) {
            continue;
        }
        if (EndsWith(name, ".scene.json")) {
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

} // namespace
} // namespace kingdom
