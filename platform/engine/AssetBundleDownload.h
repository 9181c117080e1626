// AssetBundleDownload: the cached bundle request: a bundle version taken from the download cache, or fetched by GET and cached.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/AssetBundleHash.h"

namespace engine {

class AssetBundle;
class HttpTransfer;

// The transfer moves on through the engine's HTTP polling (Http::Poll, once a frame); IsDone() takes
// its outcome. A fetched bundle is refused when its bytes do not match a valid hash or are no bundle,
// and is cached only when it was accepted. Without a valid hash nothing is cached. The transfer's own
// time-out is far beyond any caller's: callers decide when to give up (Dispose or drop the handle).
// Main thread only.
class AssetBundleDownload {
public:
    static constexpr std::string_view HashMismatchError = "downloaded bundle does not match its version hash";
    static constexpr std::string_view NotABundleError = "downloaded data is not an asset bundle";
    static constexpr float TransferTimeoutSeconds = 7.0f * 24 * 3600;

    // Starts at once: done at once with a cached copy of that version, else a GET is sent.
    static std::shared_ptr<AssetBundleDownload> Get(std::string url, const AssetBundleHash& hash);

    AssetBundleDownload(const AssetBundleDownload&) = delete;
    AssetBundleDownload& operator=(const AssetBundleDownload&) = delete;
    ~AssetBundleDownload();

    const std::string& Url() const { return url; }
    const AssetBundleHash& Hash() const { return hash; }
    bool IsDone();
    // Empty while running and after a success; otherwise what went wrong (the transfer's error
    // text, such as "404 Not Found", or one of the refusals above).
    const std::string& Error() const { return error; }
    bool IsFromCache() const { return fromCache; }
    // The opened bundle after a success; null otherwise. The caller holds it from here on.
    std::shared_ptr<AssetBundle> GetContent() const { return content; }
    // Aborts a running transfer and lets go of the bundle.
    void Dispose();

private:
    AssetBundleDownload(std::string url, const AssetBundleHash& hash);
    void Finish();

    std::string url;
    AssetBundleHash hash;
    std::shared_ptr<HttpTransfer> transfer;
    std::shared_ptr<AssetBundle> content;
    std::string error;
    bool done = false;
    bool fromCache = false;
};

} // namespace engine
