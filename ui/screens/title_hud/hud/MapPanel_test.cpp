// Tests of the large map: the overlay and the kept-awake screen end both when the picture arrives and when the panel closes before it.
#include "ui/screens/title_hud/hud/MapPanel.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/media/AssetBundleManager.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture2D.h"
#include "platform/widgets/UITexture.h"
#include "testing/AreaRootFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom::map_panel_test {
namespace {

// The field's root over a small kingdom, with the game-system object and its asset-bundle loader, so
// that the picture comes on a later frame.
class MapPanelTest : public testing::AreaRootFixture {
protected:
    void SetUp() override
    {
        randomState = engine::Random::GetState();
        AreaRootFixture::SetUp();
        engine::GameObject* system = engine::GameObject::Create("GameSystem");
        system->AddComponent<AssetBundleManager>();
        system->AddComponent<GameSystem>();
        Frames(1);
    }
    void TearDown() override
    {
        engine::Screen::SetSleepTimeout(engine::Screen::SystemSetting);
        AreaRootFixture::TearDown();
        // The game-system object switched the draws to the shared stream.
        EngineUtility::ResetRandomForTests();
        engine::Random::SetState(randomState);
    }
    MapPanel* Open()
    {
        engine::GameObject* object = root->AddMapPanel();
        return object ? object->GetComponent<MapPanel>() : nullptr;
    }
    bool Waiting() const
    {
        return root->IsNowLoadingPanel() && engine::Screen::SleepTimeout() == engine::Screen::NeverSleep;
    }
    bool Ended() const
    {
        return !root->IsNowLoadingPanel() && engine::Screen::SleepTimeout() == engine::Screen::SystemSetting;
    }

    engine::Random::State randomState;
};

TEST_F(MapPanelTest, ThePictureEndsTheWaitAndShowsTheMarker)
{
    MapPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    engine::GameObject* marker = panel->GetGameObject().FindChild("Scroll/Grid/MapImage/PlayerMarker");
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Map));
    ASSERT_TRUE(Waiting()) << "the picture is still on its way";
    EXPECT_FALSE(marker->ActiveSelf());

    auto picture = std::make_shared<engine::Texture2D>(4, 4);
    panel->textureLoaded(picture);
    EXPECT_TRUE(Ended());
    EXPECT_TRUE(marker->ActiveSelf());
    EXPECT_EQ(panel->GetGameObject().FindChild("Scroll/Grid/MapImage")->GetComponent<engine::UITexture>()->MainTexture(), picture);

    panel->Close();
    EXPECT_TRUE(Ended());
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Map));
}

TEST_F(MapPanelTest, ClosingBeforeThePictureEndsTheWait)
{
    MapPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Waiting());
    panel->Close();
    EXPECT_TRUE(Ended()) << "the overlay must not stay over every touch";
    EXPECT_FALSE(WorldData::IsPauseWorld());
    Frames(10);
    EXPECT_TRUE(Ended()) << "a late picture changes nothing";
}

} // namespace
} // namespace kingdom::map_panel_test
