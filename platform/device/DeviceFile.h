// Whole-file reads and crash-safe whole-file writes for the device stand-ins' small files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DeviceFile {
public:
    // The file's bytes; an empty string for a missing file; nullopt with the reason when it exists
    // and cannot be read.
    static std::optional<std::string> Read(const std::string& path, std::string& error);
    // Replaces the file with data through a temporary file in the same folder, which it creates when
    // missing, so a crash leaves the old or the new content. False with the reason on failure.
    static bool Write(const std::string& path, std::string_view data, std::string& error);
    // Writes every byte of data to the open file, again after an interrupted call; false (errno set)
    // when a write fails.
    static bool WriteAll(int fd, std::string_view data);
    // A plain file name: not empty, not "." or "..", without "/" or NUL.
    static bool IsPlainName(std::string_view name);
};

} // namespace engine
