// AssetBundleFile: writing and the bounds-checked reading of the bundle archive format.
#include "platform/engine/AssetBundleFile.h"

#include <cstring>
#include <limits>
#include <unordered_set>

#include "platform/codec/CountBound.h"
#include "platform/codec/Zlib.h"

namespace engine {

namespace {

// Turns a list of named entries into one checksummed byte archive and back. Writing appends the
// header and entries to a growing buffer, then fills in the CRC once the body is complete. Reading
// checks magic, version, flags and CRC before it parses an entry, and does its parsing through a
// cursor that refuses to pass the end. Both directions run the same entry check, so the reader
// refuses whatever the writer would not have produced.
constexpr char Magic[4] = {'K', 'G', 'A', 'B'};

void Put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
}

// Overwrites four bytes that must already be in the buffer; it does not grow it.
void Set32(std::vector<uint8_t>& out, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        out[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
}

// A cursor over the input that refuses every read past its end.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes(bytes) {}

    // Cannot wrap below zero, because pos moves only after a check that the bytes are there.
    size_t Remaining() const { return bytes.size() - pos; }
    bool Get8(uint8_t& v)
    {
        if (Remaining() < 1) {
            return false;
        }
        v = bytes[pos++];
        return true;
    }
    bool Get16(uint16_t& v)
    {
        if (Remaining() < 2) {
            return false;
        }
        // Low byte first: the bytes 0x34 0x12 give 0x1234.
        v = static_cast<uint16_t>(bytes[pos] | (bytes[pos + 1] << 8));
        pos += 2;
        return true;
    }
    bool Get32(uint32_t& v)
    {
        if (Remaining() < 4) {
            return false;
        }
        v = uint32_t{bytes[pos]} | (uint32_t{bytes[pos + 1]} << 8) | (uint32_t{bytes[pos + 2]} << 16) |
            (uint32_t{bytes[pos + 3]} << 24);
        pos += 4;
        return true;
    }
    // The count is compared with what remains, not added to pos, so a huge length from the file
    // cannot overflow the sum. The result is a view into the input, valid only as long as those
    // bytes are.
    bool Take(size_t count, std::span<const uint8_t>& out)
    {
        if (Remaining() < count) {
            return false;
        }
        out = bytes.subspan(pos, count);
        pos += count;
        return true;
    }

private:
    std::span<const uint8_t> bytes;
    size_t pos = 0;
};

// The upper limit also keeps a name's length within the 16 bits that Write() gives it.
bool ValidName(std::string_view name)
{
    return !name.empty() && name.size() <= AssetBundleFile::MaxNameBytes && name.find('\0') == std::string_view::npos;
}

} // namespace

bool AssetBundleFile::CheckEntries(const std::vector<Entry>& entries)
{
    if (entries.size() > std::numeric_limits<uint32_t>::max()) {
        return false;
    }
    // Holds views of the names in entries, which stays unchanged while the set is alive.
    std::unordered_set<std::string_view> names;
    size_t scenes = 0;
    for (const Entry& e : entries) {
        // The size limit belongs to the 32-bit length field, and a failed insert means the name
        // occurred before.
        if (!ValidName(e.name) || !AssetBundleAsset::IsKnownKind(static_cast<uint8_t>(e.kind)) ||
            e.data.size() > std::numeric_limits<uint32_t>::max() || !names.insert(e.name).second) {
            return false;
        }
        scenes += e.kind == AssetBundleAsset::Kind::Scene ? 1 : 0;
    }
    // Two scenes among two entries pass, as does none; one scene among two entries is refused. An
    // empty list passes too.
    return scenes == 0 || scenes == entries.size();
}

std::optional<std::vector<uint8_t>> AssetBundleFile::Write(const std::vector<Entry>& entries)
{
    if (!CheckEntries(entries)) {
        return std::nullopt;
    }
    std::vector<uint8_t> out(Magic, Magic + 4);
    Put16(out, FormatVersion);
    Put16(out, 0);
    Put32(out, static_cast<uint32_t>(entries.size()));
    Put32(out, 0); // the CRC, filled in below
    for (const Entry& e : entries) {
        out.push_back(static_cast<uint8_t>(e.kind));
        Put16(out, static_cast<uint16_t>(e.name.size()));
        out.insert(out.end(), e.name.begin(), e.name.end());
        Put32(out, static_cast<uint32_t>(e.data.size()));
        out.insert(out.end(), e.data.begin(), e.data.end());
    }
    // The CRC field sits at offset 12, after magic (4), version (2), flags (2) and count (4). It
    // covers only the bytes behind the header, so filling it in does not change the sum.
    Set32(out, 12, Zlib::Crc32(std::span<const uint8_t>(out).subspan(HeaderSize)));
    return out;
}

std::optional<std::vector<AssetBundleFile::Entry>> AssetBundleFile::Read(std::span<const uint8_t> bytes)
{
    if (bytes.size() < HeaderSize || std::memcmp(bytes.data(), Magic, 4) != 0) {
        return std::nullopt;
    }
    // The view is exactly 12 bytes and the four reads take 2 + 2 + 4 + 4, so their results need no
    // check.
    Reader header(bytes.subspan(4, HeaderSize - 4));
    uint16_t version = 0, flags = 0;
    uint32_t count = 0, crc = 0;
    header.Get16(version);
    header.Get16(flags);
    header.Get32(count);
    header.Get32(crc);
    const std::span<const uint8_t> body = bytes.subspan(HeaderSize);
    if (version != FormatVersion || flags != 0 || Zlib::Crc32(body) != crc) {
        return std::nullopt;
    }
    // Every entry takes at least 8 bytes, so a count beyond that is damage, not a reason to reserve.
    if (!CountFits(count, 8, body.size())) {
        return std::nullopt;
    }
    Reader in(body);
    std::vector<Entry> entries;
    entries.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t kind = 0;
        uint16_t nameLength = 0;
        uint32_t dataLength = 0;
        std::span<const uint8_t> name, data;
        // The order is the layout on disk, and each length is read before the Take() that uses it.
        // Evaluation stops at the first failure, so no later field is read from a wrong position.
        if (!in.Get8(kind) || !in.Get16(nameLength) || !in.Take(nameLength, name) || !in.Get32(dataLength) ||
            !in.Take(dataLength, data) || !AssetBundleAsset::IsKnownKind(kind)) {
            return std::nullopt;
        }
        Entry& e = entries.emplace_back();
        e.name.assign(reinterpret_cast<const char*>(name.data()), name.size());
        e.kind = static_cast<AssetBundleAsset::Kind>(kind);
        e.data.assign(data.begin(), data.end());
    }
    // Left-over bytes mean that the count and the content disagree. CheckEntries() then applies
    // the rules that parsing does not: name form, uniqueness and the scene rule.
    if (in.Remaining() != 0 || !CheckEntries(entries)) {
        return std::nullopt;
    }
    return entries;
}

} // namespace engine
