// Tests of the Rijndael-256 cipher: published known-answer vectors, libmcrypt agreement, ECB zero fill.
#include "platform/codec/Rijndael.h"

#include <gtest/gtest.h>
#include <mcrypt.h>

#include <random>
#include <string>

namespace engine::rijndael_test {
namespace {

// Checks the cipher against fixed hex vectors, against libmcrypt on the same input, and by its own
// rules on fill, block independence and lengths. The vector tests call the block methods directly,
// while the others go through the static ECB helpers. Results are mostly compared as hex text, so
// a failure prints readable bytes. The libmcrypt helper adds no fill, so its callers hand it whole
// blocks.
std::vector<uint8_t> FromHex(std::string_view hex) {
    std::vector<uint8_t> out;
    // Takes two digits at a time, in either case; an unpaired last digit would be left out.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

// Writes upper-case digits, high half first, as the expected cipher strings are written. An
// expected value in lower case would fail even with the right bytes.
std::string ToHex(std::span<const uint8_t> bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Copies the characters without a terminator, so a 32-character text gives exactly a 32-byte key.
std::vector<uint8_t> RijndaelBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// libmcrypt's "rijndael-256" (256-bit block) or "rijndael-128" (AES) in ECB over whole blocks.
std::vector<uint8_t> McryptEcb(const char* algorithm, std::span<const uint8_t> key, std::span<const uint8_t> plain) {
    // The casts are there because the C interface takes non-const strings.
    MCRYPT td = mcrypt_module_open(const_cast<char*>(algorithm), nullptr, const_cast<char*>("ecb"), nullptr);
    // ASSERT macros need a function that returns void, so this one records the failure and returns
    // an empty buffer, which the caller's comparison then sees.
    if (td == MCRYPT_FAILED) {
        ADD_FAILURE() << "libmcrypt has no " << algorithm;
        return {};
    }
    std::vector<uint8_t> keyCopy(key.begin(), key.end());
    // The last argument is the initialisation vector, which ECB does not use.
    EXPECT_EQ(mcrypt_generic_init(td, keyCopy.data(), static_cast<int>(keyCopy.size()), nullptr), 0);
    std::vector<uint8_t> buffer(plain.begin(), plain.end());
    // Enciphers the buffer in place, which is why the input was copied into it.
    EXPECT_EQ(mcrypt_generic(td, buffer.data(), static_cast<int>(buffer.size())), 0);
    mcrypt_generic_deinit(td);
    mcrypt_module_close(td);
    return buffer;
}

// One vector as hex text. Key and plain are parsed to bytes, but cipher is compared as text and so
// must be in upper case.
struct KnownAnswer {
    const char* key;
    const char* plain;
    const char* cipher;
};

// Published known-answer vectors for a 256-bit block with a 256-bit key.
const KnownAnswer knownAnswers[] = {
    {"2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
     "A49406115DFB30A40418AAFA4869B7C6A886FF31602A7DD19C889DC64F7E4E7A"},
    {"8000000000000000000000000000000000000000000000000000000000000000",
     "0000000000000000000000000000000000000000000000000000000000000000",
     "E62ABCE069837B65309BE4EDA2C0E149FE56C07B7082D3287F592C4A4927A277"},
    {"4000000000000000000000000000000000000000000000000000000000000000",
     "0000000000000000000000000000000000000000000000000000000000000000",
     "1F00B4DD622C0B2951F25970B0ED47A65F513112DACA242B5292CA314917BF94"},
    {"2000000000000000000000000000000000000000000000000000000000000000",
     "0000000000000000000000000000000000000000000000000000000000000000",
     "2AA9F4BE159F9F8777561281C1CC4FCD7435E6E855E222426C309838ABD5FFEE"},
    {"1000000000000000000000000000000000000000000000000000000000000000",
     "0000000000000000000000000000000000000000000000000000000000000000",
     "B4ADF28C3A85C337AA3150E3032B941AA49F12F911221DD91A62919CAD447CFB"},
    {"0000000000000000000000000000000000000000000000000000000000000000",
     "8000000000000000000000000000000000000000000000000000000000000000",
     "159A08E46E616E6E9978502010DAFF922EB362E77DCAAF02EAEB7354EB8B8DBA"},
    {"0000000000000000000000000000000000000000000000000000000000000000",
     "4000000000000000000000000000000000000000000000000000000000000000",
     "2756DDECD7558B198962F092D7BA3EEF45D9E287380AAB8E852658092AA9DFA1"},
    {"0000000000000000000000000000000000000000000000000000000000000000",
     "2000000000000000000000000000000000000000000000000000000000000000",
     "87B829FB7B0C16C408151D323FCB8B56EBC0573747D46C2B47BFD533ED3273C9"},
    {"0000000000000000000000000000000000000000000000000000000000000000",
     "1000000000000000000000000000000000000000000000000000000000000000",
     "DB462EEC713D4CC89607DCA35C4FE6E8D618C8BDACD3DD1C0A1B14E6CA8C23C6"},
};

TEST(Rijndael256Test, PublishedKnownAnswersEncryptAndDecrypt) {
    for (const auto& vector : knownAnswers) {
        // The traces name the vector in a failure message, since the loop shares its checks among
        // all of them.
        SCOPED_TRACE(vector.key);
        SCOPED_TRACE(vector.plain);
        const auto key = FromHex(vector.key);
        const auto plain = FromHex(vector.plain);
        // The constructor takes a span of fixed length 32, so the key's vector must hold at least
        // that many bytes.
        const Rijndael256 cipher(std::span<const uint8_t, 32>(key.data(), 32));
        uint8_t out[32];
        cipher.EncryptBlock(plain.data(), out);
        EXPECT_EQ(ToHex(out), vector.cipher);
        uint8_t back[32];
        // Deciphers the block just produced, so both directions are tested with one key schedule.
        cipher.DecryptBlock(out, back);
        // Both sides go through ToHex because the table's plain text may hold lower-case digits.
        EXPECT_EQ(ToHex(back), ToHex(plain));
    }
}

// The published iterated vector: the block enciphered 1000 times over with the same key.
TEST(Rijndael256Test, PublishedIteratedKnownAnswer) {
    const auto key = FromHex("8000000000000000000000000000000000000000000000000000000000000000");
    const Rijndael256 cipher(std::span<const uint8_t, 32>(key.data(), 32));
    uint8_t block[32] = {};
    for (int i = 0; i < 1000; ++i) {
        // Each output is the next input, so a single wrong bit in any pass spoils the final value.
        // It also exercises enciphering in place.
        cipher.EncryptBlock(block, block);
    }
    EXPECT_EQ(ToHex(block), "16990D2F01F21A61678538BD10F1F231A1DCB8D4E73CDDF6A33B5B5FA2368E14");
    for (int i = 0; i < 1000; ++i) {
        cipher.DecryptBlock(block, block);
    }
    // The 1000 inverse steps must lead back to the zero block, 64 hex digits for 32 bytes.
    EXPECT_EQ(ToHex(block), std::string(64, '0'));
}

TEST(Rijndael256Test, AgreesWithLibmcryptOverRandomKeysAndInputs) {
    // A fixed seed makes a failing run repeatable with the same standard library, and the trace
    // prints it.
    const uint32_t seed = 20240611;
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    // One to six whole blocks: no fill is added, so libmcrypt can take the same input and
    // deciphering must return exactly the plain bytes.
    std::uniform_int_distribution<int> blocks(1, 6);
    for (int round = 0; round < 40; ++round) {
        std::vector<uint8_t> key(32);
        for (auto& b : key) b = static_cast<uint8_t>(byte(random));
        std::vector<uint8_t> plain(32 * static_cast<size_t>(blocks(random)));
        for (auto& b : plain) b = static_cast<uint8_t>(byte(random));
        SCOPED_TRACE("round " + std::to_string(round) + " key " + ToHex(key));
        const auto ours = Rijndael256::EncryptEcbZeroFill(key, plain);
        EXPECT_EQ(ToHex(ours), ToHex(McryptEcb("rijndael-256", key, plain)));
        const auto back = Rijndael256::DecryptEcb(key, ours);
        // Stops here on nullopt, because the next line dereferences the result.
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, plain);
    }
}

// The 32 bytes are a single block for Rijndael256 but two separate blocks for AES. Each half is
// compared on its own, so a match in just one of them would fail too.
TEST(Rijndael256Test, DiffersFromAesWithTheSameKey) {
    const auto key = RijndaelBytes("0123456789abcdef0123456789ABCDEF");
    const auto plain = RijndaelBytes("thirty-two bytes of plain text!!");
    ASSERT_EQ(plain.size(), 32u);
    const auto ours = Rijndael256::EncryptEcbZeroFill(key, plain);
    const auto aes = McryptEcb("rijndael-128", key, plain); // AES-256: 128-bit blocks
    ASSERT_EQ(aes.size(), 32u);
    EXPECT_NE(ToHex(std::span(ours).first(16)), ToHex(std::span(aes).first(16)));
    EXPECT_NE(ToHex(std::span(ours).last(16)), ToHex(std::span(aes).last(16)));
}

TEST(Rijndael256Test, ZeroFillSizes) {
    const auto key = RijndaelBytes("0123456789abcdef0123456789ABCDEF");
    struct Case {
        size_t in;
        size_t out;
    };
    // The sizes sit on and around the block boundaries: 32 stays 32, while 33 needs a second block
    // and gives 64.
    for (const Case c : {Case{0, 0}, Case{1, 32}, Case{31, 32}, Case{32, 32}, Case{33, 64}, Case{64, 64}, Case{65, 96}}) {
        SCOPED_TRACE(c.in);
        const std::vector<uint8_t> plain(c.in, 0x41);
        EXPECT_EQ(Rijndael256::EncryptEcbZeroFill(key, plain).size(), c.out);
    }
}

TEST(Rijndael256Test, DecipheringKeepsTheZeroFill) {
    const auto key = RijndaelBytes("0123456789abcdef0123456789ABCDEF");
    const auto cipherText = Rijndael256::EncryptEcbZeroFill(key, RijndaelBytes("abc"));
    ASSERT_EQ(cipherText.size(), 32u);
    const auto plain = Rijndael256::DecryptEcb(key, cipherText);
    ASSERT_TRUE(plain.has_value());
    std::string expected = "abc";
    // Three letters and 29 zeros make one block. The strings compare by length as well, so the
    // trailing zeros count.
    expected.append(29, '\0');
    EXPECT_EQ(std::string(plain->begin(), plain->end()), expected);
    // The fill is zero bytes, so it matches libmcrypt fed the filled block.
    std::vector<uint8_t> filled(expected.begin(), expected.end());
    EXPECT_EQ(cipherText, McryptEcb("rijndael-256", key, filled));
}

// Equal plain blocks must give equal cipher blocks under one key. A mode that chained blocks or
// mixed in their position would make them differ.
TEST(Rijndael256Test, EcbEnciphersEveryBlockOnItsOwn) {
    const auto key = RijndaelBytes("0123456789abcdef0123456789ABCDEF");
    const std::vector<uint8_t> plain(96, 0x5a); // three equal blocks
    const auto cipherText = Rijndael256::EncryptEcbZeroFill(key, plain);
    ASSERT_EQ(cipherText.size(), 96u);
    EXPECT_TRUE(std::equal(cipherText.begin(), cipherText.begin() + 32, cipherText.begin() + 32));
    EXPECT_TRUE(std::equal(cipherText.begin(), cipherText.begin() + 32, cipherText.begin() + 64));
}

TEST(Rijndael256Test, RejectsBadLengths) {
    const auto key = RijndaelBytes("0123456789abcdef0123456789ABCDEF");
    // One byte over and one byte under a block are both refused.
    EXPECT_FALSE(Rijndael256::DecryptEcb(key, std::vector<uint8_t>(33)).has_value());
    EXPECT_FALSE(Rijndael256::DecryptEcb(key, std::vector<uint8_t>(31)).has_value());
    // Zero is a multiple of 32, so no input is valid and gives an empty value rather than nullopt.
    const auto empty = Rijndael256::DecryptEcb(key, {});
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
    // Sixteen bytes would be a key length for AES, but this cipher takes only 32.
    const auto shortKey = RijndaelBytes("sixteen byte key");
    // The plain text is not empty, so the empty result can come only from the refused key.
    // Likewise the 32 zero bytes below have a valid length, which leaves the key as the reason for
    // nullopt.
    EXPECT_TRUE(Rijndael256::EncryptEcbZeroFill(shortKey, RijndaelBytes("abc")).empty());
    EXPECT_FALSE(Rijndael256::DecryptEcb(shortKey, std::vector<uint8_t>(32)).has_value());
}

} // namespace
} // namespace engine::rijndael_test
