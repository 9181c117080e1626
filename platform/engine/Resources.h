// Built-in resources read by path ("Text/SystemText_en") from the resource folder shipped with the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// A resource path names a file under the root without its extension: the file found is the first of
// path + ".json", path + ".txt", path + ".bytes" and path itself. Paths are relative, separated by "/",
// and may not hold "..", "." or empty parts, backslashes or NUL; such a path finds nothing.
class Resources {
public:
    // The folder that resources are read from: the one given to SetRoot, else the environment
    // variable KINGDOM_RESOURCE_DIR when set, else the folder the build was configured with.
    static std::string Root();
    // The folder the build was configured with (the checkout's resources), whatever Root says.
    static std::string BuiltInRoot();
    // An empty path returns to the default.
    static void SetRoot(const std::string& path);

    static bool Exists(std::string_view path);
    // The file's text, without a leading UTF-8 byte order mark.
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
    // The text parsed as JSON (any JSON value); nullopt when missing or not valid JSON.
    static std::optional<nlohmann::ordered_json> LoadJson(std::string_view path);

    // The path of every resource in the folder and its sub-folders, sorted, each once (a file's known
    // extension removed; hidden files skipped). An empty folder name lists the whole root.
    static std::vector<std::string> ListUnder(std::string_view folder);
};

} // namespace engine
