// AssetRoutes: the development server's asset-bundle routes: GET of packed bundle files from a folder.
#pragma once

#include <filesystem>
#include <string>

namespace httplib {
class Server;
}

namespace kingdom::devserver {

// GET <any prefix>/AssetBundle/[<engine folder>/]<platform>/<file> (platform "Android" or "iOS")
// answers the file <folder>/<platform>/<file> as bytes (bundle-pack's output folder per platform,
// with the manifest <folder>/<platform>/<platform>), 404 when it is missing. Paths with empty, "." or ".." parts, backslashes or NUL are refused (404), so nothing
// outside the folder is ever served. The folder is read at each request, so packing into it while
// the server runs is seen at once. Mount before the server starts.
void MountAssetRoutes(httplib::Server& server, std::filesystem::path folder);

// The development server's own bundle sources (one sub-folder per bundle: a few sound stand-ins).
std::filesystem::path DevBundleSource();
// Packs them into <dataDir>/bundles/Android and <dataDir>/bundles/iOS, where a server with that
// data folder serves them; false with the reason when packing failed.
bool PackDevBundles(const std::filesystem::path& dataDir, std::string* error = nullptr);

} // namespace kingdom::devserver
