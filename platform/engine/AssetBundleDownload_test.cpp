// The cached bundle request against a loopback server: cache reuse, refused bytes, error texts and damaged cache copies.
#include "platform/engine/AssetBundleDownload.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/engine/Application.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/AssetBundleCache.h"
#include "platform/engine/AssetBundlePacker.h"
#include "platform/engine/Debug.h"
#include "platform/net/Http.h"
#include "testing/LoopbackServer.h"

namespace engine::asset_bundle_download_test {
namespace {

namespace fs = std::filesystem;

// Runs real requests against a local HTTP server whose replies come from an in-memory table, and
// counts how often each path is asked for. A test fills the table with Serve(), starts a request
// and drives it with Finish(), which polls because nothing else moves the transfer on. The hit
// counts then tell a cache hit from a download. The table and the counts are shared with the
// server's handler, so both are touched under one mutex. Each test starts with an empty data
// folder, so no cache entry carries over.
class AssetBundleDownloadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running side by side out of each other's folder;
        // remove_all clears what an earlier process with the same id may have left.
        folder = fs::temp_directory_path() / ("kingdom_abd_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        Application::SetPersistentDataPath(folder.string());
        chair = *AssetBundlePacker::PackJson("chair", {{"name", "chair"}});
        // The handler runs on a server thread while the test body runs on its own, so it takes the
        // mutex before touching the maps. The captured group is the path without its leading
        // slash, the same form that Serve() and Hits() use as key.
        server.Server().Get("/(.*)", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            // Counted before the look-up, so a request answered with 404 is a hit too.
            ++hits[req.matches[1]];
            const auto it = files.find(req.matches[1]);
            if (it == files.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
        ASSERT_TRUE(server.Start());
    }
    void TearDown() override
    {
        Http::Reset();
        // The handler uses this fixture's maps and mutex, so the server is stopped before the
        // fixture goes away.
        server.Stop();
        Application::Reset();
        fs::remove_all(folder);
    }

    // Serving a path again replaces its bytes, which is how a test publishes a new version under
    // the same URL.
    void Serve(const std::string& path, const std::vector<uint8_t>& bytes)
    {
        std::lock_guard lock(mutex);
        files[path] = std::string(bytes.begin(), bytes.end());
    }
    int Hits(const std::string& path)
    {
        std::lock_guard lock(mutex);
        // operator[] adds a zero for a path that was never asked for, so "no request" reads as 0.
        return hits[path];
    }
    std::string Url(const std::string& path) { return server.BaseUrl() + path; }

    // Polls until the request is done (at most 5 s).
    static bool Finish(AssetBundleDownload& request)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // IsDone() collects an ended transfer and Http::Poll() moves a running one on, so both are
        // needed in the loop. The steady clock keeps the limit unaffected by changes of the system
        // time.
        while (!request.IsDone() && std::chrono::steady_clock::now() < deadline) {
            Http::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more, so a transfer that ended in the last poll before the deadline still
        // counts.
        return request.IsDone();
    }

    fs::path folder;
    std::vector<uint8_t> chair;
    kingdom::testing::LoopbackServer server;
    // Guards files and hits.
    std::mutex mutex;
    std::map<std::string, std::string> files;
    std::map<std::string, int> hits;
};

// Follows one bundle through a first fetch, a reuse from the cache and a replacement by a newer
// version.
TEST_F(AssetBundleDownloadTest, AVersionIsFetchedOnceThenTakenFromTheCache)
{
    Serve("a/chair.android.bundle", chair);
    const auto hash = AssetBundleHash::Compute(chair);
    auto first = AssetBundleDownload::Get(Url("a/chair.android.bundle"), hash);
    ASSERT_TRUE(Finish(*first));
    EXPECT_EQ(first->Error(), "");
    ASSERT_TRUE(first->GetContent());
    EXPECT_FALSE(first->IsFromCache());
    EXPECT_TRUE(AssetBundleCache::IsVersionCached(Url("a/chair.android.bundle"), hash));

    // The same file from the other server base is the same cache entry.
    auto second = AssetBundleDownload::Get(Url("b/chair.android.bundle"), hash);
    // No Finish() here: a request served from the cache must be done on return from Get(), without
    // a poll.
    EXPECT_TRUE(second->IsDone());
    EXPECT_TRUE(second->IsFromCache());
    EXPECT_TRUE(second->GetContent());
    EXPECT_EQ(Hits("a/chair.android.bundle"), 1);
    // Nothing is served under "b/", so a GET would have been counted here and ended in a 404.
    EXPECT_EQ(Hits("b/chair.android.bundle"), 0);

    // A new version replaces the old one on disk.
    const auto chair2 = *AssetBundlePacker::PackJson("chair", {{"name", "chair2"}});
    Serve("a/chair.android.bundle", chair2);
    auto third = AssetBundleDownload::Get(Url("a/chair.android.bundle"), AssetBundleHash::Compute(chair2));
    ASSERT_TRUE(Finish(*third));
    EXPECT_FALSE(third->IsFromCache());
    // The look-up uses the old hash: storing the new version must have removed the old copy of the
    // same file.
    EXPECT_FALSE(AssetBundleCache::IsVersionCached(Url("a/chair.android.bundle"), hash));
    EXPECT_TRUE(AssetBundleCache::ClearCache());
    EXPECT_FALSE(fs::exists(AssetBundleCache::Folder()));
}

TEST_F(AssetBundleDownloadTest, RefusedBytesAndErrorsAreReportedAndNotCached)
{
    auto corrupt = chair;
    // Flipping one byte of the body breaks the archive's CRC. The case below uses the hash of
    // these altered bytes, so the version check passes and the refusal comes from opening the
    // bundle.
    corrupt[corrupt.size() - 2] ^= 0xff;
    Serve("wrong.android.bundle", chair);
    Serve("corrupt.android.bundle", corrupt);
    struct Case {
        std::string path;
        AssetBundleHash hash;
        std::string error;
    };
    const Case cases[] = {
        // bytes that differ from the manifest's version
        {"wrong.android.bundle", AssetBundleHash::Compute("other"), std::string(AssetBundleDownload::HashMismatchError)},
        // the version matches, but the bytes are no bundle
        {"corrupt.android.bundle", AssetBundleHash::Compute(corrupt), std::string(AssetBundleDownload::NotABundleError)},
        {"missing.android.bundle", AssetBundleHash::Compute("x"), "404"},
    };
    for (const Case& c : cases) {
        auto request = AssetBundleDownload::Get(Url(c.path), c.hash);
        ASSERT_TRUE(Finish(*request)) << c.path;
        // Searched as a part of the text, since the transfer's message for a missing file holds
        // more than the "404" given in the table.
        EXPECT_NE(request->Error().find(c.error), std::string::npos) << c.path << ": " << request->Error();
        EXPECT_FALSE(request->GetContent());
        EXPECT_FALSE(AssetBundleCache::IsVersionCached(Url(c.path), c.hash));
    }
}

// A cached copy that is not the version's bytes, or no regular file within the cap (a FIFO, a
// folder, a huge sparse file), is dropped unread with a warning naming it, and the bundle is fetched
// again and cached anew.
TEST_F(AssetBundleDownloadTest, ADamagedCacheCopyIsDroppedAndFetchedAgain)
{
    Serve("chair.android.bundle", chair);
    const auto hash = AssetBundleHash::Compute(chair);
    // The cache keeps a copy at folder / file name / hash. The test builds this path itself so
    // that it can put something else in its place.
    const fs::path copy = fs::path(AssetBundleCache::Folder()) / "chair.android.bundle" / hash.ToString();
    const struct {
        const char* what;
        std::function<void()> place;
        const char* why;
    } cases[] = {
        {"other bytes", [&] { std::ofstream(copy, std::ios::binary | std::ios::trunc) << "damaged"; },
         "does not match its version hash"},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(copy.c_str(), 0644), 0); }, "is not a regular file"},
        {"a folder", [&] { fs::create_directory(copy); }, "is not a regular file"},
        {"a sparse file of 3 GB",
         [&] {
             std::ofstream(copy, std::ios::binary).close();
             // Growing an empty file gives it the size without writing the data. The 64-bit
             // operand is needed because 3 << 30 is 3221225472, more than a 32-bit int holds.
             fs::resize_file(copy, uint64_t{3} << 30);
         },
         "is larger than 64 MB"},
    };
    int fetched = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a good copy, and the check below confirms that the path built
        // above is really where the cache put it.
        ASSERT_TRUE(AssetBundleCache::Store(Url("chair.android.bundle"), hash, chair));
        ASSERT_TRUE(fs::is_regular_file(copy));
        // mkfifo and create_directory both need the name to be free, so the good copy goes first.
        fs::remove(copy);
        c.place();
        // Created anew for each case, after the damage is done, so the count of one warning covers
        // this request alone.
        const Debug::Capture log;
        auto request = AssetBundleDownload::Get(Url("chair.android.bundle"), hash);
        ASSERT_TRUE(Finish(*request));
        EXPECT_FALSE(request->IsFromCache());
        EXPECT_TRUE(request->GetContent());
        // One more GET per case, so the expected total runs 1, 2, 3, 4; a damaged copy that was
        // used would leave it behind.
        EXPECT_EQ(Hits("chair.android.bundle"), ++fetched);
        EXPECT_EQ(log.Count(Debug::Level::Warning), 1u);
        EXPECT_TRUE(log.Contains(Debug::Level::Warning, "asset bundle cache: dropping a damaged copy of " +
                                                            Url("chair.android.bundle") + ": '" + copy.string() +
                                                            "' " + c.why));
        EXPECT_EQ(AssetBundleCache::Find(Url("chair.android.bundle"), hash), chair);
    }
    // Bytes that do not match are never stored.
    EXPECT_FALSE(AssetBundleCache::Store(Url("chair.android.bundle"), AssetBundleHash::Compute("x"), chair));
}

// A default hash is all zero and so not valid. The second round must therefore send its own GET,
// which makes two hits for the two requests.
TEST_F(AssetBundleDownloadTest, WithoutAVersionNothingIsCached)
{
    Serve("chair.android.bundle", chair);
    for (int i = 0; i < 2; ++i) {
        auto request = AssetBundleDownload::Get(Url("chair.android.bundle"), AssetBundleHash());
        ASSERT_TRUE(Finish(*request));
        EXPECT_TRUE(request->GetContent());
    }
    EXPECT_EQ(Hits("chair.android.bundle"), 2);
}

} // namespace
} // namespace engine::asset_bundle_download_test
