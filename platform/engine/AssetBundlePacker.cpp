// AssetBundlePacker: source files to bundle entries, bundles to disk, and the manifest of a packed folder.
#include "platform/engine/AssetBundlePacker.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/device/DeviceFile.h"
#include "platform/engine/AssetBundleFile.h"
#include "platform/engine/AssetBundleHash.h"
#include "platform/engine/AssetBundleManifest.h"
#include "platform/engine/FileBytes.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Builds bundle files from folders of source assets and from values in memory. Each source file's
// suffix decides its asset kind, its content is checked against that kind, and the archive writer
// applies the rules for the bundle as a whole. Packing a tree makes one bundle per subfolder,
// writes each to disk and keeps its bytes, from which the manifest's hashes are computed at the
// end. Failures come back as an empty result or false; the folder and tree packers also give a
// text if the caller passed a place for it.
bool EndsWith(std::string_view text, std::string_view tail)
{
    return text.size() > tail.size() && text.substr(text.size() - tail.size()) == tail;
}

void SetError(std::string* error, std::string text)
{
    if (error) {
        *error = std::move(text);
    }
}

// Writes the file under a new name beside it and renames it into place, so that a FIFO or a link at
// its name is replaced, never opened or written through. A packed file is made again from its
// sources when lost, so nothing is flushed. False with why naming the file.
bool WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes, std::string& why)
{
    return DeviceFile::Replace(path.string(), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                               why, DeviceFile::Unflushed());
}

std::vector<uint8_t> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

} // namespace

// The asset name is the file name without its suffix; a file with no known suffix gives nullopt.
// EndsWith() wants at least one character before the suffix, so a file called just ".png" is no
// asset.
std::optional<std::pair<std::string, AssetBundleAsset::Kind>> AssetBundlePacker::AssetOf(std::string_view fileName)
{
    using Kind = AssetBundleAsset::Kind;
    // The first match wins, so the longer suffixes must stand before ".json". "hall.scene.json"
    // gives the scene "hall"; with ".json" first it would be a Json asset named "hall.scene".
    static constexpr std::pair<std::string_view, Kind> suffixes[] = {
        {".scene.json", Kind::Scene},
        {".sound.json", Kind::Sound},
        {".json", Kind::Json},
        {".png", Kind::Texture},
    };
    for (const auto& [suffix, kind] : suffixes) {
        if (EndsWith(fileName, suffix)) {
            return std::make_pair(std::string(fileName.substr(0, fileName.size() - suffix.size())), kind);
        }
    }
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> AssetBundlePacker::PackFolder(const fs::path& folder, std::string* error)
{
    std::error_code ec;
    std::vector<fs::path> files;
    // The error_code overloads report failures through ec instead of throwing. The loop stops on
    // an error, and the check after it tells that from a normal end.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Dot files and subfolders are passed over silently, while any other file must be a known
        // asset or the whole folder is refused below.
        if (!name.empty() && name[0] != '.' && it->is_regular_file(ec)) {
            files.push_back(it->path());
        }
    }
    if (ec) {
        SetError(error, "cannot list " + folder.string() + ": " + ec.message());
        return std::nullopt;
    }
    if (files.empty()) {
        SetError(error, folder.string() + ": holds no asset file");
        return std::nullopt;
    }
    // A directory is listed in no fixed order. Sorting gives the same sources the same entry
    // order, and so the same bytes and the same version hash.
    std::sort(files.begin(), files.end());
    std::vector<AssetBundleFile::Entry> entries;
    for (const fs::path& file : files) {
        const auto asset = AssetOf(file.filename().string());
        if (!asset) {
            SetError(error, file.string() + ": not an asset file (.json, .scene.json, .sound.json or .png)");
            return std::nullopt;
        }
        auto bytes = ReadFileBytes(file);
        if (!bytes) {
            SetError(error, file.string() + ": cannot be read");
            return std::nullopt;
        }
        // The created asset is dropped; only whether the content is accepted for this kind matters
        // here. This catches a bad source while its file can still be named in the error.
        if (!AssetBundleAsset::Create(asset->first, asset->second, *bytes)) {
            SetError(error, file.string() + ": its content does not fit its kind");
            return std::nullopt;
        }
        entries.push_back({asset->first, asset->second, std::move(*bytes)});
    }
    // Names lose their suffix, so "chair.json" and "chair.png" in one folder both become "chair"
    // and are refused here.
    auto packed = AssetBundleFile::Write(entries);
    if (!packed) {
        SetError(error, folder.string() + ": duplicate asset names, or scenes mixed with other assets");
    }
    return packed;
}

// Packs a single asset. The name and data are passed on for the check first and moved into the
// entry only afterwards, as they are still needed until then.
std::optional<std::vector<uint8_t>> AssetBundlePacker::PackAsset(std::string name, AssetBundleAsset::Kind kind,
                                                                 std::vector<uint8_t> data)
{
    if (!AssetBundleAsset::Create(name, kind, data)) {
        return std::nullopt;
    }
    return AssetBundleFile::Write({{std::move(name), kind, std::move(data)}});
}

std::optional<std::vector<uint8_t>> AssetBundlePacker::PackJson(std::string name, const nlohmann::ordered_json& value)
{
    return PackAsset(std::move(name), AssetBundleAsset::Kind::Json, BytesOf(value.dump()));
}

std::optional<std::vector<uint8_t>> AssetBundlePacker::PackScene(std::string sceneName,
                                                                 const nlohmann::ordered_json& scene)
{
    return PackAsset(std::move(sceneName), AssetBundleAsset::Kind::Scene, BytesOf(scene.dump()));
}

// Takes the finished bundle bytes by file name. The hashes must come from exactly the bytes that
// are served, since a download is refused when its own hash differs.
std::optional<std::vector<uint8_t>> AssetBundlePacker::PackManifest(
    const std::map<std::string, std::vector<uint8_t>>& files)
{
    std::map<std::string, AssetBundleHash> hashes;
    for (const auto& [file, bytes] : files) {
        hashes.emplace(file, AssetBundleHash::Compute(bytes));
    }
    return PackAsset(std::string(AssetBundleManifest::AssetName), AssetBundleAsset::Kind::Json,
                     BytesOf(AssetBundleManifest::ToJson(hashes)));
}

// Stops at the first failure. Bundles written before it stay in the output folder, but the
// manifest is not written.
bool AssetBundlePacker::PackTree(const fs::path& source, const fs::path& out, std::string_view platformFolder,
                                 std::string_view extension, std::string* error)
{
    std::error_code ec;
    std::vector<fs::path> folders;
    for (fs::directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.empty() && name[0] != '.' && it->is_directory(ec)) {
            folders.push_back(it->path());
        }
    }
    if (ec) {
        SetError(error, "cannot list " + source.string() + ": " + ec.message());
        return false;
    }
    std::sort(folders.begin(), folders.end());
    fs::create_directories(out, ec);
    if (ec) {
        SetError(error, "cannot create " + out.string() + ": " + ec.message());
        return false;
    }
    // Keeps every bundle in memory until the manifest is made, so the hashes come from the packed
    // bytes without reading the files back.
    std::map<std::string, std::vector<uint8_t>> files;
    for (const fs::path& folder : folders) {
        auto bundle = PackFolder(folder, error);
        if (!bundle) {
            return false;
        }
        // The extension is appended as given, so it must bring its own dot: folder "chair" with
        // ".android.bundle" gives "chair.android.bundle".
        const std::string file = folder.filename().string() + std::string(extension);
        if (std::string why; !WriteFile(out / file, *bundle, why)) {
            SetError(error, "cannot write " + (out / file).string() + ": " + why);
            return false;
        }
        // Moved only after the write, which still needed the bytes.
        files.emplace(file, std::move(*bundle));
    }
    // Written last, so a new manifest never names a bundle that this run failed to write.
    auto manifest = PackManifest(files);
    const fs::path manifestPath = out / std::string(platformFolder);
    // Preset for the case where packing fails: WriteFile() is then not called and cannot give a
    // reason of its own.
    std::string why = "the manifest cannot be packed";
    if (!manifest || !WriteFile(manifestPath, *manifest, why)) {
        SetError(error, "cannot write " + manifestPath.string() + ": " + why);
        return false;
    }
    return true;
}

} // namespace engine
