// zlib stream compression and bounded inflation over the system zlib.
#include "platform/codec/Zlib.h"

#include <algorithm>
#include <limits>

#include <zlib.h>

namespace engine {

static_assert(Zlib::DefaultLevel == Z_DEFAULT_COMPRESSION);

namespace {

// Deflates the whole input through a stream that was just initialised or reset; empty on failure.
std::vector<uint8_t> deflateWhole(z_stream& zs, std::span<const uint8_t> bytes) {
    std::vector<uint8_t> out(deflateBound(&zs, static_cast<uLong>(bytes.size())));
    // deflateBound covers the whole input in one call as long as the input fits a uInt; feed it in
    // uInt-sized pieces otherwise and grow the output as needed.
    size_t consumed = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        const size_t pending = bytes.size() - consumed;
        const uInt chunk = static_cast<uInt>(std::min<size_t>(pending, std::numeric_limits<uInt>::max()));
        zs.next_in = const_cast<Bytef*>(bytes.data() + consumed);
        zs.avail_in = chunk;
        if (zs.total_out >= out.size()) {
            out.resize(out.size() * 2 + 64);
        }
        zs.next_out = out.data() + zs.total_out;
        zs.avail_out = static_cast<uInt>(std::min<size_t>(out.size() - zs.total_out, std::numeric_limits<uInt>::max()));
        const int flush = chunk == pending ? Z_FINISH : Z_NO_FLUSH;
        status = deflate(&zs, flush);
        consumed += chunk - zs.avail_in;
        if (status == Z_STREAM_ERROR) {
            return {};
        }
    }
    out.resize(zs.total_out);
    return out;
}

} // namespace

std::vector<uint8_t> Zlib::Compress(std::span<const uint8_t> bytes, int level) {
    level = std::clamp(level, Z_DEFAULT_COMPRESSION, Z_BEST_COMPRESSION);
    z_stream zs{};
    if (deflateInit(&zs, level) != Z_OK) {
        return {};
    }
    std::vector<uint8_t> out = deflateWhole(zs, bytes);
    deflateEnd(&zs);
    return out;
}

struct Zlib::Deflater::Stream {
    z_stream zs{};
    bool ready = false;
};

Zlib::Deflater::Deflater(int level) : stream(std::make_unique<Stream>()) {
    stream->ready = deflateInit(&stream->zs, std::clamp(level, Z_DEFAULT_COMPRESSION, Z_BEST_COMPRESSION)) == Z_OK;
}

Zlib::Deflater::~Deflater() {
    if (stream->ready) {
        deflateEnd(&stream->zs);
    }
}

std::vector<uint8_t> Zlib::Deflater::Compress(std::span<const uint8_t> bytes) {
    // A reset stream starts a new zlib stream with the level and settings it was made with.
    if (!stream->ready || deflateReset(&stream->zs) != Z_OK) {
        return {};
    }
    return deflateWhole(stream->zs, bytes);
}

std::optional<std::vector<uint8_t>> Zlib::Inflate(std::span<const uint8_t> stream, size_t maxSize) {
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) {
        return std::nullopt;
    }
    std::vector<uint8_t> out;
    uint8_t buffer[16384];
    size_t consumed = 0;
    bool ok = false;
    while (true) {
        const size_t pending = stream.size() - consumed;
        const uInt chunk = static_cast<uInt>(std::min<size_t>(pending, std::numeric_limits<uInt>::max()));
        zs.next_in = const_cast<Bytef*>(stream.data() + consumed);
        zs.avail_in = chunk;
        zs.next_out = buffer;
        zs.avail_out = sizeof(buffer);
        const int status = inflate(&zs, Z_NO_FLUSH);
        consumed += chunk - zs.avail_in;
        const size_t produced = sizeof(buffer) - zs.avail_out;
        if (produced > maxSize - out.size()) {
            break; // would exceed the bound
        }
        out.insert(out.end(), buffer, buffer + produced);
        if (status == Z_STREAM_END) {
            ok = consumed == stream.size(); // nothing may follow the stream
            break;
        }
        if (status != Z_OK) {
            // Corrupt data, a preset dictionary, or Z_BUF_ERROR: the input ended before the stream.
            break;
        }
    }
    inflateEnd(&zs);
    if (!ok) {
        return std::nullopt;
    }
    return out;
}

uint32_t Zlib::Crc32(std::span<const uint8_t> bytes)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    for (size_t at = 0; at < bytes.size();) {
        const uInt chunk = static_cast<uInt>(std::min<size_t>(bytes.size() - at, std::numeric_limits<uInt>::max()));
        crc = crc32(crc, bytes.data() + at, chunk);
        at += chunk;
    }
    return static_cast<uint32_t>(crc);
}

} // namespace engine
