// The Rijndael block cipher with a 256-bit block and a 256-bit key (not AES), with ECB zero-fill helpers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// Rijndael as published, Nb = 8 and Nk = 8: 32-byte blocks, a 32-byte key and 14 rounds.
// AES fixes the block at 16 bytes, so an AES implementation gives different output.
class Rijndael256 {
public:
    static constexpr size_t BlockSize = 32;
    static constexpr size_t KeySize = 32;

    explicit Rijndael256(std::span<const uint8_t, 32> key);

    void EncryptBlock(const uint8_t in[32], uint8_t out[32]) const;
    void DecryptBlock(const uint8_t in[32], uint8_t out[32]) const;

    // Fills the plain bytes with 0 to a multiple of 32 (a multiple, the empty input included, gets no
    // fill) and enciphers every block on its own. Empty when the key is not 32 bytes.
    static std::vector<uint8_t> EncryptEcbZeroFill(std::span<const uint8_t> key32, std::span<const uint8_t> plain);
    // Deciphers every block; the fill stays. nullopt when the length is not a multiple of 32 or the
    // key is not 32 bytes.
    static std::optional<std::vector<uint8_t>> DecryptEcb(std::span<const uint8_t> key32, std::span<const uint8_t> cipher);

private:
    static constexpr int Rounds = 14;
    static constexpr int Columns = 8;
    // One 32-byte round key per round plus the initial one, laid out as the state is.
    std::array<std::array<uint8_t, 32>, Rounds + 1> roundKeys{};
};

} // namespace engine
