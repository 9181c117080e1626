// Reading a small file whole only when it is a regular file within its bound, without blocking on it.
#include "platform/device/BoundedFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Opens the file without blocking and looks at what it is: the open file when it is a regular file
// of at most maxBytes (its size in size), else -1 with the outcome and why set.
int openBounded(const std::string& path, uint64_t maxBytes, BoundedFile::Result& result, uint64_t& size)
{
    using Outcome = BoundedFile::Outcome;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int code = errno;
        if (code == ENOENT || code == ENOTDIR) {
            result.outcome = Outcome::Missing;
            result.why = "'" + path + "': the file does not exist";
        } else {
            // A socket cannot be opened at all (ENXIO).
            result.outcome = Outcome::Refused;
            result.why = code == ENXIO ? "'" + path + "' is not a regular file"
                                       : "'" + path + "' cannot be read: " + std::strerror(code);
        }
        return -1;
    }
    struct stat info = {};
    std::string why;
    if (::fstat(fd, &info) != 0) {
        why = "'" + path + "' cannot be read: " + std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        why = "'" + path + "' is not a regular file";
    } else if (static_cast<uint64_t>(info.st_size) > maxBytes) {
        why = "'" + path + "' is larger than " + BoundedFile::SizeText(maxBytes);
        result.tooLarge = true;
    } else {
        size = static_cast<uint64_t>(info.st_size);
        return fd;
    }
    ::close(fd);
    result.outcome = Outcome::Refused;
    result.why = std::move(why);
    return -1;
}

// Reads the file whole into bytes (a std::string or a byte vector) when openBounded lets it.
template <class Bytes>
BoundedFile::Result readBounded(const std::string& path, uint64_t maxBytes, Bytes& bytes)
{
    using Outcome = BoundedFile::Outcome;
    BoundedFile::Result result;
    bytes.clear();
    uint64_t size = 0;
    const int fd = openBounded(path, maxBytes, result, size);
    if (fd < 0) {
        return result;
    }
    // A file that grows while it is read is read no further than one byte past the bound.
    bytes.resize(static_cast<size_t>(std::min(size, maxBytes)) + 1);
    size_t got = 0;
    int failure = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > maxBytes) {
                break;
            }
            bytes.resize(static_cast<size_t>(std::min<uint64_t>(uint64_t{got} * 2, maxBytes + 1)));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            failure = n < 0 ? errno : 0;
            break;
        }
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    if (failure != 0 || got > maxBytes) {
        result.outcome = Outcome::Refused;
        result.why = failure != 0 ? "'" + path + "' cannot be read: " + std::strerror(failure)
                                  : "'" + path + "' is larger than " + BoundedFile::SizeText(maxBytes);
        bytes.clear();
        bytes.shrink_to_fit();
        return result;
    }
    result.outcome = Outcome::Read;
    return result;
}

} // namespace

BoundedFile::Result BoundedFile::Read(const std::string& path, uint64_t maxBytes)
{
    std::string bytes;
    Result result = readBounded(path, maxBytes, bytes);
    result.bytes = std::move(bytes);
    return result;
}

BoundedFile::Result BoundedFile::ReadInto(const std::string& path, uint64_t maxBytes, std::vector<uint8_t>& bytes)
{
    return readBounded(path, maxBytes, bytes);
}

std::string BoundedFile::Refusal(const std::string& path, uint64_t maxBytes)
{
    return Look(path, maxBytes).why;
}

BoundedFile::Result BoundedFile::Look(const std::string& path, uint64_t maxBytes)
{
    Result result;
    uint64_t size = 0;
    const int fd = openBounded(path, maxBytes, result, size);
    if (fd >= 0) {
        ::close(fd);
        result.outcome = Outcome::Read;
    }
    return result;
}

bool BoundedFile::Exists(const std::string& path)
{
    struct stat info = {};
    return !path.empty() && ::lstat(path.c_str(), &info) == 0;
}

std::string BoundedFile::SizeText(uint64_t bytes)
{
    constexpr uint64_t kb = 1024;
    if (bytes >= kb * kb && bytes % (kb * kb) == 0) {
        return std::to_string(bytes / (kb * kb)) + " MB";
    }
    if (bytes >= kb && bytes % kb == 0) {
        return std::to_string(bytes / kb) + " KB";
    }
    return std::to_string(bytes) + " bytes";
}

std::optional<std::string> BoundedFile::Read(const std::string& path, uint64_t maxBytes, std::string& error)
{
    Result result = Read(path, maxBytes);
    switch (result.outcome) {
    case Outcome::Read:
        return std::move(result.bytes);
    case Outcome::Missing:
        return std::string();
    case Outcome::Refused:
        break;
    }
    error = std::move(result.why);
    return std::nullopt;
}

} // namespace engine
