// Base64 encoding and lenient-on-white-space, strict-on-everything-else decoding.
#include "platform/codec/Base64.h"

#include <array>

namespace engine {
namespace {

// Encoding cuts each three bytes into four 6-bit indexes into this alphabet; decoding goes back
// through a 256-entry table built from the same string at compile time, so the two directions
// agree. Decode works in two passes: the first sorts out white space and fill and collects the
// 6-bit values, the second packs them into bytes.
constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The marks are negative so that they cannot collide with the digit values 0 to 63.
constexpr int8_t Invalid = -1;
constexpr int8_t Space = -2;
constexpr int8_t Fill = -3;

constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> table{};
    for (auto& v : table) {
        v = Invalid;
    }
    for (int i = 0; i < 64; ++i) {
        table[static_cast<uint8_t>(alphabet[i])] = static_cast<int8_t>(i);
    }
    table[' '] = Space;
    table['\t'] = Space;
    table['\r'] = Space;
    table['\n'] = Space;
    table['='] = Fill;
    return table;
}

constexpr std::array<int8_t, 256> decodeTable = MakeDecodeTable();

} // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // For "foo" the 24 bits are 0x666f6f, cut into 25, 38, 61 and 47, which is "Zm9v".
        const uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += alphabet[(v >> 6) & 63];
        out += alphabet[v & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest == 1) {
        // The missing bytes count as zero bits: "f" gives 25 and 32, so "Zg" and two fills.
        const uint32_t v = uint32_t{bytes[i]} << 16;
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        const uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8);
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += alphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
    // First pass: the significant characters, with the fill only at the end.
    std::string digits;
    digits.reserve(text.size());
    size_t fills = 0;
    for (const char ch : text) {
        // The cast matters where char is signed: a byte from 0x80 up would otherwise be a negative
        // index.
        const int8_t code = decodeTable[static_cast<uint8_t>(ch)];
        if (code == Space) {
            continue;
        }
        if (code == Invalid) {
            return std::nullopt;
        }
        if (code == Fill) {
            ++fills;
            continue;
        }
        if (fills != 0) {
            return std::nullopt; // a digit after the fill
        }
        // Holds the 6-bit value itself, not the character.
        digits += static_cast<char>(code);
    }
    const size_t total = digits.size() + fills;
    // With the length a multiple of 4, at most two fills leave 2 or 3 digits in the last group.
    if (total % 4 != 0 || fills > 2) {
        return std::nullopt;
    }
    std::vector<uint8_t> out;
    out.reserve(digits.size() * 3 / 4);
    uint32_t accumulator = 0;
    int bits = 0;
    for (const char code : digits) {
        accumulator = (accumulator << 6) | static_cast<uint8_t>(code);
        bits += 6;
        // At most 6 bits wait between rounds, so older bits shifted out at the top were already
        // written. "Zg==" gives 25 * 64 + 32 = 1632 in 12 bits; shifted right by 4 that is 102,
        // "f", and the last 4 bits are dropped.
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>((accumulator >> bits) & 0xff));
        }
    }
    return out;
}

} // namespace engine
