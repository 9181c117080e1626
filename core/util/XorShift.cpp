// XorShift: the xorshift128 step and its bounded draw.
#include "core/util/XorShift.h"

namespace kingdom {

uint32_t XorShift::Next()
{
    uint32_t t = x ^ (x << 11);
    x = y;
    y = z;
    z = w;
    w = w ^ (w >> 19) ^ t ^ (t >> 8);
    return w;
}

uint32_t XorShift::NextRange(uint32_t min, uint32_t max)
{
    uint32_t v = Next();
    uint32_t span = max - min + 1u; // wraps to 0 for the full 32-bit range
    if (span == 0) {
        return v + min;
    }
    return min + v % span;
}

} // namespace kingdom
