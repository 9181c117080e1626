// Tests of zlib streams: the RFC 1950 form, round trips, and refusal of damaged or oversized streams.
#include "platform/codec/Zlib.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>

namespace engine::zlib_test {
namespace {

std::vector<uint8_t> ZlibBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::vector<uint8_t> SampleText() {
    std::string text;
    for (int i = 0; i < 400; ++i) {
        text += "The kingdom keeps its records, day " + std::to_string(i) + ".\n";
    }
    return ZlibBytes(text);
}

TEST(ZlibTest, WritesAZlibStreamThatZlibsOwnUncompressReads) {
    const auto plain = SampleText();
    const auto stream = Zlib::Compress(plain, 6);
    ASSERT_GE(stream.size(), 6u);
    // RFC 1950 header: deflate with a 32K window, and the check bits make it a multiple of 31.
    EXPECT_EQ(stream[0], 0x78);
    EXPECT_EQ((stream[0] * 256 + stream[1]) % 31, 0);
    EXPECT_LT(stream.size(), plain.size() / 4);
    // Adler-32 of the plain bytes ends the stream, highest byte first.
    const uLong adler = adler32(adler32(0, nullptr, 0), plain.data(), static_cast<uInt>(plain.size()));
    const size_t n = stream.size();
    EXPECT_EQ((uLong{stream[n - 4]} << 24) | (uLong{stream[n - 3]} << 16) | (uLong{stream[n - 2]} << 8) | stream[n - 1],
              adler);
    std::vector<uint8_t> out(plain.size());
    uLongf outSize = static_cast<uLongf>(out.size());
    ASSERT_EQ(uncompress(out.data(), &outSize, stream.data(), static_cast<uLong>(stream.size())), Z_OK);
    EXPECT_EQ(outSize, plain.size());
    EXPECT_EQ(out, plain);
}

TEST(ZlibTest, InflatesWhatZlibsOwnCompressWrites) {
    const auto plain = SampleText();
    std::vector<uint8_t> stream(compressBound(static_cast<uLong>(plain.size())));
    uLongf size = static_cast<uLongf>(stream.size());
    ASSERT_EQ(compress2(stream.data(), &size, plain.data(), static_cast<uLong>(plain.size()), 9), Z_OK);
    stream.resize(size);
    const auto out = Zlib::Inflate(stream, plain.size());
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(*out, plain);
}

TEST(ZlibTest, RoundTripsAtEveryLevelAndSize) {
    const uint32_t seed = 7;
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    for (const size_t size : {size_t{0}, size_t{1}, size_t{100}, size_t{70000}}) {
        std::vector<uint8_t> plain(size);
        for (auto& b : plain) b = static_cast<uint8_t>(random() % 16); // compressible, not trivial
        for (int level = -1; level <= 9; ++level) {
            SCOPED_TRACE("size " + std::to_string(size) + " level " + std::to_string(level));
            const auto stream = Zlib::Compress(plain, level);
            const auto out = Zlib::Inflate(stream, size);
            ASSERT_TRUE(out.has_value());
            EXPECT_EQ(*out, plain);
        }
    }
}

TEST(ZlibTest, AnEmptyInputIsAValidStreamOfNothing) {
    const auto stream = Zlib::Compress({});
    EXPECT_FALSE(stream.empty());
    const auto out = Zlib::Inflate(stream, 0);
    ASSERT_TRUE(out.has_value());
    EXPECT_TRUE(out->empty());
}

TEST(ZlibTest, OutOfRangeLevelsAreClamped) {
    const auto plain = SampleText();
    EXPECT_EQ(Zlib::Compress(plain, 42), Zlib::Compress(plain, 9));
    EXPECT_EQ(Zlib::Compress(plain, -5), Zlib::Compress(plain, -1));
}

TEST(ZlibTest, RefusesToInflateBeyondTheBound) {
    const std::vector<uint8_t> plain(100000, 0); // a tiny stream that inflates a lot
    const auto stream = Zlib::Compress(plain);
    EXPECT_LT(stream.size(), 1000u);
    EXPECT_FALSE(Zlib::Inflate(stream, plain.size() - 1).has_value());
    EXPECT_FALSE(Zlib::Inflate(stream, 0).has_value());
    EXPECT_TRUE(Zlib::Inflate(stream, plain.size()).has_value());
}

TEST(ZlibTest, RefusesDamagedStreams) {
    const auto plain = SampleText();
    const auto stream = Zlib::Compress(plain);
    // Every truncation, including the empty input and a stream without its last check byte.
    for (size_t length = 0; length < stream.size(); ++length) {
        EXPECT_FALSE(Zlib::Inflate(std::span(stream).first(length), plain.size()).has_value()) << length;
    }
    auto badHeader = stream;
    badHeader[1] ^= 0x01; // header check no longer a multiple of 31
    EXPECT_FALSE(Zlib::Inflate(badHeader, plain.size()).has_value());
    auto badCheck = stream;
    badCheck.back() ^= 0x01; // Adler-32 mismatch
    EXPECT_FALSE(Zlib::Inflate(badCheck, plain.size()).has_value());
    auto trailing = stream;
    trailing.push_back(0);
    EXPECT_FALSE(Zlib::Inflate(trailing, plain.size()).has_value());
    EXPECT_FALSE(Zlib::Inflate(ZlibBytes("not a zlib stream at all"), 1000).has_value());
}

TEST(ZlibTest, RefusesARawDeflateStream) {
    const auto plain = SampleText();
    z_stream zs{};
    ASSERT_EQ(deflateInit2(&zs, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY), Z_OK);
    std::vector<uint8_t> raw(deflateBound(&zs, static_cast<uLong>(plain.size())));
    zs.next_in = const_cast<Bytef*>(plain.data());
    zs.avail_in = static_cast<uInt>(plain.size());
    zs.next_out = raw.data();
    zs.avail_out = static_cast<uInt>(raw.size());
    ASSERT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
    raw.resize(zs.total_out);
    deflateEnd(&zs);
    EXPECT_FALSE(Zlib::Inflate(raw, plain.size()).has_value());
}

// One reused stream: records compressed one after the other (a large one, an empty one, a small
// one, at two levels) give exactly the bytes of a fresh stream each and inflate back to their input.
TEST(ZlibTest, AReusedDeflaterWritesTheBytesOfAFreshStreamPerRecord) {
    const std::vector<std::vector<uint8_t>> records{SampleText(), {}, ZlibBytes("ws_info"), SampleText()};
    for (const int level : {Zlib::DefaultLevel, 1}) {
        SCOPED_TRACE("level " + std::to_string(level));
        Zlib::Deflater deflater(level);
        for (size_t i = 0; i < records.size(); ++i) {
            SCOPED_TRACE("record " + std::to_string(i));
            const std::vector<uint8_t> stream = deflater.Compress(records[i]);
            EXPECT_EQ(stream, Zlib::Compress(records[i], level));
            EXPECT_EQ(Zlib::Inflate(stream, records[i].size()), records[i]);
        }
    }
}

// The check value of the published test vector ("123456789" gives cbf43926) and of nothing.
TEST(ZlibTest, Crc32IsTheIsoCheckValue) {
    const std::string text = "123456789";
    EXPECT_EQ(Zlib::Crc32(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())), 0xCBF43926u);
    EXPECT_EQ(Zlib::Crc32({}), 0u);
}

} // namespace
} // namespace engine::zlib_test
