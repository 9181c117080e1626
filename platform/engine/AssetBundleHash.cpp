// AssetBundleHash: MD5 over the bundle bytes and the hex form of the digest.
#include "platform/engine/AssetBundleHash.h"

#include <cstring>

#include "platform/codec/Hex.h"

namespace engine {

namespace {

// Computes an MD5 digest block by block and converts it to and from hex text. Compute() feeds the
// whole 64-byte blocks straight from the input, then a padded copy of the rest, through
// ProcessBlock(), which updates four state words in place. The blocks must go in order, since each
// starts from the state the last one left. The digest is those words written low byte first.
constexpr uint32_t K[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};
// Indexed by step like K; each run of 16 steps repeats its own four amounts.
constexpr int S[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                       5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                       4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                       6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

// Needs c between 1 and 31, as a shift by 32 is undefined; the amounts in S run from 4 to 23. For
// example, 0x80000001 rotated by 4 is 0x10 | 0x8 = 0x18.
uint32_t RotateLeft(uint32_t x, int c) { return (x << c) | (x >> (32 - c)); }

void ProcessBlock(uint32_t state[4], const uint8_t* block)
{
    uint32_t m[16];
    for (int i = 0; i < 16; ++i) {
        // Assembled byte by byte, so the result depends neither on the machine's byte order nor on
        // the block's alignment.
        m[i] = uint32_t{block[i * 4]} | (uint32_t{block[i * 4 + 1]} << 8) | (uint32_t{block[i * 4 + 2]} << 16) |
               (uint32_t{block[i * 4 + 3]} << 24);
    }
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i) {
        uint32_t f;
        int g;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            // Each round visits all 16 words in another order: here steps 16, 17 and 18 take words
            // 1, 6 and 11.
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        // The old d is kept because d is overwritten before a can take it.
        const uint32_t next = d;
        d = c;
        c = b;
        b = b + RotateLeft(a + f + K[i] + m[g], S[i]);
        a = next;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

} // namespace

AssetBundleHash AssetBundleHash::Compute(std::span<const uint8_t> data)
{
    uint32_t state[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    // Rounded down to full blocks: 130 bytes give 128, leaving a rest of 2.
    const size_t whole = data.size() / 64 * 64;
    for (size_t offset = 0; offset < whole; offset += 64) {
        ProcessBlock(state, data.data() + offset);
    }
    // The tail, the 0x80 marker, zero padding and the bit length (little-endian) in one or two blocks.
    uint8_t tail[128] = {};
    const size_t rest = data.size() - whole;
    // Empty input may come with a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (rest > 0) {
        std::memcpy(tail, data.data() + whole, rest);
    }
    tail[rest] = 0x80;
    // The marker takes 1 byte and the length 8, so a rest of up to 55 fits one block (55 + 1 + 8 =
    // 64), while 56 needs a second.
    const size_t tailSize = rest < 56 ? 64 : 128;
    const uint64_t bits = static_cast<uint64_t>(data.size()) * 8;
    for (int i = 0; i < 8; ++i) {
        // The length fills the last 8 bytes of the final block: 3 input bytes are 24 bits, so
        // tail[56] becomes 24.
        tail[tailSize - 8 + i] = static_cast<uint8_t>(bits >> (8 * i));
    }
    for (size_t offset = 0; offset < tailSize; offset += 64) {
        ProcessBlock(state, tail + offset);
    }
    std::array<uint8_t, 16> digest{};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            digest[i * 4 + j] = static_cast<uint8_t>(state[i] >> (8 * j));
        }
    }
    return AssetBundleHash(digest);
}

AssetBundleHash AssetBundleHash::Compute(std::string_view text)
{
    return Compute(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<AssetBundleHash> AssetBundleHash::Parse(std::string_view text)
{
    if (text.size() != 32) {
        return std::nullopt;
    }
    std::array<uint8_t, 16> bytes{};
    for (size_t i = 0; i < 16; ++i) {
        const int high = HexValue(text[i * 2]);
        const int low = HexValue(text[i * 2 + 1]);
        // A negative value marks a character that is no hex digit. Otherwise the pair is joined
        // high digit first, so "a7" gives 10 * 16 + 7 = 167.
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return AssetBundleHash(bytes);
}

std::string AssetBundleHash::ToString() const
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (uint8_t b : bytes) {
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 15]);
    }
    return text;
}

bool AssetBundleHash::IsValid() const
{
    for (uint8_t b : bytes) {
        if (b != 0) {
            return true;
        }
    }
    return false;
}

} // namespace engine
