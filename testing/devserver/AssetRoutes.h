// AssetRoutes: the development server's asset-bundle routes: GET of packed bundle files from a folder.
#pragma once

#include <filesystem>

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

} // namespace kingdom::devserver
