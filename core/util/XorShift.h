// XorShift: a small reproducible xorshift128 generator for draws that must repeat from a seed.
#pragma once

#include <cstdint>

namespace kingdom {

class XorShift {
public:
    explicit XorShift(uint32_t seed) : w(seed) {}

    // The next raw 32-bit value.
    uint32_t Next();
    // A value in [min, max], both ends included; the full 32-bit span gives the raw value.
    uint32_t NextRange(uint32_t min, uint32_t max);

private:
    // The whole state, in this order.
    uint32_t x = 123456789u;
    uint32_t y = 362436069u;
    uint32_t z = 521288629u;
    uint32_t w;
};

} // namespace kingdom
