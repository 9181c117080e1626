// The asset-bundle routes: files served under any prefix and engine folder, 404 for missing files and for paths that leave the folder.
#include "devserver/AssetRoutes.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/engine/AssetBundle.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/AssetBundlePacker.h"
#include "testing/LoopbackServer.h"
#include "devserver/MasterRoutes.h"
#include "platform/codec/Json.h"

namespace kingdom::devserver {
namespace {

namespace fs = std::filesystem;

TEST(AssetRoutesTest, ServesPackedBundlesAndNothingOutsideTheFolder)
{
    const fs::path root = fs::temp_directory_path() / ("kingdom_assetroutes_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "src/Area01");
    std::ofstream(root / "src/Area01/Area01.scene.json") << R"({"objects":[]})";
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

// Every bundle of the server's own sources packs for both platforms and holds one asset of its name, of
// the kind its source file names (sounds, and the area scenes).
TEST(AssetRoutesTest, TheDevelopmentBundlesHoldTheAssetOfTheirName)
{
    const fs::path root = fs::temp_directory_path() / ("kingdom_devbundles_" + std::to_string(::getpid()));
    fs::remove_all(root);
    std::string error;
    ASSERT_TRUE(PackDevBundles(root, &error)) << error;
    int bundles = 0;
    for (const auto& entry : fs::directory_iterator(DevBundleSource())) {
        const std::string name = entry.path().filename().string();
        for (const auto& [folder, extension] : {std::pair{"bundles/Android", ".android.bundle"},
                                                {"bundles/iOS", ".iphone.bundle"}}) {
            const fs::path packed = root / folder / (name + extension);
            std::ifstream in(packed, std::ios::binary);
            const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            auto bundle = engine::AssetBundle::LoadFromMemory(bytes);
            ASSERT_TRUE(bundle) << packed;
            // The bundle's one source file names its asset's kind.
            std::optional<std::pair<std::string, engine::AssetBundleAsset::Kind>> source;
            for (const auto& file : fs::directory_iterator(entry.path())) {
                source = engine::AssetBundlePacker::AssetOf(file.path().filename().string());
            }
            ASSERT_TRUE(source) << entry.path();
            EXPECT_EQ(source->first, name) << entry.path();
            if (source->second == engine::AssetBundleAsset::Kind::Scene) {
                EXPECT_TRUE(bundle->IsStreamedSceneAssetBundle()) << packed;
                EXPECT_EQ(bundle->GetAllScenePaths(), std::vector<std::string>{name}) << packed;
                continue;
            }
            auto asset = bundle->LoadAsset(name);
            ASSERT_TRUE(asset) << packed;
            EXPECT_EQ(asset->GetKind(), source->second) << packed;
        }
        ++bundles;
    }
    EXPECT_GT(bundles, 0);
    EXPECT_TRUE(fs::exists(root / "bundles/Android/Android"));
    EXPECT_TRUE(fs::exists(root / "bundles/iOS/iOS"));
    fs::remove_all(root);
}

// The bundle copy a start packs into the data folder takes each name by a rename: a link there to a
// file outside the folder is replaced and the file it led to is left as it was; a FIFO there is
// replaced, not opened (the pack would wait on it for good).
TEST(AssetRoutesTest, PackingReplacesALinkOrAFifoAtAPackedNameWithoutWritingThroughIt)
{
    const fs::path root = fs::temp_directory_path() / ("kingdom_devbundles_links_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "bundles/Android");
    fs::create_directories(root / "bundles/iOS");
    std::ofstream(root / "outside.txt") << "not the manifest";
    fs::create_symlink(root / "outside.txt", root / "bundles/Android/Android");
    ASSERT_EQ(::mkfifo((root / "bundles/iOS/iOS").c_str(), 0644), 0);
    const std::string first = fs::directory_iterator(DevBundleSource())->path().filename().string();
    ASSERT_EQ(::mkfifo((root / "bundles/Android" / (first + ".android.bundle")).c_str(), 0644), 0);
    std::string error;
    ASSERT_TRUE(PackDevBundles(root, &error)) << error;
    std::ifstream in(root / "outside.txt");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "not the manifest");
    for (const fs::path& packed : {root / "bundles/Android/Android", root / "bundles/iOS/iOS",
                                  root / "bundles/Android" / (first + ".android.bundle")}) {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(packed))) << packed;
        std::ifstream file(packed, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(engine::AssetBundle::LoadFromMemory(bytes)) << packed;
    }
    fs::remove_all(root);
}

// Character creation shows costumes 62 and 63 with hair styles 1 to 8, the traveller bodies in four
// skin colours and the glasses of accessory row 4, and the hair change a citizen's home clothes 230
// to 233 with the same styles: the development server holds all of them.
TEST(DevServerData, TheCreationLooksAreServed)
{
    const auto rows = [](const char* table) {
        std::ifstream in(SampleMasterFolder() / table);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const engine::JsonValue json = engine::JsonValue::parse(text, nullptr, false);
        return json.is_object() && json.contains("rows") ? json["rows"] : engine::JsonValue::array();
    };
    const auto row = [](const engine::JsonValue& list, const char* id) -> engine::JsonValue {
        for (const auto& r : list) {
            if (r.value("id", "") == id) {
                return r;
            }
        }
        return nullptr;
    };
    const auto bundle = [](const std::string& name) { return fs::is_directory(DevBundleSource() / name); };
    const engine::JsonValue costumes = rows("master_costume.json");
    for (const char* id : {"62", "63", "230", "231", "232", "233"}) {
        SCOPED_TRACE(id);
        const engine::JsonValue c = row(costumes, id);
        ASSERT_TRUE(c.is_object());
        EXPECT_TRUE(bundle(c.value("model_name", "")));
        const std::string texture = c.value("texture_name", "");
        for (int skin = 1; skin <= 4; ++skin) {
            EXPECT_TRUE(bundle(texture + "_" + std::to_string(skin))) << texture << " " << skin;
        }
        for (int style = 1; style <= 8; ++style) {
            const std::string variant = c.value("hair_" + std::to_string(style), "");
            const std::string name = c.value("hair_model_prefix", "") + (variant.size() < 2 ? "0" : "") + variant;
            EXPECT_TRUE(bundle(name)) << name;
        }
    }
    const engine::JsonValue glass = row(rows("master_accessory.json"), "4");
    ASSERT_TRUE(glass.is_object());
    EXPECT_EQ(glass.value("type", ""), "Glass");
    EXPECT_TRUE(bundle(glass.value("model_name", "")));
}

// The gathering and fishing routines hang the pickaxe and the fishing rod in the citizen's hand.
TEST(DevServerData, TheWorkToolsAreServed)
{
    for (const char* name : {"pickaxe", "fishing_rod"}) {
        SCOPED_TRACE(name);
        std::ifstream in(DevBundleSource() / name / (std::string(name) + ".json"));
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const engine::JsonValue json = engine::JsonValue::parse(text, nullptr, false);
        ASSERT_TRUE(json.is_object());
        EXPECT_EQ(json.value("name", ""), name);
    }
}

} // namespace
} // namespace kingdom::devserver
