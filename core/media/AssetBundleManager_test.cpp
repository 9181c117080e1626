// Bundle loads against a loopback asset server: one download per address, the slot limit, retries and the 404 rule, refused bytes, time-outs, the memory cache, the preload.
#include "core/media/AssetBundleManager.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include <unistd.h>

#include "core/system/AppSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/AssetBundleCache.h"
#include "platform/engine/AssetBundlePacker.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/net/Http.h"
#include "platform/net/HttpPoller.h"
#include "server/http/HttpRequest.h"
#include "testing/LoopbackServer.h"
#include "testing/LoopbackSettings.h"

namespace kingdom::asset_bundle_manager_test {
namespace {

namespace fs = std::filesystem;
using FileType = AssetBundleManager::FileType;
using ObjectPtr = std::shared_ptr<engine::Object>;

// How the server treats one file.
struct Behaviour {
    int status = 200;     // anything else is answered with that status
    bool gated = false;   // held until the test opens the gate
    int corruptFirst = 0; // the first n answers carry damaged bytes
};

class AssetBundleManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("kingdom_abm_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "res/Text");
        engine::Application::SetPersistentDataPath((folder / "data").string());
        engine::PlayerPrefs::Reset();
        engine::Resources::SetRoot((folder / "res").string());

        server.Server().new_task_queue = [] { return new httplib::ThreadPool(24); };
        server.Server().Get("/(.*)", [this](const httplib::Request& req, httplib::Response& res) { Answer(req, res); });
        ASSERT_TRUE(server.Start());
        ASSERT_TRUE(testing::LoadLoopbackSettings(folder / "settings.json", server.BaseUrl()));
        HttpRequest::EnableCacheServerForAssetBundle();
        runtime = std::make_unique<engine::Runtime>();
    }

    void TearDown() override
    {
        OpenGate();
        if (runtime) {
            runtime->Quit();
        }
        runtime.reset();
        engine::Http::Reset();
        server.Stop();
        AppSettings::Reset();
        engine::Resources::SetRoot("");
        engine::PlayerPrefs::Reset();
        engine::Application::Reset();
        fs::remove_all(folder);
    }

    AssetBundleManager& Manager()
    {
        if (!manager) {
            engine::GameObject* object = engine::GameObject::Create("GameSystem");
            object->AddComponent<engine::HttpPoller>();
            manager = object->AddComponent<AssetBundleManager>();
        }
        return *manager;
    }

    // A Json bundle "name" (holding its asset "name") listed in the manifest.
    void AddBundle(const std::string& name, Behaviour behaviour = {})
    {
        auto bytes = *engine::AssetBundlePacker::PackJson(name, {{"name", name}});
        std::lock_guard lock(mutex);
        files[name + ".android.bundle"] = {std::string(bytes.begin(), bytes.end()), behaviour};
    }
    void AddScene(const std::string& name, Behaviour behaviour = {})
    {
        auto bytes = *engine::AssetBundlePacker::PackScene(name, {{"objects", nlohmann::json::array()}});
        std::lock_guard lock(mutex);
        files[name + ".android.bundle"] = {std::string(bytes.begin(), bytes.end()), behaviour};
    }
    // Serves the manifest of every file added so far (call after the last AddBundle).
    void PublishManifest()
    {
        std::lock_guard lock(mutex);
        std::map<std::string, std::vector<uint8_t>> listed;
        for (const auto& [file, entry] : files) {
            if (file != "Android") {
                listed[file] = std::vector<uint8_t>(entry.first.begin(), entry.first.end());
            }
        }
        const auto manifest = *engine::AssetBundlePacker::PackManifest(listed);
        files["Android"] = {std::string(manifest.begin(), manifest.end()), {}};
    }

    int Hits(const std::string& file)
    {
        std::lock_guard lock(mutex);
        return hits[file];
    }
    void OpenGate()
    {
        {
            std::lock_guard lock(mutex);
            gateOpen = true;
        }
        gate.notify_all();
    }

    // One frame, with a moment of real time for the server's answers.
    void Frame(float seconds = 1.0f / 30.0f)
    {
        std::this_thread::sleep_for(std::chrono::microseconds(300));
        runtime->Step(seconds);
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000, float seconds = 1.0f / 30.0f)
    {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Frame(seconds);
        }
        return done();
    }

    // A load that records its callbacks.
    struct Result {
        int calls = 0;
        ObjectPtr asset;
    };
    std::shared_ptr<Result> Load(const std::string& name, FileType type = FileType::Animator)
    {
        auto result = std::make_shared<Result>();
        Manager().LoadAssetBundle(name, type, [result](const ObjectPtr& asset) {
            ++result->calls;
            result->asset = asset;
        });
        return result;
    }
    static std::string NameOf(const ObjectPtr& asset)
    {
        auto typed = std::dynamic_pointer_cast<engine::AssetBundleAsset>(asset);
        return typed ? (*typed->Json())["name"].get<std::string>() : std::string();
    }

    fs::path folder;
    testing::LoopbackServer server;
    std::unique_ptr<engine::Runtime> runtime;
    AssetBundleManager* manager = nullptr;

    std::mutex mutex;
    std::condition_variable gate;
    bool gateOpen = false;
    std::map<std::string, std::pair<std::string, Behaviour>> files;
    std::map<std::string, int> hits;

private:
    void Answer(const httplib::Request& req, httplib::Response& res)
    {
        const std::string path = req.matches[1];
        const std::string file = path.substr(path.rfind('/') + 1);
        std::unique_lock lock(mutex);
        const int hit = ++hits[file];
        const auto it = files.find(file);
        if (it == files.end()) {
            res.status = 404;
            res.set_content("404 Not Found", "text/plain");
            return;
        }
        const Behaviour behaviour = it->second.second;
        std::string body = it->second.first;
        if (behaviour.gated) {
            gate.wait_for(lock, std::chrono::seconds(20), [this] { return gateOpen; });
        }
        if (behaviour.status != 200) {
            res.status = behaviour.status;
            return;
        }
        if (hit <= behaviour.corruptFirst) {
            body[body.size() / 2] ^= 0x55;
        }
        res.set_content(body, "application/octet-stream");
    }
};

TEST_F(AssetBundleManagerTest, AddressesFollowThePlatform)
{
    const std::string base = HttpRequest::AssetBundleUrl();
    EXPECT_EQ(AssetBundleManager::getAssetBundleURL("chair"), base + "Android/chair.android.bundle");
    EXPECT_EQ(AssetBundleManager::getManifestURL(), base + "Android/Android");
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(AssetBundleManager::getAssetBundleURL("chair"), base + "iOS/chair.iphone.bundle");
    EXPECT_EQ(AssetBundleManager::getManifestURL(), base + "iOS/iOS");
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(AssetBundleManager::getEnvironmentURL(), base + "Android/");
}

// Two requests in one frame share one download and get the same asset; once it is in the memory
// cache a request is answered before the call returns.
TEST_F(AssetBundleManagerTest, OneDownloadPerAddressThenTheMemoryCache)
{
    AddBundle("walk");
    PublishManifest();
    auto first = Load("walk");
    auto second = Load("walk");
    EXPECT_EQ(first->calls, 0);
    ASSERT_TRUE(RunUntil([&] { return first->calls && second->calls; }));
    EXPECT_EQ(Hits("walk.android.bundle"), 1);
    EXPECT_EQ(Hits("Android"), 1);
    EXPECT_EQ(NameOf(first->asset), "walk");
    EXPECT_EQ(first->asset, second->asset);

    auto third = Load("walk");
    EXPECT_EQ(third->calls, 1);
    EXPECT_EQ(third->asset, first->asset);
    // Audio keeps nothing in memory: a second load fetches again (from the disk cache).
    AddBundle("se_door");
    PublishManifest();
    Manager().Reset();
    auto sound = Load("se_door", FileType::Audio);
    ASSERT_TRUE(RunUntil([&] { return sound->calls == 1; }));
    auto again = Load("se_door", FileType::Audio);
    EXPECT_EQ(again->calls, 0);
    ASSERT_TRUE(RunUntil([&] { return again->calls == 1; }));
    EXPECT_EQ(Hits("se_door.android.bundle"), 1);
    EXPECT_EQ(Manager().CountDownloading(), 0);
}

// Ten bundles at once: nine downloads run, the tenth starts when one of them ends.
TEST_F(AssetBundleManagerTest, NineDownloadsRunAtOnce)
{
    for (int i = 0; i < 10; ++i) {
        AddBundle("icon" + std::to_string(i), {.gated = true});
    }
    PublishManifest();
    std::vector<std::shared_ptr<Result>> results;
    for (int i = 0; i < 10; ++i) {
        results.push_back(Load("icon" + std::to_string(i), FileType::ItemTexture));
    }
    EXPECT_EQ(Manager().CountDownloading(), 9);
    const auto started = [&] {
        int n = 0;
        for (int i = 0; i < 10; ++i) {
            n += Hits("icon" + std::to_string(i) + ".android.bundle");
        }
        return n;
    };
    ASSERT_TRUE(RunUntil([&] { return started() == 9; }));
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    EXPECT_EQ(started(), 9);
    EXPECT_EQ(Hits("icon9.android.bundle"), 0);
    OpenGate();
    ASSERT_TRUE(RunUntil([&] {
        return std::all_of(results.begin(), results.end(), [](const auto& r) { return r->calls == 1; });
    }));
    EXPECT_EQ(started(), 10);
    EXPECT_EQ(NameOf(results[9]->asset), "icon9");
    EXPECT_EQ(Manager().CountDownloading(), 0);
}

TEST_F(AssetBundleManagerTest, FailuresAreRetriedFourTimesButA404Once)
{
    struct Case {
        std::string name;
        Behaviour behaviour;
        bool listed;
        int expectedHits;
        bool loaded;
    };
    const Case cases[] = {
        {"server_error", {.status = 500}, true, 4, false},
        {"not_found", {.status = 404}, true, 1, false},
        {"never_added", {}, false, 1, false}, // the server's own 404
        // Damaged bytes do not match the manifest: refused and fetched again.
        {"damaged_twice", {.corruptFirst = 2}, true, 3, true},
        {"always_damaged", {.corruptFirst = 100}, true, 4, false},
    };
    for (const Case& c : cases) {
        if (c.listed) {
            AddBundle(c.name, c.behaviour);
        }
    }
    PublishManifest();
    std::vector<std::shared_ptr<Result>> results;
    for (const Case& c : cases) {
        results.push_back(Load(c.name));
    }
    ASSERT_TRUE(RunUntil([&] {
        return std::all_of(results.begin(), results.end(), [](const auto& r) { return r->calls > 0; });
    }));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Hits(cases[i].name + ".android.bundle"), cases[i].expectedHits) << cases[i].name;
        EXPECT_EQ(results[i]->calls, 1) << cases[i].name;
        EXPECT_EQ(results[i]->asset != nullptr, cases[i].loaded) << cases[i].name;
    }
}

// A failed manifest answers the waiting requests of its routine with null; a routine that waited
// meanwhile, and the next load, each ask for it again.
// The failure is an error naming the address once, however many downloads met it.
TEST_F(AssetBundleManagerTest, AFailedManifestIsFetchedAgainByTheNextLoad)
{
    AddBundle("walk");
    engine::Debug::Capture log;
    auto a = Load("walk");
    auto b = Load("run");
    ASSERT_TRUE(RunUntil([&] { return a->calls && b->calls; }));
    EXPECT_FALSE(a->asset);
    EXPECT_FALSE(b->asset);
    EXPECT_EQ(Hits("Android"), 2);
    EXPECT_EQ(Hits("walk.android.bundle"), 0);
    EXPECT_EQ(log.Count(engine::Debug::Level::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Error, server.BaseUrl())) << "the error names the address";
    PublishManifest();
    auto c = Load("walk");
    ASSERT_TRUE(RunUntil([&] { return c->calls == 1; }));
    EXPECT_EQ(NameOf(c->asset), "walk");
    EXPECT_EQ(Hits("Android"), 3);
}

// A scene that somebody waits for never times out; once Reset marks the waiter aborted it times
// out after 180 s of frame time (and is retried like any failure). Other kinds time out anyway.
TEST_F(AssetBundleManagerTest, AWaitedSceneNeverTimesOut)
{
    AddScene("Area01", {.gated = true});
    AddBundle("se_gate", {.gated = true});
    PublishManifest();
    auto scene = Load("Area01", FileType::Scene);
    auto sound = Load("se_gate", FileType::Audio);
    ASSERT_TRUE(RunUntil([&] { return Hits("Area01.android.bundle") == 1 && Hits("se_gate.android.bundle") == 1; }));
    for (int i = 0; i < 50; ++i) {
        Frame(10.0f); // 500 s of frame time
    }
    // Lets the third attempt's request reach the server without any more frame time passing (up to
    // 10 s of wall time, so that a loaded machine does not fail the test).
    for (int i = 0; i < 10000 && Hits("se_gate.android.bundle") < 3; ++i) {
        engine::Http::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(scene->calls, 0);
    EXPECT_EQ(Hits("Area01.android.bundle"), 1);
    EXPECT_EQ(Hits("se_gate.android.bundle"), 3); // 180 s an attempt
    Manager().Reset();
    ASSERT_TRUE(RunUntil([&] { return scene->calls == 1 && sound->calls == 1; }, 400, 10.0f));
    EXPECT_FALSE(scene->asset);
    EXPECT_FALSE(sound->asset);
    EXPECT_EQ(Hits("Area01.android.bundle"), 4);
}

TEST_F(AssetBundleManagerTest, ASceneBundleIsHandedOverLoaded)
{
    AddScene("Area01");
    PublishManifest();
    auto scene = Load("Area01", FileType::Scene);
    ASSERT_TRUE(RunUntil([&] { return scene->calls == 1; }));
    auto bundle = std::dynamic_pointer_cast<engine::AssetBundle>(scene->asset);
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->IsLoaded());
    EXPECT_TRUE(engine::AssetBundle::FindLoadedScene("Area01"));
    scene->asset.reset();
    bundle->Unload(false);
    EXPECT_FALSE(engine::AssetBundle::FindLoadedScene("Area01"));
}

// Animation controllers keep 6 (+1) in memory: the 7th evicts nothing, the 8th the oldest.
TEST_F(AssetBundleManagerTest, TheMemoryCacheEvictsTheOldestBeyondItsLimit)
{
    for (int i = 0; i < 8; ++i) {
        AddBundle("anim" + std::to_string(i));
    }
    PublishManifest();
    const auto loadInOrder = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            auto r = Load("anim" + std::to_string(i));
            ASSERT_TRUE(RunUntil([&] { return r->calls == 1; }));
        }
    };
    loadInOrder(0, 7);
    EXPECT_EQ(Load("anim0")->calls, 1);
    loadInOrder(7, 8);
    EXPECT_EQ(Load("anim1")->calls, 1);
    EXPECT_EQ(Load("anim7")->calls, 1);
    EXPECT_EQ(Load("anim0")->calls, 0);
    EXPECT_EQ(AssetBundleManager::MemoryCacheLimit(FileType::ItemTexture), 500);
    EXPECT_EQ(AssetBundleManager::MemoryCacheLimit(FileType::Scene), 0);
    EXPECT_EQ(AssetBundleManager::LoadAssetBundleInfo(FileType::Scene), AssetBundleManager::UnloadMode::None);
}

TEST_F(AssetBundleManagerTest, DestroyedOwnersAndEmptyNamesGetNoCallback)
{
    AddBundle("walk");
    PublishManifest();
    int calls = 0;
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    auto* owner = holder->AddComponent<engine::HttpPoller>();
    Manager().LoadAnimator("walk", [&](const ObjectPtr&) { ++calls; }, owner);
    Manager().LoadAnimator("", [&](const ObjectPtr&) { ++calls; });
    auto witness = Load("walk");
    engine::Destroy(holder);
    ASSERT_TRUE(RunUntil([&] { return witness->calls == 1; }));
    Frame();
    EXPECT_EQ(calls, 0);
}

TEST_F(AssetBundleManagerTest, ThePreloadReadsItsListAndCountsEveryAnswer)
{
    // Scene's "files" is no text (nothing), the empty piece is left out, and the non-object value
    // of CharacterTexture ends the list before ItemTexture.
    std::ofstream(folder / "res/Text/AssetBundlePreLoad.txt")
        << R"({"ItemTexture": {"files": "i1"}, "Animator": {"files": "a1,a2,,a3"}, "Scene": {"files": 5},
              "CharacterTexture": 3})";
    AddBundle("a1");
    AddBundle("a3");
    PublishManifest();
    EXPECT_EQ(Manager().PreLoadTotal(), 3);
    EXPECT_FALSE(Manager().IsPreloadFinished());
    ASSERT_TRUE(Manager().currentPreloadData());
    EXPECT_EQ(Manager().currentPreloadData()->file, "a1");
    Manager().StartPreLoad();
    ASSERT_TRUE(RunUntil([&] { return Manager().IsPreloadFinished(); }));
    EXPECT_EQ(Manager().PreLoadedCount(), 3);
    EXPECT_FALSE(Manager().currentPreloadData());
    EXPECT_EQ(Load("a1")->calls, 1); // kept in memory
    EXPECT_EQ(Hits("a2.android.bundle"), 1);
}

TEST_F(AssetBundleManagerTest, WithoutAPreloadListThePreloadIsFinished)
{
    EXPECT_EQ(Manager().PreLoadTotal(), 0);
    EXPECT_TRUE(Manager().IsPreloadFinished());
    Manager().StartPreLoad();
    EXPECT_TRUE(Manager().IsPreloadFinished());
}

// Without a game-system object CleanCache clears the download cache alone.
TEST_F(AssetBundleManagerTest, CleanCacheWithoutTheGameSystemClearsTheDownloadCache)
{
    AddBundle("walk");
    PublishManifest();
    auto r = Load("walk");
    ASSERT_TRUE(RunUntil([&] { return r->calls == 1; }));
    ASSERT_TRUE(fs::exists(engine::AssetBundleCache::Folder()));
    AssetBundleManager::CleanCache();
    EXPECT_FALSE(fs::exists(engine::AssetBundleCache::Folder()));
    EXPECT_EQ(Load("walk")->calls, 1); // the memory cache is the manager's, untouched
}

} // namespace
} // namespace kingdom::asset_bundle_manager_test
