// Rijndael-256 ECB with zero fill over the platform cipher, keyed by the settings' cipher key.
#include "core/storage/Cipher.h"

#include "core/system/AppSettings.h"
#include "core/util/Utf16.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Rijndael.h"
#include "platform/engine/Debug.h"

namespace kingdom {

namespace {

// The key bytes, or an empty span when the settings hold no usable key.
std::span<const uint8_t> KeyBytes()
{
    const std::string& key = AppSettings::CipherKey();
    if (!AppSettings::IsValidCipherKey(key)) {
        engine::Debug::LogError("cipher: no valid cipher key in the settings");
        return {};
    }
    return {reinterpret_cast<const uint8_t*>(key.data()), key.size()};
}

std::span<const uint8_t> AsBytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

} // namespace

std::optional<std::vector<uint8_t>> Cipher::EncryptArray(std::span<const uint8_t> bytes)
{
    std::span<const uint8_t> key = KeyBytes();
    if (key.empty()) {
        return std::nullopt;
    }
    return engine::Rijndael256::EncryptEcbZeroFill(key, bytes);
}

std::optional<std::vector<uint8_t>> Cipher::DecryptArray(std::span<const uint8_t> bytes)
{
    if (bytes.size() % engine::Rijndael256::BlockSize != 0) {
        return std::nullopt;
    }
    std::span<const uint8_t> key = KeyBytes();
    if (key.empty()) {
        return std::nullopt;
    }
    return engine::Rijndael256::DecryptEcb(key, bytes);
}

std::optional<std::string> Cipher::EncryptRJ256(std::string_view text)
{
    auto cipher = EncryptArray(AsBytes(text));
    if (!cipher) {
        return std::nullopt;
    }
    return engine::Base64::Encode(*cipher);
}

std::optional<std::string> Cipher::DecryptRJ256(std::string_view base64)
{
    auto cipher = engine::Base64::Decode(base64);
    if (!cipher) {
        return std::nullopt;
    }
    auto plain = DecryptArray(*cipher);
    if (!plain) {
        return std::nullopt;
    }
    // Decoding as UTF-8 replaces invalid sequences, as a text decoder does; the NUL fill stays.
    std::string_view raw(reinterpret_cast<const char*>(plain->data()), plain->size());
    return Utf16::ToUtf8(Utf16::ToUtf16(raw));
}

} // namespace kingdom
