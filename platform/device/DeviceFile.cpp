// Reading and atomically replacing small files.
#include "platform/device/DeviceFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "platform/device/BoundedFile.h"
#include "platform/engine/Debug.h"

namespace engine {

namespace fs = std::filesystem;

// Reads small files whole and replaces them whole, so that a reader finds the old content or the
// new, never a mixture. Write makes the parent folder and hands over to Replace, which gets a
// fresh writing file from CreateNew, fills it through WriteAll, flushes and closes it, and renames
// it over the target. The order of those steps carries the guarantee: the rename comes only after
// the bytes have been flushed and the close has succeeded. A Disk passed to Replace can answer the
// flushes or limit the space.
std::optional<std::string> DeviceFile::Read(const std::string& path, std::string& error)
{
    std::optional<std::string> bytes = BoundedFile::Read(path, BoundedFile::DataFileBytes, error);
    if (!bytes) {
        Debug::LogWarning("device files: " + error + "; it is refused as damaged");
    }
    return bytes;
}

// One write may take fewer bytes than asked, so done moves on by what was accepted and the next
// call starts there: 10 bytes taken as 6 and then 4 need two rounds. Empty data makes no call and
// succeeds.
bool DeviceFile::WriteAll(int fd, std::string_view data)
{
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

int DeviceFile::CreateNew(const std::string& path, std::string& why)
{
    // O_EXCL never opens what is there, a link included; O_NONBLOCK keeps even that open from waiting.
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    // A second try after removing a leftover; a third when something took the name meanwhile.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = ::open(path.c_str(), flags, 0644);
        if (fd >= 0) {
            return fd;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EEXIST) {
            break;
        }
        struct stat info = {};
        // lstat looks at the name itself, so a link is judged as a link and refused below, even
        // when it points to a regular file.
        if (::lstat(path.c_str(), &info) != 0) {
            // The name was freed between the open and this look, so the open is tried again.
            if (errno == ENOENT) {
                continue;
            }
            break;
        }
        if (!S_ISREG(info.st_mode)) {
            why = "'" + path + "' is not a regular file";
            return -1;
        }
        // Unlinking removes only this name: a file with a second hard link keeps its bytes under
        // the other one, which truncating it in place would destroy.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            break;
        }
    }
    why = "'" + path + "' cannot be written: " + std::strerror(errno);
    return -1;
}

DeviceFile::Disk DeviceFile::Unflushed()
{
    Disk disk;
    // The lambda reports success without touching the descriptor; being set, it keeps flushOf from
    // reaching fsync or fdatasync.
    disk.flush = [](int, bool, const std::string&) { return true; };
    disk.flushFolder = false;
    return disk;
}

bool DeviceFile::Write(const std::string& path, std::string_view data, std::string& error)
{
    std::error_code ec;
    const fs::path target(path);
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), ec);
        if (ec) {
            error = target.parent_path().string() + ": " + ec.message();
            return false;
        }
    }
    // A default Disk has no callbacks, so the data and the folder are really flushed.
    return Replace(path, data, error, Disk{});
}

namespace {

bool flushOf(const DeviceFile::Disk& disk, int fd, bool folder, const std::string& path)
{
    if (disk.flush) {
        return disk.flush(fd, folder, path);
    }
    // fdatasync also stores the size needed to read the data back, which is enough for a file; a
    // folder's entries get the full fsync.
    return (folder ? ::fsync(fd) : ::fdatasync(fd)) == 0;
}

} // namespace

bool DeviceFile::Replace(const std::string& path, std::string_view data, std::string& error, const Disk& disk)
{
    const size_t slash = path.rfind('/');
    // For "a/b.json" the folder is "a/" and the writing file "a/.w_b.json"; for a bare "b.json"
    // they are "." and ".w_b.json". Sharing the folder keeps both names on one file system, which
    // rename needs.
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    const std::string temp = (slash == std::string::npos ? std::string() : folder) + std::string(WritingPrefix) +
                             path.substr(slash == std::string::npos ? 0 : slash + 1);
    const int fd = CreateNew(temp, error);
    if (fd < 0) {
        return false;
    }
    std::string_view part = data;
    bool ok = true;
    if (disk.fit) {
        if (const std::optional<size_t> fits = disk.fit(); fits && *fits < data.size()) {
            part = data.substr(0, *fits);
            ok = false;
            errno = ENOSPC;
        }
    }
    // The new content is on the disk before its name replaces the old file's.
    ok = WriteAll(fd, part) && ok && flushOf(disk, fd, false, temp);
    if (!ok) {
        error = temp + ": " + std::strerror(errno);
    }
    // The close runs even after a failed write, so the descriptor is not leaked; testing ok second
    // keeps the earlier error message.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = temp + ": " + std::strerror(errno);
    }
    std::error_code ec;
    if (ok) {
        fs::rename(temp, path, ec);
        if (ec) {
            ok = false;
            error = path + ": " + ec.message();
        }
    }
    if (!ok) {
        // The reason is already in error, so reusing ec here cannot lose it.
        fs::remove(temp, ec);
        return false;
    }
    if (!disk.flushFolder) {
        return true;
    }
    // The rename survives a power cut only once the folder's entries are on the disk.
    const int dir = ::open(folder.c_str(), O_DIRECTORY | O_RDONLY | O_CLOEXEC);
    const bool flushed = dir >= 0 && flushOf(disk, dir, true, folder);
    // The rename has already happened, so false from here means the new content is in place but
    // its durability is not confirmed.
    if (!flushed) {
        error = folder + ": " + std::strerror(errno);
    }
    if (dir >= 0) {
        ::close(dir);
    }
    return flushed;
}

bool DeviceFile::IsPlainName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

} // namespace engine
