// Additive scene loads: the scene's objects join the open scene a frame later, across a scene change too.
#include "platform/engine/AdditiveSceneLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"

namespace engine::additive_scene_loader_test {
namespace {

// Writes two small scenes as JSON files into a temporary resource folder and loads them in a
// runtime stepped by hand. "Town" serves as the open scene and "Extra" as the one added to it. The
// tests look objects up by name before and after a step, and follow the pending count, to see when
// a request is carried out.
class AdditiveSceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep the folders apart when tests run at the same time.
        dir = std::filesystem::temp_directory_path() /
              ("additive_scene_test_" + std::to_string(::getpid()) + "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir / "Scenes");
        std::ofstream(dir / "Scenes" / "Extra.json") << R"({"objects": [{"name": "Lamp"}, {"name": "Well"}]})";
        std::ofstream(dir / "Scenes" / "Town.json") << R"({"objects": [{"name": "Square"}]})";
        Resources::SetRoot(dir.string());
    }
    void TearDown() override
    {
        // The resource root is shared by the whole process, so it is moved away before the folder
        // is deleted.
        Resources::SetRoot("");
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_F(AdditiveSceneLoaderTest, ObjectsArriveInTheNextFrameBesideTheOpenScene)
{
    Runtime runtime;
    ASSERT_TRUE(runtime.LoadSceneNow("Town"));
    ASSERT_TRUE(AdditiveSceneLoader::LoadSceneAdditive("Extra"));
    // Until the next step only the count shows the request; none of its objects exist yet.
    EXPECT_EQ(AdditiveSceneLoader::PendingCount(), 1);
    EXPECT_EQ(GameObject::Find("Lamp"), nullptr);
    runtime.Step(0.1f);
    EXPECT_NE(GameObject::Find("Lamp"), nullptr);
    EXPECT_NE(GameObject::Find("Well"), nullptr);
    // The open scene's own object is still there, so the load added to the scene and did not
    // replace it.
    EXPECT_NE(GameObject::Find("Square"), nullptr);
    EXPECT_EQ(runtime.ActiveScene().Name(), "Town");
    EXPECT_EQ(AdditiveSceneLoader::PendingCount(), 0);
    // The loader object is gone again.
    EXPECT_EQ(GameObject::Find("AdditiveSceneLoad"), nullptr);
}

TEST_F(AdditiveSceneLoaderTest, ARequestSurvivesASceneChangeAndAMissingSceneIsRefused)
{
    Runtime runtime;
    ASSERT_TRUE(AdditiveSceneLoader::LoadSceneAdditive("Extra"));
    // Changes the scene while the request is waiting, which only a loader kept across scene
    // changes survives.
    runtime.LoadSceneNow("Town");
    runtime.Step(0.1f);
    GameObject* lamp = GameObject::Find("Lamp");
    ASSERT_NE(lamp, nullptr);
    // The objects join the scene that is active when they are built; "Town" was not yet loaded
    // when the request was made.
    EXPECT_EQ(lamp->GetScene(), &runtime.ActiveScene());

    Debug::Capture capture;
    // A missing scene is refused before it is counted, so the pending count stays at 0.
    EXPECT_FALSE(AdditiveSceneLoader::LoadSceneAdditive("Nowhere"));
    EXPECT_TRUE(capture.Contains(Debug::Level::Error, "Nowhere"));
    EXPECT_EQ(AdditiveSceneLoader::PendingCount(), 0);
}

} // namespace
} // namespace engine::additive_scene_loader_test
