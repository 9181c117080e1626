// Whole-file reads and crash-safe whole-file writes for the device stand-ins' small files.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DeviceFile {
public:
    // The file's bytes, read as BoundedFile reads a data-folder file; an empty string for a missing
    // file; nullopt with the reason when it exists and cannot be read, which a warning of the log
    // names too (a FIFO, a folder, a file larger than the bound), whatever the caller makes of it.
    static std::optional<std::string> Read(const std::string& path, std::string& error);
    // Replaces the file with data as Replace does, creating its folder when missing. False with the
    // reason on failure.
    static bool Write(const std::string& path, std::string_view data, std::string& error);

    // A file being written before it takes its name starts with this, in the same folder.
    static constexpr std::string_view WritingPrefix = ".w_";
    // How Replace meets the disk, for a caller that follows or stands in for it: flush, when set,
    // answers each flush in place of the disk (folder: the folder's entries, else a file's data with
    // its size); fit, when set, tells how many of the bytes fit (fewer than all: the write fails after
    // them, as on a full disk); flushFolder: the rename is made durable by a flush of the folder.
    struct Disk {
        std::function<bool(int fd, bool folder, const std::string& path)> flush;
        std::function<std::optional<size_t>()> fit;
        bool flushFolder = true;
    };
    // Replaces the file at path whole: the bytes are written to WritingPrefix + its name in the same
    // folder (made by CreateNew), flushed and closed (a failed close fails the write), renamed over
    // the file, and the folder flushed; so that a failure, a full disk or a crash leaves the old file
    // whole or the new one, never a part of either, and no writing file behind. Whatever stands at
    // path itself (a FIFO, a link) is replaced by the rename, never opened or written through. False
    // with the reason on failure.
    static bool Replace(const std::string& path, std::string_view data, std::string& error, const Disk& disk);
    // Opens path for writing as a new, empty regular file of this process, without blocking on what
    // stands at its name and without following a link there: a regular file left there (an earlier
    // write's) is removed first; anything else (a FIFO, a link, a folder, a device) is refused, and
    // nothing is opened. The open file, or -1 with why naming the path ("'PATH' is not a regular
    // file", "'PATH' cannot be written: REASON").
    static int CreateNew(const std::string& path, std::string& why);
    // The Disk of a file that is made again from elsewhere when it is lost (a cache, a packed copy):
    // it still takes its name by a rename, but nothing is flushed.
    static Disk Unflushed();
    // Writes every byte of data to the open file, again after an interrupted call; false (errno set)
    // when a write fails.
    static bool WriteAll(int fd, std::string_view data);
    // A plain file name: not empty, not "." or "..", without "/" or NUL.
    static bool IsPlainName(std::string_view name);
};

} // namespace engine
