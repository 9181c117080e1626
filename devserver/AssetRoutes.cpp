// AssetRoutes: serving packed bundle files (bundles and the platform manifests) by GET from a folder.
#include "devserver/AssetRoutes.h"

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include <httplib.h>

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
        std::error_code ec;
        const std::filesystem::path file = folder / relative;
        if (relative.empty() || !std::filesystem::is_regular_file(file, ec)) {
            res.status = 404;
            res.set_content("404 Not Found", "text/plain");
            return;
        }
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) {
            res.status = 500;
            return;
        }
        res.set_content(std::move(bytes), "application/octet-stream");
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
