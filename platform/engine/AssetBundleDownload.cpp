// AssetBundleDownload: the cache look-up, the GET, the checks on the fetched bytes and the cache store.
#include "platform/engine/AssetBundleDownload.h"

#include "platform/engine/AssetBundle.h"
#include "platform/engine/AssetBundleCache.h"
#include "platform/net/HttpTransfer.h"

namespace engine {

namespace {

// The bundle's file name, for the bundle's informative name.
std::string FileNameOf(std::string_view url)
{
    const std::string_view path = url.substr(0, url.find_first_of("?#"));
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace

AssetBundleDownload::AssetBundleDownload(std::string url, const AssetBundleHash& hash)
    : url(std::move(url)), hash(hash)
{
}

AssetBundleDownload::~AssetBundleDownload() { Dispose(); }

std::shared_ptr<AssetBundleDownload> AssetBundleDownload::Get(std::string url, const AssetBundleHash& hash)
{
    // The constructor is private, which std::make_shared cannot reach, hence the plain new.
    std::shared_ptr<AssetBundleDownload> request(new AssetBundleDownload(std::move(url), hash));
    // A cached copy that does not open as a bundle falls through to the GET below, so it costs a
    // download and not an error.
    if (auto cached = AssetBundleCache::Find(request->url, hash)) {
        request->content = AssetBundle::LoadFromMemory(*cached, FileNameOf(request->url));
        if (request->content) {
            request->fromCache = true;
            request->done = true;
            return request;
        }
    }
    request->transfer = HttpTransfer::Get(request->url);
    request->transfer->SetTimeout(TransferTimeoutSeconds);
    request->transfer->Send();
    return request;
}

bool AssetBundleDownload::IsDone()
{
    // Finish() sets done and drops the transfer, so the outcome is taken once, however often
    // callers poll.
    if (!done && transfer && transfer->IsDone()) {
        Finish();
    }
    return done;
}

void AssetBundleDownload::Finish()
{
    done = true;
    if (transfer->GetResult() != HttpTransfer::Result::Success) {
        error = transfer->Error().empty() ? std::string("download failed") : transfer->Error();
    } else {
        const auto bytes = transfer->Bytes();
        // The hash is compared before the bytes are opened, so a wrong version reports the
        // mismatch even when it is a readable bundle.
        if (hash.IsValid() && AssetBundleHash::Compute(bytes) != hash) {
            error = std::string(HashMismatchError);
        } else if (!(content = AssetBundle::LoadFromMemory(bytes, FileNameOf(url)))) {
            error = std::string(NotABundleError);
        } else if (hash.IsValid()) {
            AssetBundleCache::Store(url, hash, bytes); // a copy not kept is logged, and fetched again next time
        }
    }
    transfer.reset();
}

void AssetBundleDownload::Dispose()
{
    if (transfer && !transfer->IsDone()) {
        transfer->Abort();
    }
    transfer.reset();
    content.reset();
    // A request that had already ended keeps its error text; only one cut short reads as
    // "aborted".
    if (!done) {
        done = true;
        error = "aborted";
    }
}

} // namespace engine
