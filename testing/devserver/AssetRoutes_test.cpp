// The asset-bundle routes: files served under any prefix and engine folder, 404 for missing files and for paths that leave the folder.
#include "testing/devserver/AssetRoutes.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/engine/AssetBundle.h"
#include "platform/engine/AssetBundlePacker.h"
#include "testing/LoopbackServer.h"

namespace kingdom::devserver {
namespace {

namespace fs = std::filesystem;

// Packs a one-scene source tree into a temporary folder, serves it through the asset routes on a
// loopback server and fetches it over real HTTP. A good answer must load as a bundle holding the
// scene, not merely carry status 200. The refused paths must answer 404. The packing comes first,
// then the mount, then the server start.
TEST(AssetRoutesTest, ServesPackedBundlesAndNothingOutsideTheFolder)
{
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("kingdom_assetroutes_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "src/Area01");
    std::ofstream(root / "src/Area01/Area01.scene.json") << R"({"objects":[]})";
    // Lies one level above the served folder, where "/cache/AssetBundle/../secret.txt" would lead
    // if ".." were followed, so its 404 cannot come from a file that is not there.
    std::ofstream(root / "secret.txt") << "not served";
    std::string error;
    ASSERT_TRUE(engine::AssetBundlePacker::PackTree(root / "src", root / "bundles/Android", "Android",
                                                    ".android.bundle", &error))
        << error;

    kingdom::testing::LoopbackServer server;
    MountAssetRoutes(server.Server(), root / "bundles");
    ASSERT_TRUE(server.Start());
    httplib::Client client("127.0.0.1", server.Port());

    for (const char* path : {"/cache/qpx04/AssetBundle/Android/Area01.android.bundle",
                             "/nocache/AssetBundle/e11/Android/Area01.android.bundle"}) {
        const auto res = client.Get(path);
        // A request without a response gives an empty result, which must not be dereferenced
        // below.
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 200) << path;
        const std::vector<uint8_t> bytes(res->body.begin(), res->body.end());
        auto bundle = engine::AssetBundle::LoadFromMemory(bytes);
        ASSERT_TRUE(bundle) << path;
        EXPECT_EQ(bundle->GetAllScenePaths(), std::vector<std::string>{"Area01"});
    }
    const auto manifest = client.Get("/cache/AssetBundle/Android/Android");
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->status, 200);

    // Only Android was packed, so the iOS manifest is a valid path to a missing file.
    for (const char* path : {"/cache/AssetBundle/Android/Missing.android.bundle", "/cache/AssetBundle/iOS/iOS",
                             "/cache/AssetBundle/Android/..", "/cache/AssetBundle/../secret.txt",
                             "/secret.txt"}) {
        const auto res = client.Get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 404) << path;
    }
    server.Stop();
    fs::remove_all(root);
}

} // namespace
} // namespace kingdom::devserver
