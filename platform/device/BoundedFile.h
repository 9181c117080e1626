// Reading a small file of the data folder (or a road) whole only when that is safe.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A file is opened without blocking and read only when it is a regular file of at most maxBytes,
// so that a FIFO, a device or a folder in its place is refused without waiting on it, and a huge
// file without reading it.
class BoundedFile {
public:
    // The bound of a data-folder file that nothing else bounds (a world file without a record, say).
    static constexpr uint64_t DataFileBytes = 64 * 1024 * 1024;

    enum class Outcome { Read, Missing, Refused };
    struct Result {
        Outcome outcome = Outcome::Missing;
        std::string bytes;
        // Why it was not read, naming it: "'PATH': the file does not exist", "'PATH' is not a regular
        // file", "'PATH' is larger than 1 MB", "'PATH' cannot be read: REASON".
        std::string why;
        // Refused for its size alone: a regular file that could be opened, larger than the bound.
        bool tooLarge = false;
    };
    static Result Read(const std::string& path, uint64_t maxBytes);
    // As Read, into bytes (replaced; empty unless it is read), for a reader that decodes a byte
    // vector as it is; the result's own bytes stay empty.
    static Result ReadInto(const std::string& path, uint64_t maxBytes, std::vector<uint8_t>& bytes);
    // The file's bytes; an empty string for a missing file; nullopt with the reason when it is refused.
    static std::optional<std::string> Read(const std::string& path, uint64_t maxBytes, std::string& error);
    // The refusal (or the missing file's why) that Read would give, from the opened file's kind and
    // size alone; empty when it would read the file.
    static std::string Refusal(const std::string& path, uint64_t maxBytes);
    // The same as a result, whose outcome is Read when it would read the file; its bytes stay empty.
    static Result Look(const std::string& path, uint64_t maxBytes);
    // Something of any kind has the path's name: a file, or a FIFO, a device or a folder.
    static bool Exists(const std::string& path);
    // A size as the refusals write it: "1 MB", "64 KB", else "N bytes".
    static std::string SizeText(uint64_t bytes);
};

} // namespace engine
