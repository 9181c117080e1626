// The game's one symmetric cipher: Rijndael-256 (256-bit block and key), ECB, zero fill, Base64 text form.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kingdom {

// The key is the settings' cipher key (AppSettings::CipherKey): 32 ASCII characters. Every call
// sets up its own cipher, so calls never affect each other. Without a valid key nothing is
// enciphered or deciphered (nullopt).
class Cipher {
public:
    // Base64 of the cipher text of the text's UTF-8 bytes ("" for an empty text).
    static std::optional<std::string> EncryptRJ256(std::string_view text);
    // The deciphered bytes as text; the zero fill stays as trailing NUL characters. nullopt for
    // invalid Base64 or a cipher text whose length is not a multiple of 32.
    static std::optional<std::string> DecryptRJ256(std::string_view base64);
    // Cipher text bytes: the input filled with zeros to a multiple of 32 and enciphered block by block.
    static std::optional<std::vector<uint8_t>> EncryptArray(std::span<const uint8_t> bytes);
    // Plain bytes including the zero fill; nullopt when the length is not a multiple of 32.
    static std::optional<std::vector<uint8_t>> DecryptArray(std::span<const uint8_t> bytes);
};

} // namespace kingdom
