// Reading and atomically replacing small files.
#include "platform/device/DeviceFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> DeviceFile::Read(const std::string& path, std::string& error)
{
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        return std::string();
    }
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        error = path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::string data;
    char chunk[8192];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        data.append(chunk, n);
    }
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        error = path + ": read error";
        return std::nullopt;
    }
    return data;
}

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
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = temp + ": " + std::strerror(errno);
        return false;
    }
    bool ok = WriteAll(fd, data);
    if (ok && ::fsync(fd) != 0) {
        ok = false;
    }
    if (!ok) {
        error = temp + ": " + std::strerror(errno);
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = temp + ": " + std::strerror(errno);
    }
    if (ok) {
        fs::rename(temp, target, ec);
        if (ec) {
            ok = false;
            error = path + ": " + ec.message();
        }
    }
    if (!ok) {
        fs::remove(temp, ec);
    }
    return ok;
}

bool DeviceFile::IsPlainName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

} // namespace engine
