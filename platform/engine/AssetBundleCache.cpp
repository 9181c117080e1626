// AssetBundleCache: finding, storing and clearing cached bundle versions on disk.
#include "platform/engine/AssetBundleCache.h"

#include <filesystem>
#include <system_error>

#include "platform/device/BoundedFile.h"
#include "platform/device/DeviceFile.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool IsPlainFileName(std::string_view name)
{
    if (name.empty() || name == "." || name == ".." || name.size() > 200) {
        return false;
    }
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_' || c == '-';
        if (!ok) {
            return false;
        }
    }
    return true;
}

} // namespace

bool AssetBundleCache::Ready() { return true; }

std::string AssetBundleCache::Folder() { return Application::PersistentDataPath() + "/" + std::string(FolderName); }

std::string AssetBundleCache::EntryKey(std::string_view url)
{
    std::string_view path = url.substr(0, url.find_first_of("?#"));
    const size_t slash = path.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (IsPlainFileName(last)) {
        return std::string(last);
    }
    return "url-" + AssetBundleHash::Compute(path).ToString();
}

std::optional<std::vector<uint8_t>> AssetBundleCache::Find(std::string_view url, const AssetBundleHash& hash)
{
    if (!hash.IsValid()) {
        return std::nullopt;
    }
    const fs::path file = fs::path(Folder()) / EntryKey(url) / hash.ToString();
    // Opened without waiting and read only within the cap: a FIFO or a huge file in a copy's place
    // is dropped as a damaged copy is, unread, and the bundle fetched again.
    std::vector<uint8_t> bytes;
    const BoundedFile::Result read = BoundedFile::ReadInto(file.string(), MaxCopyBytes, bytes);
    if (read.outcome == BoundedFile::Outcome::Missing) {
        return std::nullopt;
    }
    if (read.outcome == BoundedFile::Outcome::Read && AssetBundleHash::Compute(std::span<const uint8_t>(bytes)) == hash) {
        return bytes;
    }
    const std::string why = read.outcome == BoundedFile::Outcome::Refused
                                ? read.why
                                : "'" + file.string() + "' does not match its version hash";
    Debug::LogWarning("asset bundle cache: dropping a damaged copy of " + std::string(url) + ": " + why);
    std::error_code ec;
    fs::remove_all(file, ec);
    return std::nullopt;
}

bool AssetBundleCache::IsVersionCached(std::string_view url, const AssetBundleHash& hash)
{
    std::error_code ec;
    return hash.IsValid() && fs::is_regular_file(fs::path(Folder()) / EntryKey(url) / hash.ToString(), ec);
}

bool AssetBundleCache::Store(std::string_view url, const AssetBundleHash& hash, std::span<const uint8_t> bytes)
{
    if (!hash.IsValid() || AssetBundleHash::Compute(bytes) != hash) {
        return false;
    }
    // A copy that Find would drop unread is not kept either.
    if (bytes.size() > MaxCopyBytes) {
        Debug::LogWarning("asset bundle cache: could not store " + std::string(url) + ": it is larger than " +
                          BoundedFile::SizeText(MaxCopyBytes));
        return false;
    }
    const fs::path entry = fs::path(Folder()) / EntryKey(url);
    std::error_code ec;
    fs::create_directories(entry, ec);
    const std::string name = hash.ToString();
    // Written under a new name and renamed into place; a lost copy is fetched again, so nothing is flushed.
    std::string why;
    if (!DeviceFile::Replace((entry / name).string(),
                             std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), why,
                             DeviceFile::Unflushed())) {
        Debug::LogWarning("asset bundle cache: could not store " + std::string(url) + ": " + why);
        return false;
    }
    // Only the newest version of a bundle file is kept.
    std::vector<fs::path> older;
    for (fs::directory_iterator it(entry, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename() != name) {
            older.push_back(it->path());
        }
    }
    for (const fs::path& path : older) {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    return true;
}

bool AssetBundleCache::ClearCache()
{
    std::error_code ec;
    fs::remove_all(Folder(), ec);
    return !ec;
}

} // namespace engine
