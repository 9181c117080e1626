// The engine's shared random source.
#include "platform/engine/Random.h"

namespace engine {

// A fixed start so that a run that never seeds still repeats.
Random::State Random::state = {123456789u, 362436069u, 521288629u, 88675123u};

void Random::InitState(int32_t seed)
{
    // Spread the seed over the four words the way a linear-congruential initialiser does,
    // so nearby seeds give unrelated streams.
    uint32_t s = static_cast<uint32_t>(seed);
    state.s0 = s;
    state.s1 = state.s0 * 1812433253u + 1u;
    state.s2 = state.s1 * 1812433253u + 1u;
    state.s3 = state.s2 * 1812433253u + 1u;
    if ((state.s0 | state.s1 | state.s2 | state.s3) == 0) {
        state.s3 = 1; // xorshift never leaves the all-zero state
    }
}

Random::State Random::GetState() { return state; }

void Random::SetState(const State& s) { state = s; }

uint32_t Random::NextUInt()
{
    uint32_t t = state.s0 ^ (state.s0 << 11);
    state.s0 = state.s1;
    state.s1 = state.s2;
    state.s2 = state.s3;
    state.s3 = state.s3 ^ (state.s3 >> 19) ^ t ^ (t >> 8);
    return state.s3;
}

int32_t Random::Range(int32_t min, int32_t max)
{
    if (min == max) {
        return min;
    }
    int64_t lo = min, hi = max;
    if (lo > hi) {
        // (max, min]: draw an offset below the span and count down from min.
        uint64_t span = static_cast<uint64_t>(lo - hi);
        return static_cast<int32_t>(lo - static_cast<int64_t>(NextUInt() % span));
    }
    uint64_t span = static_cast<uint64_t>(hi - lo);
    return static_cast<int32_t>(lo + static_cast<int64_t>(NextUInt() % span));
}

float Random::Value()
{
    // 24 bits give every float step of [0, 1] with 1 reachable.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>(0xFFFFFF);
}

float Random::Range(float min, float max)
{
    return min + (max - min) * Value();
}

Vector3 Random::InsideUnitSphere()
{
    for (;;) {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.SqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

} // namespace engine
