// The Rijndael block cipher with 32-byte blocks and a 32-byte key, and its ECB zero-fill helpers.
#include "platform/codec/Rijndael.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace engine {
namespace {

// Multiplication in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr uint8_t XTime(uint8_t a) {
    // Doubles a in the field: a set top bit would become x^8, which the cast drops and 0x1b
    // replaces. For example 0x80 gives 0x1b, while 0x57 gives 0xae.
    return static_cast<uint8_t>((a << 1) ^ ((a & 0x80) ? 0x1b : 0x00));
}

// Adds up the doublings of a that the set bits of b select, with XOR as the addition. Mul(0x57, 3)
// is 0x57 ^ 0xae = 0xf9.
constexpr uint8_t Mul(uint8_t a, uint8_t b) {
    uint8_t result = 0;
    while (b != 0) {
        if (b & 1) {
            result ^= a;
        }
        a = XTime(a);
        b >>= 1;
    }
    return result;
}

// Lookup tables indexed by a byte, so the rounds need no field multiplication of their own.
struct Tables {
    std::array<uint8_t, 256> sbox{};
    std::array<uint8_t, 256> inverseSbox{};
    std::array<uint8_t, 256> mul2{}, mul3{}, mul9{}, mul11{}, mul13{}, mul14{};
};

// The S-box is the multiplicative inverse followed by the affine map of the cipher's definition.
// Inverses come from the powers of the generator 3 (x^-1 = 3^(255 - log x)), which keeps the
// table's constant evaluation within every compiler's step limit.
constexpr Tables MakeTables() {
    Tables t;
    std::array<uint8_t, 256> power{};
    std::array<uint8_t, 256> logarithm{};
    uint8_t p = 1;
    // The powers 3^0 to 3^254 meet every nonzero byte once. One more step would reach 1 again and
    // overwrite its logarithm 0 with 255.
    for (int i = 0; i < 255; ++i) {
        power[i] = p;
        logarithm[p] = static_cast<uint8_t>(i);
        p = Mul(p, 3);
    }
    for (int x = 0; x < 256; ++x) {
        // Zero has no inverse and stands for itself. The remainder matters for x = 1: its
        // logarithm is 0, and 255 % 255 leads back to power[0] = 1 instead of the unfilled
        // power[255].
        const uint8_t inverse = x == 0 ? 0 : power[(255 - logarithm[x]) % 255];
        uint8_t s = inverse;
        uint8_t value = 0x63;
        // XORs 0x63 with the inverse and its left rotations by one to four bits. For x = 1 that is
        // 0x63 ^ 0x1f = 0x7c.
        for (int i = 0; i < 5; ++i) {
            value ^= s;
            s = static_cast<uint8_t>((s << 1) | (s >> 7));
        }
        t.sbox[x] = value;
        // The S-box is a permutation, so each slot of the inverse table is filled exactly once.
        t.inverseSbox[value] = static_cast<uint8_t>(x);
        const auto b = static_cast<uint8_t>(x);
        t.mul2[x] = Mul(b, 2);
        t.mul3[x] = Mul(b, 3);
        t.mul9[x] = Mul(b, 9);
        t.mul11[x] = Mul(b, 11);
        t.mul13[x] = Mul(b, 13);
        t.mul14[x] = Mul(b, 14);
    }
    return t;
}

constexpr Tables tables = MakeTables();
static_assert(tables.sbox[0x00] == 0x63 && tables.sbox[0x53] == 0xed && tables.inverseSbox[0x63] == 0x00);

using Block = std::array<uint8_t, 32>;

// Row r of the state moves left by these many columns; Rijndael's offsets for an eight-column block.
constexpr int shiftOffsets[4] = {0, 1, 3, 4};

// XOR undoes itself, so enciphering and deciphering share this step.
void AddRoundKey(Block& state, const Block& key) {
    for (size_t i = 0; i < 32; ++i) {
        state[i] ^= key[i];
    }
}

void SubBytes(Block& state) {
    for (auto& b : state) {
        b = tables.sbox[b];
    }
}

void InverseSubBytes(Block& state) {
    for (auto& b : state) {
        b = tables.inverseSbox[b];
    }
}

// The state is column-major: byte r + 4c is row r of column c.
void ShiftRows(Block& state) {
    // Reads come from a copy because a row wraps onto columns already written. In row 2, column 6
    // takes old column (6 + 3) % 8 = 1. Row 0 has offset 0 and is skipped.
    const Block old = state;
    for (int r = 1; r < 4; ++r) {
        for (int c = 0; c < 8; ++c) {
            state[r + 4 * c] = old[r + 4 * ((c + shiftOffsets[r]) % 8)];
        }
    }
}

// Uses the index expression of ShiftRows on the target side, so row 2 of column 6 goes back to
// column 1.
void InverseShiftRows(Block& state) {
    const Block old = state;
    for (int r = 1; r < 4; ++r) {
        for (int c = 0; c < 8; ++c) {
            state[r + 4 * ((c + shiftOffsets[r]) % 8)] = old[r + 4 * c];
        }
    }
}

// Multiplies each column by a fixed matrix whose rows are rotations of 2, 3, 1, 1. The four bytes
// are saved first, since every output needs all of them. The column db 13 53 45 becomes 8e 4d a1
// bc.
void MixColumns(Block& state) {
    for (int c = 0; c < 8; ++c) {
        uint8_t* col = &state[4 * c];
        const uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
        col[0] = tables.mul2[a0] ^ tables.mul3[a1] ^ a2 ^ a3;
        col[1] = a0 ^ tables.mul2[a1] ^ tables.mul3[a2] ^ a3;
        col[2] = a0 ^ a1 ^ tables.mul2[a2] ^ tables.mul3[a3];
        col[3] = tables.mul3[a0] ^ a1 ^ a2 ^ tables.mul2[a3];
    }
}

// The factors 14, 11, 13 and 9 form the inverse matrix of MixColumns, so applying one after the
// other restores the column.
void InverseMixColumns(Block& state) {
    for (int c = 0; c < 8; ++c) {
        uint8_t* col = &state[4 * c];
        const uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
        col[0] = tables.mul14[a0] ^ tables.mul11[a1] ^ tables.mul13[a2] ^ tables.mul9[a3];
        col[1] = tables.mul9[a0] ^ tables.mul14[a1] ^ tables.mul11[a2] ^ tables.mul13[a3];
        col[2] = tables.mul13[a0] ^ tables.mul9[a1] ^ tables.mul14[a2] ^ tables.mul11[a3];
        col[3] = tables.mul11[a0] ^ tables.mul13[a1] ^ tables.mul9[a2] ^ tables.mul14[a3];
    }
}

} // namespace

// Expands the key once into all round keys; the block methods only read them afterwards. The first
// eight words are the key itself, and each later word is the one eight places back XORed with the
// previous word, which is transformed at every fourth position.
Rijndael256::Rijndael256(std::span<const uint8_t, 32> key) {
    // Key expansion with Nk = 8: Nb * (rounds + 1) = 120 four-byte words.
    constexpr int keyWords = 8;
    constexpr int totalWords = Columns * (Rounds + 1);
    std::array<std::array<uint8_t, 4>, totalWords> words{};
    for (int i = 0; i < keyWords; ++i) {
        for (int j = 0; j < 4; ++j) {
            words[i][j] = key[4 * i + j];
        }
    }
    uint8_t rcon = 0x01;
    for (int i = keyWords; i < totalWords; ++i) {
        std::array<uint8_t, 4> temp = words[i - 1];
        if (i % keyWords == 0) {
            // Kept because temp[0] is overwritten before the rotation needs it for temp[3].
            const uint8_t first = temp[0];
            temp[0] = static_cast<uint8_t>(tables.sbox[temp[1]] ^ rcon);
            temp[1] = tables.sbox[temp[2]];
            temp[2] = tables.sbox[temp[3]];
            temp[3] = tables.sbox[first];
            // Doubling in the field keeps the constant within a byte: it is 0x80 at word 64 and
            // 0x1b at word 72.
            rcon = XTime(rcon);
        } else if (i % keyWords == 4) {
            // Halfway through each group of eight the word is substituted only, with no rotation
            // and no round constant.
            for (auto& b : temp) {
                b = tables.sbox[b];
            }
        }
        for (int j = 0; j < 4; ++j) {
            words[i][j] = words[i - keyWords][j] ^ temp[j];
        }
    }
    // Regroups the words into round keys of eight columns: word 26 is column 2 of round 3 and
    // fills its bytes 8 to 11.
    for (int round = 0; round <= Rounds; ++round) {
        for (int c = 0; c < Columns; ++c) {
            for (int j = 0; j < 4; ++j) {
                roundKeys[round][4 * c + j] = words[round * Columns + c][j];
            }
        }
    }
}

// Works on a local state, so in and out may be the same buffer. Thirteen full rounds follow the
// initial key, and the last round leaves out MixColumns.
void Rijndael256::EncryptBlock(const uint8_t in[32], uint8_t out[32]) const {
    Block state;
    std::memcpy(state.data(), in, 32);
    AddRoundKey(state, roundKeys[0]);
    for (int round = 1; round < Rounds; ++round) {
        SubBytes(state);
        ShiftRows(state);
        MixColumns(state);
        AddRoundKey(state, roundKeys[round]);
    }
    SubBytes(state);
    ShiftRows(state);
    AddRoundKey(state, roundKeys[Rounds]);
    std::memcpy(out, state.data(), 32);
}

// Undoes EncryptBlock from its last step to its first, taking the round keys in descending order.
// It too may work in place.
void Rijndael256::DecryptBlock(const uint8_t in[32], uint8_t out[32]) const {
    Block state;
    std::memcpy(state.data(), in, 32);
    AddRoundKey(state, roundKeys[Rounds]);
    InverseShiftRows(state);
    InverseSubBytes(state);
    for (int round = Rounds - 1; round >= 1; --round) {
        // The key comes off before the columns are unmixed, because encryption added it after
        // mixing them.
        AddRoundKey(state, roundKeys[round]);
        InverseMixColumns(state);
        InverseShiftRows(state);
        InverseSubBytes(state);
    }
    AddRoundKey(state, roundKeys[0]);
    std::memcpy(out, state.data(), 32);
}

std::vector<uint8_t> Rijndael256::EncryptEcbZeroFill(std::span<const uint8_t> key32, std::span<const uint8_t> plain) {
    if (key32.size() != KeySize) {
        return {};
    }
    // Rounding up to whole blocks must not wrap around.
    if (plain.size() > std::numeric_limits<size_t>::max() - BlockSize) {
        return {};
    }
    const Rijndael256 cipher(key32.first<32>());
    // Rounds up to whole blocks: 33 bytes give (33 + 31) / 32 = 2 blocks, and 0 bytes give none.
    const size_t blocks = (plain.size() + BlockSize - 1) / BlockSize;
    // The buffer starts as zeros, so whatever the copy leaves uncovered is already the fill.
    std::vector<uint8_t> result(blocks * BlockSize, 0);
    std::copy(plain.begin(), plain.end(), result.begin());
    for (size_t i = 0; i < blocks; ++i) {
        uint8_t* block = result.data() + i * BlockSize;
        cipher.EncryptBlock(block, block);
    }
    return result;
}

std::optional<std::vector<uint8_t>> Rijndael256::DecryptEcb(std::span<const uint8_t> key32,
                                                            std::span<const uint8_t> cipherText) {
    // A length of 0 passes this test and gives an empty vector, not nullopt.
    if (key32.size() != KeySize || cipherText.size() % BlockSize != 0) {
        return std::nullopt;
    }
    const Rijndael256 cipher(key32.first<32>());
    std::vector<uint8_t> result(cipherText.begin(), cipherText.end());
    for (size_t i = 0; i < result.size(); i += BlockSize) {
        cipher.DecryptBlock(result.data() + i, result.data() + i);
    }
    return result;
}

} // namespace engine
