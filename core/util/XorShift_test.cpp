// Tests of XorShift: the published xorshift128 sequence, repetition from a seed, bounded draws.
#include "core/util/XorShift.h"

#include <gtest/gtest.h>

#include <vector>

namespace kingdom::xor_shift_test {
namespace {

TEST(XorShift, SeedInWGivesThePublishedSequence)
{
    // With w = 88675123 the state is the reference generator's, whose first outputs are known.
    XorShift rng(88675123u);
    const uint32_t expected[] = {3701687786u, 458299110u, 2500872618u, 3633119408u, 516391518u};
    for (uint32_t value : expected) {
        EXPECT_EQ(rng.Next(), value);
    }
    EXPECT_EQ(XorShift(1u).Next(), 3656013425u);
}

TEST(XorShift, SameSeedRepeatsAndSeedZeroWorks)
{
    for (uint32_t seed : {0u, 1u, 20191224u, 0xFFFFFFFFu}) {
        XorShift a(seed), b(seed);
        std::vector<uint32_t> first;
        for (int i = 0; i < 100; ++i) {
            first.push_back(a.Next());
            EXPECT_EQ(first.back(), b.Next()) << "seed " << seed << " step " << i;
        }
        XorShift other(seed + 1);
        EXPECT_NE(other.Next(), first.front()) << "seed " << seed;
    }
}

TEST(XorShift, NextRangeIncludesBothEndsAndTheFullRangeIsRaw)
{
    XorShift raw(5u), ranged(5u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(ranged.NextRange(0u, 0xFFFFFFFFu), raw.Next());
    }
    XorShift a(9u), b(9u);
    for (int i = 0; i < 100; ++i) {
        // A full-width span starting elsewhere wraps around: v + min.
        EXPECT_EQ(a.NextRange(10u, 9u), b.Next() + 10u);
    }

    XorShift rng(77u);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 1000; ++i) {
        uint32_t v = rng.NextRange(3u, 6u);
        ASSERT_GE(v, 3u);
        ASSERT_LE(v, 6u);
        sawMin |= v == 3u;
        sawMax |= v == 6u;
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMax);
    XorShift same(1u);
    EXPECT_EQ(same.NextRange(42u, 42u), 42u);
}

} // namespace
} // namespace kingdom::xor_shift_test
