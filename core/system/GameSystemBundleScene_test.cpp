// A change from the title into an area scene that comes as an asset bundle from a loopback asset server: the loading icon while it downloads, then the area controller.
#include "core/system/GameSystem.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "field/cameras/AreaCamera.h"
#include "field/AreaController.h"
#include "field/FieldComponents.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/AssetBundlePacker.h"
#include "platform/engine/GUI.h"
#include "platform/engine/GameObject.h"
#include "server/http/HttpRequest.h"
#include "testing/GameFixture.h"
#include "testing/LoopbackServer.h"
#include "testing/LoopbackSettings.h"

namespace kingdom::game_system_bundle_scene_test {
namespace {

using testing::GameFixture;

// Serves one scene bundle and its manifest; the bundle's answer waits until the gate opens.
class BundleSceneTest : public ::testing::Test {
protected:
    static constexpr const char* SceneName = "area_bundled";

    void SetUp() override
    {
        RegisterFieldComponents();
        const nlohmann::ordered_json scene = {
            {"objects",
             {{{"name", "AreaController"}},
              {{"name", "Field"}, {"tag", "Field"}}}}};
        const auto bundle = *engine::AssetBundlePacker::PackScene(SceneName, scene);
        const std::string file = std::string(SceneName) + ".android.bundle";
        files[file] = std::string(bundle.begin(), bundle.end());
        const auto manifest = *engine::AssetBundlePacker::PackManifest({{file, bundle}});
        files["Android"] = std::string(manifest.begin(), manifest.end());

        server.Server().set_keep_alive_max_count(1);
        server.Server().Get("/(.*)", [this](const httplib::Request& req, httplib::Response& res) {
            const std::string path = req.matches[1];
            const std::string name = path.substr(path.rfind('/') + 1);
            if (name != "Android") {
                while (!gateOpen) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            }
            std::lock_guard lock(mutex);
            auto it = files.find(name);
            if (it == files.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
        ASSERT_TRUE(server.Start());
        ASSERT_TRUE(testing::LoadLoopbackSettings(game.DataFolder() / "asset_settings.json", server.BaseUrl()));
        HttpRequest::EnableCacheServerForAssetBundle();
        ASSERT_TRUE(game.RunUntil([&] { return game.SceneName() == "Title"; }, 10));
        ASSERT_TRUE(Run([&] { return !game.System()->IsNowFade() && !game.System()->IsJumpGuard(); }, 100));
    }
    void TearDown() override
    {
        gateOpen = true;
        server.Stop();
    }
    // Frames with a moment of real time for the server's answers.
    bool Run(const std::function<bool()>& done, int maxFrames, float seconds = 1.0f / 30.0f)
    {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            game.RunFrames(1, seconds);
        }
        return done();
    }

    GameFixture game;
    testing::LoopbackServer server;
    std::mutex mutex;
    std::map<std::string, std::string> files;
    std::atomic<bool> gateOpen{false};
};

TEST_F(BundleSceneTest, TheAreaSceneComesFromItsBundleAndGetsItsController)
{
    GameSystem* gs = game.System();
    gs->LoadScene(SceneName, 0, false);
    ASSERT_TRUE(gs->IsLoadingSceneAsset());

    // While the bundle downloads: black, the loading picture and the icon of the timer's frame.
    for (int i = 0; i < 15; ++i) {
        game.RunFrames(1, 0.05f);
    }
    ASSERT_TRUE(gs->IsLoadingSceneAsset());
    EXPECT_EQ(gs->LoadingIconFrame(), 7); // 0.75 s
    ASSERT_EQ(engine::GUI::Drawn().size(), 3u);
    EXPECT_EQ(engine::GUI::Drawn()[2].textureName, "icon_loading8");
    game.RunFrames(2, 0.05f);
    EXPECT_EQ(gs->LoadingIconFrame(), 0); // 0.85 s
    EXPECT_EQ(game.SceneName(), "Title");

    gateOpen = true;
    ASSERT_TRUE(Run([&] { return !gs->IsNowFade(); }, 600));
    EXPECT_EQ(game.SceneName(), SceneName);
    ASSERT_NE(gs->SceneAssetBundle(), nullptr);
    EXPECT_TRUE(gs->SceneAssetBundle()->IsLoaded());
    AreaController* controller = AreaController::Instance();
    ASSERT_NE(controller, nullptr);
    // The field camera comes from its template.
    ASSERT_NE(controller->Camera(), nullptr);
    EXPECT_EQ(controller->Camera()->GetGameObject().Name(), "AreaCamera(Clone)");
    EXPECT_FALSE(controller->Camera()->CameraEnabled()) << "no player actor to follow";

    // Back to the title: the scene's bundle is unloaded.
    std::shared_ptr<engine::AssetBundle> bundle = gs->SceneAssetBundle();
    gs->GoTitle();
    EXPECT_EQ(gs->SceneAssetBundle(), nullptr);
    EXPECT_FALSE(bundle->IsLoaded());
    ASSERT_TRUE(Run([&] { return !gs->IsNowFade(); }, 200));
    EXPECT_EQ(game.SceneName(), "Title");
}

} // namespace
} // namespace kingdom::game_system_bundle_scene_test
