// Tests of the pause held by an object: one owner per reason, the world resumes when the owner goes.
#include "ui/screens/title_hud/system/GamePause.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "testing/UiFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::game_pause_test {
namespace {

// Builds objects with a pause component from scene data, destroys them again and watches the
// world's pause reasons to see who ends a pause. One test lets two components share a reason; the
// other sets the reason directly before the component is made. The pause is taken inside Make and
// given back inside DestroyImmediate, so the checks follow without running a frame.
class GamePauseTest : public testing::UiFixture {
protected:
    engine::GameObject* Make(const char* reason)
    {
        nlohmann::ordered_json data = nlohmann::ordered_json::parse(R"({"name": "Pause", "components": [
            {"type": "GamePause", "fields": {}}]})");
        // Written in before creation, because Awake already uses the value.
        data["components"][0]["fields"]["pauseMode"] = reason;
        return engine::SceneLoader::Create(data, &root->GetGameObject());
    }
};

TEST_F(GamePauseTest, TwoOfOneReasonResumeWhenTheFirstGoes)
{
    ASSERT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Menu));
    engine::GameObject* first = Make("Menu");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Menu));
    EXPECT_FALSE(first->GetComponent<GamePause>()->ExistPause());

    engine::GameObject* second = Make("Menu");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->GetComponent<GamePause>()->ExistPause()) << "the reason already had an owner";
    // The second object has existPause set, so its OnDestroy skips the resume.
    engine::DestroyImmediate(second);
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Menu)) << "the second leaves it to the first";

    engine::DestroyImmediate(first);
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Menu));
}

TEST_F(GamePauseTest, AReasonSetElsewhereStaysWithItsOwner)
{
    WorldData::PauseAllAnimals(WorldData::PauseMode::Talk);
    engine::GameObject* pause = Make("Talk");
    ASSERT_NE(pause, nullptr);
    engine::DestroyImmediate(pause);
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Talk));
    // The test set Talk itself, so it must clear it too; no reason is then left to pause the
    // world.
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Talk);
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::game_pause_test
