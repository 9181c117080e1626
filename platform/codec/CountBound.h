// The bound on a count read from outside input: what it announces must fit in the bytes left.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// True when `count` elements, each taking at least `leastBytes`, can follow in `remaining` bytes.
// A negative count never fits; a count of 0 always does. Every reader that loops over a count or
// allocates for it asks this first, so a damaged count can neither spin nor exhaust memory.
constexpr bool CountFits(int64_t count, size_t leastBytes, size_t remaining)
{
    if (count < 0) {
        return false;
    }
    const size_t least = leastBytes == 0 ? 1 : leastBytes;
    return static_cast<uint64_t>(count) <= remaining / least;
}

} // namespace engine
