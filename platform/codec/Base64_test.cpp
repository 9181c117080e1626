// Tests of Base64: the standard vectors, round trips, and which malformed texts are refused.
#include "platform/codec/Base64.h"

#include <gtest/gtest.h>

namespace engine::base64_test {
namespace {

std::vector<uint8_t> Base64Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(Base64Test, EncodesTheStandardVectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(Base64::Encode(Base64Bytes(plain)), text);
        const auto decoded = Base64::Decode(text);
        ASSERT_TRUE(decoded.has_value()) << text;
        EXPECT_EQ(*decoded, Base64Bytes(plain));
    }
}

TEST(Base64Test, UsesPlusAndSlashWithoutLineBreaks) {
    const std::vector<uint8_t> high = {0xfb, 0xff, 0xbf};
    EXPECT_EQ(Base64::Encode(high), "+/+/");
    const std::vector<uint8_t> longInput(200, 0xab);
    const std::string text = Base64::Encode(longInput);
    EXPECT_EQ(text.size(), 268u);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
}

TEST(Base64Test, RoundTripsEveryByteValueAtEveryLength) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 300; ++i) {
        const auto decoded = Base64::Decode(Base64::Encode(bytes));
        ASSERT_TRUE(decoded.has_value()) << i;
        ASSERT_EQ(*decoded, bytes) << i;
        bytes.push_back(static_cast<uint8_t>(i * 7 + 3));
    }
}

TEST(Base64Test, IgnoresWhiteSpaceAnywhere) {
    for (const char* text : {" Zm9v\r\nYmFy ", "Z m 9 v\tYmFy", "Zm9vYg=\n=", "\n\n", "Zm9vYmE=\r\n"}) {
        const auto decoded = Base64::Decode(text);
        ASSERT_TRUE(decoded.has_value()) << text;
    }
    EXPECT_EQ(*Base64::Decode(" Zm9v\r\nYmFy "), Base64Bytes("foobar"));
    EXPECT_EQ(*Base64::Decode("Zm9vYg=\n="), Base64Bytes("foob"));
    EXPECT_TRUE(Base64::Decode("\n\n")->empty());
}

TEST(Base64Test, RefusesMalformedText) {
    const char* cases[] = {
        "Zm9",       // length not a multiple of 4
        "Zg",        // fill missing
        "Zg=",       // fill short
        "Z===",      // three fills
        "====",      // only fill
        "Zg==Zg==",  // digits after the fill
        "Zm=v",      // fill in the middle
        "Zm9v!",     // a character outside the alphabet
        "Zm9-",      // the URL-safe alphabet is not this one
        "Zm9_",
        "Zm9v\v",    // vertical tab is not white space here
    };
    for (const char* text : cases) {
        EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
    }
    EXPECT_FALSE(Base64::Decode(std::string_view("Zm9v\0YmFy", 9)).has_value()); // an embedded NUL
}

// Unused low bits of the last digit are ignored, as the common runtime decoders do.
TEST(Base64Test, IgnoresUnusedTrailingBits) {
    EXPECT_EQ(*Base64::Decode("QR=="), Base64Bytes("A"));
    EXPECT_EQ(*Base64::Decode("QUJ="), Base64Bytes("AB"));
}

} // namespace
} // namespace engine::base64_test
