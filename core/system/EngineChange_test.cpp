// Tests of the engine-change question: a first start counts as the previous engine's bundles, and storing ends the question.
#include "core/system/EngineChange.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"

namespace kingdom::engine_change_test {
namespace {

// Checks IsChangeEngine against a real preference store in a temporary folder. SetUp points the
// engine's data path there and TearDown undoes it, as both path and preferences are shared by the
// process.
class EngineChangeTest : public ::testing::Test {
protected:
    // The preferences live in a folder of this test's own.
    void SetUp() override
    {
        // The process id keeps test runs at the same time apart.
        folder = std::filesystem::temp_directory_path() / ("kingdom_engine_change_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string());
        // Comes after the path is set, so the test's preferences belong to the new folder.
        engine::PlayerPrefs::Reset();
    }
    void TearDown() override
    {
        engine::PlayerPrefs::Reset();
        engine::Application::SetPersistentDataPath("");
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder;
};

TEST_F(EngineChangeTest, AFirstStartAsksOnceAndStoringTheRunningVersionEndsTheQuestion)
{
    EXPECT_TRUE(EngineChange::IsChangeEngine(false)) << "no stored version: the previous engine's bundles";
    EXPECT_TRUE(EngineChange::IsChangeEngine(false)) << "asking without storing changes nothing";
    // The fallback version was only compared, not written.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(EngineChange::EngineVersionForAssetBundle));
    EXPECT_TRUE(EngineChange::IsChangeEngine(true));
    EXPECT_EQ(engine::PlayerPrefs::GetString(EngineChange::EngineVersionForAssetBundle),
              EngineChange::knownEngineVersions.front());
    // The stored text now equals the running version, with or without storing.
    EXPECT_FALSE(EngineChange::IsChangeEngine(false));
    EXPECT_FALSE(EngineChange::IsChangeEngine(true));
}

TEST_F(EngineChangeTest, AnEmptyStoredVersionIsNoChange)
{
    // A stored empty text differs from a missing key: the fallback version does not apply.
    engine::PlayerPrefs::SetString(std::string(EngineChange::EngineVersionForAssetBundle), "");
    EXPECT_FALSE(EngineChange::IsChangeEngine(true));
    // The fallback "untouched" would show up if the key had gone.
    EXPECT_EQ(engine::PlayerPrefs::GetString(EngineChange::EngineVersionForAssetBundle, "untouched"), "");
}

} // namespace
} // namespace kingdom::engine_change_test
