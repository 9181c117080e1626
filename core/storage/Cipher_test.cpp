// Tests of the cipher: block sizes and zero fill, the text form, refused input and the key from the settings.
#include "core/storage/Cipher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/system/AppSettings.h"
#include "platform/codec/Base64.h"

namespace kingdom::cipher_test {
namespace {

// Every test starts with the settings loaded, because the cipher looks its key up in AppSettings
// on each call; a failed load stops the test before its body runs. The reset afterwards keeps a
// loaded key from carrying over into a later test.
class CipherTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(AppSettings::Load(AppSettings::DefaultPath())); }
    void TearDown() override { AppSettings::Reset(); }
};

TEST_F(CipherTest, CipherTextIsTheInputFilledToWholeBlocks)
{
    struct Case {
        size_t input;
        size_t output;
    };
    // The sizes sit on both sides of a block boundary: 31 and 32 bytes both give one block, 33
    // gives two. An empty input gives no block at all, and a full one gets no extra block.
    for (const Case c : {Case{0, 0}, Case{1, 32}, Case{31, 32}, Case{32, 32}, Case{33, 64}, Case{64, 64}}) {
        const std::vector<uint8_t> plain(c.input, 0xA5);
        auto cipher = Cipher::EncryptArray(plain);
        ASSERT_TRUE(cipher.has_value()) << c.input;
        EXPECT_EQ(cipher->size(), c.output) << c.input;
        auto back = Cipher::DecryptArray(*cipher);
        ASSERT_TRUE(back.has_value()) << c.input;
        // For 33 bytes in, 33 bytes of 0xA5 and 31 zeros come back: the cipher text doesn't record
        // the input's length, so a caller must know it.
        std::vector<uint8_t> expected = plain;
        expected.resize(c.output, 0); // the fill stays
        EXPECT_EQ(*back, expected) << c.input;
    }
}

TEST_F(CipherTest, TextRoundTripKeepsTheNulFill)
{
    auto cipher = Cipher::EncryptRJ256("abc");
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(engine::Base64::Decode(*cipher)->size(), 32u);
    auto plain = Cipher::DecryptRJ256(*cipher);
    ASSERT_TRUE(plain.has_value());
    // Three bytes of text leave 32 - 3 = 29 NULs.
    EXPECT_EQ(*plain, std::string("abc") + std::string(29, '\0'));

    EXPECT_EQ(Cipher::EncryptRJ256(""), std::optional<std::string>(""));
    EXPECT_EQ(Cipher::DecryptRJ256(""), std::optional<std::string>(""));
}

TEST_F(CipherTest, EveryBlockIsEncipheredOnItsOwn)
{
    // ECB: equal plain blocks give equal cipher blocks, and the cipher text is not the plain text.
    const std::vector<uint8_t> plain(64, 'x');
    auto cipher = Cipher::EncryptArray(plain);
    ASSERT_TRUE(cipher.has_value());
    EXPECT_TRUE(std::equal(cipher->begin(), cipher->begin() + 32, cipher->begin() + 32));
    EXPECT_NE(*cipher, plain);
}

TEST_F(CipherTest, UndecipherableInputGivesNothing)
{
    EXPECT_FALSE(Cipher::DecryptArray(std::vector<uint8_t>(33, 1)).has_value());
    EXPECT_FALSE(Cipher::DecryptArray(std::vector<uint8_t>(31, 1)).has_value());
    EXPECT_FALSE(Cipher::DecryptRJ256("not base64!").has_value());
    // Valid Base64, so decoding succeeds and the refusal comes from DecryptArray's length check:
    // 20 is no multiple of 32.
    EXPECT_FALSE(Cipher::DecryptRJ256(engine::Base64::Encode(std::vector<uint8_t>(20, 7))).has_value());
}

TEST_F(CipherTest, TheKeyComesFromTheSettingsAndNothingIsPlainWithoutOne)
{
    const std::vector<uint8_t> plain = {'s', 'e', 'c', 'r', 'e', 't'};
    auto withDevKey = Cipher::EncryptArray(plain);
    ASSERT_TRUE(withDevKey.has_value());

    AppSettings::Reset();
    EXPECT_FALSE(Cipher::EncryptArray(plain).has_value());
    EXPECT_FALSE(Cipher::EncryptRJ256("secret").has_value());
    // The cipher text is one whole block, so it passes the length check and only the absent key
    // can refuse it.
    EXPECT_FALSE(Cipher::DecryptArray(*withDevKey).has_value());

    ASSERT_TRUE(AppSettings::Load(AppSettings::DefaultPath()));
    EXPECT_EQ(Cipher::EncryptArray(plain), withDevKey); // a fresh cipher per call: same key, same text
}

} // namespace
} // namespace kingdom::cipher_test
