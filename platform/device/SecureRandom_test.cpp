// The OS random source: exact lengths, no repeats between draws, every byte value reachable.
#include "platform/device/SecureRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace engine::secure_random_test {
namespace {

TEST(SecureRandomTest, GivesExactlyTheAskedLength)
{
    for (size_t n : {size_t{0}, size_t{1}, size_t{41}, size_t{300}, size_t{1} << 20}) {
        EXPECT_EQ(SecureRandom::Bytes(n).size(), n);
    }
    std::array<uint8_t, 64> buffer{};
    EXPECT_TRUE(SecureRandom::Fill(buffer));
    EXPECT_TRUE(SecureRandom::Fill(std::span<uint8_t>()));
}

TEST(SecureRandomTest, DrawsDifferAndCoverEveryByteValue)
{
    const std::vector<uint8_t> a = SecureRandom::Bytes(32);
    const std::vector<uint8_t> b = SecureRandom::Bytes(32);
    EXPECT_NE(a, b) << "two 256-bit draws never repeat";

    // 64 KiB miss a given byte value with probability (255/256)^65536, about 1e-111.
    std::array<bool, 256> seen{};
    for (uint8_t byte : SecureRandom::Bytes(65536)) {
        seen[byte] = true;
    }
    for (size_t v = 0; v < seen.size(); ++v) {
        EXPECT_TRUE(seen[v]) << "byte value " << v << " never drawn";
    }
}

} // namespace
} // namespace engine::secure_random_test
