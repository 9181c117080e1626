// AssetRoutes: serving packed bundle files (bundles and the platform manifests) by GET from a folder.
#include "devserver/AssetRoutes.h"

#include <cstdio>
#include <string>
#include <string_view>

#include <httplib.h>

#include "platform/device/BoundedFile.h"
#include "platform/engine/AssetBundlePacker.h"

namespace kingdom::devserver {

namespace {

// The relative path below the folder, or empty when it could leave the folder.
std::filesystem::path SafeRelative(std::string_view path)
{
    std::filesystem::path relative;
    size_t begin = 0;
    while (begin <= path.size()) {
        size_t end = path.find('/', begin);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        const std::string_view part = path.substr(begin, end - begin);
        if (part.empty() || part == "." || part == ".." || part.find('\\') != std::string_view::npos ||
            part.find('\0') != std::string_view::npos) {
            return {};
        }
        relative /= std::string(part);
        begin = end + 1;
    }
    return relative;
}

} // namespace

void MountAssetRoutes(httplib::Server& server, std::filesystem::path folder)
{
    // Whatever engine folder stands between "AssetBundle/" and the platform folder: the development
    // server serves the bundles of one engine.
    server.Get(R"(/(?:.*/)?AssetBundle/(?:.*/)?((?:Android|iOS)/[^/]+))",
               [folder](const httplib::Request& req, httplib::Response& res) {
        const std::filesystem::path relative = SafeRelative(req.matches[1].str());
        // Opened without waiting and read only within the bound: a FIFO, a folder or a huge file in
        // a bundle's place is refused, named, unread.
        engine::BoundedFile::Result read;
        if (!relative.empty()) {
            read = engine::BoundedFile::Read((folder / relative).string(), engine::BoundedFile::DataFileBytes);
        }
        switch (read.outcome) {
        case engine::BoundedFile::Outcome::Read:
            res.set_content(std::move(read.bytes), "application/octet-stream");
            return;
        case engine::BoundedFile::Outcome::Missing:
            res.status = 404;
            res.set_content("404 Not Found", "text/plain");
            return;
        case engine::BoundedFile::Outcome::Refused:
            break;
        }
        std::fprintf(stderr, "kingdom-devserver: %s; it is not served\n", read.why.c_str());
        res.status = 500;
        res.set_content("500 the file is refused as damaged", "text/plain");
    });
}

std::filesystem::path DevBundleSource() { return KINGDOM_DEV_BUNDLE_SOURCE; }

bool PackDevBundles(const std::filesystem::path& dataDir, std::string* error)
{
    return engine::AssetBundlePacker::PackTree(DevBundleSource(), dataDir / "bundles/Android", "Android",
                                               ".android.bundle", error) &&
           engine::AssetBundlePacker::PackTree(DevBundleSource(), dataDir / "bundles/iOS", "iOS", ".iphone.bundle",
                                               error);
}

} // namespace kingdom::devserver
