// zlib streams (RFC 1950: header, deflate data, Adler-32) compressed and inflated whole in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Zlib {
public:
    static constexpr int DefaultLevel = -1; // zlib's default, which is level 6

    // One complete zlib stream of the bytes; level -1..9 (values outside are clamped).
    static std::vector<uint8_t> Compress(std::span<const uint8_t> bytes, int level = DefaultLevel);
    // The input must be exactly one whole zlib stream. nullopt when it is corrupt, truncated, needs a
    // preset dictionary, has bytes after the stream's end, or would inflate to more than maxSize.
    static std::optional<std::vector<uint8_t>> Inflate(std::span<const uint8_t> stream, size_t maxSize);
    // zlib's crc32 (the CRC-32 of ISO 3309, as gzip and PNG use it) of the bytes; 0 for none.
    static uint32_t Crc32(std::span<const uint8_t> bytes);

    // One deflate stream kept for many records: each Compress gives exactly the bytes of
    // Zlib::Compress at the same level, without setting up and freeing a stream per record.
    class Deflater {
    public:
        explicit Deflater(int level = DefaultLevel);
        ~Deflater();
        Deflater(const Deflater&) = delete;
        Deflater& operator=(const Deflater&) = delete;
        // Empty when the stream could not be made or zlib failed.
        std::vector<uint8_t> Compress(std::span<const uint8_t> bytes);

    private:
        struct Stream;
        std::unique_ptr<Stream> stream;
    };
};

} // namespace engine
