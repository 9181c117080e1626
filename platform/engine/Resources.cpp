// Resource paths checked against escape, resolved by extension order and read whole from the root.
#include "platform/engine/Resources.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/codec/Json.h"
#include "platform/engine/Debug.h"

#ifndef KINGDOM_RESOURCE_DIR
// Used when the build defines no folder; being relative, it is looked up from the working
// directory.
#define KINGDOM_RESOURCE_DIR "resources"
#endif

namespace engine {

namespace {
namespace fs = std::filesystem;

// Resolve tries these in this order, and StripKnownExtension removes the same ones, so a change
// here alters both lookup and listing.
constexpr std::string_view knownExtensions[] = {".json", ".txt", ".bytes"};

// The override lives inside a function so that it is constructed at first use, even when SetRoot
// runs during static initialisation. Empty means no override.
std::string& RootOverride()
{
    static std::string root;
    return root;
}

// Resource names come from data files, so nothing may step outside the root: relative paths of
// plain parts only.
bool IsSafePath(std::string_view path, bool allowEmpty)
{
    if (path.empty()) {
        return allowEmpty;
    }
    // A backslash separates folders on some platforms, and a NUL would cut the name short once it
    // is passed on as a C string.
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        // With no slash left, npos as the length takes the rest. "Text/Alpha" gives "Text", then
        // "Alpha"; "Text/" gives "Text", then an empty part, and is refused.
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (part.empty() || part == "." || part == "..") {
            return false; // also a leading "/" (absolute) or "//"
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        start = slash + 1;
    }
}

std::optional<fs::path> Resolve(std::string_view path)
{
    if (!IsSafePath(path, false)) {
        Debug::LogWarning("resource path refused: '" + std::string(path) + "'");
        return std::nullopt;
    }
    const fs::path root(Resources::Root());
    // With an error code the file checks do not throw; a candidate that cannot be examined counts
    // as absent.
    std::error_code ec;
    for (std::string_view ext : knownExtensions) {
        // The extension is added to the whole name, never swapped for one: "Text/Dotted.v2"
        // becomes "Text/Dotted.v2.json", not "Text/Dotted.json".
        fs::path candidate = root / (std::string(path) + std::string(ext));
        if (fs::is_regular_file(candidate, ec)) {
            return candidate;
        }
    }
    fs::path bare = root / std::string(path);
    if (fs::is_regular_file(bare, ec)) {
        return bare;
    }
    return std::nullopt;
}

// Buffer is a string or a byte vector; both take the chunk through the same insert at the end.
template <class Buffer>
std::optional<Buffer> ReadWhole(const fs::path& file)
{
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) {
        return std::nullopt;
    }
    Buffer data;
    char chunk[16384];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        data.insert(data.end(), chunk, chunk + n);
    }
    // fread returns 0 at the end of the file and on an error alike, so only this flag tells a
    // whole file from a partial one. It must be read before fclose.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        Debug::LogError("resource file could not be read: " + file.string());
        return std::nullopt;
    }
    return data;
}

std::string StripKnownExtension(std::string name)
{
    for (std::string_view ext : knownExtensions) {
        // At most one extension goes: "a.txt.json" is listed as "a.txt", which Resolve turns back
        // into the same file by adding ".json".
        if (name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0) {
            name.resize(name.size() - ext.size());
            break;
        }
    }
    return name;
}
} // namespace

std::string Resources::Root()
{
    // Worked out anew at each call, so a changed override or environment variable counts from the
    // next lookup.
    if (!RootOverride().empty()) {
        return RootOverride();
    }
    if (const char* env = std::getenv("KINGDOM_RESOURCE_DIR"); env && env[0] != '\0') {
        return env;
    }
    return BuiltInRoot();
}

std::string Resources::BuiltInRoot() { return KINGDOM_RESOURCE_DIR; }

void Resources::SetRoot(const std::string& path) { RootOverride() = path; }

bool Resources::Exists(std::string_view path) { return Resolve(path).has_value(); }

std::optional<std::string> Resources::LoadText(std::string_view path)
{
    auto file = Resolve(path);
    if (!file) {
        return std::nullopt;
    }
    auto text = ReadWhole<std::string>(*file);
    if (text && text->starts_with("\xEF\xBB\xBF")) {
        text->erase(0, 3);
    }
    return text;
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view path)
{
    auto file = Resolve(path);
    if (!file) {
        return std::nullopt;
    }
    return ReadWhole<std::vector<uint8_t>>(*file);
}

std::optional<nlohmann::ordered_json> Resources::LoadJson(std::string_view path)
{
    auto text = LoadText(path);
    // A missing file is left to the caller without an error; only text that is present but does
    // not parse is logged.
    if (!text) {
        return std::nullopt;
    }
    auto value = Json::Parse(*text);
    if (!value) {
        Debug::LogError("resource '" + std::string(path) + "' is not valid JSON");
    }
    return value;
}

std::vector<std::string> Resources::ListUnder(std::string_view folder)
{
    std::vector<std::string> out;
    // Noted before the slashes are trimmed, since "/" would otherwise shrink to the empty name and
    // list the whole root.
    const bool absolute = folder.starts_with('/');
    while (!folder.empty() && folder.back() == '/') {
        folder.remove_suffix(1);
    }
    if (absolute || !IsSafePath(folder, true)) {
        Debug::LogWarning("resource folder refused: '" + std::string(folder) + "'");
        return out;
    }
    const fs::path root(Root());
    const fs::path base = folder.empty() ? root : root / std::string(folder);
    std::error_code ec;
    if (!fs::is_directory(base, ec)) {
        return out;
    }
    fs::recursive_directory_iterator it(base, fs::directory_options::skip_permission_denied, ec);
    // A step that fails sets ec and ends the walk, leaving the paths gathered so far.
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        if (entry.path().filename().string().starts_with('.')) {
            if (entry.is_directory(ec)) {
                // Skipping the folder's own entry is not enough: the walk would still enter it and
                // list files whose own names have no leading dot.
                it.disable_recursion_pending();
            }
            continue;
        }
        if (!entry.is_regular_file(ec)) {
            continue;
        }
        // Relative to the root, not to the folder asked for, and with "/" on every platform, so a
        // listed path can be loaded as it stands.
        out.push_back(StripKnownExtension(entry.path().lexically_relative(root).generic_string()));
    }
    // unique drops only neighbouring repeats, so the sort must come first. Both.json and Both.txt
    // give the same path.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace engine
