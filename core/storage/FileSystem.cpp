// The file store's save root, whole-file operations, name patterns and zlib files.
#include "core/storage/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/codec/Zlib.h"
#include "platform/device/BoundedFile.h"
#include "platform/device/DeviceFile.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace kingdom {

namespace fs = std::filesystem;

engine::Ref<FileSystem> FileSystem::current;
bool FileSystem::isBrokenSave = false;

namespace {

constexpr int RootAttempts = 6;
constexpr int ZipLevel = 6;

// '*' matches any run of characters (also none); every other character matches itself.
bool MatchPattern(std::string_view name, std::string_view pattern)
{
    size_t n = 0;
    size_t p = 0;
    size_t starP = std::string_view::npos;
    size_t starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

// The file name of a path (what follows its last '/').
std::string_view FileNameOf(std::string_view path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// A file of a save run waits under its "tmp_" name for the commit, which makes it durable and
// gives it its place; any other file takes its place as soon as it is whole on the disk.
// The commit's marker is written under a name of its own and renamed by the commit, as well.
bool IsSaveRunFile(std::string_view path)
{
    const std::string_view name = FileNameOf(path);
    return name.starts_with(FileSystem::tmpSaveFolder) || name == FileSystem::commitMarkerWriting;
}

} // namespace

bool FileSystem::WriteWhole(const std::string& path, std::span<const uint8_t> bytes, std::string& why)
{
    if (path.empty()) {
        why = "no save root";
        return false;
    }
    const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // A disk that fills: the first bytes are written, then the write fails.
    const auto fit = [&path]() -> std::optional<size_t> {
        return writeFaultHook ? writeFaultHook(FileNameOf(path)) : std::nullopt;
    };
    if (!IsSaveRunFile(path)) {
        engine::DeviceFile::Disk disk;
        disk.flush = [](int fd, bool folder, const std::string& at) {
            return Sync(fd, folder ? FlushKind::Folder : FlushKind::Data, at);
        };
        disk.fit = fit;
        // The store flushes its folder where an order of renames matters (the commit).
        disk.flushFolder = false;
        return engine::DeviceFile::Replace(path, data, why, disk);
    }
    // Made anew, so that a FIFO or a link at the name is refused rather than waited on or written through.
    const int fd = engine::DeviceFile::CreateNew(path, why);
    if (fd < 0) {
        return false;
    }
    const std::optional<size_t> fits = fit();
    const bool cut = fits && *fits < data.size();
    bool ok = engine::DeviceFile::WriteAll(fd, cut ? data.substr(0, *fits) : data) && !cut;
    if (!ok) {
        why = "'" + path + "' cannot be written: " + std::strerror(cut ? ENOSPC : errno);
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = "'" + path + "' cannot be written: " + std::strerror(errno);
    }
    return ok;
}

namespace {

// The file's bytes when it is a regular file within the data folder's bound, opened without
// blocking; none for a missing file, and none, named in a warning, for one that is refused (a FIFO, a
// device or a folder in its place, or a file larger than the bound, which is not read): its reader
// goes on as without the file, and tells what that costs where it costs more.
std::optional<std::vector<uint8_t>> ReadWhole(const std::string& path)
{
    if (path.empty()) {
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    const engine::BoundedFile::Result read = engine::BoundedFile::ReadInto(path, engine::BoundedFile::DataFileBytes, bytes);
    if (read.outcome == engine::BoundedFile::Outcome::Refused) {
        engine::Debug::LogWarning("file store: " + read.why + "; it is refused as damaged");
    }
    if (read.outcome != engine::BoundedFile::Outcome::Read) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace

FileSystem::FileSystem()
{
    current = engine::Ref<FileSystem>(this);
    FilePath();
    // A write that a crash cut off never took its name; what it left is of no use.
    DeleteFiles(std::string(writingPrefix) + "*");
    RecoverInterruptedCommit();
}

// ---- Save root ----

std::string FileSystem::ComputeFilePath()
{
    try {
        std::string base = engine::Application::Platform() == engine::RuntimePlatform::IPhonePlayer
                               ? engine::Application::TemporaryCachePath()
                               : engine::Application::PersistentDataPath();
        if (base.empty()) {
            return {};
        }
        std::string root = base + std::string(contentsFolder);
        for (size_t at = root.find("//"); at != std::string::npos; at = root.find("//")) {
            root.replace(at, 2, "/");
        }
        std::error_code ec;
        if (!fs::is_directory(root, ec)) {
            fs::create_directories(root, ec);
            if (ec) {
                engine::Debug::LogError("file store: cannot create the save root " + root + ": " + ec.message());
                return {};
            }
        }
        return root;
    } catch (...) {
        return {};
    }
}

const std::string& FileSystem::FilePath()
{
    for (int attempt = 0; filePath.empty() && attempt < RootAttempts; ++attempt) {
        filePath = ComputeFilePath();
    }
    if (filePath.empty()) {
        engine::Debug::LogError("file store: no save root");
    }
    return filePath;
}

std::string FileSystem::FullPath(std::string_view name)
{
    const std::string& root = FilePath();
    if (root.empty() || name.empty()) {
        return {};
    }
    return root + std::string(name);
}

bool FileSystem::Sync(int fd, FlushKind kind, std::string_view path)
{
    if (flushHook) {
        return flushHook(kind, FileNameOf(path));
    }
    switch (kind) {
    case FlushKind::WriteBack:
        // Only a request: a Data flush of the file follows and gives the guarantee.
        return ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE) == 0;
    case FlushKind::Data:
        // A file's data with the size that reaches it: fdatasync.
        return ::fdatasync(fd) == 0;
    case FlushKind::Folder:
        // A folder's entries (renames, new and deleted names): fsync.
        return ::fsync(fd) == 0;
    }
    return false;
}

bool FileSystem::FlushPath(const std::string& path, bool folder)
{
    if (path.empty()) {
        return false;
    }
    // Without waiting: a FIFO put in a written file's place since is not waited on.
    const int fd = ::open(path.c_str(), (folder ? O_DIRECTORY : 0) | O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        engine::Debug::LogError("file store: cannot open " + path + " to flush it");
        return false;
    }
    std::string_view named = path;
    while (folder && named.size() > 1 && named.ends_with('/')) {
        named.remove_suffix(1);
    }
    const bool ok = Sync(fd, folder ? FlushKind::Folder : FlushKind::Data, named);
    ::close(fd);
    if (!ok) {
        engine::Debug::LogError("file store: cannot flush " + path + " to disk");
    }
    return ok;
}

bool FileSystem::FlushRound(const std::vector<std::string>& paths)
{
    std::vector<int> fds;
    fds.reserve(paths.size());
    bool ok = true;
    for (const std::string& path : paths) {
        const int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            engine::Debug::LogError("file store: cannot open " + path + " to flush it");
            ok = false;
            break;
        }
        fds.push_back(fd);
        Sync(fd, FlushKind::WriteBack, path); // a failed request leaves the work to the flush below
    }
    for (size_t i = 0; ok && i < fds.size(); ++i) {
        if (!Sync(fds[i], FlushKind::Data, paths[i])) {
            engine::Debug::LogError("file store: cannot flush " + paths[i] + " to disk");
            ok = false;
        }
    }
    for (const int fd : fds) {
        ::close(fd);
    }
    return ok;
}

bool FileSystem::FlushToDisk(std::string_view name)
{
    return name.empty() ? FlushPath(FilePath(), true) : FlushPath(FullPath(name), false);
}

std::string FileSystem::MakeDocumentSavePath(std::string_view name, bool plain, bool tmp, bool /*isCache*/)
{
    const std::string& root = FilePath();
    if (root.empty()) {
        return {};
    }
    std::string path = root;
    path += tmp ? std::string(tmpSaveFolder) : getSaveFolder();
    path += name;
    if (plain) {
        path += orgFileKey;
    }
    return path;
}

// ---- Whole files ----

bool FileSystem::IsFileExists(std::string_view name)
{
    const std::string path = FullPath(name);
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool FileSystem::WriteFile(std::string_view name, std::span<const uint8_t> bytes)
{
    std::string why;
    const bool ok = WriteWhole(FullPath(name), bytes, why);
    if (!ok) {
        engine::Debug::LogError("file store: cannot write " + std::string(name) + ": " + why);
    }
    return ok;
}

std::optional<std::vector<uint8_t>> FileSystem::ReadFile(std::string_view name)
{
    return ReadWhole(FullPath(name));
}

SlotFile FileSystem::ReadSlotFile(std::string_view name, uint64_t bound, bool plainFirst)
{
    SlotFile file;
    const std::string stored = MakeDocumentSavePath(name, false, false);
    if (stored.empty()) {
        return file;
    }
    for (const bool plain : {true, false}) {
        if (plain && !plainFirst) {
            continue;
        }
        file.plain = plain;
        file.path = plain ? stored + std::string(orgFileKey) : stored;
        const engine::BoundedFile::Result read = engine::BoundedFile::ReadInto(file.path, bound, file.bytes);
        if (read.outcome == engine::BoundedFile::Outcome::Missing) {
            continue;
        }
        if (read.outcome == engine::BoundedFile::Outcome::Read) {
            file.outcome = SlotFile::Outcome::Read;
            file.check = engine::Zlib::Crc32(file.bytes);
        } else {
            file.outcome = SlotFile::Outcome::Refused;
            file.why = read.why;
            file.tooLarge = read.tooLarge;
        }
        return file;
    }
    return file;
}

void FileSystem::DeleteFile(std::string_view name)
{
    const std::string path = FullPath(name);
    if (path.empty()) {
        return;
    }
    std::error_code ec;
    fs::remove(path, ec);
}

bool FileSystem::RenameFile(std::string_view from, std::string_view to)
{
    const std::string source = FullPath(from);
    const std::string target = FullPath(to);
    if (source.empty() || target.empty()) {
        return false;
    }
    std::error_code ec;
    fs::rename(source, target, ec);
    return !ec;
}

std::vector<std::string> FileSystem::ListFiles(std::string_view pattern)
{
    std::vector<std::string> names;
    const std::string& root = FilePath();
    if (root.empty()) {
        return names;
    }
    // The folder's entries as the kernel gives them: a path object per entry would cost more
    // than the listing itself.
    DIR* dir = ::opendir(root.c_str());
    if (!dir) {
        return names;
    }
    const int dirFd = ::dirfd(dir);
    while (const ::dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == ".." || !MatchPattern(name, pattern)) {
            continue;
        }
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            // A link counts as what it points to.
            struct ::stat st{};
            regular = ::fstatat(dirFd, entry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
        }
        if (regular) {
            names.emplace_back(name);
        }
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

void FileSystem::DeleteFiles(std::string_view pattern)
{
    for (const std::string& name : ListFiles(pattern)) {
        DeleteFile(name);
    }
}

bool FileSystem::FileWriteByFullPath(const std::string& path, std::span<const uint8_t> bytes)
{
    std::string why;
    const bool ok = WriteWhole(path, bytes, why);
    if (!ok) {
        engine::Debug::LogError("file store: cannot write " + path + ": " + why);
    }
    return ok;
}

// ---- zlib files ----

bool FileSystem::CompressZip::Compress(const std::string& path, std::span<const uint8_t> bytes)
{
    // One stream serves every record of a save (per thread): setting one up and freeing it per
    // record costs a third of the compression.
    thread_local engine::Zlib::Deflater deflater(ZipLevel);
    std::vector<uint8_t> stream = deflater.Compress(bytes);
    if (stream.empty()) {
        return false;
    }
    return FileWriteByFullPath(path, stream);
}

std::optional<std::vector<uint8_t>> FileSystem::CompressZip::Decompress(const std::string& path)
{
    const auto stream = ReadWhole(path);
    return stream ? Decompress(*stream) : std::nullopt;
}

std::optional<std::vector<uint8_t>> FileSystem::CompressZip::Decompress(std::span<const uint8_t> stream)
{
    auto bytes = engine::Zlib::Inflate(stream, MaxInflatedSize);
    if (!bytes || bytes->empty()) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace kingdom
